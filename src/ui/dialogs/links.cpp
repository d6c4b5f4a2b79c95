/*
 * Opens links through the desktop and starts a calculator, reporting failure as false. Text links
 * pass through the QUrl overload, which also tells the user. A calculator failure shows no message
 * here.
 */
#include "ui/dialogs/links.h"

#include "ui/controls/messages.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace links {

bool openLink(QWidget *parent, const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    messages::tell(parent, QStringLiteral("تعذر فتح الرابط:\r\n") + url.toString());
    return false;
}

bool openLink(QWidget *parent, QStringView link)
{
    return openLink(parent, QUrl(link.toString()));
}

QString calculatorProgram(System system, const ExecutableLookup &find)
{
    if (system == System::Windows)
        return QStringLiteral("Calc.exe");
    // The first name that find resolves wins, so the order of DesktopCalculators is the order of
    // preference.
    for (QStringView name : DesktopCalculators) {
        const QString path = find(name.toString());
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool startSystemCalculator()
{
#ifdef Q_OS_WIN
    constexpr System system = System::Windows;
#else
    constexpr System system = System::Other;
#endif
    const QString program = calculatorProgram(system, [](const QString &name) {
        return QStandardPaths::findExecutable(name);
    });
    if (program.isEmpty())
        return false;

    QProcess calculator;
    calculator.setProgram(program);
#ifdef Q_OS_WIN
    // The calculator opens maximised.
    calculator.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        // Windows ignores wShowWindow unless this flag is set.
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_SHOWMAXIMIZED;
    });
#endif
    // A detached process outlives the local QProcess, so returning does not end the calculator;
    // true means only that it started.
    return calculator.startDetached();
}

} // namespace links
