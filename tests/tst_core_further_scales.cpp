// The further scales: every body, category and grade finds its figures with
// the number of steps the published scales give; the health scale's
// full-time allowances; the reward list entries; and the additions and
// deductions calculator, computed from its texts with the allowance on its
// own basic salary; the window's selection, one change at a time, and what
// it shows for it.

#include "core/calc/additions.h"
#include "core/further_scales/selection.h"
#include "core/further_scales/tables.h"
#include "core/numbers/numbers.h"

#include "further_scales_steps.h"

#include <QTest>

#include <map>

using further::Change;
using further::MiscScaleParameters;

using Changes = QList<std::pair<Change, int>>;
// The alias is needed because the type has a comma in it, which the macro would read as two
// arguments. The declaration stands outside the namespaces and before the first column of this
// type.
Q_DECLARE_METATYPE(Changes)

namespace {

// The test tables name a lookup by a word, so that the data stay readable, and this turns the word
// into the function. A word that is not in the map throws from at() instead of giving a null
// function to call.
further::ScaleLookup lookupNamed(const QString &name)
{
    static const std::map<QString, further::ScaleLookup> lookups{
        {QStringLiteral("post"), further::LoadPostScale},
        {QStringLiteral("royal commission"), further::LoadRoyalCommissionScale},
        {QStringLiteral("kiswa factory"), further::LoadKiswaFactoryScale},
        {QStringLiteral("review board"), further::LoadReviewBoardScale},
        {QStringLiteral("tourism"), further::LoadTourismScale},
        {QStringLiteral("health"), further::LoadHealthScale},
    };
    return lookups.at(name);
}

// The figures of a record in declaration order, the first salary as a number.
QList<int> figures(const MiscScaleParameters &r)
{
    // The order must stay that of the lists in lookups_data, which are compared with this one
    // number by number. A first salary that is not a number would appear as 0.
    return {r.StepCount, r.FirstSalary.toInt(), r.Increment, r.Transport, r.InternalPerDiem,
            r.InternalPerDiemTransport, r.ExternalPerDiem, r.ExternalPerDiemTransport, r.FullTimeAllowance};
}

further::Selection chosen(const Changes &changes)
{
    // The changes are applied one after another to a fresh selection, each to the result of the
    // one before, so their order matters. An empty list leaves the selection as it is when first
    // made.
    further::Selection selection;
    for (const auto &[change, value] : changes)
        selection = further::next(selection, change, value);
    return selection;
}

// What a selection holds, in the order the lists show it: body code and
// row, category code, grade row and code, step, and the step the details
// panel shows by its grade's row.
QList<int> held(const further::Selection &s)
{
    // For example, the fourth grade of the post body at step 4 reads post, 1, 1, 3, 40, 4, 3, 4:
    // the grade stands in row 3 and has the code 40. Where a reward has no steps, the last two are
    // -1 and 0.
    return {s.bodyCode, s.bodyRow, s.categoryCode, s.gradeRow, s.gradeCode, s.step, s.detailsGradeRow, s.detailsStep};
}

} // namespace

// The tests go from the tables outwards: first the lists and the lookups behind them, then the
// calculator on plain texts, then the selection and the model drawn from it, and last the net of a
// step. The expected step counts come from the stated namespace and not from the lists under test.
class TestFurtherScales : public QObject
{
    Q_OBJECT

private slots:
    void walkFindsEveryGradeWithItsStepCount();
    void lookups_data();
    void lookups();
    void healthFullTimeAllowanceIsShareOfFirstSalary();
    void rewardEntries_data();
    void rewardEntries();
    void calculator_data();
    void calculator();
    void nextSelection_data();
    void nextSelection();
    void modelOfSelection_data();
    void modelOfSelection();
    void netNeedsItsAllowances_data();
    void netNeedsItsAllowances();
};

// Every body lists its categories, every category its grades, and every
// grade's key finds its row in its own body's lookup, with the stated number
// of steps, and in no other body's.
void TestFurtherScales::walkFindsEveryGradeWithItsStepCount()
{
    QList<int> bodyCodes;
    for (const further::Body &body : further::bodies())
        bodyCodes << body.code;
    // The codes are compared in order, so a body that moves in the list fails here even if none is
    // missing.
    QCOMPARE(bodyCodes, stated::bodies());

    const QList<stated::CategoryGrades> all = stated::furtherScales();
    for (int bodyCode : stated::bodies()) {
        const std::vector<further::Entry> categories = further::categoriesOf(bodyCode);
        int statedCategories = 0;
        // The comparison counts as 1 or 0, so this adds up the stated categories that belong to
        // the body.
        for (const stated::CategoryGrades &grades : all)
            statedCategories += grades.body == bodyCode;
        QCOMPARE(int(categories.size()), statedCategories);
        // Category codes are the place in the list plus one. Tests that choose a category by its
        // code, such as 11 for the health body, build on this.
        for (int i = 0; i < int(categories.size()); ++i)
            QCOMPARE(categories[i].code, i + 1);
    }

    int keys = 0;
    for (const stated::CategoryGrades &stated : all) {
        // Body and category name the case in a failure message, since this test has no rows of its
        // own to tell one from another.
        const QByteArray where = QByteArray::number(stated.body) + '/' + QByteArray::number(stated.category);
        const std::vector<further::Entry> grades = further::gradesOf(stated.body, stated.category);
        // The sizes have to agree before the loop below, which reads stated.steps with the index
        // of the grade.
        QVERIFY2(int(grades.size()) == stated.steps.size(), where);
        const further::ScaleLookup own = further::lookupOf(stated.body);
        // The rewards are the one body without a lookup, because a reward is a plain amount and
        // has no steps. For the other bodies a null function is a failure.
        QVERIFY2((own == nullptr) == (stated.body == further::body::Rewards), where);

        for (int i = 0; i < int(grades.size()); ++i) {
            const further::Entry &grade = grades[i];
            const QByteArray what = where + ' ' + grade.text.toUtf8();
            if (!own) {
                // A reward's code is its amount, the digits its entry ends in.
                QVERIFY2(grade.text.endsWith(QLatin1Char(' ') + QString::number(grade.code)), what);
                continue;
            }
            // The key is built from the codes of body, category and grade, not from their rows in
            // the lists.
            const QString key = further::lookupKey(stated.body, stated.category, grade.code);
            // The record is made anew for each grade. A lookup that finds nothing would leave its
            // step count at 0 and fail below, where a record used again would still hold the
            // figures of the grade before.
            MiscScaleParameters record;
            own(key, record);
            ++keys;
            QVERIFY2(record.StepCount == stated.steps[i], what);
            QVERIFY2(record.FirstSalary.toInt() > 0 && record.Increment > 0, what);
            // The key is put to the lookups of the other bodies as well, and each must leave a
            // fresh record as it was. Keys are runs of digits without separators, so an overlap
            // between two bodies would otherwise go unseen.
            for (const further::Body &other : further::bodies()) {
                const further::ScaleLookup lookup = further::lookupOf(other.code);
                if (lookup && lookup != own) {
                    MiscScaleParameters untouched;
                    lookup(key, untouched);
                    QVERIFY2(untouched == MiscScaleParameters{},
                             what + " answered by body " + QByteArray::number(other.code));
                }
            }
        }
    }
    // The number of keys tried, 147 in all, shows that the loops did not pass over anything. The
    // last term is the health scale, 11 categories of 7 levels.
    QCOMPARE(keys, 15 + 4 + 5 + 17 + 10 + 7 + 12 + 11 * 7);
}

void TestFurtherScales::lookups_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("key");
    // steps, first salary, increment, transport, internal per diem and its
    // transport, external per diem and its transport, full-time allowance
    QTest::addColumn<QList<int>>("figures");

    // What a record shows when the key matches nothing. The step count of 0 at its head is also
    // what lookups() takes as the sign of no match.
    const QList<int> none{0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("post employees 47") << "post" << "6147" << QList<int>{16, 10155, 485, 600, 600, 0, 0, 0, 0};
    QTest::newRow("post employees 51") << "post" << "6151" << QList<int>{12, 17595, 760, 600, 800, 0, 0, 0, 0};
    QTest::newRow("post workers 61") << "post" << "6261" << QList<int>{15, 1485, 105, 400, 150, 0, 0, 0, 0};
    QTest::newRow("post staff 19") << "post" << "6319" << QList<int>{18, 2620, 180, 400, 150, 0, 0, 0, 0};
    QTest::newRow("post staff 20") << "post" << "6320" << QList<int>{20, 3295, 180, 400, 150, 0, 0, 0, 0};
    QTest::newRow("royal commission 17")
        << "royal commission" << "7117" << QList<int>{17, 20321, 1292, 600, 600, 150, 900, 300, 0};
    // The key ends in the grade's code, so 711 is grade 1 and must not be answered with the
    // figures of grade 11, whose key only begins the same way.
    QTest::newRow("royal commission 1 is not 11")
        << "royal commission" << "711" << QList<int>{17, 2823, 264, 400, 150, 50, 300, 100, 0};
    QTest::newRow("kiswa tenth rank")
        << "kiswa factory" << "11110" << QList<int>{15, 8205, 345, 400, 263, 0, 394, 0, 0};
    QTest::newRow("review board member (أ)")
        << "review board" << "1012" << QList<int>{10, 2935, 165, 400, 150, 0, 0, 0, 0};
    // Two keys with the same nine figures. They stay two rows, as the lists have an entry for
    // each.
    QTest::newRow("review board chairman (ب) paid alike")
        << "review board" << "1013" << QList<int>{10, 2935, 165, 400, 150, 0, 0, 0, 0};
    QTest::newRow("tourism 61, no transport")
        << "tourism" << "2152" << QList<int>{7, 25070, 1505, 0, 800, 0, 1200, 0, 0};
    // The key carries the code 2 and not the number 11 that the list shows, so a key made from the
    // shown text would miss this grade.
    QTest::newRow("tourism grade text 11 has code 2")
        << "tourism" << "2142" << QList<int>{10, 17710, 1065, 0, 700, 0, 1050, 0, 0};
    // The allowance is 65% of 11650, which is 7572.5; the half goes to the even riyal, 7572.
    QTest::newRow("health registrar level 2") << "health" << "322" << QList<int>{4, 11650, 535, 600, 0, 0, 0, 0, 7572};
    QTest::newRow("health assistant level 7") << "health" << "3117" << QList<int>{4, 11380, 485, 600, 0, 0, 0, 0, 2276};
    // Keys are compared as texts and not as numbers, so neither a zero in front nor a blank behind
    // is forgiven.
    QTest::newRow("leading zero matches nothing") << "post" << "06137" << none;
    QTest::newRow("trailing blank matches nothing") << "post" << "6137 " << none;
    QTest::newRow("another body's key") << "post" << "711" << none;
    QTest::newRow("no eighth health level") << "health" << "318" << none;
}

void TestFurtherScales::lookups()
{
    QFETCH(QString, lookup);
    QFETCH(QString, key);
    QFETCH(QList<int>, figures);

    MiscScaleParameters record;
    lookupNamed(lookup)(key, record);
    // The fetched column has the same name as the helper function and hides it, so the leading
    // colons are needed to reach the function.
    QCOMPARE(::figures(record), figures);
    if (figures.first() == 0)
        QCOMPARE(record.FirstSalary, QStringLiteral("0"));
}

// The full-time allowance of each health level is a share of its first
// salary rounded to the riyal, halves to the even riyal.
void TestFurtherScales::healthFullTimeAllowanceIsShareOfFirstSalary()
{
    // The percentages by level, level 1 first, which is why they are read with level - 1.
    const int physicians[7] = {70, 65, 60, 55, 50, 45, 40};
    const int pharmacists[7] = {45, 40, 35, 30, 25, 20, 20};
    int halves = 0;
    for (int category = 1; category <= 11; ++category) {
        for (int level = 1; level <= 7; ++level) {
            MiscScaleParameters record;
            further::LoadHealthScale(further::lookupKey(further::body::Health, category, level), record);
            // Categories 1 to 3 follow the first list, 4 to 6 the second, and 7 to 11 take 20% at
            // each level.
            const int percent = category <= 3 ? physicians[level - 1] : category <= 6 ? pharmacists[level - 1] : 20;
            // The sum is done in whole hundredths of a riyal, so that a half is exactly 50 and no
            // rounding of fractions can hide it. For 11650 at 65% this is 757250: 7572 riyals and
            // a rest of 50.
            const int hundredths = record.FirstSalary.toInt() * percent;
            int riyals = hundredths / 100;
            const int rest = hundredths % 100;
            halves += rest == 50;
            // A rest above 50 goes up, and a rest of exactly 50 goes up from an odd number alone.
            // So 7572 with a rest of 50 stays, while 7573 would become 7574.
            if (rest > 50 || (rest == 50 && riyals % 2 == 1))
                ++riyals;
            QVERIFY2(record.FullTimeAllowance == riyals,
                     qPrintable(QStringLiteral("category %1 level %2").arg(category).arg(level)));
        }
    }
    QVERIFY(halves > 0); // the rule for halves is put to the test
}

void TestFurtherScales::rewardEntries_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    // An entry as the list shows it: title, blanks, amount.
    const auto entry = [](const char16_t *title, int blanks, int amount) {
        // The blanks between title and amount are counted separately, so a change in their number
        // fails the test even though it is hard to see in a list. Blanks within the title's own
        // ends are part of the title.
        return QString::fromUtf16(title) + QString(blanks, QLatin1Char(' ')) + QString::number(amount);
    };
    QTest::newRow("first imam title") << 1 << 0 << entry(u"إمام جامع (أ)", 8, 3970) << 3970;
    QTest::newRow("muezzin of a mosque") << 1 << 6 << entry(u"مؤذن مسجد", 10, 1210) << 1210;
    // This entry and the one above have the same code, 1210, so a reward cannot be told by its
    // code and is chosen by its row.
    QTest::newRow("servant of a mosque, the same amount") << 1 << 7 << entry(u"خادم جامع", 12, 1210) << 1210;
    QTest::newRow("khuwaya chief, blanks at both ends") << 2 << 0 << entry(u" رئيس الخويا ", 26, 14085) << 14085;
    QTest::newRow("title run together, fewest blanks")
        << 2 << 10 << entry(u" مساعدرئيس الخويا بالغربيه ", 7, 2900) << 2900;
    QTest::newRow("last khuwaya title") << 2 << 21 << entry(u" مجاهد عادي ", 27, 1080) << 1080;
}

// A reward entry is its title, its blanks and its amount, coded by the amount.
void TestFurtherScales::rewardEntries()
{
    QFETCH(int, category);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, code);

    const std::vector<further::Entry> grades = further::gradesOf(further::body::Rewards, category);
    // The row is checked first, since the two lines below read the list without a check of their
    // own.
    QVERIFY(row < int(grades.size()));
    QCOMPARE(grades[row].text, text);
    QCOMPARE(grades[row].code, code);
}

void TestFurtherScales::calculator_data()
{
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("firstSalary");
    QTest::addColumn<double>("rate");
    // By index: 0 and 1 are the percentages added, of the first salary and of the basic salary; 2
    // and 3 the percentages deducted, in the same order; 4 the fixed addition and 5 the fixed
    // deduction.
    QTest::addColumn<QStringList>("entered");   // fields 1 to 6
    QTest::addColumn<QString>("costOfLiving");
    // The amounts come in another order than the percentages: the addition on the basic salary,
    // the addition on the first salary, the deduction on the first salary, the deduction on the
    // basic salary.
    QTest::addColumn<QStringList>("amounts");   // fields 7 to 10
    QTest::addColumn<QString>("result");

    const QStringList zeros{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("imam reward with its cost of living")
        << "3970" << "3970" << 0.15 << zeros << "595.5" << QStringList{"0", "0", "0", "0"} << "4565.5";
    // The two percentages have different bases: the allowance is 15% of 14200, or 2130, and the
    // addition 10% of 13000, or 1300. Together with the basic salary that makes 17630.
    QTest::newRow("10% of the first salary on health step 3")
        << "14200" << "13000" << 0.15 << QStringList{"10", "0", "0", "0", "0", "0"} << "2130"
        << QStringList{"0", "1300", "0", "0"} << "17630";
    QTest::newRow("and 9% of the basic salary deducted")
        << "14200" << "13000" << 0.15 << QStringList{"10", "0", "0", "9", "0", "0"} << "2130"
        << QStringList{"0", "1300", "0", "1278"} << "16352";
    // The addition is 0.5% of 25, or 0.125, rounded to 0.12. The net adds the rounded amount: 25 +
    // 3.75 + 0.12 = 28.87.
    QTest::newRow("an amount of 0.125 is 0.12, half to even")
        << "25" << "25" << 0.15 << QStringList{"0", "0.5", "0", "0", "0", "0"} << "3.75"
        << QStringList{"0.12", "0", "0", "0"} << "28.87";
    // 384.525 is a tie: the net from the allowance taken exactly would be
    // 4229.78.
    QTest::newRow("the net takes the allowance as shown, half to even")
        << "3845.25" << "3585" << 0.10 << zeros << "384.52" << QStringList{"0", "0", "0", "0"} << "4229.77";
    // An empty text is read as 0, so whatever is based on the basic salary becomes 0, while 10% of
    // the first salary still gives 1300.
    QTest::newRow("emptied basic salary keeps the first-salary amounts")
        << "" << "13000" << 0.15 << QStringList{"10", "5", "0", "9", "0", "0"} << "0"
        << QStringList{"0", "1300", "0", "0"} << "1300";
    QTest::newRow("deduction beyond the additions is negative")
        << "0" << "0" << 0.15 << QStringList{"0", "0", "0", "0", "0", "500"} << "0"
        << QStringList{"0", "0", "0", "0"} << "-500";
    // The net is 4230 + 423 + 211.5 + 358.5 + 100, less 71.7, 126.9 and 50, which gives 5074.4.
    QTest::newRow("every kind at once")
        << "4230" << "3585" << 0.10 << QStringList{"10", "5", "2", "3", "100", "50"} << "423"
        << QStringList{"211.5", "358.5", "71.7", "126.9"} << "5074.4";
    QTest::newRow("a percent of the basic salary at the 5% rate")
        << "1000" << "1000" << 0.05 << QStringList{"0", "1", "0", "0", "0", "0"} << "50"
        << QStringList{"10", "0", "0", "0"} << "1060";
    // Reading stops where the number ends: "1000.5.5" is 1000.5, "2000 riyals" is 2000 and "1.5."
    // is 1.5. The net is then 1000.5 + 100.05 + 30.
    QTest::newRow("texts read by their leading number")
        << "1000.5.5" << "2000 riyals" << 0.10 << QStringList{"1.5.", "0", "0", "0", "0", "0"} << "100.05"
        << QStringList{"0", "30", "0", "0"} << "1130.55";
}

// The panel's texts, read as its window reads them: the allowance on the
// panel's own basic salary, then the additions and deductions of the main
// window's panel with that allowance as shown.
void TestFurtherScales::calculator()
{
    QFETCH(QString, basic);
    QFETCH(QString, firstSalary);
    QFETCH(double, rate);
    QFETCH(QStringList, entered);
    QFETCH(QString, costOfLiving);
    QFETCH(QStringList, amounts);
    QFETCH(QString, result);

    const calc::Figure allowance = calc::costOfLivingOn(num::read(basic), rate);
    QCOMPARE(allowance.text, costOfLiving);
    // The allowance is read back from its text, so the net works with the rounded amount on show.
    // The entered fields are picked by index and not in order, because the two fixed amounts come
    // last in the list.
    const calc::Additions r = calc::additions({.firstStepBasic = num::read(firstSalary),
                                               .basic = num::read(basic),
                                               .costOfLiving = num::read(allowance.text),
                                               .firstStepAddPercent = num::read(entered[0]),
                                               .basicAddPercent = num::read(entered[1]),
                                               .fixedAddition = num::read(entered[4]),
                                               .firstStepDeductPercent = num::read(entered[2]),
                                               .basicDeductPercent = num::read(entered[3]),
                                               .fixedDeduction = num::read(entered[5])});
    // The outer parentheses keep the commas between the braces from being read as further
    // arguments of the macro.
    QCOMPARE((QStringList{r.basicAddition, r.firstStepAddition, r.firstStepDeduction, r.basicDeduction}), amounts);
    QCOMPARE(r.net, result);
}

void TestFurtherScales::nextSelection_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QList<int>>("expected");

    using enum further::Change;
    const int post = further::body::Post, rewards = further::body::Rewards, health = further::body::Health;
    // Choosing a body alone settles everything below it: category 1, the grade in row 0, which has
    // the code 37, and step 1, also in the details.
    QTest::newRow("a new body starts at its first category, first grade, step 1")
        << Changes{{Body, post}} << QList<int>{post, 1, 1, 0, 37, 1, 0, 1};
    // The selection still has a category and a grade, coded by its amount of 3970, but the step is
    // 0, and -1 for the details' row says that there is no grade to show.
    QTest::newRow("a reward without steps leaves the emptied details panel")
        << Changes{{Body, rewards}} << QList<int>{rewards, 0, 1, 0, 3970, 0, -1, 0};
    QTest::newRow("the health body by its code, wherever it stands in the list")
        << Changes{{Body, health}} << QList<int>{health, 6, 1, 0, 1, 1, 0, 1};
    // Step 5 belonged to a grade of the post body and must not carry over to the health body,
    // which has grades with 4 steps.
    QTest::newRow("a new body forgets the step of the body before")
        << Changes{{Body, post}, {Grade, 3}, {Step, 5}, {Body, health}} << QList<int>{health, 6, 1, 0, 1, 1, 0, 1};
    QTest::newRow("a new category starts at its first grade")
        << Changes{{Body, rewards}, {Grade, 4}, {Category, 2}} << QList<int>{rewards, 0, 2, 0, 14085, 0, -1, 0};
    QTest::newRow("a new category replaces the details of a step chosen before")
        << Changes{{Body, health}, {Grade, 3}, {Step, 4}, {Category, 11}} << QList<int>{health, 6, 11, 0, 1, 1, 0, 1};
    // The change gives row 3, and the code 40 is found from it. Step 5 of the grade before is
    // dropped, in the details too.
    QTest::newRow("a new grade starts at step 1")
        << Changes{{Body, post}, {Step, 5}, {Grade, 3}} << QList<int>{post, 1, 1, 3, 40, 1, 3, 1};
    QTest::newRow("a new step fills the details")
        << Changes{{Body, post}, {Grade, 3}, {Step, 4}} << QList<int>{post, 1, 1, 3, 40, 4, 3, 4};
    // Looking for the code 1210 would stop at row 6, the first entry with that amount. The
    // selection must keep row 7.
    QTest::newRow("a grade goes by position: two rewards pay 1210")
        << Changes{{Body, rewards}, {Grade, 6}, {Grade, 7}} << QList<int>{rewards, 0, 1, 7, 1210, 0, -1, 0};
    // Choosing the same entry again must not start over, so grade, step and details all stay as
    // they were.
    QTest::newRow("the body already chosen changes nothing")
        << Changes{{Body, post}, {Grade, 3}, {Step, 4}, {Body, post}} << QList<int>{post, 1, 1, 3, 40, 4, 3, 4};
    QTest::newRow("the category already chosen changes nothing")
        << Changes{{Body, post}, {Step, 4}, {Category, 1}} << QList<int>{post, 1, 1, 0, 37, 4, 0, 4};
    QTest::newRow("the grade already chosen changes nothing")
        << Changes{{Body, post}, {Step, 4}, {Grade, 0}} << QList<int>{post, 1, 1, 0, 37, 4, 0, 4};
    // From here on the values are out of range, and each must leave the selection untouched, step
    // 4 included, rather than fall back to the nearest entry or to the first.
    QTest::newRow("an unknown body changes nothing")
        << Changes{{Body, post}, {Step, 4}, {Body, 42}} << QList<int>{post, 1, 1, 0, 37, 4, 0, 4};
    QTest::newRow("a category past the body's last changes nothing")
        << Changes{{Body, post}, {Step, 4}, {Category, 4}} << QList<int>{post, 1, 1, 0, 37, 4, 0, 4};
    // The first category has 15 grades in rows 0 to 14, so 15 is the first row that does not
    // exist.
    QTest::newRow("a grade past the category's last changes nothing")
        << Changes{{Body, post}, {Step, 4}, {Grade, 15}} << QList<int>{post, 1, 1, 0, 37, 4, 0, 4};
    QTest::newRow("a step past the grade's last changes nothing")
        << Changes{{Body, post}, {Step, 4}, {Step, 18}} << QList<int>{post, 1, 1, 0, 37, 4, 0, 4};
    QTest::newRow("a reward without steps takes no step")
        << Changes{{Body, rewards}, {Step, 1}} << QList<int>{rewards, 0, 1, 0, 3970, 0, -1, 0};
}

void TestFurtherScales::nextSelection()
{
    QFETCH(Changes, changes);
    QFETCH(QList<int>, expected);
    // All eight numbers are compared at once, so a change that disturbs a field it should leave
    // alone fails as well.
    QCOMPARE(held(chosen(changes)), expected);
}

void TestFurtherScales::modelOfSelection_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("firstStep");
    QTest::addColumn<QString>("firstSalaryBase");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("detailsBasic");

    using enum further::Change;
    const QString postEmployees = QStringLiteral("البريد السعودي والتامينات الاجتماعية  موظفين");
    // A reward has no steps and no details, so the first step and the details' salary are empty,
    // while its amount of 1210 serves in both other places.
    QTest::newRow("a reward's amount is both the base and the basic salary")
        << Changes{{Body, further::body::Rewards}, {Grade, 6}} << QStringLiteral("متفرقات  الأئمة والمؤذنين") << 0
        << QString() << "1210" << "1210" << QString();
    // Step 4 comes after three increments of 215: 3585 + 3 × 215 = 4230. The base stays at the
    // first salary, 3585.
    QTest::newRow("a step pays the first salary and an increment for each step before it")
        << Changes{{Body, further::body::Post}, {Grade, 3}, {Step, 4}} << postEmployees << 17
        << QStringLiteral("01\t3585") << "3585" << "4230" << "4230";
    // The new grade puts the selection back to step 1, so its own first salary, 4230, is now the
    // base, the basic salary and the figure in the details.
    QTest::newRow("the next grade's first salary is the step's basic salary")
        << Changes{{Body, further::body::Post}, {Grade, 3}, {Step, 4}, {Grade, 4}} << postEmployees << 17
        << QStringLiteral("01\t4230") << "4230" << "4230" << "4230";
}

void TestFurtherScales::modelOfSelection()
{
    QFETCH(Changes, changes);
    QFETCH(QString, title);
    QFETCH(int, steps);
    QFETCH(QString, firstStep);
    QFETCH(QString, firstSalaryBase);
    QFETCH(QString, basic);
    QFETCH(QString, detailsBasic);

    const further::ScaleModel model = further::scaleModel(chosen(changes), {.costOfLivingRate = 0.15});
    QCOMPARE(model.title, title);
    QCOMPARE(int(model.steps.size()), steps);
    // The first step is read only when steps are expected, because front() may not be called on an
    // empty list.
    if (steps > 0)
        QCOMPARE(model.steps.front().text, firstStep);
    QCOMPARE(model.firstSalaryBase, firstSalaryBase);
    QCOMPARE(model.basic, basic);
    // Without details the comparison is made with an empty text, which is how the rows state that
    // the panel has nothing to show.
    QCOMPARE(model.details ? model.details->basic.text : QString(), detailsBasic);
}

void TestFurtherScales::netNeedsItsAllowances_data()
{
    QTest::addColumn<bool>("transport");
    QTest::addColumn<bool>("fullTimeAllowance");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("why"); // words of its explanation

    // 13000 + 600 transport + 9100 full-time allowance + 15% cost of living
    // 1950, less 9% for retirement 1170.
    QTest::newRow("both given") << true << true << "23480"
                                << QStringLiteral("الصافي (النقل + بدل التفرغ + الأساسي × نسبة الغلاء + الأساسي − 9% "
                                                  "للتقاعد): 600 + 9100 + 13000 × 0.15 + 13000 − 13000 × 0.09");
    // A dash takes the place of the figure, and the explanation names the allowance that is
    // lacking. The row below asks for both names in one sentence.
    QTest::newRow("no transport") << false << true << QStringLiteral("—")
                                  << QStringLiteral(
                                         "لا يمكن حساب الصافي دون بدل النقل الشهري، ولا يوجد مصدر لهذا البند");
    QTest::newRow("neither") << false << false << QStringLiteral("—")
                             << QStringLiteral("دون بدل النقل الشهري وبدل التفرغ الشهري");
}

// A net whose allowance no table gives is not computed as if it were 0.
void TestFurtherScales::netNeedsItsAllowances()
{
    QFETCH(bool, transport);
    QFETCH(bool, fullTimeAllowance);
    QFETCH(QString, net);
    QFETCH(QString, why);

    // An allowance that is not given is passed as no value and not as 0, because 0 is an amount
    // and would yield a net. The basic salary of 13000, the rate and the 9% deduction stay the
    // same in the three cases.
    const calc::Figure figure = further::stepNet(transport ? std::optional<int>(600) : std::nullopt,
                                                 fullTimeAllowance ? std::optional<int>(9100) : std::nullopt, 13000,
                                                 0.15, retirement::deductionOn(retirement::Law::Civil, {}, 0.09));
    QCOMPARE(figure.text, net);
    // The explanation only has to contain the words, so it may say more around them. On failure
    // the whole of it is printed.
    QVERIFY2(figure.how.contains(why), qPrintable(figure.how));
}

QTEST_APPLESS_MAIN(TestFurtherScales)
#include "tst_core_further_scales.moc"
