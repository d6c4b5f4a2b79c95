// The rules in force today beside today's tables, each with the article or
// decree it rests on. Where no source of today was found, the rule of 1426
// is kept and its source says so (rules::KeptFrom1426).

#include "core/editions/rule_sets.h"

#include "core/calc/pay_rules.h"
#include "core/editions/tables_1432.h"

#include <array>

namespace editions::ruleSets {
namespace {

// Art. 36 of the regulation of financial rights and benefits: for each day
// of a mission a thirtieth of the rank's monthly transport; ranks 14 and 15
// abroad 300 a day.
constexpr QStringView DayTransportArt36 = u"المادة 36 من لائحة الحقوق والمزايا المالية";

// Art. 17 of the civil service law as amended: the employee moves to the
// next step on the first day of the fiscal year, 1 January since pay moved
// to the Gregorian calendar (1/1/1438H).
constexpr IncrementDay FiscalYear{IncrementDay::Calendar::Gregorian, 1, 1,
                                  u"أول يوم من السنة المالية (1 يناير)، المادة 17 من نظام الخدمة المدنية"};

// The human resources regulation of the civil service (ministerial
// decision 1550 of 9/6/1440H): at most 180 days of the leave balance are
// paid, a thirtieth of the last basic salary a day.
constexpr int LeaveCeiling = 180;
constexpr QStringView LeaveCeilingSource = u"اللائحة التنفيذية للموارد البشرية في الخدمة المدنية";

// Art. 23 of the civil retirement law as amended by royal decree م/118 of
// 16/11/1443H, in force from 24/6/2022.
constexpr QStringView LumpSum118 = u"المادة 23 من نظام التقاعد المدني المعدلة بالمرسوم الملكي م/118 لعام 1443هـ";

// Art. 29 of the regulation of educational jobs (in force 10/11/1441H): a
// sum for every whole year of service in educational jobs, by the teacher's
// rank and the band his whole service falls in.
constexpr auto TeacherBands1441 = std::to_array<calc::TeacherRankBands>({
    {teacherRank::Assistant,    {{{10,  800}, {16, 1100}, {21, 1500}, {26, 2000}, {31, 3000}}}},
    {teacherRank::Practitioner, {{{10,  900}, {16, 1200}, {21, 1600}, {26, 2100}, {31, 3100}}}},
    {teacherRank::Advanced,     {{{10, 1000}, {16, 1300}, {21, 1700}, {26, 2200}, {31, 3200}}}},
    {teacherRank::Expert,       {{{10, 1100}, {16, 1500}, {21, 2000}, {26, 2500}, {31, 3500}}}},
});

constexpr Rules civilToday(calc::EndOfServiceRule endOfService, DayTransport dayTransport, int leaveCeiling)
{
    Rules r;
    r.laws = CivilOrSocialInsurance;
    r.dayTransport = dayTransport;
    r.dayTransportSource = dayTransport == DayTransport::ThirtiethOfMonthly ? DayTransportArt36 : rules::KeptFrom1426;
    r.leaveCeilingDays = leaveCeiling;
    r.leaveSource = leaveCeiling > 0 ? LeaveCeilingSource : rules::KeptFrom1426;
    r.endOfService = endOfService;
    r.endOfServiceSource = rules::KeptFrom1426;
    r.settlement = calc::SettlementRule::CivilLumpSum;
    r.settlementSource = LumpSum118;
    r.incrementDay = FiscalYear;
    return r;
}

} // namespace

constexpr Rules CivilServantsToday = [] {
    Rules r = civilToday(calc::EndOfServiceRule::CivilThreeSalaries, DayTransport::ThirtiethOfMonthly, LeaveCeiling);
    r.promotion = Promotion::NextRank;
    return r;
}();

// The staff's and the workers' per diem and its transport have no source of
// today: they keep 1426's.
constexpr Rules StaffToday =
    civilToday(calc::EndOfServiceRule::CivilThreeSalaries, DayTransport::Catalogue, LeaveCeiling);
// Whether the labour law or the civil service's regulation governs the
// workers' leave was not found: 1426's rule is kept.
constexpr Rules WorkersToday = civilToday(calc::EndOfServiceRule::Workers, DayTransport::Catalogue, 0);

constexpr Rules TeachersToday = [] {
    Rules r = civilToday(calc::EndOfServiceRule::Teachers, DayTransport::ThirtiethOfMonthly, LeaveCeiling);
    r.teacherBands = TeacherBands1441;
    r.endOfServiceSource = u"المادة 29 من لائحة الوظائف التعليمية";
    r.promotion = Promotion::TeacherRank;
    r.gradeHeading = u"الرتبة والمستوى";
    return r;
}();

// The universities' own regulations were not found for the leave ceiling.
constexpr Rules FacultyToday = civilToday(calc::EndOfServiceRule::None, DayTransport::Catalogue, 0);

// The military retirement law (royal decree م/24 of 5/4/1395H): its reward
// below a pension (arts. 9 and 10) and the food allowance were not found
// today, and 1426's are kept.
constexpr Rules MilitaryToday =
    military(civilToday(calc::EndOfServiceRule::None, DayTransport::Catalogue, 0), rules::KeptFrom1426,
             rules::KeptFrom1426);

// No separate rule of the judiciary's lump sum was found: 1426's is kept.
constexpr Rules JudiciaryToday = [] {
    Rules r = civilToday(calc::EndOfServiceRule::None, DayTransport::Catalogue, 0);
    r.settlement = calc::SettlementRule::None;
    r.settlementSource = rules::KeptFrom1426;
    return r;
}();

} // namespace editions::ruleSets
