// The contents of the eight calculator panels, in twips from each panel's
// top left corner. Captions read right to left: a heading stands right of
// its field or above it.

#include "ui/main/form1.h"

#include "ui/controls/controls.h"
#include "core/numbers/keyfilter.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

using ui::place;
using OnClick = ui::Field::OnClick;

namespace {

// caption() falls back on this when no alignment is given, so headings meant to sit centred over a
// column or a result must pass Centre themselves.
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignCenter;

// Returns the label so that the controls made after it can take it as a heading. A caption
// therefore has to be created before the figure, field or list that is named after it.
ui::Label *caption(QWidget *parent, const QString &name, const QString &text, double left, double top,
                   double width, double height, Qt::Alignment alignment = Right)
{
    auto *label = new ui::Label(parent, name, ui::shownText(text));
    label->setAlignment(alignment);
    // Wrapping follows from a line break in the text as passed in, such as the two-line absence
    // heading. A long caption without a break stays on one line unless its caller turns wrapping
    // on afterwards, as Label14 and Label37 do.
    label->setWordWrap(text.contains(QLatin1Char('\n')));
    place(label, left, top, width, height);
    return label;
}

// A computed figure: a sunken box with the number in its middle, read out
// after its headings.
ui::Label *figure(QWidget *parent, const QString &name, const ui::Headings &headings, double left, double top,
                  double width, double height, const QString &text = {})
{
    // The box is empty unless a text is passed, and the result is put in later through the
    // returned pointer.
    auto *label = new ui::Label(parent, name, text);
    label->setAlignment(Centre);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    // A dynamic property, which a style sheet can select on without a class of its own for
    // figures.
    label->setProperty("figure", true);
    label->makeFigure(headings);
    place(label, left, top, width, height);
    return label;
}

// Makes an editable box unless readOnly is passed. The key set and the click behaviour are
// separate choices, so each call states both, even for a field that only displays a result.
ui::Field *field(QWidget *parent, const QString &name, const ui::Headings &headings, const QString &start,
                 double left, double top, double width, double height, QStringView keySet, OnClick onClick,
                 bool readOnly = false)
{
    auto *edit = new ui::Field(parent, name, start);
    edit->setKeySet(keySet);
    edit->setOnClick(onClick);
    edit->setReadOnly(readOnly);
    edit->setAlignment(Centre);
    place(edit, left, top, width, height);
    // The headings are read in list order: {firstStep, percent} gives the first-step heading
    // followed by "%". Changing the order in a call changes the name the user hears.
    ui::nameAfter(edit, headings);
    return edit;
}

// No entries are added here, so a new list starts without choices. With editable set, a value can
// be typed as well as picked.
ui::DropList *dropList(QWidget *parent, const QString &name, const ui::Headings &headings, double left, double top,
                       double width, double height, bool editable = false)
{
    auto *list = new ui::DropList(parent, name, editable);
    place(list, left, top, width, height);
    ui::nameAfter(list, headings);
    return list;
}

void separator(QWidget *parent, double left, double top, double width)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The height of 30 twips is 1.5 points, just enough for the sunken line.
    place(line, left, top, width, 30);
}

// The default of -1 stands for a control outside an indexed group; controls in a group, such as
// Label6, pass their array index, which must match the array element the result is stored in.
QString name(const char *base, int index = -1) { return ui::designName(base, index); }

// These are views, not copies: the characters stay in the keys constants, which must outlive every
// use.
const QStringView Whole = keys::WholeNumbers;
const QStringView Decimal = keys::DecimalNumbers;

} // namespace

// Per diem: a grid of domestic and external amounts under the day count.
void Form1::createPerDiemPanel()
{
    // The frame must exist before this runs, because it becomes the parent of everything made
    // below and the origin of the coordinates.
    QWidget *p = Frame2;
    auto *days = caption(p, name("Label4"), QStringLiteral("عدد الأيام"), 1500, 285, 1065, 330);
    Combo4 = dropList(p, name("Combo4"), {days}, 645, 285, 840, 330);

    // Both column headings come before the loop, since each figure in the grid is named after its
    // row heading and one of these two.
    Label3[7] = caption(p, name("Label3", 7), QStringLiteral("داخلي"), 945, 720, 810, 270, Centre);
    Label3[6] = caption(p, name("Label3", 6), QStringLiteral("خارجي"), 90, 720, 810, 270, Centre);
    // The numbers are indices into Label3. They follow the design names, not the order on screen:
    // the rows read 9, 8, 10 from the top.
    const struct {
        int heading;
        const char16_t *text;
        int domestic, external;
    } rows[] = {
        {9, u"بدل انتداب", 0, 1},
        {8, u"بدل نقل", 2, 3},
        {10, u"المجموع", 4, 5},
    };
    // Rows of 300 twips with a gap of 60 give tops of 1020, 1380 and 1740.
    double top = 1020;
    for (const auto &row : rows) {
        Label3[row.heading] = caption(p, name("Label3", row.heading), QString::fromUtf16(row.text), 1800, top, 780, 300);
        // For the first row this makes Label3[0], named after Label3[9] and then Label3[7]. Its
        // left edge and width repeat those of the column heading, so the two must be moved
        // together.
        Label3[row.domestic] = figure(p, name("Label3", row.domestic), {Label3[row.heading], Label3[7]}, 945, top,
                                      810, 300);
        Label3[row.external] = figure(p, name("Label3", row.external), {Label3[row.heading], Label3[6]}, 90, top,
                                      810, 300);
        top += 360;
    }
}

// Settlement: years and months of service, then the entitlement.
void Form1::createSettlementPanel()
{
    // The Label6 array is shared by several panels: this one fills 0, 1, 5 and 6, the pension 3
    // and 7 to 9. A new caption needs an index no other panel uses, or it overwrites that panel's
    // pointer.
    QWidget *p = Frame3;
    Label6[5] = caption(p, name("Label6", 5), QStringLiteral("الخدمة"), 90, 270, 2475, 255, Centre);
    Label6[1] = caption(p, name("Label6", 1), QStringLiteral("سنوات "), 1530, 555, 840, 270, Centre);
    // The unit comes first and the shared heading second, so the name reads as years of service.
    // The worker fields in the end-of-service panel use the opposite order.
    Combo5 = dropList(p, name("Combo5"), {Label6[1], Label6[5]}, 1530, 825, 840, 330);
    Label6[6] = caption(p, name("Label6", 6), QStringLiteral("أشهر"), 285, 555, 840, 270, Centre);
    Combo9 = dropList(p, name("Combo9"), {Label6[6], Label6[5]}, 285, 825, 840, 330);
    Label6[0] = caption(p, name("Label6", 0), QStringLiteral("الاستحقاق"), 90, 1290, 2475, 270, Centre);
    // Centred on the panel's axis: 480 + 1695 / 2 = 1327.5, the same middle as the heading above,
    // 90 + 2475 / 2.
    Label5 = figure(p, name("Label5"), {Label6[0]}, 480, 1560, 1695, 330);
}

// Pension: the teachers' warning across the top, years and months, then
// the pension.
void Form1::createPensionPanel()
{
    QWidget *p = Frame4;
    // Starts empty but keeps its strip at the top. Positions are fixed, so the controls below do
    // not move when a warning is put in or removed.
    Label11 = caption(p, name("Label11"), QString(), 60, 255, 2535, 270, Centre);
    Label11->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    // From here the arrangement repeats the settlement panel, set about 255 twips lower to leave
    // room for the warning line.
    Label6[8] = caption(p, name("Label6", 8), QStringLiteral("الخدمة"), 90, 540, 2475, 255, Centre);
    Label6[9] = caption(p, name("Label6", 9), QStringLiteral("سنوات "), 1530, 810, 840, 270, Centre);
    Combo6 = dropList(p, name("Combo6"), {Label6[9], Label6[8]}, 1530, 1080, 840, 330);
    Label6[7] = caption(p, name("Label6", 7), QStringLiteral("أشهر"), 285, 810, 840, 270, Centre);
    Combo10 = dropList(p, name("Combo10"), {Label6[7], Label6[8]}, 285, 1080, 840, 330);
    Label6[3] = caption(p, name("Label6", 3), QStringLiteral("الراتب التقاعدي"), 90, 1545, 2475, 270, Centre);
    Label7 = figure(p, name("Label7"), {Label6[3]}, 480, 1815, 1695, 330);
}

// Percentage allowances: four bands (percentage of the first step, of the
// basic, fixed amounts, absence), then the result.
void Form1::createPercentagePanel()
{
    // The first three bands start 690 twips apart, at 165, 855 and 1545, and the absence band
    // follows at 2235. Changing one band's height means moving all those below it.
    QWidget *p = Frame16;
    // Common width of the band headings, the separators and the result's caption.
    const double w = 3495;
    // Each band's heading names its fields: "النسبة من أول مربوط %",
    // "النسبة من أول مربوط قيمة النسبة".
    auto *firstStep = caption(p, name("Label17"), QStringLiteral("النسبة من أول مربوط"), 60, 165, w, 270);
    // The row runs from the right: percentage field from 2790, this sign from 2580, the amount's
    // caption from 1425 and the amount from 75.
    auto *percent = caption(p, name("Label38"), QStringLiteral("%"), 2580, 450, 195, 315, Centre);
    auto *amount = caption(p, name("Label39"), QStringLiteral("قيمة النسبة"), 1425, 450, 1110, 315);
    Text8 = field(p, name("Text8"), {firstStep, percent}, QStringLiteral("0"), 2790, 450, 690, 315, Decimal,
                  OnClick::Clear);
    // Read-only because it shows the amount worked out from the percentage; a click selects it
    // whole, ready to be copied.
    Text7 = field(p, name("Text7"), {firstStep, amount}, QString(), 75, 450, 1305, 315, {}, OnClick::SelectAll, true);
    separator(p, 60, 810, w);

    auto *basic = caption(p, name("Label41"), QStringLiteral("النسبة من الأساسي للدرجة"), 60, 855, w, 270);
    // Only the pointer variables are reused. The first band's labels still belong to the frame,
    // and the fields of this band must come after the reassignment to be named after the right
    // captions.
    percent = caption(p, name("Label40"), QStringLiteral("%"), 2580, 1140, 195, 315, Centre);
    amount = caption(p, name("Label44"), QStringLiteral("قيمة النسبة"), 1425, 1140, 1110, 315);
    Text9 = field(p, name("Text9"), {basic, percent}, QStringLiteral("0"), 2790, 1140, 690, 315, Decimal,
                  OnClick::Clear);
    Text15 = field(p, name("Text15"), {basic, amount}, QString(), 75, 1140, 1305, 315, {}, OnClick::SelectAll, true);
    separator(p, 60, 1500, w);

    auto *lumpSum = caption(p, name("Label51"), QStringLiteral("مبلغ مقطوع"), 60, 1545, w, 270);
    auto *addition = caption(p, name("Label55"), QStringLiteral("إضافة"), 2880, 1830, 600, 315);
    // Index 0 is the addition and index 1 the deduction. Both take a positive meaning from their
    // captions, and share the lump-sum heading as the first part of their names.
    Text11[0] = field(p, name("Text11", 0), {lumpSum, addition}, QStringLiteral("0"), 1890, 1830, 960, 315, Decimal,
                      OnClick::SelectAll);
    auto *deduction = caption(p, name("Label56"), QStringLiteral("حسم"), 1425, 1830, 420, 315);
    Text11[1] = field(p, name("Text11", 1), {lumpSum, deduction}, QStringLiteral("0"), 75, 1830, 1305, 315, Decimal,
                      OnClick::SelectAll);
    separator(p, 60, 2190, w);

    // The two lines of the heading name the two controls.
    caption(p, name("Label52"), QStringLiteral("حسم الغياب\r\nحدد أيام الغياب"), 2280, 2235, 1215, 510);
    // Named by a plain string, because the caption beside it holds two lines and its full text
    // would name both controls at once. This is the one list in these panels that also accepts
    // typing.
    Combo11 = dropList(p, name("Combo11"), {QStringLiteral("أيام الغياب")}, 1425, 2325, 810, 330, true);
    Text12 = field(p, name("Text12"), {QStringLiteral("حسم الغياب")}, QString(), 75, 2325, 1305, 315, {},
                   OnClick::SelectAll, true);
    separator(p, 60, 2790, w);

    Label45 = caption(p, name("Label45"), QStringLiteral("الصافي بعدإضافة النسبة +10% بدل غلاء"), 60, 2835, w, 270,
                      Centre);
    Text16 = field(p, name("Text16"), {Label45}, QString(), 600, 3120, 2415, 345, {}, OnClick::Nothing, true);
    // font() gives a read-only reference, so a copy is changed and set back; this keeps the family
    // and size and changes the weight alone.
    QFont bold = Text16->font();
    bold.setBold(true);
    Text16->setFont(bold);
}

// End of service: three alternative boxes in one place.
void Form1::createEndOfServicePanel()
{
    // Addresses of the members, so that the loop can store each new box in its own: i = 0 fills
    // Picture1, i = 2 fills Picture3.
    QWidget **variants[] = {&Picture1, &Picture2, &Picture3};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QWidget(Frame7);
        box->setObjectName(QStringLiteral("Picture%1").arg(i + 1)); // Picture1 to Picture3, not a control group
        // All three boxes cover exactly the same area, so only one can usefully be visible at a
        // time. This loop does not choose which; the contents below are placed relative to their
        // box, not to Frame7.
        place(box, 60, 255, 2655, 2550);
        *variants[i] = box;
    }

    // General civil service: three basic salaries and the leave balance.
    QWidget *p = Picture1;
    // One variable serves each heading in turn. Every figure or field must directly follow its own
    // caption, since a later assignment would name it after the wrong one.
    auto *heading = caption(p, name("Label21"), QStringLiteral("حـــدد رصـيـــد  الإجازات بالأيام"), 0, 60, 2655, 270,
                            Centre);
    // This leave balance accepts decimals and is cleared by a click, while the workers' balance,
    // Text10, takes whole numbers and is selected instead.
    Text4 = field(p, name("Text4"), {heading}, QStringLiteral("0"), 780, 360, 1095, 330, Decimal, OnClick::Clear);
    heading = caption(p, name("Label22"), QStringLiteral("مكافأة نهاية الخدمة"), 1395, 885, 1260, 300);
    Label27 = figure(p, name("Label27"), {heading}, 60, 885, 1290, 300);
    heading = caption(p, name("Label26"), QStringLiteral("تعويض الإجازات"), 1395, 1245, 1260, 300);
    Label28 = figure(p, name("Label28"), {heading}, 60, 1245, 1290, 300);
    heading = caption(p, name("Label25"), QStringLiteral("المجموع"), 1395, 1605, 1260, 300);
    Label24 = figure(p, name("Label24"), {heading}, 60, 1605, 1290, 300);

    // Workers: the labour-law gratuity.
    p = Picture2;
    // Kept in a variable of its own, because both the years and the months field put it before
    // their unit, and heading is reassigned between them.
    auto *service = caption(p, name("Label49"), QStringLiteral("مدة الخدمة "), 0, 0, 2655, 255, Centre);
    heading = caption(p, name("Label48"), QStringLiteral("سنة"), 2055, 270, 570, 315);
    Text05 = field(p, name("Text05"), {service, heading}, QStringLiteral("0"), 1395, 270, 645, 315, Whole,
                   OnClick::SelectAll);
    heading = caption(p, name("Label47"), QStringLiteral("شهر"), 735, 270, 570, 315);
    Text04 = field(p, name("Text04"), {service, heading}, QStringLiteral("0"), 60, 270, 645, 315, Whole,
                   OnClick::SelectAll);
    heading = caption(p, name("Label022"), QStringLiteral("الراتب الأساسي"), 1395, 675, 1260, 315);
    // A figure rather than a field: the workers' basic salary is shown here and not typed in.
    Label027 = figure(p, name("Label027"), {heading}, 60, 675, 1290, 315);
    heading = caption(p, name("Label42"), QStringLiteral("رصيد الإجازات بالأيام"), 1395, 1035, 1260, 315);
    Text10 = field(p, name("Text10"), {heading}, QStringLiteral("0"), 60, 1035, 1290, 315, Whole, OnClick::SelectAll);
    heading = caption(p, name("Label46"), QStringLiteral("تعويض الإجازات"), 1395, 1395, 1260, 315);
    Label43 = figure(p, name("Label43"), {heading}, 60, 1395, 1290, 315);
    heading = caption(p, name("Label026"), QStringLiteral("صافي الاستحقاق"), 1395, 1755, 1260, 315);
    Label028 = figure(p, name("Label028"), {heading}, 60, 1755, 1290, 315);
    Check01 = new QCheckBox(QStringLiteral("العامل مستقيل برغبته"), p);
    Check01->setObjectName(name("Check01"));
    // The worker variant thus starts from the case of a worker who resigned by choice; the user
    // clears the box for the other case.
    Check01->setChecked(true);
    place(Check01, 60, 2160, 2595, 330);

    // Teachers: a sum per year of service.
    p = Picture3;
    Label6[4] = caption(p, name("Label6", 4), QStringLiteral("سنوات الخدمة"), 0, 300, 2655, 270, Centre);
    // Teachers choose their years from a list, with no months, unlike the workers above, who type
    // both.
    Combo7 = dropList(p, name("Combo7"), {Label6[4]}, 900, 600, 855, 330);
    heading = caption(p, name("Label12"), QStringLiteral("مكافأة نهاية الخدمة"), 0, 1125, 2655, 270, Centre);
    Label8 = figure(p, name("Label8"), {heading}, 480, 1425, 1695, 330);
}

// Overtime: ordinary days and holidays, each with its day count, hours a
// day, total hours and reward; then the combined results.
void Form1::createOvertimePanel()
{
    QWidget *p = Frame8;
    // Columns, right to left: day count, hours a day, total hours, reward.
    constexpr double days = 2160, perDay = 1545, total = 870, reward = 60;
    // With the left edges above, the columns cover 60 to 840, 870 to 1515, 1545 to 2130 and 2160
    // to 2835. The gaps are 30 twips, so widening one column means shifting its neighbours.
    constexpr double daysW = 675, perDayW = 585, totalW = 645, rewardW = 780;
    auto *nights = caption(p, name("Label14"), QStringLiteral("عدد الليالي"), days, 270, daysW, 510, Centre);
    // The text has no line break, so caption() left wrapping off; the narrow column needs the two
    // lines that its height of 510 allows.
    nights->setWordWrap(true);
    // Spans the total and per-day columns: from 870, a width of 1545 + 585 - 870 = 1260 ends at
    // 2130, the right edge of the per-day column.
    auto *hours = caption(p, name("Label13"), QStringLiteral("عدد ساعات العمل"), total, 270, perDay + perDayW - total,
                          255, Centre);
    auto *daily = caption(p, name("Label15"), QStringLiteral("في اليوم"), perDay, 525, perDayW, 255, Centre);
    auto *overall = caption(p, name("Label16"), QStringLiteral("الإجمالي"), total, 525, totalW, 255, Centre);
    auto *rewardHeading = caption(p, name("Label33"), QStringLiteral("المكافأة"), reward, 270, rewardW, 510, Centre);

    // The second row is the holidays' row under its caption; the first row
    // has no caption of its own.
    const double rowTops[2] = {810, 1485};
    // Used both in the names of the second row's controls and as the visible caption, so what is
    // read out and what is seen stay the same.
    const QString holidays = QStringLiteral("أيام الخميس والجمعة والأعياد");
    const ui::Heading rowHeadings[2] = {QString(), holidays};
    for (int row = 0; row < 2; ++row) {
        const double top = rowTops[row];
        Combo8[row] = dropList(p, name("Combo8", row), {nights, rowHeadings[row]}, days, top, daysW, 330);
        // Each row owns two neighbouring elements of Text2: the even one holds hours a day, the
        // odd one total hours. Row 0 has 0 and 1, row 1 has 2 and 3.
        Text2[2 * row] = field(p, name("Text2", 2 * row), {hours, daily, rowHeadings[row]}, QStringLiteral("0"),
                               perDay, top, perDayW, 330, Decimal, OnClick::SelectAll);
        Text2[2 * row + 1] = field(p, name("Text2", 2 * row + 1), {hours, overall, rowHeadings[row]},
                                   QStringLiteral("0"), total, top, totalW, 330, Decimal, OnClick::SelectAll);
    }
    // The two rewards are made outside the loop because they are separate members, not an array;
    // they still take their tops from rowTops to stay level with their rows.
    Label34 = figure(p, name("Label34"), {rewardHeading}, reward, rowTops[0], rewardW, 330);
    caption(p, name("Label32"), holidays, 60, 1185, 2775, 270, Centre);
    Label35 = figure(p, name("Label35"), {rewardHeading, holidays}, reward, rowTops[1], rewardW, 330);
    separator(p, 60, 1875, 2775);

    // Heading and value are both indices into Label3, continuing the group begun in the per diem
    // panel, so they must avoid 0 to 10. The first entry puts heading 12 over figure 19.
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
    // Centred under the results: 1050 + 795 / 2 and 60 + 2775 / 2 both give 1447.5.
    place(Command3, 1050, 2625, 795, 345);
}

// Additions and deductions on the basic salary plus the cost-of-living
// allowance: three additions (green), three deductions (pink), the net.
void Form1::createAdditionsPanel()
{
    QWidget *p = Frame10;
    auto *note = caption(p, name("Label54"), QStringLiteral("الصافي هنا = بدل الغلاء + الراتب الأساسي فقط"), 60, 225,
                         3615, 225, Centre);
    QFont small = note->font();
    // Works on a size in points; Qt reports -1 here for a font whose size was set in pixels.
    small.setPointSizeF(small.pointSizeF() - 1);
    note->setFont(small);

    Label6[15] = caption(p, name("Label6", 15), QStringLiteral("الراتب الأساسي "), 2085, 465, 1590, 285);
    // The basic salary can be typed over here, so the panel can work on a figure other than the
    // one first put in.
    TextHsab[0] = field(p, name("TextHsab", 0), {Label6[15]}, QStringLiteral("0"), 1035, 465, 1020, 285, Decimal,
                        OnClick::SelectAll);
    Label6[25] = caption(p, name("Label6", 25), QStringLiteral(" +10% بدل غلاء المعيشة"), 2085, 765, 1590, 285);
    Label2[20] = figure(p, name("Label2", 20), {Label6[25]}, 1035, 765, 1020, 285);

    // A group row: caption, percentage or amount field, unit, and the
    // computed amount where there is one.
    struct GroupRow {
        // Three arrays are involved: heading indexes Label6, unit indexes Label1, and input and
        // amount both index TextHsab. No index may repeat within its array.
        int heading;
        const char16_t *text;
        int input;
        int unit;
        const char16_t *unitText;
        int amount; // -1: a fixed amount has none
    };
    // Builds one frame's three rows and then colours it. Taking the table as a reference to an
    // array of exactly three makes a table of another length fail to compile.
    const auto group = [&](ui::Frame *frame, const GroupRow (&rows)[3], const QString &fieldColour) {
        // Counted from the frame's own top: rows at 255, 540 and 825, the last ending at 1095,
        // inside the frame's height of 1140.
        double top = 255;
        for (const GroupRow &row : rows) {
            Label6[row.heading] = caption(frame, name("Label6", row.heading), QString::fromUtf16(row.text), 2010, top,
                                          1530, 270);
            Label1[row.unit] = caption(frame, name("Label1", row.unit), QString::fromUtf16(row.unitText), 1035, top,
                                       285, 270, Centre);
            // A percentage is read with its frame ("إضافة", "حسم"); a lump
            // sum's caption says which it is.
            const ui::Headings headings = row.amount >= 0 ? ui::Headings{frame, Label6[row.heading]}
                                                          : ui::Headings{Label6[row.heading]};
            // The field the user fills in. In the first additions row TextHsab[1] takes the
            // percentage and TextHsab[8], made below, shows the resulting amount.
            TextHsab[row.input] = field(frame, name("TextHsab", row.input), headings + ui::Headings{Label1[row.unit]},
                                        QStringLiteral("0"), 1335, top, 660, 270, Decimal, OnClick::SelectAll);
            // The test also keeps -1 from being used as an index into TextHsab.
            if (row.amount >= 0)
                TextHsab[row.amount] = field(frame, name("TextHsab", row.amount), headings + ui::Headings{QStringLiteral("ريال")},
                                             QStringLiteral("0"), 75, top, 945, 270, Decimal, OnClick::SelectAll, true);
            top += 285;
        }
        // The first rule names the frame, so only its own background changes; the second reaches
        // every line edit inside it. The colour comes from the frame's "paper" property, which
        // must therefore be set before group() is called.
        frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { background: %2; } QLineEdit { background: %3; }")
                                 .arg(frame->objectName(), frame->property("paper").toString(), fieldColour));
    };

    // Ends at 1065 + 1140 = 2205, 15 twips above the deductions frame at 2220, which in turn ends
    // 15 above the net's row at 3375. A change of height moves everything below.
    Frame15 = new ui::Frame(p, name("Frame15"), QStringLiteral("إضافة"), 60, 1065, 3615, 1140);
    Frame15->setProperty("paper", QStringLiteral("#EFFBE3"));
    // Inputs and amounts do not run in parallel: percentage 1 goes with amount 8, but 2 goes with
    // 7. Code that fills in the amounts has to follow this table.
    const GroupRow additions[3] = {
        {18, u"نسبة من أول مربوط ", 1, 16, u"%", 8},
        {20, u"نسبة من الأساسي", 2, 20, u"%", 7},
        {23, u"إضافة مبلغ مقطوع", 5, 23, u"ريال", -1},
    };
    group(Frame15, additions, QStringLiteral("#C0FFC0"));

    Frame17 = new ui::Frame(p, name("Frame17"), QStringLiteral("حسم"), 60, 2220, 3615, 1140);
    Frame17->setProperty("paper", QStringLiteral("#FFEAE8"));
    // Here percentage 3 goes with amount 9 and 4 with 10, while 6 is a fixed sum. Together with
    // the additions, the salary and the net, this uses TextHsab 0 to 11 once each.
    const GroupRow deductions[3] = {
        {19, u"نسبة من أول مربوط ", 3, 21, u"%", 9},
        {21, u"نسبة من الأساسي", 4, 22, u"%", 10},
        {22, u"حسم  مبلغ مقطوع", 6, 24, u"ريال", -1},
    };
    group(Frame17, deductions, QStringLiteral("#FFC0C0"));

    Label6[24] = caption(p, name("Label6", 24), QStringLiteral("الصافي + 10%"), 2085, 3375, 1590, 300);
    // The last argument makes the net read-only; a click still selects it for copying.
    TextHsab[11] = field(p, name("TextHsab", 11), {Label6[24]}, QStringLiteral("0"), 1035, 3375, 1020, 300, Decimal,
                         OnClick::SelectAll, true);
    QFont bold = TextHsab[11]->font();
    bold.setBold(true);
    TextHsab[11]->setFont(bold);
}

// Leave compensation: a thirtieth of the basic salary per leave day.
void Form1::createLeavePanel()
{
    QWidget *p = Frame11;
    Label6[17] = caption(p, name("Label6", 17), QStringLiteral("الراتب الأساسي"), 90, 240, 2475, 255, Centre);
    // Left editable, as readOnly is not passed, but a click neither clears nor selects the salary,
    // unlike the day count below.
    Text6 = field(p, name("Text6"), {Label6[17]}, QStringLiteral("0"), 600, 495, 1455, 315, {}, OnClick::Nothing);
    Label6[16] = caption(p, name("Label6", 16), QStringLiteral("عدد أيام الإجازة"), 90, 840, 2475, 255, Centre);
    Text5 = field(p, name("Text5"), {Label6[16]}, QStringLiteral("0"), 600, 1095, 1455, 315, Decimal, OnClick::Clear);
    Label6[14] = caption(p, name("Label6", 14), QStringLiteral("مبلغ تعويض الإجازات"), 90, 1440, 2475, 255, Centre);
    // The only figure in these panels that starts with a value, matching the zero in both fields
    // above it.
    Label36 = figure(p, name("Label36"), {Label6[14]}, 600, 1695, 1455, 330, QStringLiteral("0"));
    auto *note = caption(p, name("Label37"), QStringLiteral("يتم تعويض الموظف عن إجازته  بعد انتهاء خدمته كحد أعلى 180يوما"),
                         90, 2070, 2475, 720, Centre);
    // The sentence has no line break, so wrapping must be switched on here for it to fill the 720
    // twips of height.
    note->setWordWrap(true);
}
