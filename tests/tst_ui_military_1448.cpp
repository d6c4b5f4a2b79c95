// A military table of 1448 with category and grade codes of its own, its
// own food allowance (700) and ranks of its own (fixture_military_1448.h),
// added to the program's list: the officers it holds get the military law's
// pension, the military settlement, the per diem of their table and details
// that add up, in the main window, the planner, the comparison and the
// further-scales window, with nothing in the program knowing its codes.

#include "fixture_military_1448.h"
#include "form1_driver.h"
#include "ui/further_scales/form3.h"
#include "ui/main/form1.h"
#include "ui/plan/compare_window.h"
#include "ui/plan/plan_model.h"
#include "ui/plan/plan_window.h"

#include "core/catalogue/allowance_text.h"
#include "core/model/step_model.h"

#include <QTableWidget>

using drive::chooseEntry;
using drive::clickRow;
using drive::clickRowAt;

namespace {

template <typename Window>
Window *shown()
{
    Window *window = openWindow<Window>();
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

} // namespace

class TestMilitary1448 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void detailsAddUpWithItsFoodAllowance();
    void calculatorsTakeTheMilitaryRules();
    void plannerComparisonAndFurtherScalesFollowIt();

private:
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return control<T>(m_window.get(), name);
    }
    QString caption(const QString &name) const { return find<ui::Label>(name)->caption(); }
    bool pick(const QString &name, const QString &text);

    std::unique_ptr<Form1> m_window;
};

void TestMilitary1448::initTestCase()
{
    editions::install(military1448::Edition);
}

void TestMilitary1448::init()
{
    forgetAllButTheEdition();
    m_window = drive::openMainWindow(drive::in1448());
    QVERIFY(chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")), QStringLiteral("سلم عسكري تجريبي 1448هـ")));
    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo3")), drive::Military));
    QCOMPARE(drive::chosenText(find<QListWidget>(QStringLiteral("Combo1"))), QStringLiteral("ضباط 1448"));
}

void TestMilitary1448::cleanup()
{
    m_window.reset();
    forgetAllButTheEdition();
}

// A drop list of a calculator panel, brought up first.
bool TestMilitary1448::pick(const QString &name, const QString &text)
{
    auto *list = find<ui::DropList>(name);
    for (int index = 0; list && index < 8; ++index) {
        const ui::Frame *panel = drive::panel(m_window.get(), index);
        if (!panel || !panel->isAncestorOf(list))
            continue;
        if (m_window->CurrentPanel != index)
            drive::click(find(QStringLiteral("Option1(%1)").arg(index)));
        const double place = (5000 - panel->widthTwips()) / 2;
        if (!QTest::qWaitFor([panel, place] { return panel->left() == place; }))
            return false;
    }
    return list && list->isVisible() && chooseEntry(list, text);
}

// The third row is the table's food allowance, named as the military's, and
// the net adds what the rows show: 10000 x 0.91 + 900 + 700.
void TestMilitary1448::detailsAddUpWithItsFoodAllowance()
{
    QCOMPARE(caption(QStringLiteral("Label2(15)")), QStringLiteral("بدل إعاشة"));
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("10000"));
    QCOMPARE(caption(QStringLiteral("Label2(2)")), QStringLiteral("700"));
    QCOMPARE(caption(QStringLiteral("Label2(3)")), QStringLiteral("900"));
    QCOMPARE(caption(QStringLiteral("Label2(8)")), QStringLiteral("900"));
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("10700"));
    QCOMPARE(find<ui::ListBox>(QStringLiteral("List3(2)"))->entryText(0), QStringLiteral("10700.00"));
    const QString how = find<ui::Label>(QStringLiteral("Label2(2)"))->explanation();
    QVERIFY2(how.contains(QStringLiteral("قرار تجريبي للإعاشة")), qPrintable(how));
    // The military law, no choice of another; no overtime.
    QVERIFY(!find(QStringLiteral("ComboRegime"))->isEnabled());
    QCOMPARE(find<QComboBox>(QStringLiteral("ComboRegime"))->currentText(), QStringLiteral("التقاعد العسكري"));
    QVERIFY(!find(QStringLiteral("Option1(5)"))->isEnabled());

    // Its special allowances are the officers' of 1426 its table names.
    model::Selection s;
    s.edition = &military1448::Edition;
    s.groupCode = cat::code::MilitaryGroup;
    s.categoryCode = military1448::Officers;
    s.gradeCode = military1448::Lieutenant;
    s.gradePosition = 0;
    s.stepIndex = 0;
    QVERIFY(!cat::BuildAllowanceText(model::stepModel(s).gradeKey).isEmpty());
}

// 35 years on 10000 pay the whole salary (a 35th a year), 10 years the
// military settlement's twenty salaries, and the per diem is the table's.
void TestMilitary1448::calculatorsTakeTheMilitaryRules()
{
    QVERIFY(pick(QStringLiteral("Combo6"), QStringLiteral("35")));
    QCOMPARE(caption(QStringLiteral("Label7")), QStringLiteral("10000"));
    QVERIFY(pick(QStringLiteral("Combo5"), QStringLiteral("10")));
    QVERIFY(pick(QStringLiteral("Combo9"), QStringLiteral("0")));
    QCOMPARE(caption(QStringLiteral("Label5")), QStringLiteral("200000"));

    // 10 days at 400, transport a thirtieth of 900 a day.
    QVERIFY(pick(QStringLiteral("Combo4"), QStringLiteral("10")));
    QCOMPARE(caption(QStringLiteral("Label3(0)")), QStringLiteral("4000"));
    QCOMPARE(caption(QStringLiteral("Label3(2)")), QStringLiteral("300"));
    QCOMPARE(caption(QStringLiteral("Label3(4)")), QStringLiteral("4300"));
}

void TestMilitary1448::plannerComparisonAndFurtherScalesFollowIt()
{
    drive::click(find(QStringLiteral("ImagePlan")));
    FormPlan *planner = shown<FormPlan>();
    QVERIFY(planner);
    QVERIFY2(planner->PlanPosition->caption().contains(QStringLiteral("ضباط 1448 - ملازم 1448")),
             qPrintable(planner->PlanPosition->caption()));
    QVERIFY2(planner->PlanPosition->caption().contains(QStringLiteral("سلم العسكريين 1448هـ")),
             qPrintable(planner->PlanPosition->caption()));
    // Each row's net adds the food allowance: 10000 x 0.91 + 900 + 700.
    const QAbstractItemModel *plan = planner->PlanTable->model();
    bool sawNet = false;
    for (int column = 0; column < plan->columnCount(); ++column)
        sawNet = sawNet || plan->index(0, column).data().toString() == QStringLiteral("10700");
    QVERIFY(sawNet);

    drive::click(planner->PlanCompare);
    FormCompare *compare = shown<FormCompare>();
    QVERIFY(compare);
    QCOMPARE(compare->sides[1].grade->currentText(), QStringLiteral("رائد 1448"));
    QCOMPARE(compare->CompareTable->item(0, 1)->text(), QStringLiteral("10000"));
    QCOMPARE(compare->CompareTable->item(0, 2)->text(), QStringLiteral("15000"));
    compare->close();
    planner->close();

    // The further-scales window opens on the edition, and closing it
    // brings back the officer as he was.
    drive::click(find(QStringLiteral("Label30")));
    Form3 *further = shown<Form3>();
    QVERIFY(further);
    further->close();
    QTRY_VERIFY(m_window->isVisible());
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("10700"));
}

TARVELO_UI_TEST_MAIN(TestMilitary1448)
#include "tst_ui_military_1448.moc"
