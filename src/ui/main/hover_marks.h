#pragma once
// The marks that follow the pointer over the main window: a dark frame
// around the control of the scale panel under it (Shape6, with the links
// underlined in blue), and a blue frame around the panel button under it
// (Shape7, the button lighter). Moving onto the window's background takes
// them away.

#include <QObject>

#include <array>

class QWidget;
class ScalePanel;

namespace ui {
class PushOption;
} // namespace ui

class HoverMarks : public QObject
{
    Q_OBJECT
public:
    explicit HoverMarks(QWidget *window);

    // What the marks go round, once the window has made it.
    void watch(ScalePanel *scale, const std::array<ui::PushOption *, 8> &buttons);
    // The window is going: events of its parts, which are being destroyed,
    // are no longer looked at.
    void stopWatching() { m_scale = nullptr; }

    // The pointer moved over the window's background.
    void pointerOverBackground();
    // Something was clicked in the scale panel that leaves it.
    void hideScaleMark();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showScaleMark(QWidget *over);
    void pointerOverButton(int index);

    QWidget *m_shape7 = nullptr;
    ScalePanel *m_scale = nullptr;
    std::array<ui::PushOption *, 8> m_buttons{};
};
