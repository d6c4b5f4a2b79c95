#pragma once
// Saving what the program shows to a file the user chooses: a table as CSV
// or PDF, printed pages as PDF.

#include "core/output/scale_page.h"
#include "core/output/table_export.h"

#include <QString>

#include <initializer_list>
#include <optional>

class QWidget;

namespace saving {

enum class Format { Csv, Pdf };

struct Place {
    QString path;
    Format format;
};

// Asks with a save dialog where to save, in one of `formats`, proposing
// `name`; the proposed suffix follows the format the user picks. Folder
// paths read left to right even in the right-to-left dialog, as they are
// written. Nothing when the user cancels.
std::optional<Place> askPlace(QWidget *parent, const QString &caption, const QString &name,
                              std::initializer_list<Format> formats);

// Asks where to save the table, as CSV or as PDF (its pages as printed,
// print::tablePages), proposing what the table is with today's Hijri date
// (exporting::proposedFileName), and writes it there. A file that cannot be
// written is reported, never passed over.
void saveTable(QWidget *parent, const exporting::Table &table, const QString &what);

// Asks where to save the pages as a PDF file, proposing `name`, and writes
// them; a failure is reported. True when the file was written.
bool savePdf(QWidget *parent, const print::Document &document, const QString &name);

} // namespace saving
