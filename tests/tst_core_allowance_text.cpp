/*
 * Checks the text that cat::BuildAllowanceText returns for a salary key, and the longer passages
 * from cat::ref that go into it. Small helpers build the expected lines, and the data functions
 * pair them with keys. The test functions then split the real text at its line breaks and compare.
 * Passages are taken from cat::ref on the expected side too, so comparing whole texts shows that
 * the right passage stands in the right place, while the later tests check the passages' own
 * length, opening words, breaks, titles and headings. The rows do not depend on each other or on a
 * run order.
 */
#include "core/catalogue/allowance_text.h"
#include "core/catalogue/allowance_text_references.h"

#include <QTest>

#include <cstdlib>

namespace {

// Used both to join expected lines and to split actual text, so a text broken with a bare "\n"
// would come back as one long line and fail.
const QString kBreak = QStringLiteral("\r\n");

// Puts a break between entries but none after the last, so an expected text never ends in a break.
// An empty QString in the list becomes an empty line: {"a", "", "b"} gives "a\r\n\r\nb".
QString joined(const QStringList &lines)
{
    return lines.join(kBreak);
}

// The six allowance lines of a health level, in the order they are shown.
enum Allowance { FullTime, Forensic, Psychiatric, Isolation, Transport, Ambulance };

// Builds one line as opening, one blank, value, closing. For FullTime and "70" the value is
// followed directly by the percent sign, while the riyal closings bring their own leading blank.
// The value is text and not a number because some levels have a range such as "500-1500".
QString allowanceLine(Allowance a, const QString &value)
{
    // Both arrays are indexed by the enum value, so their entries must stay in the order of
    // Allowance and a new enumerator needs an entry in each.
    static const QString opening[] = {
        QStringLiteral("* بدل التفرع وفرق ساعات العمل"),
        QStringLiteral("* بدل مزاولة الطب الشرعي"),
        QStringLiteral("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا"),
        QStringLiteral("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا"),
        QStringLiteral("* بدل النقل الشهري"),
        QStringLiteral("* بدل قيادة سيارة إسعاف مبلغ ثابت يصرف شهريا"),
    };
    static const QString closing[] = {
        QStringLiteral("% من أول مربوط المستوى"),
        QStringLiteral("% من بداية المستوى"),
        QStringLiteral(" ريال"),
        QStringLiteral(" ريال"),
        QStringLiteral(" ريال"),
        QStringLiteral(" ريال"),
    };
    return opening[a] + u' ' + value + closing[a];
}

// These wrappers let a data row list just the allowances its level has, in display order; an
// allowance left out of the row is expected to be absent from the text.
QString fullTime(const QString &v) { return allowanceLine(FullTime, v); }
QString forensic(const QString &v) { return allowanceLine(Forensic, v); }
QString psychiatric(const QString &v) { return allowanceLine(Psychiatric, v); }
QString isolation(const QString &v) { return allowanceLine(Isolation, v); }
QString transport(const QString &v) { return allowanceLine(Transport, v); }
QString ambulance(const QString &v) { return allowanceLine(Ambulance, v); }

// Makes an owning QString from a view, which the string lists and the QString test columns need.
QString str(QStringView v)
{
    return v.toString();
}

// The group descriptions from their heading on.
QStringList physiciansLines()
{
    // The blanks in the heading, one in front and two between the words, are part of the expected
    // text. healthLevels_data repeats this heading, so both must change together; the same goes
    // for the other four groups.
    return {QStringLiteral(" مجموعة  الأطباء :"), str(cat::ref::physiciansGroup()), QStringLiteral("1-1– طبيب مقيم 0"), QStringLiteral("1-2– طبيب أخصائي 0"), QStringLiteral("1-3– طبيب استشاري 0"),
            str(cat::ref::medicalSpecialisations())};
}

QStringList pharmacistsLines()
{
    return {QStringLiteral("مجموعة الصيادلة :    "), str(cat::ref::pharmacistsGroup())};
}

QStringList specialistsLines()
{
    return {QStringLiteral("مجموعة الأخصائيين (غير الأطباء ):"), str(cat::ref::specialistsGroup()), QStringLiteral("وتشمل:-"), str(cat::ref::specialistTitles())};
}

QStringList techniciansLines()
{
    return {QStringLiteral("مجموعة الفنيين : "), str(cat::ref::techniciansGroup()), QStringLiteral("وتشمل :- "), str(cat::ref::technicianTitles())};
}

QStringList assistantsLines()
{
    return {QStringLiteral("مجموعة المساعدين الصحيين : "), str(cat::ref::healthAssistantsGroup()), QStringLiteral("5-1 – مساعد صحي (أ) 0"), QStringLiteral("5-2 – مساعد صحي (ب)0"),
            str(cat::ref::assistantTitlesAndTraining()), QStringLiteral("وتنقسم الى قسمين :"), QStringLiteral("- مساعد صحي (أ) :  وتشمل : – مساعدة قابلة – مسعف – سائق  -  مساعد ممرض 0"), QStringLiteral("-  مساعد صحي (ب): وتشمل :-    مساعد ممرض – مساعد مسعف – سائق 0")};
}

// Ends in a blank so that the grade can be appended directly. Officers and enlisted ranks share it
// as the start of their first line.
const QString kParallelGrade = QStringLiteral("* الرتبة المدنية الموازية ");

// Shared by officerLines and militaryRanks_data, so that both expect the same wording around the
// amount.
QString navalAllowance(const QString &riyals)
{
    return QStringLiteral("* علاوة بحرية ") + riyals + QStringLiteral(" ريال");
}

// Only the parallel grade and the naval amount vary by rank; the rest is expected to be the same
// for every officer. The naval line must stay at index 2, because militaryRanks checks it there.
QStringList officerLines(const QString &parallelGrade, const QString &naval)
{
    return {kParallelGrade + parallelGrade,
            QStringLiteral("* علاوة طيران 35% من الراتب الأساسي "),
            navalAllowance(naval),
            QStringLiteral("* علاوة فنية 400 ريال"),
            QStringLiteral("* علاوة إرهاب 25% من الراتب الأساسي للمربوط الأول"),
            QString(),
            QStringLiteral(" البدل اليومي للضابط المنتدب خارج المملكة"),
            QStringLiteral(" *** البدل اليومي الخارجي للدول العشرة وهي ( امريكا  فنزويلا  فرنسا  اليابان  السويد  جنيف  كندا - البرازيل  الارجنتين  مسقط  ) وهو كالتالي :  "),
            QStringLiteral("1/ من رتبة  ملازم وحتى رتبة نقيب البدل اليومي ( 750 ريال ) عن كل يوم للدول المذكورة اعلاه   "),
            QStringLiteral("اما التي لم تذكر فيكون بدلها ( 675 ريال ) 0 "),
            QStringLiteral("2/ من رتبة رائد وحتى رتبة عقيد البدل اليومي ( 1125 ريال ) عن كل يوم للدول المذكورة اعلاه  "),
            QStringLiteral("اما التي لم تذكر فيكون بدلها ( 1013 ريال ) 0 "),
            QStringLiteral(" 3/  من رتبة عميد وحتى فريق البدل اليومي (1500 ريال ) عن كل يوم للدول المذكورة اعلاه  "),
            QStringLiteral("اما التي لم تذكر فيكون بدلها ( 1350 ريال ) 0 "),
            QStringLiteral(" 4/ رتبة فريق اول البدل اليومي ( 1875 ريال ) لجميع الدول 0 "),
            QStringLiteral("*** اضافة لبدل الانتداب يضاف بدل النقل عن كل يوم ( 20 ريال ) 0 ")};
}

// Only the grade varies here. The empty second entry puts the daily allowance heading at index 2,
// which is the third line that militaryRanks expects for enlisted keys.
QStringList enlistedLines(const QString &parallelGrade)
{
    return {kParallelGrade + parallelGrade, QString(),
            QStringLiteral(" البدل اليومي في خارج المملكة للأفراد المنتدبين"),
            QStringLiteral("** اذا كان الفرد منتدب للدول المذكورة يزداد البدل عن الداخلي 150% وهي ( امريكا ، فرنسا ، كندا ، فنزويلا ، اليابان ، البرازيل ، استراليا ، مسقط ، السويد ، الدنمرك ، جنيف ، الارجنتين ) يكون البدل كالتالي :"),
            QStringLiteral("1/ رتبة رئيس رقباء  ( 375 ريال ) لليوم الواحد."),
            QStringLiteral("2/ من رتبة وكيل رقيب وحتى رقيب اول ( 300 ريال ) لليوم الواحد ."),
            QStringLiteral("3/ من رتبة جندي وحتى عريف ( 282.5 ريال ) لليوم الواحد ."),
            QStringLiteral("**وإذا كان غير الدول المذكورة اعلاه فيزاد البدل عن البدل الداخلي 125% لذا يكون البدل اليومي للدول الغــير مــذكورة اعــلاه كالتالي :"),
            QStringLiteral("1/ رتبة رئيس رقباء ( 337.5ريال ) لليوم الواحد ."),
            QStringLiteral("2/ من رتبة وكيل رقيب وحتى رقيب اول ( 270ريال ) لليوم الواحد."),
            QStringLiteral("3/ من رتبة جندي وحتى عريف ( 254.25ريال ) لليوم الواحد ."),
            QStringLiteral("*** يضاف للفرد المنتدب بالخارج بدل نقل (10 ريال) اضافة لبدل الانتداب حسب الرتبة الموضحة اعلاه.")};
}

// The keys are kept as int in the test columns and narrowed here. A qint16 holds up to 32767, and
// the largest key used is 1310, so no key changes its value.
QString text(int key)
{
    return cat::BuildAllowanceText(qint16(key));
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data to
// get its rows. A new pair must keep that naming, or the _data slot is not used as a table.
// universityStaffSections has no table and runs once.
class TestAllowanceText : public QObject {
    Q_OBJECT

private slots:
    void wholeText_data();
    void wholeText();
    void healthLevels_data();
    void healthLevels();
    void militaryRanks_data();
    void militaryRanks();
    void sameTextForTheWholeRange_data();
    void sameTextForTheWholeRange();
    void noText_data();
    void noText();
    void referenceTexts_data();
    void referenceTexts();
    void titleLists_data();
    void titleLists();
    void universityStaffSections();
};

// One grade of each kind, the whole text line by line.
void TestAllowanceText::wholeText_data()
{
    // Each row must stream its values in the order of the columns and with their types, and QFETCH
    // must use the same names and types. This holds for all the data functions below.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    // The QString() between the allowances and the group lines is what yields the empty line: the
    // last allowance is followed by "\r\n\r\n" and then the heading.
    QTest::newRow("911 consultant: five lines, no ambulance, one empty line before the physicians")
        << 911
        << joined(QStringList{fullTime("70"), forensic("50"), psychiatric("3000"), isolation("1500"),
                              transport("600"), QString()}
                  + physiciansLines());
    // Two empty entries here against one for the other health groups. healthLevels skips any
    // number of empty lines, so this row is the one that fixes the count for pharmacists.
    QTest::newRow("941 pharmacist: no forensic or ambulance line, two empty lines")
        << 941
        << joined(QStringList{fullTime("45"), psychiatric("500"), isolation("500"), transport("600"),
                              QString(), QString()}
                  + pharmacistsLines());
    QTest::newRow("951 specialist: ranges, ambulance line without break, one empty line")
        << 951
        << joined(QStringList{fullTime("20"), psychiatric("500-1500"), isolation("200-1000"),
                              transport("600"), ambulance("500"), QString()}
                  + specialistsLines());
    QTest::newRow("961 technician: transport 400, all six lines")
        << 961
        << joined(QStringList{fullTime("20"), forensic("50"), psychiatric("500-1500"), isolation("1000"),
                              transport("400"), ambulance("500"), QString()}
                  + techniciansLines());
    QTest::newRow("971 health assistant A: both classes and their titles")
        << 971
        << joined(QStringList{fullTime("20"), forensic("25"), psychiatric("1200"), isolation("1200"),
                              transport("400"), ambulance("500"), QString()}
                  + assistantsLines());
    QTest::newRow("101 lieutenant: eighth rank, naval 650")
        << 101 << joined(officerLines(QStringLiteral("المرتبة الثامنة"), "650"));
    QTest::newRow("109 general: الممتازه, naval 1000")
        << 109 << joined(officerLines(QStringLiteral("الممتازه"), "1000"));
    QTest::newRow("111 private: first rank")
        << 111 << joined(enlistedLines(QStringLiteral("المرتبة الأولى")));
    QTest::newRow("71 teachers: three lines, the first ending in a blank")
        << 71
        << joined({QStringLiteral("* 12.5% ـ 75% من الراتب مكافأة العاملين في المناطق الجبلية في جيزان، قرار مجلس الوزراء رقم 1227 في 24/7/1396هـ، وقرار مجلس الوزراء رقم 101 لعام 1405هـ. "),
                   QStringLiteral("* 75 ريال للحصة مكافأة عن الحصة الإضافية للمدرس، قرار مجلس الخدمة المدنية رقم 822 لعام 1404هـ."),
                   QStringLiteral("* 20 – 30% من الراتب للعاملين في التعليم الخاص ـ معاهد الأمل ـ الصم والبكم، قرار مجلس الخدمة المدنية رقم 142 لعام 1399هـ.")});
    // The expected value is the passage itself, so this row proves that the key yields exactly
    // that passage with nothing added. Its content is checked in referenceTexts and
    // universityStaffSections.
    QTest::newRow("63 assistant professor: the university staff text")
        << 63 << str(cat::ref::universityStaffAllowances());
}

void TestAllowanceText::wholeText()
{
    QFETCH(int, key);
    QFETCH(QString, expected);

    // The steps go from narrow to wide: the shared lines, then the number of lines, then the whole
    // string. A failed QCOMPARE leaves the function, so the first differing line is reported
    // before a mere difference in count.
    const QString actual = text(key);
    // Line by line first, so a failure names the line.
    const QStringList actualLines = actual.split(kBreak);
    const QStringList expectedLines = expected.split(kBreak);
    // Stops at the shorter list so that at() stays in range when a line is missing or extra; the
    // size check after the loop then catches that case.
    for (qsizetype i = 0; i < std::min(actualLines.size(), expectedLines.size()); ++i)
        QCOMPARE(actualLines.at(i), expectedLines.at(i));
    // split() keeps empty parts, so a missing or extra empty line shows up in this count.
    QCOMPARE(actualLines.size(), expectedLines.size());
    QCOMPARE(actual, expected);
}

// The allowance lines of a health level are the lines before the first empty
// line; the group heading is the first line after the empty lines.
void TestAllowanceText::healthLevels_data()
{
    // By the row names a health key reads as 9, then the group digit, then the level from 1 to 7:
    // 946 is pharmacists (4) at level 6. The rows pick levels next to a change of amount, such as
    // 926 with 2500 and 927 with 2000, so a boundary moved by one level is noticed.
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("allowanceLines");
    QTest::addColumn<QString>("heading");

    // Compared character by character with the line in the text, including leading and trailing
    // blanks, so these must not be trimmed.
    const QString physicians = QStringLiteral(" مجموعة  الأطباء :");
    const QString pharmacists = QStringLiteral("مجموعة الصيادلة :    ");
    const QString specialists = QStringLiteral("مجموعة الأخصائيين (غير الأطباء ):");
    const QString technicians = QStringLiteral("مجموعة الفنيين : ");
    const QString assistants = QStringLiteral("مجموعة المساعدين الصحيين : ");

    QTest::newRow("917 consultant level 7")
        << 917 << QStringList{fullTime("40"), forensic("40"), psychiatric("3000"), isolation("1500"), transport("600")}
        << physicians;
    QTest::newRow("921 specialist physician level 1: 2500 and 1250")
        << 921 << QStringList{fullTime("70"), forensic("50"), psychiatric("2500"), isolation("1250"), transport("600")}
        << physicians;
    QTest::newRow("926 specialist physician level 6: 2500 and 1250")
        << 926 << QStringList{fullTime("45"), forensic("40"), psychiatric("2500"), isolation("1250"), transport("600")}
        << physicians;
    QTest::newRow("927 specialist physician level 7: 2000 and 1000 as the residents")
        << 927 << QStringList{fullTime("40"), forensic("40"), psychiatric("2000"), isolation("1000"), transport("600")}
        << physicians;
    QTest::newRow("937 resident level 7")
        << 937 << QStringList{fullTime("40"), forensic("40"), psychiatric("2000"), isolation("1000"), transport("600")}
        << physicians;
    QTest::newRow("946 pharmacist level 6: full time 20")
        << 946 << QStringList{fullTime("20"), psychiatric("500"), isolation("500"), transport("600")}
        << pharmacists;
    QTest::newRow("944 pharmacist level 4: full time 30")
        << 944 << QStringList{fullTime("30"), psychiatric("500"), isolation("500"), transport("600")}
        << pharmacists;
    QTest::newRow("957 specialist level 7: the same ranges")
        << 957 << QStringList{fullTime("20"), psychiatric("500-1500"), isolation("200-1000"), transport("600"), ambulance("500")}
        << specialists;
    QTest::newRow("962 technician level 2: transport 600")
        << 962 << QStringList{fullTime("20"), forensic("50"), psychiatric("500-1500"), isolation("1000"), transport("600"), ambulance("500")}
        << technicians;
    QTest::newRow("967 technician level 7: forensic 40")
        << 967 << QStringList{fullTime("20"), forensic("40"), psychiatric("500-1500"), isolation("1000"), transport("600"), ambulance("500")}
        << technicians;
    QTest::newRow("977 health assistant A level 7")
        << 977 << QStringList{fullTime("20"), forensic("25"), psychiatric("1200"), isolation("1200"), transport("600"), ambulance("500")}
        << assistants;
    QTest::newRow("981 health assistant B level 1: transport 400")
        << 981 << QStringList{fullTime("20"), forensic("25"), psychiatric("800"), isolation("600"), transport("400"), ambulance("500")}
        << assistants;
    QTest::newRow("987 health assistant B level 7")
        << 987 << QStringList{fullTime("20"), forensic("25"), psychiatric("800"), isolation("600"), transport("600"), ambulance("500")}
        << assistants;
}

// Looks only at the allowance lines and the group heading, which lets many levels be tested
// without repeating the group descriptions. The lines after the heading are left to wholeText.
void TestAllowanceText::healthLevels()
{
    QFETCH(int, key);
    QFETCH(QStringList, allowanceLines);
    QFETCH(QString, heading);

    const QStringList lines = text(key).split(kBreak);
    // indexOf gives -1 when there is no empty line, and 0 when the text is empty, because
    // splitting an empty string gives one empty part. The check for more than 0 rejects both.
    const qsizetype firstEmpty = lines.indexOf(QString());
    QVERIFY(firstEmpty > 0);
    // Compares whole lists, so a missing, extra or misplaced allowance fails as well as a wrong
    // amount.
    QCOMPARE(lines.mid(0, firstEmpty), allowanceLines);
    qsizetype next = firstEmpty;
    // Steps over one or more empty lines, since pharmacists have two and the others one. The bound
    // ends the loop if nothing but empty lines follows, and the check after it guards the at()
    // call.
    while (next < lines.size() && lines.at(next).isEmpty())
        ++next;
    QVERIFY(next < lines.size());
    QCOMPARE(lines.at(next), heading);
}

// The rank's own lines: the parallel civil grade first, and for officers the
// naval allowance third. Officer key 105 is a rank like the others, not the
// daily wage category named after item 105.
void TestAllowanceText::militaryRanks_data()
{
    // The third line means something different by kind of rank: the naval allowance for officers,
    // the daily allowance heading for enlisted ranks, whose second line is empty.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("thirdLine");

    QTest::newRow("104 major: eleventh rank, naval 750")
        << 104 << kParallelGrade + QStringLiteral("المرتبة الحادية عشر") << navalAllowance("750");
    QTest::newRow("105 lieutenant colonel: twelfth rank, naval 800")
        << 105 << kParallelGrade + QStringLiteral("المرتبة الثانية عشر") << navalAllowance("800");
    QTest::newRow("107 brigadier: fourteenth rank, naval 1000")
        << 107 << kParallelGrade + QStringLiteral("المرتبة الرابعة عشر") << navalAllowance("1000");
    QTest::newRow("113 corporal: third rank")
        << 113 << kParallelGrade + QStringLiteral("المرتبة الثالثة") << QString(QStringLiteral(" البدل اليومي في خارج المملكة للأفراد المنتدبين"));
    QTest::newRow("117 chief sergeant: seventh rank")
        << 117 << kParallelGrade + QStringLiteral("المرتبة السابعة") << QString(QStringLiteral(" البدل اليومي في خارج المملكة للأفراد المنتدبين"));
}

void TestAllowanceText::militaryRanks()
{
    QFETCH(int, key);
    QFETCH(QString, firstLine);
    QFETCH(QString, thirdLine);

    const QStringList lines = text(key).split(kBreak);
    // at(2) needs at least three lines. A key without a text splits into a single empty line and
    // fails here instead of reading past the end.
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines.at(0), firstLine);
    QCOMPARE(lines.at(2), thirdLine);
}

// Both ends are included. Key 63 and key 71 are compared in full in wholeText, so equality within
// each range carries that check over to the other keys.
void TestAllowanceText::sameTextForTheWholeRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("university staff 61 to 65") << 61 << 65;
    QTest::newRow("teachers 71 to 76") << 71 << 76;
}

void TestAllowanceText::sameTextForTheWholeRange()
{
    QFETCH(int, first);
    QFETCH(int, last);

    const QString expected = text(first);
    // Without this check a range in which no key has a text would pass, because empty strings are
    // equal to each other.
    QVERIFY(!expected.isEmpty());
    for (int key = first + 1; key <= last; ++key)
        QCOMPARE(text(key), expected);
}

void TestAllowanceText::noText_data()
{
    QTest::addColumn<int>("key");

    // addRow formats the name, so each of the 15 rows gets its own name and a failure tells which
    // rank it was.
    for (int rank = 1; rank <= 15; ++rank)
        QTest::addRow("general scale rank %d", rank) << rank;
    QTest::newRow("staff 31") << 31;
    QTest::newRow("workers 44") << 44;
    QTest::newRow("daily wage of item 105, key 0") << 0;
    QTest::newRow("top officer rank 1010") << 1010;
    QTest::newRow("investigation 121") << 121;
    QTest::newRow("investigation 129") << 129;
    QTest::newRow("judges 131") << 131;
    QTest::newRow("judges 139") << 139;
    QTest::newRow("judges 1310") << 1310;
    // Just outside the ranges that have a text.
    QTest::newRow("below the health levels, 910") << 910;
    // The levels end at 7, so the health keys are not one unbroken range: 928 lies between 911 and
    // 987 but must have no text. A plain comparison with the first and last key would fail here.
    QTest::newRow("no eighth level, 928") << 928;
    QTest::newRow("past the health levels, 988") << 988;
    // 110 is the gap between the last officer key, 109, and the first enlisted key, 111, so the
    // two ranges must not be merged.
    QTest::newRow("past the officers, 110") << 110;
    QTest::newRow("past the enlisted, 118") << 118;
    QTest::newRow("past the university staff, 66") << 66;
    QTest::newRow("past the teachers, 77") << 77;
}

void TestAllowanceText::noText()
{
    QFETCH(int, key);
    // QString treats null and empty as equal in comparisons, so either result passes.
    QCOMPARE(text(key), QString());
}

// The passages are named by subject, length and first words.
void TestAllowanceText::referenceTexts_data()
{
    // The length is a rough figure, compared with a tolerance, while the beginning must match
    // exactly. Two passages start with a blank, which is why their rows put u' ' in front.
    QTest::addColumn<QString>("passage");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<bool>("severalLines");

    using namespace cat::ref;
    QTest::newRow("physicians") << str(physiciansGroup()) << 251 << QString(u' ' + QString(QStringLiteral("هي المجموعة  التي تتعلق أعمال فئاتها بالطب البشري أو طب الأسنان"))) << false;
    QTest::newRow("medical specialisations") << str(medicalSpecialisations()) << 184 << QString(QStringLiteral("ويتم تحديد التخصصات والمجالات الطبية")) << false;
    QTest::newRow("pharmacists") << str(pharmacistsGroup()) << 315 << QString(QStringLiteral("وهي المجموعة التي تتعلق أعمالها بالصيدلة")) << false;
    QTest::newRow("specialists") << str(specialistsGroup()) << 335 << QString(QStringLiteral("وتشمل الأخصائيين والتقنيين من ذوي التخصصات الصحية")) << false;
    QTest::newRow("specialist titles") << str(specialistTitles()) << 580 << QString(u' ' + QString(QStringLiteral("أخصائي أشعة - أخصائي بصريات"))) << false;
    QTest::newRow("technicians") << str(techniciansGroup()) << 386 << QString(QStringLiteral("وتشمل الفنيين من ذوي التخصصات اللازمة")) << false;
    QTest::newRow("technician titles") << str(technicianTitles()) << 505 << QString(QStringLiteral("فني أشعة - فني علاج طبيعي")) << false;
    QTest::newRow("health assistants") << str(healthAssistantsGroup()) << 216 << QString(QStringLiteral("وتشمل المساعدين الصحيين الذين يقدمون خدمات صحية مساعدة")) << false;
    QTest::newRow("assistant titles and training") << str(assistantTitlesAndTraining()) << 216 << QString(QStringLiteral("أما المسميات التنظيمية وكذلك مستويات التعليم والتدريب")) << false;
    // The only passage with several lines. Its beginning runs across the first break, so the row
    // also checks that the first heading is directly followed by its text.
    QTest::newRow("university staff") << str(universityStaffAllowances()) << 1300
                                      << QString(QStringLiteral("1- بدل تفرغ")) + kBreak + QStringLiteral("70%  من أول مربوط الدرجة للأطباء العاملين في مجال تخصصهم.") << true;
}

void TestAllowanceText::referenceTexts()
{
    QFETCH(QString, passage);
    QFETCH(int, length);
    QFETCH(QString, beginning);
    QFETCH(bool, severalLines);

    // Allows a tenth either way, in whole numbers: for 251 the margin is 25, so 226 to 276
    // characters pass. The real size is printed on failure, which helps when a passage is changed
    // on purpose.
    QVERIFY2(std::abs(passage.size() - length) <= length / 10, qPrintable(QString::number(passage.size())));
    QVERIFY(passage.startsWith(beginning));
    // Every break is a full "\r\n"; none at the end.
    QCOMPARE(passage.count(u'\r'), passage.count(kBreak));
    // Equal counts mean that no "\r" or "\n" stands alone. In "a\r\nb\n" there are two "\n" but
    // one full break, so it fails. For a passage of one line, the next check then rules out both
    // characters altogether.
    QCOMPARE(passage.count(u'\n'), passage.count(kBreak));
    QCOMPARE(passage.contains(kBreak), severalLines);
    QVERIFY(!passage.endsWith(kBreak));
}

// Each list is one line of titles of its own kind with " - " between them.
void TestAllowanceText::titleLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("titleWord");

    // The specialists' passage starts with a blank, as referenceTexts requires. mid(1) drops it,
    // since otherwise the first title would fail the check on its first word.
    QTest::newRow("specialists") << str(cat::ref::specialistTitles()).mid(1) << QStringLiteral("أخصائي ");
    QTest::newRow("technicians") << str(cat::ref::technicianTitles()) << QStringLiteral("فني ");
}

void TestAllowanceText::titleLists()
{
    QFETCH(QString, list);
    QFETCH(QString, titleWord);

    // Any other separator leaves titles stuck together, and the minimum of 20 fails if that
    // happens throughout. An extra blank beside a separator stays on the title and is caught by
    // the trimmed() comparison.
    const QStringList titles = list.split(QStringLiteral(" - "));
    QVERIFY(titles.size() >= 20);
    QStringList seen;
    for (const QString &title : titles) {
        // The size check rejects an entry that is just the title word and its blank, with no
        // speciality after it.
        QVERIFY2(title.startsWith(titleWord) && title.size() > titleWord.size(), qPrintable(title));
        QVERIFY2(title.trimmed() == title, qPrintable(title));
        // Every title is compared with those before it, so a title listed twice fails on its
        // second appearance and is named in the message.
        QVERIFY2(!seen.contains(title), qPrintable(title));
        seen.append(title);
    }
}

// Five numbered headings, each on a line of its own and followed by at least
// one line of text.
void TestAllowanceText::universityStaffSections()
{
    // These are compared with whole lines, so a heading with text after it on the same line is not
    // found. Their order in this list is the order required in the passage.
    const QStringList headings{QStringLiteral("1- بدل تفرغ"), QStringLiteral("2- بدل حاسب آلي"), QStringLiteral("3- مكافأة"), QStringLiteral("4- بدل الوحدات التدريسية الزائدة"), QStringLiteral("5- التعويض عن العمل أثناء الإجازة الصيفية")};
    const QStringList lines = str(cat::ref::universityStaffAllowances()).split(kBreak);

    QCOMPARE(lines.at(0), headings.at(0));
    QCOMPARE(lines.at(1), QStringLiteral("70%  من أول مربوط الدرجة للأطباء العاملين في مجال تخصصهم."));
    // Starting at -1 lets one check cover two cases: a missing heading gives -1, which is not
    // greater than any earlier position, and a heading out of order gives a smaller index than the
    // one before it.
    qsizetype previous = -1;
    for (const QString &heading : headings) {
        const qsizetype at = lines.indexOf(heading);
        QVERIFY2(at > previous, qPrintable(heading));
        // The bound comes first so that at(at + 1) is not called for a heading on the last line.
        // The second part rejects two headings in a row.
        QVERIFY2(at + 1 < lines.size() && !headings.contains(lines.at(at + 1)), qPrintable(heading));
        previous = at;
    }
    // Unlike the health texts, this passage may not use empty lines. Together with the check
    // above, this ensures that the line after a heading holds real text.
    for (const QString &line : lines)
        QVERIFY(!line.trimmed().isEmpty());
}

// Creates a main() without an application object, so the tests here must not rely on one, for
// example for an event loop. The .moc include has to stay because the Q_OBJECT class is declared
// in this source file and not in a header.
QTEST_APPLESS_MAIN(TestAllowanceText)
#include "tst_core_allowance_text.moc"
