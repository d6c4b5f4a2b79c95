#pragma once
// The civil servants' general scale of 1432H beside the scales of 1426H.
// The 1426 scales are the program's own grade parameter table
// (grade_parameters.h), kept exactly; the 1432 scale replaces only the ranks
// of "موظف رسمي" (group "عام"), so every other category has the 1426 scales
// alone.

#include "core/catalogue/grade_parameters.h"

#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <span>

namespace cat {

// The editions of the scales, in the order the edition list shows them.
enum class Edition {
    Of1426, // the scales of 1426H, last updated 1431/01/24H
    Of1432, // the general scale of 1432/06/25H, in force today
};

struct EditionEntry {
    Edition edition;
    QStringView name;        // as the edition list shows it
    QStringView shortName;   // as figures name it
    QStringView settingsKey; // as the choice is remembered between runs
    QStringView source;      // the order the edition comes from, with its dates
    QStringView date;        // the date of its figures, as the About window gives it
};

// Why the cost-of-living allowance has no place on the scale of 1432.
inline constexpr QStringView kNoCostOfLivingOn1432 =
    u"لا يوجد بدل غلاء معيشة في سلم 1432هـ: ضُمّ إلى الراتب الأساسي";

// Every edition with its names, in list order.
std::span<const EditionEntry> editions();

// An edition with its names: as the edition list shows it ("سلم 1426هـ",
// "سلم 1432هـ (المعمول به حالياً)") and as figures name it ("سلم 1426هـ",
// "سلم 1432هـ").
const EditionEntry &editionEntry(Edition edition);

// The edition remembered under a settings key; the scales of 1426 for an
// unknown or missing key.
Edition editionOfSettingsKey(QStringView key);

// Whether the 1432 scale has figures for a category: only the civil servants
// ("عام" / "موظف رسمي"). Every other category keeps its 1426 figures under
// either edition.
bool coveredBy1432(int groupCode, qint16 categoryCode);

// The parameters of a civil servant's rank (grade keys 1 to 15) under the
// 1432 scale, or nothing for any other key. Rank 15 has no monthly transport
// in the scale: its transport here is 0, which is what the arithmetic pays;
// transport1432() tells "none" apart from an amount.
std::optional<GradeParameters> gradeParameters1432(qint16 gradeKey);

// The monthly transport allowance of a rank under the 1432 scale, riyals a
// month; nothing for rank 15, which the scale gives none, and nothing for a
// key outside the scale.
std::optional<double> transport1432(qint16 gradeKey);

// The country categories of a secondment abroad, from the lowest rate up.
enum class CountryCategory {
    C = 0,       // "ج"
    B = 1,       // "ب"
    A = 2,       // "أ"
    Highest = 3, // the category above "أ", with the highest rates
};

struct CountryCategoryEntry {
    CountryCategory category;
    QStringView name; // as the per diem panel's list shows it
};

// The country categories from the lowest rate up, as the per diem panel
// lists them.
std::span<const CountryCategoryEntry> countryCategories();

// The daily per diem of a secondment abroad for a rank under the 1432 scale,
// riyals a day, or nothing for a key outside the scale.
std::optional<double> abroadPerDiem1432(qint16 gradeKey, CountryCategory category);

} // namespace cat
