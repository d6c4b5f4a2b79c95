#pragma once
// What the program remembers between runs: the edition and the law chosen,
// the position, the zoom, the planner's inputs. The settings file is read
// once, at the first question; the values live in memory from then on.
//
// A change is written shortly after it is made, off the path of the action
// that made it, and whatever is still unwritten when the program ends (its
// last window closed, a signal to end, the end of the session) is written by
// the same function. Nothing is written while nothing changed: a start and a
// close leave the file as it was. The file is written whole or not at all
// (saving::writeFile): a failed write leaves the old file as it was, and
// the program says so once (failed) and goes on.

#include <QObject>
#include <QString>
#include <QStringView>

#include <vector>

namespace remembered {

// A number remembered under `key`, held within [lowest, highest]; `fallback`
// when none is remembered or what is remembered is no number.
int number(QStringView key, int fallback, int lowest, int highest);

// A text remembered under `key`, `fallback` when none is.
QString text(QStringView key, const QString &fallback = {});

// Whether anything is remembered under `key`.
bool contains(QStringView key);

// Whole numbers remembered as a list under `key`, those outside [lowest,
// highest] or not numbers left out; none when nothing is remembered.
std::vector<int> numbers(QStringView key, int lowest, int highest);

// Remembers a value under `key` ("group/name"); written shortly after.
void setNumber(QStringView key, int value);
void setText(QStringView key, const QString &value);
void setNumbers(QStringView key, const std::vector<int> &values);

// Forgets `key`, or everything; written shortly after.
void forget(QStringView key);
void forgetAll();

// Writes what changed since the last write, now. True when the file holds
// every value remembered (nothing was waiting, or it was written).
bool writeNow();

// The settings file's path.
QString filePath();

// Reports on the settings file to whoever shows them: failed() once, the
// first time the file cannot be written, with the reason in words.
class Reports : public QObject
{
    Q_OBJECT
signals:
    void failed(const QString &why);
};
Reports &reports();

} // namespace remembered
