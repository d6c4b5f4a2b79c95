// The rules of the scales of 1426 as the program has always applied them:
// the per diem rates table of 1426, the military's food allowance, the old
// health scale's hours allowance, the leave ceiling as a note only, three
// salaries at the end of a civil service, the teachers' one table of sums,
// the civil settlement of 10% (11% from ten years) and the military's
// bands, and the increment on 1 Muharram.

#include "core/editions/rule_sets.h"

#include "core/calc/pay_rules.h"

#include <array>

namespace editions::ruleSets {
namespace {

constexpr QStringView Catalogue1426 = u"جدول بدل الانتداب والنقل لسلالم 1426هـ";
constexpr IncrementDay Muharram{IncrementDay::Calendar::Hijri, 1, 1, u"أول محرم من كل سنة هجرية، كما في سلالم 1426هـ"};

// The hours allowance of the old health scale as a share of the first-step
// basic, by the level's place in its list (level 1 first).
constexpr std::array<double, 7> PhysicianRates{0.70, 0.65, 0.60, 0.55, 0.50, 0.45, 0.40};
constexpr std::array<double, 7> PharmacistRates{0.45, 0.40, 0.35, 0.30, 0.25, 0.20, 0.20};
constexpr std::array<double, 7> HealthStaffRates{0.20, 0.20, 0.20, 0.20, 0.20, 0.20, 0.20};

constexpr Rules civil1426(calc::EndOfServiceRule endOfService, Promotion promotion = Promotion::None)
{
    Rules r;
    r.laws = CivilLaw;
    r.dayTransport = DayTransport::Catalogue;
    r.dayTransportSource = Catalogue1426;
    r.endOfService = endOfService;
    r.endOfServiceSource = u"مكافأة نهاية الخدمة في سلالم 1426هـ";
    r.settlement = calc::SettlementRule::CivilShare;
    r.settlementSource = u"نظام التقاعد المدني قبل تعديله بالمرسوم الملكي م/118 لعام 1443هـ";
    r.promotion = promotion;
    r.incrementDay = Muharram;
    return r;
}

constexpr Rules health1426(std::span<const double> rates)
{
    Rules r = civil1426(calc::EndOfServiceRule::None);
    r.hoursAllowance = rates;
    r.gradeHeading = u"المستوى";
    return r;
}

} // namespace

constexpr Rules CivilServants1426 = civil1426(calc::EndOfServiceRule::CivilThreeSalaries, Promotion::NextRank);
constexpr Rules GeneralStaff1426 = civil1426(calc::EndOfServiceRule::CivilThreeSalaries);
constexpr Rules Workers1426 = civil1426(calc::EndOfServiceRule::Workers);
constexpr Rules Faculty1426 = civil1426(calc::EndOfServiceRule::None);

constexpr Rules Teachers1426 = [] {
    Rules r = civil1426(calc::EndOfServiceRule::Teachers, Promotion::NextLevel);
    // The second to the fifth level.
    r.levelImprovementFirst = 1;
    r.levelImprovementLast = 4;
    r.yearsAreSteps = true;
    r.gradeHeading = u"المستوى";
    return r;
}();

constexpr Rules Physicians1426 = health1426(PhysicianRates);
constexpr Rules Pharmacists1426 = health1426(PharmacistRates);
constexpr Rules HealthStaff1426 = health1426(HealthStaffRates);

// The food allowance's label says all of it under 1426.
constexpr Rules Military1426 = military(civil1426(calc::EndOfServiceRule::None), {},
                                        u"مكافأة من لا يستحق معاشاً من العسكريين في سلالم 1426هـ");

constexpr Rules Judiciary1426 = [] {
    Rules r = civil1426(calc::EndOfServiceRule::None);
    r.settlement = calc::SettlementRule::None;
    r.settlementSource = u"لا تصفية لفئتي القضاة والتحقيق في سلالم 1426هـ";
    return r;
}();

} // namespace editions::ruleSets
