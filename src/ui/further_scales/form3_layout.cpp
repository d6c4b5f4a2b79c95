// The controls of the further-scales window and their places, in twips.
// Three columns reading right to left: the body, category and grade lists;
// the details of the selected step above the step list; the calculator,
// with the back picture under it at the bottom left.

#include "ui/further_scales/form3.h"

#include "core/numbers/keyfilter.h"
#include "ui/controls/colours.h"
#include "ui/controls/controls.h"
#include "ui/controls/focus_mark.h"
#include "ui/controls/placement.h"
#include "ui/controls/twips.h"
#include "ui/controls/zoom.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>

using ui::place;
namespace colours = ui::colours;
using OnClick = ui::Field::OnClick;

namespace {

constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignCenter;

// The columns, from the window's left edge.
constexpr double Margin = 90;
constexpr double CalculatorLeft = Margin, CalculatorWidth = 4350;
constexpr double MiddleLeft = 4560, MiddleWidth = 3000;
constexpr double ListsLeft = 7680, ListsWidth = 3900;
constexpr double Bottom = Form3::Height - Margin;

// The rows of the details panel, top to bottom: caption cell, its caption,
// value cell.
struct DetailRow {
    int caption;
    const char16_t *text;
    int value;
};
constexpr std::array<DetailRow, 10> DetailRows{{
    {11, u"الدرجة", 0},
    {10, u"الأساسي", 1},
    {16, u"العلاوة", 2},
    {17, u"النقل", 15},
    {13, u"انتداب داخلي", 3},
    {9, u"نقل", 4},
    {5, u"انتداب خارجي", 7},
    {8, u"نقل", 14},
    {22, u"بدل تفرغ", 23},
    {21, u"الصافي", 19},
}};

// The height of a list of n whole rows.
constexpr double rowsHeight(int rows)
{
    return (rows * 17 + 4) * ui::TwipsPerPixel;
}

QString name(const char *base, int index = -1) { return ui::designName(base, index); }

// Shows a two-part entry in two columns while its text stays as it is: a
// step "01\t13000" with the step on the right and the salary on the left,
// and a reward "إمام جامع (أ)        3970" with the title on the right and
// the amount on the left, the amounts lined up at their last digit. Other
// entries are drawn as usual.
class ColumnsDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The mark of the focus is the program's own, drawn last.
        QString first, second;
        if (!split(item.text, first, second)) {
            QStyleOptionViewItem unmarked = option;
            unmarked.state &= ~QStyle::State_HasFocus;
            QStyledItemDelegate::paint(painter, unmarked, index);
            ui::drawItemFocus(painter, item);
            return;
        }
        item.text.clear();
        const QWidget *view = item.widget;
        QStyle *style = view ? view->style() : nullptr;
        if (!style)
            return;
        const QStyle::State state = item.state;
        item.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
        item.state = state;

        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view).adjusted(4, 0, -4, 0);
        const int amountWidth = item.fontMetrics.horizontalAdvance(QStringLiteral("000000"));
        const QRect amount(text.left(), text.top(), amountWidth, text.height());
        const QRect title(amount.right() + 1, text.top(), text.right() - amount.right(), text.height());

        painter->save();
        const bool chosen = item.state & QStyle::State_Selected;
        painter->setPen(item.palette.color(chosen ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(item.font);
        // Places are physical here: the first part at the right edge, the
        // second ending at the amount column's right edge.
        constexpr Qt::Alignment atRight = Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter;
        painter->drawText(title, atRight, item.fontMetrics.elidedText(first, Qt::ElideRight, title.width()));
        painter->drawText(amount, atRight, second);
        painter->restore();
        ui::drawItemFocus(painter, item);
    }

private:
    static bool split(const QString &text, QString &first, QString &second)
    {
        const int tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            first = text.left(tab);
            second = text.mid(tab + 1);
            return true;
        }
        static const QRegularExpression reward(QStringLiteral("^(.*\\S) {2,}(\\d+)$"));
        const QRegularExpressionMatch match = reward.match(text);
        if (!match.hasMatch())
            return false;
        first = match.captured(1).trimmed();
        second = match.captured(2);
        return true;
    }
};

ui::Label *caption(QWidget *parent, const QString &name, const QString &text, double left, double top,
                   double width, double height, Qt::Alignment alignment = Right)
{
    auto *label = new ui::Label(parent, name, text);
    label->setAlignment(alignment);
    place(label, left, top, width, height);
    return label;
}

ui::Field *field(QWidget *parent, const QString &name, const ui::Headings &headings, double left, double top,
                 double width, double height, bool readOnly = false)
{
    auto *edit = new ui::Field(parent, name, QStringLiteral("0"));
    edit->setKeySet(keys::DecimalNumbers);
    edit->setOnClick(OnClick::SelectAll);
    edit->setReadOnly(readOnly);
    edit->setAlignment(Centre);
    place(edit, left, top, width, height);
    ui::nameAfter(edit, headings);
    return edit;
}

ui::ListBox *list(QWidget *parent, const char *name, const QString &spokenName, double left, double top,
                  double width, double height)
{
    auto *box = new ui::ListBox(parent, QString::fromLatin1(name));
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: %2; }")
                          .arg(colours::ListPaper.name(), colours::DarkBlue.name()));
    place(box, left, top, width, height);
    ui::nameAfter(box, {spokenName});
    return box;
}

} // namespace

void Form3::createControls()
{
    setObjectName(QStringLiteral("Form3"));
    ui::fixSize(this, Width, Height);
    setAutoFillBackground(true);
    QPalette paper = palette();
    paper.setColor(QPalette::Window, colours::PaleBlue);
    setPalette(paper);
    setMouseTracking(true);

    createLists();
    createDetailsPanel();
    createCalculator();

    Image3 = new ui::Picture(this, QStringLiteral("Image3"), QStringLiteral(":/icons/back.svg"),
                             QStringLiteral("رجـــوع"));
    place(Image3, CalculatorLeft, Bottom - 480, 480, 480);

    // The edition's note, beside the back picture under the calculator: two
    // lines, the table and its order, from the column's right edge as Arabic
    // reads (the leading edge, mirrored in a right-to-left window). It takes
    // most of the gap above the picture, two lines being a little taller.
    constexpr double noteLeft = CalculatorLeft + 480 + Margin, noteTop = Bottom - 480 - 90;
    LabelEdition = caption(this, name("LabelEdition"), QString(), noteLeft, noteTop,
                           CalculatorLeft + CalculatorWidth - noteLeft, Bottom - noteTop,
                           Qt::AlignLeading | Qt::AlignVCenter);
    LabelEdition->setWordWrap(true);
    LabelEdition->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colours::DarkRed.name()));
    LabelEdition->hide();
    Image3->setMouseTracking(true);
    Image3->installEventFilter(this);
    ui::escapeClicks(this, Image3);

    Shape6 = new QWidget(this);
    Shape6->setObjectName(QStringLiteral("Shape6"));
    Shape6->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape6->setAttribute(Qt::WA_StyledBackground);
    Shape6->setStyleSheet(
        QStringLiteral("border: 2px solid %1; background: transparent;").arg(colours::Yellow.name()));
    Shape6->hide();
    ui::zoom::onChange(Shape6, [this] { Shape6->hide(); });

    // Tab reads the three columns right to left: the lists, the details and
    // steps, the calculator; then the back picture.
    QList<QWidget *> order{listR1, listR2, listR3};
    for (const DetailRow &row : DetailRows)
        order << Label2[row.value];
    order << listR4 << TextHsab[0] << Label2[20] << TextHsab[11];
    for (int i : {1, 8, 2, 7, 5, 3, 9, 4, 10, 6})
        order << TextHsab[i];
    order << Image3;
    ui::tabOrder(order);
    listR1->setFocus();
}

// The body list with its picture beside it, then the categories and the
// grades; grades and steps show their two parts in columns.
void Form3::createLists()
{
    constexpr double pictureSide = 480, pictureGap = 75;
    // Heights hold whole rows of 17 pixels plus the frame: the bodies all
    // seven, the categories seven (the health scale's eleven scroll), the
    // grades twelve.
    constexpr double bodiesHeight = rowsHeight(7), categoriesHeight = rowsHeight(7), gap = 75;
    listR1 = list(this, "listR1", QStringLiteral("الجهات"), ListsLeft + pictureSide + pictureGap, Margin,
                  ListsWidth - pictureSide - pictureGap, bodiesHeight);
    auto *picture = new ui::Picture(this, QStringLiteral("Picture1"), QStringLiteral(":/icons/scales.svg"), {});
    picture->setDecoration();
    place(picture, ListsLeft, Margin + (bodiesHeight - pictureSide) / 2, pictureSide, pictureSide);
    Picture1 = picture;

    const double categoriesTop = Margin + bodiesHeight + gap;
    listR2 = list(this, "listR2", QStringLiteral("الفئات"), ListsLeft, categoriesTop, ListsWidth, categoriesHeight);
    const double gradesTop = categoriesTop + categoriesHeight + gap;
    listR3 = list(this, "listR3", QStringLiteral("المراتب"), ListsLeft, gradesTop, ListsWidth, rowsHeight(12));
    listR3->setItemDelegate(new ColumnsDelegate(listR3));

    constexpr double stepsHeight = rowsHeight(14);
    listR4 = list(this, "listR4", QStringLiteral("الدرجات"), MiddleLeft, Bottom - stepsHeight, MiddleWidth,
                  stepsHeight);
    listR4->setItemDelegate(new ColumnsDelegate(listR4));
}

// The details of the selected step: a caption cell and, left of it, the
// value cell, row under row.
void Form3::createDetailsPanel()
{
    Frame5 = new ui::Frame(this, QStringLiteral("Frame5"), QStringLiteral("تفاصيل الدرجة المحددة"), MiddleLeft, 30,
                           MiddleWidth, 3300);
    constexpr double firstRow = 330, pitch = 285, height = 255;
    constexpr double captionLeft = 1560, captionWidth = 1350, valueLeft = 90, valueWidth = 1410;
    double top = firstRow;
    for (const DetailRow &row : DetailRows) {
        auto *heading = caption(Frame5, name("Label2", row.caption), QString::fromUtf16(row.text), captionLeft, top,
                                captionWidth, height);
        heading->setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: %2; padding: 0 6px; }")
                .arg(colours::White.name(), colours::CaptionBlue.name()));
        Label2[row.caption] = heading;

        auto *value = caption(Frame5, name("Label2", row.value), QStringLiteral("0"), valueLeft, top, valueWidth,
                              height, Centre);
        value->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; }")
                                 .arg(colours::DarkBlue.name(), colours::ButtonPaper.name()));
        // The two "نقل" rows are read with the per diem above them.
        ui::Headings headings{heading};
        if (row.value == 4 || row.value == 14)
            headings.prepend(Label2[row.value == 4 ? 13 : 5]);
        value->makeFigure(headings);
        Label2[row.value] = value;
        top += pitch;
    }
}

// The calculator: the note, the basic salary, the cost-of-living amount and
// the result side by side, then the additions (green) and the deductions
// (pink), each a percentage of the first salary, a percentage of the basic
// salary and a lump sum.
void Form3::createCalculator()
{
    Frame10 = new ui::Frame(this, QStringLiteral("Frame10"),
                            QStringLiteral("حسابات على الراتب الأساسي للدرجة المحددة  "), CalculatorLeft, 30,
                            CalculatorWidth, Bottom - 480 - 120 - 30);
    QWidget *p = Frame10;
    constexpr double inner = CalculatorWidth - 2 * Margin;

    // Its text says whether the cost-of-living allowance is added
    // (showCostOfLiving).
    Label54 = caption(p, name("Label54"), QString(), Margin, 330, inner, 780, Centre);
    Label54->setWordWrap(true);
    Label54->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colours::DarkRed.name()));

    // The top row, right to left: basic salary, cost of living, result;
    // each caption above its figure.
    constexpr double columnWidth = 1320, columnGap = (inner - 3 * columnWidth) / 2;
    constexpr double rightColumn = Margin + 2 * (columnWidth + columnGap);
    constexpr double middleColumn = Margin + columnWidth + columnGap;
    constexpr double leftColumn = Margin;
    constexpr double captionTop = 1260, figureTop = 1545, rowHeight = 345;
    Label6[15] = caption(p, name("Label6", 15), QStringLiteral("الراتب الأساسي "), rightColumn, captionTop,
                         columnWidth, 285, Centre);
    TextHsab[0] = field(p, name("TextHsab", 0), {Label6[15]}, rightColumn, figureTop, columnWidth, rowHeight);
    TextHsab[0]->setLargest(limits::Amount);
    // The cost-of-living caption, with its rate, reaches a little into the
    // gaps on either side.
    Label6[25] = caption(p, name("Label6", 25), QString(), middleColumn - 30, captionTop, columnWidth + 60, 285,
                         Centre);
    Label2[20] = caption(p, name("Label2", 20), QStringLiteral("0"), middleColumn, figureTop, columnWidth, rowHeight,
                         Centre);
    Label2[20]->setFrameShape(QFrame::StyledPanel);
    Label2[20]->setFrameShadow(QFrame::Sunken);
    Label2[20]->makeFigure({Label6[25]});
    Label6[24] = caption(p, name("Label6", 24), QString(), leftColumn, captionTop, columnWidth, 285, Centre);
    TextHsab[11] = field(p, name("TextHsab", 11), {Label6[24]}, leftColumn, figureTop, columnWidth, rowHeight, true);
    QFont bold = TextHsab[11]->font();
    bold.setBold(true);
    TextHsab[11]->setFont(bold);

    // A group row: caption, percentage or sum, unit, and the amount a
    // percentage comes to.
    struct GroupRow {
        int caption;
        const char16_t *text;
        int input;
        int unit;
        const char16_t *unitText;
        int amount; // -1: a lump sum is its own amount
    };
    const auto group = [&](ui::Frame *frame, const GroupRow (&rows)[3], const QColor &paper, const QColor &fields) {
        constexpr double firstRow = 405, pitch = 495;
        double top = firstRow;
        for (const GroupRow &row : rows) {
            Label6[row.caption] = caption(frame, name("Label6", row.caption), QString::fromUtf16(row.text), 2595, top,
                                          1485, rowHeight);
            Label1[row.unit] = caption(frame, name("Label1", row.unit), QString::fromUtf16(row.unitText), 1275, top,
                                       300, rowHeight, Centre);
            // A percentage is read with its frame ("إضافة", "حسم"); a lump
            // sum's caption says which it is.
            const ui::Headings headings = row.amount >= 0 ? ui::Headings{frame, Label6[row.caption]}
                                                          : ui::Headings{Label6[row.caption]};
            TextHsab[row.input] = field(frame, name("TextHsab", row.input), headings + ui::Headings{Label1[row.unit]},
                                        1605, top, 930, rowHeight);
            TextHsab[row.input]->setLargest(row.amount >= 0 ? limits::Percent : limits::Amount);
            if (row.amount >= 0)
                TextHsab[row.amount] = field(frame, name("TextHsab", row.amount),
                                             headings + ui::Headings{QStringLiteral("ريال")}, Margin, top, 1170,
                                             rowHeight, true);
            top += pitch;
        }
        frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { background: %2; } QLineEdit { background: %3; }")
                                 .arg(frame->objectName(), paper.name(), fields.name()));
    };

    Frame15 = new ui::Frame(p, name("Frame15"), QStringLiteral("إضافة"), Margin, 2145, inner, 1950);
    const GroupRow additions[3] = {
        {18, u"نسبة من أول مربوط ", 1, 16, u"%", 8},
        {20, u"نسبة من الأساسي", 2, 20, u"%", 7},
        {23, u"إضافة مبلغ مقطوع", 5, 23, u"ريال", -1},
    };
    group(Frame15, additions, colours::AdditionPaper, colours::AdditionFields);

    Frame17 = new ui::Frame(p, name("Frame17"), QStringLiteral("حسم"), Margin, 4275, inner, 1950);
    const GroupRow deductions[3] = {
        {19, u"نسبة من أول مربوط ", 3, 21, u"%", 9},
        {21, u"نسبة من الأساسي", 4, 22, u"%", 10},
        {22, u"حسم  مبلغ مقطوع", 6, 24, u"ريال", -1},
    };
    group(Frame17, deductions, colours::DeductionPaper, colours::DeductionFields);
}
