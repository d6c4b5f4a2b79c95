// What leaves the main window: the printed step table (checked on the PDF
// a printer receives, through the print preview), figures copied to the X
// clipboard, and the teacher placed on a new level through the target-level
// dialog.

#include "form1_driver.h"
#include "messages_seen.h"
#include "modal_answers.h"
#include "output_reading.h"

#include "core/output/table_pages.h"
#include "ui/controls/messages.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form4.h"
#include "ui/dialogs/form5.h"
#include "ui/output/printing.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

using drive::clickRow;
using drive::clickRowAt;
using reading::output;
using reading::pdfText;

namespace {

// Right edges, in centimetres from the page's right edge, of the words of
// the PDF that are written in digits, keyed by the word.
QMultiMap<QString, double> digitWordsFromRight(const QString &path)
{
    const QString boxes = output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<page width="([\d.]+)"|<word xMin="[\d.]+" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([\d.]+)</word>)re"));
    QMultiMap<QString, double> found;
    double pageWidth = 0;
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const auto m = match.next();
        if (!m.captured(1).isEmpty()) {
            pageWidth = m.captured(1).toDouble();
            continue;
        }
        const double pointsPerCm = 72 / 2.54;
        found.insert(m.captured(4), (pageWidth - m.captured(3).toDouble()) / pointsPerCm);
    }
    return found;
}

// A step table as the main window gives it to its page: the title, the
// headings, one row a step.
exporting::Table stepTable(const QString &title, const QString &netHeading, const QStringList &steps,
                           const QStringList &basics, const QStringList &nets)
{
    exporting::Table table{title, {QStringLiteral("الدرجة"), QStringLiteral("الأساسي"), netHeading}, {}, {}};
    table.layout = exporting::PageLayout::StepScale;
    for (int i = 0; i < steps.size(); ++i)
        table.rows.push_back({steps[i], basics.value(i), nets.value(i)});
    return table;
}

const QString Rank5Title = QStringLiteral(" سلم رواتب موظف رسمي (المرتبة الخامسة)");

QStringList pdfFilesIn(const QDir &dir)
{
    return dir.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
}

// The print queue writes a PDF from its start; it is whole once its
// end-of-file marker stands at its end.
bool pdfWritten(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
}

// The gaps between the words of a page's first line of text: where each run
// of blank columns at least `least` pixels wide starts and ends, across the
// line's ink from right to left. Two pages whose first lines read alike have
// their gaps in the same places.
QList<std::pair<int, int>> firstLineGaps(const QImage &page, int least)
{
    const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    const auto inkInRow = [&](int y) {
        for (int x = 0; x < page.width(); ++x)
            if (dark(x, y))
                return true;
        return false;
    };
    int top = 0;
    while (top < page.height() && !inkInRow(top))
        ++top;
    int bottom = top;
    while (bottom < page.height() && inkInRow(bottom))
        ++bottom;
    QList<bool> ink(page.width(), false);
    for (int x = 0; x < page.width(); ++x)
        for (int y = top; y < bottom && !ink[x]; ++y)
            ink[x] = dark(x, y);
    QList<std::pair<int, int>> gaps;
    const int right = int(ink.lastIndexOf(true)), left = int(ink.indexOf(true));
    for (int x = right; x >= left; --x) {
        if (ink[x])
            continue;
        const int start = x;
        while (x >= left && !ink[x])
            --x;
        if (start - x >= least)
            gaps.append({start, x + 1});
    }
    return gaps;
}

// The first page of an open print preview as the user sees it, drawn at
// `size` without the grey around it and the page's shadow.
QImage previewedPage(QDialog *preview, QSize size)
{
    const auto *view = preview->findChild<QGraphicsView *>();
    if (!view || !view->scene())
        return {};
    QGraphicsItem *firstPage = nullptr;
    for (QGraphicsItem *item : view->scene()->items())
        if (!firstPage || item->sceneBoundingRect().top() < firstPage->sceneBoundingRect().top())
            firstPage = item;
    if (!firstPage)
        return {};
    // Qt's page item reaches a 25th of the paper's height past the paper on
    // every side, for its shadow.
    const QRectF around = firstPage->sceneBoundingRect();
    const double border = around.height() / 27;
    const QRectF paper = around.adjusted(border, border, -border, -border);
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    view->scene()->render(&painter, QRectF(page.rect()), paper);
    return page;
}

} // namespace

class TestMainWindowOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answeringNoPrintsNothing();
    void printedPageHoldsTheStepTable_data();
    void printedPageHoldsTheStepTable();
    void pageOfAGradeWithoutStepsHasTitleAndHeadingsOnly();
    void withoutPrinterThePreviewSavesAPdf();
    void printedPageNamesTheLawUnderToday_data();
    void printedPageNamesTheLawUnderToday();
    void previewReadsAsThePdf();
    void printJobReachesTheDefaultPrinterAsOnePage();

    void figuresCopyAsShown_data();
    void figuresCopyAsShown();
    void overtimeLineCopiesWithoutMessage();
    void todaysScaleIsNamedOnWhatLeavesTheWindow();
    void messageSpeaksArabicAndStandsRight();
    void questionButtonsAreWholeWords();
    void aShortMessageLeavesItsTitleWhole();
    void qtDialogButtonsShowTheirTextsWhole_data();
    void qtDialogButtonsShowTheirTextsWhole();

    void teacherPlacement_data();
    void teacherPlacement();
    void teacherStaysWhenNoStepPaysEnough();
    void cancelChangesNothing();

    void everyDialogHasACloseButtonOnly_data();
    void everyDialogHasACloseButtonOnly();

private:
    Form1 *window() const { return m_window.get(); }
    template <typename T = QWidget>
    T *find(const QString &name) const { return control<T>(m_window.get(), name); }
    [[nodiscard]] bool chooseTeacherStep(const QString &level, int step);
    Form5 *openTargetDialog();
    // The frame of the dialog or window `opened` opens, as it was when it
    // first came up; the dialog is then closed. Zero when none came.
    Qt::WindowFlags frameOpenedBy(const QString &opened);
    QString clipboard() const { return reading::clipboard(); }

    std::unique_ptr<MessagesSeen> m_messages;
    std::unique_ptr<Form1> m_window;
};

void TestMainWindowOutput::init()
{
    m_messages = std::make_unique<MessagesSeen>();
    m_window = drive::openMainWindow(drive::in1448());
}

void TestMainWindowOutput::cleanup()
{
    m_window.reset();
    m_messages.reset();
    forgetAllButTheEdition(); // the edition a test chose
}

// A message of the program: Qt's buttons speak Arabic and every line of the
// text stands at the right, the copied figure under its text too.
void TestMainWindowOutput::messageSpeaksArabicAndStandsRight()
{
    m_messages.reset(); // the real box
    QStringList buttons;
    Qt::Alignment alignment;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text();
        if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            alignment = label->alignment();
        box->done(QMessageBox::Ok);
    });
    messages::tell(window(), QStringLiteral("تم نسخ\r\n2283.70"));

    QCOMPARE(buttons.size(), 1);
    const auto arabic = [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; };
    const auto latin = [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); };
    QVERIFY2(std::any_of(buttons[0].begin(), buttons[0].end(), arabic), qPrintable(buttons[0]));
    QVERIFY2(std::none_of(buttons[0].begin(), buttons[0].end(), latin), qPrintable(buttons[0]));
    QVERIFY(alignment.testFlag(Qt::AlignRight));
    QVERIFY(alignment.testFlag(Qt::AlignAbsolute));
}

// Yes and No as words: no mnemonic, whose underline would part the joined
// letters of "نعم" and "لا".
void TestMainWindowOutput::questionButtonsAreWholeWords()
{
    m_messages.reset(); // the real box
    QStringList buttons;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text();
        box->done(QMessageBox::No);
    });
    QVERIFY(!messages::ask(window(), QStringLiteral("هل تريد طباعة سلم رواتب موظف رسمي المرتبة الخامسة")));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("لا"), QStringLiteral("نعم")}));
}

// "تم نسخ" and a figure: a box narrower than its title would have the
// window manager cut the title to "ب…3". The box is as wide as the title in
// the bold type of a title bar, with room beside it for the icon and the
// close button, each as wide as a title bar of a line and a half is high.
void TestMainWindowOutput::aShortMessageLeavesItsTitleWhole()
{
    m_messages.reset(); // the real box
    QString title;
    int width = 0;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        width = box->frameGeometry().width();
        box->done(QMessageBox::Ok);
    });
    messages::tell(window(), QStringLiteral("تم نسخ\r\n2283.70"));

    QVERIFY(title.startsWith(QStringLiteral("برنامج Tarvelo ")));
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int needed = metrics.horizontalAdvance(title) + 3 * metrics.height();
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 px for a title of %2").arg(width).arg(needed)));
}

// Qt's save and print dialogs with their Arabic buttons: text only, every
// text narrower than its button. Right to left, Fusion placed a button's
// text past the button's edge beside its icon, and "إلغاء" showed cut.
void TestMainWindowOutput::qtDialogButtonsShowTheirTextsWhole_data()
{
    QTest::addColumn<bool>("printDialog");
    QTest::newRow("save dialog") << false;
    QTest::newRow("print dialog") << true;
}

void TestMainWindowOutput::qtDialogButtonsShowTheirTextsWhole()
{
    QFETCH(bool, printDialog);
    QPrinter printer;
    std::unique_ptr<QDialog> dialog;
    if (printDialog) {
        dialog = std::make_unique<QPrintDialog>(&printer, window());
    } else {
        auto save = std::make_unique<QFileDialog>(window(), QStringLiteral("حفظ"), QDir::tempPath());
        save->setAcceptMode(QFileDialog::AcceptSave);
        save->setOption(QFileDialog::DontUseNativeDialog);
        dialog = std::move(save);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    int seen = 0;
    for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        ++seen;
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        QVERIFY2(button->icon().isNull(), qPrintable(text));
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) < button->width(), qPrintable(text));
    }
    QVERIFY(seen >= 2);
}

// ---- Printing

void TestMainWindowOutput::answeringNoPrintsNothing()
{
    const QDir pdfs(QDir::home().filePath(QStringLiteral("PDF")));
    const QStringList before = pdfFilesIn(pdfs);

    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo2")), QStringLiteral("المرتبة الخامسة")));
    const ModalAnswers preview({{QStringLiteral("PrintPreview"), [](QDialog *dialog) { dialog->reject(); }}}, 3000);
    drive::click(find(QStringLiteral("Image5")));

    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].kind, messages::Kind::Question);
    QCOMPARE(m_messages->shown[0].text, QStringLiteral("هل تريد طباعة  سلم رواتب موظف رسمي المرتبة الخامسة"));
    // What must not come has no moment to wait for: the time lets a preview
    // opened later, or a job reaching the queue, show itself.
    QTest::qWait(1500);
    QCOMPARE(preview.seen(), QStringList());
    QCOMPARE(pdfFilesIn(pdfs), before);
}

void TestMainWindowOutput::printedPageHoldsTheStepTable_data()
{
    QTest::addColumn<bool>("withAllowance");
    QTest::addColumn<QString>("netHeading");
    QTest::addColumn<QString>("firstNet");

    // Rank 5 step 1: 3670 x 0.91 + 400 = 3739.70; with 15%: + 550.50.
    QTest::newRow("net column with the cost-of-living allowance") << true << QStringLiteral("الصافي +15%")
                                                                  << QStringLiteral("4290.20");
    QTest::newRow("net column without the allowance") << false << QStringLiteral("الصافي")
                                                      << QStringLiteral("3739.70");
}

void TestMainWindowOutput::printedPageHoldsTheStepTable()
{
    QFETCH(bool, withAllowance);
    QFETCH(QString, netHeading);
    QFETCH(QString, firstNet);

    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo2")), QStringLiteral("المرتبة الخامسة")));
    if (!withAllowance)
        drive::click(find(QStringLiteral("Check1")));
    QCOMPARE(find<ui::Label>(QStringLiteral("Label1(18)"))->caption(), netHeading);

    // The page a Yes would print, painted into a PDF instead of on paper.
    const auto rowsOf = [this](const char *name) { return drive::rows(find<QListWidget>(QString::fromLatin1(name))); };
    const auto page = print::scalePage(
        stepTable(Rank5Title, netHeading, rowsOf("List3(0)"), rowsOf("List3(1)"), rowsOf("List3(2)")));
    QCOMPARE(page.size(), std::size_t(4 + 3 * 15));
    QCOMPARE(page[0].text, QStringLiteral(" سلم رواتب موظف رسمي (المرتبة الخامسة)"));
    QCOMPARE(page[0].pointSize, 16.0);
    QCOMPARE(page[3].text, netHeading);
    QCOMPARE(page[3].fromRightCm, 6.0);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    QVERIFY(print::paint(pdf, print::Document{false, {page}}));

    const QString text = pdfText(path);
    for (const char16_t *words : {u"سلم رواتب موظف رسمي", u"المرتبة الخامسة", u"الدرجة", u"الراتب", u"الصافي"})
        QVERIFY2(text.contains(QString::fromUtf16(words)), qPrintable(QString::fromUtf16(words)));
    QCOMPARE(text.contains(QLatin1Char('%')), withAllowance);

    // Columns start 2, 4 and 6 cm from the right edge, rows 1 cm apart.
    const auto words = digitWordsFromRight(path);
    QCOMPARE(words.values(QStringLiteral("01")).size(), 1);
    QVERIFY(qAbs(words.value(QStringLiteral("01")) - 2) < 0.05);
    QVERIFY(qAbs(words.value(QStringLiteral("3670")) - 4) < 0.05);
    const QList<double> fifteens = words.values(QStringLiteral("15"));
    QVERIFY(std::any_of(fifteens.begin(), fifteens.end(), [](double right) { return qAbs(right - 2) < 0.05; }));
    QVERIFY(qAbs(words.value(firstNet) - 6) < 0.05);
}

void TestMainWindowOutput::pageOfAGradeWithoutStepsHasTitleAndHeadingsOnly()
{
    const auto page = print::scalePage(stepTable(print::scaleTitle(QStringLiteral("فئة"), QStringLiteral("مرتبة")),
                                                 QStringLiteral("الصافي"), {}, {}, {}));
    QCOMPARE(page.size(), std::size_t(4));
    QCOMPARE(page[1].text, QStringLiteral("الدرجة"));
    QCOMPARE(page[2].text, QStringLiteral("الراتب"));
    QCOMPARE(page[1].downCm, 2.0);
}

// With no printer at all the preview still saves the page as a PDF file,
// proposed under the grade's name.
void TestMainWindowOutput::withoutPrinterThePreviewSavesAPdf()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QString proposed;
    const ModalAnswers answers({savePdfFromPreview(),
                                saveAs(path, &proposed)});
    const auto page = print::scalePage(stepTable(Rank5Title, QStringLiteral("الصافي"), {QStringLiteral("01")},
                                                 {QStringLiteral("3670")}, {QStringLiteral("3739.70")}));
    print::preview(window(), print::Document{false, {page}}, QStringLiteral("سلم رواتب المرتبة الخامسة 1448-07-07.pdf"),
                   QPrinterInfo());

    QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));
    QCOMPARE(proposed, QStringLiteral("سلم رواتب المرتبة الخامسة 1448-07-07.pdf"));
    QVERIFY(m_messages->shown.isEmpty());
    const QString text = pdfText(path);
    for (const char16_t *words : {u"سلم رواتب موظف رسمي", u"3670", u"3739.70"})
        QVERIFY2(text.contains(QString::fromUtf16(words)), qPrintable(text));
}

// The step table printed from the main window under today's edition names,
// beside its steps, the law its nets deduct under, with the share on the
// window's day (16 December 2026: 10% under the social insurance law), on
// the paper; the page of the scales of 1426 leaves the law unsaid, as it
// always did.
void TestMainWindowOutput::printedPageNamesTheLawUnderToday_data()
{
    QTest::addColumn<bool>("today");
    QTest::addColumn<QString>("law"); // chosen in the law list; empty to leave it
    QTest::addColumn<QString>("lawLine");
    QTest::addColumn<QString>("firstNet");

    const QString insured = QStringLiteral("نظام التأمينات الاجتماعية (المعيّنون من 1445/12/27هـ)");
    // Rank 5 step 1: 3670 x 0.91 + 400 + 550.50; today 5240 x 0.91 + 500,
    // or 5240 x 0.9 + 500 under the social insurance law.
    QTest::newRow("scales of 1426: no law named") << false << QString() << QString() << "4290.20";
    QTest::newRow("today's scale under the civil law")
        << true << QStringLiteral("التقاعد المدني") << QStringLiteral("نظام التقاعد: التقاعد المدني، حسم 9% من الأساسي")
        << "5268.40";
    QTest::newRow("today's scale under the social insurance law")
        << true << insured
        << QStringLiteral("نظام التقاعد: ") + insured + QStringLiteral("، حسم 10% من الأساسي (من 2026/07)") << "5216.00";
}

void TestMainWindowOutput::printedPageNamesTheLawUnderToday()
{
    QFETCH(bool, today);
    QFETCH(QString, law);
    QFETCH(QString, lawLine);
    QFETCH(QString, firstNet);

    if (today)
        QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")),
                                   QStringLiteral("السلالم المعمول بها حالياً")));
    if (!law.isEmpty())
        QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboRegime")), law));
    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo2")), QStringLiteral("المرتبة الخامسة")));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    const ModalAnswers answers({savePdfFromPreview(),
                                saveAs(path, nullptr)});
    m_messages->answer = messages::Answer::Yes;
    drive::click(find(QStringLiteral("Image5")));
    QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));

    const QString text = pdfText(path);
    QVERIFY2(text.contains(firstNet), qPrintable(text));
    if (lawLine.isEmpty())
        QVERIFY2(!reading::missingWords(text, QStringLiteral("نظام التقاعد")).isEmpty(), qPrintable(text));
    else
        QVERIFY2(reading::missingWords(text, lawLine).isEmpty(),
                 qPrintable(reading::missingWords(text, lawLine).join(u' ') + QStringLiteral(" in:\n") + text));

    // Every word stands on the paper, a centimetre from its edges at least.
    const QString boxes = output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)")re"));
    static const QRegularExpression word(QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)")re"));
    const double width = page.match(boxes).captured(1).toDouble(), centimetre = 72 / 2.54;
    QVERIFY(width > 0);
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const auto m = match.next();
        QVERIFY2(m.captured(1).toDouble() >= centimetre && m.captured(2).toDouble() <= width - centimetre,
                 qPrintable(m.captured(0)));
    }
}

// The title reads in the preview as on paper and in the PDF: the brackets
// around the grade and the dash before the scale's name in their places,
// not "(المرتبة الخامسة) سلم - 1432هـ" laid out left to right.
void TestMainWindowOutput::previewReadsAsThePdf()
{
    constexpr int DotsPerInch = 200;
    const print::Document document = print::pagesOf(
        stepTable(print::scaleTitle(QStringLiteral("موظف رسمي"), QStringLiteral("المرتبة الخامسة"),
                                    QStringLiteral("سلم 1432هـ")),
                  QStringLiteral("الصافي"), {}, {}, {}));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    QVERIFY(print::paint(pdf, document));
    QVERIFY(pdfText(path).contains(QStringLiteral("سلم رواتب موظف رسمي")));
    output(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(DotsPerInch), QStringLiteral("-singlefile"),
                                        QStringLiteral("-png"), path, dir.filePath(QStringLiteral("paper"))});
    const QImage paper(dir.filePath(QStringLiteral("paper.png")));
    QVERIFY(!paper.isNull());

    QImage previewed;
    const ModalAnswers answers({{QStringLiteral("PrintPreview"), [&previewed, &paper](QDialog *preview) {
                                     previewed = previewedPage(preview, paper.size());
                                     preview->reject();
                                 }}});
    print::preview(window(), document, QStringLiteral("page.pdf"), QPrinterInfo());
    QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));
    QVERIFY(!previewed.isNull());

    // A word gap is a space at least; the title's are some 10 pixels wide.
    constexpr int Least = 6, Slack = 3;
    const auto onPaper = firstLineGaps(paper, Least), inPreview = firstLineGaps(previewed, Least);
    QVERIFY2(onPaper.size() >= 7, qPrintable(QString::number(onPaper.size())));
    QCOMPARE(inPreview.size(), onPaper.size());
    for (qsizetype i = 0; i < onPaper.size(); ++i) {
        const QString where = QStringLiteral("gap %1: paper %2-%3, preview %4-%5")
                                  .arg(i)
                                  .arg(onPaper[i].first)
                                  .arg(onPaper[i].second)
                                  .arg(inPreview[i].first)
                                  .arg(inPreview[i].second);
        QVERIFY2(qAbs(onPaper[i].first - inPreview[i].first) <= Slack, qPrintable(where));
        QVERIFY2(qAbs(onPaper[i].second - inPreview[i].second) <= Slack, qPrintable(where));
    }
}

// The whole way through a real CUPS queue whose default printer writes PDF
// files into ~/PDF (set up by ./scripts/printer-setup).
void TestMainWindowOutput::printJobReachesTheDefaultPrinterAsOnePage()
{
    QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "no default printer: run ./scripts/printer-setup");
    const QDir pdfs(QDir::home().filePath(QStringLiteral("PDF")));
    const QDateTime sent = QDateTime::currentDateTime().addSecs(-1);

    // Yes, then Print in the preview, then the print dialog's own Print on
    // the printer it proposes, the default.
    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo3")), QStringLiteral("تعليم")));
    m_messages->answer = messages::Answer::Yes;
    QString printer;
    const ModalAnswers answers({{QStringLiteral("PrintPreview"),
                                 [](QDialog *preview) {
                                     const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
                                     for (QAction *action : preview->findChildren<QAction *>())
                                         if (action->text() == print)
                                             action->trigger();
                                 }},
                                {QStringLiteral("QPrintDialog"), [&printer](QDialog *dialog) {
                                     printer = static_cast<QPrintDialog *>(dialog)->printer()->printerName();
                                     dialog->accept();
                                 }}});
    drive::click(find(QStringLiteral("Image5")));
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY2(answers.done(), qPrintable(answers.seen().join(u' ')));
    QCOMPARE(printer, QPrinterInfo::defaultPrinter().printerName());

    // The queue writes the job under the document's name, so a new job may
    // replace an earlier file: what counts is a file written since.
    QString written;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QFileInfo &file : pdfs.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
                if (file.lastModified() >= sent)
                    written = file.filePath();
            return !written.isEmpty();
        },
        60000));
    QTRY_VERIFY_WITH_TIMEOUT(pdfWritten(written), 20000);
    const QString info = output(QStringLiteral("pdfinfo"), {written});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // The teachers' first level has 25 steps, the longest table: its last
    // row stands 27 cm down, still on the one A4 page.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+595(\.\d+)? x 84[12])"))), qPrintable(info));
}

// ---- Copying

void TestMainWindowOutput::figuresCopyAsShown_data()
{
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("copied");

    QTest::newRow("details basic on a double-click") << QString() << QStringLiteral("Label2(1)") << true
                                                     << QStringLiteral("1725");
    QTest::newRow("a figure with two decimals keeps them") << QString() << QStringLiteral("Label2(8)") << true
                                                           << QStringLiteral("155.25");
    QTest::newRow("a heading of the per diem grid copies its text") << QString() << QStringLiteral("Label3(10)")
                                                                    << true << QStringLiteral("المجموع");
    QTest::newRow("general civil service total on a single click") << QString() << QStringLiteral("Label24") << false
                                                                    << QStringLiteral("5175");
    QTest::newRow("an additions field") << QString() << QStringLiteral("TextHsab(0)") << true
                                        << QStringLiteral("1725");
    QTest::newRow("an empty figure copies empty text") << QStringLiteral("طبيب اخصائي") << QStringLiteral("Label2(5)")
                                                      << true << QString();
}

void TestMainWindowOutput::figuresCopyAsShown()
{
    QFETCH(QString, grade);
    QFETCH(QString, name);
    QFETCH(bool, doubleClick);
    QFETCH(QString, copied);

    if (!grade.isEmpty()) {
        QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo3")), QStringLiteral("السلم الصحي القديم")));
        QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo1")), grade));
        QVERIFY(clickRowAt(find<QListWidget>(QStringLiteral("Combo2")), 2));
    }
    if (name == QStringLiteral("Label24")) // its panel must be on screen to be clicked
        drive::click(find(QStringLiteral("Option1(4)")));
    if (name == QStringLiteral("TextHsab(0)"))
        drive::click(find(QStringLiteral("Option1(6)")));
    QTRY_VERIFY(!window()->Timer1->isActive()); // the panel has slid in

    QWidget *figure = find(name);
    QVERIFY(figure);
    if (doubleClick)
        QTest::mouseDClick(figure, Qt::LeftButton);
    else
        QTest::mouseClick(figure, Qt::LeftButton);

    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].kind, messages::Kind::Information);
    QCOMPARE(m_messages->shown[0].text, QStringLiteral("تم نسخ\r\n") + copied);
    QCOMPARE(clipboard(), copied);
}

void TestMainWindowOutput::overtimeLineCopiesWithoutMessage()
{
    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo2")), QStringLiteral("المرتبة الخامسة")));
    drive::click(find(QStringLiteral("Option1(5)")));
    QTRY_VERIFY(!window()->Timer1->isActive());
    QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("Combo8(0)")), QStringLiteral("10")));
    drive::click(find(QStringLiteral("Command3")));

    // 10 days at 1 hour: 10 x 3670 / 155 = 236.77; transport 10 x 400 / 30 = 133.33.
    QVERIFY(m_messages->shown.isEmpty());
    QCOMPARE(clipboard(), QStringLiteral("المرتبة الخامسة\t3670\t400\t236.77\t133.33\t370.1"));
}

// Under today's edition a civil servant's printed page, the question before
// it and the overtime line name the scale their figures come from.
void TestMainWindowOutput::todaysScaleIsNamedOnWhatLeavesTheWindow()
{
    QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("ComboEdition")),
                               QStringLiteral("السلالم المعمول بها حالياً")));
    QVERIFY(clickRow(find<QListWidget>(QStringLiteral("Combo2")), QStringLiteral("المرتبة الخامسة")));
    drive::click(find(QStringLiteral("Image5")));
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, QStringLiteral("هل تريد طباعة  سلم رواتب موظف رسمي المرتبة الخامسة - سلم 1432هـ"));
    QCOMPARE(print::scaleTitle(QStringLiteral("موظف رسمي"), QStringLiteral("المرتبة الخامسة"), QStringLiteral("سلم 1432هـ")),
             QStringLiteral(" سلم رواتب موظف رسمي (المرتبة الخامسة) - سلم 1432هـ"));

    // 10 days at 1 hour: 10 x 5240 / 155 = 338.06; transport 10 x 500 / 30 = 166.67.
    drive::click(find(QStringLiteral("Option1(5)")));
    QTRY_VERIFY(!window()->Timer1->isActive());
    QVERIFY(drive::chooseEntry(find<QComboBox>(QStringLiteral("Combo8(0)")), QStringLiteral("10")));
    drive::click(find(QStringLiteral("Command3")));
    QCOMPARE(clipboard(), QStringLiteral("المرتبة الخامسة\t5240\t500\t338.06\t166.67\t504.73\tسلم 1432هـ"));
}

// ---- Teacher placement

bool TestMainWindowOutput::chooseTeacherStep(const QString &level, int step)
{
    return clickRow(find<QListWidget>(QStringLiteral("Combo3")), QStringLiteral("تعليم"))
           && clickRow(find<QListWidget>(QStringLiteral("Combo2")), level)
           && clickRowAt(find<QListWidget>(QStringLiteral("List3(0)")), step - 1);
}

Form5 *TestMainWindowOutput::openTargetDialog()
{
    auto *button = find<QPushButton>(QStringLiteral("Command2"));
    if (!button || !button->isEnabled())
        return nullptr;
    drive::click(button);
    auto *dialog = window()->findChild<Form5 *>();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

void TestMainWindowOutput::teacherPlacement_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("newLevel");
    QTest::addColumn<int>("newStep");

    // Level 2 step 12 pays 4650 + 12 x 315 + 40 = 8470; level 3 steps 6 to 8
    // pay 7800, 8175, 8550.
    QTest::newRow("second level step 12 to the third lands on step 8")
        << QStringLiteral("المستوى الثاني") << 12 << 1 << QStringLiteral("Option1(1)")
        << QStringLiteral("المستوى الثالث") << 8;
    QTest::newRow("the same level places on the same step")
        << QStringLiteral("المستوى الثاني") << 12 << 0 << QStringLiteral("Option1(1)")
        << QStringLiteral("المستوى الثاني") << 12;
    QTest::newRow("a first step that already pays enough")
        << QStringLiteral("المستوى الثاني") << 1 << 1 << QStringLiteral("Option1(1)")
        << QStringLiteral("المستوى الثالث") << 1;
    // Level 5 proposes the sixth level through the hidden option; step 3
    // pays 7885, the sixth level starts at 8050.
    QTest::newRow("from the fifth level the sixth is proposed")
        << QStringLiteral(" المستوى الخامس") << 3 << 4 << QStringLiteral("Option1(4)")
        << QStringLiteral("المستوى السادس") << 1;
    // Level 4 step 10 pays 6580 + 10 x 440 + 15 = 10995; level 2 reaches it
    // at step 20: 4650 + 20 x 315 + 40 = 10990 < 10995, step 21 = 11305.
    QTest::newRow("a lower level picks the first step not below")
        << QStringLiteral("المستوى الرابع") << 10 << 0 << QStringLiteral("Option1(3)")
        << QStringLiteral("المستوى الثاني") << 21;
}

void TestMainWindowOutput::teacherPlacement()
{
    QFETCH(QString, level);
    QFETCH(int, step);
    QFETCH(int, option);
    QFETCH(QString, proposed);
    QFETCH(QString, newLevel);
    QFETCH(int, newStep);

    QVERIFY(chooseTeacherStep(level, step));
    Form5 *dialog = openTargetDialog();
    QVERIFY(dialog);
    QVERIFY(control<QRadioButton>(dialog, proposed)->isChecked());
    auto *target = control<QRadioButton>(dialog, QStringLiteral("Option1(%1)").arg(option));
    if (target->isVisible())
        drive::click(target);
    drive::click(control<QPushButton>(dialog, QStringLiteral("Command1")));
    QTRY_VERIFY(window()->findChild<Form5 *>() == nullptr || !window()->findChild<Form5 *>()->isVisible());

    QCOMPARE(drive::chosenText(find<QListWidget>(QStringLiteral("Combo2"))), newLevel);
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(drive::chosenRow(find<QListWidget>(QString::fromLatin1(name))) == newStep - 1, name);
    QCOMPARE(find<ui::Label>(QStringLiteral("Label2(0)"))->caption(), QString::number(newStep));
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, level + QStringLiteral(" ، الدرجة : ") + QString::number(step) + QStringLiteral("\r\n")
                                  + QStringLiteral("بعد تحسين المستوى ينتقل إلى ") + QStringLiteral("\r\n") + newLevel
                                  + QStringLiteral(" ، الدرجة : ") + QString::number(newStep));
}

// Level 5 step 24 pays 7005 + 24 x 440 + 40 = 17605; the second level tops
// out at 4650 + 25 x 315 + 40 = 12565.
void TestMainWindowOutput::teacherStaysWhenNoStepPaysEnough()
{
    QVERIFY(chooseTeacherStep(QStringLiteral(" المستوى الخامس"), 24));
    Form5 *dialog = openTargetDialog();
    QVERIFY(dialog);
    drive::click(control<QRadioButton>(dialog, QStringLiteral("Option1(0)")));
    drive::click(control<QPushButton>(dialog, QStringLiteral("Command1")));

    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(m_messages->shown[0].text.startsWith(QStringLiteral(" المستوى الخامس ، الدرجة : 24\r\n")));
    QCOMPARE(drive::chosenText(find<QListWidget>(QStringLiteral("Combo2"))), QStringLiteral(" المستوى الخامس"));
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(drive::chosenRow(find<QListWidget>(QString::fromLatin1(name))) == 23, name);
    QCOMPARE(find<ui::Label>(QStringLiteral("Label2(0)"))->caption(), QStringLiteral("24"));
    QCOMPARE(find<ui::Label>(QStringLiteral("Label2(1)"))->caption(), QStringLiteral("17605"));
}

void TestMainWindowOutput::cancelChangesNothing()
{
    QVERIFY(chooseTeacherStep(QStringLiteral("المستوى الثالث"), 5));
    Form5 *dialog = openTargetDialog();
    QVERIFY(dialog);
    drive::click(control<QPushButton>(dialog, QStringLiteral("Command2")));
    QTRY_VERIFY(window()->findChild<Form5 *>() == nullptr || !window()->findChild<Form5 *>()->isVisible());

    QVERIFY(m_messages->shown.isEmpty());
    QCOMPARE(drive::chosenText(find<QListWidget>(QStringLiteral("Combo2"))), QStringLiteral("المستوى الثالث"));
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(drive::chosenRow(find<QListWidget>(QString::fromLatin1(name))) == 4, name);
    QCOMPARE(find<ui::Label>(QStringLiteral("Label2(0)"))->caption(), QStringLiteral("5"));
}

// ---- Frames of the dialogs

Qt::WindowFlags TestMainWindowOutput::frameOpenedBy(const QString &opened)
{
    Qt::WindowFlags frame;
    // The flags the window system was given, which must agree with the
    // widget's own.
    const auto frameOf = [](const QWidget *shown) {
        const QWindow *handle = shown->windowHandle();
        return handle && handle->flags() == shown->windowFlags() ? shown->windowFlags() : Qt::WindowFlags();
    };
    const auto answer = [&](const QString &dialog) {
        return ModalAnswers::Step{dialog, [&frame, frameOf](QDialog *shown) {
                                      frame = frameOf(shown);
                                      shown->reject();
                                  }};
    };
    if (opened == u"question" || opened == u"message") {
        m_messages.reset(); // the real box
        const ModalAnswers answers({answer(QStringLiteral("QMessageBox"))});
        if (opened == u"question")
            messages::ask(window(), QStringLiteral("هل تريد طباعة سلم رواتب موظف رسمي المرتبة الخامسة"));
        else
            messages::tell(window(), QStringLiteral("تم نسخ\r\n2283.70"));
    } else if (opened == u"preview") {
        m_messages->answer = messages::Answer::Yes;
        const ModalAnswers answers({answer(QStringLiteral("PrintPreview"))}, 5000);
        drive::click(find(QStringLiteral("Image5")));
    } else if (opened == u"print") {
        m_messages->answer = messages::Answer::Yes;
        const ModalAnswers answers({{QStringLiteral("PrintPreview"),
                                     [](QDialog *preview) {
                                         const QString print =
                                             QCoreApplication::translate("QPrintPreviewDialog", "Print");
                                         for (QAction *action : preview->findChildren<QAction *>())
                                             if (action->text() == print)
                                                 action->trigger();
                                     }},
                                    answer(QStringLiteral("QPrintDialog")),
                                    {QStringLiteral("PrintPreview"), [](QDialog *preview) { preview->reject(); }}},
                                   10000);
        drive::click(find(QStringLiteral("Image5")));
    } else if (opened == u"save") {
        const ModalAnswers answers({answer(QStringLiteral("SaveDialog"))}, 5000);
        auto *save = find(QStringLiteral("List3(0)"))->findChild<QAction *>(QStringLiteral("SaveTable"));
        if (save)
            save->trigger();
    } else if (opened == u"Form5") {
        if (!chooseTeacherStep(QStringLiteral(" المستوى الخامس"), 24))
            return {};
        if (Form5 *dialog = openTargetDialog()) {
            frame = frameOf(dialog);
            dialog->reject();
        }
    } else if (opened == u"Form4" || opened == u"Form2") {
        drive::click(find(opened == u"Form4" ? QStringLiteral("Label31") : QStringLiteral("Image4")));
        QWidget *shown = opened == u"Form4" ? static_cast<QWidget *>(openWindow<Form4>()) : openWindow<Form2>();
        if (shown && QTest::qWaitForWindowExposed(shown)) {
            frame = frameOf(shown);
            shown->close();
        }
    }
    return frame;
}

void TestMainWindowOutput::everyDialogHasACloseButtonOnly_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("type");

    QTest::newRow("a question box") << "question" << int(Qt::Dialog);
    QTest::newRow("a message box") << "message" << int(Qt::Dialog);
    QTest::newRow("the print preview") << "preview" << int(Qt::Dialog);
    QTest::newRow("the print dialog over the preview") << "print" << int(Qt::Dialog);
    QTest::newRow("the save dialog") << "save" << int(Qt::Dialog);
    QTest::newRow("the teacher's target level") << "Form5" << int(Qt::Dialog);
    QTest::newRow("the incentives") << "Form4" << int(Qt::Dialog);
    QTest::newRow("the about window, a window of its own") << "Form2" << int(Qt::Window);
}

// Every dialog the program opens, and the about window, has a title and a
// close button, and nothing to minimise or maximise it with: the frame is
// the program's to say (CustomizeWindowHint), not left to the window
// manager, which gives a plain window all three buttons.
void TestMainWindowOutput::everyDialogHasACloseButtonOnly()
{
    QFETCH(QString, opened);
    QFETCH(int, type);
    if (opened == u"print")
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "no default printer: run ./scripts/printer-setup");

    const Qt::WindowFlags frame = frameOpenedBy(opened);
    QVERIFY2(frame != Qt::WindowFlags(), "no dialog came up, or its window got other flags than the widget");
    QCOMPARE(int(frame & Qt::WindowType_Mask), type);
    for (Qt::WindowType hint : {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint})
        QVERIFY2(frame.testFlag(hint), qPrintable(QString::number(int(hint), 16)));
    for (Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowFullscreenButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY2(!frame.testFlag(hint), qPrintable(QString::number(int(hint), 16)));
}

TARVELO_UI_TEST_MAIN(TestMainWindowOutput)
#include "tst_ui_output.moc"
