#pragma once
// The retirement laws a government employee contributes under, and what each
// deducts from the basic salary on a given day. The pensions they pay are in
// core/calc/pension.h.
//
//   The civil retirement law ("نظام التقاعد المدني"): 9% of the basic salary
//   every month; the pension is the last basic salary x months / 480.
//   The military retirement law ("نظام التقاعد العسكري"): 9% of the basic
//   salary; the pension is the last basic salary x months / 420.
//   The social insurance law ("نظام التأمينات الاجتماعية", royal decree
//   م/273, in force from 27/12/1445H = 3 July 2024): every civil employee
//   appointed from that day with no contribution period under an older law.
//   The employee's share of the pension branch rises from 9% to 11% by half
//   a point a year; the pension is 2.25% of the average contributory wage
//   for every year of contribution.

#include <QDate>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

namespace retirement {

// The codes stand for the laws in the lists that offer them.
enum class Law : qint16 {
    Civil = 1,
    Military = 2,
    SocialInsurance = 3,
};

struct LawEntry {
    Law law;
    QStringView name;        // as the law list shows it
    QStringView settingsKey; // as the choice is remembered between runs
    QStringView about;       // the list's tooltip while the law is chosen
};

// The laws as the list offers them: a civil employee's two, then the
// military's own.
inline constexpr std::array<LawEntry, 3> Laws{{
    {Law::Civil, u"التقاعد المدني", u"civil",
     u"نظام التقاعد المدني: يُحسم 9% من الأساسي، والراتب التقاعدي الأساسي الأخير × أشهر الخدمة ÷ 480"},
    {Law::SocialInsurance, u"نظام التأمينات الاجتماعية (المعيّنون من 1445/12/27هـ)", u"social-insurance",
     u"نظام التأمينات الاجتماعية (المرسوم الملكي م/273، نافذ من 1445/12/27هـ) لمن عُيّن من يومها ولا خدمة له "
     u"قبلها: يُحسم من الأساسي 9% تزيد نصف نقطة كل سنة حتى 11%، والمعاش 2.25% من متوسط الأجر عن كل سنة اشتراك"},
    {Law::Military, u"التقاعد العسكري", u"military",
     u"العسكريون على نظام التقاعد العسكري: يُحسم 9% من الأساسي، والراتب التقاعدي الأساسي الأخير × أشهر الخدمة "
     u"÷ 420"},
}};

// Why a civil employee has no choice of law: under an edition other than
// today's, and on a day before the social insurance law came into force.
inline constexpr QStringView NotInEdition =
    u"نظام التأمينات الاجتماعية الجديد نافذ من 1445/12/27هـ: يُختار مع السلالم المعمول بها حالياً";
inline constexpr QStringView NotYetInForce =
    u"نظام التأمينات الاجتماعية الجديد نافذ من 1445/12/27هـ (2024/07/03م)، وتاريخ اليوم قبله";

const LawEntry &entryOf(Law law);

// The law remembered under a settings key; the civil law for an unknown or
// missing key.
Law bySettingsKey(QStringView key);

// The day the social insurance law came into force: 27/12/1445H.
inline constexpr int InForceYear = 2024, InForceMonth = 7, InForceDay = 3;
QDate inForceFrom();

// Whether the social insurance law was in force on a day; not on no day.
bool inForceOn(QDate day);

// One step of the employee's share under the social insurance law: the
// share of the basic salary deducted from the given day on.
struct ShareStep {
    int year, month, day;
    double share;
};

// The employee's share of the pension branch (art. 15 of the law): 9% from
// the law's start, then half a point more from July of each of the next
// four years, up to 11% for good. The law words each step as running from
// the month after a year has passed («من الشهر التالي لانقضاء»); the
// insurer applied the provisions from 1 July 2025 («اعتباراً من يوم غدِ
// الثلاثاء 1 يوليو 2025م», its announcement of 30 June 2025), and every
// payroll table read steps in July.
inline constexpr std::array<ShareStep, 5> SocialInsuranceShares{{
    {InForceYear, InForceMonth, InForceDay, 0.09},
    {2025, 7, 1, 0.095},
    {2026, 7, 1, 0.10},
    {2027, 7, 1, 0.105},
    {2028, 7, 1, 0.11},
}};

constexpr bool stepsRiseInOrder()
{
    for (std::size_t i = 1; i < SocialInsuranceShares.size(); ++i) {
        const ShareStep &a = SocialInsuranceShares[i - 1], &b = SocialInsuranceShares[i];
        if (b.year * 10000 + b.month * 100 + b.day <= a.year * 10000 + a.month * 100 + a.day || b.share <= a.share)
            return false;
    }
    return true;
}
static_assert(stepsRiseInOrder());

// The step of the social insurance share in force on a day; nothing before
// the law came into force.
std::optional<ShareStep> socialInsuranceShareOn(QDate day);

// What a law deducts from the basic salary on a day, and how the windows
// name it.
struct Deduction {
    double share = 0;   // a fraction of the basic salary
    QString label;      // the deduction as its figure's explanation names it
    QString why;        // the explanation's line naming the share's steps, as
                        // the label of the share; empty for a fixed share
    QString heading;    // the grade details' caption of the deduction
    bool operator==(const Deduction &) const = default;
};

// The deduction of a law on a day. Under the civil and the military law it
// is the pay table's own share (tableShare); under the social insurance law
// the share of the day.
Deduction deductionOn(Law law, QDate day, double tableShare);

// The shares as the windows write them: "9.5%", and a step's month "2025/08".
QString percentText(double share);
QString monthText(const ShareStep &step);

} // namespace retirement
