// Start-up and the selection cascade of the main window: scale group,
// category, grade and step, the step table and the grade details.

#include "ui/main/form1.h"

#include "core/calc/cost_of_living.h"
#include "core/catalogue/catalogue.h"
#include "core/calc/steps.h"
#include "ui/controls/controls.h"
#include "ui/controls/figures.h"
#include "core/numbers/hijri.h"
#include "core/numbers/numbers.h"
#include "core/numbers/texts.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace {

constexpr int PercentagePanel = 3;
constexpr int EndOfServicePanel = 4;
constexpr int OvertimePanel = 5;

QString str(QStringView text) { return text.toString(); }

} // namespace

void Form1::startUp(const QDateTime &now)
{
    const Action action(this);
    setFullView(true);

    Combo11->fillRange(0, 30);
    Combo11->selectRow(0);

    option1Click(PercentagePanel);
    Option1[PercentagePanel]->setChecked(true);

    Label9->setCaption(hijri::dateLine(now));

    for (const cat::Entry &group : cat::scaleGroups())
        Combo3->addEntry(str(group.text), group.code);

    for (int row = 0; row < 2; ++row) {
        Combo8[row]->clearEntries();
        Combo8[row]->fillRange(0, row == 0 ? 90 : 21);
        Combo8[row]->selectRow(0);
    }

    Combo3->selectRow(0);

    Combo4->clearEntries();
    Combo4->fillRange(1, 120);
    Combo4->selectText(QStringLiteral("1"));
    Combo5->clearEntries();
    Combo5->fillRange(1, 24);
    Combo5->selectText(QStringLiteral("1"));
    Combo7->fillRange(10, 50);

    for (ui::DropList *months : {Combo9, Combo10}) {
        months->fillRange(0, 11);
        months->selectRow(0);
    }

    for (ui::Frame *frame : {Frame16, Frame2, Frame3, Frame4, Frame7, Frame11})
        frame->setLeft(-frame->widthTwips());

    const int percent = col::startPercentForHijriYear(hijri::fromGregorian(now.date()).year);
    Combo12->selectText(QStringLiteral("%1%").arg(percent));
    m_selection.costOfLivingPercent = Combo12->code(Combo12->selectedRow());

    Check1->setText(QLatin1Char('+') + rateText());
    Check1->setChecked(true);
}

// One user action: the selection changes as the lists' handlers run one
// another, and the model is computed and drawn once when the outermost
// handler returns.
Form1::Action::Action(Form1 *window)
    : m_window(window)
{
    ++m_window->m_actionDepth;
}

Form1::Action::~Action()
{
    if (--m_window->m_actionDepth == 0)
        m_window->refresh();
}

bool Form1::busy() const
{
    return m_actionDepth > 0 || m_drawing;
}

void Form1::refresh()
{
    const QScopedValueRollback drawing(m_drawing, true);
    m_model = model::stepModel(m_selection);
    emit modelChanged(m_model);
}

// A scale group was chosen.
void Form1::combo3Click()
{
    const Action action(this);
    m_selection.groupCode = Combo3->selectedCode();
    Combo1->clearEntries();
    Label2[15]->setCaption(QStringLiteral("قيمة الساعة"));
    LoadCategories(groupCode());
    Combo2->clearEntries();
    if (Combo1->count() > 0)
        Combo1->selectRow(0);

    if (groupCode() == cat::code::OldHealthGroup)
        Label2[15]->setCaption(QStringLiteral("بدل ساعات"));
    if (groupCode() == cat::code::MilitaryGroup)
        Label2[15]->setCaption(QStringLiteral("بدل إعاشة"));

    // After the category handler, which still saw the state before.
    const bool military = Combo3->selectedRow() == MilitaryGroupPosition;
    Option1[OvertimePanel]->setEnabled(!military);

    // Retirement and settlement years: the military serve 18 to 35 years
    // for a pension and settle up to 17; everyone else 20 to 40 and 24.
    Combo6->clearEntries();
    Combo6->fillRange(military ? 18 : 20, military ? 35 : 40);
    Combo6->selectText(military ? QStringLiteral("18") : QStringLiteral("20"));
    Combo5->clearEntries();
    Combo5->fillRange(1, military ? 17 : 24);
    Combo5->selectText(QStringLiteral("1"));
}

// A category was chosen.
void Form1::combo1Click()
{
    const Action action(this);
    m_selection.categoryCode = categoryCode();
    Option1[EndOfServicePanel]->setEnabled(categoryCode() == cat::code::Teachers
                                           || Combo3->selectedRow() == GeneralGroupPosition);
    LoadGrades(categoryCode());

    const int panel = Option1[CurrentPanel]->isEnabled() ? CurrentPanel : PercentagePanel;
    option1Click(panel);
    Option1[panel]->setChecked(true);
}

void Form1::LoadCategories(int groupCode)
{
    for (const cat::Entry &category : cat::categoriesOf(groupCode))
        Combo1->addEntry(str(category.text), category.code);
}

void Form1::LoadGrades(qint16 categoryCode)
{
    Combo2->clearEntries();
    for (const cat::Entry &grade : cat::gradesOf(categoryCode))
        Combo2->addEntry(str(grade.text), grade.code);
    if (Combo2->count() > 0)
        Combo2->selectRow(0);
}

// A grade was chosen: its step table comes with step 1 selected.
void Form1::combo2Click()
{
    const Action action(this);
    m_panelSwitched = false;
    m_selection.gradeCode = gradeCode();
    m_selection.gradePosition = Combo2->selectedRow();
    m_selection.stepIndex = 0;
}

// The step table of the model: its three columns are filled again when the
// table itself changed (another grade, rate or net toggle), and show the
// selected step.
void Form1::drawStepTable(const model::StepModel &m)
{
    QStringList shown;
    shown.reserve(int(m.rows.size()));
    for (const steps::StepRow &row : m.rows)
        shown << row.basic.text + QLatin1Char('\t') + row.netColumn.text + QLatin1Char('\t') + row.netColumn.how;
    if (shown != m_shownStepTable) {
        m_shownStepTable = shown;
        for (ui::ListBox *list : List3)
            list->clearEntries();
        for (int n = 1; n <= int(m.rows.size()); ++n) {
            const steps::StepRow &row = m.rows[std::size_t(n - 1)];
            List3[0]->addEntry(num::format00(n));
            List3[1]->addEntry(row.basic.text, 0, row.basic.how);
            List3[2]->addEntry(row.netColumn.text, 0, row.netColumn.how);
        }
        for (ui::ListBox *list : List3)
            list->selectRow(0);
    }
    for (ui::ListBox *list : List3)
        list->selectRow(m.selection.stepIndex);
}

// The grade details of the selected step.
void Form1::drawDetails(const model::StepModel &m)
{
    const model::Details &d = m.details;
    const std::array<std::pair<ui::Label *, const calc::Figure *>, 8> rows{{
        {Label2[0], &d.step},
        {Label2[1], &d.basic},
        {Label2[2], &d.thirdRow},
        {Label2[3], &d.transport},
        {Label2[4], &d.increment},
        {Label2[5], &d.domesticPerDiem},
        {Label2[8], &d.retirement},
        {Label2[7], &d.net},
    }};
    for (const auto &[label, figure] : rows)
        ui::showFigure(label, *figure);
    ui::showFigure(Label2[19], d.costOfLiving);
    ui::showFigure(Label2[18], d.netWithCostOfLiving);

    if (m.hasStep())
        setWindowTitle(QStringLiteral(" ") + texts::programTitle() + QStringLiteral(" - ") + Combo1->selectedText()
                       + QStringLiteral(" (") + Combo2->selectedText() + QStringLiteral(")") + QStringLiteral(" ")
                       + QStringLiteral(" الدرجة ") + QString::number(m.stepNumber()));
}

// A row of the visible step table was chosen: all three columns follow.
void Form1::list3Click(int index)
{
    if (m_drawing)
        return;
    const Action action(this);
    m_panelSwitched = false;
    m_selection.stepIndex = List3[index]->selectedRow();
}

// The net toggle: the net column with or without the cost-of-living
// allowance. The caption names what the next click does.
void Form1::check1Click()
{
    const Action action(this);
    m_panelSwitched = false;
    const QString rate = rateText();
    if (Check1->isChecked()) {
        Check1->setText(QLatin1Char('-') + rate);
        Label1[18]->setCaption(QStringLiteral("الصافي ") + QLatin1Char('+') + rate);
    } else {
        Check1->setText(QLatin1Char('+') + rate);
        Label1[18]->setCaption(QStringLiteral("الصافي "));
    }
    m_selection.netWithCostOfLiving = Check1->isChecked();
}

// The rate as chosen from the list; what is typed into the box counts for
// nothing until a choice is made.
QString Form1::rateText() const
{
    return Combo12->itemText(Combo12->selectedRow());
}

// A cost-of-living rate was chosen from the list.
void Form1::combo12Click()
{
    const Action action(this);
    m_panelSwitched = false;
    const QString rate = rateText();
    m_selection.costOfLivingPercent = Combo12->code(Combo12->selectedRow());
    Frame12->setTitle(rate + QStringLiteral(" غلاء معيشة"));
    Label45->setCaption(QStringLiteral("الصافي بعدإضافة النسبة +") + rate + QStringLiteral("بدل غلاء"));
    Label6[25]->setCaption(QStringLiteral("نسبة ") + rate);
    Label6[24]->setCaption(QStringLiteral("الصافي + ") + rate);

    // The net toggle names the new rate; its tick stays as it is.
    Check1->setText((Check1->isChecked() ? QLatin1Char('-') : QLatin1Char('+')) + rate);
    if (Check1->isChecked())
        Label1[18]->setCaption(QStringLiteral("الصافي ") + QLatin1Char('+') + rate);
}
