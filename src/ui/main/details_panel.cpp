#include "ui/main/details_panel.h"

#include "core/catalogue/catalogue.h"
#include "ui/controls/figures.h"
#include "ui/main/calculator_panel.h"

#include <QLineEdit>

using ui::place;

namespace {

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

QString text(const char16_t *s) { return QString::fromUtf16(s); }

} // namespace

DetailsPanel::DetailsPanel(QWidget *window)
    : ui::Frame(window, QStringLiteral("Frame5"), QStringLiteral("تفاصيل الدرجة المحددة"), 1290, 30, 2970, 3270)
{

    constexpr double rowTop = 300, rowHeight = 255, headingLeft = 1560, headingWidth = 1320;
    for (int row = 0; row < int(DetailRows.size()); ++row) {
        const DetailRow &detail = DetailRows[row];
        const double top = rowTop + row * rowHeight;
        auto *heading = new ui::Label(this, ui::designName("Label2", detail.heading), text(detail.caption));
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(heading, headingLeft, top, headingWidth, rowHeight);
        Label2[detail.heading] = heading;
        auto *value = new ui::Label(this, ui::designName("Label2", detail.value));
        value->setAlignment(Qt::AlignCenter);
        value->setFrameShape(QFrame::StyledPanel);
        value->setProperty("figure", true);
        value->makeFigure({heading});
        place(value, 90, top + 15, headingLeft - 150, rowHeight - 30);
        Label2[detail.value] = value;
    }

    Frame12 = new ui::Frame(this, QStringLiteral("Frame12"), QStringLiteral("10% غلاء معيشة"),
                            60, 2340, 2850, 540);
    Label2[19] = new ui::Label(Frame12, QStringLiteral("Label2(19)"));
    Label2[18] = new ui::Label(Frame12, QStringLiteral("Label2(18)"));
    for (ui::Label *value : {Label2[19], Label2[18]}) {
        value->setAlignment(Qt::AlignCenter);
        value->setFrameShape(QFrame::StyledPanel);
        value->setProperty("figure", true);
    }
    place(Label2[19], 1470, 255, 1320, 225);
    place(Label2[18], 60, 255, 1320, 225);
    Label2[19]->makeFigure({Frame12});
    Label2[18]->makeFigure({text(u"الصافي مع غلاء المعيشة")});

    Label53 = new ui::Label(this, QStringLiteral("Label53"), QStringLiteral("نسبة بدل الغلاء"));
    Label53->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(Label53, 1560, 2925, 1320, 300);
    Combo12 = new ui::DropList(this, QStringLiteral("Combo12"), true);
    for (int percent : {5, 10, 15})
        Combo12->addEntry(QStringLiteral("%1%").arg(percent), percent);
    place(Combo12, 90, 2910, 1410, 315);
    ui::nameAfter(Combo12, {Label53});
    // What is typed into the box chooses nothing; on Enter or on leaving it
    // the box shows the rate in use again.
    connect(Combo12->lineEdit(), &QLineEdit::editingFinished, Combo12,
            [list = Combo12] { list->setEditText(list->itemText(list->selectedRow())); });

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
    for (const auto &[index, figure] : figures)
        ui::showFigure(Label2[std::size_t(index)], *figure);
}

void DetailsPanel::showGroup(int groupCode)
{
    if (groupCode == cat::code::OldHealthGroup)
        Label2[15]->setCaption(QStringLiteral("بدل ساعات"));
    else if (groupCode == cat::code::MilitaryGroup)
        Label2[15]->setCaption(QStringLiteral("بدل إعاشة"));
    else
        Label2[15]->setCaption(QStringLiteral("قيمة الساعة"));
}

void DetailsPanel::showRate(const QString &rate)
{
    Frame12->setTitle(rate + QStringLiteral(" غلاء معيشة"));
}
