// The cascade of a position's choice, as every window hands it one change:
// what is kept, what starts again from the first entry, and what the
// window then shows.

#include "fixture_edition.h"
#include "core/model/choice.h"

#include <QTest>

namespace {

// Rank 5, step 7 of the civil servants under the base edition.
model::Selection rank5Step7()
{
    model::Selection s;
    s.groupCode = cat::code::GeneralGroup;
    s.categoryCode = cat::code::CivilServants;
    s.gradeCode = 5;
    s.stepIndex = 6;
    s.costOfLivingPercent = 15;
    return choice::normalised(s);
}

int editionRow(const editions::Edition &edition)
{
    return editions::positionOf(edition);
}

} // namespace

class TestChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { editions::install(fixture::Edition); }
    void changes_data();
    void changes();
    void aFreshSelectionIsTheFirstOfEverything();
    void viewSaysWhatAppliesByCode();
    void retirementLawIsOfferedWhereItApplies();
};

void TestChoice::changes_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("gradePosition");
    QTest::addColumn<int>("step");

    using C = choice::Change;
    QTest::newRow("a new group starts at its first category, grade and step")
        << int(C::Group) << int(cat::code::MilitaryGroup) << 3 << 100 << 101 << 0 << 0;
    QTest::newRow("a new category starts at its first grade")
        << int(C::Category) << 2 << 1 << 2 << 31 << 0 << 0;
    QTest::newRow("a new grade starts at step 1") << int(C::Grade) << 9 << 1 << 1 << 9 << 8 << 0;
    QTest::newRow("a step past the last is the last") << int(C::Step) << 40 << 1 << 1 << 5 << 4 << 14;
    QTest::newRow("a grade not in the list is the first") << int(C::Grade) << 999 << 1 << 1 << 1 << 0 << 0;
    QTest::newRow("today's edition keeps the rank and step")
        << int(C::Edition) << 1 << 1 << 1 << 5 << 4 << 6;
    QTest::newRow("an edition without the category starts at its own")
        << int(C::Edition) << editionRow(fixture::Edition) << 1 << int(fixture::OwnCategory)
        << int(fixture::LowerGrade) << 0 << 0;
    QTest::newRow("an edition past the list is the base edition") << int(C::Edition) << 99 << 1 << 1 << 5 << 4 << 6;
}

void TestChoice::changes()
{
    QFETCH(int, change);
    QFETCH(int, value);
    QFETCH(int, group);
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(int, gradePosition);
    QFETCH(int, step);

    const model::Selection s = choice::next(rank5Step7(), choice::Change(change), value);
    QCOMPARE(s.groupCode, group);
    QCOMPARE(int(s.categoryCode), category);
    QCOMPARE(int(s.gradeCode), grade);
    QCOMPARE(s.gradePosition, gradePosition);
    QCOMPARE(s.stepIndex, step);
    QCOMPARE(s.costOfLivingPercent, 15);
}

void TestChoice::aFreshSelectionIsTheFirstOfEverything()
{
    const model::Selection s = choice::normalised({});
    QCOMPARE(s.groupCode, int(cat::code::GeneralGroup));
    QCOMPARE(int(s.categoryCode), int(cat::code::CivilServants));
    QCOMPARE(int(s.gradeCode), 1);
    QCOMPARE(s.stepIndex, 0);
    QVERIFY(s.edition == &editions::base());
}

// Military by its code: no overtime, its own service years; the end of
// service for the general group and teachers; the fallback note and the
// cost-of-living reason from the edition's data.
void TestChoice::viewSaysWhatAppliesByCode()
{
    const choice::View military = choice::view(choice::next(rank5Step7(), choice::Change::Group, 3));
    QVERIFY(military.military);
    QVERIFY(!military.endOfServiceApplies);
    QCOMPARE(military.pensionYears.first, 18);
    QCOMPARE(military.pensionYears.last, 35);
    QCOMPARE(military.settlementYears.last, 17);

    const choice::View general = choice::view(rank5Step7());
    QVERIFY(!general.military);
    QVERIFY(general.endOfServiceApplies);
    QCOMPARE(general.pensionYears.first, 20);
    QCOMPARE(general.pensionYears.last, 40);
    QCOMPARE(general.settlementYears.last, 24);
    QCOMPARE(general.grades.chosen, 4);
    QVERIFY(general.note.isEmpty());
    QVERIFY(general.costOfLivingApplies);

    model::Selection dailyWage = choice::next(rank5Step7(), choice::Change::Edition, 1);
    dailyWage = choice::next(dailyWage, choice::Change::Category, 8);
    const choice::View fallsBack = choice::view(dailyWage);
    QCOMPARE(fallsBack.note, QStringLiteral("أرقام هذه الفئة من سلم 1426هـ"));
    QCOMPARE(fallsBack.noteWhy, QStringLiteral("لم نجد سلماً معمولاً به اليوم لبند 105، فأرقامه من سلالم 1426هـ"));
    QVERIFY(fallsBack.costOfLivingApplies);
    // A rank the officers' table of today lacks keeps its 1426 figures, with
    // its own reason; the rank below it is covered.
    model::Selection officers = choice::next(rank5Step7(), choice::Change::Edition, 1);
    officers = choice::next(officers, choice::Change::Group, cat::code::MilitaryGroup);
    officers = choice::next(officers, choice::Change::Grade, 109);
    QCOMPARE(choice::view(officers).noteWhy, QStringLiteral("لم نجد في جداول 1432هـ المنشورة رتبة فريق، فأرقامها من سلالم 1426هـ"));
    QVERIFY(choice::view(choice::next(officers, choice::Change::Grade, 108)).note.isEmpty());
    // The teachers' ranks of 1441 stand in for the teachers: end of service
    // applies to them as to the teachers of 1426.
    model::Selection teacher = choice::next(rank5Step7(), choice::Change::Edition, 1);
    teacher = choice::next(teacher, choice::Change::Group, cat::code::EducationGroup);
    QCOMPARE(teacher.categoryCode, qint16(11));
    QVERIFY(choice::view(teacher).endOfServiceApplies);
    QVERIFY(!choice::view(choice::next(teacher, choice::Change::Category, cat::code::UniversityFaculty)).endOfServiceApplies);
    const choice::View today = choice::view(choice::next(rank5Step7(), choice::Change::Edition, 1));
    QVERIFY(today.note.isEmpty());
    QVERIFY(!today.costOfLivingApplies);
    QCOMPARE(today.noCostOfLiving, QStringLiteral("لا يوجد بدل غلاء معيشة في سلم 1432هـ: ضُمّ إلى الراتب الأساسي"));
}

// A civil employee on today's tables chooses between the civil law and the
// social insurance law, and the choice is kept through the military (who
// have their own alone) and through the scales of 1426 (where the civil law
// holds and the list says why); a military code chooses nothing.
void TestChoice::retirementLawIsOfferedWhereItApplies()
{
    using retirement::Law;
    model::Selection today = choice::next(rank5Step7(), choice::Change::Edition, 1);
    today.day = QDate(2026, 12, 16);
    const model::Selection social = choice::next(today, choice::Change::Law, int(Law::SocialInsurance));
    QCOMPARE(social.gradeCode, qint16(5));
    QCOMPARE(social.stepIndex, 6);

    const choice::View civilView = choice::view(social);
    QVERIFY(civilView.lawChoice);
    QCOMPARE(civilView.laws.entries.size(), std::size_t(2));
    QCOMPARE(civilView.laws.entries[std::size_t(civilView.laws.chosen)].code, qint16(Law::SocialInsurance));
    QVERIFY2(civilView.lawTip.contains(QStringLiteral("م/273")), qPrintable(civilView.lawTip));
    QCOMPARE(civilView.pensionYears.first, 15);
    QCOMPARE(civilView.pensionYears.last, 45);

    const model::Selection military = choice::next(social, choice::Change::Group, cat::code::MilitaryGroup);
    const choice::View militaryView = choice::view(military);
    QVERIFY(!militaryView.lawChoice);
    QCOMPARE(militaryView.laws.entries.size(), std::size_t(1));
    QCOMPARE(militaryView.laws.entries.front().text, QStringView(u"التقاعد العسكري"));
    QCOMPARE(militaryView.laws.chosen, 0);
    QCOMPARE(militaryView.pensionYears.last, 35);
    const model::Selection backToCivil = choice::next(military, choice::Change::Group, cat::code::GeneralGroup);
    QCOMPARE(backToCivil.retirementLaw(), Law::SocialInsurance);
    QCOMPARE(choice::next(military, choice::Change::Law, int(Law::Military)).civilLaw, Law::SocialInsurance);

    const model::Selection base = choice::next(social, choice::Change::Edition, 0);
    const choice::View baseView = choice::view(base);
    QVERIFY(!baseView.lawChoice);
    QCOMPARE(baseView.laws.entries[std::size_t(baseView.laws.chosen)].code, qint16(Law::Civil));
    QCOMPARE(baseView.lawTip, retirement::NotInEdition.toString());
    QCOMPARE(baseView.pensionYears.first, 20);
    QCOMPARE(choice::next(base, choice::Change::Edition, 1).retirementLaw(), Law::SocialInsurance);

    model::Selection beforeTheLaw = social;
    beforeTheLaw.day = QDate(2024, 7, 2);
    const choice::View beforeView = choice::view(beforeTheLaw);
    QVERIFY(!beforeView.lawChoice);
    QCOMPARE(beforeView.lawTip, retirement::NotYetInForce.toString());
    QCOMPARE(beforeView.laws.entries[std::size_t(beforeView.laws.chosen)].code, qint16(Law::Civil));
}

QTEST_APPLESS_MAIN(TestChoice)
#include "tst_core_choice.moc"
