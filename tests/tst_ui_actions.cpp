// One user action, one computation: whatever the action sets off, the model
// of the selection is computed once, and no figure passes through values on
// its way to its new one (each changes at most once).

#include "form1_driver.h"
#include "ui_support.h"

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

using drive::clickRowAt;

class TestOneComputationPerAction : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachActionComputesOnce_data();
    void eachActionComputesOnce();

private:
    std::unique_ptr<Form1> m_window;
};

void TestOneComputationPerAction::init()
{
    m_window = drive::openMainWindow(drive::in1448());
    // Start at step 5 of a grade in the middle, so that every action below
    // changes the step's figures.
    ui::ListBox *grades = control<ui::ListBox>(m_window.get(), QStringLiteral("Combo2"));
    QVERIFY(clickRowAt(grades, 4));
    QVERIFY(clickRowAt(control<ui::ListBox>(m_window.get(), QStringLiteral("List3(1)")), 4));
}

void TestOneComputationPerAction::cleanup()
{
    m_window.reset();
}

using Act = std::function<bool(QWidget *)>;
Q_DECLARE_METATYPE(Act)

void TestOneComputationPerAction::eachActionComputesOnce_data()
{
    QTest::addColumn<Act>("act");
    QTest::addColumn<int>("models");

    const auto clickList = [](const char *name, int row) {
        return Act([=](QWidget *w) { return clickRowAt(control<ui::ListBox>(w, QString::fromLatin1(name)), row); });
    };
    QTest::newRow("a scale group runs category, grade and step within it") << clickList("Combo3", 3) << 1;
    QTest::newRow("a category runs its first grade and step 1") << clickList("Combo1", 1) << 1;
    QTest::newRow("a grade starts at step 1") << clickList("Combo2", 7) << 1;
    QTest::newRow("a step from the basic column") << clickList("List3(1)", 9) << 1;
    QTest::newRow("a step from the step column") << clickList("List3(0)", 2) << 1;
    QTest::newRow("the net toggle keeps the step")
        << Act([](QWidget *w) {
               drive::click(control<QWidget>(w, QStringLiteral("Check1")));
               return true;
           })
        << 1;
    QTest::newRow("a cost-of-living rate keeps the step")
        << Act([](QWidget *w) {
               return drive::chooseEntry(control<QComboBox>(w, QStringLiteral("Combo12")), QStringLiteral("5%"));
           })
        << 1;
    QTest::newRow("a key in a calculator field recomputes its panel only")
        << Act([](QWidget *w) {
               auto *percent = control<ui::Field>(w, QStringLiteral("Text8"));
               if (!percent)
                   return false;
               // A click would clear the field first: the key alone.
               percent->setFocus();
               QTest::keyClick(percent, Qt::Key_End);
               QTest::keyClick(percent, Qt::Key_5);
               return true;
           })
        << 0;
}

void TestOneComputationPerAction::eachActionComputesOnce()
{
    QFETCH(Act, act);
    QFETCH(int, models);

    Form1 *w = m_window.get();
    QSignalSpy computed(w, &Form1::modelChanged);
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> figures;
    for (ui::Label *label : w->findChildren<ui::Label *>())
        figures.emplace_back(label->objectName(), std::make_unique<QSignalSpy>(label, &ui::Label::changed));
    for (ui::Field *field : w->findChildren<ui::Field *>())
        figures.emplace_back(field->objectName(), std::make_unique<QSignalSpy>(field, &ui::Field::changed));

    QVERIFY(act(w));

    QCOMPARE(computed.count(), models);
    int changedFigures = 0;
    for (const auto &[name, changes] : figures) {
        QVERIFY2(changes->count() <= 1,
                 qPrintable(QStringLiteral("%1 changed %2 times").arg(name).arg(changes->count())));
        changedFigures += changes->count();
    }
    // The action did change what the user sees.
    QVERIFY(changedFigures > 0);
}

TARVELO_UI_TEST_MAIN(TestOneComputationPerAction)
#include "tst_ui_actions.moc"
