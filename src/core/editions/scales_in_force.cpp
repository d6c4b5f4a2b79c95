// Today's edition: for every group the table in force, each from its own
// order: the scales of 1432H (the general scale, staff, workers, university
// teaching staff, the military, the judges), the public prosecution's of
// 1436H and the teachers' ranks of 1441H. What none of them covers keeps the
// scales of 1426, each with the reason.

#include "core/editions/scales_in_force.h"

#include "core/editions/general_scale_1432.h"
#include "core/editions/rule_sets.h"
#include "core/editions/tables_1432.h"
#include "core/further_scales/edition_scales.h"

#include <array>

namespace editions {
namespace {

// Officers' ranks the tables of today do not reach.
constexpr qint16 LieutenantGeneral = 109; // "فريق"
constexpr qint16 General = 1010;          // "فريق أول"

constexpr auto Uncovered1432 = std::to_array<Uncovered>({
    {cat::code::GeneralGroup, cat::code::DailyWage, 0,
     u"لم نجد سلماً معمولاً به اليوم لبند 105، فأرقامه من سلالم 1426هـ"},
    {cat::code::OldHealthGroup, 0, 0,
     u"حلّ محلّ السلم الصحي القديم سلمُ الوظائف الصحية (في نافذة السلالم الأخرى)، فأرقامه هنا من سلالم 1426هـ"},
    {cat::code::MilitaryGroup, cat::code::Officers, LieutenantGeneral,
     u"لم نجد في جداول 1432هـ المنشورة رتبة فريق، فأرقامها من سلالم 1426هـ"},
    {cat::code::MilitaryGroup, cat::code::Officers, General,
     u"لم نجد في جداول 1432هـ المنشورة رتبة فريق أول، فأرقامها من سلالم 1426هـ"},
});

// Today's rules of the categories that keep the figures of 1426.
constexpr auto FallbackRules = std::to_array<Coverage>({
    {cat::code::GeneralGroup, cat::code::DailyWage, employee::Kind::DailyWage, &ruleSets::StaffToday},
    {cat::code::MilitaryGroup, cat::code::Officers, employee::Kind::Officer, &ruleSets::MilitaryToday},
});

const std::array<const PayTable *, 9> &tables()
{
    static const std::array<const PayTable *, 9> list{
        &generalScale1432(), &staff1432(),    &workers1432(),           &teachers1441(),
        &universityFaculty1432(), &officers1432(), &enlisted1432(), &judges1432(), &publicProsecution1436(),
    };
    return list;
}

} // namespace

const Edition &scalesInForce()
{
    static const Edition edition{
        .name = u"السلالم المعمول بها حالياً",
        // Kept from when today's edition was the general scale alone, so a
        // choice remembered then still finds it.
        .settingsKey = u"1432",
        .source = u"سلالم الرواتب المعمول بها حالياً: سلالم 1432هـ الصادرة بالأمر الملكي رقم (4097/م ب) وتاريخ "
                  u"1432/06/25هـ، وسلم النيابة العامة 1436هـ، ورتب لائحة الوظائف التعليمية المعمول بها من "
                  u"10/11/1441هـ، وفيها كلها ضُمّ بدل غلاء المعيشة إلى الراتب الأساسي",
        .about = u"يفتح البرنامج على «السلالم المعمول بها حالياً»، وعليها تقوم حساباته ما لم يُختر غيرها من قائمة "
                 u"السلم في النافذة الرئيسية:",
        .tables = tables(),
        .uncoveredNote = u"أرقام هذه الفئة من سلم 1426هـ",
        .uncoveredWhy = u"لا يشمل هذه الفئة أيٌّ من السلالم المعمول بها حالياً في البرنامج، فأرقامها من سلالم 1426هـ",
        .uncovered = Uncovered1432,
        .fallbackRules = FallbackRules,
        .regulationsOfToday = true,
        .furtherScales = &further::Scales1432,
    };
    return edition;
}

} // namespace editions
