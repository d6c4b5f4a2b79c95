// The bodies of the further scales, their categories, and the reward lists
// of the imams, muezzins and mosque servants and of the khuwaya and
// mujahideen. Texts are kept exactly as the lists have always shown them,
// blanks and spellings included ("التامينات", "الغربيه", "مساعدرئيس").

#include "core/further_scales/tables.h"

#include "core/further_scales/edition_scales.h"
#include "core/further_scales/rewards.h"

#include <array>

namespace further {
namespace {

// The bodies in list order.
constexpr auto kBodies = std::to_array<Body>({
    {u"متفرقات",                              body::Rewards},
    {u"البريد السعودي والتامينات الاجتماعية", body::Post},
    {u"الهيئة الملكية بالجبيل وينبع",         body::RoyalCommission},
    {u"العاملين في مصنع كسوة الكعبة",         body::KiswaFactory},
    {u"أعضاء هيئة النظر",                     body::ReviewBoard},
    {u"الهيئة العليا للسياحة",                body::Tourism},
    {u"سلم رواتب الوظائف الصحية الجديد ",     body::Health},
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

// The blanks after each reward title of a list, which line the amounts up,
// in list order; the titles are the 1426 tables' (rewards.h).
// Imams, muezzins and mosque servants (body 99, category 1).
constexpr std::array<int, ImamRewards1426.size()> kImamBlanks{8, 8, 7, 6, 6, 12, 10, 12, 12};
// The khuwaya and mujahideen (body 99, category 2).
constexpr std::array<int, KhuwayaRewards1426.size()> kKhuwayaBlanks{
    26, 17, 18, 16, 16, 21, 10, 10, 10, 26, 7, 10, 25, 18, 25, 18, 18, 27, 25, 19, 25, 27,
};

template <std::size_t N>
std::vector<QString> titles(const std::array<Reward, N> &rewards, const std::array<int, N> &blanks)
{
    std::vector<QString> shown;
    shown.reserve(N);
    for (std::size_t i = 0; i < N; ++i)
        shown.push_back(QString::fromUtf16(rewards[i].title) + QString(blanks[i], QLatin1Char(' ')));
    return shown;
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

std::vector<QString> rewardTitlesOf(int bodyCode, int categoryCode)
{
    if (bodyCode != body::Rewards)
        return {};
    if (categoryCode == 1)
        return titles(ImamRewards1426, kImamBlanks);
    if (categoryCode == 2)
        return titles(KhuwayaRewards1426, kKhuwayaBlanks);
    return {};
}

QString lookupKey(int bodyCode, int categoryCode, int gradeCode)
{
    return QString::number(bodyCode) + QString::number(categoryCode) + QString::number(gradeCode);
}

ScaleLookup lookupOf(int bodyCode)
{
    const Table *table = tableOf(&Scales1426, bodyCode, 1).table;
    return table ? table->lookup : nullptr;
}

} // namespace further
