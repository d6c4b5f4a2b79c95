#include "ui/dialogs/hoverframe.h"

#include "ui/controls/colours.h"
#include "ui/controls/zoom.h"

#include <QPainter>

namespace ui {

HoverFrame::HoverFrame(QWidget *parent, const QString &name)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // The control it stood on has moved; the pointer's next move shows it again.
    zoom::onChange(this, [this] { hide(); });
}

void HoverFrame::showOn(const QWidget *control)
{
    setGeometry(control->geometry());
    raise();
    show();
}

void HoverFrame::paintEvent(QPaintEvent *)
{
    // A yellow border two pixels wide, edged in dark gold so that it stands
    // out on the pale blue windows.
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(colours::DarkGold, 1));
    painter.drawRect(area);
    painter.setPen(QPen(colours::Yellow, 2));
    painter.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace ui
