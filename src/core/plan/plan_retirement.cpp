#include "core/plan/plan_retirement.h"

#include "core/calc/pension.h"
#include "core/numbers/counting.h"
#include "core/numbers/texts.h"

#include <QStringBuilder>

#include <algorithm>
#include <functional>
#include <numeric>

namespace plan {
namespace {

using texts::text;

constexpr int MonthsPerYear = 12;

} // namespace

std::optional<hijri::Date> retirementDate(retirement::Law law, hijri::Date birth)
{
    switch (law) {
    case retirement::Law::Civil: {
        if (!hijri::toGregorian(birth).isValid())
            return std::nullopt;
        hijri::Date at{birth.year + CivilRetirementAge, birth.month, birth.day};
        if (!hijri::toGregorian(at).isValid())
            --at.day; // the month has 29 days that year
        return at;
    }
    case retirement::Law::SocialInsurance: {
        const QDate born = hijri::toGregorian(birth);
        if (!born.isValid())
            return std::nullopt;
        return hijri::fromGregorian(born.addYears(SocialInsuranceRetirementAge));
    }
    case retirement::Law::Military:
        break;
    }
    return std::nullopt;
}

int yearsUntil(hijri::Date today, hijri::Date retirement)
{
    return std::max(1, retirement.year - today.year + 1);
}

int serviceMonthsSince(hijri::Date hired, hijri::Date today)
{
    const int months = (today.year - hired.year) * MonthsPerYear + (today.month - hired.month)
                       - (today.day < hired.day ? 1 : 0);
    return std::max(0, months);
}

Entitlement entitlement(retirement::Law law, int months, bool atRetirementAge)
{
    switch (law) {
    case retirement::Law::Civil:
        if (months >= CivilFewestMonths || (atRetirementAge && months >= CivilFewestMonthsAtRetirementAge))
            return {};
        return {false, atRetirementAge
                           ? text(u"لا معاش شهري: الخدمة عند سن التقاعد أقل من 10 سنوات، ويصرف نظام التقاعد "
                                  u"المدني مكافأة بدلاً منه")
                           : text(u"لا معاش شهري: الخدمة أقل من 25 سنة قبل سن التقاعد، ويصرف نظام التقاعد المدني "
                                  u"مكافأة بدلاً منه")};
    case retirement::Law::SocialInsurance:
        if (months >= calc::SocialInsuranceFewestMonths)
            return {};
        return {false, text(u"لا معاش شهري: أقل من ") + counting::months(calc::SocialInsuranceFewestMonths)
                           + text(u" من الاشتراك، ويصرف نظام التأمينات الاجتماعية تعويضاً مقطوعاً بدلاً منه")};
    case retirement::Law::Military:
        break;
    }
    return {};
}

double bestMonthsAverage(std::vector<double> monthlyWages)
{
    if (monthlyWages.empty())
        return 0;
    const std::size_t counted = std::min<std::size_t>(monthlyWages.size(), BestMonths);
    std::partial_sort(monthlyWages.begin(), monthlyWages.begin() + std::ptrdiff_t(counted), monthlyWages.end(),
                      std::greater<>());
    return std::accumulate(monthlyWages.begin(), monthlyWages.begin() + std::ptrdiff_t(counted), 0.0)
           / double(counted);
}

QString serviceText(int months)
{
    return counting::yearsAndMonths(months);
}

PensionAtEnd pensionAtEnd(const PensionInput &in)
{
    PensionAtEnd r;
    // The civil and the military law count the service up to the whole
    // basic salary; the social insurance law every month, its pension
    // capped at the average wage instead.
    int counted = in.months;
    if (in.law != retirement::Law::SocialInsurance)
        counted = std::min(counted, calc::fullServiceYears(in.law) * MonthsPerYear);
    r.counted = text(u"المدة المحسوبة في التقاعد: ") % serviceText(counted);

    const Entitlement entitled = entitlement(in.law, in.months, in.atRetirementAge);
    if (!entitled.monthly) {
        r.monthly = false;
        r.pension.how = entitled.why;
        return r;
    }
    if (in.law == retirement::Law::SocialInsurance) {
        const double average = bestMonthsAverage(in.monthlyWages);
        calc::Working w;
        w.write(in.monthlyWages.size() > std::size_t(BestMonths)
                    ? u"متوسط الأجر الخاضع للاشتراك (متوسط أعلى 180 شهراً من رواتب الخطة الأساسية)"
                    : u"متوسط الأجر الخاضع للاشتراك (متوسط رواتب الخطة الأساسية، أقل من 180 شهراً)",
                calc::Term(average), calc::Written::Rounded);
        const calc::Pension p = calc::socialInsurancePension(average, counted);
        r.pension = {p.pension, w.text() % u'\n' % p.how.pension};
        return r;
    }
    const calc::Pension p = calc::lawPension(in.law, in.lastBasic, counted / MonthsPerYear, counted % MonthsPerYear);
    r.pension = {p.pension, p.how.pension};
    return r;
}

} // namespace plan
