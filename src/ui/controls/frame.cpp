#include "ui/controls/frame.h"

#include "ui/controls/accessibility.h"
#include "ui/controls/placement.h"

#include <QPaintEvent>
#include <QStyleOptionGroupBox>

namespace ui {

Frame::Frame(QWidget *parent, const QString &name, const QString &caption,
             double left, double top, double width, double height)
    : QGroupBox(caption, parent), m_left(left), m_top(top), m_width(width)
{
    installAccessibleControls();
    setObjectName(name);
    place(this, left, top, width, height);
}

void Frame::setLeft(double twips)
{
    m_left = twips;
    moveTo(this, twips, m_top);
}

// A frame under a style sheet is drawn by the style sheet, as it comes.
void Frame::paintEvent(QPaintEvent *event)
{
    if (testAttribute(Qt::WA_StyleSheet)) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    m_painter.paint(*this, option, *event);
}

} // namespace ui
