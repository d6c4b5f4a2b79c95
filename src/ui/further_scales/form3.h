#pragma once
// The further-scales window: pay scales the main catalogue does not hold.
//
// Four lists cascade as in the main window, each selection running the
// next list's handler before control returns to the user:
//
//   listR1 (body)     -> listR1Click: lists the body's categories, selects
//                        the first
//   listR2 (category) -> listR2Click: zeroes the details, titles the window,
//                        lists the grades and selects the first
//   listR3 (grade)    -> listR3Click: looks the grade's figures up, lists its
//                        steps and selects step 1; a reward without steps
//                        goes straight to the calculator
//   listR4 (step)     -> listR4Click: fills the details panel Frame5 and
//                        writes the basic salary into the calculator
//
// The calculator Frame10 recomputes on every change of its fields and of
// the first-salary base Label3.
//
// The main window hides itself and creates the window afresh at each
// opening; closing it (the back picture Image3 or the close box) emits
// closed() and destroys it.

#include "core/further_scales/tables.h"

#include <QWidget>

#include <array>


namespace ui {
class Field;
class Frame;
class Label;
class ListBox;
class Picture;
} // namespace ui

class Form3 : public QWidget
{
    Q_OBJECT
public:
    // rateText is the main window's cost-of-living choice as it reads
    // ("15%"), costOfLivingRate the same as a fraction (0.15). Neither can
    // change while this window is open, since the main window is hidden.
    Form3(const QString &rateText, double costOfLivingRate, QWidget *parent = nullptr);
    ~Form3() override;

    // Moves the body selection to the new health scale, as the main
    // window's health picture opens this window.
    void selectHealthScale();

    // The cost-of-living allowance as a fraction, as the main window gave it.
    const double CostOfLivingRate;
    // The figures of the selected grade: reset and looked up at every grade
    // selection, read at every step selection.
    further::MiscScaleParameters MiscScaleParameters;

    // Position of the new health scale in the body list.
    static constexpr int HealthScalePosition = 6;
    // The window's size in twips.
    static constexpr int Width = 11670;
    static constexpr int Height = 7140;

signals:
    // The window is closing, by its back picture or by its close box; it is
    // destroyed right after.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // form3_layout.cpp
    void createControls();
    void createLists();
    void createDetailsPanel();
    void createCalculator();

    // form3.cpp
    void connectHandlers();
    void startUp();
    void listR1Click();
    void listR2Click();
    void listR3Click();
    void listR4Click();
    void textHsabChange();
    void zeroDetails();

public:
    // Controls, by their design names. A control group is an array whose
    // unused indices stay null.
    ui::ListBox *listR1 = nullptr;
    ui::ListBox *listR2 = nullptr;
    ui::ListBox *listR3 = nullptr;
    ui::ListBox *listR4 = nullptr;
    ui::Frame *Frame5 = nullptr;
    ui::Frame *Frame10 = nullptr;
    ui::Frame *Frame15 = nullptr;
    ui::Frame *Frame17 = nullptr;
    std::array<ui::Label *, 24> Label2{};
    std::array<ui::Label *, 26> Label6{};
    std::array<ui::Label *, 25> Label1{};
    std::array<ui::Field *, 12> TextHsab{};
    ui::Label *Label3 = nullptr;
    ui::Label *Label54 = nullptr;
    ui::Picture *Image3 = nullptr;
    QWidget *Shape6 = nullptr;
    QWidget *Picture1 = nullptr;

private:
    const QString m_rateText;
    bool m_recomputing = false;
};
