// The calculator panels of the main window: the panel buttons and the slide,
// the compact view, and the hover mark of the panel buttons.

#include "form1_driver.h"

#include <QPlainTextEdit>

#include "ui/controls/twips.h"

#include <QScreen>
#include <QTimer>

namespace {

// The place of a calculator panel: centred in the 5000 twips at the
// window's left.
double placeOf(const ui::Frame *panel)
{
    return (5000 - panel->widthTwips()) / 2;
}

bool within(const QWidget *container, const QWidget *widget)
{
    return widget && (widget == container || container->isAncestorOf(widget));
}

} // namespace

class TestMainWindowPanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void panelButtonBringsInItsOwnPanel_data();
    void panelButtonBringsInItsOwnPanel();
    void chosenPanelSlidesInByFixedStepsAndStopsOnItsPlace();
    void endOfServiceVariantFollowsGroupAndCategory_data();
    void endOfServiceVariantFollowsGroupAndCategory();
    void endOfServiceTotalAfterASwitchIsTheStepsOwn_data();
    void endOfServiceTotalAfterASwitchIsTheStepsOwn();
    void compactViewAndBackRestoresTheFullView();
    void panelButtonMarkStaysUntilThePointerCrossesTheBackground();
    void allowancesPanelTogglesThroughOnePlace();
    void allowancesClosedWhileSlidingInStayClosed();
    void windowOpensCentredAndStaysWhereItIsPut();

private:
    ui::PushOption *button(int index) const
    {
        return control<ui::PushOption>(m_window.get(), QStringLiteral("Option1(%1)").arg(index));
    }
    ui::Frame *frame(const QString &name) const { return control<ui::Frame>(m_window.get(), name); }
    // Waits until the start-up slide of the percentage panel is over.
    [[nodiscard]] bool startUpSlideOver() const;
    std::unique_ptr<Form1> m_window;
    QList<double> m_path;
};

void TestMainWindowPanels::init()
{
    m_window = drive::openMainWindow(drive::in1448());
    m_path.clear();
}

void TestMainWindowPanels::cleanup()
{
    m_window.reset();
}

bool TestMainWindowPanels::startUpSlideOver() const
{
    return QTest::qWaitFor([this] { return frame(QStringLiteral("Frame16"))->left() == 692.5; });
}

void TestMainWindowPanels::panelButtonBringsInItsOwnPanel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("panel");

    QTest::newRow("secondments") << 0 << QStringLiteral("Frame2");
    QTest::newRow("settlement") << 1 << QStringLiteral("Frame3");
    QTest::newRow("retirement") << 2 << QStringLiteral("Frame4");
    QTest::newRow("end of service") << 4 << QStringLiteral("Frame7");
    QTest::newRow("overtime") << 5 << QStringLiteral("Frame8");
    QTest::newRow("additions and deductions") << 6 << QStringLiteral("Frame10");
    QTest::newRow("leave compensation") << 7 << QStringLiteral("Frame11");
}

void TestMainWindowPanels::panelButtonBringsInItsOwnPanel()
{
    QFETCH(int, index);
    QFETCH(QString, panel);
    QVERIFY(startUpSlideOver());

    drive::click(button(index));
    QVERIFY(button(index)->isChecked());
    QVERIFY(!button(3)->isChecked());
    QCOMPARE(m_window->CurrentPanel, index);

    ui::Frame *chosen = frame(panel);
    QVERIFY(chosen);
    QTRY_COMPARE(chosen->left(), placeOf(chosen));
    QVERIFY(chosen->isVisible());
    // The others are hidden, wherever they last stood.
    for (const char *name : {"Frame2", "Frame3", "Frame4", "Frame16", "Frame7", "Frame8", "Frame10", "Frame11"}) {
        const ui::Frame *other = frame(QString::fromLatin1(name));
        if (other != chosen)
            QVERIFY2(other->isHidden(), name);
    }
}

void TestMainWindowPanels::chosenPanelSlidesInByFixedStepsAndStopsOnItsPlace()
{
    QVERIFY(startUpSlideOver());
    ui::Frame *frame8 = frame(QStringLiteral("Frame8"));
    auto *timer1 = m_window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer1);
    // Connected after the window's own tick handler, so it sees the place
    // each tick leaves the frame at, and whether it shows there.
    QList<double> hiddenAt;
    connect(timer1, &QTimer::timeout, this, [this, frame8, &hiddenAt] {
        m_path << frame8->left();
        if (!frame8->isVisible())
            hiddenAt << frame8->left();
    });

    // It waits wholly left of the window, hidden, and shows from its first
    // step in.
    drive::click(button(5));
    QVERIFY(frame(QStringLiteral("Frame16"))->isHidden());
    QVERIFY(!frame8->isVisible());
    QCOMPARE(frame8->left(), -2895.0);

    QTRY_COMPARE(frame8->left(), 1052.5);
    QTRY_VERIFY(!timer1->isActive());
    const QList<double> expected{-2595, -2295, -1995, -1695, -1395, -1095, -795,
                                 -495,  -195,  105,   405,   705,   1005,  1052.5};
    QCOMPARE(m_path, expected);
    QCOMPARE(hiddenAt, QList<double>());
}

void TestMainWindowPanels::endOfServiceVariantFollowsGroupAndCategory_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("variant");

    const QString general = QStringLiteral("عام");
    const QString workers = QStringLiteral("عمـال");
    QTest::newRow("general group") << general << QStringList{QStringLiteral("مستخدم")} << QStringLiteral("Picture1");
    QTest::newRow("workers of the general group") << general << QStringList{workers} << QStringLiteral("Picture2");
    QTest::newRow("general group again after the workers")
        << general << QStringList{workers, QStringLiteral("بند 105")} << QStringLiteral("Picture1");
    QTest::newRow("teachers") << QStringLiteral("تعليم") << QStringList{QStringLiteral("سلم الوظائف التعليمية(المعلمين)")}
                              << QStringLiteral("Picture3");
}

void TestMainWindowPanels::endOfServiceVariantFollowsGroupAndCategory()
{
    QFETCH(QString, group);
    QFETCH(QStringList, categories);
    QFETCH(QString, variant);

    Form1 *w = m_window.get();
    QVERIFY(drive::clickRow(control<ui::ListBox>(w, QStringLiteral("Combo3")), group));
    for (const QString &category : categories)
        QVERIFY(drive::clickRow(control<ui::ListBox>(w, QStringLiteral("Combo1")), category));
    drive::click(button(4));
    ui::Frame *frame7 = frame(QStringLiteral("Frame7"));
    QTRY_COMPARE(frame7->left(), placeOf(frame7));
    for (const char *name : {"Picture1", "Picture2", "Picture3"}) {
        const auto *box = control<QWidget>(w, QString::fromLatin1(name));
        QVERIFY2(box && box->isVisible() == (variant == QLatin1String(name)), name);
    }
}

void TestMainWindowPanels::endOfServiceTotalAfterASwitchIsTheStepsOwn_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("byCategory");
    QTest::addColumn<QString>("total");

    // Step 1 of grade 5 (3670) and of the daily wage of "بند 105" (3250):
    // 3 x 3670 + 3670 / 30 x 7 = 11866.333..., written to the halala; the
    // same whether the panel comes back by its button or by the category
    // handler, which brings the chosen panel in anew.
    const QString civil = QStringLiteral("موظف رسمي");
    QTest::newRow("a third of a halala, the panel's button again")
        << civil << QStringLiteral("المرتبة الخامسة") << "7" << false << "11866.33";
    QTest::newRow("two thirds of a halala, the panel's button again")
        << civil << QStringLiteral("المرتبة الخامسة") << "8" << false << "11988.67";
    QTest::newRow("a third of a halala, the category chosen again")
        << QStringLiteral("بند 105") << QString() << "7" << true << "10508.33";
}

// What the panel shows follows from the step and its own fields alone: a
// panel switch shows the total that choosing the step again shows.
void TestMainWindowPanels::endOfServiceTotalAfterASwitchIsTheStepsOwn()
{
    QFETCH(QString, category);
    QFETCH(QString, grade);
    QFETCH(QString, days);
    QFETCH(bool, byCategory);
    QFETCH(QString, total);

    Form1 *w = m_window.get();
    auto *categories = control<ui::ListBox>(w, QStringLiteral("Combo1"));
    auto *steps = control<ui::ListBox>(w, QStringLiteral("List3(0)"));
    auto *frame7 = frame(QStringLiteral("Frame7"));
    auto *leaveDays = control<ui::Field>(w, QStringLiteral("Text4"));
    auto *shownTotal = control<ui::Label>(w, QStringLiteral("Label24"));
    QVERIFY(categories && steps && frame7 && leaveDays && shownTotal);
    QVERIFY(drive::clickRow(control<ui::ListBox>(w, QStringLiteral("Combo3")), QStringLiteral("عام")));
    QVERIFY(drive::clickRow(categories, category));
    if (!grade.isEmpty())
        QVERIFY(drive::clickRow(control<ui::ListBox>(w, QStringLiteral("Combo2")), grade));
    drive::click(button(4));
    QTRY_COMPARE(frame7->left(), placeOf(frame7));
    drive::click(leaveDays);
    QTest::keyClicks(leaveDays, days);

    if (byCategory) {
        QVERIFY(drive::clickRow(categories, QStringLiteral("موظف رسمي")));
        QVERIFY(drive::clickRow(categories, category));
    } else {
        drive::click(button(3));
        drive::click(button(4));
    }
    QCOMPARE(w->CurrentPanel, 4);
    QTRY_COMPARE(frame7->left(), placeOf(frame7));
    QCOMPARE(leaveDays->value(), days);
    const QString afterSwitch = shownTotal->caption();

    QVERIFY(drive::clickRowAt(steps, 1));
    QVERIFY(drive::clickRowAt(steps, 0));
    QCOMPARE(afterSwitch, shownTotal->caption());
    QCOMPARE(afterSwitch, total);
}

void TestMainWindowPanels::compactViewAndBackRestoresTheFullView()
{
    Form1 *w = m_window.get();
    auto *command4 = control<QPushButton>(w, QStringLiteral("Command4"));
    auto *picture4 = control<QWidget>(w, QStringLiteral("Picture4"));
    QVERIFY(command4 && picture4);
    const QScreen *screen = w->screen();
    QVERIFY(screen);
    const auto centredLeft = [&] { return (screen->geometry().width() - w->frameGeometry().width()) / 2; };

    // The additions and deductions panel reaches a little under the scale
    // panel, which lies behind it in the full view.
    drive::click(button(6));
    ui::Frame *frame10 = frame(QStringLiteral("Frame10"));
    QTRY_COMPARE(frame10->left(), 632.5);
    const QRect overlap = frame10->geometry() & picture4->geometry();
    QVERIFY(!overlap.isEmpty());
    const QPoint underBoth = overlap.center();
    const QPoint onPanelButton = button(3)->geometry().center();
    QVERIFY(within(frame10, w->childAt(underBoth)));

    QCOMPARE(command4->text(), QStringLiteral(">>"));
    const int fullWidth = w->width();
    const QRect fullPlace = picture4->geometry();
    QCOMPARE(fullWidth, ui::px(10110));
    QCOMPARE(fullPlace.topLeft(), QPoint(ui::px(4320), 0));

    drive::click(command4);
    QCOMPARE(command4->text(), QStringLiteral("<<"));
    QCOMPARE(w->width(), ui::px(5775));
    QCOMPARE(picture4->pos(), QPoint(0, 0));
    QVERIFY(within(picture4, w->childAt(underBoth)));
    QVERIFY(within(picture4, w->childAt(onPanelButton)));
    QTRY_COMPARE(w->frameGeometry().x(), centredLeft());

    drive::click(command4);
    QCOMPARE(command4->text(), QStringLiteral(">>"));
    QCOMPARE(w->width(), fullWidth);
    QCOMPARE(picture4->geometry(), fullPlace);
    QVERIFY(within(frame10, w->childAt(underBoth)));
    QCOMPARE(w->childAt(onPanelButton), button(3));
    QTRY_COMPARE(w->frameGeometry().x(), centredLeft());
}

void TestMainWindowPanels::panelButtonMarkStaysUntilThePointerCrossesTheBackground()
{
    Form1 *w = m_window.get();
    auto *shape7 = control<QWidget>(w, QStringLiteral("Shape7"));
    QVERIFY(shape7);
    const QColor plain(241, 244, 252);
    const QColor marked(226, 238, 252);

    // The strip of window background between the two top buttons (3 above 5).
    const QPoint background((button(3)->geometry().center().x()),
                            (button(3)->geometry().bottom() + button(5)->geometry().top() + 1) / 2);
    QCOMPARE(w->childAt(background), nullptr);

    QTest::mouseMove(w, background);
    QTRY_VERIFY(!shape7->isVisible());

    QTest::mouseMove(w, button(2)->geometry().center());
    QTRY_VERIFY(shape7->isVisible());
    QCOMPARE(shape7->geometry(), button(2)->geometry());
    QCOMPARE(button(2)->palette().color(QPalette::Button), marked);

    // Straight onto the next button: the mark stays where it is.
    QTest::mouseMove(w, button(3)->geometry().center());
    QTRY_VERIFY(button(3)->underMouse());
    QVERIFY(shape7->isVisible());
    QCOMPARE(shape7->geometry(), button(2)->geometry());
    QCOMPARE(button(3)->palette().color(QPalette::Button), plain);

    // Over another control, such as the grade details, it stays as well.
    auto *frame5 = frame(QStringLiteral("Frame5"));
    QTest::mouseMove(w, frame5->geometry().center());
    QTRY_VERIFY(frame5->underMouse());
    QVERIFY(shape7->isVisible());
    QCOMPARE(shape7->geometry(), button(2)->geometry());

    // Across the background: the mark goes and every button is plain again.
    QTest::mouseMove(w, background);
    QTRY_VERIFY(!shape7->isVisible());
    for (int i = 0; i < 8; ++i)
        QVERIFY2(button(i)->palette().color(QPalette::Button) == plain, qPrintable(button(i)->objectName()));

    QTest::mouseMove(w, button(3)->geometry().center());
    QTRY_VERIFY(shape7->isVisible());
    QCOMPARE(shape7->geometry(), button(3)->geometry());
}

// The open and close pictures share one place; whichever is in front takes
// the click there.
void TestMainWindowPanels::allowancesPanelTogglesThroughOnePlace()
{
    Form1 *w = m_window.get();
    ui::Frame *panel = frame(QStringLiteral("Frame9"));
    auto *text = control<QPlainTextEdit>(w, QStringLiteral("Text1"));
    QCOMPARE(panel->left(), -5775.0);

    const QPoint place = control<QWidget>(w, QStringLiteral("Image2(1)"))->geometry().center();
    const auto clickThePlace = [&]() -> QString {
        QWidget *front = panel->childAt(place);
        if (!front)
            return QStringLiteral("<nothing>");
        drive::click(front);
        return front->objectName();
    };

    // Opened, the panel shows the chosen grade's special allowances, and
    // follows the grade while open.
    QVERIFY(drive::clickRow(control<QListWidget>(w, QStringLiteral("Combo3")), drive::OldHealth));
    QCOMPARE(clickThePlace(), QStringLiteral("Image2(1)"));
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("* بدل التفرع وفرق ساعات العمل 70% من أول مربوط المستوى\n")));
    QTRY_COMPARE(panel->left(), 0.0);
    QVERIFY(drive::clickRow(control<QListWidget>(w, QStringLiteral("Combo3")), drive::General));
    // "المرتبة الاولى" has no special allowances, and the panel says so.
    QCOMPARE(text->toPlainText(), QStringLiteral("لا توجد بدلات خاصة لهذه الفئة"));
    QVERIFY(drive::clickRow(control<QListWidget>(w, QStringLiteral("Combo3")), drive::OldHealth));
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("* بدل التفرع")));
    QCOMPARE(clickThePlace(), QStringLiteral("Image2(0)"));
    QCOMPARE(panel->left(), -5800.0);
    QCOMPARE(panel->childAt(place)->objectName(), QStringLiteral("Image2(1)"));

    // Opening again slides from -5800 by 300 twips a tick to 0.
    QList<double> lefts;
    auto *timer2 = w->findChild<QTimer *>(QStringLiteral("Timer2"));
    connect(timer2, &QTimer::timeout, this, [&] { lefts << panel->left(); });
    QCOMPARE(clickThePlace(), QStringLiteral("Image2(1)"));
    QTRY_COMPARE(panel->left(), 0.0);
    QCOMPARE(lefts.size(), 21);
    QCOMPARE(lefts.first(), -5500.0);
    QCOMPARE(lefts.at(19), 200.0); // not yet past 200: one more tick
    QCOMPARE(lefts.last(), 0.0);
}

// Closing the panel halfway through its slide stops the slide: the panel
// stays closed with its open picture in front.
void TestMainWindowPanels::allowancesClosedWhileSlidingInStayClosed()
{
    Form1 *w = m_window.get();
    ui::Frame *panel = frame(QStringLiteral("Frame9"));
    auto *timer2 = w->findChild<QTimer *>(QStringLiteral("Timer2"));
    auto *open = control<QWidget>(w, QStringLiteral("Image2(1)"));
    auto *close = control<QWidget>(w, QStringLiteral("Image2(0)"));
    QVERIFY(panel && timer2 && open && close);

    drive::click(open);
    for (int tick = 0; tick < 5; ++tick)
        QMetaObject::invokeMethod(timer2, "timeout");
    QVERIFY(timer2->isActive());
    QCOMPARE(panel->left(), -5775.0 + 5 * 300);

    drive::click(close);
    QVERIFY(!timer2->isActive());
    QCOMPARE(panel->left(), -5800.0);
    // A stopped slide must not move again: there is no moment to wait for,
    // so the timer is given time to tick were it still running.
    QTest::qWait(100);
    QCOMPARE(panel->left(), -5800.0);
    QCOMPARE(panel->childAt(open->geometry().center()), open);
}

// The window first shows in the middle of the screen; shown again, it stays
// where it was moved.
void TestMainWindowPanels::windowOpensCentredAndStaysWhereItIsPut()
{
    Form1 *w = m_window.get();
    const QRect area = w->screen()->availableGeometry();
    QTRY_VERIFY(qAbs(w->frameGeometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(w->frameGeometry().center().y() - area.center().y()) <= 1);

    const QPoint moved = w->pos() + QPoint(-40, 30);
    w->move(moved);
    w->hide();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_COMPARE(w->pos(), moved);
}

TARVELO_UI_TEST_MAIN(TestMainWindowPanels)
#include "tst_ui_panels.moc"
