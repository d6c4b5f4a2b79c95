/*
 * Checks the allowance rates looked up by category, grade and step, and the flag for the teachers'
 * level improvement in the step model. Fixed rows pin the four rate texts at band edges and
 * exceptions, and further rows name combinations that must give no rates at all. A walk over the
 * whole catalogue then ties the two together: a step has rates exactly when its grade is not among
 * those listed as having none. The improvement check goes through a model selection instead, built
 * from a position in the grade list.
 */
#include "core/catalogue/allowance_rates.h"
#include "core/model/step_model.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/grade_parameters.h"
#include "core/numbers/numbers.h"

#include <QTest>

namespace {

// The order here is the order of the expected lists in rates_data(): both per diems, domestic
// first, then both transports. Changing one without the other compares the wrong fields.
QStringList textsOf(const cat::AllowanceRates &r)
{
    return {r.domesticPerDiem, r.externalPerDiem, r.domesticTransport, r.externalTransport};
}

// Grades whose rate fields stay empty.
bool withoutRates(qint16 category, qint16 grade)
{
    // everyStepOfTheCatalogueIsCovered() takes this as the full list of exceptions, so a grade
    // that gains or loses its rates must be changed here as well as in the rows of noRule_data().
    return category == 8 || category == cat::code::Investigation
           || (category == cat::code::Judges && grade == 1310);
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row; the
// catalogue walk has no such partner and runs once.
class TestRates : public QObject {
    Q_OBJECT

private slots:
    void rates_data();
    void rates();
    void noRule_data();
    void noRule();
    void everyStepOfTheCatalogueIsCovered();
    void improvementButton_data();
    void improvementButton();
};

void TestRates::rates_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("texts");

    // The domestic transport of some grades is this wording instead of an amount, which is why the
    // rates are compared as text.
    const QString car = cat::kCarInsteadOfTransport.toString();

    QTest::newRow("official rank 3, top of the lowest band")
        << 1 << 3 << 1 << QStringList{"113", "169", "13.33", "13.33"};
    QTest::newRow("official rank 4 has the rates of rank 5")
        << 1 << 4 << 1 << QStringList{"150", "225", "13.33", "13.33"};
    QTest::newRow("official rank 5, any step")
        << 1 << 5 << 15 << QStringList{"150", "225", "13.33", "13.33"};
    QTest::newRow("official rank 14, external transport 300")
        << 1 << 14 << 1 << QStringList{"600", "900", "20", "300"};
    QTest::newRow("official rank 15, domestic transport 50")
        << 1 << 15 << 1 << QStringList{"600", "900", "50", "300"};
    QTest::newRow("professor, domestic transport 21.66")
        << 6 << 61 << 1 << QStringList{"600", "900", "21.66", "300"};
    // Grade codes repeat between categories: grade 1 also occurs under 97 and 98 below with other
    // rates, so the grade alone can't select a rate.
    QTest::newRow("health level 1 of a consultant is not official rank 1")
        << 91 << 1 << 1 << QStringList{"525", "788", "20", "20"};
    QTest::newRow("health assistant A, no transport")
        << 97 << 1 << 1 << QStringList{"150", "225", "0", "0"};
    // The external rate is 169 here beside 133, and also 169 beside 113 for official rank 3, so
    // the external rate can't be worked out from the domestic one.
    QTest::newRow("health assistant B level 1, per diem 133")
        << 98 << 1 << 1 << QStringList{"133", "169", "0", "0"};
    QTest::newRow("health assistant B level 2, per diem 133")
        << 98 << 2 << 4 << QStringList{"133", "169", "0", "0"};
    QTest::newRow("health assistant B level 3 leaves 133")
        << 98 << 3 << 1 << QStringList{"150", "225", "0", "0"};
    QTest::newRow("general 109, car instead of transport")
        << 100 << 109 << 1 << QStringList{"1125", "1875", car, "500"};
    QTest::newRow("general 1010, car instead of transport")
        << 100 << 1010 << 1 << QStringList{"1125", "1875", car, "500"};
    QTest::newRow("major general 108, no car")
        << 100 << 108 << 1 << QStringList{"600", "1500", "20", "20"};
    QTest::newRow("private 111, external per diem 282.5")
        << 101 << 111 << 1 << QStringList{"113", "282.5", "5", "10"};
    QTest::newRow("corporal 113, external per diem 282.5")
        << 101 << 113 << 15 << QStringList{"113", "282.5", "5", "10"};
    QTest::newRow("lance sergeant 114, external per diem 300")
        << 101 << 114 << 1 << QStringList{"120", "300", "5", "10"};
    QTest::newRow("appeal judge 139, domestic transport 0")
        << 102 << 139 << 1 << QStringList{"1125", "1875", "0", "500"};
    // The rows for level 1 sit on both sides of each band edge: the domestic per diem is 240 at
    // step 6, 300 from 7 to 16, and 450 at 17. A band edge moved by one step fails one of them.
    QTest::newRow("teachers level 1 step 6, last of the first band")
        << 7 << 71 << 6 << QStringList{"240", "360", "20", "20"};
    QTest::newRow("teachers level 1 step 7, first of the second band")
        << 7 << 71 << 7 << QStringList{"300", "450", "20", "20"};
    QTest::newRow("teachers level 1 step 16, last of the second band")
        << 7 << 71 << 16 << QStringList{"300", "450", "20", "20"};
    QTest::newRow("teachers level 1 step 17, first of the third band")
        << 7 << 71 << 17 << QStringList{"450", "675", "20", "20"};
    QTest::newRow("teachers level 3 step 1, a band of one step")
        << 7 << 73 << 1 << QStringList{"240", "360", "20", "20"};
    QTest::newRow("teachers level 4 step 19, per diem 525")
        << 7 << 74 << 19 << QStringList{"525", "788", "20", "20"};
    QTest::newRow("teachers level 6 step 20, last step")
        << 7 << 76 << 20 << QStringList{"525", "788", "20", "20"};
}

void TestRates::rates()
{
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(int, step);
    QFETCH(QStringList, texts);

    const auto r = cat::allowanceRates(qint16(category), qint16(grade), step);
    // QVERIFY leaves the function on failure, so the dereference below is never reached without a
    // value.
    QVERIFY(r.has_value());
    QCOMPARE(textsOf(*r), texts);
}

void TestRates::noRule_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("step");

    QTest::newRow("item 105, daily wage") << 8 << 0 << 1;
    QTest::newRow("top judge 1310") << 102 << 1310 << 1;
    // A step beyond the scale must give nothing rather than the rates of the last band.
    QTest::newRow("teachers past the last step of level 4") << 7 << 74 << 25;
    QTest::newRow("official rank code outside the ranks") << 1 << 16 << 1;
    // These rows come from the catalogue, so a grade added to this category is tested without a
    // new row.
    for (const cat::Entry &e : cat::gradesOf(cat::code::Investigation)) {
        const QByteArray tag = "investigation grade " + QByteArray::number(e.code);
        QTest::newRow(tag.constData()) << int(cat::code::Investigation) << int(e.code) << 1;
    }
}

void TestRates::noRule()
{
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(int, step);

    QVERIFY(!cat::allowanceRates(qint16(category), qint16(grade), step).has_value());
}

// Every step the lists can select has rates, apart from the grades that have
// none; the teachers' step bands leave no gap.
void TestRates::everyStepOfTheCatalogueIsCovered()
{
    for (const cat::Entry &group : cat::scaleGroups()) {
        for (const cat::Entry &category : cat::categoriesOf(group.code)) {
            for (const cat::Entry &grade : cat::gradesOf(category.code)) {
                const auto params = cat::gradeParameters(cat::gradeKey(category.code, grade.code));
                // A grade listed without parameters fails the test here, before its step count is
                // read.
                QVERIFY(params.has_value());
                const int steps = params->stepCount;
                // Steps count from 1 up to and including stepCount, as allowanceRates() takes
                // them.
                for (int step = 1; step <= steps; ++step) {
                    const auto r = cat::allowanceRates(category.code, grade.code, step);
                    const QByteArray where = QByteArray::number(category.code) + "/"
                                             + QByteArray::number(grade.code) + " step "
                                             + QByteArray::number(step);
                    // Comparing the two booleans with != passes when exactly one is true, so it
                    // catches both a step lacking rates and an excepted grade that has them. On
                    // failure the message gives the place, such as "7/74 step 19".
                    QVERIFY2(r.has_value() != withoutRates(category.code, grade.code),
                             where.constData());
                }
            }
        }
    }
}

void TestRates::improvementButton_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    // The index is the zero-based position in the category's grade list, so teachers level 2 is
    // index 1; -1 means no grade is selected.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("teachers level 1 is not improved") << 5 << 7 << 0 << false;
    QTest::newRow("teachers level 2") << 5 << 7 << 1 << true;
    QTest::newRow("teachers level 3") << 5 << 7 << 2 << true;
    QTest::newRow("teachers level 4") << 5 << 7 << 3 << true;
    QTest::newRow("teachers level 5") << 5 << 7 << 4 << true;
    QTest::newRow("teachers level 6 is not improved") << 5 << 7 << 5 << false;
    QTest::newRow("teachers with no grade selected") << 5 << 7 << -1 << false;
    // Same group and index as teachers level 5 above, so only the category can turn the button
    // off.
    QTest::newRow("faculty rank 5") << 5 << 6 << 4 << false;
    QTest::newRow("official rank 2") << 1 << 1 << 1 << false;
    QTest::newRow("item 105") << 1 << 8 << 0 << false;
    QTest::newRow("health level 3") << 2 << 91 << 2 << false;
    QTest::newRow("officers rank 4") << 3 << 100 << 3 << false;
}

// The teachers' level improvement goes by the teachers' rules of 1426:
// their second to fifth level, and nothing else.
void TestRates::improvementButton()
{
    QFETCH(int, group);
    QFETCH(int, category);
    QFETCH(int, index);
    QFETCH(bool, enabled);

    model::Selection s;
    s.groupCode = group;
    s.categoryCode = qint16(category);
    const auto grades = cat::gradesOf(category);
    s.gradePosition = index;
    // The check on the index must come first: -1 cast to std::size_t would be a huge position far
    // outside the list.
    s.gradeCode = index >= 0 ? grades[std::size_t(index)].code : 0;
    // The step index counts from 0, unlike the steps given to allowanceRates(), and is -1 when
    // there is no grade to have steps.
    s.stepIndex = index >= 0 ? 0 : -1;
    QCOMPARE(model::stepModel(s).teacherImprovement, enabled);
}

// This main creates no application object, so tests added here can't rely on one, for instance for
// an event loop or widgets.
QTEST_APPLESS_MAIN(TestRates)
#include "tst_core_rates.moc"
