#pragma once
// A frame (with or without a caption) whose left edge is kept in twips, so
// a panel can slide in by exact steps; its left edge may lie outside the
// window (what its window does not show, it hides: unseen.h). It is drawn
// by a FramePainter, unless a style sheet draws it.

#include "ui/controls/frame_painter.h"

#include <QGroupBox>
#include <QString>

class QPaintEvent;
class QWidget;

namespace ui {

class Frame : public QGroupBox
{
    Q_OBJECT
public:
    Frame(QWidget *parent, const QString &name, const QString &caption,
          double left, double top, double width, double height);

    double left() const { return m_left; }
    void setLeft(double twips);
    double widthTwips() const { return m_width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_left;
    double m_top;
    double m_width;
    FramePainter m_painter;
};

} // namespace ui
