#pragma once
// The tables of 1432H and after beside the general scale, as the Ministry
// of Civil Service and the regulations publish them: staff and workers,
// university teaching staff, officers and enlisted men, judges and the
// public prosecution; and the teachers' ranks of 1441H.

#include "core/calc/pay_rules.h"
#include "core/editions/edition.h"

namespace editions {

const PayTable &staff1432();
const PayTable &workers1432();
const PayTable &universityFaculty1432();
const PayTable &officers1432();
const PayTable &enlisted1432();
const PayTable &judges1432();
const PayTable &publicProsecution1436();
const PayTable &teachers1441();

// Why no table of 1432 carries the cost-of-living allowance.
inline constexpr QStringView NoCostOfLiving1432 = rules::NoCostOfLivingSince1432;

// The royal order of the 1432 tables, as their source lines give it.
inline constexpr QStringView Order4097 = u"الأمر الملكي رقم (4097/م ب) وتاريخ 1432/06/25هـ";

// A table of the scales of 1432: named "سلم 1432هـ" beside its figures,
// dated and paid from 1432/06/25H under royal order 4097/م ب unless its
// decree says otherwise, without the cost-of-living allowance and with the
// retirement share.
constexpr PayTable scale1432(QStringView title, QStringView order, std::span<const Coverage> covers,
                             std::optional<GradeFigures> (*grade)(qint16, qint16),
                             std::span<const OwnCategory> ownCategories = {}, QStringView decree = Order4097)
{
    return PayTable{
        .name = u"سلم 1432هـ",
        .date = u"1432/06/25هـ",
        .inForce = u"1432/06/25هـ",
        .title = title,
        .decree = decree,
        .namedInFigures = true,
        .order = order,
        .covers = covers,
        .ownCategories = ownCategories,
        .grade = grade,
        .costOfLiving = false,
        .noCostOfLiving = NoCostOfLiving1432,
        .retirementShare = rules::RetirementShare,
        .noLevelImprovement = {},
        .levelsFollowOn = false,
    };
}

// The categories and grades of the teachers' ranks of 1441H.
namespace teacherRank {
inline constexpr qint16 Assistant = 11;    // "مساعد معلم / معلم"
inline constexpr qint16 Practitioner = 12; // "معلم ممارس"
inline constexpr qint16 Advanced = 13;     // "معلم متقدم"
inline constexpr qint16 Expert = 14;       // "معلم خبير"
} // namespace teacherRank

} // namespace editions
