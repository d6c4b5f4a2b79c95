// The about window and the links: what it says of the editions of the
// scales, each link control hands its exact target to the desktop, the main
// window is hidden while the about window is open, the hover marks, and the
// choice and start of the system calculator.

#include "core/editions/editions.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/hoverframe.h"
#include "ui/dialogs/links.h"
#include "form1_driver.h"
#include "messages_seen.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QScrollArea>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Receives the links the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Links in the order they arrive. init() empties the list before each data row, so a row sees
    // just the links of its own clicks.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this slot by its name with a single QUrl, so the name and the
    // parameter must keep matching the "open" given to setUrlHandler().
    void open(const QUrl &url) { opened << url; }
};

// The visible top-level window with this design name, once it is on screen.
QWidget *openedWindow(const QString &name)
{
    // topLevelWidgets() also lists hidden windows, hence the visibility test. The result is null
    // both when no window matches and when the matching one is not exposed in time, so callers
    // check it.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return QTest::qWaitForWindowExposed(top) ? top : nullptr;
    return nullptr;
}

// Sets PATH for the life of the object, so that the calculator is looked up
// where the test says.
class SearchPath
{
public:
    // The old value is read in the initializer, before the body overwrites PATH.
    explicit SearchPath(const QString &path) : m_saved(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    // Objects of this class may be nested: they are destroyed in reverse order, so each puts back
    // the value it found and the outermost restores the original.
    ~SearchPath() { qputenv("PATH", m_saved); }

private:
    // Kept as raw bytes, so the saved value goes back without a conversion to text and back.
    QByteArray m_saved;
};

// Writes a stand-in calculator: a program that records its name in the file
// "started" of its folder.
bool writeCalculator(const QTemporaryDir &folder, const QString &name)
{
    // The file name is the name the calculator is looked up by, so it has to be one from the
    // program's own list to be found.
    QFile program(folder.filePath(name));
    if (!program.open(QIODevice::WriteOnly))
        return false;
    const QString record = folder.filePath(QStringLiteral("started"));
    // The script appends, so two started calculators would leave two lines and a comparison with
    // one name would fail. The quotes keep a folder path with spaces in one piece.
    program.write(QStringLiteral("#!/bin/sh\necho %1 >> '%2'\n").arg(name, record).toLocal8Bit());
    // Closing flushes the script to disk before anything tries to run it.
    program.close();
    // Without the execute permission the script could not be started as a program.
    return program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString startedCalculators(const QTemporaryDir &folder)
{
    QFile record(folder.filePath(QStringLiteral("started")));
    // A record that does not exist yet reads as an empty string, so a test can poll this while the
    // calculator is still starting. Trimming drops the newline that echo writes.
    return record.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(record.readAll()).trimmed() : QString();
}

bool underlined(const QWidget *label)
{
    return label->font().underline();
}

QColor textColour(const QWidget *label)
{
    // WindowText is the palette role a label draws its text with, so this is the colour the user
    // sees rather than a stored setting.
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs init() and cleanup() around each data row, not just around each function, so no
    // row inherits windows or caught links from the one before.
    void init();
    void cleanup();

    void editionsAsTheProgramOpensOnThem();
    void linkOpensItsTarget_data();
    void linkOpensItsTarget();
    void linkThatCannotOpenShowsItsAddress_data();
    void linkThatCannotOpenShowsItsAddress();
    void aboutHidesTheMainWindowUntilItCloses_data();
    void aboutHidesTheMainWindowUntilItCloses();
    void twoClicksOpenOneAboutWindow();
    void aboutGoesWithTheMainWindow();
    void toolbarPictureClickHidesTheHoverFrame_data();
    void toolbarPictureClickHidesTheHoverFrame();
    void everyTextShowsWhole();
    void hoverFrameFollowsThePictureButtons();
    void linkLabelIsMarkedUntilThePointerCrossesTheBackground_data();
    void linkLabelIsMarkedUntilThePointerCrossesTheBackground();
    void calculatorChoice_data();
    void calculatorChoice();
    void calculatorStartsFromThePathWithoutAShell();

private:
    // Opens the about window from the main window's toolbar.
    Form2 *openAbout();
    // Created by init() and destroyed by cleanup(). A test may reset it earlier, since resetting
    // an empty pointer does nothing.
    std::unique_ptr<Form1> m_window;
    // QDesktopServices keeps a plain pointer to this object, so it must outlive the registration
    // that cleanupTestCase() ends.
    UrlCatcher m_catcher;
    QTemporaryDir m_noPrograms; // an empty PATH: no calculator is ever found
};

void TestAboutWindow::initTestCase()
{
    // Handlers are registered per scheme. From here on https and mailto links reach the catcher
    // instead of starting a browser or a mail program on the test machine.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "open");
}

void TestAboutWindow::cleanupTestCase()
{
    // Unregistered while the catcher still exists, so that no handler is left pointing at a
    // destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void TestAboutWindow::init()
{
    m_catcher.opened.clear();
    // The pointer waits off the windows, so that none of them sees it before
    // the test moves it.
    QCursor::setPos(0, 0);
    m_window = drive::openMainWindow(drive::in1448());
}

void TestAboutWindow::cleanup()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("Form2"))
            top->close();
    m_window.reset();
    forgetAllButTheEdition(); // the edition a first start chose
}

// Read from the top: the edition a first start opens on, named as the
// edition list names it, with each of its tables and their orders; then
// the scales of 1426, with their last update, kept in the list to be
// chosen, the program's calculations no longer said to rest on them.
void TestAboutWindow::editionsAsTheProgramOpensOnThem()
{
    m_window.reset();
    remembered::forgetAll();
    m_window = drive::openMainWindow(drive::in1448());
    auto *list = control<QComboBox>(m_window.get(), QStringLiteral("ComboEdition"));
    QVERIFY(list);
    const QString opened = list->currentText();
    const QString of1426 = editions::base().name.toString();
    QVERIFY(list->findText(of1426) >= 0);

    Form2 *about = openAbout();
    QVERIFY(about);
    QVERIFY(about->Label12->geometry().bottom() < about->Label4->geometry().top());
    const QString first = about->Label12->text(), then = about->Label4->text();
    QVERIFY2(first.startsWith(QStringLiteral("يفتح البرنامج على «") + opened + QStringLiteral("»")), qPrintable(first));
    QCOMPARE(opened, editions::inForce().name.toString());
    for (const editions::PayTable *table : editions::inForce().tables) {
        QVERIFY2(first.contains(table->title.toString()), qPrintable(table->title.toString()));
        QVERIFY2(first.contains(table->decree.toString()), qPrintable(table->decree.toString()));
    }
    QVERIFY2(then.contains(QStringLiteral("«") + of1426 + QStringLiteral("»")), qPrintable(then));
    for (const char16_t *words : {u"(أ/227) وتاريخ 16/7/1426هـ", u"آخر تحديث لها في 1431/01/24هـ", u"يُختار من قائمة السلم"})
        QVERIFY2(then.contains(QString::fromUtf16(words)), qPrintable(QString::fromUtf16(words)));
    QVERIFY2(!then.contains(QStringLiteral("تقوم حساب")), qPrintable(then));
}

Form2 *TestAboutWindow::openAbout()
{
    // Image4 of the main window opens the about window. The about window has an Image4 of its own,
    // which leads to the web site.
    drive::click(control(m_window.get(), QStringLiteral("Image4")));
    // A null from openedWindow() passes through the cast, so callers verify the result before they
    // use it.
    return qobject_cast<Form2 *>(openedWindow(QStringLiteral("Form2")));
}

void TestAboutWindow::linkOpensItsTarget_data()
{
    // The column names and types must match the QFETCH lines of the test, or the row fails when it
    // is read.
    QTest::addColumn<bool>("inAbout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");

    const QString download = QStringLiteral("https://tarvelo.example/dlm/download.php?id=7");
    const QString forum = QStringLiteral("https://tarvelo.example/vb/index.php");
    const QString mail = QStringLiteral("mailto:feedback@tarvelo.example");
    QTest::newRow("remarks picture mails the makers") << true << "Image5" << mail;
    QTest::newRow("credit link mails the makers") << true << "Label11" << mail;
    QTest::newRow("latest version picture opens the download page") << true << "Image7" << download;
    QTest::newRow("latest version link opens the download page") << true << "Label8" << download;
    QTest::newRow("forum picture opens the forum") << true << "Image2" << forum;
    QTest::newRow("logo opens the forum") << true << "Image1" << forum;
    QTest::newRow("web site picture opens the site root") << true << "Image4"
                                                          << QStringLiteral("https://tarvelo.example/");
    // Image7 exists in both windows with the same target; false picks the one on the main toolbar.
    QTest::newRow("main toolbar latest version opens the download page") << false << "Image7" << download;
}

void TestAboutWindow::linkOpensItsTarget()
{
    QFETCH(bool, inAbout);
    QFETCH(QString, name);
    QFETCH(QString, target);

    const MessagesSeen seen;
    // The cast gives both branches a common type, as Form2 and Form1 pointers do not convert to
    // each other. Calling openAbout() here also hides the main window, which the last check relies
    // on.
    QWidget *window = inAbout ? static_cast<QWidget *>(openAbout()) : m_window.get();
    QVERIFY(window);
    drive::click(control(window, name));
    // The whole list is compared, so a link opened twice fails just as a wrong target does.
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(target)});
    QVERIFY(seen.shown.isEmpty());
    // Opening a link leaves the window as it was.
    QVERIFY(window->isVisible());
    // With inAbout true the main window must still be hidden after the link has opened; with false
    // it must still be showing.
    QCOMPARE(m_window->isVisible(), !inAbout);
}

void TestAboutWindow::linkThatCannotOpenShowsItsAddress_data()
{
    QTest::addColumn<bool>("inAbout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("target");

    const QString download = QStringLiteral("https://tarvelo.example/dlm/download.php?id=7");
    // The rows cover both windows and both schemes, as the refusing handler is set for one scheme
    // at a time.
    QTest::newRow("latest version link") << true << "Label8" << "https" << download;
    QTest::newRow("main toolbar latest version") << false << "Image7" << "https" << download;
    QTest::newRow("credit link without a mail program") << true << "Label11" << "mailto"
                                                        << QStringLiteral("mailto:feedback@tarvelo.example");
}

// The desktop refuses the link: a handler for its scheme that names no slot
// makes QDesktopServices::openUrl return false, as it does when no browser
// or mail program is there.
void TestAboutWindow::linkThatCannotOpenShowsItsAddress()
{
    QFETCH(bool, inAbout);
    QFETCH(QString, name);
    QFETCH(QString, scheme);
    QFETCH(QString, target);

    QDesktopServices::setUrlHandler(scheme, &m_catcher, "noSuchSlot");
    // The guard puts the working handler back even when a check below returns early. Otherwise the
    // later tests would find their links refused as well.
    const auto restore = qScopeGuard([&] { QDesktopServices::setUrlHandler(scheme, &m_catcher, "open"); });
    const MessagesSeen seen;
    QWidget *window = inAbout ? static_cast<QWidget *>(openAbout()) : m_window.get();
    QVERIFY(window);
    drive::click(control(window, name));

    QVERIFY(m_catcher.opened.isEmpty());
    // A wrong count ends the test here, so the index 0 below is known to exist.
    QCOMPARE(seen.shown.size(), 1);
    QCOMPARE(seen.shown[0].kind, messages::Kind::Information);
    // The message is the Arabic sentence, a line break and then the bare address. The row for
    // Label11 therefore ends in the mailto address, scheme included.
    QCOMPARE(seen.shown[0].text, QStringLiteral("تعذر فتح الرابط:\r\n") + target);
    QVERIFY(window->isVisible());
}

void TestAboutWindow::aboutHidesTheMainWindowUntilItCloses_data()
{
    QTest::addColumn<bool>("byBackPicture");
    QTest::newRow("back picture") << true;
    QTest::newRow("closed by the window manager") << false;
}

void TestAboutWindow::aboutHidesTheMainWindowUntilItCloses()
{
    QFETCH(bool, byBackPicture);

    // The guarded pointer turns null when the window is deleted, which lets the test see the
    // deletion without touching a dead object.
    QPointer<Form2> about = openAbout();
    QVERIFY(about);
    QVERIFY(!m_window->isVisible());
    // Nothing that opens a link is clicked on the way.
    QVERIFY(m_catcher.opened.isEmpty());

    if (byBackPicture)
        drive::click(control(about, QStringLiteral("Image3")));
    else
        about->close();
    // The main window must be back as soon as the click or close() returns. The deletion of the
    // about window may wait for the event loop, so that check polls.
    QVERIFY(m_window->isVisible());
    QTRY_VERIFY(!about);

    // The next opening builds a fresh window.
    Form2 *again = openAbout();
    // This second window is left open on purpose; cleanup() closes it.
    QVERIFY(again);
    QVERIFY(!m_window->isVisible());
}

// One window opens, and closing it leaves the main window alone on screen.
void TestAboutWindow::twoClicksOpenOneAboutWindow()
{
    QWidget *picture = control(m_window.get(), QStringLiteral("Image4"));
    drive::clickTwiceQueued(picture, picture);
    // Hidden windows are counted too, unlike in openedWindow(), so a second about window that was
    // built but never shown would also fail the count.
    QList<QPointer<QWidget>> opened;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("Form2"))
            opened << top;
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first()->isVisible());

    opened.first()->close();
    QVERIFY(m_window->isVisible());
    QTRY_VERIFY(opened.first().isNull());
}

// The about window still open when the main window goes (the program ends)
// goes with it.
void TestAboutWindow::aboutGoesWithTheMainWindow()
{
    QPointer<Form2> about = openAbout();
    QVERIFY(about);
    m_window.reset();
    // Checked without polling: the about window has to be destroyed by the time reset() returns,
    // not at a later turn of the event loop.
    QVERIFY(about.isNull());
}

void TestAboutWindow::toolbarPictureClickHidesTheHoverFrame_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("about") << "Image4";
    QTest::newRow("calculator") << "Image6";
    QTest::newRow("latest version") << "Image7";
}

void TestAboutWindow::toolbarPictureClickHidesTheHoverFrame()
{
    QFETCH(QString, name);
    // PATH points to an empty folder, so the row that clicks the calculator picture does not start
    // a real calculator on the test machine.
    const SearchPath path(m_noPrograms.path());
    auto *picture = control(m_window.get(), name);
    auto *shape6 = control(m_window.get(), QStringLiteral("Shape6"));
    QVERIFY(picture && shape6);
    // A disabled widget gets no mouse events, so the hover below would time out without showing
    // the cause.
    QVERIFY(picture->isEnabled());

    // The frame has to be showing before the click, or its absence afterwards would prove nothing.
    QTest::mouseMove(picture, picture->rect().center());
    QTRY_VERIFY(shape6->isVisible());
    drive::click(picture);
    QVERIFY(!shape6->isVisible());
}

void TestAboutWindow::everyTextShowsWhole()
{
    Form2 *about = openAbout();
    QVERIFY(about);
    const QList<ui::Label *> labels = about->findChildren<ui::Label *>();
    // With no labels found the loop would pass without checking anything.
    QVERIFY(!labels.isEmpty());
    for (const ui::Label *label : labels) {
        const QString name = label->objectName();
        // A label's geometry is relative to its parent, so this comparison is meant for labels
        // placed directly on the window.
        QVERIFY2(about->rect().contains(label->geometry()), qPrintable(name));
        // Wrapped text has a fixed width and grows downwards, so the height needed at that width
        // decides. Unwrapped text must fit its size hint both ways.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
        else
            QVERIFY2(label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height(),
                     qPrintable(name));
    }
}

void TestAboutWindow::hoverFrameFollowsThePictureButtons()
{
    Form2 *about = openAbout();
    QVERIFY(about);
    auto *frame = control<ui::HoverFrame>(about, QStringLiteral("Shape6"));
    QVERIFY(frame);
    QVERIFY(!frame->isVisible());

    for (const char *name : {"Image2", "Image3", "Image4", "Image5", "Image7"}) {
        auto *picture = control(about, QString::fromLatin1(name));
        QTest::mouseMove(about, picture->geometry().center());
        QTRY_COMPARE(frame->geometry(), picture->geometry());
        QVERIFY2(frame->isVisible(), name);
    }

    // Over Label2 the frame stays; over the background it goes.
    auto *label2 = control(about, QStringLiteral("Label2"));
    QTest::mouseMove(about, label2->geometry().center());
    QTRY_VERIFY(label2->underMouse());
    QVERIFY(frame->isVisible());
    const QPoint background(about->width() / 2, (control(about, QStringLiteral("Image7"))->geometry().bottom()
                                                 + control(about, QStringLiteral("Label8"))->geometry().top())
                                                    / 2);
    // Nothing but the window's page, which its areas scroll on where the
    // screen is short.
    QCOMPARE(about->childAt(background), about->findChild<QScrollArea *>()->widget());
    QTest::mouseMove(about, background);
    QTRY_VERIFY(!frame->isVisible());
}

void TestAboutWindow::linkLabelIsMarkedUntilThePointerCrossesTheBackground_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("initial");
    QTest::newRow("download link starts black") << "Label8" << QColor(Qt::black);
    // The starting colour differs between the two links, but the colour after a reset does not:
    // both turn black.
    QTest::newRow("credit link starts dark green") << "Label11" << QColor(0, 110, 0);
}

void TestAboutWindow::linkLabelIsMarkedUntilThePointerCrossesTheBackground()
{
    QFETCH(QString, name);
    QFETCH(QColor, initial);
    const QColor darkBlue(0, 0, 0xC0);

    Form2 *about = openAbout();
    QVERIFY(about);
    auto *link = control(about, name);
    auto *label2 = control(about, QStringLiteral("Label2"));
    auto *frame = control(about, QStringLiteral("Shape6"));
    QVERIFY(link && label2 && frame);
    QCOMPARE(textColour(link), initial);
    QVERIFY(!underlined(link));

    QTest::mouseMove(about, link->geometry().center());
    // The underline is polled and the colour is then compared once, so both must change in the
    // same step.
    QTRY_VERIFY(underlined(link));
    QCOMPARE(textColour(link), darkBlue);

    // Label2 resets the links as the background does, but leaves the hover
    // frame where it is.
    auto *image5 = control(about, QStringLiteral("Image5"));
    // Moving over a picture first brings the hover frame up, so that there is a frame for Label2
    // to leave in place.
    QTest::mouseMove(about, image5->geometry().center());
    QTRY_VERIFY(frame->isVisible());
    QTest::mouseMove(about, label2->geometry().center());
    QTRY_VERIFY(!underlined(link));
    // Label11 began at (0, 110, 0) and does not return to that green; a reset makes it black, the
    // same as Label8.
    QCOMPARE(textColour(link), QColor(Qt::black));
    QVERIFY(frame->isVisible());

    QTest::mouseMove(about, link->geometry().center());
    QTRY_VERIFY(underlined(link));
    // Two pixels from the left edge, at half height, taken as bare background. Unlike Label2, it
    // hides the frame along with the marks.
    QTest::mouseMove(about, QPoint(2, about->height() / 2));
    QTRY_VERIFY(!underlined(link));
    QCOMPARE(textColour(link), QColor(Qt::black));
    QVERIFY(!frame->isVisible());
}

void TestAboutWindow::calculatorChoice_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("program");

    QTest::newRow("Windows starts Calc.exe without looking") << true << QStringList{"gnome-calculator"}
                                                             << "Calc.exe";
    // The installed order is xcalc, speedcrunch, kcalc, yet kcalc is expected, because the order
    // of the program's own list decides.
    QTest::newRow("earliest listed calculator wins, not the first found")
        << false << QStringList{"xcalc", "speedcrunch", "kcalc"} << "/opt/bin/kcalc";
    QTest::newRow("the last listed one is still found") << false << QStringList{"xcalc"} << "/opt/bin/xcalc";
    QTest::newRow("no calculator: nothing to start") << false << QStringList{} << QString();
    // These three are installed but never asked for by name, so the choice is empty just as when
    // nothing is installed.
    QTest::newRow("programs off the list are not calculators") << false << QStringList{"bc", "calc", "qalc"}
                                                               << QString();
}

void TestAboutWindow::calculatorChoice()
{
    QFETCH(bool, windows);
    QFETCH(QStringList, installed);
    QFETCH(QString, program);

    QStringList asked;
    // Stands in for the search of PATH: an installed name gives a path such as /opt/bin/kcalc,
    // another name gives an empty string. Each request is noted in asked.
    const auto lookup = [&](const QString &name) {
        asked << name;
        return installed.contains(name) ? QStringLiteral("/opt/bin/") + name : QString();
    };
    const links::System system = windows ? links::System::Windows : links::System::Other;
    QCOMPARE(links::calculatorProgram(system, lookup), program);
    if (windows)
        QVERIFY(asked.isEmpty());
}

void TestAboutWindow::calculatorStartsFromThePathWithoutAShell()
{
    QTemporaryDir programs;
    QVERIFY(programs.isValid());
    // Both are on the path, and galculator must win although xcalc is written first, because it
    // comes earlier in the program's list.
    QVERIFY(writeCalculator(programs, QStringLiteral("xcalc")));
    QVERIFY(writeCalculator(programs, QStringLiteral("galculator")));
    const SearchPath path(programs.path());

    drive::click(control(m_window.get(), QStringLiteral("Image6")));
    // The calculator runs as a separate process, so its record is awaited. An exact match also
    // shows that xcalc was not started too.
    QTRY_COMPARE(startedCalculators(programs), QStringLiteral("galculator"));

    // With none on the path nothing is started.
    const SearchPath empty(m_noPrograms.path());
    QVERIFY(!links::startSystemCalculator());
}

// The classes with Q_OBJECT are declared in this source file, so their generated code has to be
// included at its end.
TARVELO_UI_TEST_MAIN(TestAboutWindow)
#include "tst_ui_about.moc"
