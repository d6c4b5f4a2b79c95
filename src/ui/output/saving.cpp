#include "ui/output/saving.h"

#include "core/output/table_pages.h"
#include "ui/controls/messages.h"
#include "ui/output/printing.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace saving {
namespace {

struct FormatEntry {
    Format format;
    const char16_t *filter;
    const char16_t *suffix;
};
constexpr FormatEntry Formats[] = {
    {Format::Csv, u"جدول بيانات CSV (*.csv)", u"csv"},
    {Format::Pdf, u"مستند PDF (*.pdf)", u"pdf"},
};

const FormatEntry &entryOf(Format format)
{
    for (const FormatEntry &entry : Formats)
        if (entry.format == format)
            return entry;
    return Formats[0];
}

// The name with the suffix of a format in place of the suffix of another;
// any other name gets the suffix added.
QString withSuffix(const QString &name, const QString &suffix)
{
    const QString present = QFileInfo(name).suffix();
    for (const FormatEntry &entry : Formats)
        if (present.compare(QString::fromUtf16(entry.suffix), Qt::CaseInsensitive) == 0)
            return name.chopped(present.size()) + suffix;
    return name + QLatin1Char('.') + suffix;
}

void reportUnwritten(QWidget *parent, const QString &path)
{
    messages::tell(parent, QStringLiteral("تعذر حفظ الملف:\r\n") + path);
}

bool writePdf(const QString &path, const print::Document &document)
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    return print::paint(pdf, document);
}

bool writeCsv(const QString &path, const exporting::Table &table)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(exporting::csv(table)) >= 0 && file.commit();
}

} // namespace

std::optional<Place> askPlace(QWidget *parent, const QString &caption, const QString &name,
                              std::initializer_list<Format> formats)
{
    QStringList filters;
    for (Format format : formats)
        filters << QString::fromUtf16(entryOf(format).filter);
    const Format first = formats.size() > 0 ? *formats.begin() : Format::Pdf;

    // The documents folder to start with, or the home folder where there is
    // none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QFileDialog dialog(parent, caption, folder, filters.join(QStringLiteral(";;")));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromUtf16(entryOf(first).suffix));
    dialog.selectFile(withSuffix(name, dialog.defaultSuffix()));
    if (auto *folder = dialog.findChild<QWidget *>(QStringLiteral("lookInCombo")))
        folder->setLayoutDirection(Qt::LeftToRight);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, formats](const QString &filter) {
        for (Format format : formats) {
            const FormatEntry &entry = entryOf(format);
            if (filter != QString::fromUtf16(entry.filter))
                continue;
            dialog.setDefaultSuffix(QString::fromUtf16(entry.suffix));
            if (auto *typed = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                dialog.selectFile(withSuffix(typed->text(), dialog.defaultSuffix()));
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    // A suffix the user typed decides; otherwise the chosen filter does.
    const QString path = dialog.selectedFiles().constFirst();
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (Format format : formats)
        if (suffix == QString::fromUtf16(entryOf(format).suffix))
            return Place{path, format};
    for (Format format : formats)
        if (dialog.selectedNameFilter() == QString::fromUtf16(entryOf(format).filter))
            return Place{path, format};
    return Place{path, first};
}

void saveTable(QWidget *parent, const exporting::Table &table, const QString &what)
{
    const QString name = exporting::proposedFileName(what, QDate::currentDate(), u"csv");
    const auto place = askPlace(parent, QStringLiteral("حفظ الجدول"), name, {Format::Csv, Format::Pdf});
    if (!place)
        return;
    const bool written = place->format == Format::Csv ? writeCsv(place->path, table)
                                                      : writePdf(place->path, print::tablePages(table));
    if (!written)
        reportUnwritten(parent, place->path);
}

bool savePdf(QWidget *parent, const print::Document &document, const QString &name)
{
    const auto place = askPlace(parent, QStringLiteral("حفظ بصيغة PDF"), name, {Format::Pdf});
    if (!place)
        return false;
    if (writePdf(place->path, document))
        return true;
    reportUnwritten(parent, place->path);
    return false;
}

} // namespace saving
