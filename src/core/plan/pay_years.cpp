/*
 * Finds which calendar a position's pay years follow, when a year begins and what it pays net. The
 * increment day in the position's rules settles the calendar, and callers pass the answer of
 * gregorianYears on as a flag, which must match the PayYear it goes with. payYearOf gives the
 * running year, payYearAfter steps from it, monthsOf spreads a year into its month starts, and
 * yearNet prices those months by setting the day on copies of the selection. No state is kept
 * between calls.
 */
#include "core/plan/pay_years.h"

#include "core/numbers/numbers.h"
#include "core/plan/plan_retirement.h"

#include <QStringBuilder>

#include <vector>

namespace plan {
namespace {

QString monthText(QDate day, bool gregorian)
{
    if (gregorian)
        return day.toString(QStringLiteral("yyyy/MM"));
    const hijri::Date h = hijri::fromGregorian(day);
    return QStringLiteral("%1/%2").arg(h.year).arg(h.month, 2, 10, QLatin1Char('0'));
}

} // namespace

bool gregorianYears(const model::Selection &s)
{
    return s.position().rules->incrementDay.calendar == editions::IncrementDay::Calendar::Gregorian;
}

std::array<QDate, MonthsOfAYear> monthsOf(const PayYear &year, bool gregorian)
{
    std::array<QDate, MonthsOfAYear> months;
    const hijri::Date first = hijri::fromGregorian(year.start);
    for (int m = 0; m < MonthsOfAYear; ++m) {
        if (gregorian) {
            // Counted from the year's start and not from the month before, so a day cut short by a
            // short month would not carry into later ones.
            months[std::size_t(m)] = year.start.addMonths(m);
        } else {
            // Counting months from zero lets the division carry the year: from month 10, m = 5
            // gives 14, so the next year and month 14 % 12 + 1 = 3.
            const int month = first.month - 1 + m;
            months[std::size_t(m)] =
                hijri::toGregorian({first.year + month / MonthsOfAYear, month % MonthsOfAYear + 1, 1});
        }
    }
    return months;
}


calc::Figure yearNet(const model::Selection &s, const model::Details &d, const std::array<QDate, MonthsOfAYear> &months,
                     bool gregorian)
{
    const bool withAllowance = s.netWithCostOfLiving && s.costOfLivingApplies();
    struct Run {
        int first = 0;
        int count = 0;
        retirement::Deduction deduction;
    };
    std::vector<Run> runs;
    for (int m = 0; m < MonthsOfAYear; ++m) {
        model::Selection month = s;
        month.day = months[std::size_t(m)];
        const retirement::Deduction deduction = month.deduction();
        // Only neighbouring months with the same share are joined. A change at the seventh month
        // gives the runs {0, 6} and {6, 6}.
        if (!runs.empty() && runs.back().deduction.share == deduction.share)
            ++runs.back().count;
        else
            runs.push_back({m, 1, deduction});
    }

    calc::Working w;
    // One share all year means the net already in `d` holds for each month, so no step model is
    // built; `d` must therefore be the details of `s`.
    if (runs.size() == 1) {
        const calc::Term monthly = withAllowance
                                       ? w.given(u"الصافي الشهري مع بدل غلاء المعيشة", d.netWithCostOfLiving.text)
                                       : w.given(u"الصافي الشهري", d.net.text);
        const calc::Term year =
            w.write(u"صافي السنة (12 شهراً)", monthly * double(MonthsOfAYear), calc::Written::Rounded);
        calc::Figure figure = w.figure(year);
        if (withAllowance)
            figure.how = d.netWithCostOfLiving.how % u'\n' % figure.how;
        return figure;
    }
    calc::Term year;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run &run = runs[i];
        // The run's first month stands for the whole run, as the share is the same in all of it.
        model::Selection month = s;
        month.day = months[std::size_t(run.first)];
        const model::StepModel m = model::stepModel(month);
        const QString net = withAllowance ? m.details.netWithCostOfLiving.text : m.details.net.text;
        const QString label = QStringLiteral("صافي الأشهر من %1 إلى %2 بحسم %3")
                                  .arg(monthText(months[std::size_t(run.first)], gregorian),
                                       monthText(months[std::size_t(run.first + run.count - 1)], gregorian),
                                       retirement::percentText(run.deduction.share));
        // The net is read back from its shown text, so the sum agrees with the printed figures: 6
        // × 10,000 and 6 × 9,950 give 119,700.
        const calc::Term part = w.onTheWay(label, calc::Term(double(run.count)) * calc::Term(num::read(net)));
        year = i == 0 ? part : year + part;
    }
    return w.figure(w.write(u"صافي السنة (مجموع أشهرها، كل شهر بنسبة حسمه)", year, calc::Written::Rounded));
}

int monthsUntil(hijri::Date today, const PayYear &year, bool gregorian)
{
    if (!gregorian)
        return serviceMonthsSince(today, hijri::fromGregorian(year.start));
    const QDate from = hijri::toGregorian(today);
    // From 15 March 2025 to 1 January 2026: 12 - 2 - 1 = 9, the last month being incomplete. A
    // start already past gives 0.
    const int months = (year.start.year() - from.year()) * MonthsOfAYear + (year.start.month() - from.month())
                       - (year.start.day() < from.day() ? 1 : 0);
    return std::max(0, months);
}

PayYear payYearOf(const model::Selection &s, hijri::Date today)
{
    const editions::IncrementDay &day = s.position().rules->incrementDay;
    const QDate now = hijri::toGregorian(today);
    if (gregorianYears(s)) {
        int year = now.year();
        // Before this year's increment day the running year is last year's; on the day itself the
        // new one has begun.
        if (QDate(year, day.month, day.day) > now)
            --year;
        return {year, QDate(year, day.month, day.day)};
    }
    int year = today.year;
    if (hijri::toGregorian({year, day.month, day.day}) > now)
        --year;
    return {year, hijri::toGregorian({year, day.month, day.day})};
}

PayYear payYearAfter(const model::Selection &s, const PayYear &year, int years)
{
    const editions::IncrementDay &day = s.position().rules->incrementDay;
    const int next = year.year + years;
    // The start is rebuilt from the rules' day; only the number of the given year is used.
    return {next, gregorianYears(s) ? QDate(next, day.month, day.day) : hijri::toGregorian({next, day.month, day.day})};
}

QString incrementDayText(const model::Selection &s)
{
    const editions::IncrementDay &day = s.position().rules->incrementDay;
    return QStringLiteral("تبدأ كل سنة من سنوات الخطة بيوم العلاوة السنوية: ") % day.source.toString();
}

} // namespace plan
