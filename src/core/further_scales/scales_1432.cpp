// The basic salaries of the further scales in force today, one table per
// body, rows in the order the tables are published: the tables of 1432H of
// royal order 4097/م ب of 1432/06/25H, as the Ministry of Civil Service
// published them. Step s of a grade earns the first salary plus (s - 1)
// increments. Amounts are whole riyals a month.

#include "core/further_scales/scales_1432.h"

#include "core/further_scales/scales.h"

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

// The bodies and categories whose table of today is known. The Saudi Post,
// the Royal Commission and the tourism commission have none: the Ministry
// of Civil Service's tables of 1432 hold none of theirs, and no other table
// of theirs in force today was found.
constexpr auto kTodaysTables = std::to_array<TodaysTable>({
    // body, category, name, title, order, lookup
    {body::Rewards, 1, Name1432, u"مكافأة الأئمة والمؤذنين وخدم المساجد", Order1432, nullptr},
    {body::Rewards, 2, Name1432, u"مكافآت الخويا والمجاهدين", Order1432, nullptr},
    {body::KiswaFactory, 0, Name1432, u"سلم رواتب العاملين في مصنع كسوة الكعبة", Order1432,
     LoadKiswaFactoryScale1432},
    {body::ReviewBoard, 0, Name1432, u"سلم رواتب أعضاء هيئة النظر", Order1432, LoadReviewBoardScale1432},
    {body::Health, 0, Name1432, u"سلم رواتب لائحة الوظائف الصحية", Order1432, LoadHealthScale1432},
});

// The row of a table whose key equals the given one.
template <typename Row, std::size_t N, typename KeyOf>
const Row *find(const std::array<Row, N> &rows, QStringView key, KeyOf keyOf)
{
    for (const Row &row : rows)
        if (keyOf(row) == key)
            return &row;
    return nullptr;
}

// The figures of a 1432 row over those the 1426 lookup wrote.
void writeOver(MiscScaleParameters &record, qint16 steps, int firstSalary, qint16 increment)
{
    record.StepCount = steps;
    record.FirstSalary = QString::number(firstSalary);
    record.Increment = increment;
}

} // namespace

void LoadHealthScale1432(QStringView key, MiscScaleParameters &record)
{
    const auto *row = find(kHealthScale1432, key, [](const HealthRow1432 &r) {
        return lookupKey(body::Health, r.category, r.level);
    });
    if (!row)
        return;
    LoadHealthScale(key, record);
    writeOver(record, kHealthSteps1432, row->firstSalary, row->increment);
}

void LoadKiswaFactoryScale1432(QStringView key, MiscScaleParameters &record)
{
    const auto *row = find(kKiswaFactoryScale1432, key, [](const StepRow1432 &r) {
        return lookupKey(body::KiswaFactory, 1, r.code);
    });
    if (!row)
        return;
    LoadKiswaFactoryScale(key, record);
    writeOver(record, row->steps, row->firstSalary, row->increment);
}

void LoadReviewBoardScale1432(QStringView key, MiscScaleParameters &record)
{
    const auto *row = find(kReviewBoardScale1432, key, [](const StepRow1432 &r) {
        return lookupKey(body::ReviewBoard, 1, r.code);
    });
    if (!row)
        return;
    LoadReviewBoardScale(key, record);
    writeOver(record, row->steps, row->firstSalary, row->increment);
}

const TodaysTable *todaysTable(int bodyCode, int categoryCode)
{
    for (const TodaysTable &table : kTodaysTables)
        if (table.body == bodyCode && (table.category == 0 || table.category == categoryCode))
            return &table;
    return nullptr;
}

ScaleLookup lookupOf(int bodyCode, int categoryCode, Edition edition)
{
    if (edition == Edition::Today)
        if (const TodaysTable *table = todaysTable(bodyCode, categoryCode))
            return table->lookup;
    return lookupOf(bodyCode);
}

} // namespace further
