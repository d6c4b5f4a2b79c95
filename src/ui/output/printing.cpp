#include "ui/output/printing.h"

#include "ui/controls/appearance.h"
#include "ui/controls/messages.h"
#include "ui/output/saving.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <QToolBar>

namespace print {
namespace {

constexpr double CmPerInch = 2.54;

constexpr int PdfDotsPerInch = 1200; // a PDF printer's in QPrinter::HighResolution
const QString DocumentName = QStringLiteral("Tarvelo");

// A4 in the document's orientation, painted from the sheet's edges.
void prepareSheet(QPagedPaintDevice &device, const Document &document)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF());
}

void preparePage(QPrinter &printer, const Document &document)
{
    prepareSheet(printer, document);
    printer.setFullPage(true);
    printer.setDocName(DocumentName);
}

// Laid out here, right to left, and painted as glyphs placed where the
// layout put them. Qt's print preview records a page's texts and lays each
// piece out again left to right when it shows the page, so a bracket or a
// dash between Arabic words would change sides there; placed glyphs keep the
// preview as the printed page and the PDF read.
void paintText(QPainter &painter, const PageText &text, double pageWidth, double dotsPerCm)
{
    const QFont font = pageFont(text.pointSize, text.bold);
    const double right = pageWidth - text.fromRightCm * dotsPerCm;
    const double down = text.downCm * dotsPerCm;
    const bool cell = text.widthCm > 0;
    const double width = cell ? text.widthCm * dotsPerCm : right;
    const double left = right - width;

    QTextOption option(cell ? Qt::AlignHCenter : Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(cell ? QTextOption::WordWrap : QTextOption::NoWrap);
    QString written = text.text;
    written.replace(u'\n', cell ? QChar::LineSeparator : QChar(u' '));
    QTextLayout layout(written, font, painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    double lineTop = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lineTop));
        lineTop += line.height();
        if (!cell)
            break;
    }
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        painter.drawGlyphRun(QPointF(left, down), run);
}

} // namespace

QFont pageFont(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("ms sans seirf"), QStringLiteral("Noto Sans Arabic UI"),
                      QStringLiteral("Noto Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {

bool paintPages(QPagedPaintDevice &device, int dotsPerInch, const Document &document)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.setPen(Qt::black);
    const double dotsPerCm = dotsPerInch / CmPerInch;
    const double pageWidth = document.widthCm() * dotsPerCm;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        if (p > 0 && !device.newPage())
            return false;
        for (const PageText &text : document.pages[p])
            paintText(painter, text, pageWidth, dotsPerCm);
    }
    return painter.end();
}

// The print dialog's "print to file": the printer has a file name, and its
// engine is not the preview's, which records the pages as pictures on the
// same printer.
bool printsToFile(const QPrinter &printer)
{
    return !printer.outputFileName().isEmpty() && printer.paintEngine()->type() != QPaintEngine::Picture;
}

// The preview's Print on a printer: Qt's print dialog, in the frame of the
// program's dialogs, then the pages to the printer chosen and the preview
// closed, as the preview itself does it. Printing to a file keeps Qt's way.
void printFromPreview(QPrintPreviewDialog &dialog, QToolBar &toolbar, QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return;
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *action : toolbar.actions()) {
        if (action->text() != print)
            continue;
        QObject::disconnect(action, nullptr, &dialog, nullptr);
        QObject::connect(action, &QAction::triggered, &dialog, [&dialog, &printer] {
            QPrintDialog choose(&printer, &dialog);
            choose.setWindowFlags(ui::DialogFrame);
            if (choose.exec() != QDialog::Accepted)
                return;
            if (auto *pages = dialog.findChild<QPrintPreviewWidget *>())
                pages->print();
            dialog.accept();
        });
    }
}

} // namespace

bool paint(QPrinter &printer, const Document &document)
{
    preparePage(printer, document);
    return paintPages(printer, printer.resolution(), document);
}

QByteArray pdf(const Document &document)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfDotsPerInch);
        writer.setTitle(DocumentName);
        prepareSheet(writer, document);
        if (!paintPages(writer, writer.resolution(), document))
            return {};
    }
    return bytes;
}

namespace {

// The preview's own page set-up would turn pages that are laid out for one
// orientation; the document decides it. Qt names these actions only by
// their (translated) texts.
void withoutPageSetUp(QToolBar *toolbar)
{
    const QString names[] = {QCoreApplication::translate("QPrintPreviewDialog", "Portrait"),
                             QCoreApplication::translate("QPrintPreviewDialog", "Landscape"),
                             QCoreApplication::translate("QPrintPreviewDialog", "Page setup")};
    for (QAction *action : toolbar->actions())
        for (const QString &name : names)
            if (action->text() == name)
                action->setVisible(false);
}

} // namespace

void preview(QWidget *parent, const Document &document, const QString &pdfName, const QPrinterInfo &printerInfo)
{
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    preparePage(printer, document);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    dialog.setWindowFlags(ui::DialogFrame);
    // Large enough to read a page whole.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    dialog.resize(screen->availableSize() * 4 / 5);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *target) {
        if (printsToFile(*target)) {
            saving::writeOrTell(&dialog, target->outputFileName(), pdf(document));
            return;
        }
        if (!paint(*target, document))
            messages::tell(&dialog, QStringLiteral("تعذرت الطباعة على الطابعة ") + target->printerName());
    });

    if (auto *toolbar = dialog.findChild<QToolBar *>()) {
        withoutPageSetUp(toolbar);
        printFromPreview(dialog, *toolbar, printer);
        auto *savePdf = new QAction(QStringLiteral("حفظ بصيغة PDF"), &dialog);
        savePdf->setObjectName(QStringLiteral("SavePdf"));
        savePdf->setToolTip(QStringLiteral("حفظ الصفحات في ملف PDF"));
        toolbar->addSeparator();
        toolbar->addAction(savePdf);
        QObject::connect(savePdf, &QAction::triggered, &dialog, [&] {
            if (saving::savePdf(&dialog, document, pdfName))
                dialog.accept();
        });
    }
    dialog.exec();
}

} // namespace print
