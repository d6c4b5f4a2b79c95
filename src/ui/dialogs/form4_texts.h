#pragma once
// The fixed content of the incentives window: the allowances, bonuses and
// compensations of the civil service with their amounts, beneficiaries and
// conditions of payment, rows 1 to 9 on the first page and 10 to 16 on the
// second.
//
// A page is a grid of five columns under a heading band. An incentive may
// take several sub-rows ("lines"), one for each of its amounts; a cell spans
// the lines it covers, so one conditions text can serve several incentives.

#include <QStringView>

#include <span>

namespace incentives {

inline constexpr QStringView WindowTitle = u"الحوافز المقررة في نظام الخدمة المدنية";
inline constexpr QStringView BackTooltip = u"رجـــوع";
inline constexpr QStringView TabCaptions[2] = {u" صفحة1", u"صفحة2"};

// The columns, right to left.
enum class Column { Number, Name, Amount, Beneficiaries, Conditions };
inline constexpr int ColumnCount = 5;

// The headings of the first four columns; the conditions heading differs
// between the pages.
inline constexpr QStringView Headings[4] = {u"م", u"مسمى الحافز", u"مقداره", u"الجهات أو الفئات المستفيدة"};

// The part of its column a cell takes: the whole width, or the right or left
// half of a name split into kinds (overtime: ordinary days and holidays).
enum class Part { Whole, Right, Left };

struct Cell {
    int line;  // first line of the page the cell covers
    int lines; // how many lines it covers
    Column column;
    Part part;
    QStringView text; // empty for a cell that has nothing to say
};

struct Page {
    int lines;
    QStringView conditionsHeading;
    std::span<const Cell> cells;
};

// Page 0 or 1.
const Page &page(int index);

} // namespace incentives
