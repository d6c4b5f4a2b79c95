#pragma once
// The yellow frame that marks the picture button under the pointer in the
// about and incentives windows. It lets every pointer event through to what
// lies beneath it.

#include <QWidget>

namespace ui {

class HoverFrame : public QWidget
{
    Q_OBJECT
public:
    HoverFrame(QWidget *parent, const QString &name);

    // Moves the frame onto the control's rectangle and shows it on top.
    void showOn(const QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
