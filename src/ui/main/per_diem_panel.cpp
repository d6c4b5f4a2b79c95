#include "ui/main/per_diem_panel.h"

#include "core/calc/per_diem.h"
#include "core/numbers/numbers.h"
#include "ui/controls/figures.h"
#include "ui/controls/placement.h"
#include "ui/main/panel_builders.h"

using namespace build;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame2", u"الانتدابات", 3960, 2655, 2250};

// Reading right to left: the day count's heading and list on the top row;
// under them the row headings, then the domestic and external amounts, each
// column under its heading.
constexpr Column DaysHeading{1500, 1065}, DaysList{645, 840};
constexpr Column RowHeading{1770, 810}, Domestic{945, 810}, External{90, 810};
constexpr double DaysTop = 285, KindTop = 720, AmountsTop = 1020, AmountsPitch = 360;
constexpr double DaysHeight = 330, KindHeight = 270, AmountHeight = 300;

// Under the amounts, where the table gives rates by country category: its
// heading across the headings' and domestic columns, its list in the
// external column; the frame grows to hold the row.
constexpr Column CountryHeading{Domestic.left, RowHeading.right() - Domestic.left}, CountryList = External;
constexpr double CountryTop = 2130, CountryHeight = 330, HeightWithCountry = 2640;

// The rows of amounts, top to bottom: heading and the two amounts, by their
// indices in Label3.
struct AmountRow {
    int heading;
    const char16_t *text;
    int domestic, external;
};
constexpr std::array<AmountRow, 3> AmountRows{{
    {9, u"بدل انتداب", 0, 1},
    {8, u"بدل نقل", 2, 3},
    {10, u"المجموع", 4, 5},
}};

} // namespace

// A grid of domestic and external amounts under the day count.
PerDiemPanel::PerDiemPanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{
    QWidget *p = this;
    auto *days = caption(p, name("Label4"), QStringLiteral("عدد الأيام"), DaysHeading.left, DaysTop,
                         DaysHeading.width, DaysHeight);
    Combo4 = dropList(p, name("Combo4"), {days}, DaysList.left, DaysTop, DaysList.width, DaysHeight);

    Label3[7] = caption(p, name("Label3", 7), QStringLiteral("داخلي"), Domestic.left, KindTop, Domestic.width,
                        KindHeight, Centre);
    Label3[6] = caption(p, name("Label3", 6), QStringLiteral("خارجي"), External.left, KindTop, External.width,
                        KindHeight, Centre);
    double top = AmountsTop;
    for (const AmountRow &row : AmountRows) {
        Label3[row.heading] = caption(p, name("Label3", row.heading), QString::fromUtf16(row.text), RowHeading.left,
                                      top, RowHeading.width, AmountHeight);
        Label3[row.domestic] = figure(p, name("Label3", row.domestic), {Label3[row.heading], Label3[7]},
                                      Domestic.left, top, Domestic.width, AmountHeight);
        Label3[row.external] = figure(p, name("Label3", row.external), {Label3[row.heading], Label3[6]},
                                      External.left, top, External.width, AmountHeight);
        top += AmountsPitch;
    }

    LabelCountry = caption(p, name("LabelCountry"), QStringLiteral("فئة الدولة (خارجي)"), CountryHeading.left,
                           CountryTop, CountryHeading.width, CountryHeight);
    LabelCountry->setToolTip(QStringLiteral("فئة الدولة في جدول الانتداب خارج المملكة، من الأدنى (ج) إلى الأعلى"));
    ComboCountry = dropList(p, name("ComboCountry"), {LabelCountry}, CountryList.left, CountryTop, CountryList.width,
                            CountryHeight);
    ComboCountry->setToolTip(LabelCountry->toolTip());
    for (const editions::CountryCategoryEntry &country : editions::countryCategories())
        ComboCountry->addEntry(country.name.toString(), int(country.category));
    ComboCountry->selectRow(0);
    showCountryRow(false);

    Combo4->fillRange(1, 120);
    recomputeOn(Combo4, &ui::DropList::selected, [this] { compute(); });
    recomputeOn(ComboCountry, &ui::DropList::selected, [this] { compute(); });
    for (ui::Label *label : Label3)
        copying::copyOnDoubleClick(label);
}

void PerDiemPanel::draw()
{
    showCountryRow(model().perDiemByCountry());
    compute();
}

void PerDiemPanel::showCountryRow(bool shown)
{
    if (shown == LabelCountry->isVisibleTo(this))
        return;
    LabelCountry->setVisible(shown);
    ComboCountry->setVisible(shown);
    ui::setHeight(this, shown ? HeightWithCountry : Place.height);
}

// Where no rate applies, every amount is 0.
void PerDiemPanel::compute()
{
    const auto abroad = static_cast<editions::CountryCategory>(ComboCountry->code(ComboCountry->selectedRow()));
    const cat::AllowanceRates dailyRates = model::perDiemRates(model(), abroad).value_or(cat::AllowanceRates{});
    const calc::PerDiem amounts =
        calc::perDiem(dailyRates, dailyRates.domesticTransport, num::read(Combo4->currentText()));
    showFigure(Label3[0], amounts.domesticPerDiem, amounts.how.domesticPerDiem);
    showFigure(Label3[2], amounts.domesticTransport, amounts.how.domesticTransport);
    showFigure(Label3[4], amounts.domesticTotal, amounts.how.domesticTotal);
    showFigure(Label3[1], amounts.externalPerDiem, amounts.how.externalPerDiem);
    showFigure(Label3[3], amounts.externalTransport, amounts.how.externalTransport);
    showFigure(Label3[5], amounts.externalTotal, amounts.how.externalTotal);
}
