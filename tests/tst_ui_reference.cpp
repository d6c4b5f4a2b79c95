// The incentives window: opened modal from the main window on page 1, the
// tabs, the back picture, the hover marks, and a grid in which every text
// shows whole.

#include "ui/dialogs/form4.h"
#include "form1_driver.h"

#include <QCursor>
#include <QLabel>
#include <QPointer>

namespace {

// Gives an empty string when the tab has no picture control, so a comparison with either of
// Form4's pictures fails instead of crashing.
QString tabPicture(QWidget *window, int index)
{
    auto *tab = control<ui::Picture>(window, ui::designName("tab_Image1", index));
    return tab ? tab->resource() : QString();
}

// The page a user sees: the one whose middle is not covered by the other.
int pageInFront(QWidget *window)
{
    // The middle of page 0 serves for both pages. This relies on the two lying over each other and
    // on their being direct children of the window, since childAt takes window coordinates.
    auto *page = control(window, QStringLiteral("Picture1(0)"));
    // childAt returns the deepest widget at the point, usually a cell and not the page itself,
    // hence the ancestor test below.
    QWidget *seen = window->childAt(page->geometry().center());
    for (int i = 0; i < 2; ++i) {
        QWidget *candidate = control(window, ui::designName("Picture1", i));
        if (seen == candidate || candidate->isAncestorOf(seen))
            return i;
    }
    // Matches neither page index, so a caller's comparison fails.
    return -1;
}

// The cells of a page, without the headings in their band.
QList<QLabel *> cells(QWidget *page)
{
    return page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
}

// Returns the first match, or null after a warning that names the text, so callers check the
// result before using it.
QLabel *cellWithText(QWidget *page, const QString &start)
{
    for (QLabel *cell : cells(page))
        if (cell->text().startsWith(start))
            return cell;
    qWarning("no cell starting with %s", qPrintable(start));
    return nullptr;
}

// Compares the whole text, so 1 does not match a cell reading 10 or a sentence that begins with a
// digit.
QLabel *numberCell(QWidget *page, int number)
{
    for (QLabel *cell : cells(page))
        if (cell->text() == QString::number(number))
            return cell;
    qWarning("no cell numbered %d", number);
    return nullptr;
}

// What a text needs to show whole in its label.
bool showsWhole(const QLabel *label)
{
    if (label->text().isEmpty())
        return true;
    // A wrapping label has a fixed width and grows downwards, so only the height its text needs at
    // that width can be too much.
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    // Without wrapping, a line too long is cut at the side, so both dimensions count.
    return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
}

} // namespace

// Each test, and each data row of a test, runs between its own init and cleanup, so it starts from
// a newly opened incentives window on a new main window.
class TestIncentivesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensModalOnPageOne();
    void tabBringsItsPageToTheFront_data();
    void tabBringsItsPageToTheFront();
    void backPictureClosesAndTheMainWindowStays();
    void hoverMarksOfBackPictureAndTabs();
    void cellsTileEachPageAndShowTheirTextWhole_data();
    void cellsTileEachPageAndShowTheirTextWhole();
    void sharedConditionsCellSpansRowsOneToFive();

private:
    std::unique_ptr<Form1> m_window;
    // The main window's object tree holds this window. The pointer turns null by itself when the
    // window is destroyed, which the closing test waits for.
    QPointer<QWidget> m_incentives;
};

void TestIncentivesWindow::init()
{
    // Parks the pointer in the corner, so that one left over a control by an earlier test does not
    // light a hover mark before the test begins.
    QCursor::setPos(0, 0);
    m_window = drive::openMainWindow(drive::in1448());
    drive::click(control(m_window.get(), QStringLiteral("Label31")));
    // Looked up straight after the click, so the modal window must open without holding up the
    // caller until it closes.
    m_incentives = m_window->findChild<QWidget *>(QStringLiteral("Form4"));
    QVERIFY(m_incentives);
    QVERIFY(QTest::qWaitForWindowExposed(m_incentives));
}

void TestIncentivesWindow::cleanup()
{
    m_window.reset();
}

void TestIncentivesWindow::opensModalOnPageOne()
{
    QVERIFY(m_incentives->isWindow());
    QCOMPARE(m_incentives->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), m_incentives.data());
    QVERIFY(m_window->isVisible());
    QCOMPARE(pageInFront(m_incentives), 0);
    QCOMPARE(tabPicture(m_incentives, 0), Form4::CurrentTabPicture.toString());
    QCOMPARE(tabPicture(m_incentives, 1), Form4::OtherTabPicture.toString());
}

void TestIncentivesWindow::tabBringsItsPageToTheFront_data()
{
    // The clicks are made in order and the page is the one expected in front after the last of
    // them, counted from 0.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");

    QTest::newRow("page 2 by its tab picture") << QStringList{"tab_Image1(1)"} << 1;
    QTest::newRow("page 2 by its caption") << QStringList{"tab_Label1(1)"} << 1;
    QTest::newRow("back to page 1 by its caption") << QStringList{"tab_Image1(1)", "tab_Label1(0)"} << 0;
    QTest::newRow("back to page 1 by its tab picture") << QStringList{"tab_Label1(1)", "tab_Image1(0)"} << 0;
    QTest::newRow("the current tab again keeps its page") << QStringList{"tab_Image1(0)"} << 0;
}

void TestIncentivesWindow::tabBringsItsPageToTheFront()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, page);

    for (const QString &name : clicks) {
        QWidget *tab = control(m_incentives, name);
        QVERIFY(tab);
        // The click lands where the user sees the control.
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    }
    QCOMPARE(pageInFront(m_incentives), page);
    QCOMPARE(tabPicture(m_incentives, page), Form4::CurrentTabPicture.toString());
    // With two tabs, 1 - page is the other one: 0 for page 1 and 1 for page 0.
    QCOMPARE(tabPicture(m_incentives, 1 - page), Form4::OtherTabPicture.toString());
    // The chosen tab's caption stays readable on top of its picture.
    QWidget *caption = control(m_incentives, ui::designName("tab_Label1", page));
    QCOMPARE(m_incentives->childAt(caption->geometry().center()), caption);
}

void TestIncentivesWindow::backPictureClosesAndTheMainWindowStays()
{
    drive::click(control(m_incentives, QStringLiteral("Image3")));
    // Waits for the window's destruction, not just its hiding. Otherwise the search by name
    // further down could find the old window instead of the new one.
    QTRY_VERIFY(!m_incentives);
    QVERIFY(m_window->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // A fresh window opens on page 1 again.
    drive::click(control(m_window.get(), QStringLiteral("Label31")));
    QWidget *again = m_window->findChild<QWidget *>(QStringLiteral("Form4"));
    QVERIFY(again);
    QCOMPARE(pageInFront(again), 0);
}

void TestIncentivesWindow::hoverMarksOfBackPictureAndTabs()
{
    QWidget *w = m_incentives;
    auto *back = control(w, QStringLiteral("Image3"));
    auto *frame = control(w, QStringLiteral("Shape6"));
    QVERIFY(back && frame);
    QVERIFY(!frame->isVisible());

    QTest::mouseMove(w, back->geometry().center());
    // Hover marks may follow the pointer only once events are processed, so these checks retry
    // instead of looking once.
    QTRY_VERIFY(frame->isVisible());
    QCOMPARE(frame->geometry(), back->geometry());
    // The pages count as background.
    QTest::mouseMove(w, control(w, QStringLiteral("Picture1(0)"))->geometry().center());
    QTRY_VERIFY(!frame->isVisible());

    // A caption turns blue under the pointer; its picture, outside the
    // caption, gives it the button text colour again.
    auto *caption = control(w, QStringLiteral("tab_Label1(1)"));
    auto *tab = control(w, QStringLiteral("tab_Image1(1)"));
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    QCOMPARE(caption->palette().color(QPalette::WindowText), buttonText);
    QTest::mouseMove(w, caption->geometry().center());
    QTRY_COMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Three pixels left of the caption. The next check makes sure the picture is what lies there,
    // or the move would prove nothing about it.
    const QPoint besideCaption(caption->geometry().left() - 3, caption->geometry().center().y());
    QCOMPARE(w->childAt(besideCaption), tab);
    QTest::mouseMove(w, besideCaption);
    QTRY_COMPARE(caption->palette().color(QPalette::WindowText), buttonText);
}

void TestIncentivesWindow::cellsTileEachPageAndShowTheirTextWhole_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("numbers");
    QTest::newRow("page 1: rows 1 to 9") << 0 << 9;
    QTest::newRow("page 2: rows 10 to 16") << 1 << 7;
}

void TestIncentivesWindow::cellsTileEachPageAndShowTheirTextWhole()
{
    QFETCH(int, page);
    QFETCH(int, numbers);
    QTest::mouseClick(control(m_incentives, ui::designName("tab_Image1", page)), Qt::LeftButton);
    QWidget *sheet = control(m_incentives, ui::designName("Picture1", page));
    QWidget *band = control(m_incentives, ui::designName("Shape1", page));
    QVERIFY(sheet && band);

    // Every cell lies inside the page below the heading band, no two
    // overlap, and together they leave no gap: their areas, each with its
    // grid line, add up to the grid's rectangle.
    const QList<QLabel *> all = cells(sheet);
    // Starts as a null rectangle; uniting it with the first cell gives that cell's own rectangle.
    QRect grid;
    long long area = 0;
    for (QLabel *cell : all) {
        const QRect r = cell->geometry();
        QVERIFY2(sheet->rect().contains(r) && r.top() > band->geometry().bottom(), qPrintable(cell->text()));
        // Needed beside the sum of areas, because an overlap could make up for a gap of the same
        // size.
        for (QLabel *other : all)
            QVERIFY2(other == cell || !other->geometry().intersects(r), qPrintable(cell->text()));
        grid |= r;
        // One pixel more each way stands for the grid line. Two cells 10 wide with a line between
        // them count 11 + 11 = 22, and their union, 21 wide, also gives 22 with its own extra
        // pixel.
        area += static_cast<long long>(r.width() + 1) * (r.height() + 1);
        QVERIFY2(showsWhole(cell), qPrintable(cell->text()));
    }
    QCOMPARE(area, static_cast<long long>(grid.width() + 1) * (grid.height() + 1));

    for (QLabel *heading : band->findChildren<QLabel *>())
        QVERIFY2(showsWhole(heading), qPrintable(heading->text()));

    // The numbers run down the rightmost column in order.
    int previousTop = -1;
    for (int n = 0; n < numbers; ++n) {
        // Page 0 looks for 1 to 9. Page 1 starts after those nine, from 0 + 1 + 9 = 10 up to 6 + 1
        // + 9 = 16.
        QLabel *cell = numberCell(sheet, n + 1 + page * 9);
        QVERIFY(cell);
        QCOMPARE(cell->geometry().right(), grid.right());
        QVERIFY(cell->geometry().top() > previousTop);
        previousTop = cell->geometry().top();
    }
}

void TestIncentivesWindow::sharedConditionsCellSpansRowsOneToFive()
{
    QWidget *sheet = control(m_incentives, QStringLiteral("Picture1(0)"));
    QLabel *conditions = cellWithText(sheet, QStringLiteral("ـ أن يكون الموظف مثبتاً على الوظيفة المقر لها البدل."));
    QLabel *first = numberCell(sheet, 1);
    QLabel *fifth = numberCell(sheet, 5);
    QVERIFY(conditions && first && fifth);
    // Sharing the top edge of cell 1 and the bottom edge of cell 5 is what shows that the one
    // label covers all five rows.
    QCOMPARE(conditions->geometry().top(), first->geometry().top());
    QCOMPARE(conditions->geometry().bottom(), fifth->geometry().bottom());

    // Four conditions, one a line, each led by a dash.
    const QStringList lines = conditions->text().split(QLatin1Char('\n'));
    // Counts only the line breaks written in the text; a condition that wraps on screen is still
    // one line here.
    QCOMPARE(lines.size(), 4);
    for (const QString &line : lines)
        QVERIFY2(line.startsWith(QStringLiteral("ـ ")), qPrintable(line));
}

TARVELO_UI_TEST_MAIN(TestIncentivesWindow)
#include "tst_ui_reference.moc"
