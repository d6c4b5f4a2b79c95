// The step table on paper: printed from the main window ("طباعة..." of the
// table's menu, or the toolbar's print picture) through the preview's
// "حفظ بصيغة PDF", and saved as PDF with "حفظ الجدول...", it is the same
// page, word for word and in the same places.

#include "form1_driver.h"
#include "messages_seen.h"
#include "modal_answers.h"
#include "output_reading.h"

#include "core/numbers/hijri.h"
#include "ui/controls/messages.h"

#include <QAction>
#include <QRectF>
#include <QTemporaryDir>

#include <algorithm>

using drive::clickRow;
using reading::pdfText;

class TestStepPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printedAndSavedAreOnePage_data();
    void printedAndSavedAreOnePage();

private:
    template <typename T = QWidget>
    T *find(const QString &name) const { return control<T>(m_window.get(), name); }
    // The step table's action of its menu, by name.
    QAction *tableAction(const QString &name) const;

    std::unique_ptr<MessagesSeen> m_messages;
    std::unique_ptr<Form1> m_window;
};

void TestStepPage::init()
{
    m_messages = std::make_unique<MessagesSeen>();
    m_window = drive::openMainWindow(drive::in1448());
}

void TestStepPage::cleanup()
{
    m_window.reset();
    m_messages.reset();
    forgetAllButTheEdition(); // the edition a test chose
}

QAction *TestStepPage::tableAction(const QString &name) const
{
    const auto *steps = find(QStringLiteral("List3(0)"));
    return steps ? steps->findChild<QAction *>(name) : nullptr;
}

void TestStepPage::printedAndSavedAreOnePage_data()
{
    QTest::addColumn<bool>("today");
    QTest::addColumn<QString>("group"); // chosen in the group list; empty to leave it
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("law"); // chosen in the law list; empty to leave it
    QTest::addColumn<QString>("printBy"); // the control the print starts from
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("lines");

    const QString rank5 = QStringLiteral("المرتبة الخامسة");
    const QString of1426 = QStringLiteral("السلم: سلم 1426هـ، بتاريخ 1431/01/24هـ");
    const QString rate1426 = QStringLiteral("نسبة بدل غلاء المعيشة: 15%");
    QTest::newRow("scales of 1426, printed from the table's menu")
        << false << QString() << rank5 << QString() << QStringLiteral("PrintTable") << 15
        << QStringList{QStringLiteral("سلم رواتب موظف رسمي (المرتبة الخامسة)"),
                       QStringLiteral("الدرجة الراتب الصافي +15%"), QStringLiteral("برنامج Tarvelo"), of1426, rate1426};
    // Under the social insurance law on the window's day, 16 December 2026,
    // 10%. The law's line, the longest, wraps.
    const QString insured = QStringLiteral("نظام التأمينات الاجتماعية (المعيّنون من 1445/12/27هـ)");
    QTest::newRow("today's scale under the social insurance law, printed from the toolbar")
        << true << QString() << rank5 << insured << QStringLiteral("Image5") << 15
        << QStringList{QStringLiteral("سلم رواتب موظف رسمي (المرتبة الخامسة) - سلم 1432هـ"),
                       QStringLiteral("الدرجة الراتب الصافي"), QStringLiteral("السلم: سلم 1432هـ، بتاريخ 1432/06/25هـ"),
                       QStringLiteral("نظام التقاعد: ") + insured + QStringLiteral("، حسم 10% من الأساسي (من 2026/07)"),
                       QStringLiteral("بدل غلاء المعيشة: لا يوجد في سلم 1432هـ")};
    QTest::newRow("the longest scale, 25 steps of a teacher's level of 1426")
        << false << QStringLiteral("تعليم") << QStringLiteral("المستوى الاول") << QString()
        << QStringLiteral("PrintTable") << 25 << QStringList{QStringLiteral("(المستوى الاول)"), of1426, rate1426};
}

void TestStepPage::printedAndSavedAreOnePage()
{
    QFETCH(bool, today);
    QFETCH(QString, group);
    QFETCH(QString, grade);
    QFETCH(QString, law);
    QFETCH(QString, printBy);
    QFETCH(int, steps);
    QFETCH(QStringList, lines);

    if (today)
        QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")),
                                   QStringLiteral("السلالم المعمول بها حالياً")));
    if (!law.isEmpty())
        QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboRegime")), law));
    if (!group.isEmpty())
        QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo3")), group));
    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo2")), grade));
    // Every step as the step table shows it, one line of the page each.
    const auto rowsOf = [this](const char *name) { return drive::rows(find<QListWidget>(QString::fromLatin1(name))); };
    const QStringList numbers = rowsOf("List3(0)"), basics = rowsOf("List3(1)"), nets = rowsOf("List3(2)");
    QCOMPARE(numbers.size(), steps);
    for (int i = 0; i < steps; ++i)
        lines << numbers[i] + u' ' + basics.value(i) + u' ' + nets.value(i);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    {
        const ModalAnswers answers({savePdfFromPreview(),
                                    saveAs(printed, nullptr)});
        m_messages->answer = messages::Answer::Yes;
        if (printBy == u"Image5") {
            drive::click(find(printBy));
        } else {
            QAction *print = tableAction(printBy);
            QVERIFY(print);
            print->trigger();
        }
        QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));
    }
    {
        const ModalAnswers answers({saveAs(saved, nullptr)});
        QAction *save = tableAction(QStringLiteral("SaveTable"));
        QVERIFY(save);
        save->trigger();
        QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));
    }
    QCOMPARE(m_messages->shown.size(), 1); // the question before printing
    QCOMPARE(reading::pdfPages(printed), 1);
    QCOMPARE(reading::pdfPages(saved), 1);

    const QStringList words = reading::pdfWordBoxes(printed);
    QVERIFY(words.size() > 4 * 15);
    QCOMPARE(reading::pdfWordBoxes(saved), words);

    // As painted: every word a centimetre inside the paper's edges at least,
    // the last of 25 steps too, and the small type of the lines on where the
    // figures come from wholly left of the step table's columns.
    const double centimetre = 72 / 2.54, paperWidth = 21 * centimetre, paperHeight = 29.7 * centimetre;
    double aboutRight = 0, columnsLeft = paperWidth;
    for (const QString &word : words) {
        const QStringList parts = word.split(u' ');
        const QRectF box(QPointF(parts[2].toDouble(), parts[3].toDouble()),
                         QPointF(parts[4].toDouble(), parts[5].toDouble()));
        QVERIFY2(box.left() >= centimetre && box.right() <= paperWidth - centimetre && box.top() >= centimetre
                     && box.bottom() <= paperHeight - centimetre,
                 qPrintable(word));
        const bool title = box.top() < 2 * centimetre - 1;
        // The face's box of a line of 9 points is some 12 points high, of 14
        // points some 19.
        if (box.height() < 15)
            aboutRight = std::max(aboutRight, box.right());
        else if (!title)
            columnsLeft = std::min(columnsLeft, box.left());
    }
    QVERIFY(aboutRight > 0);
    QVERIFY2(aboutRight + centimetre <= columnsLeft, qPrintable(QStringLiteral("%1 %2").arg(aboutRight).arg(columnsLeft)));

    // What both read: the page as the scale has always been printed, and
    // where its figures come from, to the day they left the program.
    const QString text = pdfText(saved);
    const QDate day = QDate::currentDate();
    lines << hijri::text(hijri::fromGregorian(day)) << day.toString(QStringLiteral("yyyy/MM/dd"));
    for (const QString &line : lines)
        QVERIFY2(reading::missingWords(text, line).isEmpty(),
                 qPrintable(reading::missingWords(text, line).join(u' ') + QStringLiteral(" in:\n") + text));
    // The CSV's heading "الأساسي" heads nothing here; only today's law line
    // says the word.
    if (!today)
        QVERIFY2(!reading::missingWords(text, QStringLiteral("الأساسي")).isEmpty(), qPrintable(text));
}

TARVELO_UI_TEST_MAIN(TestStepPage)
#include "tst_ui_step_page.moc"
