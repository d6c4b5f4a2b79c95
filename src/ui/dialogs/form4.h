#pragma once
// The incentives window: a read-only reference of the allowances, bonuses and
// compensations established in the civil service system, on two pages chosen
// by two tabs, worded as under the edition of the scales the main window
// shows (form4_texts.h). It computes nothing and keeps nothing; each opening
// builds it afresh on page 1.

#include <QStringView>
#include <QWidget>

#include <array>

namespace editions {
struct Edition;
} // namespace editions

namespace ui {
class HoverFrame;
class Label;
class Picture;
} // namespace ui

class Form4 : public QWidget
{
    Q_OBJECT
public:
    // The window as under the base edition.
    explicit Form4(QWidget *parent = nullptr);
    explicit Form4(const editions::Edition &edition, QWidget *parent = nullptr);

    // Opens a fresh window worded as under the main window's edition, modal
    // over the whole program and owned by the main window; it is destroyed
    // when closed. Returns at once.
    static Form4 *open(QWidget *mainWindow, const editions::Edition &edition);

    // The pictures of the current tab and of the other tab.
    static constexpr QStringView CurrentTabPicture = u":/icons/tab_current.svg";
    static constexpr QStringView OtherTabPicture = u":/icons/tab_other.svg";

    // Controls, by their design names.
    ui::Picture *Image3 = nullptr;
    std::array<ui::Picture *, 2> tab_Image1{};
    std::array<ui::Label *, 2> tab_Label1{};
    std::array<QWidget *, 2> Picture1{};
    std::array<QWidget *, 2> Shape1{};
    ui::HoverFrame *Shape6 = nullptr;
    // The note over the pages under a later edition; none under the base
    // edition.
    ui::Label *Label1 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tabImage1Click(int index);
    void tabLabel1MouseMove(int index);
    void tabImage1MouseMove(int index);
    void pointerOverBackground();

};
