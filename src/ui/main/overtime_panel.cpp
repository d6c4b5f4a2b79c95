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

// Columns, right to left: day count, hours a day, total hours, reward. The
// hours' heading spans the hours a day and the total hours.
constexpr Column Days{2160, 675}, PerDay{1545, 585}, Total{870, 645}, Reward{60, 780};
// The two headings that need it reach a little past their columns.
constexpr Column Hours{Total.left - 30, PerDay.right() - Total.left + 60};
constexpr Column PerDayHeading{PerDay.left - 15, PerDay.width + 30};
constexpr Column Across{60, 2775}, Copy{1050, 795};

// Rows, top to bottom: the headings, the hours' two subheadings, the
// ordinary days, the holidays' caption and row, a line, the results'
// headings and figures, the copy button.
constexpr double HeadingsTop = 270, SubheadingsTop = 525, OrdinaryTop = 810, HolidaysCaptionTop = 1185;
constexpr double HolidaysTop = 1485, RuleTop = 1875, ResultHeadingsTop = 1920, ResultsTop = 2190, CopyTop = 2625;
constexpr double TallHeadingHeight = 510, HeadingHeight = 255, CaptionHeight = 270, BoxHeight = 330;
constexpr double CopyHeight = 345;

// The results, right to left: heading and figure, by their indices in
// Label3.
struct Result {
    int heading, value;
    const char16_t *text;
    Column column;
};
constexpr std::array<Result, 3> Results{{
    {12, 19, u"المكافأة", {1920, 915}},
    {13, 21, u"بدل نقل", {975, 900}},
    {11, 16, u"المجموع", {60, 870}},
}};

} // namespace

// Ordinary days and holidays, each with its day count, hours a day, total
// hours and reward; then the combined results.
OvertimePanel::OvertimePanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget *p = this;
    auto *nights = caption(p, name("Label14"), QStringLiteral("عدد الليالي"), Days.left, HeadingsTop, Days.width,
                           TallHeadingHeight, Centre);
    nights->setWordWrap(true);
    auto *hours = caption(p, name("Label13"), QStringLiteral("عدد ساعات العمل"), Hours.left, HeadingsTop, Hours.width,
                          HeadingHeight, Centre);
    auto *daily = caption(p, name("Label15"), QStringLiteral("في اليوم"), PerDayHeading.left, SubheadingsTop, PerDayHeading.width,
                          HeadingHeight, Centre);
    auto *overall = caption(p, name("Label16"), QStringLiteral("الإجمالي"), Total.left, SubheadingsTop, Total.width,
                            HeadingHeight, Centre);
    auto *rewardHeading = caption(p, name("Label33"), QStringLiteral("المكافأة"), Reward.left, HeadingsTop,
                                  Reward.width, TallHeadingHeight, Centre);

    // The second row is the holidays' row under its caption; the first row
    // has no caption of its own.
    const double rowTops[2] = {OrdinaryTop, HolidaysTop};
    const QString holidays = QStringLiteral("أيام الخميس والجمعة والأعياد");
    const ui::Heading rowHeadings[2] = {QString(), holidays};
    for (int row = 0; row < 2; ++row) {
        const double top = rowTops[row];
        Combo8[row] = dropList(p, name("Combo8", row), {nights, rowHeadings[row]}, Days.left, top, Days.width,
                               BoxHeight);
        Text2[2 * row] = field(p, name("Text2", 2 * row), {hours, daily, rowHeadings[row]}, QStringLiteral("0"),
                               PerDay.left, top, PerDay.width, BoxHeight, Decimal, OnClick::SelectAll);
        Text2[2 * row + 1] = field(p, name("Text2", 2 * row + 1), {hours, overall, rowHeadings[row]},
                                   QStringLiteral("0"), Total.left, top, Total.width, BoxHeight, Decimal,
                                   OnClick::SelectAll);
    }
    Label34 = figure(p, name("Label34"), {rewardHeading}, Reward.left, OrdinaryTop, Reward.width, BoxHeight);
    caption(p, name("Label32"), holidays, Across.left, HolidaysCaptionTop, Across.width, CaptionHeight, Centre);
    Label35 = figure(p, name("Label35"), {rewardHeading, holidays}, Reward.left, HolidaysTop, Reward.width, BoxHeight);
    separator(p, Across.left, RuleTop, Across.width);

    for (const Result &result : Results) {
        const Column &column = result.column;
        Label3[result.heading] = caption(p, name("Label3", result.heading), QString::fromUtf16(result.text),
                                         column.left, ResultHeadingsTop, column.width, HeadingHeight, Centre);
        Label3[result.value] = figure(p, name("Label3", result.value), {Label3[result.heading]}, column.left,
                                      ResultsTop, column.width, BoxHeight);
    }
    Command3 = new QPushButton(QStringLiteral("نسخ"), p);
    Command3->setObjectName(name("Command3"));
    place(Command3, Copy.left, CopyTop, Copy.width, CopyHeight);

    Combo8[0]->fillRange(0, 90);
    Combo8[1]->fillRange(0, 21);
    for (ui::DropList *days : Combo8)
        recomputeOn(days, &ui::DropList::selected, [this] { daysChosen(); });
    for (ui::Field *hours : Text2)
        hours->setLargest(limits::Hours);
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
                                 Label3[21]->caption(), Label3[16]->caption(), model::scaleNamed(m.selection));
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
    showFigure(Label34, result.ordinaryReward, result.how.ordinaryReward);
    showFigure(Label35, result.holidayReward, result.how.holidayReward);
    showFigure(Label3[19], result.reward, result.how.reward);
    showFigure(Label3[21], result.transport, result.how.transport);
    showFigure(Label3[16], result.total, result.how.total);
}
