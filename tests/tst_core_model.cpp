// The model of the main window's selection over every grade of every scale
// group: the details of each step agree with the step table the user sees
// beside them, and follow the rules of the grade's group.

#include "core/catalogue/catalogue.h"
#include "core/model/step_model.h"
#include "core/numbers/numbers.h"

#include <QTest>

class TestStepModel : public QObject
{
    Q_OBJECT
private slots:
    void everyStepOfEveryGrade_data();
    void everyStepOfEveryGrade();
    void captainsIncrementChangesAtStepEight();
    void stepTableIsSharedWhileItStaysTheSame();
    void noStepSelectedShowsNoDetails();
    void civilServantsOnTheScaleOf1432_data();
    void civilServantsOnTheScaleOf1432();
    void otherCategoriesKeepTheirFiguresUnderEitherEdition();
};

void TestStepModel::everyStepOfEveryGrade_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("position");
    for (const cat::Entry &group : cat::scaleGroups())
        for (const cat::Entry &category : cat::categoriesOf(group.code)) {
            const auto grades = cat::gradesOf(category.code);
            for (int position = 0; position < int(grades.size()); ++position) {
                const cat::Entry &grade = grades[std::size_t(position)];
                const QString tag = group.text.toString() + u'/' + category.text.toString() + u'/'
                                    + grade.text.toString() + QStringLiteral(" (key %1)")
                                                                  .arg(cat::gradeKey(category.code, grade.code));
                QTest::newRow(qPrintable(tag)) << int(group.code) << int(category.code) << int(grade.code)
                                               << position;
            }
        }
}

// At every step: the details show the step table's row; the first-step
// salary is row 1's; the retirement deduction is 9% of the basic rounded to
// the hundredth; the net is 91% of the basic plus transport (with the hours
// allowance on the old health scale and the food allowance of the
// military); the allowance and the net with it follow the rate.
void TestStepModel::everyStepOfEveryGrade()
{
    QFETCH(int, group);
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(int, position);

    model::Selection s;
    s.groupCode = group;
    s.categoryCode = qint16(category);
    s.gradeCode = qint16(grade);
    s.gradePosition = position;
    s.costOfLivingPercent = 15;
    s.netWithCostOfLiving = true;
    s.stepIndex = 0;
    const model::StepModel first = model::stepModel(s);
    QVERIFY(first.figures.has_value());
    QCOMPARE(int(first.rows().size()), first.figures->stepCount);
    QCOMPARE(first.basics().front(), first.figures->steps.firstBasic);

    for (int step = 0; step < first.figures->stepCount; ++step) {
        s.stepIndex = step;
        const model::StepModel m = model::stepModel(s);
        const QByteArray where = "step " + QByteArray::number(step + 1);
        QVERIFY2(m.hasStep(), where);
        const steps::StepRow &row = m.rows()[std::size_t(step)];
        QVERIFY2(m.details.basic.text == row.basic.text, where);
        QVERIFY2(m.details.basic.how == row.basic.how, where);
        QVERIFY2(m.details.step.text == QString::number(step + 1), where);
        QVERIFY2(m.basic == num::read(row.basic.text), where);
        QVERIFY2(m.firstStepBasic == m.basics().front(), where);
        QVERIFY2(m.details.transport.text == num::plain(m.figures->transport.value_or(0)), where);
        QVERIFY2(m.details.retirement.text == num::plain(num::round2(m.basic * 0.09)), where);

        double net = m.basic * 0.91 + m.transport;
        if (group == cat::code::OldHealthGroup)
            net += num::read(m.details.thirdRow.text);
        if (group == cat::code::MilitaryGroup)
            net += 500;
        QVERIFY2(qAbs(num::read(m.details.net.text) - net) < 1e-9, where + " net " + m.details.net.text.toUtf8());
        QVERIFY2(m.details.costOfLiving.text == num::plain(num::round2(m.basic * 0.15)), where);
        QVERIFY2(qAbs(m.netWithCostOfLiving - num::round2(0.15 * m.basic + net)) < 0.0051, where);
    }
}

void TestStepModel::captainsIncrementChangesAtStepEight()
{
    model::Selection s;
    s.groupCode = cat::code::MilitaryGroup;
    s.categoryCode = cat::code::Officers;
    s.costOfLivingPercent = 10;
    for (const cat::Entry &grade : cat::gradesOf(s.categoryCode))
        if (cat::gradeKey(s.categoryCode, grade.code) == 103)
            s.gradeCode = grade.code;
    QVERIFY(s.gradeCode != 0);
    for (const auto &[stepIndex, increment] : {std::pair{6, "430"}, std::pair{7, "230"}, std::pair{14, "230"}}) {
        s.stepIndex = stepIndex;
        const model::StepModel m = model::stepModel(s);
        QCOMPARE(m.details.increment.text, QString::fromLatin1(increment));
        // The step's basic is the step before's plus that same increment.
        QCOMPARE(m.basics()[std::size_t(stepIndex)] - m.basics()[std::size_t(stepIndex - 1)],
                 num::read(QString::fromLatin1(increment)));
    }
}

void TestStepModel::stepTableIsSharedWhileItStaysTheSame()
{
    model::Selection s;
    s.groupCode = cat::scaleGroups().front().code;
    s.categoryCode = cat::categoriesOf(s.groupCode).front().code;
    s.gradeCode = cat::gradesOf(s.categoryCode).front().code;
    s.gradePosition = 0;
    s.costOfLivingPercent = 10;
    s.stepIndex = 0;
    const model::StepModel first = model::stepModel(s);

    s.stepIndex = 4;
    const model::StepModel otherStep = model::stepModel(s, &first);
    QCOMPARE(otherStep.table, first.table);

    s.costOfLivingPercent = 15;
    const model::StepModel otherRate = model::stepModel(s, &otherStep);
    QVERIFY(otherRate.table != otherStep.table);
    QVERIFY(otherRate.table->isFor(s, s.position()));
}

void TestStepModel::noStepSelectedShowsNoDetails()
{
    model::Selection s;
    s.groupCode = cat::scaleGroups().front().code;
    s.categoryCode = cat::categoriesOf(s.groupCode).front().code;
    s.gradeCode = cat::gradesOf(s.categoryCode).front().code;
    s.stepIndex = -1;
    const model::StepModel m = model::stepModel(s);
    QVERIFY(!m.rows().empty());
    QVERIFY(!m.hasStep());
    QVERIFY(m.details.basic.text.isEmpty());
    QVERIFY(m.details.net.text.isEmpty());
}

namespace {

const editions::Edition &today()
{
    return editions::bySettingsKey(u"1432");
}

// A civil servant's rank and step at the 15% rate with the allowance in the
// net column, under an edition.
model::Selection civilServant(int rank, int step, const editions::Edition &edition)
{
    model::Selection s;
    s.groupCode = 1;
    s.categoryCode = 1;
    s.gradeCode = qint16(rank);
    s.gradePosition = rank - 1;
    s.stepIndex = step - 1;
    s.costOfLivingPercent = 15;
    s.netWithCostOfLiving = true;
    s.edition = &edition;
    return s;
}

} // namespace

// Today's edition: the figures of the scale of 1432 (values from the
// published table), no cost-of-living allowance, every explanation naming
// the scale.
void TestStepModel::civilServantsOnTheScaleOf1432_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("basic");
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("perDiem");
    QTest::addColumn<double>("net");
    QTest::addColumn<QString>("abroadInA"); // the per diem abroad in a country of category أ

    // net = basic x 0.91 + transport
    QTest::newRow("rank 1, step 1") << 1 << 1 << 15 << 3000.0 << QStringLiteral("500") << QStringLiteral("150")
                                    << 3230.0 << QStringLiteral("293");
    QTest::newRow("rank 1, step 5: 3000 + 4 x 135") << 1 << 5 << 15 << 3540.0 << QStringLiteral("500")
                                                    << QStringLiteral("150") << 3721.4 << QStringLiteral("293");
    QTest::newRow("rank 11, its last step 14") << 11 << 14 << 14 << 18705.0 << QStringLiteral("900")
                                               << QStringLiteral("600") << 17921.55 << QStringLiteral("1170");
    QTest::newRow("rank 15, step 10: no transport in the table")
        << 15 << 10 << 10 << 28640.0 << QString() << QStringLiteral("800") << 26062.4 << QStringLiteral("1560");
}

void TestStepModel::civilServantsOnTheScaleOf1432()
{
    QFETCH(int, rank);
    QFETCH(int, step);
    QFETCH(int, steps);
    QFETCH(double, basic);
    QFETCH(QString, transport);
    QFETCH(QString, perDiem);
    QFETCH(double, net);
    QFETCH(QString, abroadInA);

    const model::StepModel m = model::stepModel(civilServant(rank, step, today()));
    QVERIFY(m.hasStep());
    QCOMPARE(int(m.rows().size()), steps);
    QCOMPARE(m.basic, basic);
    QCOMPARE(num::read(m.rows()[std::size_t(step - 1)].basic.text), basic);
    QCOMPARE(m.details.transport.text, transport);
    QVERIFY(!m.details.transport.how.isEmpty());
    QCOMPARE(m.details.domesticPerDiem.text, perDiem);
    QCOMPARE(num::read(m.details.net.text), net);

    // No allowance: the net with it is the net, in the details and in the
    // step table's net column, whatever the rate and the toggle say.
    QCOMPARE(m.costOfLiving, 0.0);
    QCOMPARE(num::read(m.details.netWithCostOfLiving.text), net);
    QCOMPARE(num::read(m.rows()[std::size_t(step - 1)].netColumn.text), net);

    const QString named = QStringLiteral("سلم 1432هـ: ");
    QVERIFY2(m.details.basic.how.startsWith(named), qPrintable(m.details.basic.how));
    QVERIFY2(m.details.net.how.startsWith(named), qPrintable(m.details.net.how));
    QVERIFY2(m.rows().front().basic.how.startsWith(named), qPrintable(m.rows().front().basic.how));
    QCOMPARE(model::scaleNamed(m.selection), QStringLiteral("سلم 1432هـ"));

    // The per diem panel's rates: the scale's, abroad by the country.
    const auto rates = model::perDiemRates(m, editions::CountryCategory::A);
    QVERIFY(rates);
    QCOMPARE(rates->domesticPerDiem, perDiem);
    QCOMPARE(rates->externalPerDiem, abroadInA);
}

// The scale of 1432 covers only the civil servants: under today's edition
// every other category keeps its figures and their texts exactly; and the
// civil servants under the edition of 1426 keep theirs.
void TestStepModel::otherCategoriesKeepTheirFiguresUnderEitherEdition()
{
    const auto sameModels = [](model::Selection s) {
        s.edition = &editions::base();
        const model::StepModel described = model::stepModel(s);
        s.edition = &today();
        const model::StepModel today = model::stepModel(s);
        if (described.rows().size() != today.rows().size())
            return false;
        for (std::size_t i = 0; i < described.rows().size(); ++i)
            if (described.rows()[i].netColumn.how != today.rows()[i].netColumn.how)
                return false;
        const model::Details &a = described.details, &b = today.details;
        const auto rates = [](const model::StepModel &m) {
            const auto r = model::perDiemRates(m, editions::CountryCategory::Highest);
            return r ? QStringList{r->domesticPerDiem, r->externalPerDiem, r->domesticTransport, r->externalTransport}
                     : QStringList{};
        };
        return a.basic.how == b.basic.how && a.net.how == b.net.how && a.transport.text == b.transport.text
               && a.costOfLiving.how == b.costOfLiving.how && a.netWithCostOfLiving.how == b.netWithCostOfLiving.how
               && rates(described) == rates(today) && model::scaleNamed(today.selection).isEmpty();
    };
    for (const cat::Entry &group : cat::scaleGroups())
        for (const cat::Entry &category : cat::categoriesOf(group.code)) {
            const auto grades = cat::gradesOf(category.code);
            if (!editions::fallsBack(today(), group.code, category.code, grades.front().code))
                continue;
            model::Selection s;
            s.groupCode = group.code;
            s.categoryCode = category.code;
            s.gradeCode = grades.front().code;
            s.gradePosition = 0;
            s.stepIndex = 0;
            s.costOfLivingPercent = 15;
            s.netWithCostOfLiving = true;
            QVERIFY2(sameModels(s), qPrintable(category.text.toString()));
        }

    const model::StepModel described = model::stepModel(civilServant(1, 2, editions::base()));
    QCOMPARE(described.basic, 1840.0); // the 1426 table: 1725 + 115
    QVERIFY(described.costOfLiving > 0);
    QVERIFY(!described.details.basic.how.contains(QStringLiteral("1432")));
}

QTEST_APPLESS_MAIN(TestStepModel)
#include "tst_core_model.moc"
