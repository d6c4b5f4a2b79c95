// Today's edition of the further scales: the tables in force today of the
// bodies whose table of today is known, the tables of 1432H of royal order
// 4097/م ب of 1432/06/25H (28 May 2011), as the Ministry of Civil Service
// published them with the civil servants' general scale; rows in the order
// they are published. Like the general scale they fold the cost-of-living
// allowance into the basic salary. They give basic salaries only: step s
// of a grade earns the first salary plus (s - 1) increments, whole riyals a
// month. A grade's transport, per diems and full-time allowance are the
// scales of 1426's where those give them, no later table being known to
// change them, and have no source where they do not.
//
// The Saudi Post, the Royal Commission and the tourism commission have no
// table here: the Ministry of Civil Service's tables of 1432 hold none of
// theirs, and no other table of theirs in force today was found.

#include "core/further_scales/edition_scales.h"
#include "core/further_scales/rewards.h"

#include <array>

namespace further {
namespace {

constexpr QStringView Name1432 = u"سلم 1432هـ";
constexpr QStringView Order1432 = u"الأمر الملكي رقم (4097/م ب) وتاريخ 1432/06/25هـ";

// The salary scale of the health jobs regulation of 1432: the same eleven
// categories of seven levels of four steps as the new health jobs scale of
// 1426, in the same order (categories as the window lists them, levels 1 to
// 7).
constexpr qint16 kHealthSteps1432 = 4;
struct HealthRow1432 {
    qint16 category;
    qint16 level;
    int firstSalary;
    qint16 increment;
};
constexpr auto kHealthScale1432 = std::to_array<HealthRow1432>({
    // cat, level, first salary, increment
    // طبيب استشاري
    { 1, 1, 14950,  690},
    { 1, 2, 17710,  765},
    { 1, 3, 20770,  830},
    { 1, 4, 24090,  900},
    { 1, 5, 27690,  970},
    { 1, 6, 31570, 1035},
    { 1, 7, 35710, 1110},
    // طبيب نائب
    { 2, 1, 11190,  555},
    { 2, 2, 13410,  620},
    { 2, 3, 15890,  680},
    { 2, 4, 18610,  745},
    { 2, 5, 21590,  800},
    { 2, 6, 24790,  865},
    { 2, 7, 28250,  930},
    // طبيب مقيم
    { 3, 1,  9200,  495},
    { 3, 2, 11180,  555},
    { 3, 3, 13400,  620},
    { 3, 4, 15880,  680},
    { 3, 5, 18600,  745},
    { 3, 6, 21580,  800},
    { 3, 7, 24780,  865},
    // صيدلي استشاري
    { 4, 1, 11075,  505},
    { 4, 2, 13095,  560},
    { 4, 3, 15335,  620},
    { 4, 4, 17815,  675},
    { 4, 5, 20515,  735},
    { 4, 6, 23455,  790},
    { 4, 7, 26615,  855},
    // صيدلي أول
    { 5, 1,  9180,  475},
    { 5, 2, 11080,  505},
    { 5, 3, 13100,  560},
    { 5, 4, 15340,  620},
    { 5, 5, 17820,  675},
    { 5, 6, 20520,  735},
    { 5, 7, 23460,  790},
    // صيدلي
    { 6, 1,  7420,  440},
    { 6, 2,  9180,  475},
    { 6, 3, 11080,  505},
    { 6, 4, 13100,  560},
    { 6, 5, 15340,  620},
    { 6, 6, 17820,  675},
    { 6, 7, 20520,  735},
    // أخصائي استشاري
    { 7, 1, 10535,  475},
    { 7, 2, 12435,  505},
    { 7, 3, 14455,  560},
    { 7, 4, 16695,  620},
    { 7, 5, 19175,  675},
    { 7, 6, 21875,  735},
    { 7, 7, 24815,  790},
    // أخصائي أول
    { 8, 1,  8775,  440},
    { 8, 2, 10535,  475},
    { 8, 3, 12435,  505},
    { 8, 4, 14455,  560},
    { 8, 5, 16695,  620},
    { 8, 6, 19175,  675},
    { 8, 7, 21875,  735},
    // أخصائي
    { 9, 1,  7130,  410},
    { 9, 2,  8770,  440},
    { 9, 3, 10530,  475},
    { 9, 4, 12430,  505},
    { 9, 5, 14450,  560},
    { 9, 6, 16690,  620},
    { 9, 7, 19170,  675},
    // فني
    {10, 1,  4670,  360},
    {10, 2,  6110,  380},
    {10, 3,  7630,  410},
    {10, 4,  9270,  440},
    {10, 5, 11030,  505},
    {10, 6, 13050,  560},
    {10, 7, 15290,  620},
    // مساعد صحي
    {11, 1,  3935,  295},
    {11, 2,  5115,  325},
    {11, 3,  6415,  360},
    {11, 4,  7855,  380},
    {11, 5,  9375,  440},
    {11, 6, 11135,  505},
    {11, 7, 13155,  560},
});

// Every category holds levels 1 to 7 in order, the categories 1 to 11 in
// order; and the levels of a category run on, as in the table of 1426: a
// level starts where the step after the last of the level below would
// have been.
constexpr bool healthLevelsRunOn()
{
    for (std::size_t i = 0; i < kHealthScale1432.size(); ++i) {
        const HealthRow1432 &row = kHealthScale1432[i];
        if (row.category != qint16(i / 7 + 1) || row.level != qint16(i % 7 + 1))
            return false;
        if (row.level > 1) {
            const HealthRow1432 &below = kHealthScale1432[i - 1];
            if (row.firstSalary != below.firstSalary + kHealthSteps1432 * below.increment)
                return false;
        }
    }
    return true;
}
static_assert(kHealthScale1432.size() == 11 * 7);
static_assert(healthLevelsRunOn());

// The Kaaba cover factory workers of 1432 (category 1): the same ten ranks
// as in 1426, coded 1 to 10, each of fifteen steps.
struct StepRow1432 {
    qint16 code;
    qint16 steps;
    int firstSalary;
    qint16 increment;
};
constexpr auto kKiswaFactoryScale1432 = std::to_array<StepRow1432>({
    // code, steps, first salary, increment
    { 1, 15,  3000, 165}, // المرتبة الأولى
    { 2, 15,  3500, 190}, // الثانية
    { 3, 15,  4075, 215}, // الثالثة
    { 4, 15,  4730, 245}, // الرابعة
    { 5, 15,  5460, 265}, // الخامسة
    { 6, 15,  6275, 295}, // السادسة
    { 7, 15,  7165, 325}, // السابعة
    { 8, 15,  8140, 345}, // الثامنة
    { 9, 15,  9190, 375}, // التاسعة
    {10, 15, 10320, 400}, // العاشرة
});

// The review board members of 1432 (category 1), the same seven grades as
// in 1426 and coded alike. As then, the member of class (أ) is paid as the
// chairman of class (ب), the member of (ب) as the chairman of (ج).
constexpr auto kReviewBoardScale1432 = std::to_array<StepRow1432>({
    // code, steps, first salary, increment
    {1, 10, 5930, 190}, // رئيس (أ)
    {2, 10, 4945, 190}, // عضو (أ)
    {3, 10, 4945, 190}, // رئيس (ب)
    {4, 10, 3950, 135}, // عضو (ب)
    {5, 10, 3950, 135}, // رئيس (ج)
    {6, 10, 3550, 100}, // عضو (ج)
    {7, 10, 3000, 100}, // عضو (د)
});

template <std::size_t N>
constexpr bool codedInOrder(const std::array<StepRow1432, N> &rows)
{
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].code != qint16(i + 1) || rows[i].steps < 1)
            return false;
    return true;
}
static_assert(kKiswaFactoryScale1432.size() == 10 && codedInOrder(kKiswaFactoryScale1432));
static_assert(kReviewBoardScale1432.size() == 7 && codedInOrder(kReviewBoardScale1432));

// The row of a table whose key equals the given one.
template <typename Row, std::size_t N, typename KeyOf>
const Row *find(const std::array<Row, N> &rows, QStringView key, KeyOf keyOf)
{
    for (const Row &row : rows)
        if (keyOf(row) == key)
            return &row;
    return nullptr;
}

// The figures a table of 1432 gives: its step count, first salary and
// increment. A key it has no row for writes nothing.
void write(MiscScaleParameters &record, qint16 steps, int firstSalary, qint16 increment)
{
    record.StepCount = steps;
    record.FirstSalary = QString::number(firstSalary);
    record.Increment = increment;
}

void healthScale1432(QStringView key, MiscScaleParameters &record)
{
    if (const auto *row = find(kHealthScale1432, key, [](const HealthRow1432 &r) {
            return lookupKey(body::Health, r.category, r.level);
        }))
        write(record, kHealthSteps1432, row->firstSalary, row->increment);
}

void kiswaFactoryScale1432(QStringView key, MiscScaleParameters &record)
{
    if (const auto *row = find(kKiswaFactoryScale1432, key, [](const StepRow1432 &r) {
            return lookupKey(body::KiswaFactory, 1, r.code);
        }))
        write(record, row->steps, row->firstSalary, row->increment);
}

void reviewBoardScale1432(QStringView key, MiscScaleParameters &record)
{
    if (const auto *row = find(kReviewBoardScale1432, key, [](const StepRow1432 &r) {
            return lookupKey(body::ReviewBoard, 1, r.code);
        }))
        write(record, row->steps, row->firstSalary, row->increment);
}

using employee::Kind;

constexpr Table kImams1432{
    .body = body::Rewards, .category = 1, .kind = Kind::MosqueStaff, .name = Name1432,
    .title = u"مكافأة الأئمة والمؤذنين وخدم المساجد", .order = Order1432, .namedInFigures = true,
    .rewards = ImamRewards1432, .gives = item::All, .costOfLiving = false,
    .noCostOfLiving = rules::NoCostOfLivingSince1432,
};
constexpr Table kKhuwaya1432{
    .body = body::Rewards, .category = 2, .kind = Kind::Khuwaya, .name = Name1432,
    .title = u"مكافآت الخويا والمجاهدين", .order = Order1432, .namedInFigures = true,
    .rewards = KhuwayaRewards1432, .gives = item::All, .costOfLiving = false,
    .noCostOfLiving = rules::NoCostOfLivingSince1432,
};
constexpr Table kKiswaFactory1432{
    .body = body::KiswaFactory, .category = 0, .kind = Kind::KiswaFactoryEmployee, .name = Name1432,
    .title = u"سلم رواتب العاملين في مصنع كسوة الكعبة", .order = Order1432, .namedInFigures = true,
    .lookup = kiswaFactoryScale1432, .gives = item::Steps, .costOfLiving = false,
    .noCostOfLiving = rules::NoCostOfLivingSince1432,
};
constexpr Table kReviewBoard1432{
    .body = body::ReviewBoard, .category = 0, .kind = Kind::ReviewBoardEmployee, .name = Name1432,
    .title = u"سلم رواتب أعضاء هيئة النظر", .order = Order1432, .namedInFigures = true,
    .lookup = reviewBoardScale1432, .gives = item::Steps, .costOfLiving = false,
    .noCostOfLiving = rules::NoCostOfLivingSince1432,
};
constexpr Table kHealth1432{
    .body = body::Health, .category = 0, .kind = Kind::HealthPractitioner, .name = Name1432,
    .title = u"سلم رواتب لائحة الوظائف الصحية", .order = Order1432, .namedInFigures = true,
    .lookup = healthScale1432, .gives = item::Steps, .costOfLiving = false,
    .noCostOfLiving = rules::NoCostOfLivingSince1432,
};

constexpr std::array<const Table *, 5> kTables1432{
    &kImams1432, &kKhuwaya1432, &kKiswaFactory1432, &kReviewBoard1432, &kHealth1432,
};

} // namespace

const Scales Scales1432{
    .tables = kTables1432,
    .uncoveredNote = notes::UncoveredNote,
    .uncoveredWhy = notes::UncoveredWhy,
    .zeroForNone = false,
};

} // namespace further
