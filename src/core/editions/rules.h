#pragma once
// The rules that follow from a pay table's figures, stated beside them for
// each kind of employee the table covers, each with the article or decree it
// rests on. A table's categories name their kind and these rules
// (edition.h, Coverage); the model, the calculators and the planner take
// them from there and never ask a catalogue code who the employee is.
//
// Where no source gives a rule of today, the rule of 1426 is kept and its
// source says so (rules::KeptFrom1426); where neither gives one, the rule
// says there is none, and the windows show "—" (rules::NoSource).

#include "core/calc/end_of_service.h"
#include "core/calc/employee.h"
#include "core/calc/retirement.h"
#include "core/calc/settlement.h"

#include <QStringView>

#include <array>
#include <span>

namespace editions {

// How the day's transport of a mission is reached.
enum class DayTransport : qint8 {
    // From the per diem rates table of 1426 (core/catalogue/allowance_rates.h).
    Catalogue,
    // A thirtieth of the grade's monthly transport for each day; none where
    // the grade has no monthly transport. A grade may give an amount abroad
    // of its own (GradeFigures::abroadDayTransport).
    ThirtiethOfMonthly,
};

// What the career planner promotes a position to.
enum class Promotion : qint8 {
    None,
    NextRank,    // the next grade of the category, a rank of the general scale
    NextLevel,   // the next level of the category
    TeacherRank, // the next of the teachers' ranks of 1441 (PayTable::levelsFollowOn)
};

// The day of the year the annual increment falls on.
struct IncrementDay {
    enum class Calendar : qint8 { Hijri, Gregorian };
    Calendar calendar = Calendar::Hijri;
    int month = 1;
    int day = 1;
    QStringView source;
};

// The age a rank retires at under its retirement law, in years, by the
// rank's grade code (the codes of the scales of 1426, which the tables of
// today keep).
struct RankAge {
    qint16 gradeCode;
    int years;
};

struct Rules {
    // The retirement laws that may govern the kind, the one it has by
    // default first.
    std::span<const retirement::Law> laws;

    // Per diem: how the day's transport is reached, and from what.
    DayTransport dayTransport = DayTransport::Catalogue;
    QStringView dayTransportSource;

    // A fixed monthly sum added to every net (the military's food
    // allowance), the details' heading of its row, its explanation's label
    // and where it comes from (empty where the label says all); 0 for none.
    double netAddition = 0;
    QStringView netAdditionName;
    QStringView netAdditionLabel;
    QStringView netAdditionSource;

    // The old health scale's hours allowance: a share of the first step's
    // basic salary by the level's place in its list, added to the net;
    // empty for none.
    std::span<const double> hoursAllowance;

    // Leave compensation: the most days paid, 0 where the ceiling is a note
    // only and every day entered is paid; its source.
    int leaveCeilingDays = 0;
    QStringView leaveSource;

    // The end-of-service reward, and the teachers' amounts by rank where it
    // goes by rank.
    calc::EndOfServiceRule endOfService = calc::EndOfServiceRule::None;
    std::span<const calc::TeacherRankBands> teacherBands;
    QStringView endOfServiceSource;

    // The lump sum of a service that ends without a pension.
    calc::SettlementRule settlement = calc::SettlementRule::None;
    QStringView settlementSource;

    // Whether overtime is paid, and why not.
    bool overtime = true;
    QStringView noOvertime;

    // The teachers' level improvement: the places in the grade list it
    // applies to, both ends included; -1 for none.
    int levelImprovementFirst = -1;
    int levelImprovementLast = -1;

    // Whether the years of service should match the step (the teachers'
    // pension warns where they differ).
    bool yearsAreSteps = false;

    Promotion promotion = Promotion::None;
    // What the category calls its grades in the planner's heading.
    QStringView gradeHeading = u"المرتبة";

    IncrementDay incrementDay;

    // The ages the ranks retire at, Hijri years, and where they come from;
    // a rank not listed has no age any source gives.
    std::span<const RankAge> retirementAges;
    QStringView retirementAgesSource;
};

// The rules of no kind, before a position is known: no law, nothing added.
inline constexpr Rules NoRules{};

// The laws the rules name.
inline constexpr std::array<retirement::Law, 1> CivilLaw{retirement::Law::Civil};
inline constexpr std::array<retirement::Law, 2> CivilOrSocialInsurance{retirement::Law::Civil,
                                                                      retirement::Law::SocialInsurance};
inline constexpr std::array<retirement::Law, 1> MilitaryLaw{retirement::Law::Military};

} // namespace editions
