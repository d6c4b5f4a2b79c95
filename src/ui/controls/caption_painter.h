#pragma once
// A figure's caption drawn as Qt's label draws plain text, without the text
// document Qt's label keeps behind every label that can take the focus.
// Qt lays that document out again after each change of caption, and the
// figures change at every click: callgrind found it the costliest part of a
// repaint. tst_ui_painting's figureCaptionsDrawAsQtLabels checks that a
// figure looks as a label without the focus draws it.

class QLabel;
class QPainter;

namespace ui {

// Draws the caption of `label` inside its frame, which the caller draws
// first.
void drawCaption(const QLabel &label, QPainter &painter);

} // namespace ui
