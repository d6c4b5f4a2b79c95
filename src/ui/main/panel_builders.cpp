/*
 * Builds the widgets that the calculator panels are filled with. Each builder creates a child of
 * the given parent, sets its look and places it by the same left, top, width and height. Captions
 * come first, because a figure, field or list takes the headings that name it.
 */
#include "ui/main/panel_builders.h"

#include "core/numbers/keyfilter.h"

#include <QFrame>

using ui::place;

namespace build {

ui::Label *caption(QWidget *parent, const QString &name, const QString &text, double left, double top,
                   double width, double height, Qt::Alignment alignment)
{
    // The text goes through ui::shownText here, while a figure's text is used as given.
    auto *label = new ui::Label(parent, name, ui::shownText(text));
    label->setAlignment(alignment);
    // A long caption with no line break needs the caller to turn wrapping on afterwards, as the
    // leave panel does for its note.
    label->setWordWrap(text.contains(QLatin1Char('\n')));
    place(label, left, top, width, height);
    return label;
}

ui::Label *figure(QWidget *parent, const QString &name, const ui::Headings &headings, double left, double top,
                  double width, double height, const QString &text)
{
    auto *label = new ui::Label(parent, name, text);
    label->setAlignment(Centre);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setProperty("figure", true);
    label->makeFigure(headings);
    place(label, left, top, width, height);
    return label;
}

ui::Field *field(QWidget *parent, const QString &name, const ui::Headings &headings, const QString &start,
                 double left, double top, double width, double height, QStringView keySet, OnClick onClick,
                 bool readOnly)
{
    auto *edit = new ui::Field(parent, name, start);
    edit->setKeySet(keySet);
    edit->setOnClick(onClick);
    edit->setReadOnly(readOnly);
    edit->setAlignment(Centre);
    place(edit, left, top, width, height);
    ui::nameAfter(edit, headings);
    return edit;
}

ui::DropList *dropList(QWidget *parent, const QString &name, const ui::Headings &headings, double left, double top,
                       double width, double height, bool editable)
{
    auto *list = new ui::DropList(parent, name, editable);
    place(list, left, top, width, height);
    ui::nameAfter(list, headings);
    return list;
}

void separator(QWidget *parent, double left, double top, double width)
{
    // No pointer is returned, so the line lives and dies with its parent.
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(line, left, top, width, 30);
}

// These have external linkage only because the header declares them extern; a const at namespace
// scope is otherwise private to its file.
const QStringView Whole = keys::WholeNumbers;
const QStringView Decimal = keys::DecimalNumbers;

} // namespace build
