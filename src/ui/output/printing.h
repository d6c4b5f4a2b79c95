#pragma once
// Printing the step table page.

#include "core/output/scale_page.h"

#include <QPrinterInfo>

class QPrinter;
class QWidget;

namespace print {

// Paints the page on a printer (paper or PDF): A4 portrait, positions from
// the page's edges. False when the printer could not be started.
bool paint(QPrinter &printer, const std::vector<PageText> &page);

// Prints the page on the given printer, normally the system's default. When
// there is none, says so and offers to save the same page as a PDF file
// instead, at a place the user chooses. Failures are reported, never passed
// over in silence.
void printOn(const QPrinterInfo &printer, QWidget *parent, const std::vector<PageText> &page);

} // namespace print
