/*
 * Holds the scale catalogue to fixed figures by two paths. One walks from scale group to category
 * to grade, turns each pair of category and grade into a key with cat::gradeKey and looks the key
 * up with cat::gradeParameters; counts, single-step ranks and per diem gaps are judged over that
 * whole walk. The other feeds written rows of codes, texts and figures to data-driven tests. The
 * tests share only the helpers ahead of the class and keep no state between them, so none depends
 * on another having run.
 */
#include "core/catalogue/catalogue.h"
#include "core/catalogue/grade_parameters.h"
#include "core/editions/editions.h"
#include "core/numbers/numbers.h"

#include <QSet>
#include <QTest>

#include <optional>

namespace {

// Searches in list order, so the first entry with the code wins. An absent code gives nullopt,
// which a caller can tell apart from an entry whose text is empty.
std::optional<QString> textOf(std::span<const cat::Entry> entries, int code)
{
    for (const cat::Entry &e : entries) {
        if (e.code == code)
            return e.text.toString();
    }
    return std::nullopt;
}

// Every grade key the three lists can produce, in list order.
QList<qint16> allGradeKeys()
{
    // Grade codes repeat between categories, so the category has to go into the key: grade 5 is
    // listed under categories 1, 94 and 96 and gives the keys 5, 945 and 965. Duplicates are kept
    // here, so that a caller can detect them.
    QList<qint16> keys;
    for (const cat::Entry &group : cat::scaleGroups()) {
        for (const cat::Entry &category : cat::categoriesOf(group.code)) {
            for (const cat::Entry &grade : cat::gradesOf(category.code))
                keys.append(cat::gradeKey(category.code, grade.code));
        }
    }
    return keys;
}

// Gives a UTF-16 literal the type QString, the type the "text" column is declared with; QTest does
// not accept a value whose type differs from its column's. Blanks and marks pass through
// unchanged.
QString exact(QStringView text)
{
    return text.toString();
}

// A bare range test, which also accepts numbers that are no grade's key, such as 918. It is meant
// for keys that come from allGradeKeys(), where the health keys are the ones inside this range and
// codes such as 139 or 1010 fall outside it.
bool isHealthKey(int key)
{
    return key >= 911 && key <= 987;
}

} // namespace

// QTest runs the private slots as tests, and a slot named with _data fills the rows for the test
// of the same name. Renaming one of such a pair without the other leaves the test without its
// rows.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void everyGradeReachesItsParameters();
    void unknownCodesListNothing();
    void exactTexts_data();
    void exactTexts();
    void gradeKey_data();
    void gradeKey();

    void parameters_data();
    void parameters();
    void keyWithoutRowGivesNothing_data();
    void keyWithoutRowGivesNothing();
    void singleStepGradesAreExactlyTheTopRanks();
    void healthLevelsHaveFourStepsAndPerDiemGaps();
};

// A change of group must always end with a grade selected and its
// parameters loaded, so the walk over the lists has to reach exactly the keys
// of the parameter table, each once.
void TestCatalogue::everyGradeReachesItsParameters()
{
    // Fixing the count first matters, because an empty list would let the loop below pass without
    // checking anything.
    QCOMPARE(cat::scaleGroups().size(), std::size_t(5));
    for (const cat::Entry &group : cat::scaleGroups()) {
        const auto categories = cat::categoriesOf(group.code);
        QVERIFY2(categories.size() >= 2, qPrintable(group.text.toString()));
        for (const cat::Entry &category : categories) {
            QVERIFY2(!cat::gradesOf(category.code).empty(), qPrintable(category.text.toString()));
        }
    }

    const QList<qint16> keys = allGradeKeys();
    QCOMPARE(keys.size(), 126);
    // The set drops duplicates and the list keeps them, so 126 in both means no two grades share a
    // key. If two did, the set would come out smaller than the list.
    const QSet<qint16> distinct(keys.cbegin(), keys.cend());
    QCOMPARE(distinct.size(), 126);
    for (qint16 key : keys) {
        const auto p = cat::gradeParameters(key);
        // Has to come before p is dereferenced: QVERIFY2 leaves the test on failure, and the
        // message names the key that has no row.
        QVERIFY2(p.has_value(), qPrintable(QString::number(key)));
        QVERIFY(p->stepCount >= 1);
        QVERIFY(p->firstBasic > 0);
    }
}

void TestCatalogue::unknownCodesListNothing()
{
    // Group codes are tried just outside both ends, 0 and 6. Category codes are tried at 0, in the
    // gaps after 3 and after 98, and past 103. An unknown code must give an empty list rather than
    // the entries of a neighbour.
    QVERIFY(cat::categoriesOf(0).empty());
    QVERIFY(cat::categoriesOf(6).empty());
    QVERIFY(cat::gradesOf(0).empty());
    QVERIFY(cat::gradesOf(4).empty());
    QVERIFY(cat::gradesOf(99).empty());
    QVERIFY(cat::gradesOf(104).empty());
}

// The texts whose blanks, marks or spellings a retyping would lose. A grade of
// -1 means the category's own text in its group's list; a category of -1 means
// the scale group at that list position.
void TestCatalogue::exactTexts_data()
{
    // The first three columns are a path into the lists. The row 2, 94, 5 looks for category 94 in
    // group 2 and then for grade 5 in that category, while 2, 96, -1 stops at the text of category
    // 96.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("text");

    // عام
    QTest::newRow("group at position 0 is the general scale")
        << 0 << -1 << -1 << exact(u"\u0639\u0627\u0645");
    // العسكري
    QTest::newRow("group at position 3 is the military")
        << 3 << -1 << -1 << exact(u"\u0627\u0644\u0639\u0633\u0643\u0631\u064A");
    // عمـال
    QTest::newRow("stretching mark in workers")
        << 1 << 3 << -1 << exact(u"\u0639\u0645\u0640\u0627\u0644");
    // " فني"
    QTest::newRow("leading space before technician")
        << 2 << 96 << -1 << exact(u" \u0641\u0646\u064A");
    // " مساعد صحي أ"
    QTest::newRow("leading space before health assistant A")
        << 2 << 97 << -1 << exact(u" \u0645\u0633\u0627\u0639\u062F \u0635\u062D\u064A \u0623");
    // " مساعد صحي ب"
    QTest::newRow("leading space before health assistant B")
        << 2 << 98 << -1 << exact(u" \u0645\u0633\u0627\u0639\u062F \u0635\u062D\u064A \u0628");
    // " المستوى الخامس"
    QTest::newRow("leading space before health level 5")
        << 2 << 94 << 5
        << exact(u" \u0627\u0644\u0645\u0633\u062A\u0648\u0649 \u0627\u0644\u062E\u0627\u0645\u0633");
    // The same wording as health level 5, but held by a different entry under code 75, so each of
    // the two needs its own row.
    QTest::newRow("leading space before teachers level 5")
        << 5 << 7 << 75
        << exact(u" \u0627\u0644\u0645\u0633\u062A\u0648\u0649 \u0627\u0644\u062E\u0627\u0645\u0633");
    // "\u00A0رئيس دائرة تحقيق وادعاء (ب)"
    QTest::newRow("no-break space before department head (B)")
        << 4 << 103 << 127
        << exact(u"\u00A0\u0631\u0626\u064A\u0633 \u062F\u0627\u0626\u0631\u0629 \u062A\u062D\u0642\u064A\u0642 "
                   u"\u0648\u0627\u062F\u0639\u0627\u0621 (\u0628)");
    // "\u00A0رئيس دائرة تحقيق وادعاء (ا)", a bare alef
    QTest::newRow("no-break space and bare alef in department head (A)")
        << 4 << 103 << 128
        << exact(u"\u00A0\u0631\u0626\u064A\u0633 \u062F\u0627\u0626\u0631\u0629 \u062A\u062D\u0642\u064A\u0642 "
                   u"\u0648\u0627\u062F\u0639\u0627\u0621 (\u0627)");
    // المرتبة الاولى
    QTest::newRow("spelling of rank 1 without hamza")
        << 1 << 1 << 1 << exact(u"\u0627\u0644\u0645\u0631\u062A\u0628\u0629 \u0627\u0644\u0627\u0648\u0644\u0649");
    // محقق اول
    QTest::newRow("spelling of first investigator without hamza")
        << 4 << 103 << 124 << exact(u"\u0645\u062D\u0642\u0642 \u0627\u0648\u0644");
    // محقق ثان
    QTest::newRow("spelling of second investigator")
        << 4 << 103 << 123 << exact(u"\u0645\u062D\u0642\u0642 \u062B\u0627\u0646");
    // أجر يومي
    QTest::newRow("daily wage carries code 0")
        << 1 << 8 << 0 << exact(u"\u0623\u062C\u0631 \u064A\u0648\u0645\u064A");
}

void TestCatalogue::exactTexts()
{
    QFETCH(int, group);
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(QString, text);

    std::optional<QString> actual;
    if (category < 0) {
        // Here group is an index counted from 0, not a group code as in the branches below. The
        // cast turns a negative index into a huge number, so the single comparison rejects both
        // ends before the list is indexed.
        const auto groups = cat::scaleGroups();
        QVERIFY(std::size_t(group) < groups.size());
        actual = groups[std::size_t(group)].text.toString();
    } else if (grade < 0) {
        // Only a negative grade means "no grade". Zero is a real code, that of the daily wage, so
        // the test must not become grade <= 0.
        actual = textOf(cat::categoriesOf(group), category);
    } else {
        // gradesOf takes the category code alone and would find the grade whatever group the row
        // names, so the category's place in the group is checked separately.
        QVERIFY(textOf(cat::categoriesOf(group), category).has_value());
        actual = textOf(cat::gradesOf(category), grade);
    }
    QVERIFY(actual.has_value());
    QCOMPARE(*actual, text);
}

void TestCatalogue::gradeKey_data()
{
    // Two rules are covered. Health categories 91 to 98 join their digits with the level, 96 and 5
    // giving 96 x 10 + 5 = 965; the other categories in these rows use the grade code as the key,
    // so 103 with 121 stays 121.
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("key");

    QTest::newRow("health digits joined, technician level 5") << 96 << 5 << 965;
    QTest::newRow("health digits joined, specialist physician level 3") << 92 << 3 << 923;
    QTest::newRow("health digits joined, health assistant B level 7") << 98 << 7 << 987;
    QTest::newRow("health digits joined, consultant level 1") << 91 << 1 << 911;
    QTest::newRow("official rank is its own code") << 1 << 5 << 5;
    QTest::newRow("daily wage is key 0") << 8 << 0 << 0;
    QTest::newRow("teachers level is its own code") << 7 << 71 << 71;
    QTest::newRow("tenth officer rank used as it stands") << 100 << 1010 << 1010;
    QTest::newRow("tenth judicial rank used as it stands") << 102 << 1310 << 1310;
    QTest::newRow("investigation rank not combined") << 103 << 121 << 121;
}

void TestCatalogue::gradeKey()
{
    QFETCH(int, category);
    QFETCH(int, grade);
    QFETCH(int, key);
    QCOMPARE(int(cat::gradeKey(qint16(category), qint16(grade))), key);
}

void TestCatalogue::parameters_data()
{
    // Figures are compared as text so that a missing per diem, written "", stays distinct from a
    // per diem of zero, written "0". A stepIndex of -1 means no step is selected; otherwise it
    // counts from 0.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("stepIndex");
    QTest::addColumn<QString>("stepCount");
    QTest::addColumn<QString>("firstBasic");
    QTest::addColumn<QString>("increment");
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("perDiem");

    QTest::newRow("daily wage key 0 is an ordinary row")
        << 0 << -1 << "2" << "3250" << "200" << "400" << "99";
    QTest::newRow("rank 5 as the grade list loads it")
        << 5 << -1 << "15" << "3670" << "230" << "400" << "150";
    QTest::newRow("step index does not matter outside key 103")
        << 5 << 10 << "15" << "3670" << "230" << "400" << "150";
    // Key 103 has two increments, and these four rows fix where they change: indexes -1 and 6
    // still give 430, while 7, which is step 8, gives 230.
    QTest::newRow("captain increment 430 with no step selected")
        << 103 << -1 << "15" << "9120" << "430" << "600" << "300";
    QTest::newRow("captain increment 430 at step 7")
        << 103 << 6 << "15" << "9120" << "430" << "600" << "300";
    QTest::newRow("captain increment 230 from step 8")
        << 103 << 7 << "15" << "9120" << "230" << "600" << "300";
    QTest::newRow("captain increment 230 at the last step")
        << 103 << 14 << "15" << "9120" << "230" << "600" << "300";
    QTest::newRow("rank 15 has no transport")
        << 15 << -1 << "10" << "17250" << "750" << "0" << "600";
    QTest::newRow("teachers per diem is 0, not empty")
        << 71 << -1 << "25" << "3865" << "260" << "400" << "0";
    // 922 and 923 are neighbours on either side of the per diem gap: level 2 has 450 and level 3
    // has none.
    QTest::newRow("health per diem kept below level 3 of specialist physician")
        << 922 << -1 << "4" << "9940" << "460" << "600" << "450";
    QTest::newRow("health per diem empty from level 3 of specialist physician")
        << 923 << -1 << "4" << "11780" << "510" << "600" << "";
    QTest::newRow("health per diem empty for health assistant B level 7")
        << 987 << -1 << "4" << "8285" << "395" << "600" << "";
    QTest::newRow("single step without transport, top judge")
        << 1310 << -1 << "1" << "36300" << "0" << "0" << "0";
    QTest::newRow("single step keeps transport, investigation lieutenant")
        << 121 << -1 << "1" << "6415" << "0" << "600" << "0";
    QTest::newRow("teaching staff transport 650, professor")
        << 61 << -1 << "15" << "16015" << "635" << "650" << "600";
}

void TestCatalogue::parameters()
{
    QFETCH(int, key);
    QFETCH(int, stepIndex);
    QFETCH(QString, stepCount);
    QFETCH(QString, firstBasic);
    QFETCH(QString, increment);
    QFETCH(QString, transport);
    QFETCH(QString, perDiem);

    const auto p = cat::gradeParameters(qint16(key));
    QVERIFY(p.has_value());
    QCOMPARE(QString::number(p->stepCount), stepCount);
    QCOMPARE(num::plain(p->firstBasic), firstBasic);
    // The increment up to the step as the base edition's step rule gives
    // it; an officer's grade key is its code, so any key reads as one here.
    const auto figures = editions::gradeFigures(*editions::base().tables.front(), cat::code::Officers, qint16(key));
    QVERIFY(figures.has_value());
    // Steps count from 1 here and stepIndex from 0, hence the + 1: index 6 asks for step 7, and -1
    // asks for step 0, the case with no step selected.
    QCOMPARE(num::plain(figures->steps.incrementTo(stepIndex + 1)), increment);
    QCOMPARE(num::plain(p->transport), transport);
    QCOMPARE(p->domesticPerDiem ? num::plain(*p->domesticPerDiem) : QString(), perDiem);
}

void TestCatalogue::keyWithoutRowGivesNothing_data()
{
    // Each key lies close to a real one: 16 follows rank 15, 918 follows level 7 of category 91,
    // and 91 is a health category whose level was not joined on. A lookup that fell back to the
    // nearest row would fail here.
    QTest::addColumn<int>("key");
    QTest::newRow("rank code past the last rank") << 16;
    QTest::newRow("health key of a level 8") << 918;
    QTest::newRow("health category without its level") << 91;
    QTest::newRow("officer code after the tenth") << 1011;
    QTest::newRow("negative key") << -1;
}

void TestCatalogue::keyWithoutRowGivesNothing()
{
    QFETCH(int, key);
    QVERIFY(!cat::gradeParameters(qint16(key)).has_value());
}

// A typo in a step count would show up as a grade with one step too many or
// too few among the single-step ranks.
void TestCatalogue::singleStepGradesAreExactlyTheTopRanks()
{
    QSet<int> singleStep;
    for (qint16 key : allGradeKeys()) {
        const auto p = cat::gradeParameters(key);
        QVERIFY(p.has_value());
        if (p->stepCount == 1) {
            singleStep.insert(key);
            // With one step there is nothing to add, so the increment must be zero as well.
            QCOMPARE(p->increment, 0.0);
        }
    }
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    QCOMPARE(singleStep, (QSet<int>{121, 129, 131, 139, 1010, 1310}));
}

void TestCatalogue::healthLevelsHaveFourStepsAndPerDiemGaps()
{
    QSet<int> withoutPerDiem;
    int healthLevels = 0;
    for (qint16 key : allGradeKeys()) {
        const auto p = cat::gradeParameters(key);
        QVERIFY(p.has_value());
        if (isHealthKey(key)) {
            ++healthLevels;
            // Eight categories of seven levels give the 56 counted below; the count also shows
            // that this check was reached for every one of them.
            QCOMPARE(p->stepCount, 4);
        }
        if (!p->domesticPerDiem)
            withoutPerDiem.insert(key);
    }
    QCOMPARE(healthLevels, 56);

    // The gap is built by rule: levels 3 to 7 of category 92, then all seven levels of 93 to 98,
    // which makes 5 + 42 = 47 keys. Comparing whole sets also catches a non-health grade that has
    // lost its per diem, since a zero such as the teachers' still counts as present.
    QSet<int> expected;
    for (int key = 923; key <= 927; ++key)
        expected.insert(key);
    for (int category = 93; category <= 98; ++category) {
        for (int level = 1; level <= 7; ++level)
            expected.insert(category * 10 + level);
    }
    QCOMPARE(withoutPerDiem, expected);
}

// Runs the tests without creating an application object. The moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_core_catalogue.moc"
