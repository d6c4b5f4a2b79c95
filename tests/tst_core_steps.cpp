/*
 * Checks the salary arithmetic of the base edition, from the basic of each step to the net with
 * cost of living, against fixed expected figures. The basics are tested directly: codes become a
 * steps::Grade and steps::stepBasics turns that into one value per step. The nets, deductions and
 * allowances go through the whole step model instead, built from a normalised selection. Steps are
 * numbered from 1 in the data rows and shifted to zero-based indexes where they are used. Amounts
 * are mostly compared as text, so both the rounding and the number of decimals shown are part of
 * what is tested.
 */
#include "core/catalogue/catalogue.h"
#include "core/catalogue/grade_parameters.h"
#include "core/calc/steps.h"
#include "core/model/choice.h"
#include "core/model/step_model.h"
#include "core/numbers/numbers.h"

#include <QTest>

namespace {

// Hands the codes to model::gradeOf as given, without the choice::normalised pass that modelAt
// makes.
steps::Grade gradeOf(int group, int category, int gradeCode)
{
    model::Selection selection;
    selection.groupCode = group;
    selection.categoryCode = qint16(category);
    selection.gradeCode = qint16(gradeCode);
    return model::gradeOf(selection);
}

// The model of a step of the base edition, as the main window computes it.
model::StepModel modelAt(int group, int category, int gradeCode, int step, int costOfLivingPercent = 15)
{
    model::Selection selection;
    selection.groupCode = group;
    selection.categoryCode = qint16(category);
    selection.gradeCode = qint16(gradeCode);
    // The selection counts steps from 0, so step 1 of a data row is index 0.
    selection.stepIndex = step - 1;
    // The default of 15 does not disturb the plain net: rank 1 step 1 is expected at 1969.75, and
    // the 258.75 of cost of living appears only in the separate net that includes it.
    selection.costOfLivingPercent = costOfLivingPercent;
    return model::stepModel(choice::normalised(selection));
}

} // namespace

// Qt Test runs a slot once for each row of its _data companion, matching the columns by name. A
// failed QVERIFY or QCOMPARE returns from the slot, so the checks after it can rely on it.
class TestSteps : public QObject {
    Q_OBJECT

private slots:
    void basics_data();
    void basics();
    void teachersLevelOneRunsUpToTheJump();
    void gradeWithoutParametersHasNoSteps();
    void rowNet_data();
    void rowNet();
    void details_data();
    void details();
    void costOfLiving_data();
    void costOfLiving();
};

void TestSteps::basics_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("basic");

    QTest::newRow("first step is the first basic, rank 5") << 1 << 1 << 5 << 1 << "3670";
    QTest::newRow("increment added, rank 5 step 2") << 1 << 1 << 5 << 2 << "3900";
    QTest::newRow("increment added, rank 1 step 2") << 1 << 1 << 1 << 2 << "1840";
    // Step n has n - 1 increments: 1725 + 14 x 115 = 3335.
    QTest::newRow("increments accumulate, rank 1 step 15") << 1 << 1 << 1 << 15 << "3335";
    QTest::newRow("fourteen steps, rank 11 step 14") << 1 << 1 << 11 << 14 << "15370";
    QTest::newRow("teachers jump at step 6, level 73 (negative adjustment)") << 5 << 7 << 73 << 6 << "7800";
    QTest::newRow("teachers jump at step 6, level 76") << 5 << 7 << 76 << 6 << "11215";
    QTest::newRow("teachers formula to the last step, level 72") << 5 << 7 << 72 << 25 << "12565";
    QTest::newRow("teachers plain increments to step 5, level 74") << 5 << 7 << 74 << 5 << "8340";
    QTest::newRow("captain adds 430 up to step 7") << 3 << 100 << 103 << 7 << "11700";
    // The smaller increment builds on step 7 and does not recompute the earlier steps: 11700 + 230
    // = 11930, and step 15 is 11700 + 8 x 230 = 13540.
    QTest::newRow("captain adds 230 from step 8") << 3 << 100 << 103 << 8 << "11930";
    QTest::newRow("captain adds 230 to the last step") << 3 << 100 << 103 << 15 << "13540";
    // The lieutenant keeps one increment past step 7: 6515 + 7 x 330 = 8825.
    QTest::newRow("230 break only for key 103, lieutenant step 8") << 3 << 100 << 101 << 8 << "8825";
    QTest::newRow("health level, consultant level 7 step 4") << 2 << 91 << 7 << 4 << "26010";
}

void TestSteps::basics()
{
    QFETCH(int, group);
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(int, step);
    QFETCH(QString, basic);

    const steps::Grade g = gradeOf(group, category, grade);
    const std::vector<double> basics = steps::stepBasics(g);
    QCOMPARE(int(basics.size()), g.stepCount);
    // Must come before the lookup below, since operator[] does not check its index.
    QVERIFY(step <= int(basics.size()));
    QCOMPARE(num::plain(basics[std::size_t(step - 1)]), basic);
}

// Step 6 is F + 6 x I + 85, not step 5 + I: the whole run up to it.
void TestSteps::teachersLevelOneRunsUpToTheJump()
{
    const std::vector<double> basics = steps::stepBasics(gradeOf(5, 7, 71));
    QCOMPARE(basics.size(), std::size_t(25));
    // With F = 3865 and I = 260, step 6 is 3865 + 1560 + 85 = 5510, where a plain increment would
    // give 5165. Step 7 then goes on by 260 from the raised value.
    const QList<QString> expected{"3865", "4125", "4385", "4645", "4905", "5510", "5770"};
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(num::plain(basics[std::size_t(i)]), expected[i]);
}

void TestSteps::gradeWithoutParametersHasNoSteps()
{
    // A grade with no parameters must give an empty list, not a row of zeros.
    const steps::Grade g = gradeOf(1, 1, 16);
    QCOMPARE(g.stepCount, 0);
    QVERIFY(steps::stepBasics(g).empty());
}

void TestSteps::rowNet_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("net");

    QTest::newRow("basic x 0.91 + transport, rank 5 step 1") << 1 << 1 << 5 << 1 << "3739.70";
    QTest::newRow("basic x 0.91 + transport, rank 1 step 1") << 1 << 1 << 1 << 1 << "1969.75";
    QTest::newRow("basic x 0.91 + transport, rank 1 step 2") << 1 << 1 << 1 << 2 << "2074.40";
    // 6515 x 0.91 = 5928.65, then 600 of transport and the 500.
    QTest::newRow("military adds 500, lieutenant step 1") << 3 << 100 << 101 << 1 << "7028.65";
    QTest::newRow("military adds 500, private step 15") << 3 << 101 << 111 << 15 << "4267.00";
    // 9950 x 0.91 + 600 = 9654.50. The details of the same step add the allowance of 6965 and
    // reach 16619.5, so the table and the details differ here on purpose.
    QTest::newRow("health rows leave out the hours allowance") << 2 << 91 << 1 << 1 << "9654.50";
    QTest::newRow("no transport, top judge") << 4 << 102 << 1310 << 1 << "33033.00";
}

void TestSteps::rowNet()
{
    QFETCH(int, group);
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(int, step);
    QFETCH(QString, net);

    const model::StepModel m = modelAt(group, category, grade, step);
    QVERIFY(m.hasStep());
    // The table writes two decimals, as in 3739.70, where the details panel writes 3739.7.
    QCOMPARE(m.rows()[std::size_t(step - 1)].net.text, net);
}

// The details of a selected step: third row, retirement deduction and net, each
// as the details panel writes it.
void TestSteps::details_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("thirdRow");
    QTest::addColumn<QString>("deduction");
    QTest::addColumn<QString>("net");

    // The hour values expected here are the step's basic divided by 155: 3670 / 155 = 23.677,
    // shown as 23.68.
    QTest::newRow("hour value rounded up, rank 5 step 1")
        << 1 << 1 << 5 << 1 << "23.68" << "330.3" << "3739.7";
    QTest::newRow("hour value, rank 1 step 1")
        << 1 << 1 << 1 << 1 << "11.13" << "155.25" << "1969.75";
    QTest::newRow("hour value from the step's basic, rank 1 step 2")
        << 1 << 1 << 1 << 2 << "11.87" << "165.6" << "2074.4";
    QTest::newRow("hour value rounded down, single-step top judge")
        << 4 << 102 << 1310 << 1 << "234.19" << "3267" << "33033";
    QTest::newRow("hour value after the teachers jump, level 71 step 6")
        << 5 << 7 << 71 << 6 << "35.55" << "495.9" << "5414.1";
    QTest::newRow("military subsistence 500 and net + 500, lieutenant")
        << 3 << 100 << 101 << 1 << "500" << "586.35" << "7028.65";
    QTest::newRow("military subsistence 500, enlisted private")
        << 3 << 101 << 111 << 15 << "500" << "333" << "4267";
    QTest::newRow("physician rate 0.70 at level 1, added to net")
        << 2 << 91 << 1 << 1 << "6965" << "895.5" << "16619.5";
    // The allowance stays on the first step's basic while the deduction follows the selected step:
    // 0.40 x 23790 = 9516, but 0.09 x 26010 = 2340.9. The net is 26010 x 0.91 + 600 + 9516 =
    // 33785.1.
    QTest::newRow("physician rate 0.40 at level 7 on the first-step basic")
        << 2 << 91 << 7 << 4 << "9516" << "2340.9" << "33785.1";
    QTest::newRow("physician rate 0.60 at level 3, resident")
        << 2 << 93 << 3 << 1 << "6024" << "903.6" << "15760.4";
    QTest::newRow("pharmacist rate 0.45 at level 1")
        << 2 << 94 << 1 << 1 << "2639.25" << "527.85" << "8576.4";
    QTest::newRow("pharmacist rate 0.20 at level 6")
        << 2 << 94 << 6 << 1 << "2801" << "1260.45" << "16145.55";
    QTest::newRow("pharmacist rate 0.20 at level 7, same as level 6")
        << 2 << 94 << 7 << 1 << "3225" << "1451.25" << "18498.75";
    // The same split at step 3: 0.20 x 8680 = 1736 and 0.09 x 9470 = 852.3.
    QTest::newRow("technician rate 0.20 on the first-step basic at step 3")
        << 2 << 96 << 5 << 3 << "1736" << "852.3" << "10953.7";
}

void TestSteps::details()
{
    QFETCH(int, group);
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(int, step);
    QFETCH(QString, thirdRow);
    QFETCH(QString, deduction);
    QFETCH(QString, net);

    const model::StepModel m = modelAt(group, category, grade, step);
    QVERIFY(m.hasStep());
    QCOMPARE(m.details.thirdRow.text, thirdRow);
    QCOMPARE(m.details.retirement.text, deduction);
    QCOMPARE(m.details.net.text, net);
}

void TestSteps::costOfLiving_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("netWith");

    QTest::newRow("15% on rank 1 step 1") << 1 << 1 << 1 << 0.15 << "258.75" << "2228.50";
    QTest::newRow("5% on rank 5 step 1") << 1 << 1 << 5 << 0.05 << "183.5" << "3923.20";
    QTest::newRow("10% on rank 5 step 1") << 1 << 1 << 5 << 0.10 << "367" << "4106.70";
    // The percentage is taken on the basic alone, not on the net or the 500: 0.15 x 6515 = 977.25,
    // added to 7028.65.
    QTest::newRow("15% on the military net with its 500") << 3 << 100 << 101 << 0.15 << "977.25" << "8005.90";
    QTest::newRow("15% on the health net with its hours allowance") << 2 << 91 << 1 << 0.15 << "1492.5" << "18112.00";
}

// Step 1 throughout: the allowance in the details and the net including it.
void TestSteps::costOfLiving()
{
    QFETCH(int, group);
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(double, rate);
    QFETCH(QString, amount);
    QFETCH(QString, netWith);

    // The model takes a whole percentage, so 0.15 becomes 15. Rounding keeps a product that falls
    // just under a whole number from being cut to the one below.
    const model::StepModel m = modelAt(group, category, grade, 1, qRound(rate * 100));
    QVERIFY(m.hasStep());
    QCOMPARE(m.details.costOfLiving.text, amount);
    // The panel's text is read back and rewritten with two decimals, so this compares the amount
    // and not the way the panel writes it.
    QCOMPARE(num::format0_00(num::read(m.details.netWithCostOfLiving.text)), netWith);
}

// Starts the tests without an application object, so nothing in them may depend on an event loop.
QTEST_APPLESS_MAIN(TestSteps)
#include "tst_core_steps.moc"
