/*
 * Finds the per diem and transport rates for a category, grade and step in one table fixed at
 * compile time. allowanceRates walks the table and copies out the four texts of the row whose
 * category matches and whose grade and step ranges both hold the request, or returns nothing. The
 * rates stay text all the way, so no amount is computed or rounded here. A check run by the
 * compiler keeps any two rows from answering the same request, and the lookup relies on it to stop
 * at the first match.
 */
#include "core/catalogue/allowance_rates.h"

#include <array>
#include <limits>

namespace cat {
namespace {

// Both ends are included, so neighbouring ranges must not share a step: 1 to 6 is followed by 7 to
// 16.
struct StepRange {
    int first;
    int last;
};

// Every rule but the teachers' holds whatever the step.
constexpr StepRange kEveryStep{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// A short name for the table's columns. In the rows that use it the domestic transport is a word,
// not a number.
constexpr QStringView kCar = kCarInsteadOfTransport;

// The views point at string literals, which live as long as the program, so a row owns no memory
// and can be built at compile time.
struct Rule {
    // Needed beside the grade because grade codes repeat: grade 1 is found under category 1 and
    // under each of 91 to 98, with different rates.
    qint16 category;
    qint16 firstGrade; // grade list codes, both ends included
    qint16 lastGrade;
    // Counted from 1 in the teachers' rows; a step past a level's last range has no rates.
    StepRange steps;
    // Riyals a day, as the rate fields show them.
    QStringView domesticPerDiem;
    QStringView externalPerDiem;
    // May hold kCarInsteadOfTransport, so it cannot be assumed to parse as a number.
    QStringView domesticTransport;
    QStringView externalTransport;
};

// Grouped by category in the order of the lists. No rule for "بند 105" (8),
// for the investigation category (103) or for the top judge (102, grade
// 1310): their rate fields stay empty.
constexpr auto kRules = std::to_array<Rule>({
    // category, grades, steps,         per diem in / abroad,  transport in / abroad
    {  1,    1,    3, kEveryStep,  u"113",  u"169",   u"13.33", u"13.33"},
    {  1,    4,    5, kEveryStep,  u"150",  u"225",   u"13.33", u"13.33"},
    {  1,    6,    6, kEveryStep,  u"240",  u"360",   u"20",    u"20"},
    {  1,    7,    8, kEveryStep,  u"300",  u"450",   u"20",    u"20"},
    {  1,    9,   11, kEveryStep,  u"450",  u"675",   u"20",    u"20"},
    {  1,   12,   13, kEveryStep,  u"525",  u"788",   u"20",    u"20"},
    {  1,   14,   14, kEveryStep,  u"600",  u"900",   u"20",    u"300"},
    {  1,   15,   15, kEveryStep,  u"600",  u"900",   u"50",    u"300"},
    {  2,   31,   33, kEveryStep,  u"113",  u"169",   u"13.33", u"13.33"},
    {  3,   41,   44, kEveryStep,  u"113",  u"169",   u"13.33", u"13.33"},
    {  6,   61,   61, kEveryStep,  u"600",  u"900",   u"21.66", u"300"},
    {  6,   62,   63, kEveryStep,  u"525",  u"788",   u"20",    u"20"},
    {  6,   64,   64, kEveryStep,  u"450",  u"675",   u"20",    u"20"},
    {  6,   65,   65, kEveryStep,  u"300",  u"450",   u"20",    u"20"},
    { 91,    1,    3, kEveryStep,  u"525",  u"788",   u"20",    u"20"},
    { 91,    4,    4, kEveryStep,  u"600",  u"900",   u"20",    u"300"},
    { 91,    5,    7, kEveryStep,  u"600",  u"900",   u"50",    u"300"},
    { 92,    1,    2, kEveryStep,  u"450",  u"675",   u"20",    u"20"},
    { 92,    3,    4, kEveryStep,  u"525",  u"788",   u"20",    u"20"},
    { 92,    5,    5, kEveryStep,  u"600",  u"900",   u"20",    u"300"},
    { 92,    6,    7, kEveryStep,  u"600",  u"900",   u"50",    u"300"},
    { 93,    1,    1, kEveryStep,  u"300",  u"450",   u"20",    u"20"},
    { 93,    2,    4, kEveryStep,  u"450",  u"675",   u"20",    u"20"},
    { 93,    5,    6, kEveryStep,  u"525",  u"788",   u"20",    u"20"},
    { 93,    7,    7, kEveryStep,  u"600",  u"900",   u"20",    u"300"},
    { 94,    1,    2, kEveryStep,  u"300",  u"450",   u"20",    u"20"},
    { 94,    3,    5, kEveryStep,  u"450",  u"675",   u"20",    u"20"},
    { 94,    6,    7, kEveryStep,  u"525",  u"788",   u"20",    u"20"},
    { 95,    1,    1, kEveryStep,  u"150",  u"225",   u"13.33", u"13.33"},
    { 95,    2,    2, kEveryStep,  u"240",  u"360",   u"20",    u"20"},
    { 95,    3,    4, kEveryStep,  u"300",  u"450",   u"20",    u"20"},
    { 95,    5,    7, kEveryStep,  u"450",  u"675",   u"20",    u"20"},
    { 96,    1,    1, kEveryStep,  u"150",  u"225",   u"13.33", u"13.33"},
    { 96,    2,    2, kEveryStep,  u"240",  u"360",   u"20",    u"20"},
    { 96,    3,    4, kEveryStep,  u"300",  u"450",   u"20",    u"20"},
    { 96,    5,    7, kEveryStep,  u"450",  u"675",   u"20",    u"20"},
    { 97,    1,    2, kEveryStep,  u"150",  u"225",   u"0",     u"0"},
    { 97,    3,    3, kEveryStep,  u"240",  u"360",   u"0",     u"0"},
    { 97,    4,    5, kEveryStep,  u"300",  u"450",   u"0",     u"0"},
    { 97,    6,    7, kEveryStep,  u"450",  u"675",   u"0",     u"0"},
    { 98,    1,    2, kEveryStep,  u"133",  u"169",   u"0",     u"0"},
    { 98,    3,    4, kEveryStep,  u"150",  u"225",   u"0",     u"0"},
    { 98,    5,    6, kEveryStep,  u"240",  u"360",   u"0",     u"0"},
    { 98,    7,    7, kEveryStep,  u"300",  u"450",   u"0",     u"0"},
    {100,  101,  103, kEveryStep,  u"300",  u"750",   u"20",    u"20"},
    {100,  104,  106, kEveryStep,  u"450",  u"1125",  u"20",    u"20"},
    {100,  107,  108, kEveryStep,  u"600",  u"1500",  u"20",    u"20"},
    {100,  109,  109, kEveryStep,  u"1125", u"1875",  kCar,     u"500"},
    {100, 1010, 1010, kEveryStep,  u"1125", u"1875",  kCar,     u"500"},
    {101,  111,  113, kEveryStep,  u"113",  u"282.5", u"5",     u"10"},
    {101,  114,  116, kEveryStep,  u"120",  u"300",   u"5",     u"10"},
    {101,  117,  117, kEveryStep,  u"150",  u"375",   u"5",     u"10"},
    {102,  131,  131, kEveryStep,  u"300",  u"450",   u"20",    u"30"},
    {102,  132,  134, kEveryStep,  u"450",  u"675",   u"20",    u"30"},
    {102,  135,  137, kEveryStep,  u"525",  u"788",   u"20",    u"30"},
    {102,  138,  138, kEveryStep,  u"600",  u"900",   u"20",    u"300"},
    {102,  139,  139, kEveryStep,  u"1125", u"1875",  u"0",     u"500"},
    // Teachers: the rates rise with the step within each level.
    {  7,   71,   71, { 1,  6},    u"240",  u"360",   u"20",    u"20"},
    {  7,   71,   71, { 7, 16},    u"300",  u"450",   u"20",    u"20"},
    {  7,   71,   71, {17, 25},    u"450",  u"675",   u"20",    u"20"},
    {  7,   72,   72, { 1,  4},    u"240",  u"360",   u"20",    u"20"},
    {  7,   72,   72, { 5, 11},    u"300",  u"450",   u"20",    u"20"},
    {  7,   72,   72, {12, 25},    u"450",  u"675",   u"20",    u"20"},
    {  7,   73,   73, { 1,  1},    u"240",  u"360",   u"20",    u"20"},
    {  7,   73,   73, { 2,  7},    u"300",  u"450",   u"20",    u"20"},
    {  7,   73,   73, { 8, 25},    u"450",  u"675",   u"20",    u"20"},
    {  7,   74,   74, { 1,  5},    u"300",  u"450",   u"20",    u"20"},
    {  7,   74,   74, { 6, 18},    u"450",  u"675",   u"20",    u"20"},
    {  7,   74,   74, {19, 24},    u"525",  u"788",   u"20",    u"20"},
    {  7,   75,   75, { 1,  4},    u"300",  u"450",   u"20",    u"20"},
    {  7,   75,   75, { 5, 18},    u"450",  u"675",   u"20",    u"20"},
    {  7,   75,   75, {19, 24},    u"525",  u"788",   u"20",    u"20"},
    {  7,   76,   76, { 1,  1},    u"300",  u"450",   u"20",    u"20"},
    {  7,   76,   76, { 2, 14},    u"450",  u"675",   u"20",    u"20"},
    {  7,   76,   76, {15, 20},    u"525",  u"788",   u"20",    u"20"},
});

// Ranges that merely touch do overlap, since both ends count: 1 to 6 and 6 to 16 share step 6. For
// 1 to 6 and 7 to 16 the second test, 7 <= 6, fails and they are apart.
constexpr bool overlap(int firstA, int lastA, int firstB, int lastB)
{
    return firstA <= lastB && firstB <= lastA;
}

// At most one rule for any category, grade and step.
constexpr bool rulesDisjoint()
{
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        const Rule &a = kRules[i];
        // A range written backwards, such as 7 to 1, could match no request, and its row would be
        // dead without notice.
        if (a.firstGrade > a.lastGrade || a.steps.first > a.steps.last)
            return false;
        // Comparing with the earlier rows only covers each pair once and never sets a row against
        // itself.
        for (std::size_t j = 0; j < i; ++j) {
            const Rule &b = kRules[j];
            // Two rows clash only when category, grades and steps all meet. The three rows of
            // grade 71 share the first two and are kept apart by their steps: 1 to 6, 7 to 16 and
            // 17 to 25.
            if (a.category == b.category
                && overlap(a.firstGrade, a.lastGrade, b.firstGrade, b.lastGrade)
                && overlap(a.steps.first, a.steps.last, b.steps.first, b.steps.last))
                return false;
        }
    }
    return true;
}
// Stops the build when a new or edited row collides with another. Without it the earlier row would
// win silently and the order of the table would start to matter.
static_assert(rulesDisjoint());

} // namespace

// For category 7 and grade 72, step 11 gives "300" and "450" a day and step 12 gives "450" and
// "675"; step 26 lies in no row and gives nothing. In the other categories any step number is
// accepted, even 0 or -1.
std::optional<AllowanceRates> allowanceRates(qint16 categoryCode, qint16 gradeCode, int stepNumber)
{
    for (const Rule &r : kRules) {
        // The grade is compared as a plain number, so a span must hold only codes that share its
        // rates. That is why 109 and 1010 stand in two rows with equal rates: one span would also
        // take in every code between them.
        if (r.category == categoryCode && gradeCode >= r.firstGrade && gradeCode <= r.lastGrade
            && stepNumber >= r.steps.first && stepNumber <= r.steps.last) {
            // The members not set below keep their defaults. The monthly transports stay 0, which
            // marks the rates as standing on their own, and the source and reason texts stay
            // empty.
            AllowanceRates rates;
            // toString makes a copy that the caller owns, independent of the table.
            rates.domesticPerDiem = r.domesticPerDiem.toString();
            rates.externalPerDiem = r.externalPerDiem.toString();
            rates.domesticTransport = r.domesticTransport.toString();
            rates.externalTransport = r.externalTransport.toString();
            return rates;
        }
    }
    // No rates at all is a different answer from a rate of "0", which the rows of categories 97
    // and 98 give for transport. Callers must test the optional before reading it.
    return std::nullopt;
}

} // namespace cat
