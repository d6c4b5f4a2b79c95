// The figures of the further scales with steps, one table per body, rows in
// the order the scales are published. Every grade's step s earns the first
// salary plus (s - 1) increments. Amounts are whole riyals: salaries,
// increments and transport a month, per diems and their transport a day.

#include "core/further_scales/tables.h"
#include "core/numbers/texts.h"

#include <array>

namespace further {
namespace {

// The Saudi Post and social insurance: employees (category 1, grades 37 to
// 51), workers (2, grades 61 to 64) and staff (3, grades 17 to 21).
struct PostRow {
    qint16 category;
    const char16_t *grade;
    qint16 code;
    qint16 steps;
    int firstSalary;
    qint16 increment, transport, internalPerDiem;
};
constexpr auto kPostScale = std::to_array<PostRow>({
    // cat, grade, code, steps, first salary, increment, transport, internal per diem
    {1, u"37", 37, 17,  2195, 135, 400, 150},
    {1, u"38", 38, 17,  2680, 155, 400, 150},
    {1, u"39", 39, 17,  3125, 185, 400, 150},
    {1, u"40", 40, 17,  3585, 215, 400, 200},
    {1, u"41", 41, 17,  4230, 250, 400, 200},
    {1, u"42", 42, 17,  4970, 285, 600, 320},
    {1, u"43", 43, 17,  5835, 330, 600, 400},
    {1, u"44", 44, 17,  6755, 380, 600, 400},
    {1, u"45", 45, 17,  7890, 420, 600, 600},
    {1, u"46", 46, 17,  8800, 460, 600, 600},
    {1, u"47", 47, 16, 10155, 485, 600, 600},
    {1, u"48", 48, 15, 11575, 515, 600, 700},
    {1, u"49", 49, 14, 13125, 535, 600, 700},
    {1, u"50", 50, 13, 14200, 615, 600, 800},
    {1, u"51", 51, 12, 17595, 760, 600, 800},
    {2, u"61", 61, 15,  1485, 105, 400, 150},
    {2, u"62", 62, 15,  1970, 140, 400, 150},
    {2, u"63", 63, 15,  2600, 175, 400, 150},
    {2, u"64", 64, 15,  3355, 210, 400, 150},
    {3, u"17", 17, 17,  1430, 100, 400, 150},
    {3, u"18", 18, 17,  1815, 135, 400, 150},
    {3, u"19", 19, 18,  2620, 180, 400, 150},
    {3, u"20", 20, 20,  3295, 180, 400, 150},
    {3, u"21", 21, 20,  3975, 180, 400, 150},
});

// The Royal Commission for Jubail and Yanbu, Saudis (category 1).
struct RoyalCommissionRow {
    const char16_t *grade;
    qint16 code;
    qint16 steps;
    int firstSalary;
    qint16 increment, transport, internalPerDiem, internalTransport, externalPerDiem, externalTransport;
};
constexpr auto kRoyalCommissionScale = std::to_array<RoyalCommissionRow>({
    // grade, code, steps, first salary, increment, transport,
    // internal per diem and its transport, external per diem and its transport
    {u"1",   1, 17,  2823,  264, 400, 150,  50, 300, 100},
    {u"2",   2, 17,  3163,  288, 400, 150,  50, 300, 100},
    {u"3",   3, 17,  3542,  320, 400, 150,  50, 300, 100},
    {u"4",   4, 17,  3962,  340, 400, 150,  50, 300, 100},
    {u"5",   5, 17,  4445,  380, 400, 150,  50, 300, 100},
    {u"6",   6, 17,  5003,  428, 600, 225,  75, 450, 150},
    {u"7",   7, 17,  5675,  484, 600, 300,  75, 450, 150},
    {u"8",   8, 17,  6400,  540, 600, 300,  75, 450, 150},
    {u"9",   9, 17,  7228,  608, 600, 300,  75, 550, 150},
    {u"10", 10, 17,  8522,  688, 600, 300,  75, 550, 150},
    {u"11", 11, 17,  9769,  788, 600, 450,  75, 675, 150},
    {u"12", 12, 17, 11241,  896, 600, 450,  75, 675, 150},
    {u"13", 13, 17, 12483,  980, 600, 525,  75, 788, 150},
    {u"14", 14, 17, 14116, 1068, 600, 525,  75, 788, 150},
    {u"15", 15, 17, 15968, 1160, 600, 525,  75, 788, 150},
    {u"16", 16, 17, 18049, 1256, 600, 600, 150, 900, 300},
    {u"17", 17, 17, 20321, 1292, 600, 600, 150, 900, 300},
});

// The Kaaba cover factory workers (category 1), ten ranks.
struct KiswaFactoryRow {
    const char16_t *grade;
    qint16 code;
    qint16 steps;
    int firstSalary;
    qint16 increment, transport, internalPerDiem, externalPerDiem;
};
constexpr auto kKiswaFactoryScale = std::to_array<KiswaFactoryRow>({
    // grade, code, steps, first salary, increment, transport, internal and external per diem
    {u"المرتبة الاولى",   1, 15, 1840, 140, 400, 150, 225},
    {u"المرتبة الثانية",  2, 15, 2275, 165, 400, 150, 225},
    {u"المرتبة الثالثة",  3, 15, 2775, 185, 400, 150, 225},
    {u"المرتبة الرابعة",  4, 15, 3345, 210, 400, 150, 225},
    {u"المرتبة الخامسة",  5, 15, 3980, 230, 400, 188, 282},
    {u"المرتبة السادسة",  6, 15, 4690, 255, 400, 188, 282},
    {u"المرتبة السابعة",  7, 15, 5465, 280, 400, 188, 282},
    {u"المرتبة الثامنة",  8, 15, 6310, 300, 400, 263, 394},
    {u"المرتبة التاسعة",  9, 15, 7225, 325, 400, 263, 394},
    {u"المرتبة العاشرة", 10, 15, 8205, 345, 400, 263, 394},
});

// The review board members (category 1). The member of class (أ) is paid
// as the chairman of class (ب), the member of (ب) as the chairman of (ج).
struct ReviewBoardRow {
    const char16_t *grade;
    qint16 code;
    qint16 steps;
    int firstSalary;
    qint16 increment, transport, internalPerDiem;
};
constexpr auto kReviewBoardScale = std::to_array<ReviewBoardRow>({
    // grade, code, steps, first salary, increment, transport, internal per diem
    {u"رئيس (أ)", 1, 10, 3795, 165, 400, 150},
    {u"عضو (أ)",  2, 10, 2935, 165, 400, 150},
    {u"رئيس (ب)", 3, 10, 2935, 165, 400, 150},
    {u"عضو (ب)",  4, 10, 2070, 115, 400, 150},
    {u"رئيس (ج)", 5, 10, 2070, 115, 400, 150},
    {u"عضو (ج)",  6, 10, 1725,  85, 400, 150},
    {u"عضو (د)",  7, 10, 1245,  85, 400, 150},
});

// The Supreme Commission for Tourism, five categories. Its scale pays no
// transport allowance. The grade text is the grade's number on the scale,
// which is not its code: category 4 holds "40" and "11".
struct TourismRow {
    qint16 category;
    const char16_t *grade;
    qint16 code;
    qint16 steps;
    int firstSalary;
    qint16 increment, internalPerDiem, externalPerDiem;
};
constexpr auto kTourismScale = std::to_array<TourismRow>({
    // cat, grade, code, steps, first salary, increment, internal and external per diem
    {1, u"10", 1, 11,  2875,  175, 150,  225},
    {1, u"11", 2, 11,  3740,  225, 200,  300},
    {1, u"12", 3, 11,  4890,  295, 200,  300},
    {2, u"20", 1, 11,  5865,  355, 320,  480},
    {2, u"21", 2, 11,  6900,  415, 400,  600},
    {2, u"22", 3, 11,  8395,  505, 400,  600},
    {3, u"30", 1, 11, 10120,  610, 600,  900},
    {3, u"31", 2, 11, 12650,  760, 600,  900},
    {4, u"40", 1, 10, 15525,  935, 700, 1050},
    {4, u"11", 2, 10, 17710, 1065, 700, 1050},
    {5, u"50", 1,  7, 21850, 1315, 800, 1200},
    {5, u"61", 2,  7, 25070, 1505, 800, 1200},
});

// The new health jobs scale: eleven categories of seven levels each, every
// level of 4 steps with a transport allowance of 600 and no per diems. The
// full-time allowance is a share of the level's first salary, rounded to
// the riyal with halves to the even riyal: 70 % at level 1 falling by 5
// points a level for the physicians (categories 1 to 3); 45, 40, 35, 30, 25,
// 20 and 20 % for the pharmacists (4 to 6); 20 % at every level for the
// rest (7 to 11).
constexpr int kHealthCategories = 11;
constexpr qint16 kHealthSteps = 4;
constexpr qint16 kHealthTransport = 600;
constexpr std::array<const char16_t *, 7> kHealthLevels{
    u"المستوى الأول", // 1
    u"المستوى الثاني", // 2
    u"المستوى الثالث", // 3
    u"المستوى الرابع", // 4
    u"المستوى الخامس", // 5
    u"المستوى السادس", // 6
    u"المستوى السابع", // 7
};
struct HealthRow {
    qint16 category;
    qint16 level;
    int firstSalary;
    qint16 increment, fullTimeAllowance;
};
constexpr auto kHealthScale = std::to_array<HealthRow>({
    // cat, level, first salary, increment, full-time allowance
    // طبيب استشاري
    { 1, 1, 13000, 600,  9100},
    { 1, 2, 15400, 665, 10010},
    { 1, 3, 18060, 720, 10836},
    { 1, 4, 20940, 780, 11517},
    { 1, 5, 24060, 840, 12030},
    { 1, 6, 27420, 900, 12339},
    { 1, 7, 31020, 965, 12408},
    // طبيب نائب
    { 2, 1,  9730, 480,  6811},
    { 2, 2, 11650, 535,  7572},
    { 2, 3, 13790, 590,  8274},
    { 2, 4, 16150, 645,  8882},
    { 2, 5, 18730, 695,  9365},
    { 2, 6, 21510, 750,  9680},
    { 2, 7, 24510, 805,  9804},
    // طبيب مقيم
    { 3, 1,  8000, 430,  5600},
    { 3, 2,  9720, 480,  6318},
    { 3, 3, 11640, 535,  6984},
    { 3, 4, 13780, 590,  7579},
    { 3, 5, 16140, 645,  8070},
    { 3, 6, 18720, 695,  8424},
    { 3, 7, 21500, 750,  8600},
    // صيدلي استشاري
    { 4, 1,  9630, 435,  4334},
    { 4, 2, 11370, 485,  4548},
    { 4, 3, 13310, 535,  4658},
    { 4, 4, 15450, 585,  4635},
    { 4, 5, 17790, 635,  4448},
    { 4, 6, 20330, 685,  4066},
    { 4, 7, 23070, 740,  4614},
    // صيدلي أول
    { 5, 1,  7980, 410,  3591},
    { 5, 2,  9620, 435,  3848},
    { 5, 3, 11360, 485,  3976},
    { 5, 4, 13300, 535,  3990},
    { 5, 5, 15440, 585,  3860},
    { 5, 6, 17780, 635,  3556},
    { 5, 7, 20320, 685,  4064},
    // صيدلي
    { 6, 1,  6450, 380,  2902},
    { 6, 2,  7970, 410,  3188},
    { 6, 3,  9610, 435,  3364},
    { 6, 4, 11350, 485,  3405},
    { 6, 5, 13290, 535,  3322},
    { 6, 6, 15430, 585,  3086},
    { 6, 7, 17770, 635,  3554},
    // أخصائي استشاري
    { 7, 1,  9160, 410,  1832},
    { 7, 2, 10800, 435,  2160},
    { 7, 3, 12540, 485,  2508},
    { 7, 4, 14480, 535,  2896},
    { 7, 5, 16620, 585,  3324},
    { 7, 6, 18960, 635,  3792},
    { 7, 7, 21500, 685,  4300},
    // أخصائي أول
    { 8, 1,  7630, 380,  1526},
    { 8, 2,  9150, 410,  1830},
    { 8, 3, 10790, 435,  2158},
    { 8, 4, 12530, 485,  2506},
    { 8, 5, 14470, 535,  2894},
    { 8, 6, 16610, 585,  3322},
    { 8, 7, 18950, 635,  3790},
    // أخصائي
    { 9, 1,  6200, 355,  1240},
    { 9, 2,  7620, 380,  1524},
    { 9, 3,  9140, 410,  1828},
    { 9, 4, 10780, 435,  2156},
    { 9, 5, 12520, 485,  2504},
    { 9, 6, 14460, 535,  2892},
    { 9, 7, 16600, 585,  3320},
    // فني
    {10, 1,  4060, 310,   812},
    {10, 2,  5300, 330,  1060},
    {10, 3,  6620, 355,  1324},
    {10, 4,  8040, 380,  1608},
    {10, 5,  9560, 435,  1912},
    {10, 6, 11300, 485,  2260},
    {10, 7, 13240, 535,  2648},
    // مساعد صحي
    {11, 1,  3420, 255,   684},
    {11, 2,  4440, 280,   888},
    {11, 3,  5560, 310,  1112},
    {11, 4,  6800, 330,  1360},
    {11, 5,  8120, 380,  1624},
    {11, 6,  9640, 435,  1928},
    {11, 7, 11380, 485,  2276},
});

using texts::text;

// Finds the row whose key equals the given one, comparing the texts
// exactly: the first equal key wins.
template <typename Row, std::size_t N, typename KeyOf>
const Row *find(const std::array<Row, N> &rows, QStringView key, KeyOf keyOf)
{
    for (const Row &row : rows)
        if (keyOf(row) == key)
            return &row;
    return nullptr;
}

} // namespace

void LoadPostScale(QStringView key, MiscScaleParameters &record)
{
    const auto *row = find(kPostScale, key, [](const PostRow &r) {
        return lookupKey(body::Post, r.category, r.code);
    });
    if (!row)
        return;
    record.StepCount = row->steps;
    record.FirstSalary = QString::number(row->firstSalary);
    record.Increment = row->increment;
    record.Transport = row->transport;
    record.InternalPerDiem = row->internalPerDiem;
}

void LoadRoyalCommissionScale(QStringView key, MiscScaleParameters &record)
{
    const auto *row = find(kRoyalCommissionScale, key, [](const RoyalCommissionRow &r) {
        return lookupKey(body::RoyalCommission, 1, r.code);
    });
    if (!row)
        return;
    record.StepCount = row->steps;
    record.FirstSalary = QString::number(row->firstSalary);
    record.Increment = row->increment;
    record.Transport = row->transport;
    record.InternalPerDiem = row->internalPerDiem;
    record.InternalPerDiemTransport = row->internalTransport;
    record.ExternalPerDiem = row->externalPerDiem;
    record.ExternalPerDiemTransport = row->externalTransport;
}

void LoadKiswaFactoryScale(QStringView key, MiscScaleParameters &record)
{
    const auto *row = find(kKiswaFactoryScale, key, [](const KiswaFactoryRow &r) {
        return lookupKey(body::KiswaFactory, 1, r.code);
    });
    if (!row)
        return;
    record.StepCount = row->steps;
    record.FirstSalary = QString::number(row->firstSalary);
    record.Increment = row->increment;
    record.Transport = row->transport;
    record.InternalPerDiem = row->internalPerDiem;
    record.InternalPerDiemTransport = 0;
    record.ExternalPerDiem = row->externalPerDiem;
    record.ExternalPerDiemTransport = 0;
}

void LoadReviewBoardScale(QStringView key, MiscScaleParameters &record)
{
    const auto *row = find(kReviewBoardScale, key, [](const ReviewBoardRow &r) {
        return lookupKey(body::ReviewBoard, 1, r.code);
    });
    if (!row)
        return;
    record.StepCount = row->steps;
    record.FirstSalary = QString::number(row->firstSalary);
    record.Increment = row->increment;
    record.Transport = row->transport;
    record.InternalPerDiem = row->internalPerDiem;
    record.InternalPerDiemTransport = 0;
    record.ExternalPerDiem = 0;
    record.ExternalPerDiemTransport = 0;
}

void LoadTourismScale(QStringView key, MiscScaleParameters &record)
{
    const auto *row = find(kTourismScale, key, [](const TourismRow &r) {
        return lookupKey(body::Tourism, r.category, r.code);
    });
    if (!row)
        return;
    record.StepCount = row->steps;
    record.FirstSalary = QString::number(row->firstSalary);
    record.Increment = row->increment;
    record.Transport = 0;
    record.InternalPerDiem = row->internalPerDiem;
    record.InternalPerDiemTransport = 0;
    record.ExternalPerDiem = row->externalPerDiem;
    record.ExternalPerDiemTransport = 0;
}

void LoadHealthScale(QStringView key, MiscScaleParameters &record)
{
    const auto *row = find(kHealthScale, key, [](const HealthRow &r) {
        return lookupKey(body::Health, r.category, r.level);
    });
    if (!row)
        return;
    record.StepCount = kHealthSteps;
    record.FirstSalary = QString::number(row->firstSalary);
    record.Increment = row->increment;
    record.Transport = kHealthTransport;
    record.InternalPerDiem = 0;
    record.InternalPerDiemTransport = 0;
    record.ExternalPerDiem = 0;
    record.ExternalPerDiemTransport = 0;
    record.FullTimeAllowance = row->fullTimeAllowance;
}

std::vector<Entry> scaleGradesOf(int bodyCode, int categoryCode)
{
    std::vector<Entry> grades;
    const auto add = [&grades](const char16_t *grade, int code) { grades.push_back({text(grade), code}); };
    switch (bodyCode) {
    case body::Post:
        for (const PostRow &row : kPostScale)
            if (row.category == categoryCode)
                add(row.grade, row.code);
        break;
    case body::RoyalCommission:
        if (categoryCode == 1)
            for (const RoyalCommissionRow &row : kRoyalCommissionScale)
                add(row.grade, row.code);
        break;
    case body::KiswaFactory:
        if (categoryCode == 1)
            for (const KiswaFactoryRow &row : kKiswaFactoryScale)
                add(row.grade, row.code);
        break;
    case body::ReviewBoard:
        if (categoryCode == 1)
            for (const ReviewBoardRow &row : kReviewBoardScale)
                add(row.grade, row.code);
        break;
    case body::Tourism:
        for (const TourismRow &row : kTourismScale)
            if (row.category == categoryCode)
                add(row.grade, row.code);
        break;
    case body::Health:
        if (categoryCode >= 1 && categoryCode <= kHealthCategories)
            for (int level = 1; level <= int(kHealthLevels.size()); ++level)
                add(kHealthLevels[level - 1], level);
        break;
    default:
        break;
    }
    return grades;
}

} // namespace further
