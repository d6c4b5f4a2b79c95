#include "ui/controls/label.h"

#include "ui/controls/caption_painter.h"
#include "ui/controls/colours.h"
#include "ui/controls/explanation_tip.h"
#include "ui/controls/keyboard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QRect>
#include <QRegularExpression>
#include <QStyle>

namespace ui {

Label::Label(QWidget *parent, const QString &name, const QString &caption)
    : QLabel(caption, parent)
{
    installAccessibleControls();
    setObjectName(name);
}

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    emit changed();
}

void Label::setExplanation(const QString &how)
{
    if (how != accessibleDescription())
        setAccessibleDescription(how);
}

bool Label::event(QEvent *event)
{
    if (toolTip().isEmpty() && showExplanation(event, this, explanation(), rect()))
        return true;
    return QLabel::event(event);
}

void Label::makeLink()
{
    m_link = true;
    setFocusPolicy(Qt::StrongFocus);
}

void Label::makeFigure(const Headings &headings)
{
    m_figure = true;
    m_headings = headings;
    // Reached with Tab only: a click or double-click to copy leaves the
    // focus where it was.
    setFocusPolicy(Qt::TabFocus);
    for (const Heading &heading : headings)
        if (const auto *label = qobject_cast<const Label *>(heading.widget()))
            connect(label, &Label::changed, this, [this] { announceNameChange(this); });
}

QString Label::spokenName() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!m_figure)
        return Heading(text()).text();
    Headings read = m_headings;
    read << Heading(text());
    return headingsText(read);
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (m_link && isActivationKey(event)) {
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    if (m_figure && event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    QLabel::keyPressEvent(event);
}

// A label takes the focus only to be read, copied or clicked, never to have
// its text selected: the focus only repaints it with or without its mark.
void Label::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void Label::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

// A label with the focus is marked as a chosen cell, tinted pale blue and
// edged in blue: a figure's whole box, a link's words wherever they stand in
// the label. A dotted frame would cross the digits of a figure, whose box is
// hardly higher than they are, and the first letter of a link that starts at
// its label's edge.
void Label::paintEvent(QPaintEvent *event)
{
    if (m_figure) {
        QPainter painter(this);
        drawFrame(&painter);
        drawCaption(*this, painter);
    } else {
        QLabel::paintEvent(event);
    }
    if (!hasFocus() || !(m_figure || m_link))
        return;
    QRect marked = rect();
    if (m_link) {
        const QRect content = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()))
                          | (wordWrap() ? int(Qt::TextWordWrap) : 0);
        marked = fontMetrics().boundingRect(content, flags, text()).adjusted(-3, -1, 3, 1) & rect();
    }
    // Tinted over whatever paper the label has (a style sheet's too); the
    // dark digits and letters stay as they are.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(marked, colours::FocusTint);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(colours::DarkBlue);
    painter.drawRect(marked.adjusted(0, 0, -1, -1));
}

// A label that explains nothing has no menu of its own: the request goes
// on to the window, as a plain label's does.
void Label::contextMenuEvent(QContextMenuEvent *event)
{
    const bool copies = m_figure && isSignalConnected(QMetaMethod::fromSignal(&Label::copyRequested));
    if (!m_figure && explanation().isEmpty()) {
        QLabel::contextMenuEvent(event);
        return;
    }
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("FigureMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (copies) {
        QAction *copy = menu->addAction(QStringLiteral("نسخ"));
        copy->setObjectName(QStringLiteral("CopyFigure"));
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        connect(copy, &QAction::triggered, this, &Label::copyRequested);
    }
    addExplanationItem(menu, this, explanation(), rect());
    menu->popup(event->globalPos());
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

QString shownText(QStringView text)
{
    QString shown = text.toString();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    static const QRegularExpression blanksBeforeBreak(QStringLiteral(" +(?=\n)"));
    shown.remove(blanksBeforeBreak);
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

} // namespace ui
