#pragma once
// What the window benchmarks share: a stopwatch on the clock and in
// processor time, the repaint an action asks for done at once, controls by
// their design names, clicks as the user makes them, per-iteration
// durations reported as median and slowest, and the main window on screen.

#include "action_floor.h"

#include "core/editions/editions.h"
#include "ui/controls/drop_list.h"
#include "ui/main/form1.h"
#include "ui/controls/controls.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <time.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Every benchmark starts from the settings of a first start: a choice one
// benchmark left (the edition of the scales) would change what the next
// one measures. main() points the settings at a folder of the run's own
// before anything reads them, so the user's are never read nor written.
inline void fromFirstStart(const benchmark::State &)
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

// A fixed moment of start-up, so every run computes the same figures.
inline const QDateTime StartMoment{QDate(2026, 12, 16), QTime(9, 41, 5)};

// The processor time this thread has used, in seconds: unlike the time on
// the clock, it does not count the time other programs had the processor.
inline double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Times one piece of work on the clock and in processor time.
class Stopwatch
{
public:
    Stopwatch() : m_start(Clock::now()), m_cpuStart(threadSeconds()) {}
    double seconds() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }
    double cpuSeconds() const { return threadSeconds() - m_cpuStart; }

private:
    Clock::time_point m_start;
    double m_cpuStart;
};

// Notes whether a widget of a watched window was painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<bool(QWidget *)> watched) : m_watched(std::move(watched))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() && m_watched(static_cast<QWidget *>(object)))
            painted = true;
        return false;
    }

private:
    std::function<bool(QWidget *)> m_watched;
};

// Runs the event loop until the watch saw a paint; false after 5 s without.
inline bool untilPainted(const PaintWatch &watch)
{
    QElapsedTimer guard;
    guard.start();
    while (!watch.painted && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return watch.painted;
}

inline bool showUntilPainted(QWidget *window)
{
    PaintWatch watch([window](QWidget *widget) { return widget->window() == window; });
    window->show();
    return untilPainted(watch);
}

// The repaint an action asked for, done now rather than at the toolkit's
// next idle moment, so it counts with the action that caused it.
inline void repaintNow(QWidget *window)
{
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

// A control of a window by its design name, such as "List3(1)". The
// benchmarks look their controls up before they time anything; without
// the control there is nothing to measure.
template <typename T>
T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("%s has no control named %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}

// The timer that slides the special allowances panel in (Timer1 slides the
// calculator panels).
inline const QTimer *allowancesSlide(Form1 &window)
{
    return control<QTimer>(&window, QStringLiteral("Timer2"));
}

// Lets the panel slides run out, as they do between two clicks of a user.
inline void letSlidesFinish(Form1 &window, const QTimer *allowancesSlide)
{
    QElapsedTimer guard;
    guard.start();
    while ((window.Timer1->isActive() || allowancesSlide->isActive()) && guard.elapsed() < 2000)
        QTest::qWait(2);
    repaintNow(&window);
}

// Clicks a row as the user does; the scrolling that brings it into view
// happens before, as the user's scrolling would.
inline void scrollTo(QListWidget *list, int row)
{
    list->scrollToItem(list->item(row));
}
inline void clickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Per-iteration durations, reported as median and slowest, on the clock
// and in processor time; the iteration's time is the time on the clock.
class Durations
{
public:
    void add(benchmark::State &state, const Stopwatch &watch)
    {
        state.SetIterationTime(watch.seconds());
        add(watch);
    }
    // A duration kept beside the iteration's time, not as it.
    void add(const Stopwatch &watch)
    {
        m_wall.push_back(watch.seconds());
        m_cpu.push_back(watch.cpuSeconds());
    }
    // Counters "median_ms", "max_ms", "cpu_median_ms", "cpu_max_ms", each
    // after `prefix`.
    void report(benchmark::State &state, const std::string &prefix = {})
    {
        if (m_wall.empty())
            return;
        std::sort(m_wall.begin(), m_wall.end());
        std::sort(m_cpu.begin(), m_cpu.end());
        state.counters[prefix + "median_ms"] = 1000 * m_wall[m_wall.size() / 2];
        state.counters[prefix + "max_ms"] = 1000 * m_wall.back();
        state.counters[prefix + "cpu_median_ms"] = 1000 * m_cpu[m_cpu.size() / 2];
        state.counters[prefix + "cpu_max_ms"] = 1000 * m_cpu.back();
    }

private:
    std::vector<double> m_wall;
    std::vector<double> m_cpu;
};

inline std::unique_ptr<Form1> mainWindowOnScreen()
{
    auto window = std::make_unique<Form1>(StartMoment);
    showUntilPainted(window.get());
    letSlidesFinish(*window, allowancesSlide(*window));
    return window;
}

// The main window on the scales of 1426, the edition whose step table has
// the net toggle and the cost-of-living rates (today's tables folded the
// allowance into the basic salary, so both are disabled there).
inline std::unique_ptr<Form1> mainWindowOn1426()
{
    auto window = mainWindowOnScreen();
    const auto all = editions::all();
    const auto base = std::find(all.begin(), all.end(), &editions::base());
    control<ui::DropList>(window.get(), QStringLiteral("ComboEdition"))->selectRow(int(base - all.begin()));
    letSlidesFinish(*window, allowancesSlide(*window));
    repaintNow(window.get());
    return window;
}

// The timed part of an action: the action and the repaint it asks for. Kept
// out of line, so a profiler can collect exactly this (callgrind
// --toggle-collect='*timedAction*').
template <typename Act>
[[gnu::noinline]] void timedAction(Act &act, int iteration, QWidget *window)
{
    act(iteration);
    repaintNow(window);
}

// Runs one action per iteration on a window on screen, and beside it the
// same action on the window's floor (action_floor.h), in turn, so both see
// the same machine at the same moment; which of the two goes first
// alternates, so neither always finds the other's warm caches.
//
// `cycle` actions bring the window back to where it started; they are run
// once first, untimed, to record the changes the floor makes again. `prepare`
// runs untimed before each action (scrolling a row into view); `act` is timed
// together with the repaint it asks for; `settle` runs untimed after it (the
// panels' slides running out). The action's own figures are the
// benchmark's, the floor's are counters "floor_median_ms" and so on.
template <typename Prepare, typename Act, typename Settle>
void timeActionsWithFloor(benchmark::State &state, QWidget &window, int cycle, Prepare prepare, Act act,
                          Settle settle)
{
    using namespace widgetfloor;
    const WidgetPlan start = planOf(&window);
    FloorForm floor(start);
    showUntilPainted(&floor);

    std::vector<FloorAction> floorActions;
    WidgetPlan before = start;
    for (int iteration = 0; iteration < cycle; ++iteration) {
        prepare(iteration);
        WidgetPlan prepared = planOf(&window);
        timedAction(act, iteration, &window);
        WidgetPlan acted = planOf(&window);
        settle();
        WidgetPlan settled = planOf(&window);
        floorActions.push_back({Changes(&floor, before, prepared, Changes::Scrolling::AsRecorded),
                                Changes(&floor, prepared, acted, Changes::Scrolling::LeftToQt),
                                Changes(&floor, acted, settled, Changes::Scrolling::AsRecorded)});
        before = std::move(settled);
    }
    if (const QStringList apart = differences(before, start); !apart.isEmpty()) {
        const QString why = QStringLiteral("the actions did not bring the window back to where it started: ")
                            + apart.mid(0, 4).join(QStringLiteral("; "));
        state.SkipWithError(qPrintable(why));
        return;
    }
    for (const FloorAction &floorAction : floorActions) {
        floorAction.prepare.apply();
        floorAction.act.apply();
        floorAction.settle.apply();
    }
    repaintNow(&floor);
    if (const QStringList apart = differences(planOf(&floor), start); !apart.isEmpty()) {
        const QString why = QStringLiteral("the floor does not show what the window shows: ")
                            + apart.mid(0, 4).join(QStringLiteral("; "));
        state.SkipWithError(qPrintable(why));
        return;
    }

    Durations durations, floorDurations;
    int iteration = cycle;
    for (auto _ : state) {
        const FloorAction &floorAction = floorActions[std::size_t(iteration % cycle)];
        const auto runFloor = [&] {
            floorAction.prepare.apply();
            const Stopwatch watch;
            floorAction.act.apply();
            repaintNow(&floor);
            floorDurations.add(watch);
            floorAction.settle.apply();
            repaintNow(&floor);
        };
        if (iteration % 2 == 1)
            runFloor();
        prepare(iteration);
        const Stopwatch watch;
        timedAction(act, iteration, &window);
        durations.add(state, watch);
        settle();
        if (iteration % 2 == 0)
            runFloor();
        ++iteration;
    }
    durations.report(state);
    floorDurations.report(state, "floor_");
}

template <typename Prepare, typename Act>
void timeActionsWithFloor(benchmark::State &state, Form1 &window, int cycle, Prepare prepare, Act act)
{
    const QTimer *slide = allowancesSlide(window);
    timeActionsWithFloor(state, static_cast<QWidget &>(window), cycle, prepare, act,
                         [&window, slide] { letSlidesFinish(window, slide); });
}

// Runs one action per iteration on a main window on screen, with no floor
// beside it. `prepare` runs untimed before each action; `act` is timed
// together with the repaint it asks for.
template <typename Prepare, typename Act>
void timeActions(benchmark::State &state, Form1 &window, Prepare prepare, Act act)
{
    const QTimer *slide = allowancesSlide(window);
    Durations durations;
    int iteration = 0;
    for (auto _ : state) {
        prepare(iteration);
        const Stopwatch watch;
        timedAction(act, iteration, &window);
        durations.add(state, watch);
        letSlidesFinish(window, slide);
        ++iteration;
    }
    durations.report(state);
}

// A list's next row after the selected one, round the list.
inline int nextRow(const QListWidget *list)
{
    return (list->currentRow() + 1) % list->count();
}

} // namespace bench
