#pragma once
// Printing: the pages painted on a printer or into a PDF file, and Qt's
// print preview, from which the user prints on a printer of his choice or
// saves the pages as PDF.

#include "core/output/scale_page.h"

#include <QByteArray>
#include <QFont>
#include <QPrinterInfo>

class QPrinter;
class QWidget;

namespace print {

// The face the pages are painted in. The one the step table's page asks for
// is not installed anywhere; the Arabic face of the program stands in for
// it.
QFont pageFont(double pointSize, bool bold = false);

// Paints every page of the document on a printer (paper or PDF), each on a
// sheet of its own in the document's orientation, positions from the page's
// edges. False when the printer could not be started.
bool paint(QPrinter &printer, const Document &document);

// The document as a PDF file, held in memory until it is saved whole: the
// same pages paint() puts on a PDF printer.
QByteArray pdf(const Document &document);

// Shows the document in Qt's print preview, starting with `printer`
// (normally the system's default): its Print button asks which printer to
// print on, and "حفظ بصيغة PDF" saves the same pages as a PDF file, proposed
// under `pdfName`, whether or not a printer exists. Printing to a file
// from the print dialog saves the same PDF as the button does. A page that
// cannot be printed or saved is reported, never passed over.
void preview(QWidget *parent, const Document &document, const QString &pdfName,
             const QPrinterInfo &printer = QPrinterInfo::defaultPrinter());

} // namespace print
