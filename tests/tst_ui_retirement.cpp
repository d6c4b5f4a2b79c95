// The retirement law in the main window: on today's tables the list under
// the edition list switches a civil servant between the civil law and the
// social insurance law, and the step table's net, the grade details'
// deduction with its caption and net, and the pension panel follow; the
// military have their own law alone; under the scales of 1426 the list
// holds the civil law and says why; the choice is remembered. The window's
// day is 16 December 2026, when the social insurance law deducts 10%.

#include "form1_driver.h"
#include "core/numbers/numbers.h"
#include "ui/main/form1.h"

using drive::chooseEntry;
using drive::clickRow;

namespace {

const QString Civil = QStringLiteral("التقاعد المدني");
const QString SocialInsurance = QStringLiteral("نظام التأمينات الاجتماعية (المعيّنون من 1445/12/27هـ)");
const QString MilitaryLaw = QStringLiteral("التقاعد العسكري");
const QString Of1426 = QStringLiteral("سلم 1426هـ");
const QString Today = QStringLiteral("السلالم المعمول بها حالياً");
constexpr int PensionPanelIndex = 2;

QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->itemText(row);
    return texts;
}

} // namespace

class TestRetirementLaw : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deductionAndPensionFollowTheLaw();
    void militaryHaveTheirOwnLawAlone();
    void scalesOf1426KeepTheCivilLaw();
    void choiceSurvivesARestart();
    void noChoiceBeforeTheLawCameIntoForce();

private:
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return control<T>(m_window.get(), name);
    }
    QString caption(const QString &name) const { return find<ui::Label>(name)->caption(); }
    QComboBox *laws() const { return find<QComboBox>(QStringLiteral("ComboRegime")); }
    [[nodiscard]] bool chooseEdition(const QString &edition) const
    {
        return chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")), edition);
    }
    [[nodiscard]] bool bringUpPension() const;
    void open(const QDateTime &now);

    std::unique_ptr<Form1> m_window;
};

void TestRetirementLaw::init()
{
    forgetAllButTheEdition();
    open(drive::in1448());
}

void TestRetirementLaw::cleanup()
{
    m_window.reset();
    forgetAllButTheEdition();
}

void TestRetirementLaw::open(const QDateTime &now)
{
    m_window.reset();
    m_window = drive::openMainWindow(now);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

bool TestRetirementLaw::bringUpPension() const
{
    const ui::Frame *panel = drive::panel(m_window.get(), PensionPanelIndex);
    if (!panel)
        return false;
    const double place = (5000 - panel->widthTwips()) / 2;
    drive::click(find(QStringLiteral("Option1(%1)").arg(PensionPanelIndex)));
    return QTest::qWaitFor([panel, place] { return panel->left() == place; });
}

// Rank 1 step 1 on today's tables: basic 3000, transport 500. Under the
// civil law 3000 x 0.91 + 500; under the social insurance law on the day,
// 10% since July 2026, 3000 x 0.90 + 500. Twenty years of pension:
// civil 240 / 480 of 3000; social insurance 2.25% x 3000 x 20 = 1350,
// raised to the minimum of 240 months, 2000 + 2000 x 60 / 300 = 2400.
void TestRetirementLaw::deductionAndPensionFollowTheLaw()
{
    QVERIFY(chooseEdition(Today));
    QVERIFY(laws()->isEnabled());
    QCOMPARE(laws()->currentText(), Civil);
    QCOMPARE(entries(laws()), (QStringList{Civil, SocialInsurance}));
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("3000"));
    auto *nets = find<ui::ListBox>(QStringLiteral("List3(2)"));
    QCOMPARE(nets->entryText(0), QStringLiteral("3230.00"));
    QCOMPARE(caption(QStringLiteral("Label2(8)")), QStringLiteral("270"));
    QCOMPARE(caption(QStringLiteral("Label2(17)")), QStringLiteral("التقاعد -"));
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("3230"));
    QVERIFY(bringUpPension());
    QVERIFY(chooseEntry(find<QComboBox>(QStringLiteral("Combo6")), QStringLiteral("20")));
    QCOMPARE(caption(QStringLiteral("Label7")), QStringLiteral("1500"));

    QVERIFY(chooseEntry(laws(), SocialInsurance));
    QCOMPARE(nets->entryText(0), QStringLiteral("3200.00"));
    QCOMPARE(nets->entryText(14), QStringLiteral("4901.00")); // 4890 x 0.90 + 500
    QCOMPARE(caption(QStringLiteral("Label2(8)")), QStringLiteral("300"));
    QCOMPARE(caption(QStringLiteral("Label2(17)")), QStringLiteral("التأمينات 10% -"));
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("3200"));
    const QString deduction = find<ui::Label>(QStringLiteral("Label2(8)"))->explanation();
    QVERIFY2(deduction.contains(QStringLiteral("حسم التأمينات 10% من الأساسي (من 2026/07): 3000 × 0.1 = 300")),
             qPrintable(deduction));
    QVERIFY2(nets->explanation(0).contains(QStringLiteral("نسبة حسم التأمينات في 2026/12/16")),
             qPrintable(nets->explanation(0)));

    // The pension's years run from 15 to 45, the twenty chosen kept.
    const auto *years = find<QComboBox>(QStringLiteral("Combo6"));
    QCOMPARE(years->itemText(0), QStringLiteral("15"));
    QCOMPARE(years->itemText(years->count() - 1), QStringLiteral("45"));
    QCOMPARE(years->currentText(), QStringLiteral("20"));
    QCOMPARE(caption(QStringLiteral("Label7")), QStringLiteral("2400"));
    const QString pension = find<ui::Label>(QStringLiteral("Label7"))->explanation();
    QVERIFY2(pension.contains(QStringLiteral("أساسي الدرجة المختارة")), qPrintable(pension));

    QVERIFY(chooseEntry(laws(), Civil));
    QCOMPARE(nets->entryText(0), QStringLiteral("3230.00"));
    QCOMPARE(caption(QStringLiteral("Label2(8)")), QStringLiteral("270"));
    QCOMPARE(caption(QStringLiteral("Label2(17)")), QStringLiteral("التقاعد -"));
    QCOMPARE(caption(QStringLiteral("Label7")), QStringLiteral("1500"));
}

// An officer: the military law alone, which the list cannot change; a
// civil servant afterwards is under the law chosen before.
void TestRetirementLaw::militaryHaveTheirOwnLawAlone()
{
    QVERIFY(chooseEdition(Today));
    QVERIFY(chooseEntry(laws(), SocialInsurance));
    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo3")), drive::Military));
    QCOMPARE(entries(laws()), QStringList{MilitaryLaw});
    QVERIFY(!laws()->isEnabled());
    QVERIFY(laws()->toolTip().contains(QStringLiteral("÷ 420")));
    QCOMPARE(caption(QStringLiteral("Label2(17)")), QStringLiteral("التقاعد -"));
    // 9% of the basic; the net basic x 0.91 + transport + the food allowance.
    const double basic = num::read(caption(QStringLiteral("Label2(1)")));
    QCOMPARE(num::read(caption(QStringLiteral("Label2(8)"))), num::round2(basic * 0.09));
    const QString net = find<ui::Label>(QStringLiteral("Label2(7)"))->explanation();
    QVERIFY2(net.contains(QStringLiteral("(الأساسي × 0.91 + النقل + 500)")), qPrintable(net));

    QVERIFY(clickRow(find<ui::ListBox>(QStringLiteral("Combo3")), drive::General));
    QCOMPARE(laws()->currentText(), SocialInsurance);
    QVERIFY(laws()->isEnabled());
    QCOMPARE(caption(QStringLiteral("Label2(8)")), QStringLiteral("300"));
}

// Under the scales of 1426 nothing changes whatever was chosen on today's
// tables: the list shows the civil law, disabled, and says why.
void TestRetirementLaw::scalesOf1426KeepTheCivilLaw()
{
    QCOMPARE(find<QComboBox>(QStringLiteral("ComboEdition"))->currentText(), Of1426);
    QVERIFY(!laws()->isEnabled());
    QCOMPARE(laws()->currentText(), Civil);
    QCOMPARE(laws()->toolTip(),
             QStringLiteral("نظام التأمينات الاجتماعية الجديد نافذ من 1445/12/27هـ: يُختار مع السلالم المعمول بها حالياً"));
    const QString net1426 = caption(QStringLiteral("Label2(7)"));

    QVERIFY(chooseEdition(Today));
    QVERIFY(chooseEntry(laws(), SocialInsurance));
    QVERIFY(chooseEdition(Of1426));
    QVERIFY(!laws()->isEnabled());
    QCOMPARE(laws()->currentText(), Civil);
    QCOMPARE(caption(QStringLiteral("Label2(17)")), QStringLiteral("التقاعد -"));
    QCOMPARE(caption(QStringLiteral("Label2(7)")), net1426);
    QCOMPARE(find<QComboBox>(QStringLiteral("Combo6"))->itemText(0), QStringLiteral("20"));

    QVERIFY(chooseEdition(Today));
    QCOMPARE(laws()->currentText(), SocialInsurance);
}

void TestRetirementLaw::choiceSurvivesARestart()
{
    QVERIFY(chooseEdition(Today));
    QVERIFY(chooseEntry(laws(), SocialInsurance));
    open(drive::in1448());
    QCOMPARE(laws()->currentText(), SocialInsurance);
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("3200"));
}

// A day before 3 July 2024: no one was appointed under the social
// insurance law yet.
void TestRetirementLaw::noChoiceBeforeTheLawCameIntoForce()
{
    open(drive::in1430());
    QVERIFY(chooseEdition(Today));
    QVERIFY(!laws()->isEnabled());
    QCOMPARE(laws()->currentText(), Civil);
    QVERIFY2(laws()->toolTip().contains(QStringLiteral("2024/07/03")), qPrintable(laws()->toolTip()));
    QCOMPARE(caption(QStringLiteral("Label2(8)")), QStringLiteral("270"));
}

TARVELO_UI_TEST_MAIN(TestRetirementLaw)
#include "tst_ui_retirement.moc"
