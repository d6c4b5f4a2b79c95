#pragma once
// The page of a grade's step table, printed and saved as PDF alike: a
// title, a heading line, one line per step and the lines on where its
// figures come from, each text with its font size and its place on an A4
// page in centimetres. Built first as plain data, so the page can be
// checked without paper, then painted by the printer. A document of several
// pages (any other table saved as PDF or printed, table_pages.h) is made of
// the same texts.

#include "core/output/table_export.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace print {

struct PageText {
    QString text;
    double pointSize = 0;
    double fromRightCm = 0; // where the right-to-left text starts: its right edge
    double downCm = 0;      // the top of the text
    // A cell of a table: centred in a column this wide whose right edge is
    // fromRightCm, its words wrapping onto further lines. Zero for a line
    // that stands at fromRightCm and runs leftwards on one line.
    double widthCm = 0;
    bool bold = false;
};

// A4 portrait; a landscape page swaps the two.
inline constexpr double PageWidthCm = 21.0;
inline constexpr double PageHeightCm = 29.7;

// Pages of texts on A4 paper, one orientation for all of them.
struct Document {
    bool landscape = false;
    std::vector<std::vector<PageText>> pages;

    double widthCm() const { return landscape ? PageHeightCm : PageWidthCm; }
    double heightCm() const { return landscape ? PageWidthCm : PageHeightCm; }
};

// The confirmation asked before printing. An edition's name, given for the
// figures of the scale of 1432, follows the grade: " - سلم 1432هـ".
QString printQuestion(const QString &category, const QString &grade, const QString &edition = {});

// The title of a grade's step table, with the edition's name as above:
// " سلم رواتب موظف رسمي (المرتبة الخامسة)".
QString scaleTitle(const QString &category, const QString &grade, const QString &edition = {});

// The page of a grade's step table (plan::stepTable), the same whether
// printed or saved as PDF: the table's title at 1 cm, headings at 2 cm
// ("الدرجة", "الراتب" and the table's net heading), step i (from 0) at
// i + 3 cm; the step, salary and net columns start 2, 4 and 6 cm from the
// right edge. The lines that say where the figures come from (the table's
// about lines) stand in smaller type in the half of the page the columns
// leave free, from the headings' line down, a line too long for it wrapped
// onto the next: under the last of 25 steps, 27 cm down, there is no room
// for them above the bottom margin, and the rows keep their places.
std::vector<PageText> scalePage(const exporting::Table &steps);

} // namespace print
