#pragma once
// The scale panel of the main window: the scale group, category and grade
// lists on the right; the toolbar, the date, the links and the step table
// on the left; the net toggle, the teachers' level improvement and a
// caption along the bottom; under them the edition of the scales, with a
// note when the chosen category keeps the base edition's figures, and the
// retirement law.

#include "core/model/choice.h"
#include "core/model/step_model.h"
#include "ui/controls/controls.h"

#include <QFrame>

#include <array>

class ScalePanel : public QFrame
{
    Q_OBJECT
public:
    // The panel's left edge in the window's full view, in twips; the
    // compact view shows it at the window's left edge.
    static constexpr double FullLeft = 4320;

    // Pointer moves over the panel and its marked controls go to `marks`.
    ScalePanel(QWidget *window, QObject *marks);

    // The step table of the model: its three columns are filled again when
    // the table itself changed (another grade, rate or net toggle), and
    // show the selected step.
    void drawStepTable(const model::StepModel &m);

    // The net toggle's tooltip names the cost-of-living rate in use.
    void showRate(const QString &rate);

    // The lists of groups, categories and grades and the edition list show
    // the choice: their entries, filled again only where they changed, and
    // the rows chosen, all without running anything. The edition list's
    // tooltip gives the chosen edition's source; the note beside it says
    // when the category keeps the base edition's figures. The law list
    // offers the group's retirement laws where there is a choice, and says
    // why where there is none.
    void showChoice(const choice::View &view);

    // The panel's height in twips, which is the window's.
    static constexpr double Height = 7500;

    // Controls, by their design names.
    ui::ListBox *Combo3 = nullptr; // scale groups
    ui::ListBox *Combo1 = nullptr; // categories
    ui::ListBox *Combo2 = nullptr; // grades
    std::array<ui::ListBox *, 3> List3{}; // the step table: step, basic, net
    std::array<ui::Label *, 20> Label1{}; // (17) to (19) the step table's headings
    ui::PushOption *Check1 = nullptr;     // the net toggle
    QWidget *Command2 = nullptr;          // teachers' level improvement
    QWidget *Command4 = nullptr;          // compact or full view
    ui::Picture *Image3 = nullptr;
    ui::Picture *Image4 = nullptr;
    ui::Picture *Image5 = nullptr;
    ui::Picture *Image6 = nullptr;
    ui::Picture *Image7 = nullptr;
    ui::Picture *ImagePlan = nullptr; // the career planner
    ui::Picture *Image8 = nullptr;
    ui::Label *Label9 = nullptr;  // the date
    ui::Label *Label30 = nullptr; // further scales
    ui::Label *Label31 = nullptr; // incentives
    ui::Label *Label50 = nullptr;
    ui::DropList *ComboEdition = nullptr; // the edition of the scales
    ui::Label *LabelEdition = nullptr;    // the note of a category the edition does not cover
    ui::DropList *ComboRegime = nullptr;  // the retirement law
    QWidget *Shape6 = nullptr;    // the hover mark

private:
    std::shared_ptr<const model::StepTable> m_shownTable;
};
