#include "core/output/file_saving.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace saving {
namespace {

// The cause of the call that just failed on `file`: errno as the failing
// call left it, read before anything else can change it, or the file's own
// error text where the system gave no number.
Failure lastFailure(const QFileDevice &file)
{
    const int error = errno;
    if (error != 0)
        return failureOf(error);
    return {Cause::Other, file.errorString()};
}

} // namespace

Failure failureOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {Cause::NoSpace, {}};
    case EROFS:
    case EACCES:
    case EPERM:
        return {Cause::ReadOnly, {}};
    case ENAMETOOLONG:
        return {Cause::NameTooLong, {}};
    case ENOENT:
    case ENOTDIR:
        return {Cause::NoFolder, {}};
    case EISDIR:
        return {Cause::NotAFile, {}};
    default:
        return {Cause::Other, QString::fromStdString(std::generic_category().message(error))};
    }
}

std::optional<Failure> writeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return Failure{Cause::NotAFile, {}};

    // Unbuffered: every write reaches the file at once and its failure is
    // seen where it happens, not in a last flush that the commit does not
    // check.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return lastFailure(file);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError
        || ::fsync(file.handle()) != 0) {
        const Failure failure = lastFailure(file);
        file.cancelWriting();
        return failure;
    }
    errno = 0;
    if (!file.commit())
        return lastFailure(file);
    return std::nullopt;
}

QString reasonOf(const Failure &failure)
{
    switch (failure.cause) {
    case Cause::NoSpace:
        return QStringLiteral("لا توجد مساحة كافية على القرص");
    case Cause::ReadOnly:
        return QStringLiteral("الملف للقراءة فقط");
    case Cause::NameTooLong:
        return QStringLiteral("الاسم أطول مما يسمح به النظام");
    case Cause::NoFolder:
        return QStringLiteral("المجلد غير موجود");
    case Cause::NotAFile:
        return QStringLiteral("الاسم ليس لملف عادي بل لمجلد أو جهاز");
    case Cause::Other:
        break;
    }
    return QStringLiteral("تعذرت الكتابة على القرص: ") + failure.systemText;
}

QString unsavedMessage(const QString &path, const Failure &failure)
{
    return QStringLiteral("تعذر حفظ الملف:\r\n") + reasonOf(failure) + QStringLiteral("\r\n") + path;
}

} // namespace saving
