#pragma once
// The program's links and the system calculator.
//
// The four link targets are the program's only settings and live here, in
// one place. A link is handed to the desktop, which opens it with the user's
// default web browser or mail program; nothing goes through a shell. When
// the desktop cannot open a link (no browser, no mail program) the user is
// told so, with the address, which he can then open by hand.

#include <QString>
#include <QStringView>

#include <array>
#include <functional>

class QUrl;
class QWidget;

namespace links {

// The download page of the latest version.
inline constexpr QStringView DownloadPageLink = u"https://tarvelo.example/dlm/download.php?id=7";
// The web site of the program's makers.
inline constexpr QStringView HomeSiteLink = u"https://tarvelo.example/";
// The program's discussion forum.
inline constexpr QStringView ForumLink = u"https://tarvelo.example/vb/index.php";
// The mail box for remarks and suggestions.
inline constexpr QStringView FeedbackMailLink = u"mailto:feedback@tarvelo.example";

// Opens a link with the user's default program. When the desktop cannot
// open it, a message over `parent` says so and gives the address:
// "تعذر فتح الرابط:" and the link on the next line. True when it opened.
bool openLink(QWidget *parent, const QUrl &url);
bool openLink(QWidget *parent, QStringView link);

// The calculator programs of the common Linux and Unix desktops, in the
// order they are looked for.
inline constexpr std::array<QStringView, 6> DesktopCalculators{
    u"gnome-calculator", u"kcalc", u"galculator", u"qalculate-gtk", u"speedcrunch", u"xcalc",
};

// Finds a program by name and gives its full path, or an empty text when it
// is not there (QStandardPaths::findExecutable in the program).
using ExecutableLookup = std::function<QString(const QString &name)>;

enum class System { Windows, Other };

// The calculator to start: on Windows the system's "Calc.exe"; elsewhere the
// path of the first desktop calculator the lookup finds, or an empty text
// when there is none.
QString calculatorProgram(System system, const ExecutableLookup &find);

// Starts the system calculator as a program of its own, without a shell.
// Nothing happens when no calculator is found or it cannot be started;
// the result tells whether one was started.
bool startSystemCalculator();

} // namespace links
