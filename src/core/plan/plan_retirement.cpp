/*
 * Works out when an employee retires, whether the service then earns a monthly pension, and how
 * much it is. retireeOf gathers the facts from a selection; retirementDay and pensionPeriod both
 * read them and both ask transitionalRow, so the age and the period come from the same test of
 * cover. pensionAtEnd passes the period to entitlement first, and computes an amount only where a
 * monthly pension is due. Results carry their Arabic explanation with them, so a change to a rule
 * here usually needs its wording changed too. The functions keep no state, and missing dates
 * travel as empty optionals.
 */
#include "core/plan/plan_retirement.h"

#include "core/calc/pay_rules.h"
#include "core/calc/pension.h"
#include "core/editions/editions.h"
#include "core/model/step_model.h"
#include "core/numbers/counting.h"
#include "core/numbers/texts.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <span>
#include <tuple>

namespace plan {
namespace {

using texts::text;

constexpr int MonthsPerYear = 12;

// The transitional tables (the program's reference data,
// tests/data/today/retirement-new-social-insurance.json, with the insurer's
// own words in rules/social-insurance-2024.json): the retirement age in Gregorian months by the
// Gregorian age on SocialInsuranceStart, the first row for every age below
// the next; and the service that earns a pension for any reason by the
// months held that day, each row to the next one's start.
struct TableRow {
    // The first value of the row, itself included; the row holds up to the `from` of the next.
    int from;
    int months;
};
constexpr auto AgeRows = std::to_array<TableRow>({
    {0, 780},  {29, 776}, {30, 772}, {31, 768}, {32, 764}, {33, 760}, {34, 756},
    {35, 752}, {36, 748}, {37, 744}, {38, 740}, {39, 736}, {40, 732}, {41, 728},
    {42, 724}, {43, 720}, {44, 716}, {45, 712}, {46, 708}, {47, 704}, {48, 700},
});
// The last age the table has a row for. 49 Gregorian years are always past
// 50 Hijri ones, which the rule stops at.
constexpr int LastAgeRow = 48;
constexpr auto PeriodRows = std::to_array<TableRow>({
    {0, 360}, {180, 348}, {192, 336}, {204, 324}, {216, 312}, {228, 300},
});

// Checks at compile time what rowOf relies on, strictly rising starts, and that the months fall by
// the same step from row to row.
constexpr bool rowsInOrder(std::span<const TableRow> rows, int step)
{
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].from <= rows[i - 1].from || rows[i].months != rows[i - 1].months - step)
            return false;
    return true;
}
// A mistyped row stops the build. The last age must equal LastAgeRow, since transitionalRow turns
// away older ages by that constant and not by the table.
static_assert(rowsInOrder(AgeRows, 4) && AgeRows.back().from == LastAgeRow);
// Ties the last period to the civil law's own 25 years, so that changing one without the other
// does not compile.
static_assert(rowsInOrder(PeriodRows, 12) && PeriodRows.back().months == CivilFewestMonths);

constexpr QStringView TransitionalSource = u"الجدول الانتقالي لنظام التأمينات الاجتماعية الصادر بالمرسوم الملكي م/273";

// The row a value falls in: the last whose start it reaches, the first
// for anything below.
std::size_t rowOf(std::span<const TableRow> rows, int value)
{
    // Stops at the last row, so a large value stays there. In PeriodRows 200 reaches 192 but not
    // 204, which gives index 2 and 336 months. The rows must not be empty, as callers index with
    // the result.
    std::size_t i = 0;
    while (i + 1 < rows.size() && value >= rows[i + 1].from)
        ++i;
    return i;
}

// Whole years from one day to another of the same calendar.
int wholeYears(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay)
{
    // The year in progress is taken off until the birthday is reached: from 1396/12/28 to
    // 1445/12/27 is 49 - 1 = 48.
    return toYear - fromYear - ((toMonth < fromMonth || (toMonth == fromMonth && toDay < fromDay)) ? 1 : 0);
}

bool before(hijri::Date a, hijri::Date b)
{
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// A Hijri birthday: on the 30th of a month that has 29 days that year, its
// 29th.
hijri::Date afterHijriYears(hijri::Date birth, int years)
{
    hijri::Date at{birth.year + years, birth.month, birth.day};
    // One day back is enough, because a Hijri month has either 29 or 30 days. The birth date must
    // itself be valid, which callers check first.
    if (!hijri::toGregorian(at).isValid())
        --at.day;
    return at;
}

QString startText()
{
    return hijri::text(SocialInsuranceStart) % text(u"هـ");
}

// Why the transitional rule leaves the civil law's age of 60, where it does.
QString whyNotTransitional(const Retiree &who)
{
    // These two tests repeat the limits in transitionalRow and must change with them. The service
    // is tested first, so someone past both limits is given that reason alone. The birth must be
    // set, as it is read without a check.
    if (who.monthsAtStart >= TransitionalFewestMonthsHeld)
        return text(u"، ولا يشمله ") % TransitionalSource % text(u": خدمته في ") % startText()
               % text(u" 240 شهراً فأكثر");
    const hijri::Date start = SocialInsuranceStart, birth = *who.birth;
    if (wholeYears(birth.year, birth.month, birth.day, start.year, start.month, start.day) >= TransitionalHijriAge)
        return text(u"، ولا يشمله ") % TransitionalSource % text(u": عمره في ") % startText()
               % text(u" 50 سنة هجرية فأكثر");
    return {};
}

// What is paid instead of a pension, after the reason there is none.
QString civilInstead(const PensionPeriod &period, int months, bool atRetirementAge)
{
    // Without known rules the text names only a gratuity, with no rate or source.
    if (!period.instead)
        return text(u"، ويصرف نظام التقاعد المدني مكافأة بدلاً منه");
    const QString source = period.insteadSource.toString();
    switch (*period.instead) {
    case calc::SettlementRule::CivilLumpSum:
        // Ten years of service reached before the retirement age still lead to a pension at sixty,
        // so the lump sum is not offered here. With 130 months this branch is taken, with 100 the
        // one below.
        if (!atRetirementAge && months >= CivilFewestMonthsAtRetirementAge)
            return text(u"، ويستحق بخدمته 10 سنوات فأكثر معاشاً عند بلوغ الستين بدلاً من التعويض المقطوع (")
                   % source % u')';
        return text(u"، ويصرف بدلاً منه تعويض مقطوع 14% من الراتب الأساسي عن كل شهر خدمة (10% عند الاستقالة "
                    u"أو الفصل التأديبي) عند بلوغ الستين أو الوفاة (")
               % source % u')';
    case calc::SettlementRule::CivilShare:
        return text(u"، ويصرف بدلاً منه تعويض مقطوع 10% من الراتب الأساسي عن كل شهر خدمة، و11% من 10 سنوات (")
               % source % u')';
    case calc::SettlementRule::None:
        return text(u"، ولا يصرف له تعويض مقطوع (") % source % u')';
    // Not a civil settlement, so it falls to the general wording after the switch.
    case calc::SettlementRule::MilitaryBands:
        break;
    }
    return text(u"، ويصرف نظام التقاعد المدني مكافأة بدلاً منه");
}

} // namespace

std::optional<hijri::Date> retirementDate(retirement::Law law, hijri::Date birth)
{
    switch (law) {
    case retirement::Law::Civil:
        if (!hijri::toGregorian(birth).isValid())
            return std::nullopt;
        return afterHijriYears(birth, CivilRetirementAge);
    case retirement::Law::SocialInsurance: {
        const QDate born = hijri::toGregorian(birth);
        if (!born.isValid())
            return std::nullopt;
        // The birthday is counted in Gregorian years and only the result is turned into Hijri;
        // adding 65 Hijri years would come out about two years early.
        return hijri::fromGregorian(born.addYears(SocialInsuranceRetirementAge));
    }
    case retirement::Law::Military:
        break;
    }
    return std::nullopt;
}

int monthsHeldAtStart(std::optional<hijri::Date> appointed, int monthsSoFar, hijri::Date today)
{
    // An appointment after the start date gives 0 here, since serviceMonthsSince does not go below
    // zero.
    if (appointed)
        return serviceMonthsSince(*appointed, SocialInsuranceStart);
    // With 100 months held on 1447/03/27, 15 have passed since the start date, which leaves 85.
    // The floor of 0 covers service that began after it.
    return std::max(0, monthsSoFar - serviceMonthsSince(SocialInsuranceStart, today));
}

// Two ages are at work: the Hijri age decides whether the rule covers the person, the Gregorian
// one picks the row. Both are taken on the start date, not today.
std::optional<TransitionalRow> transitionalRow(hijri::Date birth, int monthsAtStart)
{
    const QDate born = hijri::toGregorian(birth);
    if (!born.isValid() || monthsAtStart >= TransitionalFewestMonthsHeld)
        return std::nullopt;
    const hijri::Date start = SocialInsuranceStart;
    if (wholeYears(birth.year, birth.month, birth.day, start.year, start.month, start.day) >= TransitionalHijriAge)
        return std::nullopt;
    const QDate startDay = retirement::inForceFrom();
    const int age =
        wholeYears(born.year(), born.month(), born.day(), startDay.year(), startDay.month(), startDay.day());
    // Without this stop rowOf would give an older person the row of 48.
    if (age > LastAgeRow)
        return std::nullopt;

    TransitionalRow r;
    r.ageAtStart = age;
    r.monthsAtStart = std::max(0, monthsAtStart);
    const std::size_t ageAt = rowOf(AgeRows, age);
    const TableRow &ageRow = AgeRows[ageAt];
    r.retirementAgeMonths = ageRow.months;
    // The first row starts at 0 and stands for a range, so it is worded as below the second row's
    // start (29) and not by the person's own age.
    const QString aged = (ageAt == 0 ? text(u"أقل من ") % counting::years(AgeRows[1].from) : counting::years(age))
                         % text(u" ميلادية");
    r.ageRow = text(u"سن التقاعد ") % counting::months(ageRow.months) % text(u" (")
               % counting::yearsAndMonths(ageRow.months)
               % text(u" ميلادية) لمن كان عمره ") % aged % text(u" في ") % startText() % text(u" (3 يوليو 2024م): ")
               % TransitionalSource % text(u"، لمن كانت خدمته فيه أقل من 240 شهراً وعمره أقل من 50 سنة هجرية");

    const std::size_t periodAt = rowOf(PeriodRows, r.monthsAtStart);
    r.anyReasonMonths = PeriodRows[periodAt].months;
    // The last month the row covers, for the wording only: the row from 192 ends at 203, and the
    // final row at 239, just below the limit of cover.
    const int last =
        periodAt + 1 == PeriodRows.size() ? TransitionalFewestMonthsHeld - 1 : PeriodRows[periodAt + 1].from - 1;
    const QString held = periodAt == 0 ? QString(text(u"أقل من ") % counting::months(PeriodRows[1].from))
                                       : QString(text(u"من ") % QString::number(PeriodRows[periodAt].from)
                                                 % text(u" إلى ") % counting::months(last));
    r.periodRow = TransitionalSource % text(u" لمن كانت خدمته في ") % startText() % u' ' % held;
    return r;
}

Retiree retireeOf(const model::Selection &s, std::optional<hijri::Date> birth, int monthsAtStart)
{
    const editions::Position &p = s.position();
    Retiree who;
    who.law = s.retirementLaw(p);
    who.kind = p.kind;
    who.rules = p.rules;
    who.gradeCode = s.gradeCode;
    // A grade code the list does not hold leaves the rank name empty.
    for (const cat::Entry &grade : editions::gradesOf(*s.edition, s.groupCode, s.categoryCode))
        if (grade.code == s.gradeCode)
            who.rankName = grade.text.toString();
    // Passed on as given; retirementDay tests for a missing or impossible date.
    who.birth = birth;
    who.monthsAtStart = monthsAtStart;
    return who;
}

// A result without a day still says why. The birth is checked before the switch because each law
// that gives a day counts from it.
RetirementDay retirementDay(const Retiree &who)
{
    RetirementDay r;
    if (!who.birth) {
        r.why = text(u"لم يُدخل تاريخ الميلاد");
        return r;
    }
    const hijri::Date birth = *who.birth;
    const QDate born = hijri::toGregorian(birth);
    if (!born.isValid()) {
        r.why = text(u"تاريخ الميلاد ليس في التقويم");
        return r;
    }
    switch (who.law) {
    // The order matters: judges leave before the transitional table is tried, and the age of 60 is
    // used only when that table does not cover the person.
    case retirement::Law::Civil:
        // Art. 15 leaves the judges out of its age, and no source gave
        // theirs.
        if (who.kind == employee::Kind::Judge) {
            r.why = text(u"لم نجد سن تقاعد القضاة: تستثنيهم المادة 15 من نظام التقاعد المدني من سن الستين");
            return r;
        }
        // Assigns and tests at once, so the applied row stays in the result. Someone born on 1
        // January 1990 was 34 on the start date: 756 months, or 63 years, lead to 1 January 2053.
        if ((r.transitional = transitionalRow(birth, who.monthsAtStart))) {
            r.day = hijri::fromGregorian(born.addMonths(r.transitional->retirementAgeMonths));
            r.why = r.transitional->ageRow;
            return r;
        }
        r.day = afterHijriYears(birth, CivilRetirementAge);
        r.why = text(u"سن التقاعد النظامية 60 سنة هجرية (المادة 15 من نظام التقاعد المدني)") % whyNotTransitional(who);
        return r;
    case retirement::Law::SocialInsurance:
        r.day = hijri::fromGregorian(born.addYears(SocialInsuranceRetirementAge));
        r.why = text(u"سن التقاعد النظامية 65 سنة ميلادية (المادة 16 من نظام التأمينات الاجتماعية)");
        return r;
    case retirement::Law::Military:
        // Ranks are matched by grade code; the name serves the text only.
        for (const editions::RankAge &rank : who.rules->retirementAges)
            if (rank.gradeCode == who.gradeCode) {
                r.day = afterHijriYears(birth, rank.years);
                r.why = text(u"سن التقاعد لرتبة ") % who.rankName % u' ' % counting::years(rank.years)
                        % text(u" هجرية (") % who.rules->retirementAgesSource % u')';
                return r;
            }
        r.why = NoRankAge.toString();
        return r;
    }
    return r;
}

int yearsUntil(hijri::Date today, hijri::Date retirement)
{
    // Both end years count: from 1447 to 1460 makes 14 rows. A retirement in an earlier year still
    // gives one.
    return std::max(1, retirement.year - today.year + 1);
}

int serviceMonthsSince(hijri::Date hired, hijri::Date today)
{
    // From 1440/05/20 to 1447/03/10: 84 - 2 - 1 = 81, since day 10 has not reached day 20.
    const int months = (today.year - hired.year) * MonthsPerYear + (today.month - hired.month)
                       - (today.day < hired.day ? 1 : 0);
    return std::max(0, months);
}

PensionPeriod pensionPeriod(retirement::Law law)
{
    PensionPeriod p;
    p.law = law;
    switch (law) {
    // Sets only the rule's text, because the defaults of PensionPeriod are already the civil law's
    // months.
    case retirement::Law::Civil:
        p.rule = text(u"المادة 18 من نظام التقاعد المدني");
        break;
    case retirement::Law::Military:
        p.anyReason = MilitaryFewestMonths;
        p.atRetirementAge = MilitaryFewestMonthsAtRetirementAge;
        p.rule = text(u"المادة 7 من نظام التقاعد العسكري");
        break;
    case retirement::Law::SocialInsurance:
        p.anyReason = p.atRetirementAge = calc::SocialInsuranceFewestMonths;
        p.rule = text(u"البند 3 من قرار مجلس الوزراء الصادر مع نظام التأمينات الاجتماعية");
        break;
    }
    return p;
}

PensionPeriod pensionPeriod(const Retiree &who)
{
    PensionPeriod p = pensionPeriod(who.law);
    if (who.law == retirement::Law::Civil && who.birth)
        if (const std::optional<TransitionalRow> row = transitionalRow(*who.birth, who.monthsAtStart)) {
            // Only the any-reason period changes; the period at the retirement age stays the civil
            // law's. The text changes along with it, so the reason quoted matches the number
            // applied.
            p.anyReason = row->anyReasonMonths;
            p.rule = row->periodRow;
        }
    // Compares addresses, not contents: NoRules is the shared object that marks unknown rules.
    // Then `instead` stays empty and civilInstead uses its general wording.
    if (who.rules != &editions::NoRules) {
        p.instead = who.rules->settlement;
        p.insteadSource = who.rules->settlementSource;
    }
    return p;
}

Entitlement entitlement(const PensionPeriod &period, int months, bool atRetirementAge)
{
    // The smaller of the two, so that reaching the retirement age never asks for more service than
    // leaving early. Under the plain civil law 130 months pass at the age (120) but not before it
    // (300).
    const int fewest = atRetirementAge ? std::min(period.atRetirementAge, period.anyReason) : period.anyReason;
    if (months >= fewest)
        return {};
    const QString rule = text(u" (") % period.rule % u')';
    switch (period.law) {
    case retirement::Law::Civil: {
        // The rule is quoted only in the second text, because `rule` describes the any-reason
        // period and not the one at the retirement age.
        const QString reason = atRetirementAge
                                   ? QString(text(u"لا معاش شهري: الخدمة عند سن التقاعد أقل من ")
                                             % counting::yearsAndMonths(period.atRetirementAge))
                                   : QString(text(u"لا معاش شهري: الخدمة أقل من ")
                                             % counting::yearsAndMonths(period.anyReason) % text(u" قبل سن التقاعد")
                                             % rule);
        return {false, reason % civilInstead(period, months, atRetirementAge)};
    }
    case retirement::Law::Military: {
        const QString reason = atRetirementAge
                                   ? text(u"لا معاش شهري: الخدمة عند سن الرتبة أقل من سنة التجربة")
                                   : QString(text(u"لا معاش شهري: الخدمة الفعلية أقل من ")
                                             % counting::yearsAndMonths(period.anyReason) % rule);
        return {false, reason % text(u"، ويصرف نظام التقاعد العسكري مكافأة بدلاً منه (المادتان 9 و10)، مبلغها: ")
                           % rules::NoSource};
    }
    case retirement::Law::SocialInsurance:
        return {false, text(u"لا معاش شهري: أقل من ") % counting::months(period.anyReason) % text(u" من الاشتراك")
                           % rule % text(u"، ويصرف نظام التأمينات الاجتماعية تعويضاً مقطوعاً بدلاً منه (المادة 25)")};
    }
    return {};
}

Entitlement entitlement(retirement::Law law, int months, bool atRetirementAge)
{
    return entitlement(pensionPeriod(law), months, atRetirementAge);
}

LawForAppointment lawForAppointment(retirement::Law asked, std::optional<hijri::Date> appointed)
{
    LawForAppointment r;
    r.law = asked;
    // The appointment date has no bearing on the military law, so it returns with no note.
    if (asked == retirement::Law::Military)
        return r;
    if (!appointed) {
        r.note = text(u"لم يُدخل تاريخ التعيين: افترضنا أن ") % retirement::entryOf(asked).name
                 % text(u" يشمله، ونظام التأمينات الاجتماعية لمن عُيّن من ") % startText()
                 % text(u" ولا خدمة له قبلها في نظام أقدم");
        return r;
    }
    // An appointment on the start day itself is not before it and keeps the law asked for. An
    // earlier one is moved to the civil law, and `refused` tells the caller that the answer
    // differs from the request.
    if (asked == retirement::Law::SocialInsurance && before(*appointed, SocialInsuranceStart)) {
        r.law = retirement::Law::Civil;
        r.refused = true;
        r.note = text(u"المعيّن في ") % hijri::text(*appointed) % text(u"هـ على نظام التقاعد المدني: نظام التأمينات "
                                                                      u"الاجتماعية لمن عُيّن من ")
                 % startText() % text(u" (3 يوليو 2024م) ولا خدمة له قبلها في نظام أقدم");
    }
    return r;
}

double bestMonthsAverage(std::vector<double> monthlyWages)
{
    // Avoids dividing by a count of zero below.
    if (monthlyWages.empty())
        return 0;
    const std::size_t counted = std::min<std::size_t>(monthlyWages.size(), BestMonths);
    // Brings only the highest wages to the front, in falling order: of 200 months, the 20 lowest
    // are left out. The vector is the function's own copy, so the caller's order of months is not
    // disturbed.
    std::partial_sort(monthlyWages.begin(), monthlyWages.begin() + std::ptrdiff_t(counted), monthlyWages.end(),
                      std::greater<>());
    return std::accumulate(monthlyWages.begin(), monthlyWages.begin() + std::ptrdiff_t(counted), 0.0)
           / double(counted);
}

QString serviceText(int months)
{
    return counting::yearsAndMonths(months);
}

// The entitlement is settled before any amount is computed. `counted` is filled in either way, so
// the summary can state the service even where no pension is paid.
PensionAtEnd pensionAtEnd(const PensionInput &in)
{
    PensionAtEnd r;
    // The civil and the military law count the service up to the whole
    // basic salary; the social insurance law every month, its pension
    // capped at the average wage instead.
    int counted = in.months;
    // Only the amount uses the capped months; the entitlement below takes the uncapped ones. If
    // full service were 40 years, 500 months would count as 480.
    if (in.law != retirement::Law::SocialInsurance)
        counted = std::min(counted, calc::fullServiceYears(in.law) * MonthsPerYear);
    r.counted = text(u"المدة المحسوبة في التقاعد: ") % serviceText(counted);

    // The employee's own period comes first, since the law's alone would miss the transitional
    // rule and what his rules pay instead.
    const Entitlement entitled = entitlement(in.period ? *in.period : pensionPeriod(in.law), in.months,
                                             in.atRetirementAge);
    if (!entitled.monthly) {
        r.monthly = false;
        // The reason takes the place of the working, and the figure's text is left empty.
        r.pension.how = entitled.why;
        return r;
    }
    if (in.law == retirement::Law::SocialInsurance) {
        const double average = bestMonthsAverage(in.monthlyWages);
        calc::Working w;
        // The label must follow the cut in bestMonthsAverage: up to 180 wages all are averaged,
        // and from 181 only the best.
        w.write(in.monthlyWages.size() > std::size_t(BestMonths)
                    ? u"متوسط الأجر الخاضع للاشتراك (متوسط أعلى 180 شهراً من رواتب الخطة الأساسية)"
                    : u"متوسط الأجر الخاضع للاشتراك (متوسط رواتب الخطة الأساسية، أقل من 180 شهراً)",
                calc::Term(average), calc::Written::Rounded);
        const calc::Pension p = calc::socialInsurancePension(average, counted);
        // The lines on the average go first, because the pension's own working starts from that
        // wage.
        r.pension = {p.pension, w.text() % u'\n' % p.how.pension};
        return r;
    }
    // The law takes years and odd months apart: 310 months become 25 years and 10 months.
    const calc::Pension p = calc::lawPension(in.law, in.lastBasic, counted / MonthsPerYear, counted % MonthsPerYear);
    r.pension = {p.pension, p.how.pension};
    return r;
}

} // namespace plan
