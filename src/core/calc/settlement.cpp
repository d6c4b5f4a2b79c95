#include "core/calc/settlement.h"

#include "core/numbers/working.h"

namespace calc {
namespace {

constexpr int kMonthsPerYear = 12;

// Military bands by service in months (x = Y + M / 12 years).
constexpr int kFullSalaryFrom = 4 * kMonthsPerYear;     // x from 4
constexpr int kTwoSalariesFrom = 6 * kMonthsPerYear;    // x from 6
constexpr int kThreeSalariesAbove = 10 * kMonthsPerYear; // x above 10

constexpr double kShortServiceShare = 0.75;
constexpr double kFirstFiveYearsSalaries = 10; // two salaries for each of the first five years
constexpr int kTwoSalaryYearsAfter = 5;
constexpr int kThreeSalaryYearsAfter = 10;

// Civil share of the basic salary per month of service.
constexpr double kCivilShare = 0.1;
constexpr double kCivilLongShare = 0.11;
constexpr int kCivilLongFromYears = 10;

// The lump sum of today: 14% a month of service, 10% on resignation or
// dismissal for discipline; ten years earn a pension at 60 instead.
constexpr double kLumpSumShare = 0.14;
constexpr double kResignedLumpSumShare = 0.10;
constexpr int kPensionAtSixtyFromYears = 10;

constexpr QStringView kEntitlement = u"الاستحقاق";

// A step past the last one, or before the first, has a salary of 0.
double salaryAt(std::span<const double> basics, int position)
{
    return position >= 0 && position < int(basics.size()) ? basics[std::size_t(position)] : 0.0;
}

// The entitlement field is written and read back between the steps of a
// band, so every figure passes through its plain number text.
Term militaryEntitlement(Working &w, std::span<const double> basics, int k, int years, int months)
{
    const Term s(salaryAt(basics, k));
    const int service = years * kMonthsPerYear + months;

    if (service < kFullSalaryFrom) {
        // Three quarters of a salary for each year, each on the next step's
        // salary, added unrounded; the part year on the step after, rounded.
        Term shown;
        for (int i = 0; i < years; ++i) {
            const Term year = kShortServiceShare * Term(salaryAt(basics, k + i));
            // The field starts at 0, and 0 + x is x.
            shown = (i == 0 ? year : shown + year).throughField();
        }
        const Term partYear = kShortServiceShare * Term(salaryAt(basics, k + years)) / kMonthsPerYear * Term(months);
        return w.write(u"الاستحقاق (ثلاثة أرباع راتب عن كل سنة، كل سنة على راتب الدرجة التالية)",
                       shown + partYear, Written::Rounded);
    }
    if (service < kTwoSalariesFrom) {
        // One salary a year, rounded.
        return w.write(u"الاستحقاق (راتب عن كل سنة)", s * Term(years) + s / kMonthsPerYear * Term(months),
                       Written::Rounded);
    }
    if (service <= kThreeSalariesAbove) {
        // Ten salaries rounded, two a year beyond five added unrounded, the
        // months at two salaries a year rounded.
        const Term ten = w.write(u"عشرة رواتب عن السنوات الخمس الأولى", kFirstFiveYearsSalaries * s,
                                 Written::Rounded);
        const Term later = w.onTheWay(u"راتبان عن كل سنة بعد الخامسة", (Term(years) - kTwoSalaryYearsAfter) * 2 * s);
        const Term part = w.onTheWay(u"الأشهر (راتبان في السنة)", s / kMonthsPerYear * (Term(2) * Term(months)));
        return w.write(kEntitlement, (ten + later).throughField() + part, Written::Rounded);
    }
    // Ten salaries, then ten more, each rounded; three a year beyond ten
    // added unrounded; the months at three salaries a year rounded.
    const Term ten = w.write(u"عشرة رواتب", kFirstFiveYearsSalaries * s, Written::Rounded);
    const Term twenty = w.write(u"عشرون راتبا عن السنوات العشر الأولى", kFirstFiveYearsSalaries * s + ten,
                                Written::Rounded);
    const Term later = w.onTheWay(u"ثلاثة رواتب عن كل سنة بعد العاشرة", (Term(years) - kThreeSalaryYearsAfter) * 3 * s);
    const Term part = w.onTheWay(u"الأشهر (ثلاثة رواتب في السنة)", s / kMonthsPerYear * (Term(3) * Term(months)));
    return w.write(kEntitlement, (twenty + later).throughField() + part, Written::Rounded);
}

Settlement settled(const Working &working, const Term &entitlement)
{
    return {entitlement.text(), {working.text()}};
}

} // namespace

Settlement settlement(SettlementRule rule, std::span<const double> stepBasics, int selectedStep, int years,
                      int months)
{
    Working w;
    if (selectedStep < 0)
        return settled(w, w.given(u"الاستحقاق (لم تحدد درجة)", QStringLiteral("0")));

    const Term s(salaryAt(stepBasics, selectedStep));
    const Term service = Term(years) * kMonthsPerYear + Term(months);
    switch (rule) {
    case SettlementRule::MilitaryBands:
        return settled(w, militaryEntitlement(w, stepBasics, selectedStep, years, months));
    case SettlementRule::None:
        return settled(w, w.given(u"الاستحقاق (لا تصفية لفئتي القضاة والتحقيق)", QStringLiteral("0")));
    case SettlementRule::CivilLumpSum: {
        // Resignation pays less; the panel has no such choice, so the
        // explanation gives that figure too.
        Working resigned;
        resigned.write(u"وعند الاستقالة أو الفصل التأديبي (10% من الأساسي عن كل شهر خدمة)",
                       service * s * Term(kResignedLumpSumShare), Written::Rounded);
        const Term sum = w.write(u"الاستحقاق (14% من الأساسي عن كل شهر خدمة، المرسوم الملكي م/118 لعام 1443هـ)",
                                 service * s * Term(kLumpSumShare), Written::Rounded);
        Settlement r = settled(w, sum);
        r.how.entitlement += u'\n' + resigned.text()
                             + QStringLiteral("\nيُصرف عند بلوغ الستين أو الوفاة أيهما أسبق");
        if (years >= kPensionAtSixtyFromYears)
            r.how.entitlement += QStringLiteral("\nومن بلغت خدمته عشر سنوات فأكثر يستحق معاشاً عند بلوغ الستين بدلاً "
                                                "منه (المادة 23 مكرر)");
        return r;
    }
    case SettlementRule::CivilShare:
        break;
    }

    // Civil: a share of the basic salary for each month of service, rounded.
    const bool longService = years >= kCivilLongFromYears;
    const Term share(longService ? kCivilLongShare : kCivilShare);
    return settled(w, w.write(longService ? u"الاستحقاق (11% من الأساسي عن كل شهر خدمة)"
                                          : u"الاستحقاق (10% من الأساسي عن كل شهر خدمة)",
                              service * s * share, Written::Rounded));
}

} // namespace calc
