// Start-up and the selection of the main window: scale group, category,
// grade and step, the net toggle and the cost-of-living rate; the model of
// the selection computed once for each user action and drawn.

#include "ui/main/form1.h"

#include "core/calc/cost_of_living.h"
#include "core/catalogue/catalogue.h"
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

#include <QPushButton>
#include <QSettings>

namespace {

constexpr int PercentagePanelIndex = 3;
constexpr int EndOfServicePanelIndex = 4;
constexpr int OvertimePanelIndex = 5;

QString str(QStringView text) { return text.toString(); }

// Where the chosen edition of the scales is remembered.
const QString EditionSetting = QStringLiteral("scales/edition");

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

    for (const cat::Entry &group : cat::scaleGroups())
        m_scale->Combo3->addEntry(str(group.text), group.code);
    for (ui::DropList *days : m_overtime->Combo8)
        days->selectRow(0);
    m_scale->Combo3->selectRow(0);

    // The edition last chosen; the scales of 1426 at the first start.
    ui::DropList *editions = m_scale->ComboEdition;
    const cat::Edition edition = cat::editionOfSettingsKey(QSettings().value(EditionSetting).toString());
    editions->selectRow(editions->findData(int(edition)));

    m_perDiem->Combo4->selectText(QStringLiteral("1"));
    for (ui::DropList *months : {m_settlement->months, m_pension->months})
        months->selectRow(0);

    const int percent = col::startPercentForHijriYear(hijri::fromGregorian(now.date()).year);
    ui::DropList *rates = m_details->Combo12;
    rates->selectText(QStringLiteral("%1%").arg(percent));

    m_scale->Check1->setText(QLatin1Char('+') + m_details->rateInUse());
    m_scale->showRate(m_details->rateInUse());
    m_scale->Check1->setChecked(true);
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
    m_state.draw([this] { draw(); });
    emit modelChanged(m_model);
}

// Every part follows the new model, the calculator panels in the order of
// their buttons' indices.
void Form1::draw()
{
    showEdition();
    m_scale->drawStepTable(m_model);
    m_details->draw(m_model);
    m_allowances->draw();
    if (m_model.hasStep()) {
        showTitle();
        m_scale->Command2->setEnabled(m_model.teacherImprovement);
    }
    for (CalculatorPanel *panel : m_panels)
        panel->draw();
}

// The title names the scale of 1432 when the figures come from it.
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

// The edition's note, and the cost-of-living controls: on the scale of 1432,
// which folded the allowance into the basic salary, the rate list, the net
// toggle and the allowance figures have nothing to do; they are disabled and
// say why, and the net column's heading names no allowance. Their states
// stay as they were for the scales of 1426.
void Form1::showEdition()
{
    m_scale->showEdition(m_selection);
    const bool off = m_selection.onScale1432();
    if (off == m_costOfLivingOff)
        return;
    m_costOfLivingOff = off;
    const QString why = off ? cat::kNoCostOfLivingOn1432.toString() : QString();
    for (QWidget *control : std::initializer_list<QWidget *>{m_details->Combo12, m_details->Label53,
                                                             m_details->Frame12, m_details->Label2[19],
                                                             m_details->Label2[18], m_scale->Check1}) {
        control->setEnabled(!off);
        control->setToolTip(why);
    }
    if (!off)
        m_scale->showRate(m_details->rateInUse());
    showNetHeading();
}

// The net column's heading names the allowance it includes.
void Form1::showNetHeading()
{
    const bool withAllowance = m_scale->Check1->isChecked() && !m_selection.onScale1432();
    m_scale->Label1[18]->setCaption(withAllowance ? QStringLiteral("الصافي ") + QLatin1Char('+') + m_details->rateInUse()
                                                  : QStringLiteral("الصافي "));
}

void Form1::groupChosen()
{
    const Action action(this);
    ScalePanel &s = *m_scale;
    m_selection.groupCode = s.Combo3->selectedCode();
    s.Combo1->clearEntries();
    LoadCategories(m_selection.groupCode);
    s.Combo2->clearEntries();
    if (s.Combo1->count() > 0)
        s.Combo1->selectRow(0);
    m_details->showGroup(m_selection.groupCode);

    // After the category handler, which still saw the state before.
    const bool military = s.Combo3->selectedRow() == MilitaryGroupPosition;
    Option1[OvertimePanelIndex]->setEnabled(!military);

    // Retirement and settlement years: the military serve 18 to 35 years
    // for a pension and settle up to 17; everyone else 20 to 40 and 24. A
    // list that already holds its years is not filled again; either way
    // the first year is chosen.
    const auto yearsFrom = [](ui::DropList *years, int from, int to) {
        if (!years->holdsRange(from, to)) {
            years->clearEntries();
            years->fillRange(from, to);
        }
        years->selectText(QString::number(from));
    };
    yearsFrom(m_pension->years, military ? 18 : 20, military ? 35 : 40);
    yearsFrom(m_settlement->years, 1, military ? 17 : 24);
}

void Form1::categoryChosen()
{
    const Action action(this);
    m_selection.categoryCode = static_cast<qint16>(m_scale->Combo1->selectedCode());
    Option1[EndOfServicePanelIndex]->setEnabled(m_selection.categoryCode == cat::code::Teachers
                                                || m_scale->Combo3->selectedRow() == GeneralGroupPosition);
    LoadGrades(m_selection.categoryCode);

    const int panel = Option1[CurrentPanel]->isEnabled() ? CurrentPanel : PercentagePanelIndex;
    option1Click(panel);
    Option1[panel]->setChecked(true);
}

void Form1::LoadCategories(int groupCode)
{
    for (const cat::Entry &category : cat::categoriesOf(groupCode))
        m_scale->Combo1->addEntry(str(category.text), category.code);
}

void Form1::LoadGrades(qint16 categoryCode)
{
    ui::ListBox *grades = m_scale->Combo2;
    grades->clearEntries();
    for (const cat::Entry &grade : cat::gradesOf(categoryCode))
        grades->addEntry(str(grade.text), grade.code);
    if (grades->count() > 0)
        grades->selectRow(0);
}

// A grade was chosen: its step table comes with step 1 selected.
void Form1::gradeChosen()
{
    const Action action(this);
    m_selection.gradeCode = static_cast<qint16>(m_scale->Combo2->selectedCode());
    m_selection.gradePosition = m_scale->Combo2->selectedRow();
    m_selection.stepIndex = 0;
}

// A row of the visible step table was chosen, in any of its three columns;
// drawing the table selects its rows without choosing.
void Form1::stepChosen(int column)
{
    if (m_state.drawing())
        return;
    const Action action(this);
    m_selection.stepIndex = m_scale->List3[column]->selectedRow();
}

// The net toggle: the net column with or without the cost-of-living
// allowance. The caption names what the next click does.
void Form1::netToggled()
{
    const Action action(this);
    ui::PushOption *toggle = m_scale->Check1;
    toggle->setText((toggle->isChecked() ? QLatin1Char('-') : QLatin1Char('+')) + m_details->rateInUse());
    showNetHeading();
    m_selection.netWithCostOfLiving = toggle->isChecked();
}

// A cost-of-living rate was chosen from the list.
void Form1::rateChosen()
{
    const Action action(this);
    const QString rate = m_details->rateInUse();
    m_selection.costOfLivingPercent = m_details->percentInUse();
    m_details->showRate(rate);
    m_percentage->showRate(rate);
    m_additions->showRate(rate);
    if (!m_costOfLivingOff)
        m_scale->showRate(rate);

    // The net toggle names the new rate; its tick stays as it is.
    ui::PushOption *toggle = m_scale->Check1;
    toggle->setText((toggle->isChecked() ? QLatin1Char('-') : QLatin1Char('+')) + rate);
    if (toggle->isChecked())
        showNetHeading();
}

// The edition of the scales was chosen: a category the scale of 1432 does
// not cover draws exactly as it was.
void Form1::editionChosen()
{
    const Action action(this);
    ui::DropList *editions = m_scale->ComboEdition;
    m_selection.edition = static_cast<cat::Edition>(editions->code(editions->selectedRow()));
}

// The edition chosen is the next start's, remembered as the window goes:
// writing the settings file waits for the disk, too long for a choice.
void Form1::rememberEdition() const
{
    QSettings().setValue(EditionSetting, cat::editionEntry(m_selection.edition).settingsKey.toString());
}
