// The comparison of two positions: their figures and their difference,
// worked by hand from the scales of 1426 (rank r: first step, and the
// increment added for each step above it), and what it says of the tables
// and editions each position's figures come from.

#include "plan_positions.h"

#include "core/numbers/texts.h"
#include "core/plan/comparison.h"
#include "core/plan/plan_tables.h"

#include <QTest>

// Makes exporting::Table usable as a data column, since the headings test keeps whole tables in
// its rows and reads them back with QFETCH. The macro has to stand at global scope.
Q_DECLARE_METATYPE(exporting::Table)

using namespace editions::teacherRank;

// Qt Test pairs a slot with the one of the same name ending in _data: that one fills the rows,
// then the test runs once for each row. Renaming one of a pair without the other leaves QFETCH
// with no data to read. The first test works out figures by hand, the second reads the headings
// and lines built around such figures, and the third follows the headings through the CSV and
// tab-separated exports.
class TestComparison : public QObject
{
    Q_OBJECT

private slots:
    void comparisonOfTwoPositions();
    void comparisonNamesEachTable_data();
    void comparisonNamesEachTable();
    void exportedHeadingsHaveNoBlanksAround_data();
    void exportedHeadingsHaveNoBlanksAround();
};

// Rank 1 step 1 (1725) against rank 2 step 1 (2100), net 1725 x 0.91 + 400
// and 2100 x 0.91 + 400; over two years the second year's steps follow.
void TestComparison::comparisonOfTwoPositions()
{
    const auto rows = plan::comparison(civilServant(1, 1), civilServant(2, 1), Today, 2);
    // The rows below are read by position, so this check comes first: a failed QCOMPARE leaves the
    // function before an index can run past the end.
    QCOMPARE(int(rows.size()), 7);
    QCOMPARE(rows[0].first.text, QStringLiteral("1725"));
    QCOMPARE(rows[0].second.text, QStringLiteral("2100"));
    // The difference is the second position less the first, 2100 - 1725, so it is positive when
    // the second is the higher.
    QCOMPARE(rows[0].difference.text, QStringLiteral("375"));
    QCOMPARE(rows[3].first.text, QStringLiteral("1969.75"));
    // The 400 is the same on both sides and cancels out, which leaves 375 x 0.91 = 341.25.
    QCOMPARE(rows[3].difference.text, QStringLiteral("341.25"));
    // 12 x (1969.75 + 2074.4) = 48529.8; 12 x (2311 + 2438.4) = 56992.8.
    QCOMPARE(rows[6].first.text, QStringLiteral("48529.8"));
    QCOMPARE(rows[6].second.text, QStringLiteral("56992.8"));
    // 56992.8 - 48529.8 is exactly 8463, and the text carries no decimal point for a whole figure.
    QCOMPARE(rows[6].difference.text, QStringLiteral("8463"));
}

// The comparison's headings name each position's table, the lines under
// it say where each position's figures come from and, where a position is
// of a later edition than 1426, the retirement law each deducts under with
// its share on the day, and a note says when the two come from different
// editions.
void TestComparison::comparisonNamesEachTable_data()
{
    QTest::addColumn<model::Selection>("first");
    QTest::addColumn<model::Selection>("second");
    QTest::addColumn<QStringList>("headings");
    // Holds the lines after the program's title, which the test itself puts in front.
    QTest::addColumn<QStringList>("about");

    // Must agree with the day of exportedAt in the test that reads these rows; the hour is not
    // part of the line.
    const QString exported = QStringLiteral("تاريخ التصدير: 1448/07/07هـ الموافق 2026/12/16م");
    const QString of1426 = QStringLiteral("السلم: سلم 1426هـ، بتاريخ 1431/01/24هـ");
    const model::Selection civil1432 =
        on(editions::inForce(), cat::code::GeneralGroup, cat::code::CivilServants, 5, 3);
    // Differs in its rate from the 15% that civilServant gives, so that two positions of one table
    // can disagree on the allowance alone.
    model::Selection at10 = civilServant(6, 1);
    at10.costOfLivingPercent = 10;
    const QString civilLaw = QStringLiteral("نظام التقاعد: التقاعد المدني، حسم 9% من الأساسي");
    // On 16 December 2026 the social insurance law deducts 10%, and on the
    // day it came into force 9%.
    const auto onDay = [](model::Selection s, QDate day, retirement::Law law) {
        // The selection is taken by value, so civil1432 stays unchanged and can serve several
        // rows.
        s.day = day;
        s.civilLaw = law;
        return s;
    };
    // This inForce is a date; the edition of the same name is reached through editions::inForce().
    const QDate december2026(2026, 12, 16), inForce(2024, 7, 3);
    const QString of1432 = QStringLiteral("السلم: سلم 1432هـ، بتاريخ 1432/06/25هـ");
    const QString noAllowance = QStringLiteral("بدل غلاء المعيشة: لا يوجد في سلم 1432هـ");

    // The expected lines keep a fixed order: tables, retirement law, export date, allowance, then
    // the note on editions. One position of a later edition is enough to bring in the law line,
    // and as both deduct under the same law it appears once, naming neither position.
    QTest::newRow("1426 against a teacher's rank of today: both tables, both rates, the editions apart")
        << civilServant(5, 3) << teacher1441(Practitioner, 1, 1)
        << QStringList{"الوظيفة الأولى (سلم 1426هـ)", "الوظيفة الثانية (لائحة الوظائف التعليمية 1441هـ)"}
        << QStringList{"السلم (الوظيفة الأولى): سلم 1426هـ، بتاريخ 1431/01/24هـ",
                       "السلم (الوظيفة الثانية): لائحة الوظائف التعليمية 1441هـ، بتاريخ 1440هـ", civilLaw, exported,
                       "نسبة بدل غلاء المعيشة (الوظيفة الأولى): 15%",
                       "بدل غلاء المعيشة (الوظيفة الثانية): لا يوجد في لائحة الوظائف التعليمية 1441هـ",
                       "الوظيفتان من إصدارين مختلفين للسلالم: الأولى من «سلم 1426هـ» والثانية من «السلالم المعمول "
                       "بها حالياً»، فالفرق بينهما يشمل فرق السلالم لا فرق الوظيفتين وحده"};
    // The note depends on the editions, not on the tables: here the tables differ but the edition
    // is one, so no note is expected.
    QTest::newRow("two tables of today's edition: both named, no note")
        << civil1432 << teacher1441(Practitioner, 1, 1)
        << QStringList{"الوظيفة الأولى (سلم 1432هـ)", "الوظيفة الثانية (لائحة الوظائف التعليمية 1441هـ)"}
        << QStringList{"السلم (الوظيفة الأولى): سلم 1432هـ، بتاريخ 1432/06/25هـ",
                       "السلم (الوظيفة الثانية): لائحة الوظائف التعليمية 1441هـ، بتاريخ 1440هـ", civilLaw, exported,
                       "بدل غلاء المعيشة (الوظيفة الأولى): لا يوجد في سلم 1432هـ",
                       "بدل غلاء المعيشة (الوظيفة الثانية): لا يوجد في لائحة الوظائف التعليمية 1441هـ"};
    // Both positions are of 1426, so no law line is expected, while the differing rates split the
    // allowance line in two.
    QTest::newRow("one table at two rates: the table once, each rate")
        << civilServant(5, 3) << at10 << QStringList{"الوظيفة الأولى (سلم 1426هـ)", "الوظيفة الثانية (سلم 1426هـ)"}
        << QStringList{of1426, exported, "نسبة بدل غلاء المعيشة (الوظيفة الأولى): 15%",
                       "نسبة بدل غلاء المعيشة (الوظيفة الثانية): 10%"};
    QTest::newRow("one table and rate: the lines of one source")
        << civilServant(5, 3) << civilServant(6, 1)
        << QStringList{"الوظيفة الأولى (سلم 1426هـ)", "الوظيفة الثانية (سلم 1426هـ)"}
        << QStringList{of1426, exported, "نسبة بدل غلاء المعيشة: 15%"};
    // The reverse of the row with two tables of one edition: the table is shared, yet the editions
    // differ, so the note appears although the table is named once.
    QTest::newRow("a category today's edition leaves on 1426: one table, the editions apart")
        << on(editions::inForce(), cat::code::GeneralGroup, cat::code::DailyWage, 0, 1)
        << on(editions::base(), cat::code::GeneralGroup, cat::code::DailyWage, 0, 1)
        << QStringList{"الوظيفة الأولى (سلم 1426هـ)", "الوظيفة الثانية (سلم 1426هـ)"}
        << QStringList{of1426, civilLaw, exported, "نسبة بدل غلاء المعيشة: 15%",
                       "الوظيفتان من إصدارين مختلفين للسلالم: الأولى من «السلالم المعمول بها حالياً» والثانية من "
                       "«سلم 1426هـ»، فالفرق بينهما يشمل فرق السلالم لا فرق الوظيفتين وحده"};
    // Each kind of line is merged or split by itself: the table and the allowance are shared and
    // given once, while the law is given for each position, at 10% and 9%.
    QTest::newRow("law: the social insurance law against the civil law, each side its own")
        << onDay(civil1432, december2026, retirement::Law::SocialInsurance)
        << onDay(civil1432, december2026, retirement::Law::Civil)
        << QStringList{"الوظيفة الأولى (سلم 1432هـ)", "الوظيفة الثانية (سلم 1432هـ)"}
        << QStringList{of1432,
                       "نظام التقاعد (الوظيفة الأولى): نظام التأمينات الاجتماعية (المعيّنون من 1445/12/27هـ)، "
                       "حسم 10% من الأساسي (من 2026/07)، وحسم كل شهر بنسبته",
                       "نظام التقاعد (الوظيفة الثانية): التقاعد المدني، حسم 9% من الأساسي", exported, noAllowance};
    // Here the law is the shared line, and the tables and allowances are split. On this day its
    // share is still 9%, the same as the civil law's, so the text is what tells the two laws
    // apart.
    QTest::newRow("law: both under the social insurance law on its first day, once")
        << onDay(civil1432, inForce, retirement::Law::SocialInsurance)
        << onDay(teacher1441(Practitioner, 1, 1), inForce, retirement::Law::SocialInsurance)
        << QStringList{"الوظيفة الأولى (سلم 1432هـ)", "الوظيفة الثانية (لائحة الوظائف التعليمية 1441هـ)"}
        << QStringList{"السلم (الوظيفة الأولى): سلم 1432هـ، بتاريخ 1432/06/25هـ",
                       "السلم (الوظيفة الثانية): لائحة الوظائف التعليمية 1441هـ، بتاريخ 1440هـ",
                       "نظام التقاعد: نظام التأمينات الاجتماعية (المعيّنون من 1445/12/27هـ)، حسم 9% من الأساسي "
                       "(من 2024/07/03)، وحسم كل شهر بنسبته",
                       exported, "بدل غلاء المعيشة (الوظيفة الأولى): لا يوجد في سلم 1432هـ",
                       "بدل غلاء المعيشة (الوظيفة الثانية): لا يوجد في لائحة الوظائف التعليمية 1441هـ"};
    // Expects the same lines as the row with one table and rate, although both selections carry
    // the social insurance law.
    QTest::newRow("law: the social insurance law chosen under 1426 leaves the lines as they were")
        << onDay(civilServant(5, 3), december2026, retirement::Law::SocialInsurance)
        << onDay(civilServant(6, 1), december2026, retirement::Law::SocialInsurance)
        << QStringList{"الوظيفة الأولى (سلم 1426هـ)", "الوظيفة الثانية (سلم 1426هـ)"}
        << QStringList{of1426, exported, "نسبة بدل غلاء المعيشة: 15%"};
}

void TestComparison::comparisonNamesEachTable()
{
    QFETCH(model::Selection, first);
    QFETCH(model::Selection, second);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, about);

    const QDateTime exportedAt(QDate(2026, 12, 16), QTime(9, 41));
    // The export moment is passed in rather than read from the clock, which keeps the expected
    // date line the same on every run.
    const exporting::Table table =
        plan::comparisonTable(first, second, plan::comparison(first, second, Today, 2), exportedAt);
    // Takes columns 1 and 2, the two positions; the other headings are not compared here.
    QCOMPARE(table.header.mid(1, 2), headings);
    // The whole list is compared, so a line that is extra, missing or out of order fails the row.
    QCOMPARE(table.about, QStringList{texts::programTitle()} + about);
}

// Every table that leaves the program, as CSV, as cells or on a page, heads
// its columns with the headings alone, no blank before or after one.
void TestComparison::exportedHeadingsHaveNoBlanksAround_data()
{
    QTest::addColumn<exporting::Table>("table");
    // Left empty where the row expects no particular last heading.
    QTest::addColumn<QString>("netHeading");

    const QDateTime exportedAt(QDate(2026, 12, 16), QTime(9, 41));
    // The two selections differ in netWithCostOfLiving alone, which is what turns the plain net
    // heading into the one with +15%.
    model::Selection withAllowance = civilServant(5, 1);
    withAllowance.netWithCostOfLiving = true;
    model::Selection without = civilServant(5, 1);
    without.netWithCostOfLiving = false;
    QTest::newRow("step table, net without the allowance")
        << plan::stepTable(model::stepModel(without)) << QStringLiteral("الصافي");
    QTest::newRow("step table, net with the allowance")
        << plan::stepTable(model::stepModel(withAllowance)) << QStringLiteral("الصافي +15%");
    plan::Input in;
    in.start = without;
    in.today = Today;
    QTest::newRow("career plan") << plan::planTable(without, plan::careerPlan(in)) << QString();
    QTest::newRow("comparison") << plan::comparisonTable(without, withAllowance,
                                                         plan::comparison(without, withAllowance, Today, 2), exportedAt)
                                << QString();
}

void TestComparison::exportedHeadingsHaveNoBlanksAround()
{
    QFETCH(exporting::Table, table);
    QFETCH(QString, netHeading);

    if (!netHeading.isEmpty())
        QCOMPARE(table.header.last(), netHeading);
    QString csv = QString::fromUtf8(exporting::csv(table));
    // A byte order mark still present after decoding would count as part of the first heading and
    // make it differ from the bare text.
    if (csv.startsWith(QChar(0xFEFF)))
        csv.remove(0, 1);
    // Splitting at each comma relies on headings that contain none; one that did would yield extra
    // fields and fail the size check below.
    const QStringList csvHeader = csv.section(QStringLiteral("\r\n"), 0, 0).split(u',');
    // Rows are cut at a bare line feed, so a carriage return before it would stay on the last
    // heading and fail the comparison with the CSV.
    const QStringList cellsHeader = exporting::tabSeparated(table).section(u'\n', 0, 0).split(u'\t');
    QCOMPARE(csvHeader.size(), table.header.size());
    QCOMPARE(cellsHeader, csvHeader);
    for (const QString &heading : csvHeader) {
        // Has to come before the next check, because front() and back() need a string that is not
        // empty.
        QVERIFY2(!heading.isEmpty(), qPrintable(csv));
        QVERIFY2(!heading.front().isSpace() && !heading.back().isSpace(), qPrintable(heading));
    }
}

// Runs the tests without creating an application object, so nothing they call may depend on one or
// on its event loop.
QTEST_APPLESS_MAIN(TestComparison)
#include "tst_core_comparison.moc"
