// The 1432 tables of staff ("مستخدم", ranks 31 to 33), of workers on the
// wage items ("عمـال", ranks أ to د) and of university teaching staff, as
// the Ministry of Civil Service published them under royal order 4097/م ب
// of 1432/06/25H. None gives a transport or a per diem: those of the same
// grade of 1426 are kept.

#include "core/editions/tables_1432.h"

#include "core/editions/published.h"
#include "core/editions/rule_sets.h"

#include <array>

namespace editions {
namespace {

// "سلم رواتب المستخدمين" of 1432: grade code, first step, increment, steps,
// the 1426 grade whose allowances it keeps.
constexpr auto Staff = std::to_array<PublishedGrade>({
    {31, 3000, 100, 16, 31},
    {32, 3530, 135, 16, 32},
    {33, 4325, 190, 20, 33},
});

// "سلم رواتب المعينين على بند الأجور" of 1432, ranks أ to د.
constexpr auto Workers = std::to_array<PublishedGrade>({
    {41, 3000, 125, 15, 41},
    {42, 3560, 165, 15, 42},
    {43, 4280, 205, 15, 43},
    {44, 5150, 245, 15, 44},
});

// "سلم رواتب أعضاء هيئة التدريس والمحاضرين والمعيدين بالجامعات" of 1432,
// in the list's order: professor first.
constexpr auto Faculty = std::to_array<PublishedGrade>({
    {61, 18420, 735, 15, 61}, // استاذ
    {62, 16080, 665, 15, 62}, // استاذ مشارك
    {63, 12765, 570, 15, 63}, // استاذ مساعد
    {64,  8765, 510, 15, 64}, // محاضر
    {65,  6650, 415, 15, 65}, // معيد
});

static_assert(wellFormed(Staff) && wellFormed(Workers) && wellFormed(Faculty));
static_assert(lastStepOf(Staff[2]) == 7935 && lastStepOf(Workers[3]) == 8580 && lastStepOf(Faculty[0]) == 28710);

template <const auto &Rows>
std::optional<GradeFigures> gradeOf(qint16, qint16 gradeCode)
{
    if (const PublishedGrade *row = publishedRow(Rows, gradeCode))
        return publishedFigures(*row);
    return std::nullopt;
}

constexpr auto StaffCovered = std::to_array<Coverage>({
    {cat::code::GeneralGroup, cat::code::Staff, employee::Kind::Staff, &ruleSets::StaffToday},
});
constexpr auto WorkersCovered = std::to_array<Coverage>({
    {cat::code::GeneralGroup, cat::code::Workers, employee::Kind::Worker, &ruleSets::WorkersToday},
});
constexpr auto FacultyCovered = std::to_array<Coverage>({
    {cat::code::EducationGroup, cat::code::UniversityFaculty, employee::Kind::Faculty, &ruleSets::FacultyToday},
});

constexpr PayTable Staff1432 = scale1432(
    u"سلم رواتب المستخدمين",
    u"سلم رواتب المستخدمين (المراتب 31 إلى 33) الصادر بالأمر الملكي رقم (4097/م ب) وتاريخ 1432/06/25هـ",
    StaffCovered, gradeOf<Staff>);

constexpr PayTable Workers1432 = scale1432(
    u"سلم رواتب المعينين على بند الأجور",
    u"سلم رواتب المعينين على بند الأجور (عمال المراتب أ إلى د) الصادر بالأمر الملكي رقم (4097/م ب) "
    u"وتاريخ 1432/06/25هـ",
    WorkersCovered, gradeOf<Workers>);

constexpr PayTable Faculty1432 = scale1432(
    u"سلم رواتب أعضاء هيئة التدريس بالجامعات",
    u"سلم رواتب أعضاء هيئة التدريس والمحاضرين والمعيدين بالجامعات الصادر بالأمر الملكي رقم (4097/م ب) "
    u"وتاريخ 1432/06/25هـ",
    FacultyCovered, gradeOf<Faculty>);

} // namespace

const PayTable &staff1432()
{
    return Staff1432;
}

const PayTable &workers1432()
{
    return Workers1432;
}

const PayTable &universityFaculty1432()
{
    return Faculty1432;
}

} // namespace editions
