#pragma once
// A box of text of several lines, read and scrolled but not typed into, as
// the special allowances of a grade are shown. With the focus it is edged
// in the highlight inside its frame, as a field is (focus_mark.h).

#include <QPlainTextEdit>
#include <QString>

class QFocusEvent;
class QPaintEvent;
class QWidget;

namespace ui {

class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    TextBox(QWidget *parent, const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace ui
