#pragma once
// The scale catalogue: scale groups, their categories and the categories'
// grades, each entry a text as the lists show it and the code kept beside it.
// The code, never the text or the position, decides what is loaded.

#include <QStringView>
#include <QtGlobal>

#include <span>

namespace cat {

struct Entry {
    QStringView text;
    qint16 code;
};

// The scale groups in list order. Position 0 ("عام") and position 3
// ("العسكري") are tested by position in the main window.
std::span<const Entry> scaleGroups();

// The categories of a scale group in list order; empty for an unknown code.
std::span<const Entry> categoriesOf(int groupCode);

// The grades of a category in list order; empty for an unknown code.
std::span<const Entry> gradesOf(int categoryCode);

// The grade key: the grade code itself, except for the health categories
// 91 to 98, whose key is the category's digits followed by the grade's
// (category 92, level 3 -> 923).
qint16 gradeKey(qint16 categoryCode, qint16 gradeCode);

// Category codes the windows test.
namespace code {
inline constexpr int GeneralGroup = 1;      // "عام"
inline constexpr qint16 CivilServants = 1;  // "موظف رسمي"
inline constexpr qint16 Staff = 2;          // "مستخدم"
inline constexpr qint16 Workers = 3;
inline constexpr qint16 UniversityFaculty = 6;
inline constexpr qint16 Teachers = 7;
inline constexpr qint16 Officers = 100;
inline constexpr qint16 Enlisted = 101;
inline constexpr qint16 Judges = 102;
inline constexpr qint16 Investigation = 103;
inline constexpr int OldHealthGroup = 2;
inline constexpr int MilitaryGroup = 3;
inline constexpr int JudiciaryGroup = 4;    // "القضاة والتحقيق"
inline constexpr int EducationGroup = 5;    // "تعليم"
inline constexpr qint16 DailyWage = 8;      // "بند 105"
} // namespace code

} // namespace cat
