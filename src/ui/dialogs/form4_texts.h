#pragma once
// The fixed content of the incentives window: the allowances, bonuses and
// compensations of the civil service with their amounts, beneficiaries and
// conditions of payment, rows 1 to 9 on the first page and 10 to 16 on the
// second.
//
// A page is a grid of five columns under a heading band. An incentive may
// take several sub-rows ("lines"), one for each of its amounts; a cell spans
// the lines it covers, so one conditions text can serve several incentives.
//
// The pages are written as they stood with the scales of 1426. Under a later
// edition the regulations in force today (لائحة الحقوق والمزايا المالية)
// change some of their cells, each revision naming its article, and a note
// over the pages says that the rest is as it was.

#include <QStringView>

#include <span>

namespace editions {
struct Edition;
} // namespace editions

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

// Page 0 or 1, as it stood with the scales of 1426.
const Page &page(int index);

// A cell of a page that the regulations of a later edition word anew: the
// page, and the cell by its first line, column and part.
struct Revision {
    int page;
    int line;
    Column column;
    Part part;
    QStringView text;
};

// What the window says under an edition: the cells worded anew, and the
// note over the pages; neither under the base edition.
struct Texts {
    std::span<const Revision> revisions;
    QStringView note;
};

const Texts &textsUnder(const editions::Edition &edition);

// A cell's text under these texts: its revision's, or its own.
QStringView cellText(const Texts &texts, int page, const Cell &cell);

} // namespace incentives
