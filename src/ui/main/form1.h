#pragma once
// The main window.
//
// Data flows one way. A user action changes the selection (model::Selection,
// core/model/step_model.h); when the action's handlers have run, the core
// computes the model of the selection once (refresh), and every part of the
// window draws from it: the step table of the scale panel, the grade
// details, the special allowances and each calculator panel with its own
// fields. No part reads another's controls.
//
//   Combo3 (scale group)  -> groupChosen: the group at its first category,
//                            grade and step; the panel switched again and
//                            the service years from their first
//   Combo1 (category)     -> categoryChosen: its first grade, then the
//                            panel switched again
//   Combo2 (grade)        -> gradeChosen: the grade, at step 1
//   List3(j) (step)       -> stepChosen
//   Check1, Combo12       -> netToggled, rateChosen
//   ComboEdition          -> editionChosen: an edition of the scales,
//                            remembered between runs
//   ComboRegime           -> lawChosen: a civil employee's retirement law,
//                            remembered between runs; the pension's years
//                            follow the law in effect
//
// Each handler hands its one change to the core's cascade (choice::next,
// core/model/choice.h), which returns the next selection, normalised. The
// lists are then drawn from the choice without running their handlers
// (choice::view). An Action spans a handler and refreshes once at its end
// (ui/main/action_state.h).
//
// Files: form1.cpp (making the window and its parts, keyboard order, the
// other windows it opens), form1_cascade.cpp (start-up and the selection),
// form1_panels.cpp (panel buttons, sliding, compact view), form1_output.cpp
// (printing, the step table copied and saved, the overtime summary, teacher
// placement); each part in a file of its own: scale_panel, details_panel,
// the calculator panels (per_diem_panel, service_panels, percentage_panel,
// end_of_service_panel, overtime_panel, additions_panel, leave_panel),
// allowances_panel and hover_marks.

#include "core/model/choice.h"
#include "core/model/step_model.h"
#include "ui/controls/unseen.h"
#include "ui/main/action_state.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <array>

class QTimer;

class AdditionsPanel;
class AllowancesPanel;
class CalculatorPanel;
class DetailsPanel;
class EndOfServicePanel;
class Form2;
class Form3;
class FormPlan;
class HoverMarks;
class LeavePanel;
class OvertimePanel;
class PensionPanel;
class PercentagePanel;
class PerDiemPanel;
class ScalePanel;
class SettlementPanel;

namespace exporting {
struct Table;
} // namespace exporting

namespace ui {
class PushOption;
} // namespace ui

class Form1 : public QWidget
{
    Q_OBJECT
public:
    // now is the moment of start-up: it gives the date line, the
    // cost-of-living rate of the current Hijri year and the day the
    // retirement deduction is taken on.
    explicit Form1(const QDateTime &now = QDateTime::currentDateTime(), QWidget *parent = nullptr);
    ~Form1() override;

    // Index 0 to 7 of the calculator panel last chosen.
    int CurrentPanel = 0;

    // The panel buttons, by index, and the timer that slides the chosen
    // panel in.
    std::array<ui::PushOption *, 8> Option1{};
    QTimer *Timer1 = nullptr;

    // The window width in twips of the full and the compact view.
    static constexpr int FullWidth = 10110;
    static constexpr int CompactWidth = 5775;
    static constexpr int Height = 7575;

signals:
    // The model of the selection, computed once at the end of each user
    // action; every part of the window draws from it.
    void modelChanged(const model::StepModel &model);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // form1.cpp
    void createParts();
    void createPanelButtons();
    void orderTabs();
    void connectHandlers();
    void openFurtherScales(bool healthScale);
    void openAbout();
    void openPlan();

    // form1_cascade.cpp
    class Action
    {
    public:
        explicit Action(Form1 *window);
        ~Action();
        Action(const Action &) = delete;
        Action &operator=(const Action &) = delete;

    private:
        Form1 *m_window;
    };
    void refresh();
    void draw();
    void startUp(const QDateTime &now);
    void groupChosen();
    void categoryChosen();
    void gradeChosen();
    void stepChosen(int column);
    void netToggled();
    void rateChosen();
    void editionChosen();
    void lawChosen();
    void rememberChoice() const;
    void choose(choice::Change change, int value);
    void showChoice();
    void groupDrawn(const choice::View &view);
    void lawDrawn(const choice::View &view);
    void categoryDrawn(const choice::View &view);
    void showTitle();

    // form1_panels.cpp
    void option1Click(int index);
    void timer1Tick();
    void setFullView(bool full);
    void command4Click();
    void centreHorizontally();

    // form1_output.cpp
    void printScale();
    exporting::Table stepTable() const;
    QString stepTableName() const;
    void copyOvertime();
    void improveTeacherLevel();
    void placeTeacher(int targetPosition);

    model::Selection m_selection;
    // What the cost-of-living controls were last drawn with.
    struct CostOfLivingShown {
        bool applies = true;
        QString why;
        QString rate;
        bool operator==(const CostOfLivingShown &) const = default;
    };
    CostOfLivingShown m_costOfLivingShown{false, QStringLiteral("-"), QString()};
    model::StepModel m_model;
    ActionState m_state;
    // What lies outside the window, under the scale panel of the compact
    // view or under the opened special allowances is hidden.
    ui::UnseenParts *m_unseen = new ui::UnseenParts(this);

    HoverMarks *m_marks = nullptr;
    ScalePanel *m_scale = nullptr;
    DetailsPanel *m_details = nullptr;
    PerDiemPanel *m_perDiem = nullptr;
    SettlementPanel *m_settlement = nullptr;
    PensionPanel *m_pension = nullptr;
    PercentagePanel *m_percentage = nullptr;
    EndOfServicePanel *m_endOfService = nullptr;
    OvertimePanel *m_overtime = nullptr;
    AdditionsPanel *m_additions = nullptr;
    LeavePanel *m_leave = nullptr;
    AllowancesPanel *m_allowances = nullptr;
    // The calculator panels by panel button index.
    std::array<CalculatorPanel *, 8> m_panels{};

    // The further-scales and about windows while they are open: each opens
    // once at a time, and goes with this window if still open at the end.
    QPointer<Form3> m_furtherScales;
    QPointer<Form2> m_about;
    QPointer<FormPlan> m_plan;
    bool m_remembersChoices = false;
    // The moment of start-up: the program's date.
    QDateTime m_startedAt;
};
