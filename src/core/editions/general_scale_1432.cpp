// The civil servants' general scale of 1432H, with the transport and per
// diem of its ranks inside the country and abroad.

#include "core/editions/general_scale_1432.h"

#include "core/editions/rule_sets.h"
#include "core/editions/tables_1432.h"

#include <array>
#include <optional>

namespace editions {
namespace {

struct Rank {
    qint16 key;                   // the rank's grade key, its number
    int firstStep;                // riyals a month
    int increment;                // riyals a month, added for each step above the first
    int steps;
    std::optional<int> transport; // riyals a month; none for rank 15
};

// The civil servants' general scale of royal order 4097/م ب, in force from
// 1432/06/25H (28 May 2011). It replaced the 1426 scale of these ranks and
// folded the separate cost-of-living allowance into the basic salary. Step n
// pays firstStep + (n - 1) x increment.
constexpr auto Ranks = std::to_array<Rank>({
    // rank, first step, increment, steps, monthly transport
    { 1,  3000, 135, 15,  500},
    { 2,  3430, 165, 15,  500},
    { 3,  3945, 190, 15,  500},
    { 4,  4530, 230, 15,  500},
    { 5,  5240, 265, 15,  500},
    { 6,  6065, 305, 15,  700},
    { 7,  7010, 365, 15,  700},
    { 8,  8010, 415, 15,  700},
    { 9,  9275, 470, 15,  700},
    {10, 10275, 510, 15,  700},
    {11, 11815, 530, 14,  900},
    {12, 13435, 570, 13,  900},
    {13, 15180, 605, 12,  900},
    {14, 17015, 700, 11, 1200},
    {15, 20855, 865, 10, std::nullopt},
});

struct PerDiemBand {
    int firstRank;
    int lastRank;
    int domestic;              // riyals a day
    std::array<int, 4> abroad; // riyals a day, by CountryCategory: ج, ب, أ, the highest
};

// Daily per diem of a secondment by band of ranks under the 1432 scale: inside
// the country as article 6 of the financial rights regulations gives it, and
// abroad by the country's category.
constexpr auto PerDiemBands = std::to_array<PerDiemBand>({
    // ranks, domestic, abroad: ج, ب, أ, highest
    { 1,  3, 150, { 248,  270,  293,  315}},
    { 4,  5, 200, { 330,  360,  390,  420}},
    { 6,  6, 320, { 528,  576,  624,  672}},
    { 7,  8, 400, { 660,  720,  780,  840}},
    { 9, 11, 600, { 990, 1080, 1170, 1260}},
    {12, 13, 700, {1155, 1260, 1365, 1470}},
    {14, 15, 800, {1320, 1440, 1560, 1680}},
});

// Ranks 1 to 15 in order, each with at least one step.
constexpr bool ranksInOrder()
{
    for (std::size_t i = 0; i < Ranks.size(); ++i) {
        if (Ranks[i].key != qint16(i + 1) || Ranks[i].steps < 1)
            return false;
    }
    return true;
}

// The bands follow one another from rank 1 to rank 15 with no gap, and a
// higher category abroad pays more.
constexpr bool bandsCoverTheRanks()
{
    int next = 1;
    for (const PerDiemBand &b : PerDiemBands) {
        if (b.firstRank != next || b.lastRank < b.firstRank)
            return false;
        for (std::size_t c = 1; c < b.abroad.size(); ++c) {
            if (b.abroad[c] <= b.abroad[c - 1])
                return false;
        }
        next = b.lastRank + 1;
    }
    return next == int(Ranks.size()) + 1;
}

static_assert(Ranks.size() == 15);
static_assert(ranksInOrder());
static_assert(bandsCoverTheRanks());

static_assert(std::size_t(CountryCategory::Highest) + 1 == std::tuple_size_v<decltype(PerDiemBand::abroad)>);

// Art. 36 of the regulation of financial rights and benefits: ranks 14 and
// 15 on a mission abroad are paid 300 a day for transport instead of a
// thirtieth of their monthly transport.
constexpr qint16 AbroadDayTransportFrom = 14;
constexpr double AbroadDayTransport = 300;

const Rank *rankOf(qint16 gradeKey)
{
    for (const Rank &r : Ranks) {
        if (r.key == gradeKey)
            return &r;
    }
    return nullptr;
}

const PerDiemBand &bandOf(qint16 rank)
{
    for (const PerDiemBand &b : PerDiemBands) {
        if (rank >= b.firstRank && rank <= b.lastRank)
            return b;
    }
    Q_UNREACHABLE(); // the bands cover every rank (bandsCoverTheRanks)
}

std::optional<GradeFigures> grade1432(qint16 categoryCode, qint16 gradeCode)
{
    const Rank *r = rankOf(cat::gradeKey(categoryCode, gradeCode));
    if (!r)
        return std::nullopt;
    GradeFigures g;
    g.stepCount = r->steps;
    g.steps.firstBasic = r->firstStep;
    g.steps.increment = r->increment;
    takeRankAllowances(g, r->key);
    g.equivalentRank = 0; // the rank's own
    return g;
}

constexpr auto Covered1432 = std::to_array<Coverage>({
    {cat::code::GeneralGroup, cat::code::CivilServants, employee::Kind::CivilServant, &ruleSets::CivilServantsToday},
});

constexpr PayTable GeneralScale1432 =
    scale1432(u"سلم رواتب الموظفين العام",
              u"سلم رواتب الموظفين العام الصادر بالأمر الملكي رقم (4097/م ب) وتاريخ 1432/06/25هـ، "
              u"المعمول به من 28 مايو 2011م، وفيه ضُمّ بدل غلاء المعيشة إلى الراتب الأساسي",
              Covered1432, grade1432);

} // namespace

void takeRankAllowances(GradeFigures &figures, qint16 rank)
{
    const Rank *r = rankOf(rank);
    Q_ASSERT(r);
    const PerDiemBand &band = bandOf(r->key);
    figures.transport.reset();
    if (r->transport)
        figures.transport = double(*r->transport);
    figures.domesticPerDiem = band.domestic;
    std::array<double, 4> abroad{};
    for (std::size_t c = 0; c < abroad.size(); ++c)
        abroad[c] = band.abroad[c];
    figures.abroadPerDiem = abroad;
    figures.transportAsBefore = false;
    figures.perDiemAsBefore = false;
    figures.equivalentRank = rank;
    figures.perDiemCategory = cat::code::CivilServants;
    figures.perDiemGrade = rank;
    if (rank >= AbroadDayTransportFrom)
        figures.abroadDayTransport = AbroadDayTransport;
}

const PayTable &generalScale1432()
{
    return GeneralScale1432;
}

} // namespace editions
