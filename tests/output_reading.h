#pragma once
// Reading back what the program sent out: the text of a PDF file through
// pdftotext, and the X clipboard through xclip.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace reading {

// Runs a command and returns what it printed, keeping the event loop
// turning meanwhile: the clipboard's owner is this very process.
inline QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 20000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF in reading order: presentation forms folded back to
// letters and the direction marks of the extraction removed.
inline QString pdfText(const QString &path)
{
    QString text = output(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).normalized(QString::NormalizationForm_KC);
    static const QRegularExpression marks(QStringLiteral("[\u200E\u200F\u202A-\u202E]"));
    return text.remove(marks);
}

// The words of `line` (letters, digits and the marks inside a figure or a
// date) that `text` lacks. pdftotext reads a right-to-left line's
// punctuation and spaces out of place ("%15", "1من 2"), and a vowel mark
// where its glyph stands rather than after its letter ("المعّينون" for
// "المعيّنون"), so a line is checked word by word, without the marks.
inline QStringList missingWords(const QString &text, const QString &line)
{
    static const QRegularExpression between(QStringLiteral("[^\\p{L}\\p{N}\\p{Mn}./]+"));
    static const QRegularExpression marks(QStringLiteral("\\p{Mn}"));
    const QString bare = QString(text).remove(marks);
    QStringList missing;
    for (const QString &word : line.split(between, Qt::SkipEmptyParts))
        if (!bare.contains(QString(word).remove(marks)))
            missing << word;
    return missing;
}

// Every word of a PDF where it stands: "page 1: 56.69 28.35 101.20 44.10
// word", its box in points from the page's top left corner, in the order
// pdftotext -bbox reads them. Two files of the same pages give the same
// list.
inline QStringList pdfWordBoxes(const QString &path)
{
    static const QRegularExpression found(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const QString boxes = output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QStringList words;
    int page = 0;
    for (auto match = found.globalMatch(boxes); match.hasNext();) {
        const auto m = match.next();
        if (m.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        QString word = QStringLiteral("page %1:").arg(page);
        for (int edge = 1; edge <= 4; ++edge)
            word += u' ' + QString::number(m.captured(edge).toDouble(), 'f', 2);
        words << word + u' ' + m.captured(5);
    }
    return words;
}

// The number of pages of a PDF, 0 when pdfinfo cannot read it.
inline int pdfPages(const QString &path)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(output(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
}

inline QString clipboard()
{
    return output(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}

} // namespace reading
