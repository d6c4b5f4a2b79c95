#pragma once
// The main window.
//
// The window keeps its values in its controls, and one selection runs the
// whole chain below it before control returns to the user:
//
//   Combo3 (scale group)  -> combo3Click: lists the group's categories and
//                            selects the first
//   Combo1 (category)     -> combo1Click: lists the category's grades and
//                            selects the first, then switches the panel again
//   Combo2 (grade)        -> combo2Click: loads the grade's parameters into
//                            the hidden fields of Frame1, builds the step
//                            table (List1, List2, List3(0..2)), selects step 1
//   List1 (step)          -> list1Click: fills the grade details of Frame5
//                            and reruns every calculator panel
//   List3(j) (visible)    -> list3Click: keeps the four step lists on one row
//
// Setting a control from code runs its handler at once, exactly as the user's
// action would (see common/controls.h). The net toggle Check1 and the
// cost-of-living rate Combo12 rebuild the step table and keep the step.
//
// The handlers live in form1_cascade.cpp (the chain and the step table),
// form1_panels.cpp (panel buttons, sliding, compact view, hover marks) and
// form1_layout.cpp (the controls and their places).

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace steps {
struct StepRow;
} // namespace steps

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

    // The cost-of-living allowance as a fraction: 0.05, 0.10 or 0.15.
    double CostOfLivingRate = 0;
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
    void startUp(const QDateTime &now);
    void combo3Click();
    void combo1Click();
    void combo2Click();
    void list1Click();
    void list3Click(int index);
    void check1Click();
    void combo12Click();
    QString rateText() const;
    void LoadCategories(int groupCode);
    void LoadGrades(qint16 categoryCode);
    void LoadGradeParameters(qint16 gradeKey);
    void appendStepRow(int step, const steps::StepRow &row);

    // form1_calculators.cpp
    void connectCalculatorHandlers();
    void LoadAllowanceRates(qint16 categoryCode, qint16 gradeCode, int stepNumber);
    void combo4Click();
    void settlementClick();
    void pensionClick();
    void text8Change();
    void text9Change();
    void combo11Click();
    void percentageResult();
    void text16Change();
    void civilGratuity();
    void text04Change();
    void workerGratuity();
    void combo7Click();
    void leaveCompensation();
    void combo8Click();
    void text2Change(int index);
    void textHsabChange();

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
    ui::ListBox *List1 = nullptr;
    ui::ListBox *List2 = nullptr;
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
    ui::Frame *Frame1 = nullptr;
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
    bool m_additionsRunning = false;
};
