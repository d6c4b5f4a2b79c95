#include "ui/controls/passing_note.h"

#include "ui/controls/colours.h"

#include <QApplication>
#include <QLabel>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

const QString NoteName = QStringLiteral("PassingNote");

// The note of the window, made the first time one is shown there.
QLabel *noteOf(QWidget *window)
{
    if (auto *note = window->findChild<QLabel *>(NoteName, Qt::FindDirectChildrenOnly))
        return note;
    auto *note = new QLabel(window);
    note->setObjectName(NoteName);
    note->setTextFormat(Qt::PlainText);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setFocusPolicy(Qt::NoFocus);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    note->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                                       " border-radius: 4px; padding: 3px 8px; }")
                            .arg(colours::PaleBlue.name(), colours::Black.name(), colours::Navy.name()));
    auto *timer = new QTimer(note);
    timer->setObjectName(QStringLiteral("PassingNoteTimer"));
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
    return note;
}

// The controls' rectangle in their window's coordinates.
QRect areaIn(QWidget *window, const QList<QWidget *> &about)
{
    QRect area;
    for (const QWidget *control : about)
        if (control)
            area |= QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    return area;
}

} // namespace

void showNote(const QList<QWidget *> &about, const QString &text, NotePlace place)
{
    if (about.isEmpty() || !about.constFirst())
        return;
    QWidget *window = about.constFirst()->window();
    QLabel *note = noteOf(window);
    // The program's font at its present size, which a window's children
    // take only later after a zoom step.
    note->setFont(QApplication::font());
    note->setText(text);
    note->adjustSize();

    const QRect area = areaIn(window, about);
    // Right to left: the note starts at the controls' right edge, and is
    // kept inside the window.
    int left = area.right() + 1 - note->width();
    int top = place == NotePlace::Under ? area.bottom() + 3 : area.bottom() - note->height() - 4;
    if (place == NotePlace::InsideFoot)
        left -= 4;
    if (place == NotePlace::AtTop) {
        left = (window->width() - note->width()) / 2;
        top = note->fontMetrics().height() / 2;
    }
    // A field at the foot of the window has its note over it instead.
    if (top + note->height() > window->height())
        top = area.top() - note->height() - 3;
    left = std::clamp(left, 0, std::max(0, window->width() - note->width()));
    top = std::clamp(top, 0, std::max(0, window->height() - note->height()));
    note->move(left, top);
    note->show();
    note->raise();
    note->findChild<QTimer *>()->start(NoteShownFor);
}

} // namespace ui
