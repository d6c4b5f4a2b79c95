#pragma once
// The further-scales window: pay scales the main catalogue does not hold.
//
// The window keeps what the user chose as a further::Selection. Each of the
// four lists, listR1 (body), listR2 (category), listR3 (grade) and listR4
// (step), hands its one change to further::next(), which returns the
// selection normalised (a new body at its first category, a new category
// at its first grade, a new grade at step 1 when it has steps);
// further::scaleModel() then works out, once, everything shown, and draw()
// shows it: the lists filled and their rows chosen without running their
// handlers, the title, the details panel Frame5, and the calculator Frame10
// with its basic salary and the first-salary base of the grade.
//
// The calculator also recomputes when the user changes one of its fields;
// the figures it writes into its own fields run nothing.
//
// The window shows the further scales of the edition the main window had
// chosen when it opened it, and deducts the share of the retirement law in
// effect there on the main window's day. Under an edition other than the
// base the note LabelEdition says which table the figures come from; where
// that table pays no cost-of-living allowance, the allowance's controls and
// the calculator's note say so.
//
// The main window hides itself and creates the window afresh at each
// opening; closing it (the back picture Image3 or the close box) emits
// closed() and destroys it.

#include "core/calc/retirement.h"
#include "core/editions/editions.h"
#include "core/further_scales/selection.h"

#include <QWidget>

#include <array>
#include <optional>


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
    // ("15%"), costOfLivingRate the same as a fraction (0.15), edition its
    // edition of the scales, law the retirement law in effect there and day
    // the day its share is taken on. None can change while this window is
    // open, since the main window is hidden.
    Form3(const QString &rateText, double costOfLivingRate, const editions::Edition &edition = editions::base(),
          retirement::Law law = retirement::Law::Civil, QDate day = {}, QWidget *parent = nullptr);
    ~Form3() override;

    // Moves the body selection to the new health scale, as the main
    // window's health picture opens this window.
    void selectHealthScale();

    // The cost-of-living allowance as a fraction, as the main window gave it.
    const double CostOfLivingRate;
    // The row of the new health scale in the body list.
    static inline const int HealthScalePosition = further::bodyRow(further::body::Health);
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
    void choose(further::Change change, int value);
    void draw();
    void showDetails();
    void showEditionNote();
    void showCostOfLiving();
    void computeCalculator();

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
    // The calculator's note: what its result adds to the basic salary.
    ui::Label *Label54 = nullptr;
    // Under an edition other than the base, the table the figures come from,
    // or that they are 1426's; hidden on the base edition.
    ui::Label *LabelEdition = nullptr;
    ui::Picture *Image3 = nullptr;
    QWidget *Shape6 = nullptr;
    QWidget *Picture1 = nullptr;

private:
    const QString m_rateText;
    const further::Conditions m_conditions;
    further::Selection m_selection;
    further::ScaleModel m_model;
    // Whether the cost-of-living controls show the allowance paid; none
    // before the first drawing.
    std::optional<bool> m_costOfLivingShown;
};
