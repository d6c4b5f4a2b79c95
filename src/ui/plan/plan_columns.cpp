#include "ui/plan/plan_columns.h"

#include <QFontMetrics>

#include <algorithm>
#include <numeric>

namespace planColumns {
namespace {

// The width of a heading broken at the space that leaves its longer line
// the shortest; a heading of one word stays whole.
int twoLineWidth(const QString &heading, const QFontMetrics &font)
{
    int best = font.horizontalAdvance(heading);
    for (qsizetype at = heading.indexOf(u' '); at > 0; at = heading.indexOf(u' ', at + 1))
        best = std::min(best, std::max(font.horizontalAdvance(heading.left(at)),
                                       font.horizontalAdvance(heading.mid(at + 1))));
    return best;
}

int total(const std::vector<int> &widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace

Widths fit(const QStringList &widest, const QStringList &headings, const QFontMetrics &cells,
           const QFontMetrics &headingFont, const Room &room)
{
    const auto columns = std::size_t(widest.size());
    std::vector<int> texts(columns), oneLine(columns), twoLines(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        texts[c] = cells.horizontalAdvance(widest[qsizetype(c)]);
        oneLine[c] = std::max(texts[c], headingFont.horizontalAdvance(headings[qsizetype(c)]));
        twoLines[c] = std::max(texts[c], twoLineWidth(headings[qsizetype(c)], headingFont));
    }
    const auto padded = [columns](const std::vector<int> &widths, int around) {
        std::vector<int> result(columns);
        for (std::size_t c = 0; c < columns; ++c)
            result[c] = widths[c] + around;
        return result;
    };

    Widths fitted{padded(oneLine, room.padding), false};
    for (int &width : fitted.columns)
        width = std::max(width, room.leastColumn);
    if (total(fitted.columns) <= room.width)
        return fitted;
    // Narrower than the least width, the columns share the room left
    // evenly, their headings on one line where they can and on two where
    // they cannot.
    const auto spread = [&room, columns](std::vector<int> widths) {
        const int spare = std::max(0, room.width - total(widths)) / int(std::max<std::size_t>(columns, 1));
        for (int &width : widths)
            width += spare;
        return widths;
    };
    fitted = {padded(oneLine, room.padding), false};
    if (total(fitted.columns) <= room.width)
        return {spread(fitted.columns), false};
    fitted = {padded(twoLines, room.padding), true};
    if (total(fitted.columns) <= room.width)
        return {spread(fitted.columns), true};
    // The room around the texts, as much of it as the room leaves.
    const int spare = room.width - total(twoLines);
    const int around =
        std::clamp(spare / int(std::max<std::size_t>(columns, 1)), room.leastPadding, room.padding);
    fitted.columns = padded(twoLines, around);
    const int missing = total(fitted.columns) - room.width;
    if (missing > 0 && room.wordColumn >= 0 && std::size_t(room.wordColumn) < columns) {
        int &words = fitted.columns[std::size_t(room.wordColumn)];
        words = std::max(words - missing, twoLines[std::size_t(room.wordColumn)] / 2 + around);
    }
    return fitted;
}

} // namespace planColumns
