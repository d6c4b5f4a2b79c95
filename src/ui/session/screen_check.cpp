/*
 * Two checks run in order, and the first that fails gives the message: the platform asked for must
 * be among the plugins found on disk, and, for xcb alone, the display must accept a connection. An
 * empty string means that no obstacle was found. Doubt counts as no obstacle: when no plugin is
 * found, or the X client library or one of its functions is missing, that check is passed over and
 * the toolkit is left to speak.
 */
#include "ui/session/screen_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace screen {
namespace {

// The X server's client library, as the toolkit's X platform loads it; asked
// whether the display answers.
bool displayAnswers(const QByteArray &display)
{
    // The 1 asks for libxcb.so.1, the runtime library's name. Loading it here keeps the program
    // from having to link to it.
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return true; // the toolkit will say what is missing
    // xcb_connect reports a failure through the connection's error state, not by a null pointer,
    // so the connection must be asked, and then closed even when it failed.
    void *connection = connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
}

// The platforms the toolkit has plugins for: "xcb", "offscreen", …
QStringList installedPlatforms()
{
    QStringList names;
    QStringList folders = QCoreApplication::libraryPaths();
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders.prepend(own);
    for (const QString &folder : folders) {
        // A folder may be the platforms folder itself or the one above it; both are accepted.
        const QString platforms = QFileInfo(folder).fileName() == QLatin1String("platforms")
                                      ? folder
                                      : folder + QStringLiteral("/platforms");
        for (QString file : QDir(platforms).entryList({QStringLiteral("libq*.so")}, QDir::Files)) {
            file = file.mid(4).chopped(3); // libqxcb.so -> xcb
            if (const qsizetype dash = file.indexOf(u'-'); dash > 0)
                file.truncate(dash); // libqwayland-egl.so -> wayland
            // Several files can shorten to one name, as libqwayland-egl.so and
            // libqwayland-generic.so do, and the message should list it once.
            if (!names.contains(file))
                names << file;
        }
    }
    return names;
}

QString told(const QString &arabic, const QString &english)
{
    return QStringLiteral("لا توجد شاشة: ") + arabic + u'\n' + QStringLiteral("No display: ") + english
           + u'\n';
}

} // namespace

QString whyNone(const QString &platform, const QString &display)
{
    QString asked = platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform;
    // The first platform of a list tried in turn, without its options.
    asked = asked.section(u';', 0, 0).section(u':', 0, 0).trimmed();
    // With no platform named, xcb is assumed, so the display is checked too.
    if (asked.isEmpty())
        asked = QStringLiteral("xcb");

    const QStringList installed = installedPlatforms();
    // An empty list says only that the search found nothing, so it refuses no platform.
    if (!installed.isEmpty() && !installed.contains(asked))
        return told(QStringLiteral("المنصة \"%1\" غير موجودة؛ المتاح: %2. استعمل -platform xcb على شاشة، "
                                   "أو -platform offscreen بلا شاشة.")
                        .arg(asked, installed.join(QStringLiteral("، "))),
                    QStringLiteral("there is no platform \"%1\"; installed: %2. Use -platform xcb on a screen, "
                                   "or -platform offscreen without one.")
                        .arg(asked, installed.join(QStringLiteral(", "))));
    // The other platforms are not judged by DISPLAY: "offscreen" with its plugin installed ends
    // here.
    if (asked != QLatin1String("xcb"))
        return {};

    const QString shown = display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display;
    if (shown.isEmpty())
        return told(QStringLiteral("متغير البيئة DISPLAY غير مضبوط. شغّل البرنامج في جلسة رسومية، أو اضبط "
                                   "DISPLAY، أو استعمل -platform offscreen للعمل بلا شاشة."),
                    QStringLiteral("the DISPLAY environment variable is not set. Run the program in a graphical "
                                   "session, set DISPLAY, or use -platform offscreen to run without a screen."));
    if (!displayAnswers(shown.toLocal8Bit()))
        return told(QStringLiteral("تعذر الاتصال بالعرض \"%1\" (DISPLAY). تحقق من DISPLAY، أو استعمل "
                                   "-platform offscreen للعمل بلا شاشة.")
                        .arg(shown),
                    QStringLiteral("cannot connect to display \"%1\" (DISPLAY). Check DISPLAY, or use "
                                   "-platform offscreen to run without a screen.")
                        .arg(shown));
    return {};
}

} // namespace screen
