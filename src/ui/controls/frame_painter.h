#pragma once
// A frame drawn as the style draws a group box, its border drawn once and
// kept until anything it is drawn from changes, its title drawn only when
// the repainted part reaches it. The figures inside a frame are
// transparent, so each change of a figure repaints the frame beneath it, and
// callgrind found the style laying the frame's title out again every time.
// tst_ui_painting's framesDrawAsQtGroupBoxes checks that a frame looks as
// Qt's group box (the kept border's translucent lines a step lighter at
// most), that the kept border follows every change, and that a part
// repainted alone is that part of the whole.

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QtGlobal>

class QPaintEvent;
class QStyleOptionGroupBox;
class QWidget;

namespace ui {

class FramePainter
{
public:
    // Paints `frame`, of which `option` is the style's option, for `event`.
    void paint(QWidget &frame, const QStyleOptionGroupBox &option, const QPaintEvent &event);

private:
    // What the kept border was drawn from.
    struct Drawn
    {
        QSize size;
        QStyle::State state;
        QString title;
        qint64 palette = 0;
        QFont font;
        int parts = 0;
        int features = 0;
        int titleAlignment = 0;
        QRgb titleColour = 0;
        int lineWidth = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal ratio = 0;
        bool operator==(const Drawn &) const = default;
    };

    Drawn m_drawn;
    QPixmap m_picture; // the border, without the title
    QRect m_titleArea;
};

} // namespace ui
