#include "core/output/scale_page.h"

namespace print {
namespace {

constexpr double TitleSize = 16;
constexpr double LineSize = 14;
constexpr double NoteSize = 11;
constexpr double StepColumn = 2, SalaryColumn = 4, NetColumn = 6;

QString namedEdition(const QString &edition)
{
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

std::vector<PageText> scalePage(const QString &category, const QString &grade, const QString &netHeading,
                                const QStringList &steps, const QStringList &basics, const QStringList &nets,
                                const QString &edition, const QStringList &notes)
{
    std::vector<PageText> page;
    page.push_back({scaleTitle(category, grade, edition), TitleSize, 2, 1});
    page.push_back({QStringLiteral("الدرجة"), LineSize, StepColumn, 2});
    page.push_back({QStringLiteral("الراتب"), LineSize, SalaryColumn, 2});
    page.push_back({netHeading, LineSize, NetColumn, 2});
    for (int i = 0; i < steps.size(); ++i) {
        const double down = i + 3;
        page.push_back({steps.value(i), LineSize, StepColumn, down});
        page.push_back({basics.value(i), LineSize, SalaryColumn, down});
        page.push_back({nets.value(i), LineSize, NetColumn, down});
    }
    for (int i = 0; i < notes.size(); ++i)
        page.push_back({notes[i], NoteSize, StepColumn, double(steps.size() + 4 + i)});
    return page;
}

} // namespace print
