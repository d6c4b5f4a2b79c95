#include "core/output/table_pages.h"

#include "core/output/page_measure.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace print {
namespace {

// Every edge of the page keeps this margin.
constexpr double MarginCm = 1.5;

constexpr double TitleSize = 14;
constexpr double AboutSize = 9;
// The type of the header and the rows, the largest first.
constexpr std::array<double, 6> CellSizes{11, 10, 9, 8, 7, 6};

// Space between the lines above the table and the table.
constexpr double GapAboveTableCm = 0.4;
// Each column's share of space between it and its neighbours.
constexpr double ColumnPaddingCm = 0.4;
// A heading wraps over at most this many lines before its column widens.
constexpr int HeadingLines = 2;

// The width of each column in characters: its widest cell, and room for the
// heading on HeadingLines lines with its longest word whole.
std::vector<int> columnCharacters(const exporting::Table &table)
{
    std::vector<int> widths(std::size_t(table.header.size()), 1);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const QString &heading = table.header[qsizetype(c)];
        int width = (int(heading.simplified().size()) + HeadingLines - 1) / HeadingLines;
        for (const QString &word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, int(word.size()));
        for (const QStringList &row : table.rows)
            width = std::max(width, int(row.value(qsizetype(c)).size()));
        widths[c] = std::max(widths[c], width);
    }
    return widths;
}

struct Layout {
    bool landscape = false;
    double cellSize = CellSizes.back();
    std::vector<double> columnsCm; // from the right
};

double usableWidthCm(bool landscape)
{
    return (landscape ? PageHeightCm : PageWidthCm) - 2 * MarginCm;
}

std::vector<double> columnWidthsCm(const std::vector<int> &characters, double pointSize)
{
    std::vector<double> widths;
    widths.reserve(characters.size());
    for (int count : characters)
        widths.push_back(count * characterCm(pointSize) + ColumnPaddingCm);
    return widths;
}

double sum(const std::vector<double> &values)
{
    double total = 0;
    for (double value : values)
        total += value;
    return total;
}

Layout layoutOf(const exporting::Table &table)
{
    const std::vector<int> characters = columnCharacters(table);
    for (double size : CellSizes) {
        for (bool landscape : {false, true}) {
            std::vector<double> widths = columnWidthsCm(characters, size);
            if (sum(widths) <= usableWidthCm(landscape))
                return {landscape, size, std::move(widths)};
        }
    }
    // Too wide even so: every column loses the same share of its width
    // beyond what the page leaves it.
    Layout squeezed{true, CellSizes.back(), columnWidthsCm(characters, CellSizes.back())};
    const double scale = usableWidthCm(true) / sum(squeezed.columnsCm);
    for (double &width : squeezed.columnsCm)
        width *= scale;
    return squeezed;
}

// How many lines the header takes: its tallest heading wrapped in its column.
int headerLines(const exporting::Table &table, const Layout &layout)
{
    int lines = 1;
    for (std::size_t c = 0; c < layout.columnsCm.size(); ++c) {
        const int width = std::max(1, int((layout.columnsCm[c] - ColumnPaddingCm) / characterCm(layout.cellSize)));
        lines = std::max(lines, int(wrapped(table.header[qsizetype(c)], width).size()));
    }
    return lines;
}

// One line of cells across the columns, from the right margin.
void addLine(std::vector<PageText> &page, const QStringList &cells, const Layout &layout, double down, bool bold)
{
    double right = MarginCm;
    for (std::size_t c = 0; c < layout.columnsCm.size(); ++c) {
        page.push_back({cells.value(qsizetype(c)), layout.cellSize, right, down, layout.columnsCm[c], bold});
        right += layout.columnsCm[c];
    }
}

} // namespace

Document tablePages(const exporting::Table &table)
{
    const Layout layout = layoutOf(table);
    Document document{layout.landscape, {}};
    const double bottom = document.heightCm() - MarginCm - pitchCm(AboutSize);
    const double rowPitch = pitchCm(layout.cellSize);
    const double headerHeight = headerLines(table, layout) * rowPitch;

    std::size_t next = 0;
    do {
        std::vector<PageText> page;
        double down = MarginCm;
        page.push_back({table.title.trimmed(), TitleSize, MarginCm, down, 0, true});
        down += pitchCm(TitleSize);
        if (document.pages.empty()) {
            for (const QString &line : table.about) {
                page.push_back({line, AboutSize, MarginCm, down});
                down += pitchCm(AboutSize);
            }
        }
        down += GapAboveTableCm;
        addLine(page, exporting::exportedHeader(table), layout, down, true);
        down += headerHeight;
        // At least one row a page, so a table always comes to an end.
        const std::size_t first = next;
        while (next < table.rows.size() && (next == first || down + rowPitch <= bottom)) {
            addLine(page, table.rows[next], layout, down, false);
            down += rowPitch;
            ++next;
        }
        document.pages.push_back(std::move(page));
    } while (next < table.rows.size());

    const std::size_t count = document.pages.size();
    if (count > 1) {
        for (std::size_t p = 0; p < count; ++p)
            document.pages[p].push_back({QStringLiteral("صفحة %1 من %2").arg(p + 1).arg(count), AboutSize, MarginCm,
                                         bottom, document.widthCm() - 2 * MarginCm});
    }
    return document;
}

Document pagesOf(const exporting::Table &table)
{
    if (table.layout == exporting::PageLayout::StepScale)
        return Document{false, {scalePage(table)}};
    return tablePages(table);
}

QString printQuestion(const exporting::Table &table)
{
    return QStringLiteral("هل تريد طباعة ") + table.title;
}

} // namespace print
