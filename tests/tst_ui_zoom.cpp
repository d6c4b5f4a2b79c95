// The size the whole program is shown at: the zoom keys step through the
// sizes in every window, keep what the windows hold, are remembered, and
// the designed size is the picture it always was. A step is not taken where
// the main window would not fit the screen (the tests' screen is 1280 by
// 800: 150% fits, 175% does not); the planner and the comparison fit it at
// every size; a window keeps its top right corner; each step is said.

#include "form1_driver.h"

#include "ui/controls/zoom.h"
#include "ui/further_scales/form3.h"

#include "ui/plan/compare_window.h"
#include "ui/plan/plan_window.h"

#include <QLabel>
#include <algorithm>
#include <QPointer>
#include <QScreen>

namespace {

// The window's picture as drawn at the present size.
QImage pictureOf(QWidget *window)
{
    return window->grab().toImage();
}

// The note the window shows for a moment on a change of size, if any.
QLabel *noteOf(QWidget *window)
{
    return window->findChild<QLabel *>(QStringLiteral("PassingNote"), Qt::FindDirectChildrenOnly);
}

bool fits(const QRect &frame, const QRect &area)
{
    return area.contains(frame);
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void keysStepThroughTheSizes();
    void furtherScalesWindowAndMainWindowAlike();
    void aStepTheScreenCannotHoldIsRefused();
    void theTopRightCornerStaysAcrossAStep();
    void aSizeRememberedForALargerScreenOpensSmaller();
    void plannerAndComparisonFitTheScreen_data();
    void plannerAndComparisonFitTheScreen();

private:
    std::unique_ptr<Form1> m_window;
};

void TestZoom::initTestCase()
{
    ui::zoom::watchKeys(*qApp);
}

void TestZoom::cleanup()
{
    ui::zoom::setPercent(100);
    // The planner takes its comparison with it.
    QList<QPointer<QWidget>> opened;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<Form3 *>(window) || qobject_cast<FormPlan *>(window) || qobject_cast<FormCompare *>(window))
            opened << window;
    for (const QPointer<QWidget> &window : opened)
        delete window.data();
    m_window.reset();
}

void TestZoom::keysStepThroughTheSizes()
{
    m_window = drive::openMainWindow(drive::in1448());
    Form1 *w = m_window.get();
    auto *additions = control<ui::Field>(w, QStringLiteral("TextHsab(1)"));
    auto *grades = control<ui::ListBox>(w, QStringLiteral("Combo2"));
    QVERIFY(additions && grades);
    const ui::Frame *percentage = drive::panel(w, 3);
    QVERIFY(percentage);
    QTRY_COMPARE(percentage->left(), 692.5); // slid in
    QVERIFY(drive::clickRowAt(grades, 4));
    additions->setValue(QStringLiteral("2500"));
    const QImage designed = pictureOf(w);
    const QSize size = w->size();

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers held;
        int percent;
    } presses[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 125},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 150},
        {Qt::Key_Minus, Qt::ControlModifier, 125},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 150},
        {Qt::Key_Equal, Qt::ControlModifier, 150}, // the largest size the screen holds stays
        {Qt::Key_Minus, Qt::ControlModifier, 125},
        {Qt::Key_0, Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::ControlModifier, 100}, // the designed size is the smallest
    };
    for (const auto &press : presses) {
        const QString what = QStringLiteral("%1 with %2 to %3%")
                                 .arg(QKeySequence(press.key).toString())
                                 .arg(int(press.held))
                                 .arg(press.percent);
        QTest::keyClick(additions, press.key, press.held);
        QVERIFY2(w->isVisible(), qPrintable(what));
        QCOMPARE(ui::zoom::percent(), press.percent);
        QCOMPARE(pictureOf(w).size(), size * (press.percent / 100.0));
        QCOMPARE(remembered::number(u"view/zoomPercent", 0, 0, 1000), press.percent);
        // What the window holds stays; the keys typed nothing.
        QCOMPARE(additions->value(), QStringLiteral("2500"));
        QCOMPARE(grades->currentRow(), 4);
    }
    // Once the note of the last step has gone.
    QTRY_VERIFY(!noteOf(w)->isVisible());
    QCOMPARE(pictureOf(w), designed);
}

// Ctrl+= steps up while the main window fits the available area of the
// screen; the step it would not fit at is refused with a note saying why,
// and every step taken is said for a moment. The notes go by themselves.
void TestZoom::aStepTheScreenCannotHoldIsRefused()
{
    m_window = drive::openMainWindow(drive::in1448());
    Form1 *w = m_window.get();
    const QRect area = w->screen()->availableGeometry();
    const QSize designed = w->frameGeometry().size();
    auto *additions = control<ui::Field>(w, QStringLiteral("TextHsab(1)"));
    QVERIFY(additions);
    const QString held = additions->value();

    int refused = 0;
    for (int step = 1; step < int(ui::zoom::Steps.size()) && !refused; ++step) {
        const int larger = ui::zoom::Steps[std::size_t(step)];
        const QSize before = w->size();
        QTest::keyClick(additions, Qt::Key_Equal, Qt::ControlModifier);
        QLabel *note = noteOf(w);
        QVERIFY(note);
        QVERIFY(note->isVisible());
        if (ui::zoom::percent() == larger) {
            QCOMPARE(note->text(), QStringLiteral("التكبير %1%").arg(larger));
            QVERIFY2(fits(w->frameGeometry(), area), qPrintable(QStringLiteral("at %1%").arg(larger)));
            continue;
        }
        refused = larger;
        QCOMPARE(note->text(), QStringLiteral("لا تتسع الشاشة لتكبير %1%").arg(larger));
        QCOMPARE(ui::zoom::percent(), ui::zoom::Steps[std::size_t(step - 1)]);
        QCOMPARE(remembered::number(u"view/zoomPercent", 0, 0, 1000), ui::zoom::percent());
        QCOMPARE(w->size(), before);
        const QSize wanted = designed * (larger / 100.0);
        QVERIFY(wanted.width() > area.width() || wanted.height() > area.height());
    }
    QVERIFY2(refused, "the screen held every size");
    QTRY_VERIFY(!noteOf(w)->isVisible());
    QCOMPARE(additions->value(), held);
}

// A step keeps the window's top right corner where it was: the window grows
// to the left and down, as a right-to-left window reads.
void TestZoom::theTopRightCornerStaysAcrossAStep()
{
    m_window = drive::openMainWindow(drive::in1448());
    Form1 *w = m_window.get();
    const QRect area = w->screen()->availableGeometry();
    w->move(area.right() + 1 - 40 - w->frameGeometry().width(), area.top() + 30);
    QTRY_COMPARE(w->frameGeometry().topRight(), QPoint(area.right() - 40, area.top() + 30));
    const QPoint corner = w->frameGeometry().topRight();

    QTest::keyClick(w, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(ui::zoom::percent(), 125);
    QCOMPARE(w->frameGeometry().topRight(), corner);
    QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(ui::zoom::percent(), 100);
    QCOMPARE(w->frameGeometry().topRight(), corner);
}

// A size remembered from a larger screen: the main window opens at the
// largest size this screen holds, and the size remembered stays.
void TestZoom::aSizeRememberedForALargerScreenOpensSmaller()
{
    ui::zoom::setPercent(200);
    m_window = std::make_unique<Form1>(drive::in1448());
    ui::zoom::fitOnOpening(*m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect area = m_window->screen()->availableGeometry();
    QVERIFY2(ui::zoom::percent() < 200 && ui::zoom::percent() >= 100, qPrintable(QString::number(ui::zoom::percent())));
    QVERIFY(fits(m_window->frameGeometry(), area));
    const int larger = ui::zoom::Steps[std::size_t(
        std::find(ui::zoom::Steps.begin(), ui::zoom::Steps.end(), ui::zoom::percent()) - ui::zoom::Steps.begin() + 1)];
    const QSize atLarger = m_window->size() * (double(larger) / ui::zoom::percent());
    QVERIFY(atLarger.width() > area.width() || atLarger.height() > area.height());
    QCOMPARE(remembered::number(u"view/zoomPercent", 0, 0, 1000), 200);
}

void TestZoom::plannerAndComparisonFitTheScreen_data()
{
    QTest::addColumn<bool>("openedLarge");

    QTest::newRow("opened at 200%") << true;
    QTest::newRow("grown to 200% while open") << false;
}

// At the largest size neither window reaches past the available area of
// the screen, whether it opens at that size (remembered from a larger
// screen) or grows to it; their tables scroll instead.
void TestZoom::plannerAndComparisonFitTheScreen()
{
    QFETCH(bool, openedLarge);

    m_window = drive::openMainWindow(drive::in1448());
    const QRect area = m_window->screen()->availableGeometry();
    if (openedLarge)
        ui::zoom::setPercent(200);
    drive::click(control(m_window.get(), QStringLiteral("ImagePlan")));
    QPointer<FormPlan> planner = openWindow<FormPlan>();
    QVERIFY(planner);
    drive::click(planner->PlanCompare);
    QPointer<FormCompare> comparison = openWindow<FormCompare>();
    QVERIFY(comparison);
    QVERIFY(QTest::qWaitForWindowExposed(planner) && QTest::qWaitForWindowExposed(comparison));
    if (!openedLarge)
        ui::zoom::setPercent(200);

    for (QWidget *window : {static_cast<QWidget *>(planner), static_cast<QWidget *>(comparison)}) {
        QVERIFY2(fits(window->frameGeometry(), area), qPrintable(window->objectName()));
        QVERIFY2(window->minimumSizeHint().width() <= area.width()
                     && window->minimumSizeHint().height() <= area.height(),
                 qPrintable(window->objectName()));
    }
}

void TestZoom::furtherScalesWindowAndMainWindowAlike()
{
    m_window = drive::openMainWindow(drive::in1448());
    drive::click(control(m_window.get(), QStringLiteral("Image8")));
    Form3 *further = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *form3 = qobject_cast<Form3 *>(window); form3 && form3->isVisible())
            further = form3;
    QVERIFY(further);
    QVERIFY(QTest::qWaitForWindowExposed(further));
    const QSize furtherSize = pictureOf(further).size();
    const QSize mainSize = pictureOf(m_window.get()).size();

    QTest::keyClick(further, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(pictureOf(further).size(), furtherSize * 1.25);
    further->close();
    QTRY_VERIFY(m_window->isVisible());
    QCOMPARE(pictureOf(m_window.get()).size(), mainSize * 1.25);
}

TARVELO_UI_TEST_MAIN(TestZoom)
#include "tst_ui_zoom.moc"
