// Every text the two windows show, compared with golden files recorded from
// the program: the main window at every step of every grade, with the net
// toggle and the cost-of-living rates, with each calculator panel and its
// inputs, with the special allowances of every grade; the further-scales
// window at every step of every grade, and its calculator.
//
// A snapshot of a window is one line per property of each control the user
// can see (a calculator panel waiting hidden for its button counts; a
// control hidden on purpose does not), "design name<TAB>property<TAB>value", sorted by design name: the
// captions, field texts, list rows with their explanations, drop-down
// entries, button captions and ticks, frame titles, tooltips, explanations,
// names read out, whether each control can be used, and the window title.
// Only the lines that differ from the selection before are kept, under a
// line naming the selection, and the whole compressed into
// tests/golden/<sweep>.z.
//
// With TARVELO_GOLDEN_RECORD=1 the files are written from the program as it
// is, instead of compared.

// The windows; the only headers of the program this test needs.
#include "ui/main/form1.h"
#include "ui/further_scales/form3.h"

#include "form1_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>

#include <algorithm>
#include <array>

#ifndef TARVELO_GOLDEN_DIR
#error "TARVELO_GOLDEN_DIR must name the folder of the golden files"
#endif

using drive::chooseEntry;
using drive::clickRowAt;

namespace {

// ---- Snapshots

// "design name<TAB>property" -> value, sorted.
using Snapshot = QMap<QString, QString>;

// One line per entry: backslashes, line breaks and tabs written out.
QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

void describe(Snapshot &shot, const QString &name, QWidget *widget)
{
    const auto put = [&shot, &name](const QString &property, const QString &value) {
        shot.insert(name + QLatin1Char('\t') + property, escaped(value));
    };
    put(QStringLiteral("enabled"), yesNo(widget->isEnabled()));
    put(QStringLiteral("toolTip"), widget->toolTip());
    put(QStringLiteral("description"), widget->accessibleDescription());
    put(QStringLiteral("name"), widget->accessibleName());

    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        put(QStringLiteral("text"), label->text());
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        put(QStringLiteral("text"), edit->text());
    } else if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        put(QStringLiteral("text"), box->currentText());
        put(QStringLiteral("index"), QString::number(box->currentIndex()));
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        put(QStringLiteral("entries"), entries.join(QLatin1Char('|')));
    } else if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
        put(QStringLiteral("current"), QString::number(list->currentRow()));
        QStringList highlighted;
        for (const QListWidgetItem *item : list->selectedItems())
            highlighted << QString::number(list->row(item));
        highlighted.sort();
        put(QStringLiteral("selected"), highlighted.join(QLatin1Char(',')));
        put(QStringLiteral("rows"), QString::number(list->count()));
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            const QString at = QStringLiteral("row %1").arg(row, 3, 10, QLatin1Char('0'));
            put(at, item->text());
            put(at + QStringLiteral(" description"), item->data(Qt::AccessibleDescriptionRole).toString());
        }
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        put(QStringLiteral("text"), button->text());
        put(QStringLiteral("checked"), yesNo(button->isChecked()));
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        put(QStringLiteral("title"), frame->title());
    } else if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget)) {
        put(QStringLiteral("text"), text->toPlainText());
    }
}

// Controls the golden files were recorded without: the retirement law's
// list came later, and tst_ui_retirement checks what it shows.
bool recordedWithout(const QString &name)
{
    return name == QLatin1String("ComboRegime");
}

// What the user sees of the window: every control with a design name that
// is not hidden (Qt's own inner parts, named "qt_...", are left out).
Snapshot snapshot(QWidget *window)
{
    Snapshot shot;
    shot.insert(QStringLiteral("[window]\ttitle"), escaped(window->windowTitle()));
    QMap<QString, int> seen;
    QStringList shared;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || widget->window() != window
            || !drive::seenOrOnItsPanel(widget, window) || recordedWithout(name))
            continue;
        // A design name is one control's; should two share one, the test
        // says so.
        const int count = ++seen[name];
        if (count == 2)
            shared << name;
        describe(shot, count == 1 ? name : QStringLiteral("%1#%2").arg(name).arg(count), widget);
    }
    if (!shared.isEmpty()) {
        shared.sort();
        shot.insert(QStringLiteral("[window]\tshared names"), shared.join(QLatin1Char(' ')));
    }
    return shot;
}

// ---- Golden files

bool recording()
{
    return qEnvironmentVariableIntValue("TARVELO_GOLDEN_RECORD") == 1;
}

QString goldenPath(const QString &sweep)
{
    return QStringLiteral(TARVELO_GOLDEN_DIR "/%1.z").arg(sweep);
}

// One sweep's golden file: each selection's snapshot as the lines that
// differ from the one before ("key<TAB>value", or "-key" for a control no
// longer seen), under "## selection". Recording writes it; otherwise every
// snapshot taken is compared with it, selection by selection.
class Golden
{
public:
    explicit Golden(const QString &sweep) : m_sweep(sweep)
    {
        if (recording())
            return;
        QFile file(goldenPath(sweep));
        if (!file.open(QIODevice::ReadOnly)) {
            m_problem = QStringLiteral("no golden file %1: record it from the program with "
                                       "TARVELO_GOLDEN_RECORD=1 and commit tests/golden/")
                            .arg(file.fileName());
            return;
        }
        const QByteArray text = qUncompress(file.readAll());
        if (text.isEmpty()) {
            m_problem = QStringLiteral("%1 is not a compressed golden file").arg(file.fileName());
            return;
        }
        const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("## "))) {
                m_blocks.append({line.mid(3), {}});
            } else if (line.startsWith(QLatin1Char('#'))) {
                continue;
            } else if (m_blocks.isEmpty()) {
                m_problem = QStringLiteral("%1: a line before the first selection").arg(file.fileName());
                return;
            } else {
                m_blocks.last().lines.append(line);
            }
        }
    }

    // Empty when the sweep can run; otherwise what is wrong.
    QString problem() const { return m_problem; }

    // The snapshot of the window at this selection.
    void take(const QString &where, QWidget *window)
    {
        const QString selection = escaped(where);
        const Snapshot actual = snapshot(window);
        ++m_taken;
        if (recording()) {
            record(selection, actual);
            return;
        }
        if (m_taken > m_blocks.size()) {
            if (m_taken == m_blocks.size() + 1)
                report(QStringLiteral("selection %1 \"%2\" is not in the golden file, which ends after %3 selections")
                           .arg(m_taken)
                           .arg(selection)
                           .arg(m_blocks.size()));
            return;
        }
        const Block &block = m_blocks[m_taken - 1];
        for (const QString &line : block.lines) {
            if (line.startsWith(QLatin1Char('-'))) {
                m_expected.remove(line.mid(1));
            } else {
                const qsizetype tab = line.indexOf(QLatin1Char('\t'));
                const qsizetype value = tab < 0 ? -1 : line.indexOf(QLatin1Char('\t'), tab + 1);
                m_expected.insert(line.left(value), value < 0 ? QString() : line.mid(value + 1));
            }
        }
        QStringList differences;
        if (block.selection != selection)
            differences << QStringLiteral("  the selection itself:\n    expected: %1\n    actual:   %2")
                               .arg(block.selection, selection);
        int different = 0;
        const auto noteDifference = [&](const QString &key, const QString *expected, const QString *got) {
            if (++different > MaxLinesShown)
                return;
            differences << QStringLiteral("  %1\n    expected: %2\n    actual:   %3")
                               .arg(QString(key).replace(QLatin1Char('\t'), QLatin1Char(' ')),
                                    expected ? *expected : QStringLiteral("(not shown)"),
                                    got ? *got : QStringLiteral("(not shown)"));
        };
        auto e = m_expected.cbegin();
        auto a = actual.cbegin();
        while (e != m_expected.cend() || a != actual.cend()) {
            if (a == actual.cend() || (e != m_expected.cend() && e.key() < a.key())) {
                noteDifference(e.key(), &e.value(), nullptr);
                ++e;
            } else if (e == m_expected.cend() || a.key() < e.key()) {
                noteDifference(a.key(), nullptr, &a.value());
                ++a;
            } else {
                if (e.value() != a.value())
                    noteDifference(e.key(), &e.value(), &a.value());
                ++e;
                ++a;
            }
        }
        if (different > MaxLinesShown)
            differences << QStringLiteral("  ... and %1 more lines").arg(different - MaxLinesShown);
        if (!differences.isEmpty())
            report(QStringLiteral("selection %1 of %2, %3:\n%4")
                       .arg(m_taken)
                       .arg(m_blocks.size())
                       .arg(selection, differences.join(QLatin1Char('\n'))));
    }

    // At the end of the sweep: the file written when recording; otherwise
    // what differed from it. Empty when all is well.
    QString finish()
    {
        if (recording())
            return write();
        if (!m_problem.isEmpty())
            return m_problem;
        if (m_taken < m_blocks.size())
            report(QStringLiteral("the sweep ended after %1 selections; the golden file has %2")
                       .arg(m_taken)
                       .arg(m_blocks.size()));
        if (m_reports.isEmpty())
            return {};
        QString text = QStringLiteral("%1: %2 of %3 selections differ from %4\n%5")
                           .arg(m_sweep)
                           .arg(m_failures)
                           .arg(m_taken)
                           .arg(goldenPath(m_sweep), m_reports.join(QLatin1Char('\n')));
        if (m_failures > int(m_reports.size()))
            text += QStringLiteral("\n... and %1 more selections differ").arg(m_failures - m_reports.size());
        return text;
    }

    int taken() const { return m_taken; }

private:
    static constexpr int MaxLinesShown = 8;
    static constexpr int MaxSelectionsShown = 3;

    struct Block
    {
        QString selection;
        QStringList lines;
    };

    void report(const QString &what)
    {
        ++m_failures;
        if (m_reports.size() < MaxSelectionsShown)
            m_reports << what;
    }

    void record(const QString &selection, const Snapshot &actual)
    {
        m_text += QStringLiteral("## ") + selection + QLatin1Char('\n');
        for (auto e = m_expected.cbegin(); e != m_expected.cend(); ++e)
            if (!actual.contains(e.key()))
                m_text += QLatin1Char('-') + e.key() + QLatin1Char('\n');
        for (auto a = actual.cbegin(); a != actual.cend(); ++a) {
            const auto before = m_expected.constFind(a.key());
            if (before == m_expected.cend() || before.value() != a.value())
                m_text += a.key() + QLatin1Char('\t') + a.value() + QLatin1Char('\n');
        }
        m_expected = actual;
    }

    QString write()
    {
        const QString path = goldenPath(m_sweep);
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray text = (QStringLiteral("# %1: %2 selections\n").arg(m_sweep).arg(m_taken) + m_text).toUtf8();
        const QByteArray packed = qCompress(text, 9);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(packed) != packed.size() || !file.commit())
            return QStringLiteral("could not write %1").arg(path);
        qInfo("recorded %d selections of %s into %s: %lld bytes, %lld before compression", m_taken,
              qPrintable(m_sweep), qPrintable(path), qlonglong(packed.size()), qlonglong(text.size()));
        return {};
    }

    QString m_sweep;
    QString m_problem;
    QList<Block> m_blocks;
    Snapshot m_expected; // the snapshot before, as recorded or as the file has it
    QString m_text;
    int m_taken = 0;
    int m_failures = 0;
    QStringList m_reports;
};

// ---- Driving the windows as the user does

QListWidget *listOf(QWidget *window, const QString &name)
{
    return control<QListWidget>(window, name);
}

QString chosen(QWidget *window, const QString &list)
{
    const QListWidget *found = listOf(window, list);
    return found && found->currentItem() ? found->currentItem()->text() : QStringLiteral("none");
}

// The calculator panels of the main window by their buttons' index.
const std::array<const char *, 8> PanelNames{"Frame2", "Frame3", "Frame4", "Frame16",
                                             "Frame7", "Frame8", "Frame10", "Frame11"};

// Waits until the panel has slid in and stands still.
[[nodiscard]] bool waitUntilSettled(QWidget *panel)
{
    if (!panel)
        return false;
    int last = -1000000;
    return QTest::qWaitFor(
        [panel, &last] {
            const int x = panel->x();
            const bool still = x >= 0 && x == last;
            last = x;
            return still;
        },
        2000);
}

// Clicks the field (which empties it or selects its text, as the field
// does; a field that does neither gets Ctrl+A) and types the keys.
void typeInto(QLineEdit *field, const QString &keys)
{
    drive::click(field);
    // Selected by keys every field and editable list takes.
    if (!field->text().isEmpty() && field->selectedText() != field->text()) {
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    }
    QTest::keyClicks(field, keys);
}

// The inputs of the calculator panels, by panel button index.
struct PanelInput
{
    int panel;
    const char *name;
    // An entry to choose (a drop-down list), keys to type (a field), or
    // nothing (a check box, clicked). "last" is the list's last entry.
    QString value;
};

const QList<PanelInput> &mainWindowInputs()
{
    static const QList<PanelInput> inputs{
        // Per diem: days.
        {0, "Combo4", QStringLiteral("3")},
        {0, "Combo4", QStringLiteral("last")},
        // Settlement: years and months.
        {1, "Combo5", QStringLiteral("10")},
        {1, "Combo9", QStringLiteral("6")},
        {1, "Combo5", QStringLiteral("last")},
        {1, "Combo9", QStringLiteral("11")},
        // Pension: years and months; the longest service locks the months.
        {2, "Combo6", QStringLiteral("25")},
        {2, "Combo10", QStringLiteral("6")},
        {2, "Combo6", QStringLiteral("last")},
        {2, "Combo6", QStringLiteral("30")},
        {2, "Combo10", QStringLiteral("11")},
        // Percentages.
        {3, "Text8", QStringLiteral("12.5")},
        {3, "Text9", QStringLiteral("20")},
        {3, "Text11(0)", QStringLiteral("100.25")},
        {3, "Text11(1)", QStringLiteral("50")},
        {3, "Combo11", QStringLiteral("2")},
        {3, "Combo11", QStringLiteral("last")},
        // End of service: civil service, workers, teachers.
        {4, "Text4", QStringLiteral("45")},
        {4, "Text4", QStringLiteral("200.5")},
        {4, "Text05", QStringLiteral("3")},
        {4, "Text04", QStringLiteral("14")},
        {4, "Text04", QStringLiteral("7")},
        {4, "Text10", QStringLiteral("30")},
        {4, "Check01", {}},
        {4, "Text05", QStringLiteral("12")},
        {4, "Check01", {}},
        {4, "Combo7", QStringLiteral("25")},
        {4, "Combo7", QStringLiteral("last")},
        // Overtime: hours a day above the cap, decimals, totals.
        {5, "Combo8(0)", QStringLiteral("10")},
        {5, "Text2(0)", QStringLiteral("9")},
        {5, "Text2(0)", QStringLiteral("2.5")},
        {5, "Combo8(1)", QStringLiteral("4")},
        {5, "Text2(2)", QStringLiteral("3")},
        {5, "Combo8(0)", QStringLiteral("last")},
        // Additions and deductions.
        {6, "TextHsab(1)", QStringLiteral("10")},
        {6, "TextHsab(2)", QStringLiteral("7.5")},
        {6, "TextHsab(5)", QStringLiteral("250")},
        {6, "TextHsab(3)", QStringLiteral("2")},
        {6, "TextHsab(4)", QStringLiteral("9")},
        {6, "TextHsab(6)", QStringLiteral("100.75")},
        {6, "TextHsab(0)", QStringLiteral("5000")},
        // Leave compensation: above the 180 days too.
        {7, "Text5", QStringLiteral("40")},
        {7, "Text5", QStringLiteral("200")},
        // A basic salary typed here counts at once.
        {7, "Text6", QStringLiteral("4000.5")},
        {7, "Text5", QStringLiteral("30")},
    };
    return inputs;
}

} // namespace

class TestGoldenTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowEveryStep();
    void mainWindowNetToggleAndRates();
    void mainWindowCalculators();
    void mainWindowSpecialAllowances();
    void furtherScalesEveryStep();
    void furtherScalesCalculator();

private:
    QWidget *mainWindow() const { return m_main.get(); }
    QString mainSelection() const;
    QString furtherSelection() const;
    // Chooses group, category and grade by row, and the step by row in the
    // basic column; a row past the end of a list stands for its last.
    [[nodiscard]] bool select(int group, int category, int grade, int step);
    [[nodiscard]] bool bringUpPanel(int index, QWidget *inside);
    // Opens the further-scales window by clicking the main window's control
    // of that name.
    [[nodiscard]] bool openFurtherScales(const QString &opener);
    // Closes it with its back picture.
    [[nodiscard]] bool closeFurtherScales();

    std::unique_ptr<Form1> m_main;
    QPointer<Form3> m_further;
};

void TestGoldenTexts::initTestCase()
{
    // The pointer rests outside the windows: the marks that follow it stay
    // where the program puts them.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().topLeft());
}

void TestGoldenTexts::init()
{
    m_main = drive::openMainWindow(drive::in1448());
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void TestGoldenTexts::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<Form3 *>(window))
            delete window;
    m_main.reset();
}

QString TestGoldenTexts::mainSelection() const
{
    return QStringLiteral("group=%1 category=%2 grade=%3 step=%4")
        .arg(chosen(mainWindow(), QStringLiteral("Combo3")), chosen(mainWindow(), QStringLiteral("Combo1")),
             chosen(mainWindow(), QStringLiteral("Combo2")), chosen(mainWindow(), QStringLiteral("List3(0)")));
}

QString TestGoldenTexts::furtherSelection() const
{
    return QStringLiteral("body=%1 category=%2 grade=%3 step=%4")
        .arg(chosen(m_further, QStringLiteral("listR1")), chosen(m_further, QStringLiteral("listR2")),
             chosen(m_further, QStringLiteral("listR3")), chosen(m_further, QStringLiteral("listR4")));
}

bool TestGoldenTexts::select(int group, int category, int grade, int step)
{
    const auto pick = [this](const char *name, int row) {
        QListWidget *list = listOf(mainWindow(), QString::fromLatin1(name));
        return list && list->count() > 0 && clickRowAt(list, std::min(row, list->count() - 1));
    };
    return pick("Combo3", group) && pick("Combo1", category) && pick("Combo2", grade) && pick("List3(1)", step);
}

bool TestGoldenTexts::bringUpPanel(int index, QWidget *inside)
{
    auto *button = control<QAbstractButton>(mainWindow(), QStringLiteral("Option1(%1)").arg(index));
    if (!button || !button->isEnabled())
        return false;
    if (!button->isChecked())
        drive::click(button);
    if (!button->isChecked())
        return false;
    return waitUntilSettled(control(mainWindow(), QString::fromLatin1(PanelNames[index]))) && inside->isVisible();
}

bool TestGoldenTexts::openFurtherScales(const QString &opener)
{
    drive::click(control(mainWindow(), opener));
    m_further = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *further = qobject_cast<Form3 *>(window); further && further->isVisible())
            m_further = further;
    return m_further && QTest::qWaitForWindowExposed(m_further);
}

bool TestGoldenTexts::closeFurtherScales()
{
    drive::click(control(m_further, QStringLiteral("Image3")));
    return QTest::qWaitFor([this] { return m_further.isNull(); }) && mainWindow()->isVisible();
}

// Every step of every grade of every category of every scale group, each
// clicked in its list as the user does.
void TestGoldenTexts::mainWindowEveryStep()
{
    Golden golden(QStringLiteral("main_every_step"));
    QVERIFY2(golden.problem().isEmpty(), qPrintable(golden.problem()));

    QListWidget *groups = listOf(mainWindow(), QStringLiteral("Combo3"));
    QListWidget *categories = listOf(mainWindow(), QStringLiteral("Combo1"));
    QListWidget *grades = listOf(mainWindow(), QStringLiteral("Combo2"));
    QListWidget *basics = listOf(mainWindow(), QStringLiteral("List3(1)"));
    QVERIFY(groups && categories && grades && basics);

    golden.take(QStringLiteral("start-up: ") + mainSelection(), mainWindow());
    for (int group = 0; group < groups->count(); ++group) {
        QVERIFY(clickRowAt(groups, group));
        for (int category = 0; category < categories->count(); ++category) {
            QVERIFY(clickRowAt(categories, category));
            if (grades->count() == 0)
                golden.take(mainSelection(), mainWindow());
            for (int grade = 0; grade < grades->count(); ++grade) {
                QVERIFY(clickRowAt(grades, grade));
                if (basics->count() == 0)
                    golden.take(mainSelection(), mainWindow());
                for (int step = 0; step < basics->count(); ++step) {
                    QVERIFY(clickRowAt(basics, step));
                    golden.take(mainSelection(), mainWindow());
                }
            }
        }
    }
    qInfo("%d selections", golden.taken());
    const QString failed = golden.finish();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// At a middle step of a middle grade of each scale group: the net toggle
// off and on, each cost-of-living rate chosen with the toggle both ways, a
// rate typed but not chosen, and the compact view.
void TestGoldenTexts::mainWindowNetToggleAndRates()
{
    Golden golden(QStringLiteral("main_net_and_rates"));
    QVERIFY2(golden.problem().isEmpty(), qPrintable(golden.problem()));

    auto *toggle = control<QAbstractButton>(mainWindow(), QStringLiteral("Check1"));
    auto *rates = control<QComboBox>(mainWindow(), QStringLiteral("Combo12"));
    QListWidget *groups = listOf(mainWindow(), QStringLiteral("Combo3"));
    QVERIFY(toggle && rates && rates->lineEdit() && groups);

    for (int group = 0; group < groups->count(); ++group) {
        QVERIFY(clickRowAt(groups, group));
        QVERIFY(select(group, 0, listOf(mainWindow(), QStringLiteral("Combo2"))->count() / 2, 0));
        QListWidget *basics = listOf(mainWindow(), QStringLiteral("List3(1)"));
        QVERIFY(clickRowAt(basics, basics->count() / 2));
        const QString at = mainSelection();
        golden.take(at, mainWindow());

        drive::click(toggle);
        golden.take(at + QStringLiteral(", net toggle clicked"), mainWindow());
        drive::click(toggle);
        golden.take(at + QStringLiteral(", net toggle clicked again"), mainWindow());

        for (const QString &rate : {QStringLiteral("5%"), QStringLiteral("10%"), QStringLiteral("15%")}) {
            QVERIFY(chooseEntry(rates, rate));
            golden.take(at + QStringLiteral(", rate ") + rate, mainWindow());
            drive::click(toggle);
            golden.take(at + QStringLiteral(", rate ") + rate + QStringLiteral(", net toggle clicked"), mainWindow());
            drive::click(toggle);
            golden.take(at + QStringLiteral(", rate ") + rate + QStringLiteral(", net toggle clicked again"), mainWindow());
        }
    }

    // A rate typed into the box counts for nothing until one is chosen, and
    // Enter shows the rate in use again.
    QLineEdit *box = rates->lineEdit();
    drive::click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("7"));
    QTest::keyClick(box, Qt::Key_Return);
    golden.take(mainSelection() + QStringLiteral(", 7 typed as the rate"), mainWindow());
    QVERIFY(chooseEntry(rates, QStringLiteral("10%")));
    golden.take(mainSelection() + QStringLiteral(", rate 10% chosen after the typing"), mainWindow());

    QWidget *view = control(mainWindow(), QStringLiteral("Command4"));
    QVERIFY(view);
    drive::click(view);
    golden.take(mainSelection() + QStringLiteral(", compact view"), mainWindow());
    drive::click(view);
    golden.take(mainSelection() + QStringLiteral(", full view"), mainWindow());

    qInfo("%d selections", golden.taken());
    const QString failed = golden.finish();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// At a grade of each scale group (civil servants, workers, teachers, the
// old health scale, officers, judges): each calculator panel brought on
// screen by its button, then its inputs changed one by one as the user
// would. An input on a panel the user cannot bring up, or in a part of the
// panel not shown for the category, is passed over.
void TestGoldenTexts::mainWindowCalculators()
{
    Golden golden(QStringLiteral("main_calculators"));
    QVERIFY2(golden.problem().isEmpty(), qPrintable(golden.problem()));

    QListWidget *categories = listOf(mainWindow(), QStringLiteral("Combo1"));
    QVERIFY(categories);
    const auto categoryRow = [categories](const QString &text) {
        const QList<QListWidgetItem *> found = categories->findItems(text, Qt::MatchExactly);
        return found.size() == 1 ? categories->row(found.first()) : -1;
    };

    struct Selection
    {
        QString group;
        QString category; // empty: the first
        int grade;
        int step;
    };
    const QList<Selection> selections{
        {drive::General, QStringLiteral("موظف رسمي"), 4, 3},
        {drive::General, QStringLiteral("عمـال"), 2, 5},
        {drive::Education, drive::Teachers, 2, 6},
        {drive::OldHealth, {}, 1, 2},
        {drive::Military, QStringLiteral("الضباط"), 3, 4},
        {drive::Judiciary, {}, 2, 1},
    };

    for (const Selection &selection : selections) {
        QVERIFY2(drive::clickRow(listOf(mainWindow(), QStringLiteral("Combo3")), selection.group),
                 qPrintable(selection.group));
        const int category = selection.category.isEmpty() ? 0 : categoryRow(selection.category);
        QVERIFY2(category >= 0, qPrintable(selection.category));
        QVERIFY(select(listOf(mainWindow(), QStringLiteral("Combo3"))->currentRow(), category, selection.grade,
                       selection.step));
        const QString at = mainSelection();
        golden.take(at, mainWindow());

        // The panel buttons, top to bottom.
        for (const int index : {3, 5, 0, 1, 2, 4, 6, 7}) {
            auto *button = control<QAbstractButton>(mainWindow(), QStringLiteral("Option1(%1)").arg(index));
            QVERIFY(button);
            drive::click(button);
            if (button->isChecked())
                QVERIFY(waitUntilSettled(control(mainWindow(), QString::fromLatin1(PanelNames[index]))));
            golden.take(at + QStringLiteral(", panel button %1").arg(index), mainWindow());
        }

        for (const PanelInput &input : mainWindowInputs()) {
            QWidget *target = control(mainWindow(), QString::fromLatin1(input.name));
            QVERIFY2(target, input.name);
            if (!bringUpPanel(input.panel, target))
                continue;
            QString what = QString::fromLatin1(input.name);
            if (auto *list = qobject_cast<QComboBox *>(target)) {
                const QString entry = input.value == QLatin1String("last") ? list->itemText(list->count() - 1)
                                                                           : input.value;
                if (!list->isEnabled())
                    continue;
                QVERIFY2(chooseEntry(list, entry), input.name);
                what += QStringLiteral(" chosen ") + entry;
            } else if (auto *field = qobject_cast<QLineEdit *>(target)) {
                typeInto(field, input.value);
                what += QStringLiteral(" typed ") + input.value;
            } else {
                auto *box = qobject_cast<QAbstractButton *>(target);
                QVERIFY2(box, input.name);
                const bool ticked = box->isChecked();
                drive::click(box);
                QVERIFY2(box->isChecked() != ticked, input.name);
                what += QStringLiteral(" clicked");
            }
            golden.take(at + QStringLiteral(", ") + what, mainWindow());
        }
        // Another step with every input as it was left.
        QVERIFY(clickRowAt(listOf(mainWindow(), QStringLiteral("List3(1)")), 0));
        golden.take(mainSelection() + QStringLiteral(", after the inputs"), mainWindow());
    }

    qInfo("%d selections", golden.taken());
    const QString failed = golden.finish();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// The special allowances panel opened, then every grade of every category
// chosen: the panel's text follows the grade. Closed again at the end.
void TestGoldenTexts::mainWindowSpecialAllowances()
{
    Golden golden(QStringLiteral("main_special_allowances"));
    QVERIFY2(golden.problem().isEmpty(), qPrintable(golden.problem()));

    QWidget *open = control(mainWindow(), QStringLiteral("Image2(1)"));
    QWidget *close = control(mainWindow(), QStringLiteral("Image2(0)"));
    QVERIFY(open && close);
    drive::click(open);
    QVERIFY(waitUntilSettled(control(mainWindow(), QStringLiteral("Frame9"))));
    golden.take(mainSelection() + QStringLiteral(", special allowances opened"), mainWindow());

    QListWidget *groups = listOf(mainWindow(), QStringLiteral("Combo3"));
    QListWidget *categories = listOf(mainWindow(), QStringLiteral("Combo1"));
    QListWidget *grades = listOf(mainWindow(), QStringLiteral("Combo2"));
    for (int group = 0; group < groups->count(); ++group) {
        QVERIFY(clickRowAt(groups, group));
        for (int category = 0; category < categories->count(); ++category) {
            QVERIFY(clickRowAt(categories, category));
            for (int grade = 0; grade < grades->count(); ++grade) {
                QVERIFY(clickRowAt(grades, grade));
                golden.take(mainSelection(), mainWindow());
            }
        }
    }
    drive::click(close);
    golden.take(mainSelection() + QStringLiteral(", special allowances closed"), mainWindow());

    qInfo("%d selections", golden.taken());
    const QString failed = golden.finish();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// The further-scales window opened by the "more" link: every step of every
// grade of every category of every body, each clicked in its list; a reward
// without steps is one selection.
void TestGoldenTexts::furtherScalesEveryStep()
{
    Golden golden(QStringLiteral("further_every_step"));
    QVERIFY2(golden.problem().isEmpty(), qPrintable(golden.problem()));

    QVERIFY(openFurtherScales(QStringLiteral("Label30")));
    QListWidget *bodies = listOf(m_further, QStringLiteral("listR1"));
    QListWidget *categories = listOf(m_further, QStringLiteral("listR2"));
    QListWidget *grades = listOf(m_further, QStringLiteral("listR3"));
    QListWidget *steps = listOf(m_further, QStringLiteral("listR4"));
    QVERIFY(bodies && categories && grades && steps);

    golden.take(QStringLiteral("opened: ") + furtherSelection(), m_further);
    for (int body = 0; body < bodies->count(); ++body) {
        QVERIFY(clickRowAt(bodies, body));
        for (int category = 0; category < categories->count(); ++category) {
            QVERIFY(clickRowAt(categories, category));
            if (grades->count() == 0)
                golden.take(furtherSelection(), m_further);
            for (int grade = 0; grade < grades->count(); ++grade) {
                QVERIFY(clickRowAt(grades, grade));
                if (steps->count() == 0)
                    golden.take(furtherSelection(), m_further);
                for (int step = 0; step < steps->count(); ++step) {
                    QVERIFY(clickRowAt(steps, step));
                    golden.take(furtherSelection(), m_further);
                }
            }
        }
    }
    QVERIFY(closeFurtherScales());
    golden.take(QStringLiteral("main window after closing: ") + mainSelection(), mainWindow());

    qInfo("%d selections", golden.taken());
    const QString failed = golden.finish();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// The further-scales calculator: opened by the health picture, by the more
// link at a rate of 5%, each with its fields typed one by one, and what a
// new step, a new grade and another reward do to what was typed.
void TestGoldenTexts::furtherScalesCalculator()
{
    Golden golden(QStringLiteral("further_calculator"));
    QVERIFY2(golden.problem().isEmpty(), qPrintable(golden.problem()));

    const auto field = [this](int index) {
        return control<QLineEdit>(m_further, QStringLiteral("TextHsab(%1)").arg(index));
    };
    const auto type = [&](int index, const QString &keys) {
        QLineEdit *target = field(index);
        if (!target)
            return false;
        typeInto(target, keys);
        golden.take(furtherSelection() + QStringLiteral(", TextHsab(%1) typed %2").arg(index).arg(keys), m_further);
        return true;
    };
    const auto click = [&](const char *list, int row) {
        if (!clickRowAt(listOf(m_further, QString::fromLatin1(list)), row))
            return false;
        golden.take(furtherSelection(), m_further);
        return true;
    };

    // The new health scale, from the main window's picture.
    QVERIFY(openFurtherScales(QStringLiteral("Image8")));
    golden.take(QStringLiteral("opened by the health picture: ") + furtherSelection(), m_further);
    QVERIFY(click("listR4", 2));
    const QList<std::pair<int, QString>> typed{
        {1, QStringLiteral("10")},  {2, QStringLiteral("7.5")}, {5, QStringLiteral("250")},
        {3, QStringLiteral("2")},   {4, QStringLiteral("9")},   {6, QStringLiteral("100.75")},
        {0, QStringLiteral("15000")},
    };
    for (const auto &[index, keys] : typed)
        QVERIFY(type(index, keys));
    // The rates typed apply to the next step, and to the next grade's.
    QVERIFY(click("listR4", 3));
    QVERIFY(click("listR3", 2));
    QVERIFY(click("listR2", 4));

    // Rewards without steps: two that pay the same, then another.
    QVERIFY(click("listR1", 0));
    QVERIFY(click("listR3", 6));
    QVERIFY(type(3, QStringLiteral("10")));
    QVERIFY(type(2, QStringLiteral("12.25")));
    QVERIFY(click("listR3", 7));
    QVERIFY(click("listR3", 0));

    // Saudi Post: a step paying the next grade's first salary.
    QVERIFY(click("listR1", 1));
    QVERIFY(drive::clickRow(listOf(m_further, QStringLiteral("listR3")), QStringLiteral("40")));
    QVERIFY(click("listR4", 3));
    QVERIFY(type(1, QStringLiteral("10")));
    QVERIFY(drive::clickRow(listOf(m_further, QStringLiteral("listR3")), QStringLiteral("41")));
    golden.take(furtherSelection(), m_further);

    // Back to the main window, the rate made 5%, and the more link.
    QVERIFY(closeFurtherScales());
    QVERIFY(chooseEntry(control<QComboBox>(mainWindow(), QStringLiteral("Combo12")), QStringLiteral("5%")));
    QVERIFY(openFurtherScales(QStringLiteral("Label30")));
    golden.take(QStringLiteral("opened by the more link at 5%: ") + furtherSelection(), m_further);
    QVERIFY(type(1, QStringLiteral("12.5")));
    QVERIFY(type(5, QStringLiteral("300")));
    QVERIFY(click("listR1", 6));
    QVERIFY(click("listR4", 1));
    QVERIFY(type(4, QStringLiteral("3.5")));

    qInfo("%d selections", golden.taken());
    const QString failed = golden.finish();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

TARVELO_UI_TEST_MAIN(TestGoldenTexts)
#include "tst_ui_golden.moc"
