// The bodies of the further scales, their categories, and the reward lists
// of the imams, muezzins and mosque servants and of the khuwaya and
// mujahideen. Texts are kept exactly as the lists have always shown them,
// blanks and spellings included ("التامينات", "الغربيه", "مساعدرئيس").

#include "core/further_scales/tables.h"

#include "core/further_scales/scales.h"
#include "core/further_scales/scales_1432.h"

#include <array>
#include <string_view>

namespace further {
namespace {

// The bodies in list order, each with the lookup of its figures.
constexpr auto kBodies = std::to_array<Body>({
    {u"متفرقات",                              body::Rewards,         nullptr},
    {u"البريد السعودي والتامينات الاجتماعية", body::Post,            LoadPostScale},
    {u"الهيئة الملكية بالجبيل وينبع",         body::RoyalCommission, LoadRoyalCommissionScale},
    {u"العاملين في مصنع كسوة الكعبة",         body::KiswaFactory,    LoadKiswaFactoryScale},
    {u"أعضاء هيئة النظر",                     body::ReviewBoard,     LoadReviewBoardScale},
    {u"الهيئة العليا للسياحة",                body::Tourism,         LoadTourismScale},
    {u"سلم رواتب الوظائف الصحية الجديد ",     body::Health,          LoadHealthScale},
});

// The categories of each body in list order; their codes are 1, 2, 3 ...
struct Categories {
    int body;
    std::span<const char16_t *const> texts;
};
constexpr std::array<const char16_t *, 2> kRewardsCategories{
    u"الأئمة والمؤذنين",
    u"الخويا والمجاهدين",
};
constexpr std::array<const char16_t *, 3> kPostCategories{
    u"موظفين",
    u"عمال",
    u"مستخدمين",
};
constexpr std::array<const char16_t *, 1> kRoyalCommissionCategories{
    u"السعوديين",
};
constexpr std::array<const char16_t *, 1> kKiswaFactoryCategories{
    u"العاملين في مصنع كسوة الكعبة",
};
constexpr std::array<const char16_t *, 1> kReviewBoardCategories{
    u"أعضاء هيئة النظر",
};
constexpr std::array<const char16_t *, 5> kTourismCategories{
    u"الكتابية والخدمات",
    u"الإشرافية الدنيا والمتخصصة",
    u"الإدارة الوسطى والوظائف العليا",
    u"الإدارة التنفيذية والوظائف الاستشارية",
    u"الإدارة العليا",
};
constexpr std::array<const char16_t *, 11> kHealthCategories{
    u"طبيب استشاري",
    u"طبيب نائب",
    u"طبيب مقيم",
    u"صيدلي استشاري",
    u"صيدلي أول",
    u"صيدلي",
    u"أخصائي استشاري",
    u"أخصائي أول",
    u"أخصائي",
    u"فني",
    u"مساعد صحي",
};
constexpr auto kCategories = std::to_array<Categories>({
    {body::Rewards, kRewardsCategories},
    {body::Post, kPostCategories},
    {body::RoyalCommission, kRoyalCommissionCategories},
    {body::KiswaFactory, kKiswaFactoryCategories},
    {body::ReviewBoard, kReviewBoardCategories},
    {body::Tourism, kTourismCategories},
    {body::Health, kHealthCategories},
});

// A reward title without steps: the title, the blanks that line the amounts
// up in the list, and the monthly amount, which is also the grade's code.
struct Reward {
    const char16_t *title;
    int blanks;
    int amount;
};

// Imams, muezzins and mosque servants (body 99, category 1).
constexpr auto kImamRewards = std::to_array<Reward>({
    // title, blanks, amount
    {u"إمام جامع (أ)",  8, 3970},
    {u"إمام جامع (ب)",  8, 3195},
    {u"إمام مسجد (أ)",  7, 2590},
    {u"إمام مسجد (ب)",  6, 2070},
    {u"إمام مسجد (ج)",  6, 1640},
    {u"مؤذن جامع",     12, 1555},
    {u"مؤذن مسجد",     10, 1210},
    {u"خادم جامع",     12, 1210},
    {u"خادم مسجد",     12, 1035},
});

// The khuwaya and mujahideen (body 99, category 2). Titles keep their
// blanks at both ends; three ranks of assistant chiefs and three of deputy
// assistants share a title and differ in amount.
constexpr auto kKhuwayaRewards = std::to_array<Reward>({
    // title, blanks, amount
    {u" رئيس الخويا ",               26, 14085},
    {u" مساعد رئيس الخويا ",         17,  9420},
    {u" رئيس خويا الغربيه ",         18,  7540},
    {u" مساعد رئيس الخويا ",         16,  7540},
    {u" مساعد رئيس الخويا ",         16,  6280},
    {u" رئيس المجاهدين ",            21,  6035},
    {u" وكيل مساعد رئيس الخويا ",    10,  5635},
    {u" وكيل مساعد رئيس الخويا ",    10,  5030},
    {u" وكيل مساعد رئيس الخويا ",    10,  4090},
    {u" وكيل مساعد ",                26,  3250},
    {u" مساعدرئيس الخويا بالغربيه ",  7,  2900},
    {u" خوي فئة (2) رئيس خبرة ",     10,  2900},
    {u" وكيل مجاهدين ",              25,  2785},
    {u" خوي فئة (2) عادي ",          18,  2325},
    {u" عريف متدرب ",                25,  2175},
    {u" خوي فئة (3) عادي ",          18,  2010},
    {u" خوي فئة (4) عادي ",          18,  1740},
    {u" جندي متدرب ",                27,  1620},
    {u" عريف مهمات ",                25,  1560},
    {u" خوي فئة (5) عادي ",          19,  1450},
    {u" مجاهد مهمات ",               25,  1300},
    {u" مجاهد عادي ",                27,  1080},
});

// Today's rewards are the same titles in the same order as those of 1426.
template <std::size_t N>
constexpr bool sameTitles(const std::array<Reward, N> &rewards, const std::array<Reward1432, N> &today)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::u16string_view(rewards[i].title) != std::u16string_view(today[i].title))
            return false;
    return true;
}
static_assert(sameTitles(kImamRewards, ImamRewards1432));
static_assert(sameTitles(kKhuwayaRewards, KhuwayaRewards1432));

// The entries of a reward list, with today's amounts where given.
template <std::size_t N>
std::vector<Entry> rewardEntries(const std::array<Reward, N> &rewards, const std::array<Reward1432, N> *today)
{
    std::vector<Entry> entries;
    entries.reserve(N);
    for (std::size_t i = 0; i < N; ++i) {
        const int amount = today ? (*today)[i].amount : rewards[i].amount;
        entries.push_back({QString::fromUtf16(rewards[i].title) + QString(rewards[i].blanks, QLatin1Char(' '))
                               + QString::number(amount),
                           amount});
    }
    return entries;
}

} // namespace

std::span<const Body> bodies()
{
    return kBodies;
}

std::vector<Entry> categoriesOf(int bodyCode)
{
    std::vector<Entry> entries;
    for (const Categories &categories : kCategories) {
        if (categories.body != bodyCode)
            continue;
        int code = 1;
        for (const char16_t *text : categories.texts)
            entries.push_back({QString::fromUtf16(text), code++});
    }
    return entries;
}

std::vector<Entry> gradesOf(int bodyCode, int categoryCode, Edition edition)
{
    if (bodyCode == body::Rewards) {
        const bool today = edition == Edition::Today && todaysTable(bodyCode, categoryCode);
        if (categoryCode == 1)
            return rewardEntries(kImamRewards, today ? &ImamRewards1432 : nullptr);
        if (categoryCode == 2)
            return rewardEntries(kKhuwayaRewards, today ? &KhuwayaRewards1432 : nullptr);
        return {};
    }
    // The bodies with steps list the same grades on either edition.
    return scaleGradesOf(bodyCode, categoryCode);
}

QString lookupKey(int bodyCode, int categoryCode, int gradeCode)
{
    return QString::number(bodyCode) + QString::number(categoryCode) + QString::number(gradeCode);
}

ScaleLookup lookupOf(int bodyCode)
{
    for (const Body &body : kBodies)
        if (body.code == bodyCode)
            return body.lookup;
    return nullptr;
}

} // namespace further
