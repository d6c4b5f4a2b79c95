// The size the whole program is shown at: the zoom keys step through the
// sizes in every window, keep what the windows hold, are remembered, and
// the designed size is the picture it always was.

#include "form1_driver.h"

#include "ui/controls/zoom.h"
#include "ui/further_scales/form3.h"


namespace {

// The window's picture as drawn at the present size.
QImage pictureOf(QWidget *window)
{
    return window->grab().toImage();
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
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<Form3 *>(window))
            delete window;
    m_window.reset();
}

void TestZoom::keysStepThroughTheSizes()
{
    m_window = drive::openMainWindow(drive::in1448());
    Form1 *w = m_window.get();
    auto *additions = control<ui::Field>(w, QStringLiteral("TextHsab(1)"));
    auto *grades = control<ui::ListBox>(w, QStringLiteral("Combo2"));
    QVERIFY(additions && grades);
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
        {Qt::Key_Equal, Qt::ControlModifier, 150},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 175},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 200},
        {Qt::Key_Equal, Qt::ControlModifier, 200}, // the largest size stays
        {Qt::Key_Minus, Qt::ControlModifier, 175},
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
    QCOMPARE(pictureOf(w), designed);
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
