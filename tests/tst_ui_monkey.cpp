// A seeded random run of user actions across every window: rows clicked
// and chosen with the keyboard, panel and option buttons, check boxes,
// drop-down choices made with the keys and from the opened list, keys typed
// into every field (refused ones, long runs, pastes), clicks and
// double-clicks on the figures with their message boxes answered, and the
// further-scales window, the incentives window, the teachers' dialog and the
// special allowances panel opened and closed. Clicks land where a user's
// pointer would: on whatever lies at that point of the window.
//
// After every action the windows must hold:
//  - no text shown anywhere reads "inf" or "nan" or has an exponent;
//  - every figure field is empty or holds a plain number;
//  - the three columns of the step table are on one row, the details show
//    that row's step and the basic salary its basic column reads, and the
//    window title names the category, the grade and the step;
//  - the action returned, its chain of change handlers bounded, and every
//    so often a recomputation run twice in a row leaves every figure as the
//    first left it.
//
// A failure (or a crash) names the seed and the action number; the same
// seed replays the same run:
//   TARVELO_MONKEY_SEED=<seed> [TARVELO_MONKEY_ACTIONS=<count>] tst_ui_monkey

#include "core/calc/pay_rules.h"
#include "form1_driver.h"

#include "ui/controls/messages.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form4.h"
#include "ui/dialogs/form5.h"
#include "ui/further_scales/form3.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr quint64 DefaultSeed = 1447;
constexpr int DefaultActions = 20000;
// A recomputation is run twice and compared this often.
constexpr int StabilityEvery = 25;
// The longest chain of change signals one action may set off. Choosing a
// scale group, the longest chain, sets off fewer than two hundred; a
// recomputation that kept feeding itself would run far past this.
constexpr long MaxSignalsPerAction = 2000;

// ---- Crash notes: what the run was doing, written out when it dies.

char crashNote[512] = "tst_ui_monkey: died before the first action\n";

void writeCrashNote()
{
    const ssize_t written = ::write(STDERR_FILENO, crashNote, std::strlen(crashNote));
    (void)written;
}

extern "C" void onFatalSignal(int signal)
{
    writeCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// ---- The figures of each window, by design name.

const QStringList MainWindowFigures{
    "Label2(0)",  "Label2(1)",  "Label2(2)",  "Label2(3)",  "Label2(4)",  "Label2(5)",  "Label2(7)",
    "Label2(8)",  "Label2(18)", "Label2(19)", "Label2(20)", "Label3(0)",  "Label3(1)",  "Label3(2)",
    "Label3(3)",  "Label3(4)",  "Label3(5)",  "Label3(16)", "Label3(19)", "Label3(21)", "Label5",
    "Label7",     "Label27",    "Label28",    "Label24",    "Label027",   "Label43",    "Label028",
    "Label8",     "Label34",    "Label35",    "Label36",    "Text7",      "Text15",     "Text12",
    "Text16",     "TextHsab(7)", "TextHsab(8)", "TextHsab(9)", "TextHsab(10)", "TextHsab(11)",
};
// What a figure may show instead of a number: a grade given a car has
// "سيارة" for its domestic transport, and a figure of the further scales no
// table gives shows "—", its explanation saying there is no source.
const QString CarGiven = QStringLiteral("سيارة");
const QString CarFigure = QStringLiteral("Label3(2)");
const QString NoSourceGiven = rules::NoFigure.toString();
const QString NoSourceWhy = rules::NoSource.toString();

const QStringList FurtherScalesFigures{
    "Label2(0)",  "Label2(1)",  "Label2(2)",  "Label2(15)", "Label2(3)",  "Label2(4)",  "Label2(7)",
    "Label2(14)", "Label2(23)", "Label2(19)", "Label2(20)", "TextHsab(7)", "TextHsab(8)", "TextHsab(9)",
    "TextHsab(10)", "TextHsab(11)",
};

// Fields that take whatever the user types, and show it back as typed: the
// leave compensation's basic salary and the text part of the editable
// drop-down lists. Their text is the user's, not the program's.
bool takesAnyText(const QWidget *widget)
{
    const auto *edit = qobject_cast<const QLineEdit *>(widget);
    return edit && !edit->isReadOnly()
           && (edit->objectName() == QStringLiteral("Text6") || qobject_cast<const QComboBox *>(edit->parentWidget()));
}

// A control's design name; the inner field of a drop-down list goes by the
// list's name.
QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    if (widget->objectName().isEmpty() && widget->parentWidget())
        return widget->parentWidget()->objectName() + QStringLiteral("/") + QString::fromLatin1(widget->metaObject()->className());
    return widget->objectName();
}

// The picture that starts the system calculator, a program outside this
// one: the run never presses it. Exit, about and the links are pressed (the
// links are caught, an ended program starts again).
const QString SystemCalculator = QStringLiteral("Image6");

// The codes of the education group and the teachers' category.
constexpr int EducationGroup = 5;
constexpr int TeachersCategory = 7;

// Texts a user might type or paste, the program's own rules refusing most.
const QStringList Pastes{
    "1e308", "inf", "-nan", "NaN", "99999999999999999999", "12.5.6", "-0", "٣٤٥", "5000", "", " 7", "0.000001",
};

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return {};
}

bool isPlainNumber(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    return plain.match(text).hasMatch() && text != QStringLiteral("-0");
}

// "inf", "nan" or a number with an exponent anywhere in a shown text.
bool readsAsNonsense(const QString &text)
{
    static const QRegularExpression nonsense(QStringLiteral("\\b(inf|infinity|nan)\\b|\\d(\\.\\d*)?[eE][-+]?\\d"),
                                             QRegularExpression::CaseInsensitiveOption);
    return nonsense.match(text).hasMatch();
}

// Types a text key by key, as a keyboard with that layout would; QTest
// spells only ASCII, so other characters go as key events carrying them.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Catches the links a run may open, so no browser or mail program starts.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void openUrl(const QUrl &) { ++opened; }
};

class Monkey
{
public:
    Monkey(quint64 seed, int actions) : m_seed(seed), m_actions(actions), m_random(seed) {}

    // Runs every action; the failure, or an empty text.
    QString run();

    // What the run covered, for the summary.
    QMap<QString, int> counts;

private:
    enum class Context { Main, FurtherScales, Incentives, Teacher, About, PopUp };

    // Random choices.
    int pick(int n) { return n <= 1 ? 0 : int(m_random() % quint64(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T>
    T *oneOf(const QList<T *> &items)
    {
        return items.isEmpty() ? nullptr : items[pick(int(items.size()))];
    }

    // The windows.
    [[nodiscard]] QString openMainWindow();
    Context context() const;
    template <typename T>
    T *visibleWindow() const;
    QWidget *contextWindow(Context context) const;
    void watchSignals(QWidget *window);

    // Where the user can reach.
    std::optional<QPoint> pointOn(QWidget *widget);
    bool clickOn(QWidget *widget, bool twice = false);
    template <typename T>
    QList<T *> reachable(QWidget *window) const;

    // Actions.
    void act(Context context);
    void actOnMainWindow();
    void actOnFurtherScales(Form3 *form3);
    void actOnIncentives(Form4 *form4);
    void actOnTeacherDialog(Form5 *form5);
    void actOnAbout(Form2 *form2);
    void actOnPopUp();
    void goToTeachers();
    void clickRow(QListWidget *list);
    void clickRowAt(QListWidget *list, int row);
    void keyInList(QListWidget *list);
    void chooseInDropList(QComboBox *list);
    void typeInto(QLineEdit *field);
    void keysToFocus(QWidget *window);
    void copyFigure(QWidget *window, const QStringList &figures);
    void moveThePointer(QWidget *window);
    void pause();
    void settle();

    // Invariants.
    QString check();
    QString checkTexts(QWidget *window) const;
    QString checkFigures(QWidget *window, const QStringList &figures) const;
    QString checkStepTable() const;
    QString checkStability();
    QStringList figuresOf(QWidget *window) const;

    void note(const QString &action);
    QString failure(const QString &what) const;

    const quint64 m_seed;
    const int m_actions;
    std::mt19937_64 m_random;
    // Before the window, which tells it when it is gone.
    QSet<QObject *> m_watched;
    std::unique_ptr<Form1> m_main;
    // The main window's controls that the run drives and checks, by their
    // design names, found once for each main window it opens.
    struct MainControls {
        ui::ListBox *Combo3 = nullptr;
        ui::ListBox *Combo1 = nullptr;
        ui::ListBox *Combo2 = nullptr;
        std::array<ui::ListBox *, 3> List3{};
        std::array<ui::Label *, 2> Label2{};
        ui::PushOption *Check1 = nullptr;
        ui::DropList *ComboEdition = nullptr;
        QWidget *Command2 = nullptr;
        QWidget *Command3 = nullptr;
        QWidget *Command4 = nullptr;
        QWidget *Image5 = nullptr;
        QWidget *Image8 = nullptr;
        QWidget *Label30 = nullptr;
        QWidget *Label31 = nullptr;
        std::array<QWidget *, 2> Image2{};
        QTimer *Timer2 = nullptr;
    } m_controls;
    int m_action = 0;
    long m_signals = 0;
    long m_mostSignals = 0;
    QStringList m_recent;
};

// The main window afresh, with its controls found; the names of those it
// lacks, or an empty text.
QString Monkey::openMainWindow()
{
    m_main = drive::openMainWindow(drive::in1448());
    Form1 *w = m_main.get();
    MainControls &c = m_controls;
    QStringList missing;
    const auto find = [w, &missing]<typename T>(T *&found, const QString &name) {
        found = control<T>(w, name);
        if (!found)
            missing << name;
    };
    find(c.Combo3, QStringLiteral("Combo3"));
    find(c.Combo1, QStringLiteral("Combo1"));
    find(c.Combo2, QStringLiteral("Combo2"));
    for (int column = 0; column < 3; ++column)
        find(c.List3[std::size_t(column)], ui::designName("List3", column));
    for (int row = 0; row < 2; ++row)
        find(c.Label2[std::size_t(row)], ui::designName("Label2", row));
    find(c.Check1, QStringLiteral("Check1"));
    find(c.ComboEdition, QStringLiteral("ComboEdition"));
    find(c.Command2, QStringLiteral("Command2"));
    find(c.Command3, QStringLiteral("Command3"));
    find(c.Command4, QStringLiteral("Command4"));
    find(c.Image5, QStringLiteral("Image5"));
    find(c.Image8, QStringLiteral("Image8"));
    find(c.Label30, QStringLiteral("Label30"));
    find(c.Label31, QStringLiteral("Label31"));
    for (int which = 0; which < 2; ++which)
        find(c.Image2[std::size_t(which)], ui::designName("Image2", which));
    find(c.Timer2, QStringLiteral("Timer2"));
    if (!missing.isEmpty())
        return QStringLiteral("the main window has no %1").arg(missing.join(QStringLiteral(", ")));
    watchSignals(w);
    pause();
    return {};
}

template <typename T>
T *Monkey::visibleWindow() const
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(window); found && found->isVisible())
            return found;
    return nullptr;
}

Monkey::Context Monkey::context() const
{
    if (QApplication::activePopupWidget())
        return Context::PopUp;
    if (visibleWindow<Form5>())
        return Context::Teacher;
    if (visibleWindow<Form4>())
        return Context::Incentives;
    if (visibleWindow<Form3>())
        return Context::FurtherScales;
    if (visibleWindow<Form2>())
        return Context::About;
    return Context::Main;
}

QWidget *Monkey::contextWindow(Context context) const
{
    switch (context) {
    case Context::Teacher:
        return visibleWindow<Form5>();
    case Context::Incentives:
        return visibleWindow<Form4>();
    case Context::FurtherScales:
        return visibleWindow<Form3>();
    case Context::About:
        return visibleWindow<Form2>();
    case Context::PopUp:
        return QApplication::activePopupWidget();
    case Context::Main:
        break;
    }
    return m_main.get();
}

// Counts every change signal of a window's controls, to bound the chain of
// handlers one action sets off.
void Monkey::watchSignals(QWidget *window)
{
    if (m_watched.contains(window))
        return;
    m_watched.insert(window);
    QObject::connect(window, &QObject::destroyed, window, [this, window] { m_watched.remove(window); });
    const auto count = [this] { ++m_signals; };
    for (auto *label : window->findChildren<ui::Label *>())
        QObject::connect(label, &ui::Label::changed, window, count);
    for (auto *field : window->findChildren<ui::Field *>())
        QObject::connect(field, &ui::Field::changed, window, count);
    for (auto *list : window->findChildren<ui::ListBox *>())
        QObject::connect(list, &ui::ListBox::selected, window, count);
    for (auto *list : window->findChildren<ui::DropList *>())
        QObject::connect(list, &ui::DropList::selected, window, count);
    for (auto *button : window->findChildren<QAbstractButton *>())
        QObject::connect(button, &QAbstractButton::toggled, window, count);
}

// A point inside the widget where the user can put the pointer: inside the
// window, not outside it (the closed special allowances' text cannot be
// reached).
std::optional<QPoint> Monkey::pointOn(QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return {};
    QWidget *window = widget->window();
    const QRect area = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()) & window->rect();
    if (area.width() < 3 || area.height() < 3)
        return {};
    return QPoint(area.left() + 1 + pick(area.width() - 2), area.top() + 1 + pick(area.height() - 2));
}

// Clicks (or double-clicks) a point of the widget; whatever lies in front
// at that point takes the click. False when the widget cannot be reached.
bool Monkey::clickOn(QWidget *widget, bool twice)
{
    const std::optional<QPoint> point = pointOn(widget);
    if (!point)
        return false;
    QWidget *window = widget->window();
    QWidget *target = window->childAt(*point);
    if (!target)
        target = window;
    if (target->objectName() == SystemCalculator)
        return false;
    const QPoint local = target->mapFrom(window, *point);
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
    return true;
}

template <typename T>
QList<T *> Monkey::reachable(QWidget *window) const
{
    QList<T *> found;
    for (T *widget : window->findChildren<T *>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        const QRect area = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()) & window->rect();
        if (area.width() >= 3 && area.height() >= 3)
            found << widget;
    }
    return found;
}

void Monkey::note(const QString &action)
{
    m_recent << QStringLiteral("%1: %2").arg(m_action).arg(action);
    while (m_recent.size() > 15)
        m_recent.removeFirst();
    ++counts[action.section(QLatin1Char(' '), 0, 0)];
}

// Time passes between two actions. The sliding panels move on by a number
// of their steps that the run draws, all of them most of the time, so that
// where a panel stands never depends on the machine's speed and a seed
// replays exactly; then the toolkit catches up: posted events, the repaint
// every window asked for, windows closed and deleted. Timers are left out
// of that: the slides' ticks are the only timed events of the windows.
void Monkey::settle()
{
    if (m_main) {
        for (QTimer *timer : {m_main->Timer1, m_controls.Timer2}) {
            const int ticks = chance(75) ? 1000 : pick(8);
            for (int i = 0; i < ticks && timer->isActive(); ++i)
                QMetaObject::invokeMethod(timer, "timeout");
        }
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            QEvent repaint(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &repaint);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The user stops for a moment: the sliding panels reach their places.
void Monkey::pause()
{
    note(QStringLiteral("pause"));
    for (QTimer *timer : {m_main->Timer1, m_controls.Timer2})
        for (int i = 0; i < 1000 && timer->isActive(); ++i)
            QMetaObject::invokeMethod(timer, "timeout");
}

// ---- Actions

// Clicks a row, scrolled into view first as the user scrolls; the click
// lands on whatever lies in front at that point.
void Monkey::clickRow(QListWidget *list)
{
    if (!list || list->count() == 0 || !list->isVisible())
        return;
    const int row = pick(list->count());
    note(QStringLiteral("click-row %1 %2").arg(list->objectName()).arg(row));
    clickRowAt(list, row);
}

void Monkey::clickRowAt(QListWidget *list, int row)
{
    list->scrollToItem(list->item(row));
    QWidget *window = list->window();
    const QPoint point = list->viewport()->mapTo(window, list->visualItemRect(list->item(row)).center());
    if (!window->rect().contains(point))
        return;
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    if (target->objectName() == SystemCalculator)
        return;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

void Monkey::keyInList(QListWidget *list)
{
    if (!list)
        return;
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
    const Qt::Key key = keys[pick(6)];
    note(QStringLiteral("key-in-list %1 %2").arg(list->objectName()).arg(int(key), 0, 16));
    list->setFocus();
    QTest::keyClick(list, key);
}

// A choice from a drop-down list: with the arrow keys on the closed list, or
// by opening it with a click (the pop-up then takes the next action).
void Monkey::chooseInDropList(QComboBox *list)
{
    if (!list)
        return;
    if (chance(30)) {
        note(QStringLiteral("open-list %1").arg(list->objectName()));
        clickOn(list);
        return;
    }
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
    const Qt::Key key = keys[pick(6)];
    note(QStringLiteral("key-in-drop-list %1 %2").arg(list->objectName()).arg(int(key), 0, 16));
    list->setFocus();
    QTest::keyClick(list, key);
}

void Monkey::actOnPopUp()
{
    QWidget *popUp = QApplication::activePopupWidget();
    auto *view = popUp ? popUp->findChild<QAbstractItemView *>() : nullptr;
    if (view && view->model() && view->model()->rowCount() > 0 && chance(70)) {
        const int row = pick(view->model()->rowCount());
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        note(QStringLiteral("choose-in-pop-up %1").arg(row));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        return;
    }
    static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Down, Qt::Key_Up};
    const Qt::Key key = keys[pick(4)];
    note(QStringLiteral("key-in-pop-up %1").arg(int(key), 0, 16));
    QTest::keyClick(view ? static_cast<QWidget *>(view) : popUp, key);
}

// Keys into a field, after a click on it most of the time: digits, a full
// stop, refused keys, a long run, editing keys, or a paste.
void Monkey::typeInto(QLineEdit *field)
{
    if (!field)
        return;
    if (chance(70))
        clickOn(field);
    QWidget *target = field;
    switch (pick(9)) {
    case 0:
        note(QStringLiteral("type-digit %1").arg(nameOf(field)));
        QTest::keyClick(target, char('0' + pick(10)));
        break;
    case 1:
        note(QStringLiteral("type-digits %1").arg(nameOf(field)));
        for (int i = 0, n = 1 + pick(5); i < n; ++i)
            QTest::keyClick(target, char('0' + pick(10)));
        break;
    case 2:
        note(QStringLiteral("type-stop %1").arg(nameOf(field)));
        QTest::keyClick(target, '.');
        break;
    case 3: {
        static const QStringList refused{"a", "e", "E", "-", "+", " ", ",", "س", "٣", "%", "*"};
        const QString key = refused[pick(int(refused.size()))];
        note(QStringLiteral("type-refused %1").arg(nameOf(field)));
        typeText(target, key);
        break;
    }
    case 4: {
        QString run;
        for (int i = 0, n = 16 + pick(30); i < n; ++i)
            run += QChar(u'0' + pick(10));
        if (chance(30))
            run.insert(pick(int(run.size())), QLatin1Char('.'));
        note(QStringLiteral("type-long-run %1").arg(nameOf(field)));
        QTest::keyClicks(target, run);
        break;
    }
    case 5: {
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                       Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Tab};
        const Qt::Key key = keys[pick(8)];
        note(QStringLiteral("type-edit-key %1 %2").arg(nameOf(field)).arg(int(key), 0, 16));
        QTest::keyClick(target, key);
        break;
    }
    case 6:
        note(QStringLiteral("type-select-all-and-digits %1").arg(nameOf(field)));
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, QString::number(pick(100000)));
        break;
    case 7:
        note(QStringLiteral("type-paste %1").arg(nameOf(field)));
        QGuiApplication::clipboard()->setText(Pastes[pick(int(Pastes.size()))]);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    default:
        note(QStringLiteral("type-clear %1").arg(nameOf(field)));
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Backspace);
        break;
    }
}

// A key to whatever has the keyboard focus: moving on, typing, pressing,
// going back, copying. Space and Enter are not sent to the picture that
// starts the system calculator.
void Monkey::keysToFocus(QWidget *window)
{
    // The window's own focus, which does not depend on when the X server
    // told the window it is active.
    QWidget *focus = window->focusWidget();
    if (!focus)
        focus = window;
    if (chance(10)) {
        note(QStringLiteral("copy-key %1").arg(nameOf(focus)));
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        return;
    }
    static const Qt::Key keys[] = {Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Down, Qt::Key_Up,
                                   Qt::Key_Left,     Qt::Key_Right,   Qt::Key_5,    Qt::Key_Period,
                                   Qt::Key_Space,    Qt::Key_Return,  Qt::Key_PageDown, Qt::Key_Escape};
    const Qt::Key key = keys[pick(12)];
    const bool presses = key == Qt::Key_Space || key == Qt::Key_Return;
    if (presses && focus->objectName() == SystemCalculator)
        return;
    note(QStringLiteral("key-to-focus %1 %2").arg(nameOf(focus)).arg(int(key), 0, 16));
    QTest::keyClick(focus, key);
}

void Monkey::copyFigure(QWidget *window, const QStringList &figures)
{
    auto *figure = window->findChild<QWidget *>(figures[pick(int(figures.size()))]);
    if (!figure)
        return;
    const bool twice = chance(75);
    note(QStringLiteral("%1 %2").arg(twice ? QStringLiteral("double-click-figure") : QStringLiteral("click-figure"),
                                     figure->objectName()));
    clickOn(figure, twice);
}

void Monkey::moveThePointer(QWidget *window)
{
    auto *over = oneOf(reachable<QWidget>(window));
    const std::optional<QPoint> point = pointOn(over);
    if (!point)
        return;
    note(QStringLiteral("move-pointer %1").arg(nameOf(over)));
    QTest::mouseMove(window, *point);
}

// The user looks for the teachers' button: the education group, then the
// teachers' category.
void Monkey::goToTeachers()
{
    note(QStringLiteral("go-to-teachers"));
    const MainControls &c = m_controls;
    for (int row = 0; row < c.Combo3->count(); ++row)
        if (c.Combo3->code(row) == EducationGroup)
            clickRowAt(c.Combo3, row);
    for (int row = 0; row < c.Combo1->count(); ++row)
        if (c.Combo1->code(row) == TeachersCategory)
            clickRowAt(c.Combo1, row);
}

void Monkey::actOnMainWindow()
{
    Form1 *w = m_main.get();
    const MainControls &c = m_controls;
    const int roll = pick(100);
    if (roll < 22) {
        clickRow(oneOf<QListWidget>({c.Combo3, c.Combo1, c.Combo2, c.List3[0], c.List3[1], c.List3[2]}));
    } else if (roll < 28) {
        keyInList(oneOf<QListWidget>({c.Combo3, c.Combo1, c.Combo2, c.List3[0], c.List3[1], c.List3[2]}));
    } else if (roll < 34) {
        auto *button = w->Option1[std::size_t(pick(8))];
        note(QStringLiteral("panel-button %1").arg(button->objectName()));
        clickOn(button);
    } else if (roll < 37) {
        note(QStringLiteral("net-toggle"));
        clickOn(c.Check1);
    } else if (roll < 47) {
        chooseInDropList(oneOf(reachable<ui::DropList>(w)));
    } else if (roll < 69) {
        typeInto(oneOf(reachable<QLineEdit>(w)));
    } else if (roll < 73) {
        keysToFocus(w);
    } else if (roll < 80) {
        copyFigure(w, MainWindowFigures);
    } else if (roll < 82) {
        auto *box = oneOf(reachable<QCheckBox>(w));
        if (box) {
            note(QStringLiteral("check-box %1").arg(box->objectName()));
            clickOn(box);
        }
    } else if (roll < 83) {
        note(QStringLiteral("copy-overtime-line"));
        clickOn(c.Command3);
    } else if (roll < 84) {
        note(QStringLiteral("view-toggle"));
        clickOn(c.Command4);
    } else if (roll < 85) {
        note(QStringLiteral("print-asked"));
        clickOn(c.Image5);
    } else if (roll < 87) {
        if (!c.Command2->isEnabled() && chance(50)) {
            goToTeachers();
            return;
        }
        note(QStringLiteral("open-teacher-dialog"));
        clickOn(c.Command2);
    } else if (roll < 88) {
        note(QStringLiteral("open-incentives"));
        clickOn(c.Label31);
    } else if (roll < 89) {
        const bool health = chance(50);
        note(health ? QStringLiteral("open-further-scales-health") : QStringLiteral("open-further-scales"));
        clickOn(health ? c.Image8 : c.Label30);
    } else if (roll < 91) {
        const bool open = chance(60);
        note(open ? QStringLiteral("open-allowances") : QStringLiteral("close-allowances"));
        clickOn(c.Image2[open ? 1 : 0]);
    } else if (roll < 95) {
        moveThePointer(w);
    } else {
        pause();
    }
}

void Monkey::actOnFurtherScales(Form3 *form3)
{
    watchSignals(form3);
    const int roll = pick(100);
    if (roll < 35) {
        clickRow(oneOf<QListWidget>({form3->listR1, form3->listR2, form3->listR3, form3->listR4}));
    } else if (roll < 45) {
        keyInList(oneOf<QListWidget>({form3->listR1, form3->listR2, form3->listR3, form3->listR4}));
    } else if (roll < 80) {
        typeInto(oneOf(reachable<QLineEdit>(form3)));
    } else if (roll < 85) {
        keysToFocus(form3);
    } else if (roll < 90) {
        copyFigure(form3, FurtherScalesFigures);
    } else if (roll < 94) {
        moveThePointer(form3);
    } else if (roll < 97) {
        note(QStringLiteral("close-further-scales-back"));
        clickOn(form3->Image3);
    } else {
        note(QStringLiteral("close-further-scales-close-box"));
        form3->close();
    }
}

void Monkey::actOnIncentives(Form4 *form4)
{
    const int roll = pick(100);
    if (roll < 40) {
        const int tab = pick(2);
        note(QStringLiteral("incentives-tab %1").arg(tab));
        clickOn(chance(50) ? static_cast<QWidget *>(form4->tab_Image1[std::size_t(tab)])
                           : static_cast<QWidget *>(form4->tab_Label1[std::size_t(tab)]));
    } else if (roll < 70) {
        moveThePointer(form4);
    } else if (roll < 80) {
        keysToFocus(form4);
    } else if (roll < 92) {
        note(QStringLiteral("close-incentives-back"));
        clickOn(form4->Image3);
    } else {
        note(QStringLiteral("close-incentives-close-box"));
        form4->close();
    }
}

void Monkey::actOnTeacherDialog(Form5 *form5)
{
    const int roll = pick(100);
    if (roll < 45) {
        auto *option = oneOf(reachable<QRadioButton>(form5));
        if (option) {
            note(QStringLiteral("teacher-level %1").arg(option->objectName()));
            clickOn(option);
        }
    } else if (roll < 70) {
        note(QStringLiteral("teacher-ok"));
        clickOn(form5->findChild<QWidget *>(QStringLiteral("Command1")));
    } else if (roll < 85) {
        note(QStringLiteral("teacher-cancel"));
        clickOn(form5->findChild<QWidget *>(QStringLiteral("Command2")));
    } else if (roll < 92) {
        keysToFocus(form5);
    } else {
        note(QStringLiteral("teacher-close-box"));
        form5->close();
    }
}

// The about window opens only through the keyboard on its picture; it is
// closed again.
void Monkey::actOnAbout(Form2 *form2)
{
    note(QStringLiteral("close-about"));
    if (!clickOn(form2->Image3))
        form2->close();
}

void Monkey::act(Context context)
{
    switch (context) {
    case Context::Main:
        actOnMainWindow();
        break;
    case Context::FurtherScales:
        actOnFurtherScales(visibleWindow<Form3>());
        break;
    case Context::Incentives:
        actOnIncentives(visibleWindow<Form4>());
        break;
    case Context::Teacher:
        actOnTeacherDialog(visibleWindow<Form5>());
        break;
    case Context::About:
        actOnAbout(visibleWindow<Form2>());
        break;
    case Context::PopUp:
        actOnPopUp();
        break;
    }
}

// ---- Invariants

QString Monkey::checkTexts(QWidget *window) const
{
    if (readsAsNonsense(window->windowTitle()))
        return QStringLiteral("the title of %1 reads \"%2\"").arg(window->objectName(), window->windowTitle());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || takesAnyText(widget))
            continue;
        QStringList shown;
        if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int row = 0; row < list->count(); ++row)
                shown << list->item(row)->text();
        } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
            if (!box->isEditable())
                shown << box->currentText();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            shown << button->text();
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            shown << group->title();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            shown << plain->toPlainText();
        } else {
            shown << textOf(widget);
        }
        for (const QString &text : shown)
            if (readsAsNonsense(text))
                return QStringLiteral("%1 shows \"%2\"").arg(nameOf(widget), text);
    }
    return {};
}

QString Monkey::checkFigures(QWidget *window, const QStringList &figures) const
{
    for (const QString &name : figures) {
        auto *figure = window->findChild<QWidget *>(name);
        if (!figure)
            return QStringLiteral("%1 has no figure %2").arg(window->objectName(), name);
        const QString text = textOf(figure);
        if (text == CarGiven && name == CarFigure && window == m_main.get())
            continue;
        // A figure no source gives reads as a dash, never as a number; in
        // the further-scales window its explanation says so.
        if (text == NoSourceGiven
            && (window == m_main.get() || figure->accessibleDescription().contains(NoSourceWhy)))
            continue;
        if (!text.isEmpty() && !isPlainNumber(text))
            return QStringLiteral("%1 holds \"%2\", not a plain number").arg(name, text);
    }
    return {};
}

QString Monkey::checkStepTable() const
{
    const MainControls &c = m_controls;
    const int row = c.List3[0]->currentRow();
    for (const ui::ListBox *column : c.List3)
        if (column->currentRow() != row)
            return QStringLiteral("%1 is on row %2, %3 on row %4")
                .arg(c.List3[0]->objectName())
                .arg(row)
                .arg(column->objectName())
                .arg(column->currentRow());
    if (row < 0)
        return {};
    if (c.Label2[0]->caption() != QString::number(row + 1))
        return QStringLiteral("the details show step \"%1\" on row %2").arg(c.Label2[0]->caption()).arg(row);
    if (c.Label2[1]->caption() != c.List3[1]->entryText(row))
        return QStringLiteral("the details show basic \"%1\", %2 row %3 reads \"%4\"")
            .arg(c.Label2[1]->caption())
            .arg(c.List3[1]->objectName())
            .arg(row)
            .arg(c.List3[1]->entryText(row));
    const QString title = m_main->windowTitle();
    // The title names the table of today after the step when the figures
    // come from one: on today's edition, where no note says the category
    // keeps the figures of 1426.
    const auto *note = m_main->findChild<QWidget *>(QStringLiteral("LabelEdition"));
    const bool today = c.ComboEdition->currentIndex() == 1 && note && !note->isVisibleTo(m_main.get());
    const QString step = QStringLiteral("الدرجة ") + QString::number(row + 1);
    const QString tableNamed = title.section(QStringLiteral(" - "), -1);
    const bool stepEnds = today ? title.contains(step + QStringLiteral(" - "))
                                      && (tableNamed.startsWith(QStringLiteral("سلم ")) || tableNamed.startsWith(QStringLiteral("لائحة ")))
                                : title.endsWith(step);
    if (!title.contains(c.Combo1->selectedText()) || !title.contains(c.Combo2->selectedText()) || !stepEnds)
        return QStringLiteral("the title \"%1\" does not name %2, %3, %4")
            .arg(title, c.Combo1->selectedText(), c.Combo2->selectedText(), step);
    return {};
}

// Every figure and every text a field holds in the main window.
QStringList Monkey::figuresOf(QWidget *window) const
{
    QStringList values;
    for (const QString &name : MainWindowFigures)
        values << name + QLatin1Char('=') + textOf(window->findChild<QWidget *>(name));
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        values << edit->objectName() + QLatin1Char('=') + edit->text();
    for (const ui::ListBox *column : m_controls.List3)
        values << column->objectName() + QLatin1Char('=') + drive::rows(column).join(QLatin1Char('|'));
    return values;
}

// The net toggle clicked twice rebuilds the step table and reruns every
// computation of the step; a second such round must change nothing the
// first left.
QString Monkey::checkStability()
{
    Form1 *w = m_main.get();
    ui::PushOption *net = m_controls.Check1;
    const auto round = [net] {
        net->click();
        net->click();
    };
    round();
    const QStringList first = figuresOf(w);
    round();
    const QStringList second = figuresOf(w);
    for (int i = 0; i < first.size() && i < second.size(); ++i)
        if (first[i] != second[i])
            return QStringLiteral("recomputing again changed %1 to %2").arg(first[i], second[i]);
    return {};
}

QString Monkey::check()
{
    if (m_signals > MaxSignalsPerAction)
        return QStringLiteral("one action set off %1 change signals").arg(m_signals);
    const Context now = context();
    for (QWidget *window : {static_cast<QWidget *>(m_main.get()), contextWindow(now)}) {
        if (window && window->isVisible())
            if (const QString found = checkTexts(window); !found.isEmpty())
                return found;
    }
    if (QString found = checkFigures(m_main.get(), MainWindowFigures); !found.isEmpty())
        return found;
    if (QString found = checkStepTable(); !found.isEmpty())
        return found;
    if (Form3 *form3 = visibleWindow<Form3>())
        if (QString found = checkFigures(form3, FurtherScalesFigures); !found.isEmpty())
            return found;
    if (now == Context::Main && m_action % StabilityEvery == 0) {
        if (QString found = checkStability(); !found.isEmpty())
            return found;
        if (QString found = checkFigures(m_main.get(), MainWindowFigures); !found.isEmpty())
            return found;
    }
    return {};
}

QString Monkey::failure(const QString &what) const
{
    return QStringLiteral("seed %1, action %2 of %3: %4\nreplay: TARVELO_MONKEY_SEED=%1 tst_ui_monkey\nlast actions:\n  %5")
        .arg(m_seed)
        .arg(m_action)
        .arg(m_actions)
        .arg(what, m_recent.join(QStringLiteral("\n  ")));
}

QString Monkey::run()
{
    if (const QString found = openMainWindow(); !found.isEmpty())
        return failure(QStringLiteral("at start: ") + found);
    if (const QString found = check(); !found.isEmpty())
        return failure(QStringLiteral("at start: ") + found);

    for (m_action = 1; m_action <= m_actions; ++m_action) {
        // The program was ended (a key on its exit picture): it starts again.
        if (!m_main->isVisible() && context() == Context::Main) {
            qInfo("the program was ended after:\n  %s", qPrintable(m_recent.join(QStringLiteral("\n  "))));
            note(QStringLiteral("restart"));
            if (const QString found = openMainWindow(); !found.isEmpty())
                return failure(found);
        }
        std::snprintf(crashNote, sizeof crashNote, "tst_ui_monkey died: seed %llu, action %d of %d\n",
                      static_cast<unsigned long long>(m_seed), m_action, m_actions);
        m_signals = 0;
        act(context());
        settle();
        m_mostSignals = std::max(m_mostSignals, m_signals);
        if (const QString found = check(); !found.isEmpty())
            return failure(found);
    }
    counts[QStringLiteral("most change signals in one action")] = int(m_mostSignals);
    return {};
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomUserActions();

private:
    LinkCatcher m_links;
    int m_questions = 0;
    int m_messages = 0;
};

void TestMonkey::initTestCase()
{
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_links, "openUrl");
    // Questions (printing) are answered No, so no page is printed; every
    // message (a copied figure, a teacher's placement) is taken with OK.
    messages::setResponder([this](messages::Kind kind, const QString &) {
        if (kind == messages::Kind::Question) {
            ++m_questions;
            return messages::Answer::No;
        }
        ++m_messages;
        return messages::Answer::Ok;
    });
}

void TestMonkey::cleanupTestCase()
{
    messages::setResponder({});
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestMonkey::randomUserActions()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("TARVELO_MONKEY_SEED").toULongLong(&ok);
    const quint64 usedSeed = ok ? seed : DefaultSeed;
    const int given = qEnvironmentVariableIntValue("TARVELO_MONKEY_ACTIONS", &ok);
    const int actions = ok && given > 0 ? given : DefaultActions;

    struct sigaction crash {};
    crash.sa_handler = onFatalSignal;
    struct sigaction before[4] {};
    const int fatal[4] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS};
    for (int i = 0; i < 4; ++i)
        sigaction(fatal[i], &crash, &before[i]);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(writeCrashNote);
#endif

    QElapsedTimer took;
    took.start();
    Monkey monkey(usedSeed, actions);
    const QString failed = monkey.run();

    for (int i = 0; i < 4; ++i)
        sigaction(fatal[i], &before[i], nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif

    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    qInfo("seed %llu: %d actions in %.1f s; %d questions and %d messages answered, %d links caught",
          static_cast<unsigned long long>(usedSeed), actions, double(took.elapsed()) / 1000, m_questions, m_messages,
          m_links.opened);
    for (auto it = monkey.counts.cbegin(); it != monkey.counts.cend(); ++it)
        qInfo("  %-40s %d", qPrintable(it.key()), it.value());

    // A run that never reached a window tested nothing there.
    if (actions >= DefaultActions) {
        for (const char *reached : {"open-further-scales", "open-incentives", "open-teacher-dialog",
                                    "open-allowances", "double-click-figure", "choose-in-pop-up",
                                    "close-further-scales-back", "teacher-ok", "close-incentives-back"})
            QVERIFY2(monkey.counts.value(QString::fromLatin1(reached)) > 0, reached);
        QVERIFY(m_messages > 0);
    }
}

TARVELO_UI_TEST_MAIN(TestMonkey)

#include "tst_ui_monkey.moc"
