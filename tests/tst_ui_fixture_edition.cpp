// An edition the windows have never seen, made in the test (fixture_edition.h)
// and added to the program's list: the main window, the planner, the
// comparison, the print question and the copied table follow it, its own
// category and grades, its step rules, its retirement share and its names,
// with nothing in the windows knowing of it.

#include "fixture_edition.h"
#include "form1_driver.h"
#include "messages_seen.h"
#include "output_reading.h"
#include "ui/main/form1.h"
#include "ui/plan/compare_window.h"
#include "ui/plan/plan_model.h"
#include "ui/plan/plan_window.h"

#include <QTableWidget>

using drive::chooseEntry;
using drive::clickRow;
using drive::clickRowAt;

namespace {

const QString FixtureEdition = QStringLiteral("إصدار تجريبي");

template <typename Window>
Window *openWindowOf()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(top); window && window->isVisible())
            return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    return nullptr;
}

QStringList column(const QTableView *table, int column, int rows)
{
    QStringList cells;
    for (int row = 0; row < rows; ++row)
        cells << table->model()->index(row, column).data().toString();
    return cells;
}

} // namespace

class TestFixtureEdition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowShowsItsCategoriesAndFigures();
    void stepRulesOfItsTables_data();
    void stepRulesOfItsTables();
    void plannerAndComparisonFollowIt();
    void printingAndCopyingNameIt();

private:
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return control<T>(m_window.get(), name);
    }
    QString caption(const QString &name) const { return find<ui::Label>(name)->caption(); }
    QStringList basics() const { return drive::rows(find<QListWidget>(QStringLiteral("List3(1)"))); }

    std::unique_ptr<Form1> m_window;
};

void TestFixtureEdition::initTestCase()
{
    editions::install(fixture::Edition);
}

void TestFixtureEdition::init()
{
    forgetAllButTheEdition();
    m_window = drive::openMainWindow(drive::in1448());
    QVERIFY(chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")), FixtureEdition));
}

void TestFixtureEdition::cleanup()
{
    m_window.reset();
    forgetAllButTheEdition();
}

// Its own category stands in the list in place of the one it replaces and
// is chosen, with its own grades; its figures carry its retirement share
// and its name; a category it does not cover says so.
void TestFixtureEdition::mainWindowShowsItsCategoriesAndFigures()
{
    const QStringList categories = drive::rows(find<QListWidget>(QStringLiteral("Combo1")));
    QCOMPARE(categories.value(0), QStringLiteral("فئة تجريبية"));
    QVERIFY(!categories.contains(QStringLiteral("موظف رسمي")));
    QCOMPARE(categories.value(1), QStringLiteral("مستخدم"));
    QCOMPARE(drive::chosenText(find<QListWidget>(QStringLiteral("Combo1"))), QStringLiteral("فئة تجريبية"));
    QCOMPARE(drive::rows(find<QListWidget>(QStringLiteral("Combo2"))),
             (QStringList{"درجة تجريبية أ", "درجة تجريبية ب"}));

    QCOMPARE(basics(), (QStringList{"5000", "5200", "5400", "5600"}));
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("5000"));
    QCOMPARE(caption(QStringLiteral("Label2(8)")), QStringLiteral("500")); // 10% of 5000
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("4800")); // 5000 x 0.9 + 300
    const QString how = find<ui::Label>(QStringLiteral("Label2(8)"))->explanation();
    QVERIFY2(how.startsWith(QStringLiteral("جدول تجريبي عام: التقاعد (10% من الأساسي)")), qPrintable(how));
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("الدرجة 1 - جدول تجريبي عام")));
    QCOMPARE(caption(QStringLiteral("Label1(18)")), QStringLiteral("الصافي"));
    QVERIFY(!find(QStringLiteral("Combo12"))->isEnabled());
    QCOMPARE(find(QStringLiteral("Combo12"))->toolTip(), QStringLiteral("لا غلاء في الجدول التجريبي"));
    QVERIFY(!find(QStringLiteral("LabelEdition"))->isVisible());

    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo1")), QStringLiteral("مستخدم")));
    QVERIFY(find(QStringLiteral("LabelEdition"))->isVisible());
    QCOMPARE(caption(QStringLiteral("LabelEdition")), QStringLiteral("أرقام هذه الفئة من الإصدار الأساسي"));
    QVERIFY(find(QStringLiteral("Combo12"))->isEnabled());
    QVERIFY(!m_window->windowTitle().contains(QStringLiteral("تجريبي")));

    // Back to the base edition: the catalogue's categories again.
    QVERIFY(chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")), QStringLiteral("سلم 1426هـ")));
    QCOMPARE(drive::rows(find<QListWidget>(QStringLiteral("Combo1"))).value(0), QStringLiteral("موظف رسمي"));
    QCOMPARE(drive::chosenText(find<QListWidget>(QStringLiteral("Combo1"))), QStringLiteral("مستخدم"));
}

// The steps of each table: a first step and an increment, a list, and an
// increment that changes at a step.
void TestFixtureEdition::stepRulesOfItsTables_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QStringList>("basics");
    QTest::addColumn<QString>("net"); // of step 1

    QTest::newRow("first step and increment") << drive::General << 0 << QStringList{"5000", "5200", "5400", "5600"}
                                              << "4800.00";
    QTest::newRow("steps listed") << drive::General << 1 << QStringList{"8000", "8300", "8700"} << "7500.00";
    QTest::newRow("increment changes at step 4, no food allowance")
        << drive::Military << 0 << QStringList{"7000", "7400", "7800", "7900", "8000", "8100"} << "7100.00";
}

void TestFixtureEdition::stepRulesOfItsTables()
{
    QFETCH(QString, group);
    QFETCH(int, grade);
    QFETCH(QStringList, basics);
    QFETCH(QString, net);

    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo3")), group));
    QVERIFY(clickRowAt(find<QListWidget>(QStringLiteral("Combo2")), grade));
    QCOMPARE(this->basics(), basics);
    QCOMPARE(find<ui::ListBox>(QStringLiteral("List3(2)"))->entryText(0), net);
}

// The planner plans on the edition's figures and names its table; the
// comparison's second position is the next grade of its own list.
void TestFixtureEdition::plannerAndComparisonFollowIt()
{
    drive::click(find(QStringLiteral("ImagePlan")));
    FormPlan *planner = openWindowOf<FormPlan>();
    QVERIFY(planner);
    QCOMPARE(planner->PlanPosition->caption(),
             QStringLiteral("عام - فئة تجريبية - درجة تجريبية أ - الدرجة 1 (جدول تجريبي عام)"));
    QCOMPARE(column(planner->PlanTable, PlanModel::Basic, 4), (QStringList{"5000", "5200", "5400", "5600"}));
    QVERIFY(!planner->PlanRate->isEnabled());

    drive::click(planner->PlanCompare);
    FormCompare *compare = openWindowOf<FormCompare>();
    QVERIFY(compare);
    QCOMPARE(compare->sides[1].grade->currentText(), QStringLiteral("درجة تجريبية ب"));
    QCOMPARE(compare->CompareTable->item(0, 1)->text(), QStringLiteral("5000"));
    QCOMPARE(compare->CompareTable->item(0, 2)->text(), QStringLiteral("8000"));
    QVERIFY(chooseEntry(compare->sides[1].step, QStringLiteral("3")));
    QCOMPARE(compare->CompareTable->item(0, 2)->text(), QStringLiteral("8700"));
    compare->close();
    planner->close();
}

// The print question names the edition's table, and the copied step table
// carries its figures, its heading without an allowance and its source.
void TestFixtureEdition::printingAndCopyingNameIt()
{
    MessagesSeen messages;
    drive::click(find(QStringLiteral("Image5")));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text,
             QStringLiteral("هل تريد طباعة  سلم رواتب فئة تجريبية درجة تجريبية أ - جدول تجريبي عام"));

    auto *steps = find<QListWidget>(QStringLiteral("List3(0)"));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    steps->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), steps);
    QTest::sendKeyEvent(QTest::Click, steps, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    const QStringList copied = reading::clipboard().split(u'\n');
    QCOMPARE(copied.value(0), QStringLiteral("الدرجة\tالأساسي\tالصافي"));
    QCOMPARE(copied.value(1), QStringLiteral("01\t5000\t4800.00"));
    QCOMPARE(copied.value(4), QStringLiteral("04\t5600\t5340.00"));
    QVERIFY2(copied.contains(QStringLiteral("السلم: جدول تجريبي عام، بتاريخ 1447/01/01هـ")),
             qPrintable(copied.join(u'\n')));
}

TARVELO_UI_TEST_MAIN(TestFixtureEdition)
#include "tst_ui_fixture_edition.moc"
