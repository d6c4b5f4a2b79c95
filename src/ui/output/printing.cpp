#include "ui/output/printing.h"

#include "ui/controls/messages.h"

#include <QFileDialog>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace print {
namespace {

constexpr double CmPerInch = 2.54;

// The face the page asks for is not installed anywhere; the Arabic face of
// the program stands in for it.
QFont pageFont(double pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("ms sans seirf"), QStringLiteral("Noto Sans Arabic UI"),
                      QStringLiteral("Noto Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(false);
    return font;
}

void preparePage(QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Tarvelo"));
}

} // namespace

bool paint(QPrinter &printer, const std::vector<PageText> &page)
{
    preparePage(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.setPen(Qt::black);
    const double dotsPerCm = printer.resolution() / CmPerInch;
    const double pageWidth = PageWidthCm * dotsPerCm;
    for (const PageText &line : page) {
        painter.setFont(pageFont(line.pointSize));
        const double right = pageWidth - line.fromRightCm * dotsPerCm;
        const QRectF box(0, line.downCm * dotsPerCm, right, 2 * dotsPerCm);
        painter.drawText(box, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine, line.text);
    }
    return painter.end();
}

namespace {

// Where to save the page, asked of the user; empty if cancelled. Folder
// paths read left to right even in the right-to-left dialog, as they are
// written.
QString pdfPathFromUser(QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("حفظ سلم الرواتب"), QString(), QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QStringLiteral("سلم الرواتب.pdf"));
    if (auto *folder = dialog.findChild<QWidget *>(QStringLiteral("lookInCombo")))
        folder->setLayoutDirection(Qt::LeftToRight);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void printOn(const QPrinterInfo &printerInfo, QWidget *parent, const std::vector<PageText> &page)
{
    if (printerInfo.isNull()) {
        if (!messages::ask(parent, QStringLiteral("لا توجد طابعة معرفة على هذا الجهاز.\r\n"
                                                  "هل تريد حفظ الصفحة نفسها في ملف PDF؟")))
            return;
        const QString path = pdfPathFromUser(parent);
        if (path.isEmpty())
            return;
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(path);
        if (!paint(pdf, page))
            messages::tell(parent, QStringLiteral("تعذر حفظ الملف:\r\n") + path);
        return;
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    if (!paint(printer, page))
        messages::tell(parent, QStringLiteral("تعذرت الطباعة على الطابعة ") + printerInfo.printerName());
}

} // namespace print
