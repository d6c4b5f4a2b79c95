// Hovering a computed figure shows how it was reached, and screen readers
// read the same as the figure's description. Driven through the real
// controls: after each recomputation the explanations carry the new
// numbers, every explanation ends with the figure its field shows, an empty
// figure has none, hovering shows it as a tooltip, and copying a figure
// still copies the figure alone. Without the pointer, Shift+F1 and the
// menu's "كيف حُسب؟" show the same. The expected arithmetic is worked by
// hand from the pay rules.

#include "form1_driver.h"

#include "ui/controls/messages.h"
#include "ui/further_scales/form3.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QToolTip>

using drive::clickRow;
using drive::clickRowAt;

namespace {

// A tooltip as the reader takes it in: its lines, without markup and
// direction marks.
QString explanation(const QString &toolTip)
{
    // Works on a copy, since replace and remove change the string in place. The order of the steps
    // matters: line breaks first, then markup, then entities.
    QString text = toolTip;
    // Breaks become newlines before the tags are stripped; otherwise the pattern below would
    // swallow them and the explanation's lines would run together.
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    // Must run while a literal "<" is still written as an entity. Decoded earlier, a "<" in the
    // text and the next ">" would be removed as a tag with everything between them. Static, so the
    // pattern is built once.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // U+2066 opens a left-to-right isolate and U+2069 closes it. They are invisible, but would
    // make the comparison with the plain description fail.
    static const QRegularExpression isolates(QStringLiteral("[\u2066\u2069]"));
    text.remove(tags).remove(isolates);
    // The ampersand is decoded last, so that a text holding "&amp;lt;" ends as "&lt;" and is not
    // decoded a second time into "<".
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// A figure's explanation as a screen reader reads it: its description.
QString described(QWidget *figure)
{
    // A widget without an accessible interface gives a visible marker instead of an empty string,
    // so it cannot pass for a figure that rightly has no explanation. The interface belongs to Qt
    // and is not deleted here.
    QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(figure);
    return reading ? reading->text(QAccessible::Description) : QStringLiteral("<not readable>");
}

// The tooltip the pointer resting at `at` in `widget` brings up; empty for
// none.
QString hoverTip(QWidget *widget, QPoint at)
{
    // Hiding a tooltip may take effect with a delay. Without the wait below, a tooltip left from
    // an earlier hover could be read as this widget's answer.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("<an earlier tooltip stayed>");
    // The event is sent directly instead of moving the pointer and waiting for the hover delay.
    // sendEvent returns after the widget has handled it, so the result can be read on the next
    // line.
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &hover);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

// Labels and fields keep their text under different accessors. Any other widget yields a marker,
// which is not empty and so makes the checks demand an explanation ending with it.
QString shownText(QWidget *figure)
{
    if (auto *label = qobject_cast<ui::Label *>(figure))
        return label->caption();
    if (auto *field = qobject_cast<ui::Field *>(figure))
        return field->value();
    return QStringLiteral("<not a figure>");
}

// The figures of the main window that are computed.
const QStringList MainFigures{
    "Label2(0)",  "Label2(1)",  "Label2(2)",  "Label2(3)",  "Label2(4)",  "Label2(5)",  "Label2(7)",   "Label2(8)",
    "Label2(18)", "Label2(19)", "Label2(20)", "Label3(0)",  "Label3(1)",  "Label3(2)",   "Label3(3)",
    "Label3(4)",  "Label3(5)",  "Label5",     "Label7",     "Label27",    "Label28",     "Label24",
    "Label43",    "Label028",   "Label027",   "Label8",     "Label36",    "Label34",    "Label35",     "Label3(19)",
    "Label3(21)", "Label3(16)", "TextHsab(7)", "TextHsab(8)", "TextHsab(9)", "TextHsab(10)", "TextHsab(11)",
    "Text7",      "Text15",     "Text12",     "Text16"};

// The further-scales window's details of a step, then its calculator.
const QStringList FurtherDetails{"Label2(0)", "Label2(1)",  "Label2(2)",  "Label2(15)", "Label2(3)",
                                 "Label2(4)", "Label2(7)",  "Label2(14)", "Label2(23)", "Label2(19)"};
// Kept apart from the details because a reward without steps leaves those at an unexplained "0",
// which checkAllFigures would refuse, while the calculator must still pass it.
const QStringList FurtherCalculator{"Label2(20)", "TextHsab(7)", "TextHsab(8)", "TextHsab(9)", "TextHsab(10)",
                                    "TextHsab(11)"};
// Has to stay below both lists: constants of one file are initialised from top to bottom, and the
// sum copies their entries.
const QStringList FurtherFigures = FurtherDetails + FurtherCalculator;

} // namespace

class TestExplanationTooltips : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void detailsAndStepTableExplainTheChosenStep();
    void calculatorTooltipsFollowTheirInputs_data();
    void calculatorTooltipsFollowTheirInputs();
    void workersNetExplainsEveryPart();
    void emptiedFiguresLoseTheirTooltips();
    void hoveringShowsTheExplanation();
    void whatsThisKeyShowsTheFocusedExplanation();
    void menuItemShowsTheExplanation_data();
    void menuItemShowsTheExplanation();
    void menuItemWaitsWhereThereIsNothingToExplain();
    void copyingCopiesTheFigureAlone_data();
    void copyingCopiesTheFigureAlone();
    void furtherScalesTooltipsFollowTheStepAndTheFields();

private:
    Form1 *window() const { return m_window.get(); }
    // Searches the main window alone. Controls of the further-scales window share some of these
    // names, so they are looked up through control() with that window as the root.
    QWidget *find(const QString &name) const { return control(m_window.get(), name); }
    // The tooltip of a figure as read, after checking that it ends with
    // the figure as shown.
    QString explained(QWidget *root, const QString &name) const;
    // Every figure shown is explained, and its explanation ends with it; an
    // empty figure has none.
    void checkAllFigures(QWidget *root, const QStringList &names) const;
    // False when a panel is not found, doesn't reach its place in time or leaves the control
    // hidden.
    [[nodiscard]] bool bringUp(QWidget *inside);
    [[nodiscard]] bool typeInto(QWidget *root, const QString &name, const QString &text);
    [[nodiscard]] bool clickStep(int step);

    std::unique_ptr<Form1> m_window;
    // The texts of the messages raised since init, in order.
    QStringList m_shown;
};

void TestExplanationTooltips::init()
{
    // One test object serves all the functions, so texts from the test before would otherwise
    // remain.
    m_shown.clear();
    // Set before the window opens, so that a message raised while it opens is recorded and
    // answered with Ok too. The responder holds this object's pointer, which is why cleanup takes
    // it out again.
    messages::setResponder([this](messages::Kind, const QString &text) {
        m_shown << text;
        return messages::Answer::Ok;
    });
    // 1448: the cost-of-living rate is 15%; "موظف رسمي", rank 1, step 1.
    m_window = drive::openMainWindow(drive::in1448());
    // The figures expected below rest on this rank. Should the choice fail here, Qt Test skips the
    // test function instead of running it on another rank.
    QVERIFY(clickRow(control<QListWidget>(window(), QStringLiteral("Combo2")), QStringLiteral("المرتبة الخامسة")));
}

void TestExplanationTooltips::cleanup()
{
    // The further-scales window is opened by a click and held by no member, so it is looked for
    // among the top-level windows. The list is a copy, which allows deleting while going through
    // it.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<Form3 *>(top))
            delete top;
    m_window.reset();
    // Taken out after the window is gone, so that a message raised while it closes still finds its
    // answer.
    messages::setResponder({});
}

// Returns a marker naming the figure, its text and its explanation when something is wrong. The
// QtTest macros can't be used here, as they leave the function with a bare return; the marker
// makes the caller's comparison fail and shows the cause.
QString TestExplanationTooltips::explained(QWidget *root, const QString &name) const
{
    QWidget *figure = control(root, name);
    if (!figure)
        return QStringLiteral("<no %1>").arg(name);
    const QString how = described(figure);
    const QString shown = shownText(figure);
    // The separator belongs to the check: a figure of 400 must not be satisfied by an explanation
    // ending in "= 1400". An empty figure without an explanation gets the marker as well.
    if (!how.endsWith(QStringLiteral(" = ") + shown))
        return QStringLiteral("<%1 shows %2, explained as: %3>").arg(name, shown, how);
    return how;
}

// A failed check leaves only this function. The test is recorded as failed, but the caller goes on
// with its next line.
void TestExplanationTooltips::checkAllFigures(QWidget *root, const QStringList &names) const
{
    for (const QString &name : names) {
        QWidget *figure = control(root, name);
        QVERIFY2(figure, qPrintable(name));
        const QString shown = shownText(figure);
        const QString how = described(figure);
        if (shown.isEmpty())
            QVERIFY2(how.isEmpty(), qPrintable(name + QStringLiteral(" is empty but explained: ") + how));
        else
            QVERIFY2(how.endsWith(QStringLiteral(" = ") + shown),
                     qPrintable(name + QStringLiteral(" shows ") + shown + QStringLiteral(": ") + how));
    }
}

bool TestExplanationTooltips::bringUp(QWidget *inside)
{
    // Panels 0 to 7 each belong to the button Option1 with the same index. The one that contains
    // the control is opened.
    for (int index = 0; index < 8; ++index) {
        const ui::Frame *panel = drive::panel(window(), index);
        if (!panel)
            return false;
        if (!panel->isAncestorOf(inside))
            continue;
        // The left edge that centres the panel in a width of 5000 twips: a panel 4000 wide comes
        // to rest at 500.
        const double place = (5000 - panel->widthTwips()) / 2;
        // The button is left alone when its panel is already the current one; only a change of
        // panel needs the click.
        if (window()->CurrentPanel != index)
            drive::click(find(QStringLiteral("Option1(%1)").arg(index)));
        // Waits until the panel stands exactly at its place, since a click sent before that could
        // miss the control.
        return QTest::qWaitFor([panel, place] { return panel->left() == place; }) && inside->isVisible();
    }
    // A control outside all the panels needs nothing opened; it only has to be visible.
    return inside->isVisible();
}

bool TestExplanationTooltips::typeInto(QWidget *root, const QString &name, const QString &text)
{
    auto *target = control<ui::Field>(root, name);
    // Only the main window has panels to bring up; a field of another window is typed into where
    // it stands.
    if (!target || (root == window() && !bringUp(target)))
        return false;
    drive::click(target);
    // Selecting first makes the keys replace the old content; typed beside an existing 0, 40 could
    // become 040.
    target->selectAll();
    QTest::keyClicks(target, text);
    // Catches a field that refuses or alters keys, before a wrong input shows up as a wrong
    // figure.
    return target->value() == text;
}

bool TestExplanationTooltips::clickStep(int step)
{
    // Steps count from 1 and rows from 0, so step 4 is row 3. The label is checked too, which
    // proves that the window took the step and not just the list.
    return clickRowAt(control<QListWidget>(window(), QStringLiteral("List3(0)")), step - 1)
           && control<ui::Label>(window(), QStringLiteral("Label2(0)"))->caption() == QString::number(step);
}

// Rank 5: 3670 rising by 230, transport 400. Step 4 pays 4360.
void TestExplanationTooltips::detailsAndStepTableExplainTheChosenStep()
{
    // 3670 + 3 × 230 = 4360. The explanation reaches it from the step before, 4130 + 230, so the
    // previous row's figure is checked along with it.
    QVERIFY(clickStep(4));
    QCOMPARE(explained(window(), QStringLiteral("Label2(0)")), QStringLiteral("الدرجة المختارة من جدول الدرجات = 4"));
    QCOMPARE(explained(window(), QStringLiteral("Label2(1)")),
             QStringLiteral("الأساسي (أساسي الدرجة السابقة + العلاوة): 4130 + 230 = 4360"));
    QVERIFY(explained(window(), QStringLiteral("Label2(2)")).endsWith(QStringLiteral(": 4360 ÷ 155 = 28.13")));
    QVERIFY(explained(window(), QStringLiteral("Label2(3)")).endsWith(QStringLiteral(" = 400")));
    QVERIFY(explained(window(), QStringLiteral("Label2(8)")).endsWith(QStringLiteral(": 4360 × 0.09 = 392.4")));
    QVERIFY(explained(window(), QStringLiteral("Label2(7)")).endsWith(QStringLiteral(": 4360 × 0.91 + 400 = 4367.6")));
    QVERIFY(explained(window(), QStringLiteral("Label2(19)")).endsWith(QStringLiteral(": 4360 × 0.15 = 654")));
    // Two lines are compared at once: the first gives the net, 3967.6 + 400 = 4367.6, and the
    // second takes that result and adds 654 to reach 5021.6.
    QVERIFY(explained(window(), QStringLiteral("Label2(18)"))
                .endsWith(QStringLiteral(": 4360 × 0.91 + 400 = 4367.6\n"
                                         "الصافي مع بدل غلاء المعيشة (النسبة × الأساسي + الصافي): "
                                         "0.15 × 4360 + 4367.6 = 5021.6")));

    // The net column includes the allowance from start-up on.
    const auto *net = control<QListWidget>(window(), QStringLiteral("List3(2)"));
    // The column writes two decimals, 5021.60, where the label shows 5021.6; the explanation of a
    // row must end with the column's form.
    QCOMPARE(net->currentItem()->text(), QStringLiteral("5021.60"));
    QVERIFY(net->currentItem()->data(Qt::AccessibleDescriptionRole).toString().endsWith(
        QStringLiteral(": 4367.6 + 4360 × 0.15 = 5021.60")));

    // Going back to a lower step proves that the explanations are renewed and don't keep the
    // numbers of step 4.
    QVERIFY(clickStep(2));
    QVERIFY(explained(window(), QStringLiteral("Label2(7)")).endsWith(QStringLiteral(": 3900 × 0.91 + 400 = 3949")));
    QVERIFY(explained(window(), QStringLiteral("Label2(1)")).endsWith(QStringLiteral(": 3670 + 230 = 3900")));
    checkAllFigures(window(), MainFigures);
}

void TestExplanationTooltips::calculatorTooltipsFollowTheirInputs_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("lastLine");
    // Compared as an ending only, from the colon on, so that the rows need not repeat the wording
    // already checked at step 1.
    QTest::addColumn<QString>("atStep3"); // how the explanation ends once step 3 (4130) is chosen

    // Step 1 of rank 5: basic 3670, net with 15% 4290.2; step 3: basic
    // 4130, net 4158.3, with 15% 4777.8.
    QTest::newRow("leave compensation, 40 days")
        << "Text5" << "40" << "Label36" << QStringLiteral("تعويض الإجازة، مقربا إلى منزلتين: 3670 ÷ 30 × 40 = 4893.33")
        << ": 4130 ÷ 30 × 40 = 5506.67";
    // 3670 ÷ 30 × 45 = 5505, and three salaries are 11010, together 16515. At step 3 it is 6195 +
    // 12390 = 18585.
    QTest::newRow("civil gratuity with 45 leave days")
        << "Text4" << "45" << "Label24"
        << QStringLiteral("المجموع (تعويض الإجازات + ثلاثة رواتب): 3670 ÷ 30 × 45 + 3 × 3670 = 16515")
        << ": 4130 ÷ 30 × 45 + 3 × 4130 = 18585";
    QTest::newRow("a percentage of the first step, which the step leaves alone")
        << "TextHsab(1)" << "10" << "TextHsab(8)"
        << QStringLiteral("نسبة من أول مربوط (أول مربوط ÷ 100 × النسبة): 3670 ÷ 100 × 10 = 367")
        << ": 3670 ÷ 100 × 10 = 367";
    // The same input as the row before, seen in the total: 367 stays at step 3, while the
    // allowance goes from 550.5 to 619.5 with the basic salary.
    QTest::newRow("the additions net takes the new amount")
        << "TextHsab(1)" << "10" << "TextHsab(11)"
        << QStringLiteral("الصافي (الأساسي + الإضافات + بدل الغلاء − الحسميات): "
                          "3670 + 0 + 0 + 367 + 550.5 − (0 + 0 + 0) = 4587.5")
        << ": 4130 + 0 + 0 + 367 + 619.5 − (0 + 0 + 0) = 5116.5";
    // 25% of the first step is 917.5 at both steps; only the net with the allowance moves, from
    // 4290.2 to 4777.8.
    QTest::newRow("the percentage result takes the new value")
        << "Text8" << "25" << "Text16"
        << QStringLiteral("الصافي (نسبة الأساسي + الصافي مع الغلاء + نسبة أول مربوط + المقطوع − الغياب − الحسم): "
                          "0 + 4290.2 + 917.5 + 0 − 0 − 0 = 5207.7")
        << ": 0 + 4777.8 + 917.5 + 0 − 0 − 0 = 5695.3";
}

void TestExplanationTooltips::calculatorTooltipsFollowTheirInputs()
{
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(QString, figure);
    QFETCH(QString, lastLine);
    QFETCH(QString, atStep3);

    QVERIFY(typeInto(window(), input, typed));
    const QString how = explained(window(), figure);
    // Takes the last line, where the figure itself is worked out; an explanation of a single line
    // is taken whole.
    QCOMPARE(how.section(u'\n', -1), lastLine);
    checkAllFigures(window(), MainFigures);

    // The next step renews the figure and its tooltip alike.
    QVERIFY(clickStep(3));
    // Nothing is typed again: the input entered at step 1 has to be applied to the new salary by
    // the change of step alone.
    const QString next = explained(window(), figure);
    QVERIFY2(next.endsWith(atStep3), qPrintable(next));
    checkAllFigures(window(), MainFigures);
}

// The workers' net goes through every part of the rule: "عمال مرتبة أ" pays
// 1485 at step 1 and 1590 at step 2; the worker has resigned.
void TestExplanationTooltips::workersNetExplainsEveryPart()
{
    QVERIFY(clickRow(control<QListWidget>(window(), QStringLiteral("Combo1")), QStringLiteral("عمـال")));
    // Seven years, six months and ten days of leave. Seven lies between five and ten, so both the
    // half and the full rate for years and the two-thirds rule come into play. Resignation is not
    // set here; the test relies on the window starting with it.
    QVERIFY(typeInto(window(), QStringLiteral("Text05"), QStringLiteral("7")));
    QVERIFY(typeInto(window(), QStringLiteral("Text04"), QStringLiteral("6")));
    QVERIFY(typeInto(window(), QStringLiteral("Text10"), QStringLiteral("10")));
    QCOMPARE(explained(window(), QStringLiteral("Label028")),
             QStringLiteral("عن السنوات (نصف أجر عن كل من الخمس الأولى وأجر كامل عما بعدها): "
                            "1485 ÷ 2 × 5 + 1485 × (7 − 5) = 6682.5\n"
                            "عن الأشهر (أجر كامل عن كل سنة): 1485 ÷ 12 × 6 = 742.5\n"
                            "المستقيل لا يستحق عن الأشهر = 0\n"
                            "المستقيل حتى عشر سنوات يستحق الثلثين: 6682.5 ÷ 3 × 2 = 4455\n"
                            "عن الخدمة (الأشهر + السنوات): 0 + 4455 = 4455\n"
                            "تعويض الإجازات (الأساسي ÷ 30 × الأيام): 1485 ÷ 30 × 10 = 495\n"
                            "صافي الاستحقاق (تعويض الإجازات + ما عن الخدمة): 495 + 4455 = 4950"));
    QCOMPARE(explained(window(), QStringLiteral("Label43")),
             QStringLiteral("تعويض الإجازات (الأساسي ÷ 30 × الأيام): 1485 ÷ 30 × 10 = 495"));
    // At step 1 no earlier step exists to add to, so the salary is explained as the first one,
    // without arithmetic.
    QCOMPARE(explained(window(), QStringLiteral("Label027")), QStringLiteral("الأساسي (أول مربوط) = 1485"));

    // Step 2: 1590 / 2 x 5 + 1590 x 2 = 7155, two thirds 4770, leave 530.
    QVERIFY(clickStep(2));
    QVERIFY(explained(window(), QStringLiteral("Label028")).endsWith(QStringLiteral(": 530 + 4770 = 5300")));
    checkAllFigures(window(), MainFigures);
}

// A figure that becomes empty loses its tooltip: the old health scale's
// specialist has no domestic per diem rate.
void TestExplanationTooltips::emptiedFiguresLoseTheirTooltips()
{
    // Makes sure that the figure is explained beforehand; otherwise the empty results below would
    // not show that anything was cleared.
    QVERIFY(explained(window(), QStringLiteral("Label2(5)")).endsWith(QStringLiteral(" = 150")));

    QVERIFY(clickRow(control<QListWidget>(window(), QStringLiteral("Combo3")), QStringLiteral("السلم الصحي القديم")));
    QVERIFY(clickRow(control<QListWidget>(window(), QStringLiteral("Combo1")), QStringLiteral("طبيب اخصائي")));
    QVERIFY(clickRowAt(control<QListWidget>(window(), QStringLiteral("Combo2")), 2));
    // The text, the description and the tooltip are checked separately, as an old explanation
    // could linger in one of them.
    QCOMPARE(shownText(find(QStringLiteral("Label2(5)"))), QString());
    QCOMPARE(described(find(QStringLiteral("Label2(5)"))), QString());
    QCOMPARE(hoverTip(find(QStringLiteral("Label2(5)")), QPoint(2, 2)), QString());
    checkAllFigures(window(), MainFigures);
}

// The pointer resting on a figure, a field or a row of the step table
// brings up its explanation, one step a line.
void TestExplanationTooltips::hoveringShowsTheExplanation()
{
    QVERIFY(typeInto(window(), QStringLiteral("Text5"), QStringLiteral("40")));
    for (const QString &name : {QStringLiteral("Label2(18)"), QStringLiteral("Label36"), QStringLiteral("TextHsab(11)")}) {
        QWidget *figure = find(name);
        QVERIFY(bringUp(figure));
        const QString how = described(figure);
        QVERIFY2(how.contains(u'\n') || name != QStringLiteral("Label2(18)"), qPrintable(how));
        // A long line may be broken at a blank to fit the screen: the words
        // are the same, in the same order.
        const auto words = [](QString text) { return text.replace(u'\n', u' '); };
        QCOMPARE(words(explanation(hoverTip(figure, figure->rect().center()))), words(how));
    }

    auto *net = control<QListWidget>(window(), QStringLiteral("List3(2)"));
    const QListWidgetItem *row = net->item(3);
    QCOMPARE(explanation(hoverTip(net->viewport(), net->visualItemRect(row).center())),
             row->data(Qt::AccessibleDescriptionRole).toString());
    QVERIFY(row->data(Qt::AccessibleDescriptionRole).toString().endsWith(QStringLiteral(" = ") + row->text()));
}

// Shift+F1 shows the explanation of what has the focus, for one who does
// not use the pointer: a field's, and the chosen row's in the step table.
void TestExplanationTooltips::whatsThisKeyShowsTheFocusedExplanation()
{
    const auto shownFor = [](QWidget *focused) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            return QStringLiteral("<an earlier tooltip stayed>");
        focused->setFocus();
        if (!QTest::qWaitFor([focused] { return focused->hasFocus(); }, 2000))
            return QStringLiteral("<no focus>");
        QTest::keyClick(focused, Qt::Key_F1, Qt::ShiftModifier);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return shown;
    };
    QVERIFY(activate(window()));
    const auto words = [](QString text) { return text.replace(u'\n', u' '); };

    auto *net = control<QListWidget>(window(), QStringLiteral("List3(2)"));
    net->setCurrentRow(3);
    const QString row = net->item(3)->data(Qt::AccessibleDescriptionRole).toString();
    QVERIFY(!row.isEmpty());
    QCOMPARE(words(explanation(shownFor(net))), words(row));

    QWidget *field = find(QStringLiteral("TextHsab(11)"));
    QVERIFY(bringUp(field));
    QCOMPARE(words(explanation(shownFor(field))), words(described(field)));
}

void TestExplanationTooltips::menuItemShowsTheExplanation_data()
{
    QTest::addColumn<QString>("name");
    // The step table's row the menu is opened at with the pointer; -1 for
    // the menu opened from the keyboard, at the chosen row.
    QTest::addColumn<int>("pointedRow");

    QTest::newRow("a result figure") << "Label2(18)" << -1;
    QTest::newRow("a figure in a field") << "TextHsab(11)" << -1;
    QTest::newRow("the step table's chosen row") << "List3(2)" << -1;
    QTest::newRow("the step table's row under the pointer") << "List3(2)" << 5;
}

// "كيف حُسب؟" in the menu of a figure, or of the step table, shows the
// explanation Shift+F1 shows, at the figure or row, and chooses no other
// step: the row under the pointer is explained, the chosen one stays.
void TestExplanationTooltips::menuItemShowsTheExplanation()
{
    QFETCH(QString, name);
    QFETCH(int, pointedRow);

    QVERIFY(typeInto(window(), QStringLiteral("Text5"), QStringLiteral("40")));
    QVERIFY(activate(window()));
    auto *net = control<QListWidget>(window(), QStringLiteral("List3(2)"));
    QVERIFY(clickRowAt(net, 3));
    const QString basic = control<ui::Label>(window(), QStringLiteral("Label2(1)"))->caption();
    QWidget *target = find(name);
    QVERIFY(bringUp(target));
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    QString how = described(target);
    QMenu *menu = nullptr;
    if (target == net) {
        how = net->item(pointedRow < 0 ? 3 : pointedRow)->data(Qt::AccessibleDescriptionRole).toString();
        if (pointedRow >= 0)
            menu = drive::rightClickAt(net, net->visualItemRect(net->item(pointedRow)).center());
    }
    QVERIFY(!how.isEmpty());
    if (!menu) {
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    }
    QAction *item = nullptr;
    for (QAction *action : menu->actions())
        if (action->objectName() == QStringLiteral("ExplainFigure"))
            item = action;
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("كيف حُسب؟"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    QVERIFY(item->isEnabled());
    menu->setActiveAction(item);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(QToolTip::isVisible());
    // It stays: the pointer's crossings as the menu lets it go, which would
    // take a tooltip away 300 ms after, are behind it.
    QTest::qWait(500);
    QVERIFY(QToolTip::isVisible());

    const auto words = [](QString text) { return text.replace(u'\n', u' '); };
    QCOMPARE(words(explanation(QToolTip::text())), words(how));
    QToolTip::hideText();
    QCOMPARE(net->currentRow(), 3);
    QCOMPARE(control<ui::Label>(window(), QStringLiteral("Label2(1)"))->caption(), basic);
}

// A figure left empty has nothing to explain: its menu's item cannot be
// chosen.
void TestExplanationTooltips::menuItemWaitsWhereThereIsNothingToExplain()
{
    QVERIFY(clickRow(control<QListWidget>(window(), QStringLiteral("Combo3")), QStringLiteral("السلم الصحي القديم")));
    QVERIFY(clickRow(control<QListWidget>(window(), QStringLiteral("Combo1")), QStringLiteral("طبيب اخصائي")));
    QVERIFY(clickRowAt(control<QListWidget>(window(), QStringLiteral("Combo2")), 2));
    QWidget *empty = find(QStringLiteral("Label2(5)"));
    QVERIFY(bringUp(empty));
    QCOMPARE(described(empty), QString());
    QVERIFY(activate(window()));
    empty->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(empty->hasFocus());
    QTest::keyClick(empty, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = nullptr;
    QTRY_VERIFY(menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    const QAction *item = menu->findChild<QAction *>(QStringLiteral("ExplainFigure"));
    QVERIFY(item);
    QVERIFY(!item->isEnabled());
    menu->close();
}

void TestExplanationTooltips::copyingCopiesTheFigureAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copied");

    QTest::newRow("the leave compensation") << "Label36" << "4893.33";
    QTest::newRow("the net with the allowance") << "Label2(18)" << "4290.2";
    // No addition is entered, so the net is the basic salary and its allowance: 3670 + 550.5 =
    // 4220.5.
    QTest::newRow("an additions field") << "TextHsab(11)" << "4220.5";
}

void TestExplanationTooltips::copyingCopiesTheFigureAlone()
{
    QFETCH(QString, name);
    QFETCH(QString, copied);

    QVERIFY(typeInto(window(), QStringLiteral("Text5"), QStringLiteral("40")));
    QWidget *figure = find(name);
    QVERIFY(bringUp(figure));
    // The figure must have an explanation at this point, or the test could not tell that copying
    // leaves it out.
    QVERIFY(!described(figure).isEmpty());
    QTest::mouseDClick(figure, Qt::LeftButton);

    // Comparing the whole list also proves that exactly one message came up, and none while
    // typing.
    QCOMPARE(m_shown, QStringList{QStringLiteral("تم نسخ\r\n") + copied});
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// The consultant physician's level 1 of the new health scale: steps of
// 13000, 13600, 14200; transport 600, full-time allowance 9100.
void TestExplanationTooltips::furtherScalesTooltipsFollowTheStepAndTheFields()
{
    drive::click(find(QStringLiteral("Image8")));
    // Only a visible window counts, so one that exists but is hidden is not taken for the one the
    // click opened.
    Form3 *form3 = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Form3 *>(top); found && found->isVisible())
            form3 = found;
    QVERIFY(form3 && QTest::qWaitForWindowExposed(form3));

    // 600 + 9100 + 1950 + 13000 − 1170 = 23480: the total takes in the full-time allowance, unlike
    // the net in the main window.
    QVERIFY(explained(form3, QStringLiteral("Label2(19)"))
                .endsWith(QStringLiteral(": 600 + 9100 + 13000 × 0.15 + 13000 − 13000 × 0.09 = 23480")));
    QCOMPARE(explained(form3, QStringLiteral("Label2(1)")), QStringLiteral("الأساسي (أول مربوط) = 13000"));
    QCOMPARE(explained(form3, QStringLiteral("Label2(23)")),
             QStringLiteral("بدل التفرغ الشهري (من جدول السلم) = 9100"));
    QVERIFY(typeInto(form3, QStringLiteral("TextHsab(1)"), QStringLiteral("10")));
    QVERIFY(explained(form3, QStringLiteral("TextHsab(8)")).endsWith(QStringLiteral(": 13000 ÷ 100 × 10 = 1300")));
    QVERIFY(explained(form3, QStringLiteral("Label2(20)")).endsWith(QStringLiteral(": 13000 × 0.15 = 1950")));
    QVERIFY(explained(form3, QStringLiteral("TextHsab(11)"))
                .endsWith(QStringLiteral(": 13000 + 0 + 0 + 1300 + 1950 − (0 + 0 + 0) = 16250")));
    checkAllFigures(form3, FurtherFigures);

    // Step 3: a new basic salary, the first salary stays.
    QVERIFY(clickRowAt(form3->listR4, 2));
    QCOMPARE(explained(form3, QStringLiteral("Label2(0)")), QStringLiteral("الدرجة المختارة من قائمة الدرجات = 3"));
    // Counted from the first salary, 13000 + 600 × 2, whereas the main window adds one increment
    // to the step before.
    QCOMPARE(explained(form3, QStringLiteral("Label2(1)")),
             QStringLiteral("الأساسي (أول مربوط + العلاوة × عدد الدرجات قبلها): 13000 + 600 × 2 = 14200"));
    QVERIFY(explained(form3, QStringLiteral("Label2(19)"))
                .endsWith(QStringLiteral(": 600 + 9100 + 14200 × 0.15 + 14200 − 14200 × 0.09 = 24752")));
    QVERIFY(typeInto(form3, QStringLiteral("TextHsab(4)"), QStringLiteral("9")));
    QVERIFY(explained(form3, QStringLiteral("TextHsab(10)")).endsWith(QStringLiteral(": 14200 ÷ 100 × 9 = 1278")));
    // The 1300 still comes from the first salary, while the allowance of 2130 and the deduction of
    // 1278 follow the new one: 14200 + 1300 + 2130 − 1278 = 16352.
    QVERIFY(explained(form3, QStringLiteral("TextHsab(11)"))
                .endsWith(QStringLiteral(": 14200 + 0 + 0 + 1300 + 2130 − (0 + 0 + 1278) = 16352")));
    checkAllFigures(form3, FurtherFigures);

    // A reward without steps: the details show bare zeros and explain
    // nothing.
    QVERIFY(clickRowAt(form3->listR1, 0));
    // checkAllFigures would demand an explanation for each "0", so the details are checked here by
    // hand and only the calculator goes through it.
    for (const QString &name : FurtherDetails) {
        QCOMPARE(shownText(control(form3, name)), QStringLiteral("0"));
        QCOMPARE(described(control(form3, name)), QString());
    }
    checkAllFigures(form3, FurtherCalculator);
}

TARVELO_UI_TEST_MAIN(TestExplanationTooltips)
#include "tst_ui_explanations.moc"
