/*
 * Projects an employee's position forward one pay year at a time, prices each year, then works out
 * the service and pension at the end. careerPlan first settles the retirement law through
 * plannedLaw and caps the length with mostYears. It then carries one selection from row to row:
 * promoted may change its grade, annualIncrement its step, and the model turns the result into the
 * row's figures. The moves work on copies and hand back a Move, so the caller's input stays as it
 * was. The total and the pension draw on the finished rows and so come last.
 */
#include "core/plan/career_plan.h"

#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"
#include "core/plan/pay_years.h"
#include "core/plan/plan_retirement.h"
#include "core/numbers/texts.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>

namespace plan {
namespace {

using texts::text;

constexpr int DefaultYearsAtLeast = 5;

// A teacher's move to the next level of his rank asks for a rating of
// "جيد" or better in his last two years (regulation of educational jobs),
// which the plan cannot know.
constexpr char16_t RatingAssumed[] = u" (بافتراض تقدير «جيد» فأعلى في آخر سنتين)";

std::vector<double> basicsOf(const model::Selection &s)
{
    return steps::stepBasics(model::gradeOf(s));
}

QString promotedTo(const model::Selection &s, int step)
{
    return text(u"ترقية إلى ") % placeName(s) % text(u" على الدرجة ") % QString::number(step);
}

QString entryText(const std::vector<cat::Entry> &entries, qint16 code)
{
    for (const cat::Entry &e : entries)
        if (e.code == code)
            return e.text.toString();
    return {};
}

// The selection at another grade of its category, at its first step.
model::Selection atGrade(const model::Selection &s, int position, qint16 gradeCode)
{
    model::Selection at = s;
    // The code and the position name the same grade and must change together: gradeName goes by
    // the position, while careerPlan compares rows by the code.
    at.gradeCode = gradeCode;
    at.gradePosition = position;
    at.stepIndex = 0;
    return at;
}

// Every step of a rank from its first level on, the levels in order: where
// each stands and its basic salary.
struct RankSteps {
    // The two lists run in parallel: an index found in basics is used by promotedTeacher to pick
    // the selection in at.
    std::vector<model::Selection> at;
    std::vector<double> basics;
};

// Flattens the levels into one list, so a single search can cross from one level to the next. With
// levels of 3 and 2 steps the list has indexes 0 to 4, and index 3 is the second level's first
// step, whose own stepIndex is 0.
RankSteps stepsOfRank(const model::Selection &firstLevel)
{
    RankSteps rank;
    for (std::optional<model::Selection> level = firstLevel; level; level = nextGrade(*level)) {
        const std::vector<double> basics = basicsOf(*level);
        for (std::size_t i = 0; i < basics.size(); ++i) {
            model::Selection step = *level;
            step.stepIndex = int(i);
            rank.at.push_back(step);
            rank.basics.push_back(basics[i]);
        }
    }
    return rank;
}

calc::Figure totalOf(const std::vector<Row> &rows)
{
    calc::Working w;
    // Needs at least one row, which careerPlan ensures by planning no fewer than MinYears. The sum
    // is taken over the amounts as the rows write them.
    calc::Term total(num::read(rows.front().yearNet.text));
    for (std::size_t i = 1; i < rows.size(); ++i)
        total = total + calc::Term(num::read(rows[i].yearNet.text));
    return w.figure(w.write(u"مجموع صافي السنوات", total, calc::Written::Rounded));
}

} // namespace

QString gradeName(const model::Selection &s)
{
    const auto grades = editions::gradesOf(*s.edition, s.groupCode, s.categoryCode);
    // A position outside the list, such as -1 for no grade, gives an empty name instead of reading
    // past the list.
    return s.gradePosition >= 0 && s.gradePosition < int(grades.size())
               ? grades[std::size_t(s.gradePosition)].text.toString()
               : QString();
}

QString categoryName(const model::Selection &s)
{
    return entryText(editions::categoriesOf(*s.edition, s.groupCode), s.categoryCode);
}

QString placeName(const model::Selection &s)
{
    if (!s.table().levelsFollowOn)
        return gradeName(s);
    return categoryName(s) % text(u"، ") % gradeName(s);
}

std::vector<QString> placeNames(const model::Selection &start)
{
    std::vector<QString> names;
    // On a table whose levels do not follow on, nextRank gives nothing at once, so the list holds
    // the grades of the start's own category alone.
    for (std::optional<model::Selection> rank = start; rank; rank = nextRank(*rank)) {
        const auto grades = editions::gradesOf(*rank->edition, rank->groupCode, rank->categoryCode);
        for (std::size_t i = 0; i < grades.size(); ++i)
            names.push_back(placeName(atGrade(*rank, int(i), grades[i].code)));
    }
    return names;
}

std::optional<model::Selection> nextGrade(const model::Selection &s)
{
    const auto grades = editions::gradesOf(*s.edition, s.groupCode, s.categoryCode);
    const int next = s.gradePosition + 1;
    // The test for a negative position is needed: -1 would make next 0 and pass for a move to the
    // first grade.
    if (s.gradePosition < 0 || next >= int(grades.size()))
        return std::nullopt;
    return atGrade(s, next, grades[std::size_t(next)].code);
}

std::optional<model::Selection> nextRank(const model::Selection &s)
{
    const editions::PayTable &table = s.table();
    if (!table.levelsFollowOn)
        return std::nullopt;
    const std::span<const editions::OwnCategory> ranks = table.ownCategories;
    // Stops one short of the end, so the last rank matches nothing and falls through to the empty
    // result.
    for (std::size_t i = 0; i + 1 < ranks.size(); ++i) {
        if (ranks[i].groupCode != s.groupCode || ranks[i].category.code != s.categoryCode)
            continue;
        model::Selection up = s;
        up.categoryCode = ranks[i + 1].category.code;
        const auto levels = editions::gradesOf(*s.edition, s.groupCode, up.categoryCode);
        // The next entry counts as a higher rank only within the same group and with at least one
        // level to stand on.
        if (ranks[i + 1].groupCode != s.groupCode || levels.empty())
            return std::nullopt;
        return atGrade(up, 0, levels.front().code);
    }
    return std::nullopt;
}

Promotion promotionOf(const model::Selection &s)
{
    return s.position().rules->promotion;
}

bool canBePromoted(const model::Selection &s)
{
    // Rank and level moves look for a higher grade in the same category, a teacher's promotion for
    // a higher category. A teacher on the last level of his rank can therefore still be promoted
    // while another rank follows.
    switch (promotionOf(s)) {
    case Promotion::NextRank:
    case Promotion::NextLevel:
        return nextGrade(s).has_value();
    case Promotion::TeacherRank:
        return nextRank(s).has_value();
    case Promotion::None:
        break;
    }
    return false;
}

QString whyNoPromotion(const model::Selection &s)
{
    // Stays empty at the last grade of a category that has rules, although canBePromoted is false
    // there: the line explains missing rules, not a missing place above.
    return promotionOf(s) == Promotion::None
               ? text(u"قواعد الترقية لهذه الفئة ليست في جداول البرنامج: العلاوات السنوية وحدها")
               : QString();
}

Move annualIncrement(const model::Selection &s, bool placedToday)
{
    const int steps = model::gradeOf(s).stepCount;
    // stepIndex counts from 0. With 10 steps, index 8 moves to 9, and index 9 is the last step and
    // goes on to the cases below.
    if (s.stepIndex + 1 < steps) {
        model::Selection next = s;
        ++next.stepIndex;
        return {next, QString()};
    }
    if (s.table().levelsFollowOn) {
        if (const std::optional<model::Selection> level = nextGrade(s)) {
            // The empty note marks an ordinary year. He stays on the step for now, and the next
            // year's call, without placedToday, takes him to the next level.
            if (placedToday)
                return {s, QString()};
            return {*level, text(u"انتقال إلى ") % gradeName(*level) % text(u"، الدرجة 1") % text(RatingAssumed)};
        }
    }
    return {s, text(u"لا علاوة بعد آخر درجة في ") + placeName(s)};
}

Placement promotionPlacement(double basic, double formerIncrement, const std::vector<double> &newRankBasics)
{
    // A salary below the first step lands on step index 0 with no increment added. An empty list
    // gives the same result, so a caller that indexes by it must rule that out first, as
    // promotedTeacher does.
    if (newRankBasics.empty() || basic < newRankBasics.front())
        return {};
    // With new steps of 4800, 5100 and 5400 and an increment of 200, a basic salary of 5000 looks
    // for 5200 and lands on index 2. One of 5300 looks for 5500, finds none, and is put on the
    // last index, 2, with the flag set.
    const int step = steps::firstStepNotBelow(newRankBasics, basic + formerIncrement);
    if (step < 0)
        return {int(newRankBasics.size()) - 1, true};
    return {step, false};
}

Move promotedCivilServant(const model::Selection &s)
{
    const std::optional<model::Selection> up = nextGrade(s);
    if (!up)
        return {s, text(u"لا ترقية بعد ") + gradeName(s)};
    // Salary and increment are both read from s, the grade he leaves. at() throws on a step
    // outside that grade, so s must stand on a real step.
    const double basic = basicsOf(s).at(std::size_t(s.stepIndex));
    const Placement placed = promotionPlacement(basic, model::figuresOf(s)->steps.increment, basicsOf(*up));
    model::Selection to = *up;
    to.stepIndex = placed.stepIndex;
    QString note = promotedTo(to, placed.stepIndex + 1);
    if (placed.noStepQualifies)
        note += text(u" (آخر درجة: لا درجة فيها تبلغ الراتب مع علاوة المرتبة السابقة)");
    return {to, note};
}

Move improvedTeacher(const model::Selection &s)
{
    const std::optional<model::Selection> up = nextGrade(s);
    if (!up)
        return {s, text(u"لا مستوى أعلى من ") + gradeName(s)};
    const double basic = basicsOf(s).at(std::size_t(s.stepIndex));
    // No increment is added here, unlike in promotionPlacement, and an equal salary qualifies:
    // 6000 against steps of 5800, 6000 and 6300 gives index 1. Where no step reaches it he keeps
    // his level, since the last step would lower his pay.
    const int step = steps::firstStepNotBelow(basicsOf(*up), basic);
    if (step < 0)
        return {s, text(u"لا درجة في ") + gradeName(*up) + text(u" تبلغ الراتب الحالي: بقي في مستواه")};
    model::Selection to = *up;
    to.stepIndex = step;
    return {to, promotedTo(to, step + 1)};
}

Move promotedTeacher(const model::Selection &s)
{
    const std::optional<model::Selection> up = nextRank(s);
    const RankSteps rank = up ? stepsOfRank(*up) : RankSteps{};
    // Covers both a missing next rank and one without any steps, so the placement below has a step
    // to index.
    if (rank.at.empty())
        return {s, text(u"لا ترقية بعد رتبة ") + categoryName(s)};
    const double basic = basicsOf(s).at(std::size_t(s.stepIndex));
    const Placement placed = promotionPlacement(basic, model::figuresOf(s)->steps.increment, rank.basics);
    const model::Selection &to = rank.at[std::size_t(placed.stepIndex)];
    // The step is written from the selection, because placed.stepIndex counts across the whole
    // rank. If the first level has 5 steps, index 7 is the second level's stepIndex 2, written as
    // step 3.
    QString note = promotedTo(to, to.stepIndex + 1);
    if (placed.noStepQualifies)
        note += text(u" (آخر درجة في الرتبة: لا درجة فيها تزيد على راتبه بعلاوة مستواه السابق)");
    return {to, note};
}

Move promoted(const model::Selection &s)
{
    switch (promotionOf(s)) {
    case Promotion::NextRank:
        return promotedCivilServant(s);
    case Promotion::NextLevel:
        return improvedTeacher(s);
    case Promotion::TeacherRank:
        return promotedTeacher(s);
    case Promotion::None:
        break;
    }
    return {s, QString()};
}

int defaultYears(const model::Selection &s)
{
    // The steps still ahead in this grade: 15 steps at stepIndex 3 leave 11. The result adds one
    // row for the present year, making 12, and is then held between 5 and 40.
    int stepsLeft = model::gradeOf(s).stepCount - (s.stepIndex + 1);
    // Each later level of the rank: a year to its first step, then its
    // increments.
    if (s.table().levelsFollowOn)
        for (std::optional<model::Selection> level = nextGrade(s); level; level = nextGrade(*level))
            stepsLeft += model::gradeOf(*level).stepCount;
    return std::clamp(stepsLeft + 1, DefaultYearsAtLeast, MaxYears);
}


PlannedLaw plannedLaw(const Input &in)
{
    PlannedLaw planned{in.start, {}};
    const LawForAppointment law = lawForAppointment(in.start.retirementLaw(), in.hired);
    // The law is replaced only on a refusal, but the note is passed on either way, since it may
    // also tell of an assumed law.
    if (law.refused)
        planned.start.civilLaw = law.law;
    planned.note = law.note;
    return planned;
}

namespace {

int monthsSoFar(const Input &in)
{
    return in.serviceYears * MonthsOfAYear + in.serviceMonths;
}

} // namespace

RetirementDay retirementDayOf(const Input &in)
{
    // Goes by the planned law, not the one asked for, so that the day found agrees with the plan's
    // rows.
    const model::Selection start = plannedLaw(in).start;
    const int held = monthsHeldAtStart(in.hired, monthsSoFar(in), in.today);
    return retirementDay(retireeOf(start, in.birth, held));
}

std::optional<int> yearsToRetirement(const Input &in)
{
    if (!in.birth)
        return std::nullopt;
    const std::optional<hijri::Date> retires = retirementDayOf(in).day;
    if (!retires)
        return std::nullopt;
    // The rows to the pay year the retirement day falls in.
    const QDate day = hijri::toGregorian(*retires);
    const PayYear first = payYearOf(in.start, in.today);
    int rows = 1;
    // Counts the pay years that have begun by the retirement day, a year starting on that very day
    // included. With years starting on 1 January and the present one 2025, a day in March 2027
    // gives 3 rows. A day already past gives 1.
    while (payYearAfter(in.start, first, rows).start <= day)
        ++rows;
    return rows;
}

int mostYears(const Input &in)
{
    // An unknown retirement day leaves the full 40 rows, and the lower bound keeps the result
    // usable as an upper limit in careerPlan's own clamp.
    return std::clamp(yearsToRetirement(in).value_or(MaxYears), MinYears, MaxYears);
}

Plan careerPlan(const Input &asked)
{
    // The plan goes by the law its appointment allows.
    const PlannedLaw law = plannedLaw(asked);
    // Later calls take this copy, so the rows, the retirement day and the pension all start from
    // the law settled above.
    Input in = asked;
    in.start = law.start;
    Plan plan;
    plan.lawNote = law.note;
    plan.noPromotion = whyNoPromotion(in.start);
    // Without figures or a chosen step the plan comes back with no rows, holding just the two
    // notes set above. Readers of a plan must allow for empty rows, as serviceAtEndLine does.
    if (!model::figuresOf(in.start) || in.start.stepIndex < 0)
        return plan;

    const int years = std::clamp(in.years, MinYears, mostYears(in));
    const bool gregorian = gregorianYears(in.start);
    const PayYear present = payYearOf(in.start, in.today);
    plan.incrementDay = incrementDayText(in.start);
    model::Selection at = in.start;
    // Holds the model of the last row that was worked out afresh; rows that reuse figures leave it
    // alone, as their step is the same.
    model::StepModel before;
    std::array<double, MonthsOfAYear> previousShares{};
    plan.rows.reserve(std::size_t(years));
    for (int k = 0; k < years; ++k) {
        const PayYear payYear = payYearAfter(in.start, present, k);
        const int year = payYear.year;

        // On the first day of every pay year after the present one: the
        // promotion first, then the year's increment in the grade it
        // leaves him in.
        bool promotable = false, promotedThisYear = false;
        QStringList notes;
        if (k > 0) {
            // Judged from where he stands before the day's moves. A year listed in promotedYears
            // is passed over if nothing lies above him then.
            promotable = canBePromoted(at);
            promotedThisYear = promotable && std::find(in.promotedYears.begin(), in.promotedYears.end(), year)
                                                 != in.promotedYears.end();
            QString promotion;
            if (promotedThisYear) {
                const Move move = promoted(at);
                at = move.to;
                promotion = move.note;
            }
            const Move increment = annualIncrement(at, promotedThisYear);
            // A promotion names both moves of the day: the placement, then
            // the year's increment within the new grade.
            if (!promotion.isEmpty() && increment.note.isEmpty() && increment.to.stepIndex != at.stepIndex)
                promotion += text(u"، ثم العلاوة السنوية إلى الدرجة ") % QString::number(increment.to.stepIndex + 1);
            if (!promotion.isEmpty())
                notes << promotion;
            // Set only after the promotion's note is finished, because that note compares the step
            // before the increment with the step after it.
            at = increment.to;
            if (!increment.note.isEmpty())
                notes << increment.note;
        }

        // The row's monthly figures are those of its first day; its year's
        // net counts each month at the share of that month.
        at.day = payYear.start;
        const std::array<QDate, MonthsOfAYear> months = monthsOf(payYear, gregorian);

        // A year at the same grade and step as the one before (past the
        // last step), with the same deductions month by month, has its
        // figures.
        const auto deductionsOf = [&months](const model::Selection &s) {
            // Asks for the deduction share on each month's own day, because a rate may change
            // within a pay year.
            std::array<double, MonthsOfAYear> shares{};
            for (std::size_t m = 0; m < months.size(); ++m) {
                model::Selection month = s;
                month.day = months[m];
                shares[m] = month.deduction().share;
            }
            return shares;
        };
        const std::array<double, MonthsOfAYear> shares = deductionsOf(at);
        // The first row has nothing to be compared with. The monthly shares are compared as well
        // as the first day's deduction, since two years can agree on their first day and differ in
        // a later month.
        const bool sameStep = k > 0 && at.categoryCode == before.selection.categoryCode
                              && at.gradeCode == before.selection.gradeCode
                              && at.stepIndex == before.selection.stepIndex
                              && at.deduction() == before.selection.deduction() && shares == previousShares;
        // Updated before the early continue below, so the next row is compared with this year even
        // when this year's figures were reused.
        previousShares = shares;
        Row row = sameStep ? plan.rows.back() : Row{};
        row.year = year;
        row.startHijri = hijri::text(hijri::fromGregorian(payYear.start));
        row.startGregorian = hijri::gregorianText(payYear.start);
        row.promotable = promotable;
        row.promoted = promotedThisYear;
        row.note = notes.join(QStringLiteral("؛ "));
        if (sameStep) {
            plan.rows.push_back(std::move(row));
            continue;
        }
        model::StepModel m = model::stepModel(at, &before);
        const model::Details &d = m.details;
        row.grade = placeName(at);
        // Compares the names of the places, so an increment within a grade does not count as a
        // move. The test on k also keeps back() from being called while there are no rows.
        row.moved = k > 0 && row.grade != plan.rows.back().grade;
        row.step = m.stepNumber();
        row.basic = d.basic;
        row.transport = d.transport;
        row.retirement = d.retirement;
        row.net = d.net;
        row.netWithCostOfLiving = d.netWithCostOfLiving;
        row.yearNet = yearNet(at, d, months, gregorian);
        row.yearNet.how = model::explanationOn(at, row.yearNet.how);
        plan.rows.push_back(std::move(row));
        // Comes last because d refers into m, and yearNet still needed those details.
        before = std::move(m);
    }

    const Row &last = plan.rows.back();
    plan.lastBasic = last.basic;
    plan.totalNet = totalOf(plan.rows);
    plan.totalNet.how = model::explanationOn(at, plan.totalNet.how);

    // The pension on the day of retirement where the plan reaches it, else
    // at the last row's first day, under its law.
    const int held = monthsHeldAtStart(in.hired, monthsSoFar(in), in.today);
    const Retiree who = retireeOf(at, in.birth, held);
    const RetirementDay retires = in.birth ? retirementDay(who) : RetirementDay{};
    const std::optional<int> toRetirement = yearsToRetirement(in);
    // True only when the rows run right up to the retirement year. With retirement 12 rows away,
    // asking for 20 is cut to 12 and reaches it, while asking for 10 does not.
    plan.toRetirement = toRetirement && years == *toRetirement;
    // The service is counted in the months of its law: Gregorian under the
    // social insurance law, Hijri under the civil and the military law.
    const bool gregorianService = at.retirementLaw() == retirement::Law::SocialInsurance;
    // Adds the months from today to the last row's first day. With 10 years and 4 months so far,
    // 124 months, and 30 more to go, the service is 154. A plan of one row adds none, since its
    // first day is not ahead of today.
    int months = monthsSoFar(in)
                 + (years > 1 ? monthsUntil(in.today, payYearAfter(in.start, present, years - 1), gregorianService) : 0);
    if (plan.toRetirement) {
        // The retirement day is passed as the start of a pay year numbered 0, so the count runs to
        // that day and not to the row's first day.
        months = monthsSoFar(in) + monthsUntil(in.today, {0, hijri::toGregorian(*retires.day)}, gregorianService);
        plan.endDay = *retires.day;
    } else {
        plan.endDay = hijri::fromGregorian(payYearAfter(in.start, present, years - 1).start);
    }
    if (in.birth)
        plan.retirementDay = retires.day ? text(u"يوم التقاعد: ") % hijri::text(*retires.day) % text(u"هـ (")
                                               % hijri::gregorianText(hijri::toGregorian(*retires.day))
                                               % text(u"م): ") % retires.why
                                         : retires.why;
    plan.serviceAtEnd = serviceText(months);
    PensionInput pensionIn;
    pensionIn.period = pensionPeriod(who);
    pensionIn.law = at.retirementLaw();
    pensionIn.lastBasic = num::read(last.basic.text);
    pensionIn.lastStep = last.step;
    pensionIn.months = months;
    // Only a plan that reaches the day of retirement ends at the age; one
    // without a birth date, or shorter, ends with the period.
    pensionIn.atRetirementAge = plan.toRetirement;
    // Gives the pension one wage for each month of the rows, oldest first: 3 rows make 36 entries,
    // twelve at each row's basic salary.
    for (const Row &row : plan.rows)
        pensionIn.monthlyWages.insert(pensionIn.monthlyWages.end(), MonthsOfAYear, num::read(row.basic.text));
    const PensionAtEnd pension = pensionAtEnd(pensionIn);
    // Without a monthly pension, the explanation that came with the result holds the reason.
    if (!pension.monthly)
        plan.noPension = pension.pension.how;
    plan.pensionCounted = pension.counted;
    plan.pension.text = pension.pension.text;
    plan.pension.how = model::explanationOn(at, serviceAtEndLine(plan) % u'\n' % plan.pensionCounted % u'\n'
                                                    % pension.pension.how);
    return plan;
}

QString serviceAtEndLine(const Plan &plan)
{
    // A plan without rows has no end day or service worked out, so there is nothing to state.
    if (plan.rows.empty())
        return {};
    return (plan.toRetirement ? text(u"مدة الخدمة يوم التقاعد ") : text(u"مدة الخدمة في نهاية المدة "))
           % hijri::text(plan.endDay) % text(u"هـ: ") % plan.serviceAtEnd;
}

} // namespace plan
