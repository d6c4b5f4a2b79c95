#include "ui/session/remembered.h"

#include "core/numbers/numbers.h"
#include "core/output/file_saving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <map>
#include <set>

namespace remembered {
namespace {

// How long after a change it is written: long enough to gather the changes
// of one action, short enough that nothing waits on an ending program.
constexpr int WriteDelayMs = 400;

struct Store {
    bool loaded = false;
    std::map<QString, QStringList> values; // one text, or a list of them
    // The keys this program set or forgot since its last write, and whether
    // it forgot everything: only these are its to change in the file, where
    // another instance may have written others since it read them.
    std::set<QString> changed;
    bool forgotAll = false;
    bool unwritten = false;
    bool writeAsked = false;
    bool failureReported = false;
    QString path;
    // Why the file there is left alone: one that exists but cannot be read
    // (a mode without reading, a folder, a device or fifo, which would stop
    // the start waiting on it) is never written over, its values unknown.
    QString untouchable;
};

// Why a settings file that exists cannot be read as one; empty for a
// readable regular file or none at all.
QString whyUnreadable(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return {};
    if (!file.isFile())
        return QStringLiteral("ملف الإعدادات ليس ملفاً عادياً بل مجلد أو جهاز، فلم يُقرأ ولن يُكتب فوقه: ") + path;
    if (!file.isReadable())
        return QStringLiteral("تعذرت قراءة ملف الإعدادات، فبدأ البرنامج بإعداداته الأولى ولن يُكتب فوق الملف: ") + path;
    return {};
}

std::map<QString, QStringList> readFile(const QString &path)
{
    std::map<QString, QStringList> values;
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString &key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        // A list comes back as a list; one text, or a number written by
        // an earlier version, as a text.
        values[key] = value.metaType().id() == QMetaType::QStringList || value.metaType().id() == QMetaType::QVariantList
                          ? value.toStringList()
                          : QStringList{value.toString()};
    }
    return values;
}

Store &store()
{
    static Store s;
    if (!s.loaded) {
        s.loaded = true;
        // The path is QSettings' own for the user's settings, worked out
        // before anything opens the file: QSettings reads it as it is made,
        // and would wait on a fifo there.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (!QCoreApplication::organizationName().isEmpty())
            folder += u'/' + QCoreApplication::organizationName();
        s.path = folder + u'/' + QCoreApplication::applicationName() + QStringLiteral(".conf");
        s.untouchable = whyUnreadable(s.path);
        if (!s.untouchable.isEmpty())
            return s;
        s.values = readFile(s.path);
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

// A key as the settings file holds it, encoded as QSettings encodes it: a
// character outside the plainest ones as %XX, or %UXXXX beyond Latin-1, so
// that a line break or a bracket in a key cannot start a line or a section
// of its own.
QString fileKey(QStringView key)
{
    QString written;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                           || u == u'_' || u == u'-' || u == u'.' || u == u'/';
        if (plain)
            written += c;
        else if (u < 0x100)
            written += QStringLiteral("%%1").arg(int(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            written += QStringLiteral("%U%1").arg(int(u), 4, 16, QLatin1Char('0')).toUpper();
    }
    return written;
}

QByteArray fileContents(const std::map<QString, QStringList> &values)
{
    std::map<QString, QStringList> sections;
    for (const auto &[key, texts] : values) {
        const qsizetype slash = key.indexOf(u'/');
        const QString section = slash < 0 ? QStringLiteral("General") : fileKey(key.left(slash));
        QStringList written;
        for (const QString &text : texts)
            written << fileValue(text);
        sections[section] << fileKey(QStringView(key).mid(slash + 1)) + u'=' + written.join(QStringLiteral(", "));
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
    s.changed.insert(key.toString());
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
    if (store().values.erase(key.toString()) > 0) {
        store().changed.insert(key.toString());
        writeSoon();
    }
}

void forgetAll()
{
    if (!store().values.empty()) {
        store().values.clear();
        store().changed.clear();
        store().forgotAll = true;
        writeSoon();
    }
}

bool writeNow()
{
    Store &s = store();
    if (!s.unwritten)
        return true;
    QString why = s.untouchable;
    if (why.isEmpty()) {
        // Another instance may have written since this one read: its keys
        // are kept, and only the keys changed here are written over, one
        // instance at a time. Where no lock can be made (a full disk), the
        // write goes on and says why it failed.
        QDir().mkpath(QFileInfo(s.path).absolutePath());
        QLockFile lock(s.path + QStringLiteral(".lock"));
        lock.tryLock(2000);
        std::map<QString, QStringList> merged = s.forgotAll ? s.values : readFile(s.path);
        for (const QString &key : s.changed) {
            const auto ours = s.values.find(key);
            if (ours == s.values.end())
                merged.erase(key);
            else
                merged[key] = ours->second;
        }
        why = writeWhole(s.path, fileContents(merged));
    }
    if (why.isEmpty()) {
        s.unwritten = false;
        s.changed.clear();
        s.forgotAll = false;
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
