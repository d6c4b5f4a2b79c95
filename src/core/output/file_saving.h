#pragma once
// Writing a saved file (a table as CSV or PDF, printed pages as PDF) so that
// nothing is lost: the whole file is in memory before the disk is touched,
// it goes into a file beside the target, and only a file written to its
// last byte replaces the old one. A failure leaves the old file as it was
// and says why.

#include <QByteArray>
#include <QString>

#include <optional>

namespace saving {

// Why a file could not be written, as the user is told.
enum class Cause {
    NoSpace,     // the disk (or the user's quota) is full
    ReadOnly,    // a read-only file, folder or disk, or no permission
    NameTooLong, // a name in the path, or the path, longer than the system allows
    NoFolder,    // the folder it goes into is not there
    NotAFile,    // the name is a folder, a device or a fifo, or a link to one
    Other,
};

struct Failure {
    Cause cause;
    QString systemText; // the system's own words for an Other cause
};

// The cause of a failed call from its errno value, with the system's text.
Failure failureOf(int error);

// Writes `bytes` as the file at `path`, replacing the file there only once
// every byte is written. A name that is there but is not a regular file is
// refused before anything is written: writing into a device may never end,
// and replacing it would put a file where the system keeps a device. A link
// to a regular file is written through: the file it names is replaced and
// the link stays. Nothing when the file was written whole.
std::optional<Failure> writeFile(const QString &path, const QByteArray &bytes);

// The sentence that says why, in the user's words:
// "لا توجد مساحة كافية على القرص".
QString reasonOf(const Failure &failure);

// The message for a file not saved: what failed, why, and the path.
//   تعذر حفظ الملف:
//   لا توجد مساحة كافية على القرص
//   /home/user/سلم رواتب.csv
QString unsavedMessage(const QString &path, const Failure &failure);

} // namespace saving
