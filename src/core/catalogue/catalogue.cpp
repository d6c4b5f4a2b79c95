#include "core/catalogue/catalogue.h"

#include <array>

namespace cat {
namespace {

// List texts are kept exactly as the lists have always shown them, blanks and
// spellings included: the leading space of " فني", " مساعد صحي أ/ب" and
// " المستوى الخامس", the no-break space before the two heads of an
// investigation department, the stretching mark (U+0640) in "عمـال", and
// "الاولى", "اول", "ثان" and the bare alef of "(ا)".

// The scale groups, in list order (the main window tests positions 0 and 3).
constexpr auto kScaleGroups = std::to_array<Entry>({
    {u"عام",                1},
    {u"تعليم",              5},
    {u"السلم الصحي القديم", 2},
    {u"العسكري",            3},
    {u"القضاة والتحقيق",    4},
});

// Categories of "عام" (group 1).
constexpr auto kGeneralCategories = std::to_array<Entry>({
    {u"موظف رسمي", 1},
    {u"مستخدم",    2},
    {u"عمـال",     3},
    {u"بند 105",   8},
});

// Categories of "السلم الصحي القديم" (group 2).
constexpr auto kOldHealthCategories = std::to_array<Entry>({
    {u"طبيب استشاري", 91},
    {u"طبيب اخصائي",  92},
    {u"طبيب مقيم",    93},
    {u"صيدلي",        94},
    {u"اخصائي",       95},
    {u" فني",         96},
    {u" مساعد صحي أ", 97},
    {u" مساعد صحي ب", 98},
});

// Categories of "العسكري" (group 3).
constexpr auto kMilitaryCategories = std::to_array<Entry>({
    {u"الضباط",  100},
    {u"الأفراد", 101},
});

// Categories of "القضاة والتحقيق" (group 4).
constexpr auto kJudiciaryCategories = std::to_array<Entry>({
    {u"القضاة",                      102},
    {u"هيئة التحقيق والادعاء العام", 103},
});

// Categories of "تعليم" (group 5).
constexpr auto kEducationCategories = std::to_array<Entry>({
    {u"سلم الوظائف التعليمية(المعلمين)", 7},
    {u"سلم أعضاء هيئة تدريس",            6},
});

// Ranks of "موظف رسمي" (1).
constexpr auto kOfficialRanks = std::to_array<Entry>({
    {u"المرتبة الاولى",       1},
    {u"المرتبة الثانية",      2},
    {u"المرتبة الثالثة",      3},
    {u"المرتبة الرابعة",      4},
    {u"المرتبة الخامسة",      5},
    {u"المرتبة السادسة",      6},
    {u"المرتبة السابعة",      7},
    {u"المرتبة الثامنة",      8},
    {u"المرتبة التاسعة",      9},
    {u"المرتبة العاشرة",     10},
    {u"المرتبة الحادية عشر", 11},
    {u"المرتبة الثانية عشر", 12},
    {u"المرتبة الثالثة عشر", 13},
    {u"المرتبة الرابعة عشر", 14},
    {u"المرتبة الخامسة عشر", 15},
});

// Ranks of "مستخدم" (2).
constexpr auto kStaffRanks = std::to_array<Entry>({
    {u"المرتبة 31", 31},
    {u"المرتبة 32", 32},
    {u"المرتبة 33", 33},
});

// Ranks of "عمـال" (3).
constexpr auto kWorkerRanks = std::to_array<Entry>({
    {u"عمال مرتبة أ", 41},
    {u"عمال مرتبة ب", 42},
    {u"عمال مرتبة ج", 43},
    {u"عمال مرتبة د", 44},
});

// The one grade of "بند 105" (8): the daily wage has no code of its own.
constexpr auto kDailyWage = std::to_array<Entry>({
    {u"أجر يومي", 0},
});

// The levels shared by all eight categories of the old health scale (91 to
// 98). Their codes 1 to 7 clash with the first ranks of "موظف رسمي"; the
// grade key puts the category's digits in front.
constexpr auto kHealthLevels = std::to_array<Entry>({
    {u"المستوى الاول",   1},
    {u"المستوى الثاني",  2},
    {u"المستوى الثالث",  3},
    {u"المستوى الرابع",  4},
    {u" المستوى الخامس", 5},
    {u"المستوى السادس",  6},
    {u"المستوى السابع",  7},
});

// Officers (100): prefix 10 and the place in the list, so the tenth is 1010.
constexpr auto kOfficerRanks = std::to_array<Entry>({
    {u"ملازم",      101},
    {u"ملازم أول",  102},
    {u"نقيب",       103},
    {u"رائد",       104},
    {u"مقدم",       105},
    {u"عقيد",       106},
    {u"عميد",       107},
    {u"لواء",       108},
    {u"فريق",       109},
    {u"فريق أول",  1010},
});

// Enlisted ranks (101): prefix 11.
constexpr auto kEnlistedRanks = std::to_array<Entry>({
    {u"جندي",       111},
    {u"جندي أول",   112},
    {u"عريف",       113},
    {u"وكيل رقيب",  114},
    {u"رقيب",       115},
    {u"رقيب أول",   116},
    {u"رئيس رقباء", 117},
});

// Judges (102): prefix 13, the tenth is 1310.
constexpr auto kJudgeRanks = std::to_array<Entry>({
    {u"ملازم قضائي",      131},
    {u"قاضي (ج)",         132},
    {u"قاضي (ب)",         133},
    {u"قاضي (أ)",         134},
    {u"وكيل محكمة (ب)",   135},
    {u"وكيل محكمة (أ)",   136},
    {u"رئيس محكمة (ب)",   137},
    {u"رئيس محكمة (أ)",   138},
    {u"قاضي تمييز",       139},
    {u"رئيس هيئة تمييز", 1310},
});

// Investigation and public prosecution (103): prefix 12.
constexpr auto kInvestigationRanks = std::to_array<Entry>({
    {u"ملازم تحقيق",                       121},
    {u"مساعد محقق",                        122},
    {u"محقق ثان",                          123},
    {u"محقق اول",                          124},
    {u"وكيل رئيس دائرة تحقيق وادعاء (ب)",  125},
    {u"وكيل رئيس دائرة تحقيق وادعاء (أ)",  126},
    {u"\u00A0رئيس دائرة تحقيق وادعاء (ب)", 127},
    {u"\u00A0رئيس دائرة تحقيق وادعاء (ا)", 128},
    {u"نائب رئيس",                         129},
});

// Teacher levels (7).
constexpr auto kTeacherLevels = std::to_array<Entry>({
    {u"المستوى الاول",   71},
    {u"المستوى الثاني",  72},
    {u"المستوى الثالث",  73},
    {u"المستوى الرابع",  74},
    {u" المستوى الخامس", 75},
    {u"المستوى السادس",  76},
});

// University teaching staff (6).
constexpr auto kFacultyRanks = std::to_array<Entry>({
    {u"استاذ",       61},
    {u"استاذ مشارك", 62},
    {u"استاذ مساعد", 63},
    {u"محاضر",       64},
    {u"معيد",        65},
});

struct Listing {
    int code;
    std::span<const Entry> entries;
};

constexpr auto kCategoriesByGroup = std::to_array<Listing>({
    {1, kGeneralCategories},
    {2, kOldHealthCategories},
    {3, kMilitaryCategories},
    {4, kJudiciaryCategories},
    {5, kEducationCategories},
});

constexpr auto kGradesByCategory = std::to_array<Listing>({
    {  1, kOfficialRanks},
    {  2, kStaffRanks},
    {  3, kWorkerRanks},
    {  8, kDailyWage},
    { 91, kHealthLevels},
    { 92, kHealthLevels},
    { 93, kHealthLevels},
    { 94, kHealthLevels},
    { 95, kHealthLevels},
    { 96, kHealthLevels},
    { 97, kHealthLevels},
    { 98, kHealthLevels},
    {100, kOfficerRanks},
    {101, kEnlistedRanks},
    {102, kJudgeRanks},
    {103, kInvestigationRanks},
    {  7, kTeacherLevels},
    {  6, kFacultyRanks},
});

constexpr std::span<const Entry> listingOf(std::span<const Listing> listings, int code)
{
    for (const Listing &l : listings) {
        if (l.code == code)
            return l.entries;
    }
    return {};
}

// The category is written in decimal; when its first digit is 9 (only the
// health categories start so) the key is those digits followed by the
// grade's digits.
constexpr int keyOf(int categoryCode, int gradeCode)
{
    int leading = categoryCode;
    while (leading >= 10)
        leading /= 10;
    if (categoryCode <= 0 || leading != 9)
        return gradeCode;
    int shift = 10;
    for (int g = gradeCode < 0 ? -gradeCode : gradeCode; g >= 10; g /= 10)
        shift *= 10;
    return categoryCode * shift + gradeCode;
}

static_assert(keyOf(92, 3) == 923 && keyOf(98, 7) == 987 && keyOf(96, 5) == 965);
static_assert(keyOf(1, 5) == 5 && keyOf(8, 0) == 0 && keyOf(100, 1010) == 1010);

// A change of group must always end with a grade selected: every group offers
// at least two categories, every category at least one grade, and there is no
// list of grades for a category that no group offers.
constexpr bool listingsComplete()
{
    int categories = 0;
    for (const Entry &group : kScaleGroups) {
        const auto cats = listingOf(kCategoriesByGroup, group.code);
        if (cats.size() < 2)
            return false;
        for (const Entry &c : cats) {
            ++categories;
            if (listingOf(kGradesByCategory, c.code).empty())
                return false;
        }
    }
    return categories == int(kGradesByCategory.size())
        && kCategoriesByGroup.size() == kScaleGroups.size();
}
static_assert(listingsComplete());

// The grade keys of the whole catalogue are all different: 126 grades.
constexpr int distinctGradeKeys()
{
    std::array<int, 200> keys{};
    std::size_t n = 0;
    for (const Listing &cat : kGradesByCategory) {
        for (const Entry &g : cat.entries) {
            const int key = keyOf(cat.code, g.code);
            for (std::size_t i = 0; i < n; ++i) {
                if (keys[i] == key)
                    return -1;
            }
            keys[n++] = key;
        }
    }
    return int(n);
}
static_assert(distinctGradeKeys() == 126);

} // namespace

std::span<const Entry> scaleGroups()
{
    return kScaleGroups;
}

std::span<const Entry> categoriesOf(int groupCode)
{
    return listingOf(kCategoriesByGroup, groupCode);
}

std::span<const Entry> gradesOf(int categoryCode)
{
    return listingOf(kGradesByCategory, categoryCode);
}

qint16 gradeKey(qint16 categoryCode, qint16 gradeCode)
{
    return qint16(keyOf(categoryCode, gradeCode));
}

} // namespace cat
