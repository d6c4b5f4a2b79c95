// The incentives window: opened modal from the main window on page 1, the
// tabs, the back picture, the hover marks, a grid in which every text shows
// whole, and its wording under the main window's edition: under today's the
// transport and per diem the main window pays, each revision naming its
// article, the rest said to be of 1426; under the scales of 1426 the
// wording as it always was.

#include "ui/dialogs/form4.h"
#include "form1_driver.h"

#include "core/calc/pay_rules.h"
#include "core/model/step_model.h"

#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>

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

// The cells of a row of a page, right to left from its number: the name,
// the amount, the beneficiaries and the conditions, the sub-rows' below
// their first.
QList<QLabel *> rowCells(QWidget *page, int number)
{
    QLabel *first = numberCell(page, number);
    if (!first)
        return {};
    const int top = first->geometry().top(), bottom = first->geometry().bottom();
    QList<QLabel *> row;
    for (QLabel *cell : cells(page))
        if (cell->geometry().top() >= top && cell->geometry().bottom() <= bottom)
            row << cell;
    std::sort(row.begin(), row.end(), [](const QLabel *a, const QLabel *b) {
        const QRect ra = a->geometry(), rb = b->geometry();
        return ra.right() != rb.right() ? ra.right() > rb.right() : ra.top() < rb.top();
    });
    return row;
}

// The number of the incentive a cell belongs to: the number cell beside
// its first line; 0 for none.
int numberOf(QWidget *page, const QLabel *cell)
{
    int right = 0;
    for (const QLabel *c : cells(page))
        right = std::max(right, c->geometry().right());
    for (const QLabel *c : cells(page)) {
        bool isNumber = false;
        const int n = c->text().toInt(&isNumber);
        if (isNumber && c->geometry().right() == right && c->geometry().top() <= cell->geometry().top()
            && cell->geometry().top() <= c->geometry().bottom())
            return n;
    }
    return 0;
}

// The figures of rank 1 to 15 of the civil servants under today's edition,
// as the main window pays them.
std::vector<editions::GradeFigures> todaysRanks()
{
    const editions::Edition &today = editions::inForce();
    std::vector<editions::GradeFigures> ranks;
    for (const cat::Entry &rank : editions::gradesOf(today, cat::code::GeneralGroup, cat::code::CivilServants)) {
        model::Selection s;
        s.edition = &today;
        s.groupCode = cat::code::GeneralGroup;
        s.categoryCode = cat::code::CivilServants;
        s.gradeCode = rank.code;
        if (const auto figures = model::figuresOf(s))
            ranks.push_back(*figures);
    }
    return ranks;
}

// The lines "500 ريال للمرتبة 1 حتى 5" of a cell, as an amount by rank.
std::map<int, double> amountsByRank(const QString &text)
{
    static const QRegularExpression band(QStringLiteral("^([\\d.]+) ريال للمرتبة (\\d+)(?: حتى (\\d+))?\\.?$"));
    std::map<int, double> amounts;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const auto m = band.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        const int first = m.captured(2).toInt(), last = m.hasCaptured(3) ? m.captured(3).toInt() : first;
        for (int rank = first; rank <= last; ++rank)
            amounts[rank] = m.captured(1).toDouble();
    }
    return amounts;
}

// "150 ـ 800": the lowest and the highest.
std::pair<double, double> range(const QString &text)
{
    const QStringList ends = text.split(QStringLiteral(" ـ "));
    return {ends.value(0).toDouble(), ends.value(1).section(QLatin1Char(' '), 0, 0).toDouble()};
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
    void transportAndPerDiemAsTodaysTablesPayThem();
    void todaysWordingNamesItsArticleOrSaysItIsOf1426();

private:
    // The window closed and opened again from the main window on today's
    // edition.
    [[nodiscard]] bool reopenOnToday();

    std::unique_ptr<Form1> m_window;
    // The main window's object tree holds this window. The pointer turns null by itself when the
    // window is destroyed, which the closing test waits for.
    QPointer<QWidget> m_incentives;
};

bool TestIncentivesWindow::reopenOnToday()
{
    m_incentives->close();
    if (!QTest::qWaitFor([this] { return m_incentives.isNull(); }))
        return false;
    if (!drive::chooseEntry(control<QComboBox>(m_window.get(), QStringLiteral("ComboEdition")),
                            QStringLiteral("السلالم المعمول بها حالياً")))
        return false;
    drive::click(control(m_window.get(), QStringLiteral("Label31")));
    m_incentives = m_window->findChild<QWidget *>(QStringLiteral("Form4"));
    return m_incentives && QTest::qWaitForWindowExposed(m_incentives);
}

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
    forgetAllButTheEdition(); // the edition a test chose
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
    QTest::addColumn<bool>("today");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("numbers");
    QTest::newRow("page 1: rows 1 to 9") << false << 0 << 9;
    QTest::newRow("page 2: rows 10 to 16") << false << 1 << 7;
    QTest::newRow("today's edition, page 1") << true << 0 << 9;
    QTest::newRow("today's edition, page 2") << true << 1 << 7;
}

void TestIncentivesWindow::cellsTileEachPageAndShowTheirTextWhole()
{
    QFETCH(bool, today);
    QFETCH(int, page);
    QFETCH(int, numbers);
    if (today)
        QVERIFY(reopenOnToday());
    QTest::mouseClick(control(m_incentives, ui::designName("tab_Image1", page)), Qt::LeftButton);
    QWidget *sheet = control(m_incentives, ui::designName("Picture1", page));
    QWidget *band = control(m_incentives, ui::designName("Shape1", page));
    QVERIFY(sheet && band);

    // Every cell lies inside the page below the heading band, no two
    // overlap, and together they leave no gap: their areas, each with its
    // grid line, add up to the grid's rectangle.
    const QList<QLabel *> all = cells(sheet);
    QRect grid;
    long long area = 0;
    for (QLabel *cell : all) {
        const QRect r = cell->geometry();
        QVERIFY2(sheet->rect().contains(r) && r.top() > band->geometry().bottom(), qPrintable(cell->text()));
        for (QLabel *other : all)
            QVERIFY2(other == cell || !other->geometry().intersects(r), qPrintable(cell->text()));
        grid |= r;
        area += static_cast<long long>(r.width() + 1) * (r.height() + 1);
        QVERIFY2(showsWhole(cell), qPrintable(cell->text()));
    }
    QCOMPARE(area, static_cast<long long>(grid.width() + 1) * (grid.height() + 1));

    for (QLabel *heading : band->findChildren<QLabel *>())
        QVERIFY2(showsWhole(heading), qPrintable(heading->text()));

    // The numbers run down the rightmost column in order.
    int previousTop = -1;
    for (int n = 0; n < numbers; ++n) {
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

// Under today's edition the monthly transport is the one the main window
// pays each rank (none for rank 15), the extra daily transport a thirtieth
// of it, and the per diem runs from the lowest rank's rate to the highest's,
// inside the Kingdom and abroad.
void TestIncentivesWindow::transportAndPerDiemAsTodaysTablesPayThem()
{
    QVERIFY(reopenOnToday());
    const std::vector<editions::GradeFigures> ranks = todaysRanks();
    QCOMPARE(int(ranks.size()), 15);

    QWidget *first = control(m_incentives, QStringLiteral("Picture1(0)"));
    const QList<QLabel *> monthly = rowCells(first, 6), daily = rowCells(first, 7);
    QCOMPARE(monthly.size(), 5);
    QCOMPARE(daily.size(), 5);
    const std::map<int, double> perMonth = amountsByRank(monthly[3]->text());
    const std::map<int, double> perDay = amountsByRank(daily[2]->text());
    double lowest = 1e9, highest = 0;
    for (int rank = 1; rank <= 15; ++rank) {
        const std::optional<double> paid = ranks[std::size_t(rank - 1)].transport;
        const QString which = QStringLiteral("rank %1").arg(rank);
        QCOMPARE(perMonth.count(rank) == 1, paid.has_value());
        QCOMPARE(perDay.count(rank) == 1, paid.has_value());
        if (!paid)
            continue;
        QVERIFY2(perMonth.at(rank) == *paid, qPrintable(which));
        QVERIFY2(qAbs(perDay.at(rank) - *paid / 30) < 0.005, qPrintable(which));
        lowest = std::min(lowest, *paid);
        highest = std::max(highest, *paid);
    }
    QVERIFY2(monthly[3]->text().contains(QStringLiteral("للمرتبة 15")), qPrintable(monthly[3]->text()));
    QCOMPARE(range(monthly[2]->text()), std::make_pair(lowest, highest));

    QTest::mouseClick(control(m_incentives, QStringLiteral("tab_Image1(1)")), Qt::LeftButton);
    const QList<QLabel *> perDiem = rowCells(control(m_incentives, QStringLiteral("Picture1(1)")), 10);
    QCOMPARE(perDiem.size(), 7); // number, name, two amounts, two beneficiaries, conditions
    std::pair<double, double> inside{1e9, 0}, abroad{1e9, 0};
    for (const editions::GradeFigures &rank : ranks) {
        QVERIFY(rank.domesticPerDiem && rank.abroadPerDiem);
        inside = {std::min(inside.first, *rank.domesticPerDiem), std::max(inside.second, *rank.domesticPerDiem)};
        const auto [low, high] = std::minmax_element(rank.abroadPerDiem->begin(), rank.abroadPerDiem->end());
        abroad = {std::min(abroad.first, *low), std::max(abroad.second, *high)};
    }
    QCOMPARE(range(perDiem[2]->text()), inside);
    QCOMPARE(range(perDiem[3]->text()), abroad);
}

// The note over today's pages says that what names no article is as in
// 1426; so every incentive worded otherwise than under 1426 names its
// article, or says it is of 1426, in a cell of its own; and the pages of
// 1426 stay as they always were, with no note.
void TestIncentivesWindow::todaysWordingNamesItsArticleOrSaysItIsOf1426()
{
    QCOMPARE(m_incentives->findChild<QLabel *>(QStringLiteral("Label1")), nullptr);
    const QList<QLabel *> monthly = rowCells(control(m_incentives, QStringLiteral("Picture1(0)")), 6);
    QCOMPARE(monthly.size(), 5);
    QCOMPARE(monthly[2]->text(), QStringLiteral("400 ـ 600 ريال"));
    QCOMPARE(monthly[3]->text(), QStringLiteral("400 ريال للمرتبة 31 حتى5.\n600 ريال للمرتبة 6 حتى 14.\nسيارة لشاغلي المرتبة 15."));
    std::array<QStringList, 2> of1426;
    for (int page = 0; page < 2; ++page)
        for (const QLabel *cell : cells(control(m_incentives, ui::designName("Picture1", page))))
            of1426[std::size_t(page)] << cell->text();

    QVERIFY(reopenOnToday());
    const QString kept = rules::KeptFrom1426.toString();
    auto *note = m_incentives->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().contains(kept), qPrintable(note->text()));
    QVERIFY(showsWhole(note));
    const auto names = [&kept](const QLabel *cell) {
        return cell->text().contains(QStringLiteral("(المادة ")) || cell->text().contains(kept);
    };
    int revised = 0;
    for (int page = 0; page < 2; ++page) {
        QWidget *sheet = control(m_incentives, ui::designName("Picture1", page));
        const QList<QLabel *> today = cells(sheet);
        QCOMPARE(today.size(), of1426[std::size_t(page)].size());
        for (int i = 0; i < today.size(); ++i) {
            if (today[i]->text() == of1426[std::size_t(page)][i])
                continue;
            ++revised;
            const QList<QLabel *> incentive = rowCells(sheet, numberOf(sheet, today[i]));
            QVERIFY2(std::any_of(incentive.begin(), incentive.end(), names), qPrintable(today[i]->text()));
        }
    }
    QVERIFY(revised > 0);
}

TARVELO_UI_TEST_MAIN(TestIncentivesWindow)
#include "tst_ui_reference.moc"
