// The teachers' ranks of the regulation of educational jobs, in force from
// 10/11/1441H (1 July 2020): four ranks, each of levels with steps of their
// own. Step n of a level pays its first step + (n - 1) x its increment, and
// each level begins one increment above the last step of the level before.
// A teacher moves to the next level a year after reaching its last step
// (with a rating of "جيد" or better in the last two years) and to the next
// rank by promotion. Transport and per diem are those of the general
// scale's rank the level is equivalent to (article 30).

#include "core/editions/tables_1432.h"

#include "core/calc/pay_rules.h"
#include "core/editions/general_scale_1432.h"
#include "core/editions/rule_sets.h"

#include <array>

namespace editions {
namespace {

struct Level {
    qint16 code;          // rank code x 100 + level
    int firstStep;        // riyals a month
    int increment;        // riyals a month
    int steps;
    qint16 equivalentRank; // of the general scale
};

// Grade codes: the rank's category code followed by the level's two digits
// (rank 12, level 3 -> 1203).
constexpr auto Assistant = std::to_array<Level>({
    {1101,  5200, 300, 6, 5},
    {1102,  7000, 320, 6, 6},
    {1103,  8920, 340, 6, 7},
    {1104, 10960, 360, 6, 7},
    {1105, 13120, 380, 6, 8},
    {1106, 15400, 400, 6, 8},
});
constexpr auto Practitioner = std::to_array<Level>({
    {1201,  7570, 500, 6,  7},
    {1202, 10570, 520, 6,  8},
    {1203, 13690, 540, 6,  9},
    {1204, 16930, 540, 6,  9},
    {1205, 20170, 540, 3, 10},
});
constexpr auto Advanced = std::to_array<Level>({
    {1301,  9950, 540, 6,  8},
    {1302, 13190, 560, 6,  9},
    {1303, 16550, 580, 6, 10},
    {1304, 20030, 580, 4, 11},
});
constexpr auto Expert = std::to_array<Level>({
    {1401, 12650, 600, 6, 10},
    {1402, 16250, 620, 6, 11},
    {1403, 19970, 640, 6, 12},
});

// Each level begins one increment above the last step of the one before.
template <std::size_t N>
constexpr bool levelsFollowOn(const std::array<Level, N> &levels)
{
    for (std::size_t i = 1; i < N; ++i) {
        const Level &before = levels[i - 1];
        if (levels[i].firstStep != before.firstStep + before.steps * before.increment)
            return false;
    }
    return true;
}
static_assert(levelsFollowOn(Assistant) && levelsFollowOn(Practitioner) && levelsFollowOn(Advanced)
              && levelsFollowOn(Expert));

constexpr std::array<QStringView, 6> LevelNames{
    u"المستوى الأول", u"المستوى الثاني", u"المستوى الثالث",
    u"المستوى الرابع", u"المستوى الخامس", u"المستوى السادس",
};

template <std::size_t N>
constexpr std::array<cat::Entry, N> entriesOf(const std::array<Level, N> &levels)
{
    std::array<cat::Entry, N> entries{};
    for (std::size_t i = 0; i < N; ++i)
        entries[i] = {LevelNames[i], levels[i].code};
    return entries;
}

constexpr auto AssistantGrades = entriesOf(Assistant);
constexpr auto PractitionerGrades = entriesOf(Practitioner);
constexpr auto AdvancedGrades = entriesOf(Advanced);
constexpr auto ExpertGrades = entriesOf(Expert);

// The ranks replace the teachers' levels of 1426 in the list, in order.
constexpr auto Ranks = std::to_array<OwnCategory>({
    {cat::code::EducationGroup, cat::code::Teachers, {u"مساعد معلم / معلم", teacherRank::Assistant}, AssistantGrades},
    {cat::code::EducationGroup, cat::code::Teachers, {u"معلم ممارس", teacherRank::Practitioner}, PractitionerGrades},
    {cat::code::EducationGroup, cat::code::Teachers, {u"معلم متقدم", teacherRank::Advanced}, AdvancedGrades},
    {cat::code::EducationGroup, cat::code::Teachers, {u"معلم خبير", teacherRank::Expert}, ExpertGrades},
});

constexpr auto Covered = std::to_array<Coverage>({
    {cat::code::EducationGroup, teacherRank::Assistant, employee::Kind::Teacher, &ruleSets::TeachersToday},
    {cat::code::EducationGroup, teacherRank::Practitioner, employee::Kind::Teacher, &ruleSets::TeachersToday},
    {cat::code::EducationGroup, teacherRank::Advanced, employee::Kind::Teacher, &ruleSets::TeachersToday},
    {cat::code::EducationGroup, teacherRank::Expert, employee::Kind::Teacher, &ruleSets::TeachersToday},
});

template <std::size_t N>
const Level *levelOf(const std::array<Level, N> &levels, qint16 gradeCode)
{
    for (const Level &level : levels)
        if (level.code == gradeCode)
            return &level;
    return nullptr;
}

const Level *levelOf(qint16 categoryCode, qint16 gradeCode)
{
    switch (categoryCode) {
    case teacherRank::Assistant:
        return levelOf(Assistant, gradeCode);
    case teacherRank::Practitioner:
        return levelOf(Practitioner, gradeCode);
    case teacherRank::Advanced:
        return levelOf(Advanced, gradeCode);
    case teacherRank::Expert:
        return levelOf(Expert, gradeCode);
    default:
        return nullptr;
    }
}

std::optional<GradeFigures> level1441(qint16 categoryCode, qint16 gradeCode)
{
    const Level *level = levelOf(categoryCode, gradeCode);
    if (!level)
        return std::nullopt;
    GradeFigures g;
    g.stepCount = level->steps;
    g.steps.firstBasic = level->firstStep;
    g.steps.increment = level->increment;
    takeRankAllowances(g, level->equivalentRank);
    return g;
}

constexpr PayTable Teachers1441{
    .name = u"لائحة الوظائف التعليمية 1441هـ",
    .date = u"1440هـ",
    .inForce = u"10/11/1441هـ (1 يوليو 2020م)",
    .title = u"سلم رواتب الوظائف التعليمية (الرتب)",
    .decree = u"لائحة الوظائف التعليمية بموافقة مجلس الوزراء عام 1440هـ",
    .namedInFigures = true,
    .order = u"سلم رواتب الوظائف التعليمية (الرتب) الملحق بلائحة الوظائف التعليمية، بموافقة مجلس الوزراء "
             u"عام 1440هـ، المعمول به من 10/11/1441هـ (1 يوليو 2020م)، وأبقت أرقامَه اللائحةُ المعدلة "
             u"في جمادى الأولى 1446هـ",
    .covers = Covered,
    .ownCategories = Ranks,
    .grade = level1441,
    .costOfLiving = false,
    .noCostOfLiving = u"لا يوجد بدل غلاء معيشة في لائحة الوظائف التعليمية 1441هـ: ضُمّ إلى الراتب الأساسي في 1432هـ",
    .retirementShare = rules::RetirementShare,
    .noLevelImprovement = u"لا تحسين مستوى في رتب لائحة الوظائف التعليمية 1441هـ: ينتقل المعلم إلى المستوى التالي "
                          u"بعد سنة على آخر درجة في مستواه، وإلى الرتبة التالية بالترقية",
    .levelsFollowOn = true,
};

} // namespace

const PayTable &teachers1441()
{
    return Teachers1441;
}

} // namespace editions
