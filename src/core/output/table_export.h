#pragma once
// A table as it leaves the program (saved as CSV or PDF, copied to the
// clipboard): its title, a header row, one row per line of the table, every
// cell the text the window shows, and the lines that say where its figures
// come from.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace exporting {

struct Table {
    QString title;                 // " سلم رواتب موظف رسمي (المرتبة الخامسة)"
    QStringList header;            // one heading per column, right to left
    std::vector<QStringList> rows; // each as many cells as the header
    QStringList about;             // see aboutLines
};

// What every exported table says of itself.
struct Source {
    QString scaleName;        // "سلم 1426هـ" or "سلم 1432هـ"
    QString scaleDate;        // the scale's date as the About window gives it
    QString costOfLivingRate; // "15%", or empty where the scale has none
    QDateTime exportedAt;
};

// The lines that say where a table comes from: the program's name, the
// scale with its date, the Hijri and Gregorian date of the export and the
// cost-of-living rate used.
QStringList aboutLines(const Source &source);

} // namespace exporting
