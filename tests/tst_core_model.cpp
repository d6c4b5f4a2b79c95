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
    QVERIFY(first.parameters.has_value());
    QCOMPARE(int(first.rows().size()), first.parameters->stepCount);
    QCOMPARE(first.basics().front(), first.parameters->firstBasic);

    for (int step = 0; step < first.parameters->stepCount; ++step) {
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
        QVERIFY2(m.details.transport.text == num::plain(m.parameters->transport), where);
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
    QVERIFY(otherRate.table->isFor(s));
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

QTEST_APPLESS_MAIN(TestStepModel)
#include "tst_core_model.moc"
