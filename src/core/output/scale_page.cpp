#include "core/output/scale_page.h"

#include "core/output/page_measure.h"

namespace print {
namespace {

constexpr double TitleSize = 16;
constexpr double LineSize = 14;
constexpr double StepColumn = 2, SalaryColumn = 4, NetColumn = 6;
constexpr double HeadingsCm = 2;

// The lines on where the figures come from: their type, the right edge of
// their block, clear of the net column's widest figures and heading, and
// the margin they keep from the left edge, as the title and the columns
// keep theirs from the top and the right.
constexpr double AboutSize = 9;
constexpr double AboutFromRightCm = 11;
constexpr double MarginCm = 1;

QString namedEdition(const QString &edition)
{
    // The dash belongs to the edition, so an empty edition leaves no trailing " - " behind.
    return edition.isEmpty() ? QString() : QStringLiteral(" - ") + edition;
}

} // namespace

QString printQuestion(const QString &category, const QString &grade, const QString &edition)
{
    return QStringLiteral("هل تريد طباعة ") + QStringLiteral(" سلم رواتب ") + category + QLatin1Char(' ') + grade
           + namedEdition(edition);
}

QString scaleTitle(const QString &category, const QString &grade, const QString &edition)
{
    return QStringLiteral(" سلم رواتب ") + category + QStringLiteral(" (") + grade + QLatin1Char(')')
           + namedEdition(edition);
}

std::vector<PageText> scalePage(const exporting::Table &steps)
{
    std::vector<PageText> page;
    page.push_back({steps.title, TitleSize, 2, 1});
    page.push_back({QStringLiteral("الدرجة"), LineSize, StepColumn, HeadingsCm});
    page.push_back({QStringLiteral("الراتب"), LineSize, SalaryColumn, HeadingsCm});
    page.push_back({steps.header.value(2), LineSize, NetColumn, HeadingsCm});
    for (std::size_t i = 0; i < steps.rows.size(); ++i) {
        const QStringList &row = steps.rows[i];
        const double down = double(i) + 3;
        page.push_back({row.value(0), LineSize, StepColumn, down});
        page.push_back({row.value(1), LineSize, SalaryColumn, down});
        page.push_back({row.value(2), LineSize, NetColumn, down});
    }
    const int width = int((PageWidthCm - AboutFromRightCm - MarginCm) / characterCm(AboutSize));
    double down = HeadingsCm;
    for (const QString &about : steps.about) {
        for (const QString &line : wrapped(about, width)) {
            page.push_back({line, AboutSize, AboutFromRightCm, down});
            down += pitchCm(AboutSize);
        }
    }
    return page;
}

} // namespace print
