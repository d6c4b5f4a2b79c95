// Saves pictures of the windows as a user sees them, for the README and for
// looking at a change: tarvelo_screenshots <folder>.

#include "app/form1.h"
#include "common/appearance.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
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

    // The special allowances panel of a consultant physician.
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(2);
    window.findChild<QLabel *>(QStringLiteral("Image2(1)"))->setFocus();
    QMetaObject::invokeMethod(window.findChild<QObject *>(QStringLiteral("Image2(1)")), "clicked");
    QTest::qWait(400);
    save(window, folder, QStringLiteral("allowances.png"));
    QMetaObject::invokeMethod(window.findChild<QObject *>(QStringLiteral("Image2(0)")), "clicked");
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(0);

    window.findChild<QPushButton *>(QStringLiteral("Command4"))->click();
    save(window, folder, QStringLiteral("main-window-compact.png"));
    window.findChild<QPushButton *>(QStringLiteral("Command4"))->click();

    // The teachers' target-level dialog, from the second level.
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(1);
    window.findChild<QListWidget *>(QStringLiteral("Combo2"))->setCurrentRow(1);
    window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    if (QWidget *form5 = window.findChild<QWidget *>(QStringLiteral("Form5"))) {
        if (!QTest::qWaitForWindowExposed(form5))
            return 1;
        save(*form5, folder, QStringLiteral("teacher-dialog.png"));
        form5->close();
    }
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(0);

    // The further-scales window, opened by the "more" link and by the
    // health scale picture.
    const auto furtherScales = [&](const QString &opener, const QString &name) {
        QTest::mouseClick(window.findChild<QWidget *>(opener), Qt::LeftButton);
        QWidget *form3 = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("Form3") && top->isVisible())
                form3 = top;
        if (!form3 || !QTest::qWaitForWindowExposed(form3))
            return false;
        save(*form3, folder, name);
        form3->close();
        return true;
    };
    if (!furtherScales(QStringLiteral("Label30"), QStringLiteral("further-scales.png"))
        || !furtherScales(QStringLiteral("Image8"), QStringLiteral("further-scales-health.png")))
        return 1;

    // The about window, and the incentives window on each of its pages.
    const auto openedWindow = [](const QString &name) -> QWidget * {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == name && top->isVisible())
                return QTest::qWaitForWindowExposed(top) ? top : nullptr;
        return nullptr;
    };
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Image4")), Qt::LeftButton);
    QWidget *form2 = openedWindow(QStringLiteral("Form2"));
    if (!form2)
        return 1;
    save(*form2, folder, QStringLiteral("about.png"));
    form2->close();

    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Label31")), Qt::LeftButton);
    QWidget *form4 = openedWindow(QStringLiteral("Form4"));
    if (!form4)
        return 1;
    save(*form4, folder, QStringLiteral("incentives-1.png"));
    QTest::mouseClick(form4->findChild<QWidget *>(QStringLiteral("tab_Image1(1)")), Qt::LeftButton);
    save(*form4, folder, QStringLiteral("incentives-2.png"));
    form4->close();
    return 0;
}
