// What the program remembers between runs, and that it loses none of it:
// values out of range in the settings file are held to what the windows
// take and shown as used; numbers typed beyond an int are held before they
// become one; nothing is written while nothing changed; a choice is written
// shortly after it is made; the position comes back and the planner's ticks
// belong to it; a settings file that cannot be written (a full disk, a
// read-only disk, a folder in its place) keeps its old contents and is
// reported once; SIGTERM writes what the planner was given; closing the
// main window closes the planner and ends the program.

#include "form1_driver.h"
#include "core/catalogue/catalogue.h"
#include "ui/controls/zoom.h"
#include "ui/plan/compare_window.h"
#include "ui/plan/plan_model.h"
#include "ui/plan/plan_window.h"
#include "ui/session/ending.h"
#include "ui/session/remembered.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>

#include <csignal>
#include <sys/stat.h>

using drive::clickRowAt;

namespace {

// As a damaged or hand-edited settings file holds them.
void writeOutOfRangeSettings()
{
    QSettings settings;
    settings.clear();
    settings.setValue(QStringLiteral("scales/edition"), QStringLiteral("1426"));
    settings.setValue(QStringLiteral("scales/group"), 1);    // general
    settings.setValue(QStringLiteral("scales/category"), 1); // civil servants
    settings.setValue(QStringLiteral("scales/grade"), cat::gradesOf(1).front().code); // rank 1
    settings.setValue(QStringLiteral("scales/step"), QStringLiteral("2147483648"));
    settings.setValue(QStringLiteral("view/zoomPercent"), QStringLiteral("-2147483648"));
    settings.setValue(QStringLiteral("plan/serviceYears"), QStringLiteral("-7"));
    settings.setValue(QStringLiteral("plan/serviceMonths"), QStringLiteral("4294967306"));
    settings.setValue(QStringLiteral("plan/years"), QStringLiteral("99999"));
    settings.sync();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value as the settings file holds it, read as the next start reads it.
QString inFile(const QString &key)
{
    return QSettings(remembered::filePath(), QSettings::IniFormat).value(key).toString();
}

FormPlan *openPlanner(QWidget *mainWindow)
{
    drive::click(mainWindow->findChild<QWidget *>(QStringLiteral("ImagePlan")));
    FormPlan *planner = openWindow<FormPlan>();
    return planner && QTest::qWaitForWindowExposed(planner) ? planner : nullptr;
}

// A number typed into a field as the user types it, the field then left.
void typeInto(ui::Field *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    field->setValue(QString());
    QTest::keyClicks(field, text);
    emit field->editingFinished();
}

bool runsAsRoot()
{
    return ::geteuid() == 0;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The settings folder on a small disk of its own, for the cases a real disk
// cannot be brought to; unmounted as the test ends.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                  QStringLiteral("size=16k"), QStringLiteral("tmpfs"), folder});
    }
    ~SmallDisk()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }
    bool remount(const QString &options)
    {
        return run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,") + options, m_folder});
    }
    // Fills the disk to its last byte.
    void fill() const
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    void empty() const { QFile::remove(m_folder + QStringLiteral("/filler")); }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace

class TestRemembering : public QObject
{
    Q_OBJECT

private slots:
    void outOfRangeSettingsAreHeldAndShownAsUsed();
    void typedNumbersBeyondAnIntAreHeld_data();
    void typedNumbersBeyondAnIntAreHeld();
    void nothingIsWrittenAtStartOrClose_data();
    void nothingIsWrittenAtStartOrClose();
    void aChoiceIsWrittenShortlyAfterIt();
    void thePositionComesBackAndTheTicksBelongToIt();
    void anUnwritableFileKeepsItsContentsAndIsReportedOnce();
    void closingTheMainWindowClosesThePlanner();
    void sigtermWritesThePlannersInputs();
    void keysAreWrittenAsTheFileEncodesThem();
    void anotherInstancesKeysAreKept();
    void aFifoAtTheSettingsPathIsLeftAlone();
    void cleanup();
};

void TestRemembering::cleanup()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<FormPlan *>(top) || qobject_cast<FormCompare *>(top))
            top->close();
}

// The settings file of writeOutOfRangeSettings, read at the first question:
// the designed size for a zoom below every size; rank 1's last step for a
// step beyond every grade; the planner's service and
// years within what it takes, shown as used and remembered so.
void TestRemembering::outOfRangeSettingsAreHeldAndShownAsUsed()
{
    QCOMPARE(ui::zoom::percent(), 100);
    Form1 window(drive::in1448());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto *steps = window.findChild<ui::ListBox *>(QStringLiteral("List3(0)"));
    QCOMPARE(steps->currentRow(), steps->count() - 1);

    FormPlan *planner = openPlanner(&window);
    QVERIFY(planner);
    QCOMPARE(planner->PlanServiceYears->value(), QStringLiteral("0"));
    QCOMPARE(planner->PlanServiceMonths->value(), QStringLiteral("11"));
    QCOMPARE(planner->PlanYears->value(), QStringLiteral("40"));
    QVERIFY(remembered::writeNow());
    QCOMPARE(inFile(QStringLiteral("plan/serviceYears")), QStringLiteral("0"));
    QCOMPARE(inFile(QStringLiteral("plan/serviceMonths")), QStringLiteral("11"));
    QCOMPARE(inFile(QStringLiteral("plan/years")), QStringLiteral("40"));
}

void TestRemembering::typedNumbersBeyondAnIntAreHeld_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rows"); // the planner's rows, -1 where they do not follow

    QTest::newRow("plan years") << "PlanYears" << "2147483648" << "40" << 40;
    QTest::newRow("service years") << "PlanServiceYears" << "2147483648" << "45" << -1;
    QTest::newRow("service months") << "PlanServiceMonths" << "99999999999999999999" << "11" << -1;
    QTest::newRow("comparison years") << "CompareYears" << "2147483648" << "40" << -1;
}

void TestRemembering::typedNumbersBeyondAnIntAreHeld()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, rows);
    forgetAllButTheEdition();
    const auto window = drive::openMainWindow(drive::in1448());
    FormPlan *planner = openPlanner(window.get());
    QVERIFY(planner);
    QWidget *holder = planner;
    QTableView *table = planner->PlanTable;
    if (field.startsWith(QLatin1String("Compare"))) {
        drive::click(planner->PlanCompare);
        FormCompare *comparison = openWindow<FormCompare>();
        QVERIFY(comparison);
        holder = comparison;
        table = comparison->findChild<QTableView *>(QStringLiteral("CompareTable"));
    }
    auto *input = holder->findChild<ui::Field *>(field);
    QVERIFY(input);
    typeInto(input, typed);
    QCOMPARE(input->value(), shown);
    if (rows >= 0)
        QCOMPARE(table->model()->rowCount(), rows);
    // The comparison's net over the years counts 40 of them.
    if (holder != planner) {
        const QAbstractItemModel *cells = table->model();
        const QString total = cells->index(cells->rowCount() - 1, 0).data().toString();
        QVERIFY2(total.contains(QLatin1String("40")), qPrintable(total));
    }
}

// A start and a close with no choice made leave the file as it was: the
// same bytes in the same file, not a copy written in its place.
void TestRemembering::nothingIsWrittenAtStartOrClose_data()
{
    QTest::addColumn<bool>("plannerInputs");
    QTest::newRow("no planner input remembered") << false;
    QTest::newRow("the planner's inputs remembered") << true;
}

void TestRemembering::nothingIsWrittenAtStartOrClose()
{
    QFETCH(bool, plannerInputs);
    // From settings the windows take as they are, whatever ran before.
    forgetAllButTheEdition();
    if (plannerInputs) {
        remembered::setNumber(u"plan/serviceYears", 5);
        remembered::setNumber(u"plan/serviceMonths", 2);
        remembered::setNumber(u"plan/years", 20);
    }
    QVERIFY(remembered::writeNow());
    const QString path = remembered::filePath();
    const QByteArray before = contentsOf(path);
    struct stat was = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &was), 0);
    QVERIFY(!before.isEmpty());
    {
        const auto window = std::make_unique<Form1>(drive::in1448());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        FormPlan *planner = openPlanner(window.get());
        QVERIFY(planner);
        planner->close();
        QVERIFY(remembered::writeNow());
    }
    QVERIFY(remembered::writeNow());
    QCOMPARE(contentsOf(path), before);
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(qulonglong(after.st_ino), qulonglong(was.st_ino));
    QCOMPARE(after.st_mtim.tv_nsec, was.st_mtim.tv_nsec);
    QCOMPARE(after.st_mtim.tv_sec, was.st_mtim.tv_sec);
}

// The action does not wait for the disk: the file changes after it, from
// whatever step an earlier start left in it.
void TestRemembering::aChoiceIsWrittenShortlyAfterIt()
{
    const auto window = drive::openMainWindow(drive::in1448());
    QVERIFY(remembered::writeNow());
    const QString before = inFile(QStringLiteral("scales/step"));
    const int row = before == QStringLiteral("3") ? 4 : 3;
    QVERIFY(clickRowAt(window->findChild<ui::ListBox *>(QStringLiteral("List3(0)")), row));
    QCOMPARE(inFile(QStringLiteral("scales/step")), before);
    QTRY_COMPARE(inFile(QStringLiteral("scales/step")), QString::number(row));
}

// Rank 5 step 3 comes back at the next start; a tick made for it is there
// when the planner opens on it again, and gone on another step.
void TestRemembering::thePositionComesBackAndTheTicksBelongToIt()
{
    forgetAllButTheEdition();
    auto window = drive::openMainWindow(drive::in1448());
    QVERIFY(clickRowAt(window->findChild<ui::ListBox *>(QStringLiteral("Combo2")), 4));
    QVERIFY(clickRowAt(window->findChild<ui::ListBox *>(QStringLiteral("List3(0)")), 2));
    FormPlan *planner = openPlanner(window.get());
    QVERIFY(planner);
    const QModelIndex tick = planner->PlanTable->model()->index(3, PlanModel::Promotion);
    planner->PlanTable->model()->setData(tick, Qt::Checked, Qt::CheckStateRole);
    window.reset();

    window = std::make_unique<Form1>(drive::in1448());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->findChild<ui::ListBox *>(QStringLiteral("Combo2"))->currentRow(), 4);
    QCOMPARE(window->findChild<ui::ListBox *>(QStringLiteral("List3(0)"))->currentRow(), 2);
    planner = openPlanner(window.get());
    QVERIFY(planner);
    const auto ticked = [&planner](int row) {
        return planner->PlanTable->model()->index(row, PlanModel::Promotion).data(Qt::CheckStateRole).toInt();
    };
    QCOMPARE(ticked(3), int(Qt::Checked));

    // Another step: the planner follows it without the tick, and opens
    // without it at the next start.
    QVERIFY(clickRowAt(window->findChild<ui::ListBox *>(QStringLiteral("List3(0)")), 1));
    QCOMPARE(ticked(3), int(Qt::Unchecked));
    window.reset();
    window = std::make_unique<Form1>(drive::in1448());
    window->show();
    planner = openPlanner(window.get());
    QVERIFY(planner);
    QCOMPARE(ticked(3), int(Qt::Unchecked));
}

// On a disk of 16 KiB: full, then read-only, then a folder where the file
// was. Each time the write fails and the old file is as it was; the first
// failure is reported, with its cause, and no other after it. Room again,
// everything waiting is written.
void TestRemembering::anUnwritableFileKeepsItsContentsAndIsReportedOnce()
{
    if (!runsAsRoot())
        QSKIP("a disk of 16 KiB for the settings is mounted as root only");
    const QString path = remembered::filePath();
    const QString folder = QFileInfo(path).absolutePath();
    SmallDisk disk(folder);
    if (!disk.mounted())
        QSKIP("mount refused a tmpfs here");
    // The window first: opening it forgets the position, a change of its
    // own that is written before the disk fills.
    const auto window = drive::openMainWindow(drive::in1448());
    remembered::setText(u"test/written", QStringLiteral("before"));
    QVERIFY(remembered::writeNow());
    const QByteArray old = contentsOf(path);
    QVERIFY(old.contains("written=before"));

    QSignalSpy reported(&remembered::reports(), &remembered::Reports::failed);
    disk.fill();
    remembered::setText(u"test/written", QStringLiteral("while full"));
    QVERIFY(!remembered::writeNow());
    QCOMPARE(contentsOf(path), old);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("لا توجد مساحة كافية على القرص"));
    // Said over the main window, without a box to dismiss.
    const auto *note = window->findChild<QLabel *>(QStringLiteral("PassingNote"));
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().startsWith(QStringLiteral("تعذر حفظ الإعدادات: لا توجد مساحة كافية على القرص")),
             qPrintable(note->text()));
    QVERIFY(!QApplication::activeModalWidget());
    disk.empty();

    QVERIFY(disk.remount(QStringLiteral("ro")));
    remembered::setText(u"test/written", QStringLiteral("while read-only"));
    QVERIFY(!remembered::writeNow());
    QCOMPARE(contentsOf(path), old);
    QVERIFY(disk.remount(QStringLiteral("rw")));

    QVERIFY(QFile::remove(path));
    QVERIFY(QDir(folder).mkdir(QFileInfo(path).fileName()));
    QVERIFY(!remembered::writeNow());
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(reported.count(), 1);
    QVERIFY(QDir(folder).rmdir(QFileInfo(path).fileName()));

    QVERIFY(remembered::writeNow());
    QCOMPARE(inFile(QStringLiteral("test/written")), QStringLiteral("while read-only"));
    remembered::forget(u"test/written");
    QVERIFY(remembered::writeNow());
}

// The main window is the program: the planner it opened closes with it.
void TestRemembering::closingTheMainWindowClosesThePlanner()
{
    const auto window = drive::openMainWindow(drive::in1448());
    QPointer<FormPlan> planner = openPlanner(window.get());
    QVERIFY(planner);
    QVERIFY(window->close());
    QTRY_VERIFY(!planner || !planner->isVisible());
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible() || top->isModal(), qPrintable(top->objectName()));
}

// The program, ended by SIGTERM as at a shutdown, keeps what the planner
// was given in its last moment: a child started here opens the planner,
// types the service, and is ended at once.
void TestRemembering::sigtermWritesThePlannersInputs()
{
    forgetAllButTheEdition();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--plan-then-wait")});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("typed"));
    ::kill(pid_t(child.processId()), SIGTERM);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(inFile(QStringLiteral("plan/serviceYears")), QStringLiteral("23"));
}

// A key holding a line break and a bracket is written encoded, as QSettings
// reads it back: it cannot start a section of its own, and the keys after
// it stay in theirs.
void TestRemembering::keysAreWrittenAsTheFileEncodesThem()
{
    // The file is the one QSettings itself would use.
    QCOMPARE(remembered::filePath(), QSettings().fileName());
    const QString odd = QStringLiteral("plan/a\n[view]b");
    const auto viewKeys = [] {
        QSettings file(remembered::filePath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("view"));
        return file.childKeys();
    };
    const QStringList viewBefore = viewKeys();
    remembered::setText(odd, QStringLiteral("x"));
    remembered::setNumber(u"plan/zz", 7);
    QVERIFY(remembered::writeNow());
    const QSettings file(remembered::filePath(), QSettings::IniFormat);
    QCOMPARE(file.value(odd).toString(), QStringLiteral("x"));
    QCOMPARE(file.value(QStringLiteral("plan/zz")).toString(), QStringLiteral("7"));
    // No key fell into a section the odd key's text names.
    QCOMPARE(viewKeys(), viewBefore);
    remembered::forget(odd);
    remembered::forget(u"plan/zz");
    QVERIFY(remembered::writeNow());
}

// Another instance on the same settings writes the planner's years after
// this one read the file; this one then writes a change of its own: the
// other's years stay, and a key this one forgot goes.
void TestRemembering::anotherInstancesKeysAreKept()
{
    remembered::setText(u"test/mine", QStringLiteral("before"));
    remembered::setText(u"test/gone", QStringLiteral("x"));
    QVERIFY(remembered::writeNow());
    {
        QSettings other(remembered::filePath(), QSettings::IniFormat);
        other.setValue(QStringLiteral("plan/years"), 25);
        other.setValue(QStringLiteral("test/mine"), QStringLiteral("other's"));
    }
    remembered::setText(u"test/mine", QStringLiteral("after"));
    remembered::forget(u"test/gone");
    QVERIFY(remembered::writeNow());
    const QSettings file(remembered::filePath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("plan/years")).toString(), QStringLiteral("25"));
    QCOMPARE(file.value(QStringLiteral("test/mine")).toString(), QStringLiteral("after"));
    QVERIFY(!file.contains(QStringLiteral("test/gone")));
    remembered::forget(u"test/mine");
    QVERIFY(remembered::writeNow());
}

// A fifo where the settings file should be: the program starts without
// waiting on it, and what it would write is not written into it, the
// note saying why.
void TestRemembering::aFifoAtTheSettingsPathIsLeftAlone()
{
    QVERIFY(remembered::writeNow());
    const QString path = remembered::filePath();
    const QByteArray kept = contentsOf(path);
    QVERIFY(QFile::remove(path));
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--change-then-quit")});
    QVERIFY(child.waitForStarted());
    const bool finished = child.waitForFinished(60000);
    if (!finished)
        child.kill();
    const QByteArray said = child.readAllStandardOutput();
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    QVERIFY(QFile::remove(path));
    QFile restored(path);
    QVERIFY(restored.open(QIODevice::WriteOnly));
    restored.write(kept);
    restored.close();
    QVERIFY(finished);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(said.contains("not written: ") && said.contains("ليس ملفاً عادياً"), said.constData());
}

namespace {

// The child of aFifoAtTheSettingsPathIsLeftAlone: a change, its write, and
// what it said.
int changeThenQuit(QApplication &)
{
    remembered::setNumber(u"plan/serviceYears", 9);
    QString why;
    QObject::connect(&remembered::reports(), &remembered::Reports::failed, [&why](const QString &w) { why = w; });
    const bool written = remembered::writeNow();
    std::printf("%s\n", written ? "written" : qPrintable(QStringLiteral("not written: ") + why));
    std::fflush(stdout);
    return 0;
}

// The child of sigtermWritesThePlannersInputs, set up as the program sets
// itself up.
int planThenWait(QApplication &app)
{
    ending::watch(app);
    Form1 window(drive::in1448());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    window.activateWindow();
    FormPlan *planner = nullptr;
    drive::click(window.findChild<QWidget *>(QStringLiteral("ImagePlan")));
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<FormPlan *>(top))
            planner = found;
    if (!planner)
        return 3;
    typeInto(planner->PlanServiceYears, QStringLiteral("23"));
    std::printf("typed\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc > 1 && qstrcmp(argv[1], "--plan-then-wait") == 0)
        return planThenWait(app);
    if (argc > 1 && qstrcmp(argv[1], "--change-then-quit") == 0)
        return changeThenQuit(app);
    writeOutOfRangeSettings();
    ui::zoom::restoreSaved();
    TestRemembering test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_remembering.moc"
