// The career planner and the comparison windows driven through their
// controls: the planner starts from and follows the main window's choice,
// a promotion tick changes the rows after it, a category without promotion
// rules disables the ticks, the inputs survive a restart, a teacher on the
// ranks of 1441 is promoted to the next rank and moves on to the next
// level, and the comparison shows two positions, their tables and their
// difference. Figures are worked by hand from the scales of 1426 (rank 5:
// 3670 + 230 a step; rank 6: 4390 + 265 a step), today's general scale
// (rank 6: 6065 + 305 a step) and the teachers' ranks of 1441.

#include "form1_driver.h"
#include "messages_seen.h"
#include "output_reading.h"
#include "ui/plan/compare_window.h"
#include "ui/plan/plan_model.h"
#include "ui/plan/plan_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

using drive::clickRow;
using drive::clickRowAt;

namespace {

// The passing note a window shows, if it shows one.
QString noteShownIn(const QWidget *window)
{
    const auto *note = window->findChild<QLabel *>(QStringLiteral("PassingNote"));
    return note && note->isVisible() ? note->text() : QString();
}

// A cell of a table view as its model gives it.
QVariant cell(const QTableView *table, int r, int c, int role = Qt::DisplayRole)
{
    return table->model()->index(r, c).data(role);
}

QStringList column(const QTableView *table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        texts << cell(table, r, c).toString();
    return texts;
}

bool tickable(const QTableView *table, int r)
{
    return table->model()->flags(table->model()->index(r, PlanModel::Promotion)) & Qt::ItemIsUserCheckable;
}

void setTick(QTableView *table, int r, Qt::CheckState state)
{
    table->model()->setData(table->model()->index(r, PlanModel::Promotion), state, Qt::CheckStateRole);
}

// A click on a row's tick box, at the cell's right end in a right-to-left
// table.
void clickTick(QTableView *table, int r)
{
    const QRect box = table->visualRect(table->model()->index(r, PlanModel::Promotion));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(box.right() - 8, box.center().y()));
}

// Text typed into a field over what it held, as the user types it.
void typeInto(ui::Field *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

const QString TodaysEdition = QStringLiteral("السلالم المعمول بها حالياً");

} // namespace

class TestPlanner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void plannerFollowsTheMainWindow();
    void aTickChangesTheRowsAfterIt();
    void otherGroupsCannotBePromoted();
    void inputsSurviveARestart();
    void comparisonOfTwoPositions();
    void teacherOf1441PromotedToTheNextRank();
    void comparisonAcrossEditions();
    void planCopiesAsCells();
    void copiedTablesNameTheRetirementLaw_data();
    void copiedTablesNameTheRetirementLaw();
    void buttonsUnderTheTablesDoWhatTheirMenusDo();
    void birthDatePlansToRetirement();
    void escapeInAFieldClosesThePlanner_data();
    void escapeInAFieldClosesThePlanner();
    void aRightClickLeavesTheRowChosen_data();
    void aRightClickLeavesTheRowChosen();

private:
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return control<T>(m_window.get(), name);
    }
    // The planner opened by its picture, as the user does.
    FormPlan *openPlanner() const;
    // The comparison opened from the planner.
    FormCompare *openComparison(FormPlan *planner) const;

    std::unique_ptr<Form1> m_window;
};

void TestPlanner::init()
{
    forgetAllButTheEdition();
    m_window = drive::openMainWindow(drive::in1448());
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("Combo2")), 4)); // rank 5
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("List3(0)")), 2)); // step 3
}

void TestPlanner::cleanup()
{
    m_window.reset();
    forgetAllButTheEdition();
}

FormPlan *TestPlanner::openPlanner() const
{
    drive::click(find(QStringLiteral("ImagePlan")));
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *planner = qobject_cast<FormPlan *>(top); planner && planner->isVisible())
            return QTest::qWaitForWindowExposed(planner) ? planner : nullptr;
    return nullptr;
}

FormCompare *TestPlanner::openComparison(FormPlan *planner) const
{
    drive::click(planner->PlanCompare);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<FormCompare *>(top); found && found->isVisible())
            return found;
    return nullptr;
}

// It opens on the main window's rank and step, with the years up to the
// last step, and follows a new choice there.
void TestPlanner::plannerFollowsTheMainWindow()
{
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    QVERIFY(m_window->isVisible());
    QCOMPARE(planner->PlanPosition->caption(), QStringLiteral("عام - موظف رسمي - المرتبة الخامسة - الدرجة 3 (سلم 1426هـ)"));
    QCOMPARE(planner->PlanYears->value(), QStringLiteral("13"));
    const QTableView *table = planner->PlanTable;
    QCOMPARE(table->model()->rowCount(), 13);
    QCOMPARE(cell(table, 0, PlanModel::Year).toString(), QStringLiteral("1448"));
    QCOMPARE(cell(table, 0, PlanModel::Muharram).toString(), QStringLiteral("1448/01/01"));
    QCOMPARE(column(planner->PlanTable, PlanModel::Basic).mid(0, 3), (QStringList{"4130", "4360", "4590"}));
    QCOMPARE(planner->PlanLastBasic->caption(), QStringLiteral("6890")); // step 15

    // The main window moves to step 1: the planner follows.
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("List3(0)")), 0));
    QCOMPARE(cell(table, 0, PlanModel::Basic).toString(), QStringLiteral("3670"));
    QVERIFY(planner->PlanPosition->caption().contains(QStringLiteral("الدرجة 1 ")));

    // A second click on the picture brings the same window forward.
    QCOMPARE(openPlanner(), planner);
}

// Promoted on 1 Muharram 1450 from rank 5 step 4 (4360), below rank 6's
// 4390: rank 6 step 1, then that year's increment, step 2 (4655); every
// later row goes on from there. Unticked, the rows are rank 5's again.
void TestPlanner::aTickChangesTheRowsAfterIt()
{
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    QTableView *table = planner->PlanTable;
    const QStringList before = column(table, PlanModel::Basic);
    QCOMPARE(before.mid(0, 4), (QStringList{"4130", "4360", "4590", "4820"}));
    QVERIFY(!tickable(table, 0));
    QVERIFY(tickable(table, 2));

    clickTick(table, 2);
    QCOMPARE(cell(table, 2, PlanModel::Basic).toString(), QStringLiteral("4655"));
    QCOMPARE(column(table, PlanModel::Basic).mid(0, 4), (QStringList{"4130", "4360", "4655", "4920"}));
    QCOMPARE(cell(table, 2, PlanModel::Grade).toString(), QStringLiteral("المرتبة السادسة"));
    QCOMPARE(cell(table, 2, PlanModel::Promotion, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY2(cell(table, 2, PlanModel::Step, Qt::ToolTipRole).toString().startsWith(QStringLiteral("ترقية إلى")),
             qPrintable(cell(table, 2, PlanModel::Step, Qt::ToolTipRole).toString()));

    setTick(table, 2, Qt::Unchecked);
    QCOMPARE(column(table, PlanModel::Basic), before);
}

// The military (and every group without promotion rules in the tables):
// increments only, the ticks disabled and the reason shown.
void TestPlanner::otherGroupsCannotBePromoted()
{
    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo3")), drive::Military));
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    QVERIFY(planner->PlanNoPromotion->isVisible());
    QVERIFY(!planner->PlanNoPromotion->caption().isEmpty());
    for (int r = 0; r < planner->PlanTable->model()->rowCount(); ++r)
        QVERIFY(!tickable(planner->PlanTable, r));
    QCOMPARE(cell(planner->PlanTable, 1, PlanModel::Step).toString(), QStringLiteral("2"));
}

// The service, the years and the ticks are the next opening's.
void TestPlanner::inputsSurviveARestart()
{
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    planner->PlanServiceYears->setValue(QStringLiteral("12"));
    planner->PlanServiceMonths->setValue(QStringLiteral("4"));
    planner->PlanYears->setValue(QStringLiteral("6"));
    setTick(planner->PlanTable, 3, Qt::Checked);
    QCOMPARE(cell(planner->PlanTable, 3, PlanModel::Grade).toString(), QStringLiteral("المرتبة السادسة"));

    m_window = drive::openMainWindow(drive::in1448());
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("Combo2")), 4));
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("List3(0)")), 2));
    planner = openPlanner();
    QVERIFY(planner);
    QCOMPARE(planner->PlanServiceYears->value(), QStringLiteral("12"));
    QCOMPARE(planner->PlanServiceMonths->value(), QStringLiteral("4"));
    QCOMPARE(planner->PlanTable->model()->rowCount(), 6);
    QCOMPARE(cell(planner->PlanTable, 3, PlanModel::Promotion, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(cell(planner->PlanTable, 3, PlanModel::Grade).toString(), QStringLiteral("المرتبة السادسة"));
}

// Rank 5 step 3 against rank 6 step 1 by default; another step of the
// second changes its column and the difference.
void TestPlanner::comparisonOfTwoPositions()
{
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    drive::click(planner->PlanCompare);
    auto *compare = planner->findChild<FormCompare *>();
    if (!compare)
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<FormCompare *>(top); found && found->isVisible())
                compare = found;
    QVERIFY(compare);
    const QTableWidget *table = compare->CompareTable;
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("4130"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("4390"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("260"));
    // The total over the default ten years counts them in the plural.
    QCOMPARE(table->item(table->rowCount() - 1, 0)->text(), QStringLiteral("مجموع الصافي خلال 10 سنوات"));

    QVERIFY(drive::chooseEntry(compare->sides[1].step, QStringLiteral("3")));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("4920"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("790"));
    // Net: 4130 x 0.91 + 400 = 4158.3 and 4920 x 0.91 + 600 = 5077.2.
    QCOMPARE(table->item(3, 3)->text(), QStringLiteral("918.9"));
    compare->close();
}

// Ctrl+C in the plan's table puts the whole plan on the clipboard as cells:
// the headings, a row per year, the summary and where it comes from.
void TestPlanner::planCopiesAsCells()
{
    MessagesSeen messages;
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    planner->PlanServiceYears->setValue(QStringLiteral("12"));
    setTick(planner->PlanTable, 2, Qt::Checked);
    planner->PlanTable->setFocus();
    QTest::keyClick(planner->PlanTable, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(messages.shown.isEmpty());

    const QStringList lines = reading::clipboard().split(QRegularExpression(QStringLiteral("\r?\n")));
    // Confirmed at the table by a note counting the years copied.
    QCOMPARE(lines.indexOf(QString()) - 1, 13);
    QCOMPARE(noteShownIn(planner), QStringLiteral("تم نسخ الجدول: 13 صفاً"));
    QVERIFY(lines.size() > 14);
    QCOMPARE(lines[0].split(QLatin1Char('\t')).first(), QStringLiteral("السنة"));
    QCOMPARE(lines[0].split(QLatin1Char('\t')).size(), 12);
    const QStringList promoted = lines[3].split(QLatin1Char('\t'));
    QCOMPARE(promoted.mid(0, 6), (QStringList{"1450", "1450/01/01", promoted[2], "المرتبة السادسة", "2", "4655"}));
    QCOMPARE(promoted.last(), QStringLiteral("نعم"));
    for (const char16_t *line : {u"آخر راتب أساسي: ", u"الراتب التقاعدي في نهاية المدة: ", u"نسبة بدل غلاء المعيشة: 15%",
                                 u"السلم: سلم 1426هـ"})
        QVERIFY2(lines.filter(QString::fromUtf16(line)).size() == 1, qPrintable(QString::fromUtf16(line)));
}

// The plan and the comparison copied under today's edition name the law
// their nets deduct under with its share on the window's day, 16 December
// 2026, when the social insurance law deducts 10% (from August 2026), and
// that each year of them deducts the share of its 1 Muharram; under the
// scales of 1426 the lines stay as they always were, without it.
void TestPlanner::copiedTablesNameTheRetirementLaw_data()
{
    QTest::addColumn<bool>("today");
    QTest::addColumn<QString>("law"); // chosen in the law list; empty to leave it
    QTest::addColumn<bool>("comparison");
    QTest::addColumn<QString>("lawLine");

    const QString civil = QStringLiteral("التقاعد المدني");
    const QString insured = QStringLiteral("نظام التأمينات الاجتماعية (المعيّنون من 1445/12/27هـ)");
    const QString civilLine = QStringLiteral("نظام التقاعد: التقاعد المدني، حسم 9% من الأساسي");
    const QString insuredLine = QStringLiteral("نظام التقاعد: ") + insured
                                + QStringLiteral("، حسم 10% من الأساسي (من 2026/07)، وحسم كل شهر بنسبته");
    QTest::newRow("plan of 1426: the law unsaid") << false << QString() << false << QString();
    QTest::newRow("plan under the civil law") << true << civil << false << civilLine;
    QTest::newRow("plan under the social insurance law") << true << insured << false << insuredLine;
    QTest::newRow("comparison of 1426: the law unsaid") << false << QString() << true << QString();
    QTest::newRow("comparison under the civil law") << true << civil << true << civilLine;
    QTest::newRow("comparison under the social insurance law") << true << insured << true << insuredLine;
}

void TestPlanner::copiedTablesNameTheRetirementLaw()
{
    QFETCH(bool, today);
    QFETCH(QString, law);
    QFETCH(bool, comparison);
    QFETCH(QString, lawLine);

    MessagesSeen messages;
    if (today)
        QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")), TodaysEdition));
    if (!law.isEmpty())
        QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboRegime")), law));
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    QPushButton *copy = planner->PlanCopy;
    FormCompare *compare = comparison ? openComparison(planner) : nullptr;
    if (comparison) {
        QVERIFY(compare);
        copy = compare->CompareCopy;
    }
    drive::click(copy);
    QVERIFY(messages.shown.isEmpty());

    QStringList named;
    for (const QString &line : reading::clipboard().split(QRegularExpression(QStringLiteral("\r?\n"))))
        if (line.startsWith(QStringLiteral("نظام التقاعد")))
            named << line;
    QCOMPARE(named, lawLine.isEmpty() ? QStringList() : QStringList{lawLine});
    if (compare)
        compare->close();
}

// The copy and print buttons under the plan and the comparison do what the
// table's menu does: the whole table as cells with the confirmation, and
// the print question naming the table (answered No here).
void TestPlanner::buttonsUnderTheTablesDoWhatTheirMenusDo()
{
    MessagesSeen messages;
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    drive::click(planner->PlanCompare);
    FormCompare *compare = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<FormCompare *>(top); found && found->isVisible())
            compare = found;
    QVERIFY(compare);

    struct Case {
        QPushButton *copy, *print;
        QString firstHeading, title, copied;
    };
    const Case cases[] = {
        {planner->PlanCopy, planner->PlanPrint, QStringLiteral("السنة"), QStringLiteral("الخطة الوظيفية: "),
         QStringLiteral("تم نسخ الجدول: 13 صفاً")},
        {compare->CompareCopy, compare->ComparePrint, QStringLiteral("البند"), QStringLiteral("مقارنة: "),
         QStringLiteral("تم نسخ الجدول: 7 صفوف")},
    };
    for (const Case &c : cases) {
        messages.shown.clear();
        drive::click(c.copy);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(noteShownIn(c.copy->window()), c.copied);
        QCOMPARE(reading::clipboard().section(QLatin1Char('\t'), 0, 0), c.firstHeading);

        drive::click(c.print);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].kind, messages::Kind::Question);
        QVERIFY2(messages.shown[0].text.startsWith(QStringLiteral("هل تريد طباعة ") + c.title),
                 qPrintable(messages.shown[0].text));
    }
    compare->close();
}

// An assistant teacher of 1441 at level 3 step 3 (8920 + 2 x 340 = 9600),
// promoted on 1 Muharram 1449: 9600 + 340 = 9940 places him on the
// practitioner's level 1 step 6 (7570 + 5 x 500 = 10070), where he serves a
// year before level 2's first step, 10570. Each row names his rank and
// level in full.
void TestPlanner::teacherOf1441PromotedToTheNextRank()
{
    QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")), TodaysEdition));
    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo3")), drive::Education));
    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo1")), QStringLiteral("مساعد معلم / معلم")));
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("Combo2")), 2));
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("List3(0)")), 2));
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    QCOMPARE(planner->PlanPosition->caption(),
             QStringLiteral("تعليم - مساعد معلم / معلم - المستوى الثالث - الدرجة 3 (لائحة الوظائف التعليمية 1441هـ)"));
    QCOMPARE(planner->PlanYears->value(), QStringLiteral("22")); // to level 6's last step
    QVERIFY(!planner->PlanNoPromotion->isVisible());
    QTableView *table = planner->PlanTable;
    QCOMPARE(table->model()->headerData(PlanModel::Grade, Qt::Horizontal).toString(), QStringLiteral("الرتبة والمستوى"));
    QVERIFY(!tickable(table, 0));
    QVERIFY(tickable(table, 1));

    clickTick(table, 1);
    QCOMPARE(cell(table, 1, PlanModel::Promotion, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(column(table, PlanModel::Basic).mid(0, 4), (QStringList{"9600", "10070", "10570", "11090"}));
    QCOMPARE(column(table, PlanModel::Step).mid(0, 4), (QStringList{"3", "6", "1", "2"}));
    QCOMPARE(column(table, PlanModel::Grade).mid(0, 3),
             (QStringList{"مساعد معلم / معلم، المستوى الثالث", "معلم ممارس، المستوى الأول", "معلم ممارس، المستوى الثاني"}));
    QCOMPARE(cell(table, 1, PlanModel::Step, Qt::ToolTipRole).toString(),
             QStringLiteral("ترقية إلى معلم ممارس، المستوى الأول على الدرجة 6"));
    QCOMPARE(cell(table, 2, PlanModel::Grade, Qt::ToolTipRole).toString(),
             QStringLiteral("انتقال إلى المستوى الثاني، الدرجة 1 (بافتراض تقدير «جيد» فأعلى في آخر سنتين)"));
    QVERIFY(tickable(table, 2));

    // Every rank and level the rows may name fits its column, and the window
    // shows the whole table without scrolling across.
    const QFontMetrics cells(table->font());
    for (const QString &grade : column(table, PlanModel::Grade))
        QVERIFY2(cells.horizontalAdvance(grade) < table->columnWidth(PlanModel::Grade), qPrintable(grade));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
}

// A position on the scales of 1426 against the same grade of today's
// edition: each heading names its table, a note says the editions differ,
// and the copied table says where each position's figures come from.
void TestPlanner::comparisonAcrossEditions()
{
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    FormCompare *compare = openComparison(planner);
    QVERIFY(compare);
    QVERIFY(!compare->CompareEditions->isVisible());

    QVERIFY(drive::chooseEntry(compare->sides[1].edition, TodaysEdition));
    QCOMPARE(compare->sides[1].grade->currentText(), QStringLiteral("المرتبة السادسة"));
    const QTableWidget *table = compare->CompareTable;
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("4130"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("6065"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("الوظيفة الأولى\n(سلم 1426هـ)"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("الوظيفة الثانية\n(سلم 1432هـ)"));
    QVERIFY(compare->CompareEditions->isVisible());
    QVERIFY2(compare->CompareEditions->caption().startsWith(
                 QStringLiteral("الوظيفتان من إصدارين مختلفين للسلالم: الأولى من «سلم 1426هـ» والثانية من «السلالم المعمول بها حالياً»")),
             qPrintable(compare->CompareEditions->caption()));

    MessagesSeen messages;
    drive::click(compare->CompareCopy);
    const QStringList lines = reading::clipboard().split(QRegularExpression(QStringLiteral("\r?\n")));
    QCOMPARE(lines[0].split(QLatin1Char('\t')).mid(1, 2),
             (QStringList{"الوظيفة الأولى (سلم 1426هـ)", "الوظيفة الثانية (سلم 1432هـ)"}));
    for (const QString &line : {QStringLiteral("السلم (الوظيفة الأولى): سلم 1426هـ، بتاريخ 1431/01/24هـ"),
                                QStringLiteral("السلم (الوظيفة الثانية): سلم 1432هـ، بتاريخ 1432/06/25هـ"),
                                compare->CompareEditions->caption()})
        QVERIFY2(lines.contains(line), qPrintable(line));

    // Back on one edition: the note goes.
    QVERIFY(drive::chooseEntry(compare->sides[1].edition, QStringLiteral("سلم 1426هـ")));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("4390"));
    QVERIFY(!compare->CompareEditions->isVisible());
    compare->close();
}


// Rank 5 step 3 of 1426 under the civil law, planned on 1448/07/07. Born on
// 1420/01/01 the employee retires on 1480/01/01: 33 rows. Appointed on
// 1440/01/01 he has served 8 years and 6 months; at the end 39 years and 11
// months (479 months) of step 15's 6890: 6875.65. Born on 1390/03/01 he
// retires in 1450 with 9 years and 11 months: no monthly pension.
void TestPlanner::birthDatePlansToRetirement()
{
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    const QTableView *table = planner->PlanTable;
    // Aged 25 on 3 July 2024 with no 240 months of service then, he retires
    // by the transitional table at 780 Gregorian months, on 1486/12/30.
    typeInto(planner->PlanBirthDate, QStringLiteral("1420/01/01"));
    QCOMPARE(planner->PlanYears->value(), QStringLiteral("39"));
    QCOMPARE(table->model()->rowCount(), 39);
    QCOMPARE(cell(table, 38, PlanModel::Year).toString(), QStringLiteral("1486"));
    QVERIFY2(planner->PlanRetirementDay->caption().startsWith(QStringLiteral("يوم التقاعد: 1486/12/30هـ (2064/04/17م)")),
             qPrintable(planner->PlanRetirementDay->caption()));
    QCOMPARE(planner->PlanBirthGregorian->caption(),
             hijri::toGregorian({1420, 1, 1}).toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral("م"));

    typeInto(planner->PlanHireDate, QStringLiteral("1440/01/01"));
    QCOMPARE(planner->PlanServiceYears->value(), QStringLiteral("8"));
    QCOMPARE(planner->PlanServiceMonths->value(), QStringLiteral("6"));
    QCOMPARE(planner->PlanPension->caption(), QStringLiteral("6890"));
    QVERIFY(!planner->PlanNoPension->isVisible());
    QCOMPARE(planner->PlanServiceAtEnd->caption(),
             QStringLiteral("مدة الخدمة يوم التقاعد 1486/12/30هـ: 46 سنة و11 شهراً؛ المدة المحسوبة في التقاعد: 40 سنة"));

    // Fewer years may be chosen; more than to retirement are put back as
    // the field is left.
    typeInto(planner->PlanYears, QStringLiteral("10"));
    QCOMPARE(table->model()->rowCount(), 10);
    QCOMPARE(planner->PlanYearsLimit->caption(), QString());
    typeInto(planner->PlanYears, QStringLiteral("45"));
    QCOMPARE(planner->PlanYearsLimit->caption(), QStringLiteral("حتى سنة التقاعد"));
    QTest::keyClick(planner->PlanYears, Qt::Key_Tab);
    QCOMPARE(planner->PlanYears->value(), QStringLiteral("39"));
    QCOMPARE(table->model()->rowCount(), 39);
    QCOMPARE(planner->PlanYearsLimit->caption(), QStringLiteral("حتى سنة التقاعد"));

    // Born 1390/03/01 he retires on 1450/03/01, his 60th Hijri birthday,
    // and his service is counted to that day: 8 years 6 months and 19
    // more, ten years at the age, which earn a pension.
    typeInto(planner->PlanBirthDate, QStringLiteral("1390/03/01"));
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(planner->PlanPension->caption(), QStringLiteral("1157.06"));
    QVERIFY(!planner->PlanNoPension->isVisible());
    QVERIFY2(planner->PlanServiceAtEnd->caption().startsWith(QStringLiteral("مدة الخدمة يوم التقاعد 1450/03/01هـ: 10 سنوات")),
             qPrintable(planner->PlanServiceAtEnd->caption()));

    // Both dates are the next opening's.
    m_window = drive::openMainWindow(drive::in1448());
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("Combo2")), 4));
    planner = openPlanner();
    QVERIFY(planner);
    QCOMPARE(planner->PlanBirthDate->value(), QStringLiteral("1390/03/01"));
    QCOMPARE(planner->PlanHireDate->value(), QStringLiteral("1440/01/01"));
    QCOMPARE(planner->PlanTable->model()->rowCount(), 3);
}

void TestPlanner::escapeInAFieldClosesThePlanner_data()
{
    QTest::addColumn<QString>("field");
    for (const char *name : {"PlanServiceYears", "PlanServiceMonths", "PlanYears", "PlanBirthDate", "PlanHireDate"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Escape closes the planner from any of its fields, with or without text
// in it, as it does from its table.
void TestPlanner::escapeInAFieldClosesThePlanner()
{
    QFETCH(QString, field);
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    QVERIFY(activate(planner));
    auto *input = control<ui::Field>(planner, field);
    QVERIFY(input);
    input->setFocus();
    QTRY_VERIFY(input->hasFocus());
    QTest::keyClicks(input, QStringLiteral("1"));
    QTest::keyClick(input, Qt::Key_Escape);
    QTRY_VERIFY(!planner->isVisible());
}

void TestPlanner::aRightClickLeavesTheRowChosen_data()
{
    QTest::addColumn<bool>("comparison");
    QTest::addColumn<int>("column"); // the cell right-clicked in the row below

    QTest::newRow("the plan's table, on a promotion tick") << false << int(PlanModel::Promotion);
    QTest::newRow("the plan's table, on a basic") << false << int(PlanModel::Basic);
    QTest::newRow("the comparison's table") << true << 1;
}

// A right click on another row of a table opens its menu and leaves the row
// chosen, and a promotion tick under the pointer, as they were.
void TestPlanner::aRightClickLeavesTheRowChosen()
{
    QFETCH(bool, comparison);
    QFETCH(int, column);

    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    QTableView *table = planner->PlanTable;
    if (comparison) {
        FormCompare *compare = openComparison(planner);
        QVERIFY(compare);
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        table = compare->CompareTable;
    }
    QVERIFY(table->model()->rowCount() > 3);
    const QModelIndex chosen = table->model()->index(1, 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(chosen).center());
    QCOMPARE(table->currentIndex().row(), 1);
    const QModelIndex clicked = table->model()->index(3, column);
    const QVariant tick = clicked.data(Qt::CheckStateRole);
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    QVERIFY(!selected.isEmpty());

    table->scrollTo(clicked);
    QMenu *menu = drive::rightClickAt(table, table->visualRect(clicked).center());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("TableMenu"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QCOMPARE(table->currentIndex(), chosen);
    QCOMPARE(table->selectionModel()->selectedIndexes(), selected);
    QCOMPARE(clicked.data(Qt::CheckStateRole), tick);
    if (comparison)
        table->window()->close();
}

TARVELO_UI_TEST_MAIN(TestPlanner)
#include "tst_ui_plan.moc"
