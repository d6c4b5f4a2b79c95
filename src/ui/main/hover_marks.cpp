/*
 * Pointer events seen by an event filter are turned into two frames: Shape6, owned by the scale
 * panel, and Shape7, created here as a child of the window. watch() supplies the panel and
 * buttons, and until then, or after stopWatching(), the null m_scale makes the filter ignore
 * events. Button colours and link underlines are undone only in pointerOverBackground(), so it
 * must run when the pointer leaves the controls.
 */
#include "ui/main/hover_marks.h"

#include "ui/controls/colours.h"
#include "ui/controls/controls.h"
#include "ui/controls/twips.h"
#include "ui/controls/zoom.h"
#include "ui/main/scale_panel.h"

#include <QEvent>
#include <QPainter>

namespace {

namespace colours = ui::colours;

void setButtonColour(QWidget *button, const QColor &colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

} // namespace

HoverMarks::HoverMarks(QWidget *window)
    : QObject(window)
{
    m_shape7 = new QWidget(window);
    m_shape7->setObjectName(QStringLiteral("Shape7"));
    // Shape7 is raised over the button it frames, so without this it would take that button's
    // clicks and moves.
    m_shape7->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shape7->setStyleSheet(QStringLiteral("border: 2px solid %1; background: transparent;").arg(colours::DarkBlue.name()));
    m_shape7->setAttribute(Qt::WA_StyledBackground);
    m_shape7->hide();
    // The controls the marks stood on have moved; the pointer's next move
    // marks them again.
    ui::zoom::onChange(this, [this] {
        // A zoom change can arrive before watch() or after stopWatching(), when there is no panel
        // to clear.
        if (m_scale)
            pointerOverBackground();
    });
}

void HoverMarks::watch(ScalePanel *scale, const std::array<ui::PushOption *, 8> &buttons)
{
    m_scale = scale;
    m_buttons = buttons;
    for (ui::PushOption *button : buttons) {
        // Without tracking, moves arrive only while a mouse button is held down.
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
}

bool HoverMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_scale)
        return false;
    if (watched == m_scale->Shape6 && event->type() == QEvent::Paint) {
        // The scale panel's hover mark keeps only the blue part of what lies
        // under its border: a dark frame on the light panel.
        QPainter painter(m_scale->Shape6);
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.setPen(QPen(colours::Blue, 2));
        painter.setBrush(Qt::NoBrush);
        // The 2 pixel pen is centred on its path, so the inset of 1 keeps the stroke inside: at
        // width 100 the path runs from 1 to 99 and paint covers 0 to 100.
        painter.drawRect(QRectF(m_scale->Shape6->rect()).adjusted(1, 1, -1, -1));
        return true;
    }
    // Pointer moves over a marked control are consumed here, so that they do
    // not reach the window's background as well.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // Only moves are consumed; Enter sets the mark too but still goes on to the widget.
        const bool move = event->type() == QEvent::MouseMove;
        if (watched == m_scale) {
            hideScaleMark();
            return move;
        }
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->property("panelButton").toBool()) {
            for (int i = 0; i < 8; ++i)
                if (m_buttons[std::size_t(i)] == widget)
                    pointerOverButton(i);
            return move;
        }
        // Direct children only; events of deeper widgets fall through unmarked.
        if (widget && widget->parentWidget() == m_scale) {
            showScaleMark(widget);
            return move;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HoverMarks::showScaleMark(QWidget *over)
{
    QRect mark = over->geometry();
    // The frame shifts right and also widens, so a label from 2370 to 3330 twips is framed from
    // 2400 to 3390.
    if (over == m_scale->Label30)
        mark = QRect(mark.x() + ui::px(30), mark.y(), mark.width() + ui::px(30), mark.height());
    if (over == m_scale->Label30 || over == m_scale->Label31) {
        auto *link = static_cast<ui::Label *>(over);
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        link->setStyleSheet(QStringLiteral("color: %1;").arg(colours::DarkBlue.name()));
    }
    m_scale->Shape6->setGeometry(mark);
    m_scale->Shape6->raise();
    m_scale->Shape6->show();
}

void HoverMarks::hideScaleMark()
{
    // No null check here: call only between watch() and stopWatching().
    m_scale->Shape6->hide();
}

void HoverMarks::pointerOverButton(int index)
{
    // A visible frame stays on its button until pointerOverBackground() hides it.
    if (m_shape7->isVisible())
        return;
    setButtonColour(m_buttons[std::size_t(index)], colours::PaleBlue);
    m_shape7->setGeometry(m_buttons[std::size_t(index)]->geometry());
    m_shape7->raise();
    m_shape7->show();
}

void HoverMarks::pointerOverBackground()
{
    m_scale->Shape6->hide();
    for (ui::Label *link : {m_scale->Label30, m_scale->Label31}) {
        QFont font = link->font();
        font.setUnderline(false);
        link->setFont(font);
        link->setStyleSheet(QStringLiteral("color: %1;").arg(colours::Black.name()));
    }
    // The marked index is not stored, so all eight buttons get their colour back.
    if (m_shape7->isVisible()) {
        for (ui::PushOption *button : m_buttons)
            setButtonColour(button, colours::ButtonPaper);
        m_shape7->hide();
    }
}
