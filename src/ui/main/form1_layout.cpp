// The controls of the main window and their places, in twips.

#include "ui/main/form1.h"

#include "ui/controls/controls.h"
#include "ui/controls/twips.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

using ui::place;

namespace {

// The panel buttons: index, caption, and the place from the top of the
// column (the column reads 3, 5, 0, 1, 2, 4, 6, 7 from top to bottom).
struct PanelButton {
    int index;
    const char16_t *caption;
};
constexpr std::array<PanelButton, 8> PanelButtons{{
    {3, u"حساب نسبة"},
    {5, u"خارج دوام"},
    {0, u"الانتدابات"},
    {1, u"الاستحقاق"},
    {2, u"التقاعد"},
    {4, u"نهاية الخدمة"},
    {6, u"إضافة وحسم"},
    {7, u"تعويض الإجازة"},
}};
constexpr double ButtonLeft = 45, ButtonTop = 90, ButtonWidth = 1170, ButtonHeight = 330, ButtonGap = 60;

// The calculator panels, by panel button index: design name, caption, and
// the frame's design top, width and height in twips.
struct PanelFrame {
    const char *name;
    const char16_t *caption;
    double top, width, height;
};
constexpr std::array<PanelFrame, 8> PanelFrames{{
    {"Frame2", u"الانتدابات", 3960, 2655, 2250},
    {"Frame3", u"تصفية الاستحقاقات", 4320, 2655, 2040},
    {"Frame4", u"الراتب التقاعدي", 4080, 2655, 2280},
    {"Frame16", u"", 3480, 3615, 3600},
    {"Frame7", u"مكافأة نهاية الخدمة", 3720, 2775, 2880},
    {"Frame8", u"خارج دوام", 3720, 2895, 3090},
    {"Frame10", u"حسابات على الراتب الأساسي للدرجة المحددة  ", 3360, 3735, 3765},
    {"Frame11", u"تعويض الإجازات", 4200, 2655, 2835},
}};

// The rows of the grade details: heading label, value label, heading text.
// The heading of row 3 is set by the scale group.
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

void Form1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setMouseTracking(true);
    createScalePanel();
    createDetailsPanel();
    createPanelButtons();
    createCalculatorPanels();

    Shape7 = new QWidget(this);
    Shape7->setObjectName(QStringLiteral("Shape7"));
    Shape7->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape7->setStyleSheet(QStringLiteral("border: 2px solid rgb(0, 0, 192); background: transparent;"));
    Shape7->setAttribute(Qt::WA_StyledBackground);
    Shape7->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1);

    orderTabs();
    Combo3->setFocus();
}

// Tab reads the window as it is laid out, right to left and top to bottom
// within each region: the scale panel's lists and step table with the
// toggle and teacher button under it, the toolbar and links, the panel
// buttons, the grade details, the calculator panels (of which only the one
// on screen is reached) and the special allowances.
void Form1::orderTabs()
{
    QList<QWidget *> order{Combo3, Combo1, Combo2, List3[0], List3[1], List3[2], Check1, Command2,
                           Image3, Image5, Image6, Image4, Image7, Command4, Label30, Image8, Label31};
    for (const PanelButton &button : PanelButtons)
        order << Option1[button.index];
    for (const DetailRow &detail : DetailRows)
        order << Label2[detail.value];
    order << Label2[19] << Label2[18] << Combo12;

    // The panels in the order of their buttons.
    order << Text8 << Text7 << Text9 << Text15 << Text11[0] << Text11[1] << Combo11 << Text12 << Text16;
    order << Combo8[0] << Text2[0] << Text2[1] << Label34 << Combo8[1] << Text2[2] << Text2[3] << Label35
          << Label3[19] << Label3[21] << Label3[16] << Command3;
    order << Combo4 << Label3[0] << Label3[1] << Label3[2] << Label3[3] << Label3[4] << Label3[5];
    order << Combo5 << Combo9 << Label5;
    order << Combo6 << Combo10 << Label7;
    order << Text4 << Label27 << Label28 << Label24;
    order << Text05 << Text04 << Label027 << Text10 << Label43 << Label028 << Check01;
    order << Combo7 << Label8;
    order << TextHsab[0] << Label2[20] << TextHsab[1] << TextHsab[8] << TextHsab[2] << TextHsab[7] << TextHsab[5]
          << TextHsab[3] << TextHsab[9] << TextHsab[4] << TextHsab[10] << TextHsab[6] << TextHsab[11];
    order << Text6 << Text5 << Label36;

    order << Image2[1] << Image2[0] << Text1;
    ui::tabOrder(order);
}

bool Form1::focusNextPrevChild(bool next)
{
    const ui::UnseenSkipped unseen(this);
    return QWidget::focusNextPrevChild(next);
}

// The scale panel: the three selection lists on the right, the toolbar,
// links and step table on the left, the net toggle, the teacher button and
// a caption along the bottom.
void Form1::createScalePanel()
{
    Picture4 = new QFrame(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setFrameShape(QFrame::StyledPanel);
    Picture4->setAutoFillBackground(true);
    Picture4->setMouseTracking(true);
    Picture4->installEventFilter(this);
    place(Picture4, 4320, 0, 5700, 7095);

    // Toolbar: Command4 at the left end, then the pictures reading right to
    // left Image3, Image5, Image6, Image4, Image7.
    auto *command4 = new ui::LiteralButton(Picture4, QStringLiteral("Command4"), QStringLiteral(">>"));
    command4->setToolTip(QStringLiteral("عرض مختصر / كامل"));
    ui::nameAfter(command4, {command4->toolTip()});
    place(command4, 75, 75, 330, 450);
    Command4 = command4;

    struct Tool {
        ui::Picture **member;
        const char *name;
        const char *resource;
        const char16_t *tooltip;
    };
    const std::array<Tool, 5> tools{{
        {&Image7, "Image7", ":/icons/latest.svg", u"آخر إصدار من البرنامج "},
        {&Image4, "Image4", ":/icons/about.svg", u"حول"},
        {&Image6, "Image6", ":/icons/calculator.svg", u"الحاسبة"},
        {&Image5, "Image5", ":/icons/print.svg", u"طباعة"},
        {&Image3, "Image3", ":/icons/exit.svg", u"إنهاء"},
    }};
    double left = 480;
    for (const Tool &tool : tools) {
        *tool.member = new ui::Picture(Picture4, QString::fromLatin1(tool.name),
                                       QString::fromLatin1(tool.resource), text(tool.tooltip));
        place(*tool.member, left, 75, 450, 450);
        (*tool.member)->setMouseTracking(true);
        (*tool.member)->installEventFilter(this);
        left += 480;
    }

    auto *dateBox = new QFrame(Picture4);
    dateBox->setObjectName(QStringLiteral("DateBox"));
    dateBox->setFrameShape(QFrame::StyledPanel);
    dateBox->setFrameShadow(QFrame::Sunken);
    place(dateBox, 2940, 60, 2685, 480);
    Label9 = new ui::Label(dateBox, QStringLiteral("Label9"));
    Label9->setAlignment(Qt::AlignCenter);
    place(Label9, 15, 15, 2655, 450);

    // Links: "المزيد ....." on the right, the health scale picture, then the
    // incentives link.
    Label30 = new ui::Label(Picture4, QStringLiteral("Label30"), QStringLiteral("المزيد ....."));
    Label30->setToolTip(QStringLiteral("المزيد"));
    Label30->setCursor(Qt::PointingHandCursor);
    Label30->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(Label30, 2370, 660, 960, 300);
    Image8 = new ui::Picture(Picture4, QStringLiteral("Image8"), QStringLiteral(":/icons/health.svg"),
                             QStringLiteral("سلم رواتب الوظائف الصحية الجديد"));
    place(Image8, 1920, 645, 330, 330);
    Label31 = new ui::Label(Picture4, QStringLiteral("Label31"), QStringLiteral("الحوافز المقررة "));
    Label31->setToolTip(QStringLiteral("الحوافز المقررة في نظام الخدمة المدنية"));
    Label31->setCursor(Qt::PointingHandCursor);
    Label31->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(Label31, 75, 660, 1770, 300);
    Label30->makeLink();
    Label30->setAccessibleName(Label30->toolTip()); // the dots are not read out
    Label31->makeLink();
    for (QWidget *link : {static_cast<QWidget *>(Label30), static_cast<QWidget *>(Image8),
                          static_cast<QWidget *>(Label31)}) {
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }

    // Selection lists.
    Combo3 = new ui::ListBox(Picture4, QStringLiteral("Combo3"));
    place(Combo3, 3405, 660, 2220, 1335);
    ui::nameAfter(Combo3, {text(u"السلالم")});
    Combo1 = new ui::ListBox(Picture4, QStringLiteral("Combo1"));
    place(Combo1, 3405, 2055, 2220, 2085);
    ui::nameAfter(Combo1, {text(u"الفئات")});
    Combo2 = new ui::ListBox(Picture4, QStringLiteral("Combo2"));
    place(Combo2, 3405, 4200, 2220, 2280);
    ui::nameAfter(Combo2, {text(u"المراتب")});

    // Step table: step, basic and net columns reading right to left, one
    // scroll bar (on the net column) moving all three.
    struct Column {
        int list;
        int heading;
        const char16_t *caption;
        double left, width;
    };
    const std::array<Column, 3> columns{{
        {0, 19, u"الدرجة", 2610, 720},
        {1, 17, u"الأساسي", 1620, 990},
        {2, 18, u"الصافي", 75, 1545},
    }};
    for (const Column &column : columns) {
        auto *heading = new ui::Label(Picture4, ui::designName("Label1", column.heading), text(column.caption));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFrameShape(QFrame::StyledPanel);
        place(heading, column.left, 1020, column.width, 300);
        Label1[column.heading] = heading;

        auto *list = new ui::ListBox(Picture4, ui::designName("List3", column.list));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setEntryAlignment(Qt::AlignCenter);
        if (column.list != 2)
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        place(list, column.left, 1320, column.width, 5160);
        ui::nameAfter(list, {heading});
        List3[column.list] = list;
    }
    for (int j = 0; j < 3; ++j)
        for (int other = 0; other < 3; ++other)
            if (other != j)
                connect(List3[j]->verticalScrollBar(), &QScrollBar::valueChanged,
                        List3[other]->verticalScrollBar(), &QScrollBar::setValue);

    // Bottom strip.
    Check1 = new ui::PushOption(Picture4, QStringLiteral("Check1"), QStringLiteral("+10%"), false);
    Check1->setToolTip(QStringLiteral("إضافة 10% على الصافي"));
    ui::nameAfter(Check1, {text(u"إضافة بدل غلاء المعيشة على الصافي")});
    place(Check1, 4620, 6570, 1005, 420);
    auto *command2 = new QPushButton(QStringLiteral("تحسين المستوى للمعلمين"), Picture4);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setEnabled(false);
    place(command2, 2280, 6570, 2280, 420);
    Command2 = command2;
    Label50 = new ui::Label(Picture4, QStringLiteral("Label50"), QStringLiteral("المبالغ بالريال السعودي"));
    Label50->setAlignment(Qt::AlignCenter);
    place(Label50, 75, 6570, 2145, 420);

    Shape6 = new QWidget(Picture4);
    Shape6->setObjectName(QStringLiteral("Shape6"));
    Shape6->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape6->installEventFilter(this); // painted in eventFilter
    Shape6->hide();
}

// The grade details of the selected step, with the cost-of-living box and
// the rate selector below them.
void Form1::createDetailsPanel()
{
    Frame5 = new ui::Frame(this, QStringLiteral("Frame5"), QStringLiteral("تفاصيل الدرجة المحددة"),
                           1290, 30, 2970, 3270);
    constexpr double rowTop = 300, rowHeight = 255, headingLeft = 1560, headingWidth = 1320;
    for (int row = 0; row < int(DetailRows.size()); ++row) {
        const DetailRow &detail = DetailRows[row];
        const double top = rowTop + row * rowHeight;
        auto *heading = new ui::Label(Frame5, ui::designName("Label2", detail.heading), text(detail.caption));
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(heading, headingLeft, top, headingWidth, rowHeight);
        Label2[detail.heading] = heading;
        auto *value = new ui::Label(Frame5, ui::designName("Label2", detail.value));
        value->setAlignment(Qt::AlignCenter);
        value->setFrameShape(QFrame::StyledPanel);
        value->setProperty("figure", true);
        value->makeFigure({heading});
        place(value, 90, top + 15, headingLeft - 150, rowHeight - 30);
        Label2[detail.value] = value;
    }

    Frame12 = new ui::Frame(Frame5, QStringLiteral("Frame12"), QStringLiteral("10% غلاء معيشة"),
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

    Label53 = new ui::Label(Frame5, QStringLiteral("Label53"), QStringLiteral("نسبة بدل الغلاء"));
    Label53->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(Label53, 1560, 2925, 1320, 300);
    Combo12 = new ui::DropList(Frame5, QStringLiteral("Combo12"), true);
    for (int percent : {5, 10, 15})
        Combo12->addEntry(QStringLiteral("%1%").arg(percent), percent);
    place(Combo12, 90, 2910, 1410, 315);
    ui::nameAfter(Combo12, {Label53});
}

void Form1::createPanelButtons()
{
    for (int place = 0; place < int(PanelButtons.size()); ++place) {
        const PanelButton &button = PanelButtons[place];
        auto *option = new ui::PushOption(this, ui::designName("Option1", button.index), text(button.caption), true);
        option->setProperty("panelButton", true);
        option->setMouseTracking(true);
        option->installEventFilter(this);
        ui::place(option, ButtonLeft, ButtonTop + place * (ButtonHeight + ButtonGap), ButtonWidth, ButtonHeight);
        Option1[button.index] = option;
    }
}

// The eight calculator panels wait off screen to the left; the special
// allowances frame shows only its rightmost strip at the window's edge.
void Form1::createCalculatorPanels()
{
    for (int i = 0; i < int(PanelFrames.size()); ++i) {
        const PanelFrame &frame = PanelFrames[i];
        m_panels[i] = new ui::Frame(this, QString::fromLatin1(frame.name), text(frame.caption),
                                    -frame.width, frame.top, frame.width, frame.height);
    }
    Frame2 = m_panels[0];
    Frame3 = m_panels[1];
    Frame4 = m_panels[2];
    Frame16 = m_panels[3];
    Frame7 = m_panels[4];
    Frame8 = m_panels[5];
    Frame10 = m_panels[6];
    Frame11 = m_panels[7];
    createPerDiemPanel();
    createSettlementPanel();
    createPensionPanel();
    createPercentagePanel();
    createEndOfServicePanel();
    createOvertimePanel();
    createAdditionsPanel();
    createLeavePanel();

    // The special allowances panel: its open and close pictures share one
    // place on the visible strip; the one in front takes the click.
    Frame9 = new ui::Frame(this, QStringLiteral("Frame9"), QString(), -5775, 3360, 6390, 3735);
    Text1 = new QPlainTextEdit(Frame9);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(Text1, 90, 90, 5640, 3555);
    ui::nameAfter(Text1, {text(u"البدلات والمكافآت")});
    Image2[0] = new ui::Picture(Frame9, QStringLiteral("Image2(0)"), QStringLiteral(":/icons/close.svg"), QString());
    Image2[0]->setAccessibleName(QStringLiteral("إغلاق البدلات والمكافآت"));
    Image2[1] = new ui::Picture(Frame9, QStringLiteral("Image2(1)"), QStringLiteral(":/icons/open.svg"),
                                QStringLiteral("فتح البدلات والمكافآت"));
    for (ui::Picture *picture : Image2)
        place(picture, 5850, 1620, 450, 450);
}

