// The judges' table of 1432H, as the Ministry of Civil Service published it
// under royal order 4097/م ب of 1432/06/25H, and the public prosecution's
// of 1436H: its members' titles since the amendment of its law by royal
// decree م/31 of 1436/04/13H, paid the judges' amounts grade for grade.
// Neither gives a transport or a per diem: those of the grade of 1426 it
// succeeds are kept.

#include "core/editions/tables_1432.h"

#include "core/editions/published.h"
#include "core/editions/rule_sets.h"

#include <array>

namespace editions {
namespace {

// The judges' grades keep their codes; two were renamed since 1426.
constexpr auto JudgeGrades = std::to_array<cat::Entry>({
    {u"ملازم قضائي", 131},
    {u"قاضي (ج)", 132},
    {u"قاضي (ب)", 133},
    {u"قاضي (أ)", 134},
    {u"وكيل محكمة (ب)", 135},
    {u"وكيل محكمة (أ)", 136},
    {u"رئيس محكمة (ب)", 137},
    {u"رئيس محكمة (أ)", 138},
    {u"قاضي استئناف", 139},         // "قاضي تمييز" in 1426
    {u"رئيس محكمة استئناف", 1310},  // "رئيس هيئة تمييز" in 1426
});

constexpr auto Judges = std::to_array<PublishedGrade>({
    { 131, 10320,   0,  1,  131},
    { 132, 11230, 630, 15,  132},
    { 133, 13470, 680, 15,  133},
    { 134, 15575, 720, 15,  134},
    { 135, 17490, 775, 15,  135},
    { 136, 19445, 835, 15,  136},
    { 137, 21425, 900, 15,  137},
    { 138, 24510, 930, 15,  138},
    { 139, 39675,   0,  1,  139},
    {1310, 42320,   0,  1, 1310},
});

// The prosecution's titles of 1436, in the order of the judges' grades
// whose amounts they are paid. Each keeps the allowances of the 1426
// investigation grade at its place in the ladder; the two top grades,
// above any of 1426 but its deputy head, keep the deputy head's.
constexpr auto ProsecutionGrades = std::to_array<cat::Entry>({
    {u"ملازم تحقيق", 1501},
    {u"محقق (ج)", 1502},
    {u"محقق (ب)", 1503},
    {u"محقق (أ)", 1504},
    {u"وكيل رئيس دائرة تحقيق وادعاء (ب)", 1505},
    {u"وكيل رئيس دائرة تحقيق وادعاء (أ)", 1506},
    {u"رئيس دائرة تحقيق وادعاء (ب)", 1507},
    {u"رئيس دائرة تحقيق وادعاء (أ)", 1508},
    {u"مدعي استئناف", 1509},
    {u"رئيس دوائر تحقيق وادعاء", 1510},
});

constexpr auto Prosecution = std::to_array<PublishedGrade>({
    {1501, 10320,   0,  1, 121},
    {1502, 11230, 630, 15, 122},
    {1503, 13470, 680, 15, 123},
    {1504, 15575, 720, 15, 124},
    {1505, 17490, 775, 15, 125},
    {1506, 19445, 835, 15, 126},
    {1507, 21425, 900, 15, 127},
    {1508, 24510, 930, 15, 128},
    {1509, 39675,   0,  1, 129},
    {1510, 42320,   0,  1, 129},
});

static_assert(wellFormed(Judges) && wellFormed(Prosecution));
static_assert(JudgeGrades.size() == Judges.size() && ProsecutionGrades.size() == Prosecution.size());

// The prosecution is paid the judges' amounts, grade for grade.
constexpr bool prosecutionPaidAsJudges()
{
    for (std::size_t i = 0; i < Judges.size(); ++i)
        if (Judges[i].firstStep != Prosecution[i].firstStep || Judges[i].increment != Prosecution[i].increment
            || Judges[i].steps != Prosecution[i].steps)
            return false;
    return true;
}
static_assert(prosecutionPaidAsJudges());

std::optional<GradeFigures> judge(qint16, qint16 gradeCode)
{
    if (const PublishedGrade *row = publishedRow(Judges, gradeCode))
        return publishedFigures(*row);
    return std::nullopt;
}

// A member of the prosecution is paid the amounts of the judges' rank at
// the same place of the list, and takes that rank's per diem; his
// transport stays that of the investigation category of 1426.
std::optional<GradeFigures> prosecutor(qint16, qint16 gradeCode)
{
    const PublishedGrade *row = publishedRow(Prosecution, gradeCode);
    if (!row)
        return std::nullopt;
    GradeFigures g = publishedFigures(*row);
    const PublishedGrade &judge = Judges[std::size_t(row - Prosecution.data())];
    g.domesticPerDiem = publishedFigures(judge).domesticPerDiem;
    g.perDiemCategory = cat::code::Judges;
    g.perDiemGrade = judge.formerKey;
    g.perDiemAs = u"بدل الانتداب لرتبة القضاة التي يتقاضى عضو النيابة العامة راتبها";
    return g;
}

constexpr auto JudgesOwn = std::to_array<OwnCategory>({
    {cat::code::JudiciaryGroup, cat::code::Judges, {u"القضاة", cat::code::Judges}, JudgeGrades},
});
constexpr auto ProsecutionOwn = std::to_array<OwnCategory>({
    {cat::code::JudiciaryGroup, cat::code::Investigation, {u"النيابة العامة", cat::code::Investigation},
     ProsecutionGrades},
});
constexpr auto JudgesCovered = std::to_array<Coverage>({
    {cat::code::JudiciaryGroup, cat::code::Judges, employee::Kind::Judge, &ruleSets::JudiciaryToday},
});
constexpr auto ProsecutionCovered = std::to_array<Coverage>({
    {cat::code::JudiciaryGroup, cat::code::Investigation, employee::Kind::Prosecutor, &ruleSets::JudiciaryToday},
});

constexpr PayTable Judges1432 = scale1432(
    u"سلم رواتب القضاة",
    u"سلم رواتب القضاة الصادر بالأمر الملكي رقم (4097/م ب) وتاريخ 1432/06/25هـ، المعمول به من تاريخه",
    JudgesCovered, judge, JudgesOwn);

// The prosecution's table names itself by its own law of 1436; its amounts
// and rules are those of the judges' table of 1432.
constexpr PayTable Prosecution1436 = [] {
    PayTable table = scale1432(
        u"سلم رواتب أعضاء النيابة العامة",
        u"سلم رواتب أعضاء هيئة التحقيق والادعاء العام (النيابة العامة) بالمادة التاسعة من نظامها المعدل "
        u"بالمرسوم الملكي رقم (م/31) وتاريخ 1436/04/13هـ، بمبالغ سلم القضاة لعام 1432هـ",
        ProsecutionCovered, prosecutor, ProsecutionOwn,
        u"المرسوم الملكي رقم (م/31) وتاريخ 1436/04/13هـ، بمبالغ سلم القضاة");
    table.name = u"سلم النيابة العامة 1436هـ";
    table.date = u"1436/04/13هـ";
    table.inForce = u"1436/04/13هـ";
    return table;
}();

} // namespace

const PayTable &judges1432()
{
    return Judges1432;
}

const PayTable &publicProsecution1436()
{
    return Prosecution1436;
}

} // namespace editions
