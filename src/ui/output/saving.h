#pragma once
// Saving what the program shows to a file the user chooses: a table as CSV
// or PDF, printed pages as PDF.

#include "core/output/file_saving.h"
#include "core/output/scale_page.h"
#include "core/output/table_export.h"

#include <QByteArray>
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
// written. A name longer than the system allows is let through, for the
// save to say so. Nothing when the user cancels.
std::optional<Place> askPlace(QWidget *parent, const QString &caption, const QString &name,
                              std::initializer_list<Format> formats);

// The file a table is saved as: its CSV, or its pages as printed
// (print::pagesOf) as PDF.
QByteArray fileOf(const exporting::Table &table, Format format);

// Writes the file through writeFile() and, when it could not be written,
// tells the user why with the path. True when the file was written whole.
// Empty bytes are pages that could not be drawn and are never written.
bool writeOrTell(QWidget *parent, const QString &path, const QByteArray &bytes);

// Asks where to save the table, as CSV or as PDF (its pages as printed,
// print::pagesOf), proposing what the table is with today's Hijri date
// (exporting::proposedFileName), and writes it there. A file that cannot be
// written is reported, never passed over.
void saveTable(QWidget *parent, const exporting::Table &table, const QString &what);

// Asks where to save the pages as a PDF file, proposing `name`, and writes
// them; a failure is reported. True when the file was written.
bool savePdf(QWidget *parent, const print::Document &document, const QString &name);

} // namespace saving
