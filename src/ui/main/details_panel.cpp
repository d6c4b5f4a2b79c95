#include "ui/main/details_panel.h"

#include "core/catalogue/catalogue.h"
#include "ui/controls/figures.h"
#include "ui/main/calculator_panel.h"
#include "ui/main/panel_builders.h"
#include "core/numbers/texts.h"

#include <QLineEdit>

using build::Column;
using ui::place;

namespace {

constexpr double Left = 1290, Top = 30, Width = 2970, Height = 3270;

// Each row reads right to left: the heading, then its figure, a little
// lower and shorter than the row. Under the rows the allowance box, with
// the allowance and the net with it side by side; then the rate list's
// heading and list in the rows' columns.
constexpr Column RowHeading{1560, 1320}, RowFigure{90, 1410};
constexpr double RowsTop = 300, RowHeight = 255, FigureInset = 15;
constexpr Column AllowanceBox{60, 2850}, Allowance{1470, 1320}, NetWithAllowance{60, 1320};
constexpr double AllowanceBoxTop = 2340, AllowanceBoxHeight = 540, AllowanceTop = 255, AllowanceHeight = 225;
constexpr double RateHeadingTop = 2925, RateListTop = 2910, RateHeadingHeight = 300, RateListHeight = 315;

// The rows of the details: heading label, value label, heading text. The
// heading of row 3 is set by the scale group.
struct DetailRow {
    int heading;
    int value;
    const char16_t *caption;
};
constexpr std::array<DetailRow, 8> DetailRows{{
    {11, 0, u"الدرجة"},
    {10, 1, u"الأساسي"},
    {15, 2, u"قيمة الساعة"},
    {9, 3, u"النقل"},
    {16, 4, u"العلاوة"},
    {13, 5, u"انتداب داخلي"},
    {17, 8, u"التقاعد -"},
    {14, 7, u"الصافي"},
}};

using texts::text;

} // namespace

DetailsPanel::DetailsPanel(QWidget *window)
    : ui::Frame(window, QStringLiteral("Frame5"), QStringLiteral("تفاصيل الدرجة المحددة"), Left, Top, Width, Height)
{

    for (int row = 0; row < int(DetailRows.size()); ++row) {
        const DetailRow &detail = DetailRows[row];
        const double top = RowsTop + row * RowHeight;
        auto *heading = new ui::Label(this, ui::designName("Label2", detail.heading), text(detail.caption));
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(heading, RowHeading.left, top, RowHeading.width, RowHeight);
        Label2[detail.heading] = heading;
        auto *value = new ui::Label(this, ui::designName("Label2", detail.value));
        value->setAlignment(Qt::AlignCenter);
        value->setFrameShape(QFrame::StyledPanel);
        value->setProperty("figure", true);
        value->makeFigure({heading});
        place(value, RowFigure.left, top + FigureInset, RowFigure.width, RowHeight - 2 * FigureInset);
        Label2[detail.value] = value;
    }

    Frame12 = new ui::Frame(this, QStringLiteral("Frame12"), QStringLiteral("10% غلاء معيشة"), AllowanceBox.left,
                            AllowanceBoxTop, AllowanceBox.width, AllowanceBoxHeight);
    Label2[19] = new ui::Label(Frame12, QStringLiteral("Label2(19)"));
    Label2[18] = new ui::Label(Frame12, QStringLiteral("Label2(18)"));
    for (ui::Label *value : {Label2[19], Label2[18]}) {
        value->setAlignment(Qt::AlignCenter);
        value->setFrameShape(QFrame::StyledPanel);
        value->setProperty("figure", true);
    }
    place(Label2[19], Allowance.left, AllowanceTop, Allowance.width, AllowanceHeight);
    place(Label2[18], NetWithAllowance.left, AllowanceTop, NetWithAllowance.width, AllowanceHeight);
    Label2[19]->makeFigure({Frame12});
    Label2[18]->makeFigure({text(u"الصافي مع غلاء المعيشة")});

    Label53 = new ui::Label(this, QStringLiteral("Label53"), QStringLiteral("نسبة بدل الغلاء"));
    Label53->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(Label53, RowHeading.left, RateHeadingTop, RowHeading.width, RateHeadingHeight);
    Combo12 = new ui::DropList(this, QStringLiteral("Combo12"), true);
    for (int percent : {5, 10, 15})
        Combo12->addEntry(QStringLiteral("%1%").arg(percent), percent);
    place(Combo12, RowFigure.left, RateListTop, RowFigure.width, RateListHeight);
    ui::nameAfter(Combo12, {Label53});
    // What is typed into the box chooses nothing; on Enter or on leaving it
    // the box shows the rate in use again.
    connect(Combo12->lineEdit(), &QLineEdit::editingFinished, Combo12,
            [this] { Combo12->setEditText(rateInUse()); });

    for (ui::Label *label : Label2)
        if (label)
            copying::copyOnDoubleClick(label);
}

void DetailsPanel::draw(const model::StepModel &m)
{
    const model::Details &d = m.details;
    const std::array<std::pair<int, const calc::Figure *>, 10> figures{{
        {0, &d.step},
        {1, &d.basic},
        {2, &d.thirdRow},
        {3, &d.transport},
        {4, &d.increment},
        {5, &d.domesticPerDiem},
        {8, &d.retirement},
        {7, &d.net},
        {19, &d.costOfLiving},
        {18, &d.netWithCostOfLiving},
    }};
    Label2[17]->setCaption(m.retirementHeading);
    Label2[15]->setCaption(m.thirdRowHeading);
    // A figure the table does not give is shown empty, and says so where
    // the model explains why.
    for (const auto &[index, figure] : figures) {
        ui::Label *label = Label2[std::size_t(index)];
        ui::showFigure(label, *figure);
        if (figure->text.isEmpty())
            label->setExplanation(figure->how);
    }
}

void DetailsPanel::showRate(const QString &rate)
{
    Frame12->setTitle(rate + QStringLiteral(" غلاء معيشة"));
}

QString DetailsPanel::rateInUse() const
{
    return Combo12->itemText(Combo12->selectedRow());
}
