#include "core/output/table_export.h"

#include "core/numbers/hijri.h"
#include "core/numbers/texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace exporting {
namespace {

// Whatever lines follow the rows of a table: the title and where it comes
// from, under an empty line that keeps them apart from the rows.
QStringList trailer(const Table &table)
{
    return QStringList{QString(), table.title} + table.about;
}

QString csvCell(QString cell)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[\",\r\n]"));
    if (!cell.contains(needsQuotes))
        return cell;
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

QString tabCell(QString cell)
{
    static const QRegularExpression breaks(QStringLiteral("\t|\r\n|\r|\n"));
    return cell.replace(breaks, QStringLiteral(" "));
}

// The cells of one line, each written by `cell`, between separators.
QString line(const QStringList &cells, QString (*cell)(QString), QChar separator, QStringView end)
{
    QStringList written;
    written.reserve(cells.size());
    for (const QString &text : cells)
        written << cell(text);
    return written.join(separator).append(end);
}

QString csvLine(const QStringList &cells)
{
    return line(cells, csvCell, u',', u"\r\n");
}

QString tabLine(const QStringList &cells)
{
    return line(cells, tabCell, u'\t', u"\n");
}

// Every line of the table written by `written`, the header first and the
// trailer last.
QString lines(const Table &table, QString (*written)(const QStringList &))
{
    QString text = written(exportedHeader(table));
    for (const QStringList &row : table.rows)
        text += written(row);
    for (const QString &after : trailer(table))
        text += written(QStringList{after});
    return text;
}

// The scale line of a source, "السلم: سلم 1426هـ، بتاريخ 1431/01/24هـ",
// with `whose` (" (الوظيفة الأولى)") after its first word.
QString scaleLine(const Source &source, const QString &whose)
{
    QString scale = QStringLiteral("السلم") + whose + QStringLiteral(": ") + source.scaleName;
    if (!source.scaleDate.isEmpty())
        scale += QStringLiteral("، بتاريخ ") + source.scaleDate;
    return scale;
}

QString exportedLine(const Source &source)
{
    const QDate day = source.exportedAt.date();
    return QStringLiteral("تاريخ التصدير: ") + hijri::text(hijri::fromGregorian(day)) + QStringLiteral("هـ الموافق ")
           + hijri::gregorianText(day) + QStringLiteral("م");
}

// "نظام التقاعد (الوظيفة الأولى): التقاعد المدني، حسم 9% من الأساسي".
QString lawLine(const Source &source, const QString &whose)
{
    return QStringLiteral("نظام التقاعد") + whose + QStringLiteral(": ") + source.retirement;
}

QString rateLine(const Source &source, const QString &whose)
{
    return source.costOfLivingRate.isEmpty()
               ? QStringLiteral("بدل غلاء المعيشة") + whose + QStringLiteral(": لا يوجد في ") + source.scaleName
               : QStringLiteral("نسبة بدل غلاء المعيشة") + whose + QStringLiteral(": ") + source.costOfLivingRate;
}

} // namespace

QStringList exportedHeader(const Table &table)
{
    QStringList header;
    for (const QString &heading : table.header)
        header << heading.trimmed();
    return header;
}

QStringList aboutLines(const Source &source)
{
    return aboutLinesOfColumns({{QString(), source}});
}

QStringList aboutLinesOfColumns(const std::vector<ColumnSource> &columns)
{
    if (columns.empty())
        return {};
    using Line = QString (*)(const Source &, const QString &);
    QStringList lines{texts::programTitle()};
    // A line every column has alike stands once, bare; else each column's
    // that has one, named.
    const auto onceOrEach = [&](const std::vector<ColumnSource> &of, Line line) {
        if (of.empty())
            return;
        const Source &first = of.front().source;
        const bool once = of.size() == columns.size()
                          && std::all_of(of.begin(), of.end(), [&](const ColumnSource &c) {
                                 return line(c.source, {}) == line(first, {});
                             });
        if (once)
            lines << line(first, {});
        else
            for (const ColumnSource &c : of)
                lines << line(c.source, QStringLiteral(" (") + c.column + u')');
    };
    std::vector<ColumnSource> namingTheLaw;
    std::copy_if(columns.begin(), columns.end(), std::back_inserter(namingTheLaw),
                 [](const ColumnSource &c) { return !c.source.retirement.isEmpty(); });
    onceOrEach(columns, scaleLine);
    onceOrEach(namingTheLaw, lawLine);
    lines << exportedLine(columns.front().source);
    onceOrEach(columns, rateLine);
    return lines;
}

QByteArray csv(const Table &table)
{
    // The byte-order mark tells a spreadsheet the file is UTF-8; without it
    // the Arabic opens as the system's code page.
    return QByteArrayLiteral("\xEF\xBB\xBF") + lines(table, csvLine).toUtf8();
}

QString tabSeparated(const Table &table)
{
    return lines(table, tabLine);
}

QString proposedFileName(const QString &what, const QDate &day, QStringView suffix)
{
    // Reserved on Windows or on every system (the separator, control
    // characters); a name saved here may be opened there.
    static const QRegularExpression reserved(QStringLiteral("[/\\\\:*?\"<>|\\x{0}-\\x{1F}]"));
    QString name = what.simplified(); // a tab or a line break is a space
    name.replace(reserved, QStringLiteral("-"));
    if (day.isValid())
        name += QLatin1Char(' ') + hijri::text(hijri::fromGregorian(day), u'-');
    if (suffix.startsWith(u'.'))
        suffix = suffix.mid(1);
    return name + QLatin1Char('.') + suffix.toString();
}

} // namespace exporting
