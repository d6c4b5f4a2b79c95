#pragma once
// The planner's end at retirement: the day each retirement law retires an
// employee, whether the service then earns a monthly pension, and that
// pension, from the plan's own rows.

#include "core/calc/employee.h"
#include "core/calc/retirement.h"
#include "core/calc/settlement.h"
#include "core/editions/rules.h"
#include "core/numbers/hijri.h"
#include "core/numbers/working.h"

#include <QString>

#include <optional>
#include <vector>

namespace model {
struct Selection;
}

namespace plan {

// The civil retirement law retires an employee on completing 60 Hijri
// years of age; the social insurance law pays its old-age pension from 65
// Gregorian years of age. The military law retires by rank (retirementDay).
inline constexpr int CivilRetirementAge = 60;
inline constexpr int SocialInsuranceRetirementAge = 65;

// The day of retirement under a law for an employee born on `birth`, by
// the law's own age alone; nothing under the military law, whose age goes by
// rank, or for a date the calendar does not have. retirementDay goes by the
// whole position.
// A birthday on the 30th of a month that has 29 days that year falls on its
// 29th.
std::optional<hijri::Date> retirementDate(retirement::Law law, hijri::Date birth);

// The day the social insurance law came into force, 27/12/1445H (3 July
// 2024): the transitional rule goes by the age and the service held then.
inline constexpr hijri::Date SocialInsuranceStart{1445, 12, 27};

// The whole months of service held on SocialInsuranceStart: from the day
// of appointment where it is known (none for an appointment after it), else
// the service so far on `today` less the months since that day.
int monthsHeldAtStart(std::optional<hijri::Date> appointed, int monthsSoFar, hijri::Date today);

// The transitional rule of the social insurance law for those who
// contributed under the civil retirement law before it came into force
// (the insurer's announcement of 3 July 2024: fewer than 20 years of
// contribution and under 50 Hijri years of age on that day): they keep the
// civil law's pension but retire at an age in Gregorian months by their
// Gregorian age on that day (780 months below 29 years, four fewer for each
// year from 29 to 48), and earn a pension for any reason by a period in
// months by the months they held then (360 below 180 months, twelve fewer
// for each further twelve, to 300 from 228 to 239). The limit of age is the
// insurer's 50 Hijri years, which secondary pages give as 48.5 Gregorian;
// a Gregorian age of 49 is always past it, so the table stops at 48. Its
// last period row keeps the civil law's own 25 years, where the insurer's
// words speak of the period growing from 12 months more: the table is
// followed. The sources leave open how the later age stands with art. 15 of
// the civil law (60 Hijri years); the insurer's announcement moves the
// statutory age of those covered under both laws, and so does the planner.
inline constexpr int TransitionalFewestMonthsHeld = 240; // not covered from here
inline constexpr int TransitionalHijriAge = 50;          // nor from this age
struct TransitionalRow {
    int ageAtStart = 0;          // whole Gregorian years on SocialInsuranceStart
    int retirementAgeMonths = 0; // Gregorian months of age
    int monthsAtStart = 0;       // service then
    int anyReasonMonths = 0;     // the service that earns a pension for any reason
    QString ageRow;              // the age table's row and its source, in one line
    QString periodRow;           // the period table's row and its source
};
// The rule's rows for an employee born on `birth` with `monthsAtStart` of
// service on SocialInsuranceStart; nothing where the rule does not cover him.
std::optional<TransitionalRow> transitionalRow(hijri::Date birth, int monthsAtStart);

// Who retires, as his position and the planner's dates state it: the law
// he contributes under, his kind and rules (core/editions/rules.h), his
// rank, his birth and the service he held on SocialInsuranceStart.
struct Retiree {
    retirement::Law law = retirement::Law::Civil;
    employee::Kind kind = employee::Kind::CivilServant;
    const editions::Rules *rules = &editions::NoRules;
    qint16 gradeCode = 0;
    QString rankName; // as the grade list names it
    std::optional<hijri::Date> birth; // nothing where it was not given
    int monthsAtStart = 0;            // monthsHeldAtStart
};
// The retiree of a selection: its position's kind, rules and rank, and the
// law it contributes under (Selection::retirementLaw).
Retiree retireeOf(const model::Selection &s, std::optional<hijri::Date> birth, int monthsAtStart);

// The day an employee retires under his law, and the rule that sets it in
// one line with its source, or why no rule does (nor any without a birth
// date):
//   the civil law: 60 Hijri years (art. 15), or the transitional table's age
//   for those it covers; the judges are excepted from art. 15, and no age of
//   theirs was found;
//   the social insurance law: 65 Gregorian years (art. 16);
//   the military law: the rank's age his rules give (Rules::retirementAges),
//   nothing for a rank they do not list.
struct RetirementDay {
    std::optional<hijri::Date> day; // nothing where no rule gives one
    QString why;                    // the rule and its source, or why there is none
    std::optional<TransitionalRow> transitional; // the rows applied, under the civil law
};
inline constexpr QStringView NoRankAge = u"لم نجد سن التقاعد لهذه الرتبة";
RetirementDay retirementDay(const Retiree &who);

// The rows of a plan from the present year to the one whose 1 Muharram is
// on or before the day of retirement (the year of retirement itself): at
// least one.
int yearsUntil(hijri::Date today, hijri::Date retirement);

// Whole Hijri months of service from the day of appointment to today; a
// month begun counts for nothing, a day of appointment after today for none.
int serviceMonthsSince(hijri::Date hired, hijri::Date today);

// Whether a service earns a monthly pension, and why not where it does not.
// The civil retirement law: from 25 years of service for any reason (art.
// 18), or from 10 years at the retirement age; the sources conflict on the
// service that earns a pension at 60 (any length in two, one year in the
// former agency's page, ten years in the report of the amendment by royal
// decree م/118 of 1443H) and the planner keeps ten. Those the transitional
// rule covers earn one for any reason from its period instead. The military
// law: from 18 years of actual service (art. 7; the planner counts every
// month as actual military service, so the 20 years with 8 military are the
// same for it), or at the rank's age after the probation year (a case the
// former agency's page lists). The social insurance law: from 180 months of
// contribution; the early pension from 360 months is not offered.
inline constexpr int CivilFewestMonths = 25 * 12;
inline constexpr int CivilFewestMonthsAtRetirementAge = 10 * 12;
inline constexpr int MilitaryFewestMonths = 18 * 12;
inline constexpr int MilitaryFewestMonthsAtRetirementAge = 12;

// What a service must reach for a monthly pension under a law, and what is
// paid below it.
struct PensionPeriod {
    retirement::Law law = retirement::Law::Civil;
    int anyReason = CivilFewestMonths;                     // whenever the service ends
    int atRetirementAge = CivilFewestMonthsAtRetirementAge; // when it ends at the age
    QString rule; // the rule of anyReason in one line, with its source
    // What the employee's rules pay below it, and their source; nothing
    // where the rules are not known.
    std::optional<calc::SettlementRule> instead;
    QStringView insteadSource;
};
// The law's own period, without the employee's rules.
PensionPeriod pensionPeriod(retirement::Law law);
// The period of an employee: the law's, the transitional rule's any-reason
// period where it covers him (without a birth date it cannot be told, and
// the law's own holds), and what his rules pay below it.
PensionPeriod pensionPeriod(const Retiree &who);

struct Entitlement {
    bool monthly = true;
    QString why; // empty where a monthly pension is paid
};
Entitlement entitlement(const PensionPeriod &period, int months, bool atRetirementAge);
Entitlement entitlement(retirement::Law law, int months, bool atRetirementAge);

// The law an appointment allows: the social insurance law governs only
// those appointed from SocialInsuranceStart with no service under an older
// law, so one appointed before it is under the civil law. Without a day of
// appointment the law asked for is assumed, and the note says so.
struct LawForAppointment {
    retirement::Law law = retirement::Law::Civil; // the law the plan goes by
    bool refused = false; // the law asked for is not the appointment's
    QString note;         // why, or what was assumed; empty where the day bears the law out
};
LawForAppointment lawForAppointment(retirement::Law asked, std::optional<hijri::Date> appointed);

// The social insurance law's average contributory wage: the average of the
// best 180 months of wages (art. 17), or of every month where there are
// fewer.
inline constexpr int BestMonths = 180;
double bestMonthsAverage(std::vector<double> monthlyWages);

// The pension at the plan's end under the law of its last row: the months
// of service then (uncapped), the last basic salary and step, the wage of
// every month of the plan, and whether the end is the retirement age.
struct PensionInput {
    retirement::Law law = retirement::Law::Civil;
    double lastBasic = 0;
    int lastStep = 0;
    int months = 0;
    std::vector<double> monthlyWages;
    bool atRetirementAge = false;
    // The employee's own period (pensionPeriod of his Retiree); the law's
    // where it is not given.
    std::optional<PensionPeriod> period;
};
struct PensionAtEnd {
    calc::Figure pension; // empty text where no monthly pension is paid
    bool monthly = true;
    QString counted;      // the service the pension counts: "المدة المحسوبة في التقاعد: 40 سنة"
};
PensionAtEnd pensionAtEnd(const PensionInput &in);

// A service in years and months as the summary writes it: "25 سنة و6 أشهر", "40 سنة", "سنتان و11 شهراً".
QString serviceText(int months);

} // namespace plan
