#include "ui/session/remembered.h"

#include "core/numbers/numbers.h"
#include "core/output/file_saving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <map>

namespace remembered {
namespace {

// How long after a change it is written: long enough to gather the changes
// of one action, short enough that nothing waits on an ending program.
constexpr int WriteDelayMs = 400;

struct Store {
    bool loaded = false;
    std::map<QString, QStringList> values; // one text, or a list of them
    bool unwritten = false;
    bool writeAsked = false;
    bool failureReported = false;
    QString path;
};

Store &store()
{
    static Store s;
    if (!s.loaded) {
        s.loaded = true;
        const QSettings settings;
        s.path = settings.fileName();
        for (const QString &key : settings.allKeys()) {
            const QVariant value = settings.value(key);
            // A list comes back as a list; one text, or a number written by
            // an earlier version, as a text.
            s.values[key] = value.metaType().id() == QMetaType::QStringList || value.metaType().id() == QMetaType::QVariantList
                                ? value.toStringList()
                                : QStringList{value.toString()};
        }
    }
    return s;
}

// The values as the settings file holds them: a [section] for each key's
// first part, texts outside the plainest characters quoted, lists separated
// by commas; as QSettings reads and writes them.
QString fileValue(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:+-]*$"));
    if (plain.match(text).hasMatch())
        return text;
    QString quoted = text;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")).replace(u'\n', QStringLiteral("\\n"));
    return u'"' + quoted + u'"';
}

QByteArray fileContents(const std::map<QString, QStringList> &values)
{
    std::map<QString, QStringList> sections;
    for (const auto &[key, texts] : values) {
        const qsizetype slash = key.indexOf(u'/');
        const QString section = slash < 0 ? QStringLiteral("General") : key.left(slash);
        QStringList written;
        for (const QString &text : texts)
            written << fileValue(text);
        sections[section] << key.mid(slash + 1) + u'=' + written.join(QStringLiteral(", "));
    }
    QString contents;
    for (const auto &[section, lines] : sections)
        contents += (contents.isEmpty() ? QString() : QStringLiteral("\n")) + u'[' + section + QStringLiteral("]\n")
                    + lines.join(u'\n') + u'\n';
    return contents.toUtf8();
}

// Writes the settings file whole, or leaves the old one as it was; the
// reason when it could not. The settings folder is made at the first write.
QString writeWhole(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::optional<saving::Failure> failure = saving::writeFile(path, bytes);
    return failure ? saving::reasonOf(*failure) : QString();
}

void writeSoon()
{
    Store &s = store();
    s.unwritten = true;
    if (s.writeAsked || !QCoreApplication::instance())
        return;
    s.writeAsked = true;
    QTimer::singleShot(WriteDelayMs, QCoreApplication::instance(), [] {
        store().writeAsked = false;
        writeNow();
    });
}

void put(QStringView key, const QStringList &texts)
{
    Store &s = store();
    const auto found = s.values.find(key.toString());
    if (found != s.values.end() && found->second == texts)
        return;
    s.values[key.toString()] = texts;
    writeSoon();
}

} // namespace

int number(QStringView key, int fallback, int lowest, int highest)
{
    const Store &s = store();
    const auto found = s.values.find(key.toString());
    if (found == s.values.end() || found->second.size() != 1)
        return fallback;
    bool isNumber = false;
    const double value = found->second.constFirst().trimmed().toDouble(&isNumber);
    return isNumber ? num::wholeWithin(value, lowest, highest) : fallback;
}

QString text(QStringView key, const QString &fallback)
{
    const Store &s = store();
    const auto found = s.values.find(key.toString());
    return found == s.values.end() ? fallback : found->second.join(QStringLiteral(", "));
}

bool contains(QStringView key)
{
    return store().values.count(key.toString()) > 0;
}

std::vector<int> numbers(QStringView key, int lowest, int highest)
{
    std::vector<int> found;
    const Store &s = store();
    const auto entry = s.values.find(key.toString());
    if (entry == s.values.end())
        return found;
    for (const QString &text : entry->second) {
        bool isNumber = false;
        const double value = text.trimmed().toDouble(&isNumber);
        if (isNumber && value >= lowest && value <= highest && value == int(value))
            found.push_back(int(value));
    }
    return found;
}

void setNumber(QStringView key, int value)
{
    put(key, {QString::number(value)});
}

void setText(QStringView key, const QString &value)
{
    put(key, {value});
}

void setNumbers(QStringView key, const std::vector<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    put(key, texts);
}

void forget(QStringView key)
{
    if (store().values.erase(key.toString()) > 0)
        writeSoon();
}

void forgetAll()
{
    if (!store().values.empty()) {
        store().values.clear();
        writeSoon();
    }
}

bool writeNow()
{
    Store &s = store();
    if (!s.unwritten)
        return true;
    const QString why = writeWhole(s.path, fileContents(s.values));
    if (why.isEmpty()) {
        s.unwritten = false;
        return true;
    }
    if (!s.failureReported) {
        s.failureReported = true;
        emit reports().failed(why);
    }
    return false;
}

QString filePath()
{
    return store().path;
}

Reports &reports()
{
    static Reports r;
    return r;
}

} // namespace remembered
