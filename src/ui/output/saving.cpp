/*
 * Turns a table or a set of printed pages into bytes and puts them in a file the user picks.
 * saveTable() and savePdf() run the same path: askPlace() shows the dialog and settles path and
 * format, the bytes are built only after that, and writeOrTell() writes them or shows why it could
 * not. The Formats table ties each format to its dialog filter and suffix, and both the dialog and
 * the reading of its answer go through it.
 */
#include "ui/output/saving.h"

#include "core/output/table_pages.h"
#include "ui/controls/appearance.h"
#include "ui/controls/messages.h"
#include "ui/output/printing.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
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

// A format without an entry falls back to the first one, CSV, so a new Format value needs its own
// line in Formats.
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
    // Only the part after the last dot counts, and chopping it leaves the dot: "plan.csv" becomes
    // "plan." and then "plan.pdf", while "plan.v2" becomes "plan.v2.pdf".
    const QString present = QFileInfo(name).suffix();
    for (const FormatEntry &entry : Formats)
        if (present.compare(QString::fromUtf16(entry.suffix), Qt::CaseInsensitive) == 0)
            return name.chopped(present.size()) + suffix;
    return name + QLatin1Char('.') + suffix;
}

// Linux file systems' longest name, in bytes.
constexpr qsizetype LongestName = 255;

// Qt's dialog keeps a name longer than the system allows to itself, and its
// Save button then does nothing; such a name is let through, for the save to
// say why it cannot be written.
class SaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        // The limit counts encoded bytes, not letters: in UTF-8 an Arabic letter takes two, so 128
        // of them make 256 and are already too long.
        if (files.size() == 1 && QFile::encodeName(QFileInfo(files.constFirst()).fileName()).size() > LongestName) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

QByteArray fileOf(const exporting::Table &table, Format format)
{
    return format == Format::Csv ? exporting::csv(table) : print::pdf(print::pagesOf(table));
}

bool writeOrTell(QWidget *parent, const QString &path, const QByteArray &bytes)
{
    // Empty bytes never reach writeFile(), so a file already at the path keeps its content.
    const std::optional<Failure> failure = bytes.isEmpty() ? Failure{Cause::Other, QStringLiteral("تعذر رسم الصفحات")}
                                         : writeFile(path, bytes);
    if (failure)
        messages::tell(parent, unsavedMessage(path, *failure));
    return !failure;
}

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
    SaveDialog dialog(parent, caption, folder, filters.join(QStringLiteral(";;")));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setWindowFlags(ui::DialogFrame);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromUtf16(entryOf(first).suffix));
    // Reads the default suffix back from the dialog, so it has to come after setDefaultSuffix().
    dialog.selectFile(withSuffix(name, dialog.defaultSuffix()));
    if (auto *folder = dialog.findChild<QWidget *>(QStringLiteral("lookInCombo")))
        folder->setLayoutDirection(Qt::LeftToRight);
    // The captured list still points at the caller's array, which outlives the dialog and with it
    // this connection.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, formats](const QString &filter) {
        for (Format format : formats) {
            const FormatEntry &entry = entryOf(format);
            if (filter != QString::fromUtf16(entry.filter))
                continue;
            dialog.setDefaultSuffix(QString::fromUtf16(entry.suffix));
            // Starts from the text in the name field, so a name the user has typed survives the
            // change of filter.
            if (auto *typed = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                dialog.selectFile(withSuffix(typed->text(), dialog.defaultSuffix()));
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    // A suffix the user typed decides; otherwise the chosen filter does.
    const QString path = dialog.selectedFiles().constFirst();
    // Lower case lets "PLAN.PDF" match; "plan.csv" typed under the PDF filter is saved as CSV when
    // CSV is among the formats.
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
    if (place)
        writeOrTell(parent, place->path, fileOf(table, place->format));
}

bool savePdf(QWidget *parent, const print::Document &document, const QString &name)
{
    const auto place = askPlace(parent, QStringLiteral("حفظ بصيغة PDF"), name, {Format::Pdf});
    // After a cancel the pages are not painted, and the result is false just as for a failed
    // write.
    return place && writeOrTell(parent, place->path, print::pdf(document));
}

} // namespace saving
