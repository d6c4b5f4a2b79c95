#include "ui/main/overtime_panel.h"

#include "core/calc/overtime.h"
#include "core/numbers/numbers.h"
#include "ui/controls/figures.h"
#include "ui/main/panel_builders.h"
#include "ui/output/clipboard.h"

#include <QPushButton>

using namespace build;
using ui::place;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame8", u"خارج دوام", 3720, 2895, 3090};

} // namespace

// Ordinary days and holidays, each with its day count, hours a day, total
// hours and reward; then the combined results.
OvertimePanel::OvertimePanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget *p = this;
    // Columns, right to left: day count, hours a day, total hours, reward.
    constexpr double days = 2160, perDay = 1545, total = 870, reward = 60;
    constexpr double daysW = 675, perDayW = 585, totalW = 645, rewardW = 780;
    auto *nights = caption(p, name("Label14"), QStringLiteral("عدد الليالي"), days, 270, daysW, 510, Centre);
    nights->setWordWrap(true);
    // The two headings that need it reach a little past their columns.
    auto *hours = caption(p, name("Label13"), QStringLiteral("عدد ساعات العمل"), total - 30,
                          270, perDay + perDayW - total + 60, 255, Centre);
    auto *daily = caption(p, name("Label15"), QStringLiteral("في اليوم"), perDay - 15, 525, perDayW + 30, 255, Centre);
    auto *overall = caption(p, name("Label16"), QStringLiteral("الإجمالي"), total, 525, totalW, 255, Centre);
    auto *rewardHeading = caption(p, name("Label33"), QStringLiteral("المكافأة"), reward, 270, rewardW, 510, Centre);

    // The second row is the holidays' row under its caption; the first row
    // has no caption of its own.
    const double rowTops[2] = {810, 1485};
    const QString holidays = QStringLiteral("أيام الخميس والجمعة والأعياد");
    const ui::Heading rowHeadings[2] = {QString(), holidays};
    for (int row = 0; row < 2; ++row) {
        const double top = rowTops[row];
        Combo8[row] = dropList(p, name("Combo8", row), {nights, rowHeadings[row]}, days, top, daysW, 330);
        Text2[2 * row] = field(p, name("Text2", 2 * row), {hours, daily, rowHeadings[row]}, QStringLiteral("0"),
                               perDay, top, perDayW, 330, Decimal, OnClick::SelectAll);
        Text2[2 * row + 1] = field(p, name("Text2", 2 * row + 1), {hours, overall, rowHeadings[row]},
                                   QStringLiteral("0"), total, top, totalW, 330, Decimal, OnClick::SelectAll);
    }
    Label34 = figure(p, name("Label34"), {rewardHeading}, reward, rowTops[0], rewardW, 330);
    caption(p, name("Label32"), holidays, 60, 1185, 2775, 270, Centre);
    Label35 = figure(p, name("Label35"), {rewardHeading, holidays}, reward, rowTops[1], rewardW, 330);
    separator(p, 60, 1875, 2775);

    const struct {
        int heading, value;
        const char16_t *text;
        double left, width;
    } results[] = {
        {12, 19, u"المكافأة", 1920, 915},
        {13, 21, u"بدل نقل", 975, 900},
        {11, 16, u"المجموع", 60, 870},
    };
    for (const auto &result : results) {
        Label3[result.heading] = caption(p, name("Label3", result.heading), QString::fromUtf16(result.text),
                                         result.left, 1920, result.width, 255, Centre);
        Label3[result.value] = figure(p, name("Label3", result.value), {Label3[result.heading]}, result.left, 2190,
                                      result.width, 330);
    }
    Command3 = new QPushButton(QStringLiteral("نسخ"), p);
    Command3->setObjectName(name("Command3"));
    place(Command3, 1050, 2625, 795, 345);

    Combo8[0]->fillRange(0, 90);
    Combo8[1]->fillRange(0, 21);
    for (ui::DropList *days : Combo8)
        recomputeOn(days, &ui::DropList::selected, [this] { daysChosen(); });
    for (int i : {0, 2})
        recomputeOn(Text2[i], &ui::Field::changed, [this, i] { hoursPerDayChanged(i); });
    for (int i : {1, 3})
        recomputeOn(Text2[i], &ui::Field::changed, [this] { compute(); });
    for (ui::Label *label : Label3)
        if (label)
            copying::copyOnDoubleClick(label);
}

QString OvertimePanel::summary(const QString &grade) const
{
    const model::StepModel &m = model();
    return copying::overtimeLine(grade, m.details.basic.text, m.details.transport.text, Label3[19]->caption(),
                                 Label3[21]->caption(), Label3[16]->caption());
}

void OvertimePanel::draw()
{
    compute();
}

// A day count was chosen in either row: each row's hours a day follow its
// days, then both rows' totals.
void OvertimePanel::daysChosen()
{
    for (int row = 0; row < 2; ++row)
        Text2[2 * row]->setValue(calc::hoursPerDayForDays(numberOf(Combo8[row]), Text2[2 * row]->value()));
    hoursPerDayChanged(0);
    hoursPerDayChanged(2);
}

// The hours a day of a row (0 or 2) are capped, and the row's total hours
// follow.
void OvertimePanel::hoursPerDayChanged(int index)
{
    ui::Field *hoursPerDay = Text2[index];
    if (const auto capped = calc::cappedHoursPerDay(hoursPerDay->value()))
        hoursPerDay->setValue(*capped);
    Text2[index + 1]->setValue(calc::totalHours(numberOf(Combo8[index / 2]), numberOf(hoursPerDay)));
    compute();
}

void OvertimePanel::compute()
{
    calc::OvertimeInput input;
    input.ordinaryDays = numberOf(Combo8[0]);
    input.ordinaryHours = numberOf(Text2[1]);
    input.holidayDays = numberOf(Combo8[1]);
    input.holidayHours = numberOf(Text2[3]);
    input.basic = model().basic;
    input.transport = model().transport;
    const calc::Overtime result = calc::overtime(input);
    ui::showFigure(Label34, result.ordinaryReward, result.how.ordinaryReward);
    ui::showFigure(Label35, result.holidayReward, result.how.holidayReward);
    ui::showFigure(Label3[19], result.reward, result.how.reward);
    ui::showFigure(Label3[21], result.transport, result.how.transport);
    ui::showFigure(Label3[16], result.total, result.how.total);
}
