// The officers' and enlisted men's tables of 1432H: the military scale of
// 1431H with the cost-of-living allowance of 15% folded into the basic
// salary. No official copy was found; the figures are those on which every
// press table read agrees (first step, increment and number of steps). No
// table was found for "فريق" and "فريق أول": they keep the scale of 1426.

#include "core/editions/tables_1432.h"

#include "core/editions/published.h"
#include "core/editions/rule_sets.h"

#include <array>

namespace editions {
namespace {

// Officers: grade code, first step, increment, steps, the 1426 grade whose
// transport and per diem they keep (no table of today gives them).
constexpr auto Officers = std::to_array<PublishedGrade>({
    {101,  7590, 380, 15, 101}, // ملازم
    {102,  8835, 440, 15, 102}, // ملازم أول
    {103, 10600, 495, 15, 103}, // نقيب: 265 a step from step 8
    {104, 13515, 265, 15, 104}, // رائد
    {105, 14645, 470, 14, 105}, // مقدم
    {106, 16520, 590, 13, 106}, // عقيد
    {107, 18805, 650, 12, 107}, // عميد
    {108, 21390, 730, 11, 108}, // لواء
});

// The captain rises by 495 to step 7 and by 265 from step 8, as in 1426
// (430, then 230).
constexpr qint16 CaptainCode = 103;
constexpr int CaptainLaterFromStep = 8;
constexpr double CaptainLaterIncrement = 265;

// Enlisted men: their transport is 500 a month (the press tables); their
// per diem keeps the 1426 grade's.
constexpr auto Enlisted = std::to_array<PublishedGrade>({
    {111, 3220, 130, 15, 111}, // جندي
    {112, 3395, 145, 15, 112}, // جندي أول
    {113, 3765, 175, 15, 113}, // عريف
    {114, 4455, 210, 15, 114}, // وكيل رقيب
    {115, 5260, 250, 15, 115}, // رقيب
    {116, 6180, 300, 15, 116}, // رقيب أول
    {117, 7215, 360, 15, 117}, // رئيس رقباء
});
constexpr double EnlistedTransport = 500;

static_assert(wellFormed(Officers) && wellFormed(Enlisted));
static_assert(lastStepOf(Officers[7]) == 28690 && lastStepOf(Enlisted[6]) == 12255);

std::optional<GradeFigures> officer(qint16, qint16 gradeCode)
{
    const PublishedGrade *row = publishedRow(Officers, gradeCode);
    if (!row)
        return std::nullopt;
    GradeFigures g = publishedFigures(*row);
    if (gradeCode == CaptainCode) {
        g.steps.laterFromStep = CaptainLaterFromStep;
        g.steps.laterIncrement = CaptainLaterIncrement;
    }
    return g;
}

std::optional<GradeFigures> enlisted(qint16, qint16 gradeCode)
{
    const PublishedGrade *row = publishedRow(Enlisted, gradeCode);
    if (!row)
        return std::nullopt;
    GradeFigures g = publishedFigures(*row);
    g.transport = EnlistedTransport;
    g.transportAsBefore = false;
    return g;
}

// The food allowance of the military is kept as in 1426 (their rules):
// no table of today says otherwise.
constexpr auto OfficersCovered = std::to_array<Coverage>({
    {cat::code::MilitaryGroup, cat::code::Officers, employee::Kind::Officer, &ruleSets::MilitaryToday},
});
constexpr auto EnlistedCovered = std::to_array<Coverage>({
    {cat::code::MilitaryGroup, cat::code::Enlisted, employee::Kind::Enlisted, &ruleSets::MilitaryToday},
});

constexpr QStringView MilitaryOrder =
    u"سلم رواتب العسكريين لعام 1431هـ بعد ضم بدل غلاء المعيشة (15%) إلى الراتب الأساسي في 1432هـ؛ "
    u"لم نجد نسخة رسمية منه، وأرقامه مما اتفقت عليه الجداول المنشورة";
constexpr QStringView MilitaryDecree = u"سلم 1431هـ بعد ضم بدل غلاء المعيشة في 1432هـ، ولم نجد نسخة رسمية منه";

constexpr PayTable military1432(QStringView title, std::span<const Coverage> covers,
                                std::optional<GradeFigures> (*grade)(qint16, qint16))
{
    return scale1432(title, MilitaryOrder, covers, grade, {}, MilitaryDecree);
}

constexpr PayTable Officers1432 = military1432(u"سلم رواتب الضباط", OfficersCovered, officer);

constexpr PayTable Enlisted1432 = military1432(u"سلم رواتب الأفراد", EnlistedCovered, enlisted);

} // namespace

const PayTable &officers1432()
{
    return Officers1432;
}

const PayTable &enlisted1432()
{
    return Enlisted1432;
}

} // namespace editions
