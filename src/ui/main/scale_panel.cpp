#include "ui/main/scale_panel.h"

#include "core/numbers/numbers.h"

#include <QPushButton>
#include <QScrollBar>

using ui::place;

namespace {

QString text(const char16_t *s) { return QString::fromUtf16(s); }

} // namespace

ScalePanel::ScalePanel(QWidget *window, QObject *marks)
    : QFrame(window)
{

    setObjectName(QStringLiteral("Picture4"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setMouseTracking(true);
    installEventFilter(marks);
    place(this, 4320, 0, 5700, 7095);

    // Toolbar: Command4 at the left end, then the pictures reading right to
    // left Image3, Image5, Image6, Image4, Image7.
    auto *command4 = new ui::LiteralButton(this, QStringLiteral("Command4"), QStringLiteral(">>"));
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
        *tool.member = new ui::Picture(this, QString::fromLatin1(tool.name),
                                       QString::fromLatin1(tool.resource), text(tool.tooltip));
        place(*tool.member, left, 75, 450, 450);
        (*tool.member)->setMouseTracking(true);
        (*tool.member)->installEventFilter(marks);
        left += 480;
    }

    auto *dateBox = new QFrame(this);
    dateBox->setObjectName(QStringLiteral("DateBox"));
    dateBox->setFrameShape(QFrame::StyledPanel);
    dateBox->setFrameShadow(QFrame::Sunken);
    place(dateBox, 2940, 60, 2685, 480);
    Label9 = new ui::Label(dateBox, QStringLiteral("Label9"));
    Label9->setAlignment(Qt::AlignCenter);
    place(Label9, 15, 15, 2655, 450);

    // Links: "المزيد ....." on the right, the health scale picture, then the
    // incentives link.
    Label30 = new ui::Label(this, QStringLiteral("Label30"), QStringLiteral("المزيد ....."));
    Label30->setToolTip(QStringLiteral("المزيد"));
    Label30->setCursor(Qt::PointingHandCursor);
    Label30->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(Label30, 2370, 660, 960, 300);
    Image8 = new ui::Picture(this, QStringLiteral("Image8"), QStringLiteral(":/icons/health.svg"),
                             QStringLiteral("سلم رواتب الوظائف الصحية الجديد"));
    place(Image8, 1920, 645, 330, 330);
    Label31 = new ui::Label(this, QStringLiteral("Label31"), QStringLiteral("الحوافز المقررة "));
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
        link->installEventFilter(marks);
    }

    // Selection lists.
    Combo3 = new ui::ListBox(this, QStringLiteral("Combo3"));
    place(Combo3, 3405, 660, 2220, 1335);
    ui::nameAfter(Combo3, {text(u"السلالم")});
    Combo1 = new ui::ListBox(this, QStringLiteral("Combo1"));
    place(Combo1, 3405, 2055, 2220, 2085);
    ui::nameAfter(Combo1, {text(u"الفئات")});
    Combo2 = new ui::ListBox(this, QStringLiteral("Combo2"));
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
        auto *heading = new ui::Label(this, ui::designName("Label1", column.heading), text(column.caption));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFrameShape(QFrame::StyledPanel);
        place(heading, column.left, 1020, column.width, 300);
        Label1[column.heading] = heading;

        auto *list = new ui::ListBox(this, ui::designName("List3", column.list));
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
    Check1 = new ui::PushOption(this, QStringLiteral("Check1"), QStringLiteral("+10%"), false);
    Check1->setToolTip(QStringLiteral("إضافة 10% على الصافي"));
    ui::nameAfter(Check1, {text(u"إضافة بدل غلاء المعيشة على الصافي")});
    place(Check1, 4620, 6570, 1005, 420);
    auto *command2 = new QPushButton(QStringLiteral("تحسين المستوى للمعلمين"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setEnabled(false);
    place(command2, 2280, 6570, 2280, 420);
    Command2 = command2;
    Label50 = new ui::Label(this, QStringLiteral("Label50"), QStringLiteral("المبالغ بالريال السعودي"));
    Label50->setAlignment(Qt::AlignCenter);
    place(Label50, 75, 6570, 2145, 420);

    Shape6 = new QWidget(this);
    Shape6->setObjectName(QStringLiteral("Shape6"));
    Shape6->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape6->installEventFilter(marks); // painted in eventFilter
    Shape6->hide();
}

void ScalePanel::drawStepTable(const model::StepModel &m)
{
    if (m.table != m_shownTable) {
        m_shownTable = m.table;
        for (ui::ListBox *list : List3)
            list->clearEntries();
        const std::vector<steps::StepRow> &rows = m.rows();
        for (int n = 1; n <= int(rows.size()); ++n) {
            const steps::StepRow &row = rows[std::size_t(n - 1)];
            List3[0]->addEntry(num::format00(n));
            List3[1]->addEntry(row.basic.text, 0, row.basic.how);
            List3[2]->addEntry(row.netColumn.text, 0, row.netColumn.how);
        }
        for (ui::ListBox *list : List3)
            list->selectRow(0);
    }
    for (ui::ListBox *list : List3)
        list->selectRow(m.selection.stepIndex);
}

void ScalePanel::showRate(const QString &rate)
{
    Check1->setToolTip(QStringLiteral("إضافة ") + rate + QStringLiteral(" على الصافي"));
}
