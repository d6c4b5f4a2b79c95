#include "ui/dialogs/links.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace links {

void openLink(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void openLink(QStringView link)
{
    openLink(QUrl(link.toString()));
}

QString calculatorProgram(System system, const ExecutableLookup &find)
{
    if (system == System::Windows)
        return QStringLiteral("Calc.exe");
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
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_SHOWMAXIMIZED;
    });
#endif
    return calculator.startDetached();
}

} // namespace links
