// Saves pictures of the windows as a user sees them, for the README and for
// looking at a change: tarvelo_screenshots <folder>.

#include "app/form1.h"
#include "common/appearance.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>

static void save(QWidget &window, const QString &folder, const QString &name)
{
    // The picture is read back from the screen, so it shows exactly what the
    // X server drew.
    QTest::qWait(150);
    window.screen()->grabWindow(window.winId()).save(QDir(folder).filePath(name));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    save(window, folder, QStringLiteral("main-window.png"));

    for (int panel = 0; panel < 8; ++panel) {
        auto *button = window.findChild<QPushButton *>(QStringLiteral("Option1(%1)").arg(panel));
        button->click();
        QTest::qWait(300);
        save(window, folder, QStringLiteral("panel-%1.png").arg(panel));
    }
    window.findChild<QPushButton *>(QStringLiteral("Option1(3)"))->click();
    QTest::qWait(300);

    window.findChild<QPushButton *>(QStringLiteral("Command4"))->click();
    save(window, folder, QStringLiteral("main-window-compact.png"));
    return 0;
}
