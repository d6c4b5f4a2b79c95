#include "core/catalogue/allowance_text.h"

#include "core/catalogue/allowance_text_references.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace cat {
namespace {

// Every text here is kept exactly as the panel has always shown it: the
// trailing blanks, the double blanks, the "0" written where a full stop
// belongs, the stretching mark (U+0640) in "ـ", the en dash "–" and the
// spellings "التفرع", "الممتازه" and "الى".

constexpr QStringView kBreak = u"\r\n";

// ---------------------------------------------------------------------------
// Health levels (keys 911 to 987)

constexpr int kMaxLevels = 7;

// One cell of the health table: either one value for every level of the row,
// or one value per level, levels 1, 2, 3, ... in order. "0" means the grade
// has no such allowance; "500-1500" and "200-1000" name a range of amounts.
struct Cell {
    std::array<QStringView, kMaxLevels> values{};
    int count = 0;

    constexpr Cell(std::initializer_list<QStringView> list)
        : count(int(list.size()))
    {
        std::copy(list.begin(), list.end(), values.begin());
    }

    constexpr QStringView at(int levelIndex) const
    {
        return count == 1 ? values[0] : values[std::size_t(levelIndex)];
    }
};

enum class HealthGroup { Physicians, Pharmacists, Specialists, Technicians, Assistants };

struct HealthRow {
    qint16 firstKey; // level 1 of the row
    qint16 lastKey;
    HealthGroup group;
    Cell fullTime;    // % of the level's first step
    Cell forensic;    // % of the level's first step
    Cell psychiatric; // riyals a month
    Cell isolation;   // riyals a month
    Cell transport;   // riyals a month
    Cell ambulance;   // riyals a month
};

using G = HealthGroup;

// Consultants 91, specialist physicians 92 (level 7 has the amounts of the
// residents), residents 93, pharmacists 94, specialists 95, technicians 96,
// health assistants A 97 and B 98.
constexpr auto kHealthRows = std::to_array<HealthRow>({
    // keys,    group          full time %                                        forensic practice %                                psychiatric    isolation      transport                                              ambulance
    {911, 917, G::Physicians,  {u"70", u"65", u"60", u"55", u"50", u"45", u"40"}, {u"50", u"50", u"50", u"50", u"40", u"40", u"40"}, {u"3000"},     {u"1500"},     {u"600"},                                              {u"0"}},
    {921, 926, G::Physicians,  {u"70", u"65", u"60", u"55", u"50", u"45"},        {u"50", u"50", u"50", u"50", u"40", u"40"},        {u"2500"},     {u"1250"},     {u"600"},                                              {u"0"}},
    {927, 927, G::Physicians,  {u"40"},                                           {u"40"},                                           {u"2000"},     {u"1000"},     {u"600"},                                              {u"0"}},
    {931, 937, G::Physicians,  {u"70", u"65", u"60", u"55", u"50", u"45", u"40"}, {u"50", u"50", u"50", u"50", u"40", u"40", u"40"}, {u"2000"},     {u"1000"},     {u"600"},                                              {u"0"}},
    {941, 947, G::Pharmacists, {u"45", u"40", u"35", u"30", u"25", u"20", u"20"}, {u"0"},                                            {u"500"},      {u"500"},      {u"600"},                                              {u"0"}},
    {951, 957, G::Specialists, {u"20"},                                           {u"0"},                                            {u"500-1500"}, {u"200-1000"}, {u"600"},                                              {u"500"}},
    {961, 967, G::Technicians, {u"20"},                                           {u"50", u"50", u"50", u"50", u"40", u"40", u"40"}, {u"500-1500"}, {u"1000"},     {u"400", u"600", u"600", u"600", u"600", u"600", u"600"}, {u"500"}},
    {971, 977, G::Assistants,  {u"20"},                                           {u"25"},                                           {u"1200"},     {u"1200"},     {u"400", u"600", u"600", u"600", u"600", u"600", u"600"}, {u"500"}},
    {981, 987, G::Assistants,  {u"20"},                                           {u"25"},                                           {u"800"},      {u"600"},      {u"400", u"600", u"600", u"600", u"600", u"600", u"600"}, {u"500"}},
});

constexpr bool healthRowsConsistent()
{
    int previousLast = 0;
    for (const HealthRow &r : kHealthRows) {
        const int levels = r.lastKey - r.firstKey + 1;
        if (r.firstKey <= previousLast || levels < 1 || levels > kMaxLevels)
            return false;
        for (const Cell *c : {&r.fullTime, &r.forensic, &r.psychiatric, &r.isolation, &r.transport, &r.ambulance}) {
            if (c->count != 1 && c->count != levels)
                return false;
        }
        previousLast = r.lastKey;
    }
    return true;
}
static_assert(healthRowsConsistent(), "health rows must be ascending, and each cell one value or one per level");

// The six allowance lines in the order shown: opening text, one blank, the
// value, closing text.
struct AllowanceLine {
    QStringView opening;
    QStringView closing;
    Cell HealthRow::*cell;
};

constexpr auto kAllowanceLines = std::to_array<AllowanceLine>({
    {u"* بدل التفرع وفرق ساعات العمل", u"% من أول مربوط المستوى", &HealthRow::fullTime},
    {u"* بدل مزاولة الطب الشرعي", u"% من بداية المستوى", &HealthRow::forensic},
    {u"* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا", u" ريال", &HealthRow::psychiatric},
    {u"* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا", u" ريال", &HealthRow::isolation},
    {u"* بدل النقل الشهري", u" ريال", &HealthRow::transport},
    {u"* بدل قيادة سيارة إسعاف مبلغ ثابت يصرف شهريا", u" ريال", &HealthRow::ambulance},
});

constexpr QStringView kNoAllowance = u"0";

// The lines with a break between each two and none at the end.
QString joinLines(std::span<const QStringView> lines)
{
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += kBreak;
        text += lines[i];
    }
    return text;
}

QString joinLines(std::initializer_list<QStringView> lines)
{
    return joinLines(std::span(lines.begin(), lines.size()));
}

QString concat(std::initializer_list<QStringView> parts)
{
    QString text;
    for (QStringView part : parts)
        text += part;
    return text;
}

// The description of a professional group, beginning with the breaks that
// separate it from the allowance lines: one for the physicians, two for the
// others.
QString groupDescription(HealthGroup group)
{
    switch (group) {
    case HealthGroup::Physicians:
        return concat({kBreak}) + joinLines({
            u" مجموعة  الأطباء :",
            ref::physiciansGroup(),
            u"1-1– طبيب مقيم 0",
            u"1-2– طبيب أخصائي 0",
            u"1-3– طبيب استشاري 0",
            ref::medicalSpecialisations(),
        });
    case HealthGroup::Pharmacists:
        return concat({kBreak, kBreak}) + joinLines({
            u"مجموعة الصيادلة :    ",
            ref::pharmacistsGroup(),
        });
    case HealthGroup::Specialists:
        return concat({kBreak, kBreak}) + joinLines({
            u"مجموعة الأخصائيين (غير الأطباء ):",
            ref::specialistsGroup(),
            u"وتشمل:-",
            ref::specialistTitles(),
        });
    case HealthGroup::Technicians:
        return concat({kBreak, kBreak}) + joinLines({
            u"مجموعة الفنيين : ",
            ref::techniciansGroup(),
            u"وتشمل :- ",
            ref::technicianTitles(),
        });
    case HealthGroup::Assistants:
        return concat({kBreak, kBreak}) + joinLines({
            u"مجموعة المساعدين الصحيين : ",
            ref::healthAssistantsGroup(),
            u"5-1 – مساعد صحي (أ) 0",
            u"5-2 – مساعد صحي (ب)0",
            ref::assistantTitlesAndTraining(),
            u"وتنقسم الى قسمين :",
            u"- مساعد صحي (أ) :  وتشمل : – مساعدة قابلة – مسعف – سائق  -  مساعد ممرض 0",
            u"-  مساعد صحي (ب): وتشمل :-    مساعد ممرض – مساعد مسعف – سائق 0",
        });
    }
    return {};
}

QString healthText(const HealthRow &row, int levelIndex)
{
    QString text;
    for (const AllowanceLine &line : kAllowanceLines) {
        const QStringView value = (row.*line.cell).at(levelIndex);
        if (value == kNoAllowance)
            continue;
        text += concat({line.opening, u" ", value, line.closing});
        // The ambulance line, last of the six, ends without a break.
        if (&line != &kAllowanceLines.back())
            text += kBreak;
    }
    return text + groupDescription(row.group);
}

// ---------------------------------------------------------------------------
// Officers (keys 101 to 109) and enlisted ranks (keys 111 to 117)

constexpr QStringView kParallelGrade = u"* الرتبة المدنية الموازية ";

struct OfficerRow {
    qint16 key;
    QStringView parallelGrade;
    QStringView navalAllowance; // riyals a month
};

constexpr auto kOfficerRows = std::to_array<OfficerRow>({
    {101, u"المرتبة الثامنة",     u"650"},
    {102, u"المرتبة التاسعة",     u"650"},
    {103, u"المرتبة العاشرة",     u"750"},
    {104, u"المرتبة الحادية عشر", u"750"},
    {105, u"المرتبة الثانية عشر", u"800"},
    {106, u"المرتبة الثالثة عشر", u"800"},
    {107, u"المرتبة الرابعة عشر", u"1000"},
    {108, u"المرتبة الخامسة عشر", u"1000"},
    {109, u"الممتازه",            u"1000"},
});

constexpr QStringView kFlightAllowance = u"* علاوة طيران 35% من الراتب الأساسي ";
constexpr QStringView kNavalAllowanceOpening = u"* علاوة بحرية ";
constexpr QStringView kRiyals = u" ريال";
constexpr QStringView kTechnicalAllowance = u"* علاوة فنية 400 ريال";
constexpr QStringView kTerrorismAllowance = u"* علاوة إرهاب 25% من الراتب الأساسي للمربوط الأول";

// The officers' per diem abroad.
constexpr auto kOfficerPerDiemLines = std::to_array<QStringView>({
    u" البدل اليومي للضابط المنتدب خارج المملكة",
    u" *** البدل اليومي الخارجي للدول العشرة وهي ( امريكا  فنزويلا  فرنسا  اليابان  السويد  جنيف  كندا - البرازيل  الارجنتين  مسقط  ) وهو كالتالي :  ",
    u"1/ من رتبة  ملازم وحتى رتبة نقيب البدل اليومي ( 750 ريال ) عن كل يوم للدول المذكورة اعلاه   ",
    u"اما التي لم تذكر فيكون بدلها ( 675 ريال ) 0 ",
    u"2/ من رتبة رائد وحتى رتبة عقيد البدل اليومي ( 1125 ريال ) عن كل يوم للدول المذكورة اعلاه  ",
    u"اما التي لم تذكر فيكون بدلها ( 1013 ريال ) 0 ",
    u" 3/  من رتبة عميد وحتى فريق البدل اليومي (1500 ريال ) عن كل يوم للدول المذكورة اعلاه  ",
    u"اما التي لم تذكر فيكون بدلها ( 1350 ريال ) 0 ",
    u" 4/ رتبة فريق اول البدل اليومي ( 1875 ريال ) لجميع الدول 0 ",
    u"*** اضافة لبدل الانتداب يضاف بدل النقل عن كل يوم ( 20 ريال ) 0 ",
});

struct EnlistedRow {
    qint16 key;
    QStringView parallelGrade;
};

constexpr auto kEnlistedRows = std::to_array<EnlistedRow>({
    {111, u"المرتبة الأولى"},
    {112, u"المرتبة الثانية"},
    {113, u"المرتبة الثالثة"},
    {114, u"المرتبة الرابعة"},
    {115, u"المرتبة الخامسة"},
    {116, u"المرتبة السادسة"},
    {117, u"المرتبة السابعة"},
});

// The enlisted ranks' per diem abroad.
constexpr auto kEnlistedPerDiemLines = std::to_array<QStringView>({
    u" البدل اليومي في خارج المملكة للأفراد المنتدبين",
    u"** اذا كان الفرد منتدب للدول المذكورة يزداد البدل عن الداخلي 150% وهي ( امريكا ، فرنسا ، كندا ، فنزويلا ، اليابان ، البرازيل ، استراليا ، مسقط ، السويد ، الدنمرك ، جنيف ، الارجنتين ) يكون البدل كالتالي :",
    u"1/ رتبة رئيس رقباء  ( 375 ريال ) لليوم الواحد.",
    u"2/ من رتبة وكيل رقيب وحتى رقيب اول ( 300 ريال ) لليوم الواحد .",
    u"3/ من رتبة جندي وحتى عريف ( 282.5 ريال ) لليوم الواحد .",
    u"**وإذا كان غير الدول المذكورة اعلاه فيزاد البدل عن البدل الداخلي 125% لذا يكون البدل اليومي للدول الغــير مــذكورة اعــلاه كالتالي :",
    u"1/ رتبة رئيس رقباء ( 337.5ريال ) لليوم الواحد .",
    u"2/ من رتبة وكيل رقيب وحتى رقيب اول ( 270ريال ) لليوم الواحد.",
    u"3/ من رتبة جندي وحتى عريف ( 254.25ريال ) لليوم الواحد .",
    u"*** يضاف للفرد المنتدب بالخارج بدل نقل (10 ريال) اضافة لبدل الانتداب حسب الرتبة الموضحة اعلاه.",
});

// ---------------------------------------------------------------------------
// Teachers (keys 71 to 76)

constexpr auto kTeacherLines = std::to_array<QStringView>({
    u"* 12.5% ـ 75% من الراتب مكافأة العاملين في المناطق الجبلية في جيزان، قرار مجلس الوزراء رقم 1227 في 24/7/1396هـ، وقرار مجلس الوزراء رقم 101 لعام 1405هـ. ",
    u"* 75 ريال للحصة مكافأة عن الحصة الإضافية للمدرس، قرار مجلس الخدمة المدنية رقم 822 لعام 1404هـ.",
    u"* 20 – 30% من الراتب للعاملين في التعليم الخاص ـ معاهد الأمل ـ الصم والبكم، قرار مجلس الخدمة المدنية رقم 142 لعام 1399هـ.",
});

// ---------------------------------------------------------------------------

QString militaryText(qint16 key)
{
    for (const OfficerRow &r : kOfficerRows) {
        if (r.key != key)
            continue;
        const QString parallelGrade = concat({kParallelGrade, r.parallelGrade});
        const QString navalAllowance = concat({kNavalAllowanceOpening, r.navalAllowance, kRiyals});
        QString text = joinLines({parallelGrade, kFlightAllowance, navalAllowance, kTechnicalAllowance,
                                  kTerrorismAllowance});
        text += concat({kBreak, kBreak}); // an empty line before the per diem abroad
        text += joinLines(kOfficerPerDiemLines);
        return text;
    }
    for (const EnlistedRow &r : kEnlistedRows) {
        if (r.key != key)
            continue;
        QString text = concat({kParallelGrade, r.parallelGrade});
        text += concat({kBreak, kBreak}); // an empty line before the per diem abroad
        text += joinLines(kEnlistedPerDiemLines);
        return text;
    }
    return {};
}

} // namespace

QString BuildAllowanceText(qint16 gradeKey)
{
    for (const HealthRow &r : kHealthRows) {
        if (gradeKey >= r.firstKey && gradeKey <= r.lastKey)
            return healthText(r, gradeKey - r.firstKey);
    }
    if (gradeKey >= 71 && gradeKey <= 76)
        return joinLines(kTeacherLines);
    if (gradeKey >= 61 && gradeKey <= 65)
        return ref::universityStaffAllowances().toString();
    // Officers 101 to 109 and enlisted 111 to 117; the top officer rank 1010
    // has no row.
    return militaryText(gradeKey);
}

} // namespace cat
