/*
 * Holds the pay editions to figures written by hand, for the edition now in force and the older
 * base edition behind it. Every test but the last is a pair: a _data method fills rows, and QtTest
 * runs the method of the same name once for each row. The rank tests go through today() and
 * rankOf1432(), and ranks() also takes the same rank through the step model, so the two paths must
 * agree. coverage() asks which table serves a grade and when the base edition steps in, and the
 * last test fixes the order, names and keys of the editions.
 */
#include "core/calc/steps.h"
#include "core/editions/editions.h"
#include "core/model/step_model.h"
#include "core/numbers/numbers.h"

#include <QTest>

// The expected figures are the published 1432 general scale and per diem
// rates written out by hand, never computed from the table under test.

namespace {

// The transport column is a plain int, while the looked-up figure is an optional. A negative
// number can't be an allowance, so it can stand for "none" in a row without being confused with an
// amount of 0.
constexpr int kNoTransport = -1;

// Gives a reference to the edition itself, not a copy. The last test compares its address with the
// list's entries, and that would fail on a copy.
const editions::Edition &today()
{
    return editions::bySettingsKey(u"1432");
}

// A civil servant's rank under today's general scale.
std::optional<editions::GradeFigures> rankOf1432(int rank)
{
    // The table is chosen with grade 1 whatever the rank, and only the lookup inside it uses the
    // rank. A key outside the scale is therefore tested against this table and can't be sent to
    // the base edition's table first.
    return editions::gradeFigures(editions::tableOf(today(), 1, 1, 1), 1, qint16(rank));
}

} // namespace

class TestEditions : public QObject {
    Q_OBJECT

private slots:
    void ranks_data();
    void ranks();
    void perDiemBandEdges_data();
    void perDiemBandEdges();
    void keysOutsideTheScaleHaveNothing_data();
    void keysOutsideTheScaleHaveNothing();
    void coverage_data();
    void coverage();
    void editionNamesInListOrder();
};

// Ranks 1 to 10 have 15 steps, then each higher rank has one fewer, down to 10 at rank 15. The
// last step is reached after one rise fewer than there are steps: rank 1 goes from 3000 to 4890 in
// 14 rises, 135 each on average.
void TestEditions::ranks_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("firstStep");
    QTest::addColumn<QString>("lastStep");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("transport");
    QTest::addColumn<QString>("domesticPerDiem");

    QTest::newRow("rank 1") << 1 << "3000" << "4890" << 15 << 500 << "150";
    QTest::newRow("rank 2") << 2 << "3430" << "5740" << 15 << 500 << "150";
    QTest::newRow("rank 3") << 3 << "3945" << "6605" << 15 << 500 << "150";
    QTest::newRow("rank 4") << 4 << "4530" << "7750" << 15 << 500 << "200";
    QTest::newRow("rank 5") << 5 << "5240" << "8950" << 15 << 500 << "200";
    QTest::newRow("rank 6") << 6 << "6065" << "10335" << 15 << 700 << "320";
    QTest::newRow("rank 7") << 7 << "7010" << "12120" << 15 << 700 << "400";
    QTest::newRow("rank 8") << 8 << "8010" << "13820" << 15 << 700 << "400";
    QTest::newRow("rank 9") << 9 << "9275" << "15855" << 15 << 700 << "600";
    QTest::newRow("rank 10") << 10 << "10275" << "17415" << 15 << 700 << "600";
    QTest::newRow("rank 11, 14 steps") << 11 << "11815" << "18705" << 14 << 900 << "600";
    QTest::newRow("rank 12, 13 steps") << 12 << "13435" << "20275" << 13 << 900 << "700";
    QTest::newRow("rank 13, 12 steps") << 13 << "15180" << "21835" << 12 << 900 << "700";
    QTest::newRow("rank 14, 11 steps") << 14 << "17015" << "24015" << 11 << 1200 << "800";
    QTest::newRow("rank 15, 10 steps, no transport") << 15 << "20855" << "28640" << 10 << kNoTransport << "800";
}

// Each rank's row, its last step reached through the step arithmetic the step
// table uses.
void TestEditions::ranks()
{
    QFETCH(int, rank);
    QFETCH(QString, firstStep);
    QFETCH(QString, lastStep);
    QFETCH(int, steps);
    QFETCH(int, transport);
    QFETCH(QString, domesticPerDiem);

    const auto p = rankOf1432(rank);
    // A failed QVERIFY returns from the test function, so the lines below may dereference the
    // optional.
    QVERIFY(p);
    QCOMPARE(p->stepCount, steps);
    QCOMPARE(num::plain(p->steps.firstBasic), firstStep);
    QVERIFY(p->domesticPerDiem);
    QCOMPARE(num::plain(*p->domesticPerDiem), domesticPerDiem);

    // Second path to the same rank: a selection as the step table takes it, with the edition set
    // explicitly. The figures it yields must match the ones looked up directly above.
    model::Selection s;
    s.edition = &today();
    s.groupCode = 1;
    s.categoryCode = 1;
    s.gradeCode = qint16(rank);
    const steps::Grade grade = model::gradeOf(s);
    const std::vector<double> basics = steps::stepBasics(grade);
    // Comparing the size comes before front() and back(), which need a non-empty vector. Each row
    // expects at least 10 steps, so passing this line guarantees it.
    QCOMPARE(int(basics.size()), steps);
    QCOMPARE(num::plain(basics.front()), firstStep);
    QCOMPARE(num::plain(basics.back()), lastStep);

    // "None" is told apart from an amount; the step table pays nothing then.
    if (transport == kNoTransport) {
        // The same absence takes two forms: an empty optional in the edition's figures, and 0 in
        // the grade that the step arithmetic works with.
        QVERIFY(!p->transport);
        QCOMPARE(grade.transport, 0.0);
    } else {
        QVERIFY(p->transport);
        QCOMPARE(*p->transport, double(transport));
        QCOMPARE(grade.transport, double(transport));
    }
}

// Rows sit on the edges of the bands, where a limit moved by one rank would show: rank 3 gets 150
// and rank 4 gets 200. The amounts abroad in these rows are 1.65, 1.8, 1.95 and 2.1 times the
// domestic one, halves going up to a whole number, so 150 × 1.65 = 247.5 is written 248.
void TestEditions::perDiemBandEdges_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("domestic");
    QTest::addColumn<QString>("abroadC");
    QTest::addColumn<QString>("abroadB");
    QTest::addColumn<QString>("abroadA");
    QTest::addColumn<QString>("abroadHighest");

    QTest::newRow("band 1-3 ends at rank 3") << 3 << "150" << "248" << "270" << "293" << "315";
    QTest::newRow("band 4-5 starts at rank 4") << 4 << "200" << "330" << "360" << "390" << "420";
    QTest::newRow("band 4-5 ends at rank 5") << 5 << "200" << "330" << "360" << "390" << "420";
    QTest::newRow("band 6 alone") << 6 << "320" << "528" << "576" << "624" << "672";
    QTest::newRow("band 7-8 ends at rank 8") << 8 << "400" << "660" << "720" << "780" << "840";
    QTest::newRow("band 9-11 starts at rank 9") << 9 << "600" << "990" << "1080" << "1170" << "1260";
    QTest::newRow("band 9-11 ends at rank 11") << 11 << "600" << "990" << "1080" << "1170" << "1260";
    QTest::newRow("band 12-13 starts at rank 12") << 12 << "700" << "1155" << "1260" << "1365" << "1470";
    QTest::newRow("band 12-13 ends at rank 13") << 13 << "700" << "1155" << "1260" << "1365" << "1470";
    QTest::newRow("band 14-15 starts at rank 14") << 14 << "800" << "1320" << "1440" << "1560" << "1680";
}

void TestEditions::perDiemBandEdges()
{
    QFETCH(int, rank);
    QFETCH(QString, domestic);
    QFETCH(QString, abroadC);
    QFETCH(QString, abroadB);
    QFETCH(QString, abroadA);
    QFETCH(QString, abroadHighest);

    const auto p = rankOf1432(rank);
    QVERIFY(p && p->domesticPerDiem && p->abroadPerDiem);
    QCOMPARE(num::plain(*p->domesticPerDiem), domestic);

    // Indexes the amounts by the category's own numeric value, so the order of the enumerators and
    // the order of the stored amounts have to stay in step.
    const auto abroad = [&p](editions::CountryCategory category) {
        return num::plain((*p->abroadPerDiem)[std::size_t(category)]);
    };
    QCOMPARE(abroad(editions::CountryCategory::C), abroadC);
    QCOMPARE(abroad(editions::CountryCategory::B), abroadB);
    QCOMPARE(abroad(editions::CountryCategory::A), abroadA);
    QCOMPARE(abroad(editions::CountryCategory::Highest), abroadHighest);
}

// Keys 0 and 16 lie just outside either end of the ranks. Key 31 is a real grade of category 2, as
// coverage_data() shows, and must still not be found under category 1.
void TestEditions::keysOutsideTheScaleHaveNothing_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("daily wage, key 0") << 0;
    QTest::newRow("one past rank 15") << 16;
    QTest::newRow("employee rank 31") << 31;
    QTest::newRow("health consultant level 1, key 911") << 911;
}

void TestEditions::keysOutsideTheScaleHaveNothing()
{
    QFETCH(int, key);

    QVERIFY(!rankOf1432(key));
}

// Coverage is decided by grade as well as by category: among the officers, 108 has a table in this
// edition while 109 and 1010 do not.
void TestEditions::coverage_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("table"); // empty: the base edition's, with the note

    const QString scale1432 = QStringLiteral("سلم 1432هـ");
    QTest::newRow("civil servants") << 1 << 1 << 1 << scale1432;
    QTest::newRow("staff") << 1 << 2 << 31 << scale1432;
    QTest::newRow("workers") << 1 << 3 << 44 << scale1432;
    QTest::newRow("item 105: none today") << 1 << 8 << 0 << QString();
    QTest::newRow("teachers' rank of 1441") << 5 << 11 << 1101 << QStringLiteral("لائحة الوظائف التعليمية 1441هـ");
    QTest::newRow("university teaching staff") << 5 << 6 << 61 << scale1432;
    QTest::newRow("old health scale: superseded") << 2 << 91 << 1 << QString();
    QTest::newRow("officers, major general") << 3 << 100 << 108 << scale1432;
    QTest::newRow("officers, lieutenant general: none today") << 3 << 100 << 109 << QString();
    QTest::newRow("officers, general: none today") << 3 << 100 << 1010 << QString();
    QTest::newRow("enlisted") << 3 << 101 << 117 << scale1432;
    QTest::newRow("judges, renamed top grade") << 4 << 102 << 1310 << scale1432;
    QTest::newRow("public prosecution") << 4 << 103 << 1501 << QStringLiteral("سلم النيابة العامة 1436هـ");
}

void TestEditions::coverage()
{
    QFETCH(int, group);
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(QString, table);

    // One column carries two expectations. An empty name means that fallsBack() must be true and
    // that tableOf() must return the base edition's table; any other name means the opposite, and
    // is the name to find.
    const bool covered = !table.isEmpty();
    QCOMPARE(editions::fallsBack(today(), group, qint16(category), qint16(grade)), !covered);
    QCOMPARE(editions::tableOf(today(), group, qint16(category), qint16(grade)).name.toString(),
             covered ? table : QStringLiteral("سلم 1426هـ"));
    // The base edition never falls back.
    QVERIFY(!editions::fallsBack(editions::base(), group, qint16(category), qint16(grade)));
}

void TestEditions::editionNamesInListOrder()
{
    const auto known = editions::all();
    // The size is settled first because the lines below index entries 0 and 1.
    QCOMPARE(known.size(), std::size_t(2));
    // Editions are compared by address here and below: the list, the key lookup and the accessors
    // must all hand out the same objects.
    QVERIFY(known[0] == &editions::base());
    QCOMPARE(known[0]->name.toString(), QStringLiteral("سلم 1426هـ"));
    QCOMPARE(known[1]->name.toString(), QStringLiteral("السلالم المعمول بها حالياً"));
    QVERIFY(&editions::inForce() == &today());
    QVERIFY(known[1] == &today());
    // Remembered by key; an unknown key is the base edition.
    QVERIFY(&editions::bySettingsKey(u"1426") == &editions::base());
    QVERIFY(&editions::bySettingsKey(u"1999") == &editions::base());
    // The names figures carry, and whether the windows name them.
    const editions::PayTable &base = *editions::base().tables.front();
    QCOMPARE(base.name.toString(), QStringLiteral("سلم 1426هـ"));
    QVERIFY(!base.namedInFigures);
    QCOMPARE(editions::tableOf(today(), 1, 1, 1).name.toString(), QStringLiteral("سلم 1432هـ"));
    QVERIFY(editions::tableOf(today(), 1, 1, 1).namedInFigures);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestEditions)
#include "tst_core_editions.moc"
