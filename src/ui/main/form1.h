#pragma once
// The main window.
//
// Data flows one way. A user action changes the selection (model::Selection,
// core/model/step_model.h); when the action's handlers have run, the core
// computes the model of the selection once (refresh), and modelChanged has
// every part of the window draw from it: the step table, the grade details,
// the special allowances and each calculator panel with its own fields.
//
//   Combo3 (scale group)  -> combo3Click: lists the group's categories and
//                            selects the first
//   Combo1 (category)     -> combo1Click: lists the category's grades and
//                            selects the first, then switches the panel again
//   Combo2 (grade)        -> combo2Click: the grade, at step 1
//   List3(j) (step)       -> list3Click: the step
//   Check1, Combo12       -> the net toggle and the cost-of-living rate
//
// Setting a list from code runs its handler at once, exactly as the user's
// action would (see ui/controls/controls.h), so one click on a group runs
// the handlers of the category and the grade within it; an Action spans
// them all and refreshes once at its end. A field the user changes
// recomputes its own panel only (recompute); what the program writes while
// it computes or draws runs nothing.
//
// Files: form1_layout.cpp and form1_calculator_layout.cpp (the controls and
// their places), form1_cascade.cpp (the selection, the step table and the
// details), form1_calculators.cpp (the calculator panels), form1_panels.cpp
// (panel buttons, sliding, compact view, hover marks, special allowances),
// form1_output.cpp (printing, copying, teacher placement).

#include "core/model/step_model.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace ui {
class DropList;
class Field;
class Frame;
class Label;
class ListBox;
class Picture;
class PushOption;
} // namespace ui

class Form1 : public QWidget
{
    Q_OBJECT
public:
    // now is the moment of start-up: it gives the date line and the
    // cost-of-living rate of the current Hijri year.
    explicit Form1(const QDateTime &now = QDateTime::currentDateTime(), QWidget *parent = nullptr);
    ~Form1() override;

    // Index 0 to 7 of the calculator panel last chosen.
    int CurrentPanel = 0;

    // Selections of the cascade, as the lists hold them.
    int groupCode() const;
    qint16 categoryCode() const;
    qint16 gradeCode() const;
    qint16 gradeKey() const;

    // The calculator panel of a panel button index.
    ui::Frame *panel(int index) const { return m_panels[index]; }

    // The window width in twips of the full and the compact view.
    static constexpr int FullWidth = 10110;
    static constexpr int CompactWidth = 5775;
    static constexpr int Height = 7170;

    // Positions of "عام" and "العسكري" in the scale group list: these two
    // are tested by position, everything else by code.
    static constexpr int GeneralGroupPosition = 0;
    static constexpr int MilitaryGroupPosition = 3;

signals:
    // The model of the selection, computed once at the end of each user
    // action.
    void modelChanged(const model::StepModel &model);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // form1_layout.cpp
    void createControls();
    void createScalePanel();
    void createDetailsPanel();
    void createPanelButtons();
    void createCalculatorPanels();
    void createPerDiemPanel();
    void createSettlementPanel();
    void createPensionPanel();
    void createPercentagePanel();
    void createEndOfServicePanel();
    void createOvertimePanel();
    void createAdditionsPanel();
    void createLeavePanel();
    void orderTabs();
    void connectHandlers();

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
    bool busy() const;
    void refresh();
    void startUp(const QDateTime &now);
    void combo3Click();
    void combo1Click();
    void combo2Click();
    void list3Click(int index);
    void check1Click();
    void combo12Click();
    QString rateText() const;
    void LoadCategories(int groupCode);
    void LoadGrades(qint16 categoryCode);
    void drawStepTable(const model::StepModel &m);
    void drawDetails(const model::StepModel &m);

    // form1_calculators.cpp
    void connectCalculatorHandlers();
    void recompute(void (Form1::*panel)());
    void recompute(const std::function<void()> &panel);
    void drawCalculators(const model::StepModel &m);
    void perDiem();
    void settlement();
    void pension();
    void percentage();
    void civilGratuity();
    void civilGratuityTyped();
    void workerGratuity();
    void teacherGratuity();
    void leaveCompensation();
    void overtimeDays();
    void overtimeHours(int index);
    void overtime();
    void additions();

    // form1_output.cpp
    void connectOutputHandlers();
    void image5Click();
    void copyFigure(const QString &text);
    void command3Click();
    void command2Click();
    void placeTeacher(int targetPosition);

    // form1_panels.cpp
    void option1Click(int index);
    void timer1Tick();
    void timer2Tick();
    void image2Click(int index);
    bool allowancesPanelOpen() const;
    void showAllowanceText();
    void drawAllowances(const model::StepModel &m);
    void command4Click();
    void setFullView(bool full);
    void centreHorizontally();
    void showScaleMark(QWidget *over);
    void pointerOverButton(int index);
    void pointerOverBackground();
    void pointerOverScaleBackground();

public:
    // Controls, by their design names. A control group is an array whose
    // unused indices stay null.
    QFrame *Picture4 = nullptr;
    ui::ListBox *Combo3 = nullptr;
    ui::ListBox *Combo1 = nullptr;
    ui::ListBox *Combo2 = nullptr;
    std::array<ui::ListBox *, 3> List3{};
    ui::PushOption *Check1 = nullptr;
    QWidget *Command2 = nullptr;
    QWidget *Command4 = nullptr;
    ui::Picture *Image3 = nullptr;
    ui::Picture *Image4 = nullptr;
    ui::Picture *Image5 = nullptr;
    ui::Picture *Image6 = nullptr;
    ui::Picture *Image7 = nullptr;
    ui::Picture *Image8 = nullptr;
    ui::Label *Label9 = nullptr;
    ui::Label *Label30 = nullptr;
    ui::Label *Label31 = nullptr;
    ui::Label *Label50 = nullptr;
    ui::Label *Label53 = nullptr;
    ui::DropList *Combo12 = nullptr;
    std::array<ui::PushOption *, 8> Option1{};
    std::array<ui::Label *, 25> Label1{};
    std::array<ui::Label *, 21> Label2{};
    std::array<ui::Label *, 22> Label3{};
    std::array<ui::Label *, 26> Label6{};

    // Per diem panel.
    ui::DropList *Combo4 = nullptr;
    // Settlement panel.
    ui::DropList *Combo5 = nullptr;
    ui::DropList *Combo9 = nullptr;
    ui::Label *Label5 = nullptr;
    // Pension panel.
    ui::DropList *Combo6 = nullptr;
    ui::DropList *Combo10 = nullptr;
    ui::Label *Label7 = nullptr;
    ui::Label *Label11 = nullptr;
    // Percentage panel.
    ui::Field *Text7 = nullptr;
    ui::Field *Text8 = nullptr;
    ui::Field *Text9 = nullptr;
    std::array<ui::Field *, 2> Text11{};
    ui::Field *Text12 = nullptr;
    ui::Field *Text15 = nullptr;
    ui::Field *Text16 = nullptr;
    ui::DropList *Combo11 = nullptr;
    ui::Label *Label45 = nullptr;
    // End-of-service panel: general civil service, workers, teachers.
    QWidget *Picture1 = nullptr;
    QWidget *Picture2 = nullptr;
    QWidget *Picture3 = nullptr;
    ui::Field *Text4 = nullptr;
    ui::Label *Label24 = nullptr;
    ui::Label *Label27 = nullptr;
    ui::Label *Label28 = nullptr;
    ui::Field *Text05 = nullptr;
    ui::Field *Text04 = nullptr;
    ui::Field *Text10 = nullptr;
    ui::Label *Label027 = nullptr;
    ui::Label *Label028 = nullptr;
    ui::Label *Label43 = nullptr;
    QCheckBox *Check01 = nullptr;
    ui::DropList *Combo7 = nullptr;
    ui::Label *Label8 = nullptr;
    // Overtime panel.
    std::array<ui::DropList *, 2> Combo8{};
    std::array<ui::Field *, 4> Text2{};
    ui::Label *Label34 = nullptr;
    ui::Label *Label35 = nullptr;
    QPushButton *Command3 = nullptr;
    // Additions and deductions panel.
    std::array<ui::Field *, 12> TextHsab{};
    ui::Frame *Frame15 = nullptr;
    ui::Frame *Frame17 = nullptr;
    // Leave compensation panel.
    ui::Field *Text5 = nullptr;
    ui::Field *Text6 = nullptr;
    ui::Label *Label36 = nullptr;
    ui::Frame *Frame5 = nullptr;
    ui::Frame *Frame12 = nullptr;
    ui::Frame *Frame2 = nullptr;
    ui::Frame *Frame3 = nullptr;
    ui::Frame *Frame4 = nullptr;
    ui::Frame *Frame7 = nullptr;
    ui::Frame *Frame8 = nullptr;
    ui::Frame *Frame9 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    std::array<ui::Picture *, 2> Image2{};
    ui::Frame *Frame10 = nullptr;
    ui::Frame *Frame11 = nullptr;
    ui::Frame *Frame16 = nullptr;
    QWidget *Shape6 = nullptr;
    QWidget *Shape7 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

private:
    std::array<ui::Frame *, 8> m_panels{};

    model::Selection m_selection;
    model::StepModel m_model;
    int m_actionDepth = 0;
    bool m_drawing = false;
    // Whether a panel switch came after the last new grade, step, rate or
    // net toggle: the general civil service's total is then written as the
    // switch writes it.
    bool m_panelSwitched = false;
    QStringList m_shownStepTable;
    qint16 m_allowanceTextKey = -1;
};
