// The windows' speed, measured in one run on Qt's offscreen platform:
//  - building the main window with its start-up, to its first paint, and the
//    same widgets built with no handler (the toolkit's floor);
//  - one user action at each level of the cascade, whole cascade and the
//    repaint it asks for included, each beside its floor: the same changes
//    to the same widgets made with no model (action_floor.h), in turn;
//  - the full sweep over every group, category, grade and step;
//  - opening the further-scales window and sweeping its four lists;
//  - the career planner's and the comparison's actions (bench_plan.cpp).
//
// Each action is timed on its own (manual time), so the median and the
// slowest of all iterations are reported beside the mean. A summary at the
// end sets the figures against their targets, as ratios to their floors.
// Every benchmark starts from a first start's settings, in a folder of the
// run's own.
//
//   bench_windows [--benchmark_filter=REGEX] [other Google Benchmark flags]

#include "bench_support.h"
#include "floor_form.h"

#include "ui/main/form1.h"
#include "ui/controls/appearance.h"
#include "ui/controls/controls.h"
#include "ui/further_scales/form3.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <time.h>
#include <vector>

namespace {

using namespace bench;

const widgetfloor::WidgetPlan &mainWindowPlan()
{
    static const widgetfloor::WidgetPlan plan = [] {
        auto window = mainWindowOnScreen();
        return widgetfloor::planOf(window.get());
    }();
    return plan;
}

// ---- Start-up

void BM_MainWindowStartUp(benchmark::State &state)
{
    Durations durations;
    for (auto _ : state) {
        const Stopwatch watch;
        auto *window = new Form1(StartMoment);
        if (!showUntilPainted(window)) {
            state.SkipWithError("the main window was never painted");
            break;
        }
        durations.add(state, watch);
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    durations.report(state);
}
BENCHMARK(BM_MainWindowStartUp)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_MainWindowFloor(benchmark::State &state)
{
    const widgetfloor::WidgetPlan &plan = mainWindowPlan();
    Durations durations;
    for (auto _ : state) {
        const Stopwatch watch;
        auto *window = new widgetfloor::FloorForm(plan);
        if (!showUntilPainted(window)) {
            state.SkipWithError("the floor window was never painted");
            break;
        }
        durations.add(state, watch);
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    durations.report(state);
}
BENCHMARK(BM_MainWindowFloor)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// ---- One user action at each level

void BM_ActionScaleGroup(benchmark::State &state)
{
    auto window = mainWindowOnScreen();
    QListWidget *groups = control<QListWidget>(window.get(), QStringLiteral("Combo3"));
    int row = 0;
    timeActionsWithFloor(
        state, *window, groups->count(), [&](int) { row = nextRow(groups); scrollTo(groups, row); },
        [&](int) { clickRow(groups, row); });
}
BENCHMARK(BM_ActionScaleGroup)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ActionCategory(benchmark::State &state)
{
    auto window = mainWindowOnScreen();
    QListWidget *categories = control<QListWidget>(window.get(), QStringLiteral("Combo1"));
    int row = 0;
    timeActionsWithFloor(
        state, *window, categories->count(), [&](int) { row = nextRow(categories); scrollTo(categories, row); },
        [&](int) { clickRow(categories, row); });
}
BENCHMARK(BM_ActionCategory)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ActionGrade(benchmark::State &state)
{
    auto window = mainWindowOnScreen();
    QListWidget *grades = control<QListWidget>(window.get(), QStringLiteral("Combo2"));
    int row = 0;
    timeActionsWithFloor(
        state, *window, grades->count(), [&](int) { row = nextRow(grades); scrollTo(grades, row); },
        [&](int) { clickRow(grades, row); });
}
BENCHMARK(BM_ActionGrade)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ActionStep(benchmark::State &state)
{
    auto window = mainWindowOnScreen();
    QListWidget *basics = control<QListWidget>(window.get(), QStringLiteral("List3(1)"));
    int row = 0;
    timeActionsWithFloor(
        state, *window, basics->count(), [&](int) { row = nextRow(basics); scrollTo(basics, row); },
        [&](int) { clickRow(basics, row); });
}
BENCHMARK(BM_ActionStep)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ActionNetToggle(benchmark::State &state)
{
    auto window = mainWindowOn1426();
    QWidget *net = control<QWidget>(window.get(), QStringLiteral("Check1"));
    if (!net->isEnabled()) {
        state.SkipWithError("the net toggle is disabled on this edition: nothing to time");
        return;
    }
    timeActionsWithFloor(state, *window, 2, [](int) {}, [&](int) { QTest::mouseClick(net, Qt::LeftButton); });
}
BENCHMARK(BM_ActionNetToggle)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A choice from the rate list, as the list reports it once its pop-up
// closes; the pop-up itself is the toolkit's. On the scales of 1426, as the
// net toggle.
void BM_ActionCostOfLivingRate(benchmark::State &state)
{
    auto window = mainWindowOn1426();
    ui::DropList *rates = control<ui::DropList>(window.get(), QStringLiteral("Combo12"));
    if (!rates->isEnabled() || rates->count() < 2) {
        state.SkipWithError("the cost-of-living rates are disabled on this edition: nothing to time");
        return;
    }
    timeActionsWithFloor(
        state, *window, rates->count(), [](int) {},
        [&](int) { rates->selectRow((rates->currentIndex() + 1) % rates->count()); });
}
BENCHMARK(BM_ActionCostOfLivingRate)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A key typed into the additions panel's percentage of the basic salary,
// then taken back, with the panel on screen.
void BM_ActionCalculatorInput(benchmark::State &state)
{
    auto window = mainWindowOnScreen();
    QTest::mouseClick(window->Option1[6], Qt::LeftButton);
    letSlidesFinish(*window, allowancesSlide(*window));
    ui::Field *field = control<ui::Field>(window.get(), QStringLiteral("TextHsab(2)"));
    field->setFocus();
    timeActionsWithFloor(
        state, *window, 2, [](int) {},
        [&](int iteration) { QTest::keyClick(field, iteration % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace); });
}
BENCHMARK(BM_ActionCalculatorInput)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- Sweeps

// Selects every row of a list in turn, each followed by `inner`; returns
// the number of selections. With `paintEach` every selection is repainted as
// it happens; without, the repaints wait for the end, as Qt lets them when
// the changes come faster than the screen shows them.
template <typename Inner>
long sweep(QWidget *window, QListWidget *list, bool paintEach, Inner inner)
{
    long selections = 0;
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        if (paintEach)
            repaintNow(window);
        ++selections;
        selections += inner();
    }
    return selections;
}

// The lists of the cascade: scale groups, categories, grades and the step
// column of the step table.
struct CascadeLists {
    explicit CascadeLists(QWidget *window)
        : groups(control<QListWidget>(window, QStringLiteral("Combo3"))),
          categories(control<QListWidget>(window, QStringLiteral("Combo1"))),
          grades(control<QListWidget>(window, QStringLiteral("Combo2"))),
          steps(control<QListWidget>(window, QStringLiteral("List3(0)")))
    {
    }
    QListWidget *groups;
    QListWidget *categories;
    QListWidget *grades;
    QListWidget *steps;
};

long sweepMainWindow(Form1 *w, const CascadeLists &lists, bool paintEach)
{
    const long selections = sweep(w, lists.groups, paintEach, [w, &lists, paintEach] {
        return sweep(w, lists.categories, paintEach, [w, &lists, paintEach] {
            return sweep(w, lists.grades, paintEach,
                         [w, &lists, paintEach] { return sweep(w, lists.steps, paintEach, [] { return 0L; }); });
        });
    });
    repaintNow(w);
    return selections;
}

// Every group, category, grade and step of the main window, as a clerk
// going through them all.
void BM_SweepMainWindow(benchmark::State &state)
{
    const bool paintEach = state.range(0) != 0;
    auto window = mainWindowOnScreen();
    const CascadeLists lists(window.get());
    const QTimer *slide = allowancesSlide(*window);
    long selections = 0;
    Durations durations;
    for (auto _ : state) {
        const Stopwatch watch;
        selections = sweepMainWindow(window.get(), lists, paintEach);
        durations.add(state, watch);
        lists.groups->setCurrentRow(0);
        letSlidesFinish(*window, slide);
    }
    state.counters["selections"] = double(selections);
    durations.report(state);
}
BENCHMARK(BM_SweepMainWindow)->Setup(fromFirstStart)
    ->ArgName("paint_each")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// ---- The further-scales window

Form3 *openFurtherScales()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *form3 = qobject_cast<Form3 *>(window); form3 && form3->isVisible())
            return form3;
    return nullptr;
}

void BM_OpenFurtherScales(benchmark::State &state)
{
    auto window = mainWindowOnScreen();
    QWidget *furtherScales = control<QWidget>(window.get(), QStringLiteral("Label30"));
    Durations durations;
    for (auto _ : state) {
        PaintWatch watch([](QWidget *widget) { return qobject_cast<Form3 *>(widget->window()) != nullptr; });
        const Stopwatch stopwatch;
        QTest::mouseClick(furtherScales, Qt::LeftButton);
        if (!untilPainted(watch)) {
            state.SkipWithError("the further-scales window was never painted");
            break;
        }
        durations.add(state, stopwatch);
        if (Form3 *form3 = openFurtherScales())
            form3->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showUntilPainted(window.get());
    }
    durations.report(state);
}
BENCHMARK(BM_OpenFurtherScales)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SweepFurtherScales(benchmark::State &state)
{
    auto *w = new Form3(QStringLiteral("15%"), 0.15);
    showUntilPainted(w);
    long selections = 0;
    Durations durations;
    for (auto _ : state) {
        const Stopwatch watch;
        selections = sweep(w, w->listR1, false, [w] {
            return sweep(w, w->listR2, false, [w] {
                return sweep(w, w->listR3, false, [w] { return sweep(w, w->listR4, false, [] { return 0L; }); });
            });
        });
        repaintNow(w);
        durations.add(state, watch);
        w->listR1->setCurrentRow(0);
    }
    state.counters["selections"] = double(selections);
    durations.report(state);
    delete w;
}
BENCHMARK(BM_SweepFurtherScales)->Setup(fromFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- Summary against the targets

// The targets of one action: times in milliseconds do not travel between
// machines, a ratio to Qt's own share measured beside it does; the cap on
// the slowest keeps any action within half a frame of a 60 Hz screen.
constexpr double MostOverFloor = 1.5;
constexpr double SlowestActionMs = 8;

struct Figure {
    double meanMs = 0;
    std::map<std::string, double> counters;
    double at(const std::string &name) const { return counters.at(name); }
};

class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            Figure figure;
            figure.meanMs = run.real_accumulated_time / double(run.iterations) * 1000;
            for (const auto &[name, counter] : run.counters)
                figure.counters[name] = counter.value;
            m_figures[run.benchmark_name()] = figure;
        }
    }

    // The verdicts go by the time on the clock, what the user waits; the
    // processor time beside it shows how much of that was this program's
    // own work when other programs shared the machine.
    void printSummary() const
    {
        std::printf("\nTargets (time on the clock; processor time in brackets)\n");
        const Figure *startUp = find("BM_MainWindowStartUp");
        const Figure *floorForm = find("BM_MainWindowFloor");
        if (startUp && floorForm) {
            const double a = startUp->counters.at("median_ms"), b = floorForm->counters.at("median_ms");
            const double ca = startUp->counters.at("cpu_median_ms"), cb = floorForm->counters.at("cpu_median_ms");
            std::printf("  main window start-up to first paint: %.1f ms (%.1f), its widget floor %.1f ms (%.1f): "
                        "%.2fx (%.2fx), target at most 1.3x: %s\n",
                        a, ca, b, cb, a / b, ca / cb, verdict(a / b <= 1.3, ca / cb <= 1.3));
        }
        std::printf("  the whole program's start-up against a bare Qt window (at most 2x, under 40 MiB resident):\n"
                    "    measured from outside by ./bench/startup\n");
        const char *actions[][2] = {
            {"BM_ActionScaleGroup", "scale group"},   {"BM_ActionCategory", "category"},
            {"BM_ActionGrade", "grade"},              {"BM_ActionStep", "step"},
            {"BM_ActionNetToggle", "net toggle"},     {"BM_ActionCostOfLivingRate", "cost-of-living rate"},
            {"BM_ActionCalculatorInput", "calculator input"}, {"BM_ActionEdition", "edition"},
            {"BM_ActionStepWithPlanner", "step, planner open"}, {"BM_PlanYears", "planned years typed"},
            {"BM_PlanPromotion", "promotion tick"},   {"BM_PlanService", "service key"},
            {"BM_CompareStep", "comparison step"},
        };
        bool headed = false;
        for (const auto &[name, label] : actions) {
            const Figure *figure = find(name);
            if (!figure)
                continue;
            if (!std::exchange(headed, true))
                std::printf("  one action against its floor (the same widgets set to the same texts with no model),\n"
                            "  medians; target at most %.1fx its floor and never over %.0f ms:\n",
                            MostOverFloor, SlowestActionMs);
            const double median = figure->at("median_ms"), cpuMedian = figure->at("cpu_median_ms");
            const double slowest = figure->at("max_ms"), cpuSlowest = figure->at("cpu_max_ms");
            std::printf("    %-20s %5.2f ms (%5.2f)", label, median, cpuMedian);
            if (figure->counters.count("floor_median_ms") == 0) {
                std::printf(", slowest %5.2f ms (%5.2f); no floor: a window with a table\n", slowest, cpuSlowest);
                continue;
            }
            const double floor = figure->at("floor_median_ms"), cpuFloor = figure->at("floor_cpu_median_ms");
            const double ratio = median / floor, cpuRatio = cpuMedian / cpuFloor;
            std::printf(", floor %5.2f ms (%5.2f): %4.2fx (%4.2fx); slowest %5.2f ms (%5.2f): %s\n", floor, cpuFloor,
                        ratio, cpuRatio, slowest, cpuSlowest,
                        verdict(ratio <= MostOverFloor && slowest <= SlowestActionMs,
                                cpuRatio <= MostOverFloor && cpuSlowest <= SlowestActionMs));
        }
        if (const Figure *sweepFigure = find("BM_SweepMainWindow/paint_each:0"))
            std::printf("  full main-window sweep: %.0f selections in %.3f s (%.3f)\n",
                        sweepFigure->counters.at("selections"), sweepFigure->counters.at("median_ms") / 1000,
                        sweepFigure->counters.at("cpu_median_ms") / 1000);
        if (const Figure *sweepFigure = find("BM_SweepMainWindow/paint_each:1"))
            std::printf("    the same with a repaint after every selection: %.3f s (%.3f)\n",
                        sweepFigure->counters.at("median_ms") / 1000, sweepFigure->counters.at("cpu_median_ms") / 1000);
        if (const Figure *open = find("BM_OpenFurtherScales"))
            std::printf("  opening the further-scales window: median %.1f ms (%.1f)\n", open->counters.at("median_ms"),
                        open->counters.at("cpu_median_ms"));
        if (const Figure *sweepFigure = find("BM_SweepFurtherScales"))
            std::printf("  full further-scales sweep: %.0f selections in %.3f s (%.3f)\n",
                        sweepFigure->counters.at("selections"), sweepFigure->counters.at("median_ms") / 1000,
                        sweepFigure->counters.at("cpu_median_ms") / 1000);
    }

private:
    const Figure *find(const std::string &name) const
    {
        for (const auto &[runName, figure] : m_figures)
            if (runName.rfind(name + "/", 0) == 0 || runName == name)
                return &figure;
        return nullptr;
    }
    static const char *verdict(bool met) { return met ? "met" : "MISSED"; }
    // On a shared machine the clock counts other programs' turns too; a
    // target missed only on the clock says so.
    static const char *verdict(bool metOnClock, bool metInProcessorTime)
    {
        if (metOnClock)
            return "met";
        return metInProcessorTime ? "MISSED on the clock, met in processor time" : "MISSED";
    }

    std::map<std::string, Figure> m_figures;
};

// The floor is only a floor if it has the window's widgets: the census of
// both, by kind, is printed and any difference stops the run.
bool floorMatchesWindow()
{
    auto window = mainWindowOnScreen();
    widgetfloor::FloorForm floorForm(mainWindowPlan());
    showUntilPainted(&floorForm);
    const QMap<QString, int> ours = widgetfloor::census(window.get());
    const QMap<QString, int> floors = widgetfloor::census(&floorForm);
    int total = 0;
    for (int count : ours)
        total += count;
    std::printf("Main window widgets: %d\n", total);
    bool same = true;
    QStringList kinds = ours.keys() + floors.keys();
    kinds.removeDuplicates();
    kinds.sort();
    for (const QString &kind : kinds) {
        const int a = ours.value(kind), b = floors.value(kind);
        std::printf("  %-28s %4d%s\n", qPrintable(kind), a, a == b ? "" : qPrintable(QStringLiteral("  floor: %1").arg(b)));
        same = same && a == b;
    }
    return same;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of the run's own (see fromFirstStart), in place before Qt
    // first looks for them.
    const QTemporaryDir settingsHome;
    if (!settingsHome.isValid()) {
        std::fprintf(stderr, "No temporary folder for the settings: %s\n", qPrintable(settingsHome.errorString()));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome.path()));
    QApplication app(argc, argv);
    ui::setUpApplication(app);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!floorMatchesWindow()) {
        std::fprintf(stderr, "The floor window does not have the main window's widgets.\n");
        return 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
