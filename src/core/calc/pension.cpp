#include "core/calc/pension.h"

#include "core/numbers/counting.h"
#include "core/numbers/working.h"

#include <algorithm>
#include <array>

namespace calc {
namespace {

using retirement::Law;

constexpr int kMonthsPerYear = 12;
constexpr int kMilitaryFullYears = 35;
constexpr int kCivilFullYears = 40;
constexpr int kCivilFullMonths = kCivilFullYears * kMonthsPerYear;
constexpr int kMilitarySettlementYears = 17;
constexpr int kCivilSettlementYears = 24;

// The social insurance law: 2.25% of the average contributory wage for each
// year of contribution, at most the average itself (art. 17 and 26); the
// minimum pension rises evenly from 2000 at the fewest months to 4000 at 480
// months (art. 17/2).
constexpr double kYearlyAccrual = 0.0225;
constexpr double kLowestMinimum = 2000;
constexpr double kFullMinimum = 4000;
constexpr int kFullMinimumMonths = 480;

// The years the pension panel offers under each law: from the fewest that
// earn a pension to the service that earns the whole salary. Under the
// social insurance law 2.25% a year reaches the whole average after 44
// years and 5 months, so the list goes on to 45 years.
struct ServiceYears {
    Law law;
    int fewest;
    int full;
};
constexpr std::array<ServiceYears, 3> PensionYears{{
    {Law::Civil, 20, kCivilFullYears},
    {Law::Military, 18, kMilitaryFullYears},
    {Law::SocialInsurance, SocialInsuranceFewestMonths / kMonthsPerYear, 45},
}};
static_assert(PensionYears[2].full * kYearlyAccrual >= 1, "the social insurance list reaches the whole average");

const ServiceYears &serviceYears(Law law)
{
    return *std::find_if(PensionYears.begin(), PensionYears.end(),
                         [law](const ServiceYears &years) { return years.law == law; });
}

// The minimum pension of a contribution of at least the fewest months.
Term minimumOf(int months)
{
    if (months >= kFullMinimumMonths)
        return Term(kFullMinimum);
    return Term(kLowestMinimum)
           + (Term(kFullMinimum) - Term(kLowestMinimum)) * (Term(months) - Term(SocialInsuranceFewestMonths))
                 / Term(kFullMinimumMonths - SocialInsuranceFewestMonths);
}

} // namespace

Pension lawPension(Law law, double basic, int years, int months)
{
    const Term service = kMonthsPerYear * Term(years) + Term(months);
    const Term salary(basic);
    Pension r;
    Working w;
    if (law == Law::Military) {
        // A thirty-fifth of the basic salary per year of service.
        r.pension = w.write(u"الراتب التقاعدي (جزء من 35 من الأساسي عن كل سنة خدمة)",
                            service / kMonthsPerYear * (salary / kMilitaryFullYears), Written::Rounded)
                        .text();
        r.how.pension = w.text();
        return r;
    }
    // A four-hundred-and-eightieth of the basic salary per month of service.
    r.pension = w.write(u"الراتب التقاعدي (جزء من 480 من الأساسي عن كل شهر خدمة)",
                        service * salary / kCivilFullMonths, Written::Rounded)
                    .text();
    r.how.pension = w.text();
    return r;
}

double minimumPension(int months)
{
    return months < SocialInsuranceFewestMonths ? 0 : minimumOf(months).value();
}

Pension socialInsurancePension(double averageWage, int months)
{
    Pension r;
    if (months < SocialInsuranceFewestMonths) {
        r.warning = QStringLiteral("أقل من ") + counting::months(SocialInsuranceFewestMonths)
                    + QStringLiteral(" من الاشتراك: لا معاش شهرياً، ويصرف النظام تعويضاً مقطوعاً بدلاً منه");
        r.how.pension = r.warning;
        return r;
    }
    const Term average(averageWage);
    Working w;
    Term pension = w.onTheWay(u"المعاش (2.25% من متوسط الأجر عن كل سنة اشتراك، والسنوات أشهر الاشتراك ÷ 12)",
                          Term(kYearlyAccrual) * average * (Term(months) / kMonthsPerYear));
    if (pension.value() > averageWage)
        pension = w.onTheWay(u"المعاش لا يزيد على متوسط الأجر", average);
    const QStringView minimumLabel =
        months >= kFullMinimumMonths
            ? QStringView(u"الحد الأدنى للمعاش عن 480 شهراً فأكثر")
            : QStringView(u"الحد الأدنى للمعاش (يرتفع بالتساوي من 2000 عند 180 شهراً إلى 4000 عند 480)");
    const Term minimum = w.onTheWay(minimumLabel, minimumOf(months));
    if (pension.value() < minimum.value())
        pension = w.onTheWay(u"المعاش لا يقل عن الحد الأدنى", minimum);
    r.pension = w.write(u"المعاش الشهري", pension, Written::Rounded).text();
    r.how.pension = w.text();
    return r;
}

Pension pension(Law law, double basic, int years, int months, int stepNumber, bool yearsAreSteps)
{
    if (law != Law::SocialInsurance) {
        Pension r = lawPension(law, basic, years, months);
        if (yearsAreSteps && years != stepNumber)
            r.warning = kYearsDifferFromStep.toString();
        return r;
    }
    // The panel knows one salary, the selected step's: it stands for the
    // average of the best 180 months.
    Working average;
    average.given(u"متوسط الأجر الخاضع للاشتراك (أساسي الدرجة المختارة بدلاً من متوسط أعلى 180 شهراً)",
                  Term(basic).text());
    Pension r = socialInsurancePension(basic, kMonthsPerYear * years + months);
    r.how.pension = average.text() + u'\n' + r.how.pension;
    if (yearsAreSteps && years != stepNumber && r.warning.isEmpty())
        r.warning = kYearsDifferFromStep.toString();
    return r;
}

int fullServiceYears(Law law)
{
    return serviceYears(law).full;
}

int fullServiceYears(bool militaryGroup)
{
    return fullServiceYears(militaryGroup ? Law::Military : Law::Civil);
}

bool isFullService(Law law, int years)
{
    return years == fullServiceYears(law);
}

YearRange pensionYears(Law law)
{
    const ServiceYears &years = serviceYears(law);
    return {years.fewest, years.full};
}

YearRange settlementYears(bool militaryGroup)
{
    return {1, militaryGroup ? kMilitarySettlementYears : kCivilSettlementYears};
}

} // namespace calc
