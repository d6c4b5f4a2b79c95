#pragma once
// How screen readers read the program's controls. Every control has an
// Arabic name: its caption, or the headings beside it, read as they show at
// the time. Picture buttons and links are read as buttons and links and can
// be pressed through the accessibility interface; a drop-down list is read
// by its name and the entry it shows; a result field as text that cannot
// be changed; lists as list_accessible.h says. Windows are read as windows
// named by their title, frames by their own title. A picture that only
// decorates is left out of what screen readers are shown; what a window
// does not show it hides (unseen.h), and Qt then reads it as not showing.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QObject;

namespace ui {

// What names a control for screen readers: a label, button or frame beside
// or around it, read as it shows at the time, or a fixed text.
class Heading
{
public:
    Heading(const QWidget *widget) : m_widget(widget) {}
    Heading(const QString &text) : m_text(text) {}

    // The caption (or frame title) on one line, without outer blanks and
    // without the stretching of stretched words.
    QString text() const;
    const QWidget *widget() const { return m_widget; }

private:
    QPointer<const QWidget> m_widget;
    QString m_text;
};
using Headings = QList<Heading>;

// The headings read one after another, joined by a blank.
QString headingsText(const Headings &headings);

// Names a control for screen readers after its headings, such as a field
// after the caption beside it ("عدد أيام الإجازة"). The name follows a
// heading label whose caption changes. An editable drop-down list's edit
// box is named too.
void nameAfter(QWidget *control, const Headings &headings);

// Makes Qt read pictures, labels and drop-down lists as described above;
// done once, by the first label or picture built.
void installAccessibleControls();

// Tells screen readers that follow the control that its name changed.
void announceNameChange(QObject *control);

// A page that holds a window's controls where they scroll: read as the
// window's parts are, without a picture that only decorates.
void readAsWindowParts(QWidget *page);

} // namespace ui
