/*
 * Shows two calculators of one shape, where years and months of service give an amount.
 * ServicePanel builds the controls from a Shape of names and rows; each subclass then connects
 * both lists to its own compute(), which reads the lists and the model, calls the calculation and
 * shows the figure. draw() runs the same compute(), so a change in the model and a change in a
 * list take one path. The years list is not filled here.
 */
#include "ui/main/service_panels.h"

#include "core/calc/pension.h"
#include "core/calc/settlement.h"
#include "core/numbers/numbers.h"
#include "ui/controls/colours.h"
#include "ui/controls/figures.h"
#include "ui/main/panel_builders.h"

using namespace build;

namespace {

// Both panels' columns: the years on the right, the months on the left,
// the result in the middle under them; the pension's warning spans the
// panel.
constexpr Column Across{90, 2475}, Years{1530, 840}, Months{285, 840}, Result{480, 1695};
// Centred like the result: 60 + 2535 / 2 and 480 + 1695 / 2 both give 1327.5.
constexpr Column Warning{60, 2535};
constexpr double WarningTop = 255;
constexpr double ServiceHeight = 255, CaptionHeight = 270, BoxHeight = 330;

// The settlement's rows stand higher: it has no warning over them.
constexpr ServicePanel::Shape Settlement{
    {"Frame3", u"تصفية الاستحقاقات", 4320, 2655, 2040},
    "Combo5", "Combo9", "Label5", 5, 1, 6, 0, u"الاستحقاق",
    270, 555, 825, 1290, 1560,
};
// The rows stand 255 to 270 lower than the settlement's, because the warning takes 255 to 525 and
// the first row starts at 540.
constexpr ServicePanel::Shape Pension{
    {"Frame4", u"الراتب التقاعدي", 4080, 2655, 2280},
    "Combo6", "Combo10", "Label7", 8, 9, 7, 3, u"الراتب التقاعدي",
    540, 810, 1080, 1545, 1815,
};

int whole(const ui::DropList *list)
{
    // The cast drops any fraction, as the calculations take whole years and months.
    return static_cast<int>(num::read(list->currentText()));
}

} // namespace

ServicePanel::ServicePanel(QWidget *window, const Shape &s, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, s.frame, model, state)
{
    QWidget *p = this;
    // The headings are created before their lists, which take them as arguments.
    auto *service = caption(p, name("Label6", s.serviceHeading), QStringLiteral("الخدمة"), Across.left,
                            s.serviceTop, Across.width, ServiceHeight, Centre);
    auto *yearsHeading = caption(p, name("Label6", s.yearsHeading), QStringLiteral("سنوات "), Years.left,
                                 s.captionsTop, Years.width, CaptionHeight, Centre);
    years = dropList(p, name(s.years), {yearsHeading, service}, Years.left, s.listsTop, Years.width, BoxHeight);
    auto *monthsHeading = caption(p, name("Label6", s.monthsHeading), QStringLiteral("أشهر"), Months.left,
                                  s.captionsTop, Months.width, CaptionHeight, Centre);
    months = dropList(p, name(s.months), {monthsHeading, service}, Months.left, s.listsTop, Months.width, BoxHeight);
    auto *resultHeading = caption(p, name("Label6", s.resultHeading), QString::fromUtf16(s.resultCaption),
                                  Across.left, s.resultHeadingTop, Across.width, CaptionHeight, Centre);
    result = figure(p, name(s.result), {resultHeading}, Result.left, s.resultTop, Result.width, BoxHeight);

    // Twelve months would be another year, so the list stops at 11. Row 0 must stay "0": the
    // pension selects that row at full service. The subclasses connect the lists only after this,
    // so filling does not start a calculation.
    months->fillRange(0, 11);
    copying::copyOnDoubleClick(result);
}

SettlementPanel::SettlementPanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : ServicePanel(window, Settlement, model, state)
{
    for (ui::DropList *list : {years, months})
        recomputeOn(list, &ui::DropList::selected, [this] { compute(); });
}

void SettlementPanel::draw()
{
    compute();
}

void SettlementPanel::compute()
{
    const model::StepModel &m = model();
    const calc::Settlement settlement =
        calc::settlement(m.rules().settlement, m.basics(), m.selection.stepIndex, whole(years), whole(months));
    showFigure(result, settlement.entitlement, settlement.how.entitlement);
}

PensionPanel::PensionPanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : ServicePanel(window, Pension, model, state)
{
    Label11 = caption(this, name("Label11"), QString(), Warning.left, WarningTop, Warning.width, CaptionHeight,
                      Centre);
    Label11->setStyleSheet(QStringLiteral("color: %1;").arg(ui::colours::DarkRed.name()));
    for (ui::DropList *list : {years, months})
        recomputeOn(list, &ui::DropList::selected, [this] { compute(); });
}

void PensionPanel::draw()
{
    compute();
}

// The pension of the selected step under the retirement law in effect.
void PensionPanel::compute()
{
    // At the longest service the months are forced to "0".
    const model::StepModel &m = model();
    const retirement::Law law = m.law;
    // An empty years list has no number to test, so the months then stay open.
    if (years->count() > 0 && calc::isFullService(law, whole(years))) {
        // Must come before the calculation below, which reads the months back from the list.
        months->selectRow(0);
        months->setEnabled(false);
    } else {
        months->setEnabled(true);
    }

    const calc::Pension pension =
        calc::pension(law, m.basic, whole(years), whole(months), m.stepNumber(), m.rules().yearsAreSteps);
    showFigure(result, pension.pension, pension.how.pension);
    // Set on every run, so that a warning does not outlast the selection it was for.
    Label11->setCaption(pension.warning);
}
