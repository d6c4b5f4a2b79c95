// Start-up and the selection of the main window: scale group, category,
// grade and step, the net toggle, the cost-of-living rate, the edition and
// the retirement law; the model of the selection computed once for each
// user action and drawn.

#include "ui/main/form1.h"

#include "core/calc/cost_of_living.h"
#include "core/numbers/hijri.h"
#include "core/numbers/texts.h"
#include "ui/main/additions_panel.h"
#include "ui/main/allowances_panel.h"
#include "ui/main/details_panel.h"
#include "ui/main/end_of_service_panel.h"
#include "ui/main/overtime_panel.h"
#include "ui/main/per_diem_panel.h"
#include "ui/main/percentage_panel.h"
#include "ui/main/scale_panel.h"
#include "ui/main/service_panels.h"
#include "ui/session/remembered.h"

#include <QPushButton>

#include <algorithm>

namespace {

constexpr int PercentagePanelIndex = 3;
constexpr int EndOfServicePanelIndex = 4;
constexpr int OvertimePanelIndex = 5;

// Where the chosen edition of the scales, the position in it and a civil
// employee's retirement law are remembered.
const QString EditionSetting = QStringLiteral("scales/edition");
const QString GroupSetting = QStringLiteral("scales/group");
const QString CategorySetting = QStringLiteral("scales/category");
const QString GradeSetting = QStringLiteral("scales/grade");
const QString StepSetting = QStringLiteral("scales/step");
const QString LawSetting = QStringLiteral("retirement/law");

// Codes of groups, categories and grades, and step positions, as far as
// they run; what is remembered outside them is no position of any list.
constexpr int LargestCode = 32767;

} // namespace

void Form1::startUp(const QDateTime &now)
{
    const Action action(this);
    m_startedAt = now;
    setFullView(true);

    m_percentage->Combo11->selectRow(0);

    option1Click(PercentagePanelIndex);
    Option1[PercentagePanelIndex]->setChecked(true);

    m_scale->Label9->setCaption(hijri::dateLine(now));
    for (ui::DropList *days : m_overtime->Combo8)
        days->selectRow(0);

    // The edition and the position last chosen; the tables in force at the
    // first start, at the first grade and step of their first group. The
    // rate is the one of the current Hijri year. The retirement law last
    // chosen, the civil law at the first start, deducts on the day of
    // start-up.
    m_selection.edition = remembered::contains(EditionSetting)
                              ? &editions::bySettingsKey(remembered::text(EditionSetting))
                              : &editions::inForce();
    m_selection.groupCode = remembered::number(GroupSetting, 0, 0, LargestCode);
    m_selection.categoryCode = qint16(remembered::number(CategorySetting, 0, 0, LargestCode));
    m_selection.gradeCode = qint16(remembered::number(GradeSetting, 0, 0, LargestCode));
    m_selection.stepIndex = remembered::number(StepSetting, -1, -1, LargestCode);
    m_selection.civilLaw = retirement::bySettingsKey(remembered::text(LawSetting));
    m_selection.day = now.date();
    m_selection.costOfLivingPercent = col::startPercentForHijriYear(hijri::fromGregorian(now.date()).year);
    m_selection.netWithCostOfLiving = true;
    m_selection = choice::normalised(m_selection);
    m_details->Combo12->showRow(m_details->Combo12->findData(m_selection.costOfLivingPercent));
    const choice::View view = choice::view(m_selection);
    categoryDrawn(view);
    groupDrawn(view);

    m_perDiem->Combo4->selectText(QStringLiteral("1"));
    for (ui::DropList *months : {m_settlement->months, m_pension->months})
        months->selectRow(0);
}

// One user action: the selection changes as the lists' handlers run one
// another, and the model is computed and drawn once when the outermost
// handler returns.
Form1::Action::Action(Form1 *window)
    : m_window(window)
{
    m_window->m_state.enter();
}

Form1::Action::~Action()
{
    if (m_window->m_state.leave())
        m_window->refresh();
}

void Form1::refresh()
{
    m_model = model::stepModel(m_selection, &m_model);
    if (m_remembersChoices)
        rememberChoice();
    m_state.draw([this] { draw(); });
    emit modelChanged(m_model);
}

// Every part follows the new model, the calculator panels in the order of
// their buttons' indices.
void Form1::draw()
{
    showChoice();
    m_scale->drawStepTable(m_model);
    m_details->draw(m_model);
    m_allowances->draw();
    if (m_model.hasStep()) {
        showTitle();
        m_scale->Command2->setEnabled(m_model.teacherImprovement);
        m_scale->Command2->setToolTip(m_model.noTeacherImprovement);
    }
    for (CalculatorPanel *panel : m_panels)
        panel->draw();
}

// The title names the table the figures come from where it is named.
void Form1::showTitle()
{
    QString title = QStringLiteral(" ") + texts::programTitle() + QStringLiteral(" - ")
                    + m_scale->Combo1->selectedText() + QStringLiteral(" (") + m_scale->Combo2->selectedText()
                    + QStringLiteral(")") + QStringLiteral(" ") + QStringLiteral(" الدرجة ")
                    + QString::number(m_model.stepNumber());
    if (const QString scale = model::scaleNamed(m_selection); !scale.isEmpty())
        title += QStringLiteral(" - ") + scale;
    setWindowTitle(title);
}

// The lists show the choice, the edition its note, and the panels that do
// not apply to the group or category are disabled. Where the table folded
// the cost-of-living allowance into the basic salary, the rate list, the net
// toggle and the allowance figures have nothing to do: they are disabled
// and say why, and the net column's heading names no allowance.
void Form1::showChoice()
{
    const choice::View view = choice::view(m_selection);
    m_scale->showChoice(view);
    Option1[OvertimePanelIndex]->setEnabled(view.overtimeApplies);
    Option1[EndOfServicePanelIndex]->setEnabled(view.endOfServiceApplies);

    const QString rate = m_selection.rateText();
    // Only what changed is drawn again: a tooltip set anew costs an event
    // to each control even when it reads the same.
    const CostOfLivingShown shown{view.costOfLivingApplies, view.noCostOfLiving, rate};
    if (shown != m_costOfLivingShown) {
        m_costOfLivingShown = shown;
        m_details->showRate(rate);
        for (QWidget *control : std::initializer_list<QWidget *>{m_details->Combo12, m_details->Label53,
                                                                 m_details->Frame12, m_details->Label2[19],
                                                                 m_details->Label2[18], m_scale->Check1}) {
            control->setEnabled(view.costOfLivingApplies);
            control->setToolTip(view.noCostOfLiving);
        }
        if (view.costOfLivingApplies)
            m_scale->showRate(rate);
    }

    // The net toggle: its caption names what the next click does.
    ui::PushOption *toggle = m_scale->Check1;
    {
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(m_selection.netWithCostOfLiving);
    }
    toggle->setText((m_selection.netWithCostOfLiving ? QLatin1Char('-') : QLatin1Char('+')) + rate);
    m_scale->Label1[18]->setCaption(model::netColumnHeading(m_selection));
}

// The service years of the group and its retirement law: the pension and
// settlement lists hold them, each from its first year.
void Form1::groupDrawn(const choice::View &view)
{
    const auto yearsFrom = [](ui::DropList *years, calc::YearRange range) {
        if (!years->holdsRange(range.first, range.last)) {
            years->clearEntries();
            years->fillRange(range.first, range.last);
        }
        years->selectText(QString::number(range.first));
    };
    yearsFrom(m_pension->years, view.pensionYears);
    yearsFrom(m_settlement->years, view.settlementYears);
}

// Another law in effect offers the pension other years: the year chosen
// is kept where the new years hold it, else the nearest.
void Form1::lawDrawn(const choice::View &view)
{
    ui::DropList *years = m_pension->years;
    const calc::YearRange range = view.pensionYears;
    if (years->holdsRange(range.first, range.last))
        return;
    const int chosen = years->currentText().toInt();
    years->clearEntries();
    years->fillRange(range.first, range.last);
    years->selectText(QString::number(std::clamp(chosen, range.first, range.last)));
}

// A category chosen anew switches the panel again: the one shown if its
// button is enabled for the new category, else the percentage panel, so
// no panel stays in use behind a button that is disabled.
void Form1::categoryDrawn(const choice::View &view)
{
    Option1[EndOfServicePanelIndex]->setEnabled(view.endOfServiceApplies);
    Option1[OvertimePanelIndex]->setEnabled(view.overtimeApplies);
    const int panel = Option1[CurrentPanel]->isEnabled() ? CurrentPanel : PercentagePanelIndex;
    option1Click(panel);
    Option1[panel]->setChecked(true);
}

void Form1::choose(choice::Change change, int value)
{
    m_selection = choice::next(m_selection, change, value);
}

void Form1::groupChosen()
{
    const Action action(this);
    choose(choice::Change::Group, m_scale->Combo3->selectedCode());
    const choice::View view = choice::view(m_selection);
    categoryDrawn(view);
    groupDrawn(view);
}

void Form1::categoryChosen()
{
    const Action action(this);
    choose(choice::Change::Category, m_scale->Combo1->selectedCode());
    categoryDrawn(choice::view(m_selection));
}

// A grade was chosen: its step table comes with step 1 selected.
void Form1::gradeChosen()
{
    const Action action(this);
    choose(choice::Change::Grade, m_scale->Combo2->selectedCode());
}

// A row of the visible step table was chosen, in any of its three columns.
void Form1::stepChosen(int column)
{
    const Action action(this);
    choose(choice::Change::Step, m_scale->List3[column]->selectedRow());
}

// The net toggle: the net column with or without the cost-of-living
// allowance.
void Form1::netToggled()
{
    const Action action(this);
    choose(choice::Change::NetToggle, m_scale->Check1->isChecked() ? 1 : 0);
}

// A cost-of-living rate was chosen from the list.
void Form1::rateChosen()
{
    const Action action(this);
    ui::DropList *rates = m_details->Combo12;
    choose(choice::Change::Rate, rates->code(rates->selectedRow()));
}

// The edition of the scales was chosen: a category it does not cover keeps
// the base edition's figures.
void Form1::editionChosen()
{
    const Action action(this);
    choose(choice::Change::Edition, m_scale->ComboEdition->selectedRow());
    lawDrawn(choice::view(m_selection));
}

// A civil employee's retirement law was chosen: the deduction and the
// pension follow it.
void Form1::lawChosen()
{
    const Action action(this);
    ui::DropList *laws = m_scale->ComboRegime;
    choose(choice::Change::Law, laws->code(laws->selectedRow()));
    lawDrawn(choice::view(m_selection));
}

// The edition, the position and the law chosen are the next start's,
// remembered as they are chosen (and written shortly after, off the
// action's path).
void Form1::rememberChoice() const
{
    remembered::setText(EditionSetting, m_selection.edition->settingsKey.toString());
    remembered::setNumber(GroupSetting, m_selection.groupCode);
    remembered::setNumber(CategorySetting, m_selection.categoryCode);
    remembered::setNumber(GradeSetting, m_selection.gradeCode);
    remembered::setNumber(StepSetting, m_selection.stepIndex);
    remembered::setText(LawSetting, retirement::entryOf(m_selection.civilLaw).settingsKey.toString());
}
