// Every window fits the screen at every size of the zoom the program lets
// the user take there: the main window in its full and its compact view,
// the further scales, the planner and its comparison, About, the
// incentives, the teacher's target level, a message box and the print
// preview each lie within the available area of the screen, frame
// included. The planner keeps its buttons and its column of promotions in
// view, however short its window; About keeps its title bar on the screen
// and scrolls to its back picture. Run on the screen the tests are given
// and, registered a second time, on a laptop's 1366 by 768.

#include "form1_driver.h"
#include "modal_answers.h"

#include "core/output/table_pages.h"
#include "ui/controls/messages.h"
#include "ui/controls/zoom.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form4.h"
#include "ui/dialogs/form5.h"
#include "ui/further_scales/form3.h"
#include "ui/output/printing.h"
#include "ui/plan/compare_window.h"
#include "ui/plan/plan_window.h"

#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

namespace {

QRect availableArea(const QWidget *window)
{
    return window->screen()->availableGeometry();
}

// Why the window's frame does not lie within the available area of its
// screen, or nothing when it does.
QString outside(const QWidget *window, int percent)
{
    const QRect frame = window->frameGeometry(), area = availableArea(window);
    if (area.contains(frame))
        return {};
    return QStringLiteral("%1 at %2%: frame (%3,%4 %5x%6) outside (%7,%8 %9x%10)")
        .arg(window->objectName())
        .arg(percent)
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// Whether every pixel of `rect` (in the widget's coordinates) is drawn on
// screen: nothing of it cut off by a scrolled area or the window's edge.
bool seenWhole(const QWidget *widget, const QRect &rect)
{
    return widget->isVisible() && QRegion(rect).subtracted(widget->visibleRegion()).isEmpty();
}

bool seenWhole(const QWidget *widget)
{
    return seenWhole(widget, widget->rect());
}

// The planner's buttons, and its column of promotions, heading and first
// row, seen whole.
QString plannerUnseen(FormPlan *planner)
{
    QStringList unseen;
    for (QPushButton *button : {planner->PlanCompare, planner->PlanCopy, planner->PlanSave, planner->PlanPrint})
        if (!seenWhole(button))
            unseen << button->objectName();
    QTableView *table = planner->PlanTable;
    QHeaderView *header = table->horizontalHeader();
    const int promotions = table->model()->columnCount() - 1;
    if (table->model()->headerData(promotions, Qt::Horizontal).toString() != QStringLiteral("ترقية"))
        unseen << QStringLiteral("the promotions' heading \"%1\"")
                      .arg(table->model()->headerData(promotions, Qt::Horizontal).toString());
    const QRect heading(header->sectionViewportPosition(promotions), 0, header->sectionSize(promotions),
                        header->height());
    if (!seenWhole(header->viewport(), heading))
        unseen << QStringLiteral("the promotions' heading at %1 of %2").arg(heading.x()).arg(header->width());
    if (!seenWhole(table->viewport(), table->visualRect(table->model()->index(0, promotions))))
        unseen << QStringLiteral("the first promotion's tick");
    return unseen.join(QStringLiteral(", "));
}

template <typename T>
QPointer<T> opened()
{
    T *window = openWindow<T>();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

} // namespace

class TestFitsScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyWindowFitsAtEverySizeAllowed_data();
    void everyWindowFitsAtEverySizeAllowed();

private:
    // Each window the main window opens, checked at the size in force.
    void checkPlannerAndComparison(int percent);
    void checkFurtherScales(int percent);
    void checkAbout(int percent);
    void checkIncentives(int percent);
    void checkTeacherDialog(int percent);
    void checkMessageAndPreview(int percent);

    std::unique_ptr<Form1> m_window;
};

void TestFitsScreen::initTestCase()
{
    ui::zoom::watchKeys(*qApp);
}

void TestFitsScreen::cleanup()
{
    ui::zoom::setPercent(100);
    QList<QPointer<QWidget>> opened;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != m_window.get() && window->isWindow() && window->isVisible())
            opened << window;
    for (const QPointer<QWidget> &window : opened)
        delete window.data();
    m_window.reset();
}

void TestFitsScreen::everyWindowFitsAtEverySizeAllowed_data()
{
    QTest::addColumn<bool>("compact");

    QTest::newRow("full view") << false;
    QTest::newRow("compact view") << true;
}

// From the designed size, a step larger at a time with the keys until the
// program refuses one; at each size taken every window opens within the
// screen.
void TestFitsScreen::everyWindowFitsAtEverySizeAllowed()
{
    QFETCH(bool, compact);

    m_window = drive::openMainWindow(drive::in1448());
    Form1 *w = m_window.get();
    if (compact)
        drive::click(control(w, QStringLiteral("Command4")));
    QList<int> taken;
    // The key at each size, until the size stays.
    for (int before = 0; ui::zoom::percent() != before;) {
        before = ui::zoom::percent();
        taken << before;
        QVERIFY2(outside(w, before).isEmpty(), qPrintable(outside(w, before)));
        checkPlannerAndComparison(before);
        checkFurtherScales(before);
        checkAbout(before);
        checkIncentives(before);
        checkTeacherDialog(before);
        checkMessageAndPreview(before);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(activate(w));
        QTest::keyClick(w, Qt::Key_Equal, Qt::ControlModifier);
    }
    // From the compact view at its largest size, the full view takes the
    // largest that it fits.
    if (compact) {
        drive::click(control(w, QStringLiteral("Command4")));
        QVERIFY2(outside(w, ui::zoom::percent()).isEmpty(), qPrintable(outside(w, ui::zoom::percent())));
        QVERIFY(ui::zoom::percent() <= taken.last());
    }
    QStringList percents;
    for (int percent : taken)
        percents << QString::number(percent);
    qInfo("sizes taken on %dx%d: %s", availableArea(w).width(), availableArea(w).height(),
          qPrintable(percents.join(u' ')));
}

void TestFitsScreen::checkPlannerAndComparison(int percent)
{
    drive::click(control(m_window.get(), QStringLiteral("ImagePlan")));
    QPointer<FormPlan> planner = opened<FormPlan>();
    QVERIFY(planner);
    QVERIFY2(outside(planner, percent).isEmpty(), qPrintable(outside(planner, percent)));
    QTRY_VERIFY2(plannerUnseen(planner).isEmpty(),
                 qPrintable(QStringLiteral("at %1%: %2").arg(percent).arg(plannerUnseen(planner))));
    // Made as short as it goes, its buttons stay.
    planner->resize(planner->width(), planner->minimumSizeHint().height());
    QTRY_COMPARE(planner->height(), std::max(planner->minimumHeight(), planner->minimumSizeHint().height()));
    for (QPushButton *button : {planner->PlanCompare, planner->PlanCopy, planner->PlanSave, planner->PlanPrint})
        QVERIFY2(seenWhole(button),
                 qPrintable(QStringLiteral("%1 at %2%, the planner short").arg(button->objectName()).arg(percent)));

    drive::click(planner->PlanCompare);
    QPointer<FormCompare> comparison = opened<FormCompare>();
    QVERIFY(comparison);
    QVERIFY2(outside(comparison, percent).isEmpty(), qPrintable(outside(comparison, percent)));
    delete planner.data(); // the comparison goes with it
    QTRY_VERIFY(!comparison);
}

void TestFitsScreen::checkFurtherScales(int percent)
{
    drive::click(control(m_window.get(), QStringLiteral("Image8")));
    QPointer<Form3> further = opened<Form3>();
    QVERIFY(further);
    QVERIFY2(outside(further, percent).isEmpty(), qPrintable(outside(further, percent)));
    further->close();
    QTRY_VERIFY(m_window->isVisible());
}

// About opens with its title bar on the screen; where the screen is too
// short for it its areas scroll, down to the back picture.
void TestFitsScreen::checkAbout(int percent)
{
    drive::click(control(m_window.get(), QStringLiteral("Image4")));
    QPointer<Form2> about = opened<Form2>();
    QVERIFY(about);
    QVERIFY2(outside(about, percent).isEmpty(), qPrintable(outside(about, percent)));
    QVERIFY(about->frameGeometry().top() >= availableArea(about).top());
    auto *area = about->findChild<QScrollArea *>();
    QVERIFY(area);
    const bool scrolls = area->widget()->height() > area->viewport()->height();
    QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
    auto *back = control(about, QStringLiteral("Image3"));
    // Scrolled to the end, down and to the left as the window reads, where
    // the back picture stands.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QVERIFY2(seenWhole(back), qPrintable(QStringLiteral("the back picture at %1%").arg(percent)));
    about->close();
    QTRY_VERIFY(m_window->isVisible());
}

void TestFitsScreen::checkIncentives(int percent)
{
    drive::click(control(m_window.get(), QStringLiteral("Label31")));
    QPointer<Form4> incentives = opened<Form4>();
    QVERIFY(incentives);
    QVERIFY2(outside(incentives, percent).isEmpty(), qPrintable(outside(incentives, percent)));
    incentives->close();
    QTRY_VERIFY(!incentives);
}

// The teacher's target level, from a teacher's second level.
void TestFitsScreen::checkTeacherDialog(int percent)
{
    QVERIFY(drive::clickRow(control<QListWidget>(m_window.get(), QStringLiteral("Combo3")), QStringLiteral("تعليم")));
    QVERIFY(drive::clickRow(control<QListWidget>(m_window.get(), QStringLiteral("Combo2")),
                            QStringLiteral("المستوى الثاني")));
    drive::click(control(m_window.get(), QStringLiteral("Command2")));
    QPointer<Form5> dialog = m_window->findChild<Form5 *>();
    QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
    QVERIFY2(outside(dialog, percent).isEmpty(), qPrintable(outside(dialog, percent)));
    dialog->reject();
    QTRY_VERIFY(!dialog || !dialog->isVisible());
    QVERIFY(drive::clickRowAt(control<QListWidget>(m_window.get(), QStringLiteral("Combo3")), 0));
}

// A message box with a long text, and the print preview of a page.
void TestFitsScreen::checkMessageAndPreview(int percent)
{
    QStringList outsides;
    const auto check = [&outsides, percent](QDialog *dialog) {
        outsides << outside(dialog, percent);
        dialog->reject();
    };
    {
        const ModalAnswers answers({{QStringLiteral("QMessageBox"), check}}, 5000);
        messages::tell(m_window.get(), QStringLiteral("لا معاش شهري: الخدمة أقل من 25 سنة قبل سن التقاعد، ويستحق بخدمته "
                                                      "10 سنوات فأكثر معاشاً عند بلوغ الستين بدلاً من التعويض المقطوع"));
        QVERIFY(answers.done());
    }
    {
        const ModalAnswers answers({{QStringLiteral("PrintPreview"), check}}, 10000);
        exporting::Table steps;
        steps.title = QStringLiteral(" سلم رواتب موظف رسمي (المرتبة الخامسة)");
        steps.header = {QStringLiteral("الدرجة"), QStringLiteral("الراتب"), QStringLiteral("الصافي")};
        steps.rows = {{QStringLiteral("01"), QStringLiteral("3670"), QStringLiteral("3739.70")}};
        steps.layout = exporting::PageLayout::StepScale;
        print::preview(m_window.get(), print::pagesOf(steps), QStringLiteral("page.pdf"), QPrinterInfo());
        QVERIFY(answers.done());
    }
    QCOMPARE(outsides, QStringList({QString(), QString()}));
}

TARVELO_UI_TEST_MAIN(TestFitsScreen)
#include "tst_ui_fits_screen.moc"
