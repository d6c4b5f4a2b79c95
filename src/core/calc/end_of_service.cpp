/*
 * Computes three end-of-service rewards, writing each figure through a Working so that the
 * amount's text and its explanation come from the same steps. The civil and worker rewards add
 * leave at a thirtieth of the basic salary per day and round; the teachers' is a plain product. No
 * state is kept between calls, and workerGratuity takes the months as given, so cappedWorkerMonths
 * has to be applied to their text beforehand.
 */
#include "core/calc/end_of_service.h"

#include "core/numbers/working.h"
#include "core/calc/leave.h"
#include "core/numbers/numbers.h"

#include <array>

namespace calc {
namespace {

constexpr double kCivilSalaries = 3;
constexpr double kDaysPerMonth = 30;
constexpr double kMonthsPerYear = 12;

// Workers: years paid at half a month's wage, and the resignation shares.
constexpr double kHalfWageYears = 5;
constexpr double kResignedNothingBelow = 2;
constexpr double kResignedThirdUpTo = 5;
constexpr double kResignedTwoThirdsUpTo = 10;
constexpr double kMaxWorkerMonths = 11;

} // namespace

CivilGratuity civilGratuity(double basic, double leaveDays, int leaveCeilingDays)
{
    const Term salary(basic);
    const Term threeSalaries = kCivilSalaries * salary;
    const Term leave = salary / kDaysPerMonth * Term(paidLeaveDays(leaveDays, leaveCeilingDays));

    CivilGratuity r;
    Working gratuity;
    r.gratuity = gratuity.write(u"مكافأة نهاية الخدمة (ثلاثة رواتب)", threeSalaries, Written::Rounded).text();
    r.how.gratuity = gratuity.text();
    Working leaveCompensation;
    noteCeiling(leaveCompensation, leaveDays, leaveCeilingDays);
    r.leaveCompensation =
        leaveCompensation.write(u"تعويض الإجازات (الأساسي ÷ 30 × الأيام)", leave, Written::Rounded).text();
    r.how.leaveCompensation = leaveCompensation.text();
    Working total;
    // Adds the unrounded terms, not the two texts above, so the sum is rounded once. A basic of
    // 9000 with 200 days under a ceiling of 180 gives 54000 + 27000 = 81000.
    r.total = total.write(u"المجموع (تعويض الإجازات + ثلاثة رواتب)", leave + threeSalaries, Written::Rounded).text();
    r.how.total = total.text();
    return r;
}

WorkerGratuity workerGratuity(const WorkerService &s)
{
    Working w;
    const Term wage(s.wage);
    const Term wholeYears(s.years);
    Term years;  // the whole years' part
    Term months; // the part year
    if (s.years <= kHalfWageYears) {
        years = w.onTheWay(u"عن السنوات (نصف أجر عن كل سنة)", wage / 2 * wholeYears);
        months = w.onTheWay(u"عن الأشهر (نصف أجر عن كل سنة)", wage / 2 / kMonthsPerYear * Term(s.months));
    } else {
        // At a wage of 3000, 7 years give 1500 x 5 + 3000 x 2 = 13500.
        years = w.onTheWay(u"عن السنوات (نصف أجر عن كل من الخمس الأولى وأجر كامل عما بعدها)",
                       wage / 2 * kHalfWageYears + wage * (wholeYears - kHalfWageYears));
        months = w.onTheWay(u"عن الأشهر (أجر كامل عن كل سنة)", wage / kMonthsPerYear * Term(s.months));
    }
    // The shares are taken of the years' sum, so it must be complete by here. Exactly 2 and
    // exactly 5 years earn a third, exactly 10 two thirds; beyond 10 no branch applies and the
    // years stay whole. At a wage of 3000, 8 years make 16500, of which 11000 remains.
    if (s.resigned) {
        months = w.given(u"المستقيل لا يستحق عن الأشهر", QStringLiteral("0"));
        if (s.years < kResignedNothingBelow)
            years = w.given(u"المستقيل قبل سنتين لا يستحق عن السنوات", QStringLiteral("0"));
        else if (s.years <= kResignedThirdUpTo)
            years = w.onTheWay(u"المستقيل حتى خمس سنوات يستحق الثلث", years / 3);
        else if (s.years <= kResignedTwoThirdsUpTo)
            years = w.onTheWay(u"المستقيل حتى عشر سنوات يستحق الثلثين", years / 3 * 2);
    }

    // The net field first takes the service part; the leave compensation is
    // then added to what it shows.
    const Term servicePart = w.write(u"عن الخدمة (الأشهر + السنوات)", months + years, Written::Rounded);

    WorkerGratuity r;
    Working leave;
    const Term leaveCompensation = leave.write(u"تعويض الإجازات (الأساسي ÷ 30 × الأيام)",
                                               Term(s.basic) / kDaysPerMonth * Term(s.leaveDays), Written::Rounded);
    r.leaveCompensation = leaveCompensation.text();
    r.how.leaveCompensation = leave.text();

    // Appended before the net is written, so the leave's steps precede the sum that uses them.
    w.append(leave);
    r.netEntitlement =
        w.write(u"صافي الاستحقاق (تعويض الإجازات + ما عن الخدمة)", leaveCompensation + servicePart, Written::Rounded)
            .text();
    r.how.netEntitlement = w.text();
    return r;
}

std::optional<QString> cappedWorkerMonths(QStringView monthsText)
{
    // Exactly 11 returns nothing, so applying the cap twice changes nothing more.
    if (num::read(monthsText) > kMaxWorkerMonths)
        return num::plain(kMaxWorkerMonths);
    return std::nullopt;
}

TeacherGratuity teacherGratuity(double years, const TeacherBands &bands)
{
    int perYear = 0; // below the first band there is no sum
    // The last band reached wins, so bands must ascend by fromYears: under TeacherBands1426, 18
    // years pass 10 and 16 and earn 18 x 1000 = 18000.
    for (const TeacherBand &band : bands) {
        if (years >= band.fromYears)
            perYear = band.perYear;
    }
    Working w;
    const Term gratuity = w.write(u"مكافأة نهاية الخدمة (السنوات × مبلغ السنة بحسب مدة الخدمة)",
                                  Term(years) * Term(perYear));
    return {gratuity.text(), {w.text()}};
}

} // namespace calc
