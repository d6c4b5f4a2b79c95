#pragma once
// A table as it leaves the program (saved as CSV or PDF, copied to the
// clipboard): its title, a header row, one row per line of the table, every
// cell the text the window shows, and the lines that say where its figures
// come from.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace exporting {

// How a table stands on paper, printed or saved as PDF: in columns as wide
// as its cells (print::tablePages), or, a grade's step table, on the page
// the scale has always been printed on (print::scalePage).
enum class PageLayout { Columns, StepScale };

struct Table {
    QString title;                 // " سلم رواتب موظف رسمي (المرتبة الخامسة)"
    QStringList header;            // one heading per column, right to left
    std::vector<QStringList> rows; // each as many cells as the header
    QStringList about;             // see aboutLines
    PageLayout layout = PageLayout::Columns;
};

// What every exported table says of itself.
struct Source {
    QString scaleName;        // "سلم 1426هـ" or "سلم 1432هـ"
    QString scaleDate;        // the scale's date as the About window gives it
    QString costOfLivingRate; // "15%", or empty where the scale has none
    QDateTime exportedAt;
    // The retirement law the nets deduct under and its share: "التقاعد
    // المدني، حسم 9% من الأساسي"; empty where the table leaves it unsaid.
    QString retirement = {};
};

// The lines that say where a table comes from: the program's name, the
// scale with its date, the retirement law where the source names it, the
// Hijri and Gregorian date of the export and the cost-of-living rate used:
//   برنامج Tarvelo 4.3
//   السلم: سلم 1432هـ، بتاريخ 1432/06/25هـ
//   نظام التقاعد: التقاعد المدني، حسم 9% من الأساسي
//   تاريخ التصدير: 1448/07/07هـ الموافق 2026/12/16م
//   بدل غلاء المعيشة: لا يوجد في سلم 1432هـ
// or, on a scale with the allowance, "نسبة بدل غلاء المعيشة: 15%".
QStringList aboutLines(const Source &source);

// Where columns of a table come from sources of their own (two positions
// compared), named by their headings.
struct ColumnSource {
    QString column; // "الوظيفة الأولى"
    Source source;
};

// The lines of such a table: the program's name, each column's scale after
// the column's name ("السلم (الوظيفة الأولى): سلم 1426هـ، بتاريخ
// 1431/01/24هـ"), the retirement law where a column names it, the date of
// the export once, and the cost-of-living rate; the scale, the law and the
// rate each once where the columns agree, else each column's. Columns of
// one source give the lines of that source.
QStringList aboutLinesOfColumns(const std::vector<ColumnSource> &columns);

// The header as every export writes it: each heading without blanks before
// or after it, whatever the window's caption carries.
QStringList exportedHeader(const Table &table);

// The table as a CSV file (RFC 4180) that a spreadsheet opens with its
// Arabic intact: UTF-8 with a byte-order mark, lines ending CR LF, the header
// as the first and only header row, then the rows; after an empty line the
// title and the about lines, one a row. A cell holding a comma, a double
// quote or a line break is quoted, its quotes doubled.
QByteArray csv(const Table &table);

// The table as tab-separated text for the clipboard, which a spreadsheet
// pastes as cells: the header, the rows, an empty line, the title and the
// about lines, each line ending "\n". A tab or line break inside a cell
// becomes a space, since nothing can quote it there.
QString tabSeparated(const Table &table);

// The name a save dialog proposes: what the table is (the grade, the plan),
// the Hijri date of the day and the suffix (with or without its dot), every
// character that cannot stand in a file name on some system replaced by "-":
// "سلم رواتب المرتبة الخامسة 1448-07-07.csv".
QString proposedFileName(const QString &what, const QDate &day, QStringView suffix);

} // namespace exporting
