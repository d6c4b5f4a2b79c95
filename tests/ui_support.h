#pragma once
// Shared by the window tests: the application set up as the program sets it
// up, and finding controls by their design names.

#include "ui/controls/appearance.h"
#include "ui/session/remembered.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

// What the program remembers forgotten, as at a first start, but for the
// edition of the scales: the tests see the scales of 1426 unless they
// choose another edition (a first start shows the tables in force).
inline void forgetAllButTheEdition()
{
    remembered::forgetAll();
    remembered::setText(u"scales/edition", QStringLiteral("1426"));
    remembered::writeNow();
}

// The position in the scales forgotten: the next main window starts at the
// first grade and step of the first group, on the edition remembered.
inline void forgetThePosition()
{
    for (const char16_t *key : {u"scales/group", u"scales/category", u"scales/grade", u"scales/step"})
        remembered::forget(key);
}

// Like QTEST_MAIN, with the program's own look (right to left, fonts,
// pictures) in place before the first window is built; what the program
// remembers between runs is kept apart from the user's, and every test
// program starts from it forgotten, on the scales of 1426.
#define TARVELO_UI_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        QApplication app(argc, argv);                                                              \
        ui::setUpApplication(app);                                                                 \
        forgetAllButTheEdition();                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The control of a window by its design name, such as "Label2(15)"; fails
// the test when there is none.
template <typename T = QWidget>
T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("no control named %s", qPrintable(name));
    return found;
}

// The window of this kind shown, if one is.
template <typename T>
T *openWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<T *>(top); window && window->isVisible())
            return window;
    return nullptr;
}

// Lets the window take the keyboard, as the window manager does when it
// opens. A window opened over the main window counts as active for Qt while
// the main window still has the keyboard, so wait for the window itself.
[[nodiscard]] inline bool activate(QWidget *window)
{
    if (!window || !QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}
