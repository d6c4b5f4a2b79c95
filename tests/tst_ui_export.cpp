// The step table leaving the main window, and any table through the same
// pieces: its menu and Ctrl+C with the note that confirms a copy, the save
// dialog writing CSV or PDF (read
// back byte for byte and through pdftotext), the clipboard read back with
// xclip, and a long table printed through the preview onto as many pages
// as it needs.

#include "form1_driver.h"
#include "core/numbers/counting.h"
#include "messages_seen.h"
#include "modal_answers.h"
#include "output_reading.h"

#include "core/numbers/hijri.h"
#include "core/output/table_pages.h"
#include "ui/controls/messages.h"
#include "ui/output/clipboard.h"
#include "ui/output/printing.h"
#include "ui/output/table_actions.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

using drive::clickRow;
using reading::pdfText;

namespace {

// Today's Hijri date as a proposed file name carries it.
QString todayInAName()
{
    return hijri::text(hijri::fromGregorian(QDate::currentDate()), u'-');
}

// Opens the table's menu as a right click on the widget does, and chooses
// the entry; false when there is no such menu or entry.
[[nodiscard]] bool chooseFromMenu(QAbstractScrollArea *widget, const QString &entry)
{
    const QPoint at = widget->viewport()->rect().center();
    QContextMenuEvent ask(QContextMenuEvent::Mouse, at, widget->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(widget->viewport(), &ask);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || menu->objectName() != QStringLiteral("TableMenu"))
        return false;
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions())
        if (action->objectName() == entry)
            chosen = action;
    menu->close();
    if (!chosen)
        return false;
    chosen->trigger();
    return true;
}

// The passing note a window shows, if it shows one.
QString noteShownIn(const QWidget *window)
{
    const auto *note = window->findChild<QLabel *>(QStringLiteral("PassingNote"));
    return note && note->isVisible() ? note->text() : QString();
}

// Ctrl+C as the X keyboard sends it, with its control character.
void pressCtrlC(QWidget *widget)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
}

// A career plan as wide as the planner's: 40 years in 11 columns.
QTableWidget *planTable(QWidget *parent)
{
    const QStringList headings{QStringLiteral("السنة"),       QStringLiteral("1 محرم"),
                               QStringLiteral("الموافق"),     QStringLiteral("المرتبة"),
                               QStringLiteral("الدرجة"),      QStringLiteral("الراتب الأساسي"),
                               QStringLiteral("بدل النقل"),   QStringLiteral("حسم التقاعد"),
                               QStringLiteral("الصافي"),      QStringLiteral("الصافي مع بدل غلاء المعيشة"),
                               QStringLiteral("مجموع صافي السنة")};
    auto *table = new QTableWidget(40, int(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    for (int row = 0; row < 40; ++row) {
        const int year = 1448 + row;
        const QStringList cells{QString::number(year),        QStringLiteral("%1/01/01").arg(year),
                                QStringLiteral("2026/06/16"),  QStringLiteral("المرتبة الخامسة"),
                                QString::number(row % 15 + 1), QStringLiteral("%1.50").arg(5240 + 265 * row),
                                QStringLiteral("500"),         QStringLiteral("1111.10"),
                                QStringLiteral("11934.40"),    QStringLiteral("13786.22"),
                                QStringLiteral("%1.18").arg(143000 + row)};
        for (int column = 0; column < int(cells.size()); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    return table;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedStepTableReadsBack_data();
    void savedStepTableReadsBack();
    void aFileThatCannotBeWrittenIsReported_data();
    void aFileThatCannotBeWrittenIsReported();
    void ctrlCCopiesTheWholeStepTable_data();
    void ctrlCCopiesTheWholeStepTable();
    void aTableViewLeavesAsShown();
    void anEmptyTableIsNotCopied();
    void rowsCountedInArabic_data();
    void rowsCountedInArabic();
    void aLongTablePrintsOnAsManyPagesAsItNeeds();
    void aTableInColumnsPrintsAndSavesTheSamePages();
    void aRightClickLeavesTheStepAsItWas_data();
    void aRightClickLeavesTheStepAsItWas();

private:
    Form1 *window() const { return m_window.get(); }
    template <typename T = QWidget>
    T *find(const QString &name) const { return control<T>(m_window.get(), name); }

    std::unique_ptr<MessagesSeen> m_messages;
    std::unique_ptr<Form1> m_window;
};

void TestExport::init()
{
    m_messages = std::make_unique<MessagesSeen>();
    m_window = drive::openMainWindow(drive::in1448());
}

void TestExport::cleanup()
{
    m_window.reset();
    m_messages.reset();
    forgetAllButTheEdition(); // the edition a test chose
}

void TestExport::savedStepTableReadsBack_data()
{
    QTest::addColumn<bool>("today");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("law");     // chosen in the law list; empty to leave it
    QTest::addColumn<QString>("lawLine"); // empty where the table leaves the law unsaid

    // Rank 5 at 15%: step 1 3670 x 0.91 + 400 + 550.50 = 4290.20; step 15
    // 3670 + 14 x 230 = 6890, 6890 x 0.91 + 400 + 1033.50 = 7703.40.
    const QStringList of1426{QStringLiteral("الدرجة,الأساسي,الصافي +15%"), QStringLiteral("01,3670,4290.20"),
                             QStringLiteral("15,6890,7703.40")};
    // Today's scale, rank 5: step 1 5240 x 0.91 + 500 = 5268.40; step 15
    // 5240 + 14 x 265 = 8950, 8950 x 0.91 + 500 = 8644.50.
    const QStringList of1432{QStringLiteral("الدرجة,الأساسي,الصافي"), QStringLiteral("01,5240,5268.40"),
                             QStringLiteral("15,8950,8644.50")};
    // Under the social insurance law on the window's day, 16 December 2026,
    // 10%: 5240 x 0.9 + 500 = 5216, 8950 x 0.9 + 500 = 8555.
    const QStringList insured{QStringLiteral("الدرجة,الأساسي,الصافي"), QStringLiteral("01,5240,5216.00"),
                              QStringLiteral("15,8950,8555.00")};
    const QString civil = QStringLiteral("نظام التقاعد: التقاعد المدني، حسم 9% من الأساسي");
    const QString socialInsurance = QStringLiteral("نظام التأمينات الاجتماعية (المعيّنون من 1445/12/27هـ)");
    const QString insuredLine =
        QStringLiteral("نظام التقاعد: ") + socialInsurance + QStringLiteral("، حسم 10% من الأساسي (من 2026/07)");
    const QString title1426 = QStringLiteral(" سلم رواتب موظف رسمي (المرتبة الخامسة)");
    const QString title1432 = title1426 + QStringLiteral(" - سلم 1432هـ");
    const QString scale1426 = QStringLiteral("السلم: سلم 1426هـ، بتاريخ 1431/01/24هـ");
    const QString scale1432 = QStringLiteral("السلم: سلم 1432هـ، بتاريخ 1432/06/25هـ");

    const QString name1432 = QStringLiteral("سلم رواتب المرتبة الخامسة - سلم 1432هـ");
    const QString noAllowance = QStringLiteral("بدل غلاء المعيشة: لا يوجد في سلم 1432هـ");
    QTest::newRow("CSV of the scales of 1426 at the rate in use, the law unsaid as it always was")
        << false << false << "سلم رواتب المرتبة الخامسة" << title1426 << of1426 << scale1426
        << "نسبة بدل غلاء المعيشة: 15%" << QString() << QString();
    QTest::newRow("CSV of today's scale names it, has no allowance and names the civil law")
        << true << false << name1432 << title1432 << of1432 << scale1432 << noAllowance << QString() << civil;
    QTest::newRow("CSV of today's scale under the social insurance law, its share of the day")
        << true << false << name1432 << title1432 << insured << scale1432 << noAllowance << socialInsurance
        << insuredLine;
    QTest::newRow("PDF of the scales of 1426, chosen as the second file type")
        << false << true << "سلم رواتب المرتبة الخامسة" << title1426 << of1426 << scale1426
        << "نسبة بدل غلاء المعيشة: 15%" << QString() << QString();
    QTest::newRow("PDF of today's scale under the civil law")
        << true << true << name1432 << title1432 << of1432 << scale1432 << noAllowance << QString() << civil;
    QTest::newRow("PDF of today's scale under the social insurance law")
        << true << true << name1432 << title1432 << insured << scale1432 << noAllowance << socialInsurance
        << insuredLine;
}

// Saved from the step table's menu (on the basic column) through the save
// dialog, as the user does it.
void TestExport::savedStepTableReadsBack()
{
    QFETCH(bool, today);
    QFETCH(bool, pdf);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    QFETCH(QString, scale);
    QFETCH(QString, rate);
    QFETCH(QString, law);
    QFETCH(QString, lawLine);

    if (today)
        QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")),
                                   QStringLiteral("السلالم المعمول بها حالياً")));
    if (!law.isEmpty())
        QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboRegime")), law));
    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo2")), QStringLiteral("المرتبة الخامسة")));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(pdf ? QStringLiteral("table.pdf") : QStringLiteral("table.csv"));
    QString proposed, proposedAfter;
    const ModalAnswers answers({saveAs(path, &proposed, pdf, &proposedAfter)});
    QVERIFY(chooseFromMenu(find<QListWidget>(QStringLiteral("List3(1)")), QStringLiteral("SaveTable")));
    QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));
    QCOMPARE(m_messages->shown.size(), 0);
    QCOMPARE(proposed, name + u' ' + todayInAName() + QStringLiteral(".csv"));
    if (pdf)
        QCOMPARE(proposedAfter, name + u' ' + todayInAName() + QStringLiteral(".pdf"));

    const QDate day = QDate::currentDate();
    const QString hijriToday = hijri::text(hijri::fromGregorian(day));
    const QString gregorianToday = day.toString(QStringLiteral("yyyy/MM/dd"));
    if (pdf) {
        QCOMPARE(reading::pdfPages(path), 1);
        const QString text = pdfText(path);
        QStringList words{title.trimmed(), scale, rate, QStringLiteral("Tarvelo"), hijriToday, gregorianToday};
        // On the page the salaries are headed "الراتب", as the scale has
        // always been printed.
        QStringList header = lines[0].split(u',');
        header[1] = QStringLiteral("الراتب");
        words << header;
        for (const QString &line : lines.mid(1))
            words << line.split(u',');
        if (!lawLine.isEmpty())
            words << lawLine;
        for (const QString &word : words)
            QVERIFY2(reading::missingWords(text, word).isEmpty(), qPrintable(word + QStringLiteral(" in:\n") + text));
        QCOMPARE(reading::missingWords(text, QStringLiteral("نظام التقاعد")).isEmpty(), !lawLine.isEmpty());
        return;
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList read = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // The header, 15 steps, an empty line, the title, 4 lines on where the
    // table comes from (5 with the law), and the end of the last line.
    const int law1 = lawLine.isEmpty() ? 0 : 1;
    QCOMPARE(read.size(), 1 + 15 + 1 + 1 + 4 + law1 + 1);
    QCOMPARE(read[0], lines[0]);
    QCOMPARE(read[1], lines[1]);
    QCOMPARE(read[15], lines[2]);
    QCOMPARE(read[16], QString());
    QCOMPARE(read[17], title);
    QVERIFY(read[18].contains(QStringLiteral("Tarvelo")));
    QCOMPARE(read[19], scale);
    if (law1)
        QCOMPARE(read[20], lawLine);
    QVERIFY2(read[20 + law1].contains(hijriToday) && read[20 + law1].contains(gregorianToday),
             qPrintable(read[20 + law1]));
    QCOMPARE(read[21 + law1], rate);
}

void TestExport::aFileThatCannotBeWrittenIsReported_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("CSV into a folder that does not exist") << "table.csv";
    QTest::newRow("PDF into a folder that does not exist") << "table.pdf";
}

void TestExport::aFileThatCannotBeWrittenIsReported()
{
    QFETCH(QString, file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("gone/") + file);
    const ModalAnswers answers({saveAs(path, nullptr)});
    QVERIFY(chooseFromMenu(find<QListWidget>(QStringLiteral("List3(0)")), QStringLiteral("SaveTable")));
    QVERIFY(answers.done());

    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text,
             QStringLiteral("تعذر حفظ الملف:\r\nالمجلد غير موجود\r\n") + path);
    QVERIFY(!QFileInfo::exists(path));
}

void TestExport::ctrlCCopiesTheWholeStepTable_data()
{
    QTest::addColumn<QString>("column");

    QTest::newRow("from the step column") << "List3(0)";
    QTest::newRow("from the basic column") << "List3(1)";
    QTest::newRow("from the net column") << "List3(2)";
}

void TestExport::ctrlCCopiesTheWholeStepTable()
{
    QFETCH(QString, column);

    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo2")), QStringLiteral("المرتبة الخامسة")));
    auto *list = find<QListWidget>(column);
    QVERIFY(drive::clickRowAt(list, 3));
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    pressCtrlC(list);

    // Confirmed by a note at the table, with no box to dismiss.
    QVERIFY(m_messages->shown.isEmpty());
    QCOMPARE(noteShownIn(window()), QStringLiteral("تم نسخ الجدول: 15 صفاً"));
    const QStringList copied = reading::clipboard().split(u'\n');
    // The header, 15 steps, an empty line, the title, 4 lines on where the
    // table comes from, and the end of the last line.
    QCOMPARE(copied.size(), 1 + 15 + 1 + 1 + 4 + 1);
    QCOMPARE(copied[0], QStringLiteral("الدرجة\tالأساسي\tالصافي +15%"));
    QCOMPARE(copied[1], QStringLiteral("01\t3670\t4290.20"));
    QCOMPARE(copied[15], QStringLiteral("15\t6890\t7703.40"));
    QCOMPARE(copied[19], QStringLiteral("السلم: سلم 1426هـ، بتاريخ 1431/01/24هـ"));
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(drive::chosenRow(find<QListWidget>(QString::fromLatin1(name))) == 3, name);
}

// A table of another window, through the same offer: the columns in the
// order the user moved them to, a hidden one left out, a ticked cell read
// as "نعم", and Ctrl+C taking the whole table rather than Qt's one cell.
void TestExport::aTableViewLeavesAsShown()
{
    QWidget holder;
    holder.resize(500, 300);
    auto *table = new QTableWidget(2, 4, &holder);
    table->setGeometry(20, 20, 400, 200);
    table->setHorizontalHeaderLabels({QStringLiteral("السنة"), QStringLiteral("الراتب"), QStringLiteral("ملاحظة"),
                                      QStringLiteral("ترقية")});
    const QStringList cells{QStringLiteral("1448"), QStringLiteral("5240"), QStringLiteral("خفي"),
                            QStringLiteral("1449"), QStringLiteral("5505"), QStringLiteral("خفي")};
    for (int i = 0; i < int(cells.size()); ++i)
        table->setItem(i / 3, i % 3, new QTableWidgetItem(cells[i]));
    for (int row = 0; row < 2; ++row) {
        auto *tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(row == 1 ? Qt::Checked : Qt::Unchecked);
        table->setItem(row, 3, tick);
    }
    table->setColumnHidden(2, true);
    table->horizontalHeader()->moveSection(1, 0);
    exporting::offer({table}, {[table] { return exporting::tableOf(*table, QStringLiteral("خطة"), {QStringLiteral("سطر")}); },
                               [] { return QStringLiteral("خطة"); }});
    holder.show();
    holder.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&holder));
    table->setCurrentCell(0, 0);
    table->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), table);
    pressCtrlC(table);

    QVERIFY(m_messages->shown.isEmpty());
    QCOMPARE(noteShownIn(&holder), QStringLiteral("تم نسخ الجدول: صفان"));
    // The note stands inside the table, along its foot.
    const QRect note = holder.findChild<QLabel *>(QStringLiteral("PassingNote"))->geometry();
    QVERIFY(table->geometry().contains(note));
    QVERIFY(note.bottom() > table->geometry().center().y());
    QCOMPARE(reading::clipboard(), QStringLiteral("الراتب\tالسنة\tترقية\n"
                                                  "5240\t1448\tلا\n"
                                                  "5505\t1449\tنعم\n"
                                                  "\n"
                                                  "خطة\n"
                                                  "سطر\n"));
}

// A table without rows leaves the clipboard as it was, and says why.
void TestExport::anEmptyTableIsNotCopied()
{
    QWidget holder;
    auto *table = new QTableWidget(0, 2, &holder);
    table->setHorizontalHeaderLabels({QStringLiteral("السنة"), QStringLiteral("الراتب")});
    const exporting::Actions actions = exporting::offer(
        {table}, {[table] { return exporting::tableOf(*table, QStringLiteral("خطة"), {}); },
                  [] { return QStringLiteral("خطة"); }});
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    actions.copy->trigger();

    QVERIFY(m_messages->shown.isEmpty());
    QCOMPARE(noteShownIn(&holder), QStringLiteral("الجدول فارغ: لم يُنسخ شيء"));
    QCOMPARE(reading::clipboard(), QStringLiteral("before"));
}

// The count of rows in the copy's note, as Arabic counts after a number
// written in digits.
void TestExport::rowsCountedInArabic_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("counted");

    QTest::newRow("one: the noun and the word for one") << 1 << QStringLiteral("صف واحد");
    QTest::newRow("two: the dual") << 2 << QStringLiteral("صفان");
    QTest::newRow("three: the plural") << 3 << QStringLiteral("3 صفوف");
    QTest::newRow("ten: still the plural") << 10 << QStringLiteral("10 صفوف");
    QTest::newRow("eleven: the singular accusative") << 11 << QStringLiteral("11 صفاً");
    QTest::newRow("ninety-nine: still the accusative") << 99 << QStringLiteral("99 صفاً");
    QTest::newRow("a hundred: the singular genitive") << 100 << QStringLiteral("100 صف");
    QTest::newRow("a hundred and one: as a hundred") << 101 << QStringLiteral("101 صف");
    QTest::newRow("a hundred and three: the last two digits choose") << 103 << QStringLiteral("103 صفوف");
    QTest::newRow("a hundred and fifteen: the accusative") << 115 << QStringLiteral("115 صفاً");
    QTest::newRow("two hundred") << 200 << QStringLiteral("200 صف");
    QTest::newRow("a thousand") << 1000 << QStringLiteral("1000 صف");
}

void TestExport::rowsCountedInArabic()
{
    QFETCH(int, rows);
    QFETCH(QString, counted);
    QCOMPARE(counting::rows(rows), counted);
}

void TestExport::aRightClickLeavesTheStepAsItWas_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("clickedRow");

    QTest::newRow("the step column, a step further down") << "List3(0)" << 9;
    QTest::newRow("the basic column, a step further down") << "List3(1)" << 9;
    QTest::newRow("the net column, a step further down") << "List3(2)" << 9;
    QTest::newRow("the net column, the first step") << "List3(2)" << 0;
}

// Rank 10 of today's scale, step 8: basic 13845, a pension after 30 years of
// 13845 x 360 / 480 = 10383.75. A right click on another row of the step
// table opens the table's menu and leaves the step, its basic and the
// pension as they were, in all three columns; step 10 would have made the
// pension 14865 x 0.75 = 11148.75.
void TestExport::aRightClickLeavesTheStepAsItWas()
{
    QFETCH(QString, list);
    QFETCH(int, clickedRow);

    QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")),
                               QStringLiteral("السلالم المعمول بها حالياً")));
    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo2")), QStringLiteral("المرتبة العاشرة")));
    const ui::Frame *pensionPanel = drive::panel(window(), 2);
    QVERIFY(pensionPanel);
    const double place = (5000 - pensionPanel->widthTwips()) / 2;
    drive::click(find(QStringLiteral("Option1(2)")));
    QTRY_COMPARE(pensionPanel->left(), place);
    QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("Combo6")), QStringLiteral("30")));
    QVERIFY(drive::clickRowAt(find<QListWidget>(QStringLiteral("List3(0)")), 7));
    const auto pension = [this] { return find<ui::Label>(QStringLiteral("Label7"))->caption(); };
    const auto basic = [this] { return find<ui::Label>(QStringLiteral("Label2(1)"))->caption(); };
    QCOMPARE(pension(), QStringLiteral("10383.75"));
    QCOMPARE(basic(), QStringLiteral("13845"));

    auto *clicked = find<QListWidget>(list);
    QVERIFY(clicked);
    clicked->scrollToItem(clicked->item(clickedRow));
    QMenu *menu = drive::rightClickAt(clicked, clicked->visualItemRect(clicked->item(clickedRow)).center());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("TableMenu"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    for (int column = 0; column < 3; ++column)
        QCOMPARE(drive::chosenRow(find<QListWidget>(QStringLiteral("List3(%1)").arg(column))), 7);
    QCOMPARE(basic(), QStringLiteral("13845"));
    QCOMPARE(pension(), QStringLiteral("10383.75"));
    QVERIFY(m_messages->shown.isEmpty());
}

// Forty years in eleven columns, printed from the table's menu: the
// question, the preview, and its "حفظ بصيغة PDF" write the pages the
// printer would get. Every year stands on them, the pages numbered, and
// every cell fits its column in the face it is painted in.
void TestExport::aLongTablePrintsOnAsManyPagesAsItNeeds()
{
    QWidget holder;
    holder.resize(900, 600);
    QTableWidget *table = planTable(&holder);
    table->resize(holder.size());
    const auto tableShown = [table] {
        return exporting::tableOf(*table, QStringLiteral("التخطيط الوظيفي"), {QStringLiteral("برنامج Tarvelo")});
    };
    exporting::offer({table}, {tableShown, [] { return QStringLiteral("التخطيط الوظيفي"); }});
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plan.pdf"));
    QString proposed;
    const ModalAnswers answers({savePdfFromPreview(),
                                saveAs(path, &proposed)});
    m_messages->answer = messages::Answer::Yes;
    QVERIFY(chooseFromMenu(table, QStringLiteral("PrintTable")));
    QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, QStringLiteral("هل تريد طباعة التخطيط الوظيفي"));
    QCOMPARE(proposed, QStringLiteral("التخطيط الوظيفي ") + todayInAName() + QStringLiteral(".pdf"));

    QCOMPARE(reading::pdfPages(path), 2);
    const QString text = pdfText(path);
    for (int row = 0; row < 40; ++row)
        for (int column : {0, 5, 10})
            QVERIFY2(text.contains(table->item(row, column)->text()), qPrintable(table->item(row, column)->text()));
    for (const char16_t *words : {u"صفحة 1 من 2", u"صفحة 2 من 2", u"المرتبة الخامسة"})
        QVERIFY2(reading::missingWords(text, QString::fromUtf16(words)).isEmpty(), qPrintable(QString::fromUtf16(words)));

    // The widths of the page's cells were estimated without the face; here
    // each is measured in it (at 96 dots an inch).
    const print::Document pages = print::tablePages(tableShown());
    for (const std::vector<print::PageText> &page : pages.pages) {
        for (const print::PageText &cell : page) {
            if (cell.widthCm <= 0 || cell.bold)
                continue;
            const double widthCm = QFontMetricsF(print::pageFont(cell.pointSize)).horizontalAdvance(cell.text) / 96 * 2.54;
            QVERIFY2(widthCm <= cell.widthCm, qPrintable(QStringLiteral("%1: %2 cm in %3 cm").arg(cell.text).arg(widthCm).arg(cell.widthCm)));
        }
    }
}

// A table of a window that offers it as the planner and the comparison do,
// in columns: printed through the preview's "حفظ بصيغة PDF" and saved with
// "حفظ الجدول..." as PDF, the same pages, word for word and in place.
void TestExport::aTableInColumnsPrintsAndSavesTheSamePages()
{
    QWidget holder;
    holder.resize(900, 600);
    QTableWidget *table = planTable(&holder);
    table->resize(holder.size());
    exporting::offer({table}, {[table] {
                                   return exporting::tableOf(*table, QStringLiteral("التخطيط الوظيفي"),
                                                             {QStringLiteral("برنامج Tarvelo")});
                               },
                               [] { return QStringLiteral("التخطيط الوظيفي"); }});
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    {
        const ModalAnswers answers({savePdfFromPreview(),
                                    saveAs(printed, nullptr)});
        m_messages->answer = messages::Answer::Yes;
        QVERIFY(chooseFromMenu(table, QStringLiteral("PrintTable")));
        QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));
    }
    {
        const ModalAnswers answers({saveAs(saved, nullptr)});
        QVERIFY(chooseFromMenu(table, QStringLiteral("SaveTable")));
        QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));
    }
    QCOMPARE(reading::pdfPages(printed), 2);
    const QStringList words = reading::pdfWordBoxes(printed);
    QVERIFY(words.size() > 40 * 11);
    QCOMPARE(reading::pdfWordBoxes(saved), words);
}

TARVELO_UI_TEST_MAIN(TestExport)
#include "tst_ui_export.moc"
