// The career planner's and the comparison's actions, and the main
// window's actions they add to: each timed with the repaint it asks for,
// on a plan of 40 years, the longest the planner makes.

#include "bench_support.h"

#include "core/plan/career_plan.h"
#include "ui/plan/compare_window.h"
#include "ui/plan/plan_model.h"
#include "ui/plan/plan_window.h"

#include <QTableView>

namespace {

using namespace bench;

// Runs one action per iteration on a window on screen, timed with its
// repaint.
template <typename Act>
void timeWindowActions(benchmark::State &state, QWidget &window, Act act)
{
    Durations durations;
    int iteration = 0;
    for (auto _ : state) {
        const Stopwatch watch;
        timedAction(act, iteration, &window);
        durations.add(state, watch);
        ++iteration;
    }
    durations.report(state);
}

// The planner of rank 1 step 1 with 20 years of service, on screen, on
// 40 years.
std::unique_ptr<FormPlan> plannerOnScreen(const model::Selection &start)
{
    auto planner = std::make_unique<FormPlan>(start, StartMoment);
    planner->PlanServiceYears->setValue(QStringLiteral("20"));
    planner->PlanYears->setValue(QStringLiteral("40"));
    showUntilPainted(planner.get());
    return planner;
}

model::Selection rank1Step1()
{
    model::Selection s;
    s.groupCode = 1;
    s.categoryCode = 1;
    s.gradeCode = 1;
    s.gradePosition = 0;
    s.stepIndex = 0;
    s.costOfLivingPercent = 15;
    return s;
}

// The years to plan typed anew: 40 rows and 39 in turn.
void BM_PlanYears(benchmark::State &state)
{
    auto planner = plannerOnScreen(rank1Step1());
    timeWindowActions(state, *planner, [&](int iteration) {
        planner->PlanYears->setValue(iteration % 2 == 0 ? QStringLiteral("39") : QStringLiteral("40"));
    });
}
BENCHMARK(BM_PlanYears)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A promotion ticked and unticked in the fifth year of 40.
void BM_PlanPromotion(benchmark::State &state)
{
    auto planner = plannerOnScreen(rank1Step1());
    timeWindowActions(state, *planner, [&](int iteration) {
        QAbstractItemModel *rows = planner->PlanTable->model();
        rows->setData(rows->index(4, PlanModel::Promotion), iteration % 2 == 0 ? Qt::Checked : Qt::Unchecked,
                      Qt::CheckStateRole);
    });
}
BENCHMARK(BM_PlanPromotion)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A key typed into the service so far, then taken back.
void BM_PlanService(benchmark::State &state)
{
    auto planner = plannerOnScreen(rank1Step1());
    planner->PlanServiceMonths->setFocus();
    timeWindowActions(state, *planner, [&](int iteration) {
        QTest::keyClick(planner->PlanServiceMonths, iteration % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace);
    });
}
BENCHMARK(BM_PlanService)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Another step of the second position, its totals over 40 years.
void BM_CompareStep(benchmark::State &state)
{
    FormCompare compare(rank1Step1(), StartMoment);
    compare.CompareYears->setValue(QStringLiteral("40"));
    showUntilPainted(&compare);
    ui::DropList *steps = compare.sides[1].step;
    timeWindowActions(state, compare, [&](int) { steps->selectRow((steps->selectedRow() + 1) % steps->count()); });
}
BENCHMARK(BM_CompareStep)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The edition of the scales chosen in the main window, in turn.
void BM_ActionEdition(benchmark::State &state)
{
    auto window = mainWindowOnScreen();
    ui::DropList *editions = control<ui::DropList>(window.get(), QStringLiteral("ComboEdition"));
    timeActionsWithFloor(
        state, *window, 2, [](int) {}, [&](int) { editions->selectRow((editions->selectedRow() + 1) % 2); });
}
BENCHMARK(BM_ActionEdition)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A step chosen in the main window while the planner, open beside it on 40
// years, follows.
void BM_ActionStepWithPlanner(benchmark::State &state)
{
    auto window = mainWindowOnScreen();
    QTest::mouseClick(control<QWidget>(window.get(), QStringLiteral("ImagePlan")), Qt::LeftButton);
    auto *planner = window->findChild<FormPlan *>();
    if (!planner)
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<FormPlan *>(top))
                planner = found;
    if (!planner)
        qFatal("the planner did not open");
    planner->PlanYears->setValue(QStringLiteral("40"));
    showUntilPainted(planner);
    QListWidget *basics = control<QListWidget>(window.get(), QStringLiteral("List3(1)"));
    int row = 0;
    timeActions(
        state, *window, [&](int) { row = nextRow(basics); scrollTo(basics, row); },
        [&](int) {
            clickRow(basics, row);
            repaintNow(planner);
        });
}
BENCHMARK(BM_ActionStepWithPlanner)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The plan itself, 40 years, without a window.
void BM_CareerPlan40(benchmark::State &state)
{
    plan::Input in;
    in.start = rank1Step1();
    in.today = hijri::fromGregorian(StartMoment.date());
    in.years = 40;
    for (auto _ : state)
        benchmark::DoNotOptimize(plan::careerPlan(in));
}
BENCHMARK(BM_CareerPlan40)->Setup(fromFirstStart)->Unit(benchmark::kMicrosecond);

} // namespace
