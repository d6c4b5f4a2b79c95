// The edition of the scales in the main window: the list under the step
// table switches a civil servant between the scales of 1426 and today's
// general scale of 1432 and back, is remembered between runs, leaves every
// other category as it was with a note, and disables the cost-of-living
// controls that have nothing to do on the scale of 1432. Expected figures
// are the published scale's: step n of a rank pays first + (n - 1) x
// increment; the net is the basic less 9% plus the monthly transport.

#include "core/calc/pay_rules.h"
#include "form1_driver.h"
#include "ui/main/form1.h"

#include <QAbstractButton>

using drive::chooseEntry;
using drive::clickRow;
using drive::clickRowAt;

namespace {

const QString Of1426 = QStringLiteral("سلم 1426هـ");
const QString Of1432 = QStringLiteral("السلالم المعمول بها حالياً");
const QString NoCostOfLiving = QStringLiteral("لا يوجد بدل غلاء معيشة في سلم 1432هـ: ضُمّ إلى الراتب الأساسي");

// Everything the main window shows: the title and, for every control by
// its design name, its texts, entries, explanations, tooltip and whether it
// is enabled and shown (or hidden only until its panel slides in or the
// window shows where it lies).
QStringList everythingShown(QWidget *window)
{
    QStringList shown{window->windowTitle()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString line = w->objectName() + QLatin1Char('\t') + w->toolTip() + QLatin1Char('\t')
                       + QString::number(w->isEnabled()) + QString::number(drive::seenOrOnItsPanel(w, window));
        if (auto *label = qobject_cast<ui::Label *>(w))
            line += QLatin1Char('\t') + label->caption() + QLatin1Char('\t') + label->explanation();
        else if (auto *field = qobject_cast<ui::Field *>(w))
            line += QLatin1Char('\t') + field->value() + QLatin1Char('\t') + field->explanation();
        else if (auto *list = qobject_cast<ui::ListBox *>(w)) {
            line += QLatin1Char('\t') + QString::number(list->currentRow());
            for (int row = 0; row < list->count(); ++row)
                line += QLatin1Char('\t') + list->entryText(row) + QLatin1Char('|') + list->explanation(row);
        } else if (auto *drop = qobject_cast<QComboBox *>(w))
            line += QLatin1Char('\t') + drop->currentText();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            line += QLatin1Char('\t') + button->text() + QString::number(button->isChecked());
        else if (auto *frame = qobject_cast<ui::Frame *>(w))
            line += QLatin1Char('\t') + frame->title();
        shown << line;
    }
    return shown;
}

} // namespace

class TestEditions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void switchesToTodaysScaleAndBackExactly();
    void civilServantsFiguresOnTodaysScale_data();
    void civilServantsFiguresOnTodaysScale();
    void choiceSurvivesARestart();
    void firstStartShowsTheTablesInForce();
    void everyGroupOnTodaysTables_data();
    void everyGroupOnTodaysTables();
    void otherCategoriesKeepTheirFiguresWithANote();

private:
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return control<T>(m_window.get(), name);
    }
    QString caption(const QString &name) const { return find<ui::Label>(name)->caption(); }
    [[nodiscard]] bool chooseEdition(const QString &edition) const
    {
        return chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")), edition);
    }

    std::unique_ptr<Form1> m_window;
};

void TestEditions::init()
{
    forgetAllButTheEdition();
    m_window = drive::openMainWindow(drive::in1448());
}

void TestEditions::cleanup()
{
    m_window.reset();
    forgetAllButTheEdition();
}

// At the first start the list shows the scales of 1426. Today's edition
// changes a civil servant's table, details and title, disables the
// cost-of-living controls with the reason; choosing 1426 again brings back
// every text, tooltip and state as it was.
void TestEditions::switchesToTodaysScaleAndBackExactly()
{
    QCOMPARE(find<QComboBox>(QStringLiteral("ComboEdition"))->currentText(), Of1426);
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("List3(0)")), 4));
    const QStringList described = everythingShown(m_window.get());
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("2185"));

    QVERIFY(chooseEdition(Of1432));
    auto *basics = find<ui::ListBox>(QStringLiteral("List3(1)"));
    QCOMPARE(basics->count(), 15);
    QCOMPARE(basics->entryText(0), QStringLiteral("3000"));
    QCOMPARE(basics->entryText(14), QStringLiteral("4890"));
    QCOMPARE(basics->currentRow(), 4); // the step stays chosen
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("3540"));
    const QString basicHow = find<ui::Label>(QStringLiteral("Label2(1)"))->explanation();
    QVERIFY2(basicHow.startsWith(QStringLiteral("سلم 1432هـ: ")) && basicHow.endsWith(QStringLiteral("= 3540")),
             qPrintable(basicHow));
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("3721.4"));
    QCOMPARE(caption(QStringLiteral("Label2(18)")), QStringLiteral("3721.4"));
    QCOMPARE(find<ui::ListBox>(QStringLiteral("List3(2)"))->entryText(4), QStringLiteral("3721.40"));
    QCOMPARE(caption(QStringLiteral("Label1(18)")), QStringLiteral("الصافي"));
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("الدرجة 5 - سلم 1432هـ")));
    for (const char *name : {"Combo12", "Check1", "Frame12", "Label2(19)", "Label2(18)", "Label2(20)"}) {
        QWidget *disabled = find(QString::fromLatin1(name));
        QVERIFY2(!disabled->isEnabled(), name);
        QVERIFY2(disabled->toolTip() == NoCostOfLiving, name);
    }
    QVERIFY(!find(QStringLiteral("LabelEdition"))->isVisible());

    QVERIFY(chooseEdition(Of1426));
    QCOMPARE(everythingShown(m_window.get()), described);
}

// The details and the per diem at the ends of the scale; the per diem
// abroad follows the country's category chosen in the panel.
void TestEditions::civilServantsFiguresOnTodaysScale_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("details"); // basic, transport, increment, per diem, retirement, net
    QTest::addColumn<QStringList>("perDiem");  // domestic, abroad for 1 day

    QTest::newRow("rank 1 step 1, abroad in ج")
        << 1 << 1 << QStringLiteral("ج")
        << QStringList{"3000", "500", "135", "150", "270", "3230"} << QStringList{"150", "248"};
    QTest::newRow("rank 1 step 1, abroad in أ")
        << 1 << 1 << QStringLiteral("أ")
        << QStringList{"3000", "500", "135", "150", "270", "3230"} << QStringList{"150", "293"};
    QTest::newRow("rank 15 step 10, no transport, abroad in the highest")
        << 15 << 10 << QStringLiteral("الأعلى")
        << QStringList{"28640", "", "865", "800", "2577.6", "26062.4"} << QStringList{"800", "1680"};
}

void TestEditions::civilServantsFiguresOnTodaysScale()
{
    QFETCH(int, rank);
    QFETCH(int, step);
    QFETCH(QString, country);
    QFETCH(QStringList, details);
    QFETCH(QStringList, perDiem);

    QVERIFY(chooseEdition(Of1432));
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("Combo2")), rank - 1));
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("List3(0)")), step - 1));
    const QStringList shown{caption(QStringLiteral("Label2(1)")), caption(QStringLiteral("Label2(3)")),
                            caption(QStringLiteral("Label2(4)")), caption(QStringLiteral("Label2(5)")),
                            caption(QStringLiteral("Label2(8)")), caption(QStringLiteral("Label2(7)"))};
    QCOMPARE(shown, details);
    if (details[1].isEmpty())
        QVERIFY(!find<ui::Label>(QStringLiteral("Label2(3)"))->explanation().isEmpty());

    // The per diem panel shows its country list once it slides in.
    drive::click(find(QStringLiteral("Option1(0)")));
    QTRY_VERIFY(find(QStringLiteral("ComboCountry"))->isVisible());
    QVERIFY(chooseEntry(find<QComboBox>(QStringLiteral("ComboCountry")), country));
    QCOMPARE(caption(QStringLiteral("Label3(0)")), perDiem[0]);
    QCOMPARE(caption(QStringLiteral("Label3(1)")), perDiem[1]);
    const QString how = find<ui::Label>(QStringLiteral("Label3(1)"))->explanation();
    QVERIFY2(how.startsWith(QStringLiteral("سلم 1432هـ: ")), qPrintable(how));
}

// The edition chosen is the one the next start shows.
void TestEditions::choiceSurvivesARestart()
{
    QVERIFY(chooseEdition(Of1432));
    m_window.reset();
    m_window = drive::openMainWindow(drive::in1448());
    QCOMPARE(find<QComboBox>(QStringLiteral("ComboEdition"))->currentText(), Of1432);
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("3000"));
    QVERIFY(!find(QStringLiteral("Check1"))->isEnabled());

    QVERIFY(chooseEdition(Of1426));
    m_window.reset();
    m_window = drive::openMainWindow(drive::in1448());
    QCOMPARE(find<QComboBox>(QStringLiteral("ComboEdition"))->currentText(), Of1426);
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("1725"));
}

// A first start, with nothing remembered, shows the tables in force.
void TestEditions::firstStartShowsTheTablesInForce()
{
    m_window.reset();
    remembered::forgetAll();
    m_window = drive::openMainWindow(drive::in1448());
    QCOMPARE(find<QComboBox>(QStringLiteral("ComboEdition"))->currentIndex(), 1);
    QCOMPARE(find<QComboBox>(QStringLiteral("ComboEdition"))->currentText(), Of1432);
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("3000"));
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("الدرجة 1 - سلم 1432هـ")));
}

// Each category of today's tables once: the basic salary of a step, the
// transport with where it comes from, the per diem, the table the title
// names; where no table of today gives a grade, its 1426 figures, exactly as
// the scales of 1426 show them, with the note and no table named.
void TestEditions::everyGroupOnTodaysTables_data()
{
    QTest::addColumn<QStringList>("position"); // group, category, grade
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("basic");      // empty: the 1426 figure, with the note
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("transportFrom"); // in its explanation
    QTest::addColumn<QString>("perDiem");
    QTest::addColumn<QString>("table");      // named in the title

    const QString kept = QStringLiteral("كما في سلم 1426هـ، ولم نجد ما يغيّره");
    const QString of1432 = QStringLiteral("سلم 1432هـ");
    QTest::newRow("staff") << QStringList{"عام", "مستخدم", "المرتبة 32"} << 3 << "3800" << "400" << kept << "113" << of1432;
    QTest::newRow("workers") << QStringList{"عام", "عمـال", "عمال مرتبة د"} << 15 << "8580" << "400" << kept << "113"
                             << of1432;
    QTest::newRow("item 105: none today") << QStringList{"عام", "بند 105", "أجر يومي"} << 1 << QString() << QString()
                                          << QString() << QString() << QString();
    QTest::newRow("a teacher's rank of 1441")
        << QStringList{"تعليم", "معلم ممارس", "المستوى الثاني"} << 6 << "13170" << "700"
        << QStringLiteral("للمرتبة المعادلة في السلم العام (المرتبة 8)") << "400" << QStringLiteral("لائحة الوظائف التعليمية 1441هـ");
    QTest::newRow("the expert's last level")
        << QStringList{"تعليم", "معلم خبير", "المستوى الثالث"} << 6 << "23170" << "900"
        << QStringLiteral("للمرتبة المعادلة في السلم العام (المرتبة 12)") << "700" << QStringLiteral("لائحة الوظائف التعليمية 1441هـ");
    QTest::newRow("university staff") << QStringList{"تعليم", "سلم أعضاء هيئة تدريس", "استاذ"} << 15 << "28710" << "650"
                                      << kept << "600" << of1432;
    QTest::newRow("old health scale: superseded")
        << QStringList{"السلم الصحي القديم", "طبيب استشاري", "المستوى الاول"} << 1 << QString() << QString() << QString()
        << QString() << QString();
    QTest::newRow("captain from step 8") << QStringList{"العسكري", "الضباط", "نقيب"} << 8 << "13835" << "600" << kept
                                         << "300" << of1432;
    QTest::newRow("lieutenant general: none today") << QStringList{"العسكري", "الضباط", "فريق"} << 1 << QString()
                                                    << QString() << QString() << QString() << QString();
    QTest::newRow("enlisted") << QStringList{"العسكري", "الأفراد", "رئيس رقباء"} << 15 << "12255" << "500"
                              << QStringLiteral("(من جدول السلم)") << "150" << of1432;
    // 1426 gives "قاضي استئناف" no transport: a dash, never a 0.
    QTest::newRow("judges, renamed") << QStringList{"القضاة والتحقيق", "القضاة", "قاضي استئناف"} << 1 << "39675"
                                     << rules::NoFigure.toString() << rules::NoSource.toString() << "1125" << of1432;
    // Paid as "قاضي (أ)", the prosecution takes that rank's per diem.
    QTest::newRow("public prosecution") << QStringList{"القضاة والتحقيق", "النيابة العامة", "محقق (أ)"} << 2 << "16295"
                                        << "600" << kept << "450" << QStringLiteral("سلم النيابة العامة 1436هـ");
}

void TestEditions::everyGroupOnTodaysTables()
{
    QFETCH(QStringList, position);
    QFETCH(int, step);
    QFETCH(QString, basic);
    QFETCH(QString, transport);
    QFETCH(QString, transportFrom);
    QFETCH(QString, perDiem);
    QFETCH(QString, table);

    QVERIFY(chooseEdition(Of1432));
    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo3")), position[0]));
    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo1")), position[1]));
    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo2")), position[2]));
    QVERIFY(clickRowAt(find<ui::ListBox>(QStringLiteral("List3(0)")), step - 1));
    const bool today = !basic.isEmpty();
    QCOMPARE(find(QStringLiteral("LabelEdition"))->isVisible(), !today);
    if (!today) {
        // The figures of 1426, as the scales of 1426 show them.
        const QString shown = caption(QStringLiteral("Label2(1)"));
        QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("الدرجة %1").arg(step)));
        QVERIFY(chooseEdition(Of1426));
        QCOMPARE(caption(QStringLiteral("Label2(1)")), shown);
        return;
    }
    QCOMPARE(caption(QStringLiteral("Label2(1)")), basic);
    QCOMPARE(caption(QStringLiteral("Label2(3)")), transport);
    const QString transportHow = find<ui::Label>(QStringLiteral("Label2(3)"))->explanation();
    QVERIFY2(transportHow.contains(transportFrom), qPrintable(transportHow));
    QCOMPARE(caption(QStringLiteral("Label2(5)")), perDiem);
    QVERIFY2(m_window->windowTitle().endsWith(QStringLiteral("الدرجة %1 - ").arg(step) + table),
             qPrintable(m_window->windowTitle()));
    // No table of today carries the cost-of-living allowance.
    QVERIFY(!find(QStringLiteral("Check1"))->isEnabled());
    // The teachers' level improvement has no place on the ranks of 1441.
    auto *improvement = find(QStringLiteral("Command2"));
    QVERIFY(!improvement->isEnabled());
    QCOMPARE(improvement->toolTip().isEmpty(), !table.startsWith(QStringLiteral("لائحة")));
}

// A category no table of today covers shows under today's edition
// exactly what it shows under the scales of 1426, with the note beside the
// edition list and the cost-of-living controls at work.
void TestEditions::otherCategoriesKeepTheirFiguresWithANote()
{
    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo1")), QStringLiteral("بند 105")));
    QStringList described = everythingShown(m_window.get());

    QVERIFY(chooseEdition(Of1432));
    auto *note = find<ui::Label>(QStringLiteral("LabelEdition"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->caption(), QStringLiteral("أرقام هذه الفئة من سلم 1426هـ"));
    QStringList today = everythingShown(m_window.get());
    // Only the edition list, the note and the retirement law's list, which
    // offers a choice on today's tables, differ.
    const auto apart = [](QStringList &lines) {
        lines.removeIf([](const QString &line) {
            return line.startsWith(QLatin1String("ComboEdition\t")) || line.startsWith(QLatin1String("LabelEdition\t"))
                   || line.startsWith(QLatin1String("ComboRegime\t"));
        });
    };
    apart(described);
    apart(today);
    QCOMPARE(today, described);
    QVERIFY(find(QStringLiteral("Check1"))->isEnabled());

    // Back to the civil servants, the scale of 1432 again and no note.
    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo1")), QStringLiteral("موظف رسمي")));
    QVERIFY(!note->isVisible());
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("3000"));
}

TARVELO_UI_TEST_MAIN(TestEditions)
#include "tst_ui_editions.moc"
