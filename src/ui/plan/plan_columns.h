#pragma once
// The widths of the planner's columns: each as wide as its widest text and
// its heading with room around them, and no narrower than the table's
// least width of a column, as long as the table shows every column in the
// room it has. Short of that, the columns share the room evenly above
// their texts; shorter still (a large size of the zoom on a small screen),
// the headings go on two lines, then the room around the texts narrows,
// and then the widest column of words (the grade's) gives up what is still
// missing and cuts its texts short. A column of figures or ticks never gets
// narrower than its texts.

#include <QStringList>

#include <vector>

class QFontMetrics;

namespace planColumns {

struct Widths {
    std::vector<int> columns; // in pixels, in the table's order
    bool headingsWrap = false; // the headings take two lines
};

// The room the columns have, and what each may give up of it.
struct Room {
    int width;        // the columns' together
    int padding;      // around a text, as designed
    int leastPadding; // the least that narrows to
    int leastColumn;  // the least width of a column while every one fits at it
    int wordColumn;   // the column that may cut its texts short
};

// `widest` holds the widest text of each column, `headings` its heading.
Widths fit(const QStringList &widest, const QStringList &headings, const QFontMetrics &cells,
           const QFontMetrics &headingFont, const Room &room);

} // namespace planColumns
