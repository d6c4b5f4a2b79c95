/*
 * Lets the user pick two positions and shows their figures beside each other with the difference.
 * Each side holds its own selection, and that selection, not the lists, is the source for
 * everything shown. A choice in a list goes to chosen(), which works out the new selection, shows
 * it in that side's lists and runs compare() to refill the labels and the table. compare() ends in
 * fitHeight(), because new text and rows change the height needed. Copying, saving and printing
 * call table(), which computes the comparison afresh from the same selections.
 */
#include "ui/plan/compare_window.h"

#include "core/catalogue/catalogue.h"
#include "core/numbers/keyfilter.h"
#include "core/numbers/numbers.h"
#include "core/plan/career_plan.h"
#include "core/plan/comparison.h"
#include "core/plan/plan_tables.h"
#include "ui/controls/cell_painter.h"
#include "ui/controls/controls.h"
#include "ui/controls/entry_lists.h"
#include "ui/controls/twips.h"
#include "ui/controls/zoom.h"
#include "ui/output/table_actions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QSizeF>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int DefaultYears = 10;
// The narrowest a list of a position is, in twips.
constexpr double ListWidth = 3000;

// The rows of a side's lists, top to bottom: design name and heading.
struct ListRow {
    // A pointer to a member of Side, so that one row describes the list of both sides and
    // createControls can build them in a single loop.
    ui::DropList *FormCompare::Side::*list;
    const char *name;
    const char16_t *heading;
};
constexpr std::array<ListRow, 5> ListRows{{
    {&FormCompare::Side::edition, "CompareEdition", u"إصدار السلالم"},
    {&FormCompare::Side::group, "CompareGroup", u"السلم"},
    {&FormCompare::Side::category, "CompareCategory", u"الفئة"},
    {&FormCompare::Side::grade, "CompareGrade", u"المرتبة"},
    {&FormCompare::Side::step, "CompareStep", u"الدرجة"},
}};

} // namespace

FormCompare::FormCompare(const model::Selection &first, const QDateTime &now, QWidget *parent)
    : QWidget(parent, Qt::Window), m_today(hijri::fromGregorian(now.date())), m_now(now)
{
    setObjectName(QStringLiteral("FormCompare"));
    setWindowTitle(QStringLiteral("مقارنة وظيفتين"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Has to come before showSide and compare, which write into the controls made here.
    createControls();

    sides[0].selection = choice::normalised(first);
    // Where there is no higher grade, both sides start from the same position.
    sides[1].selection = choice::normalised(plan::nextGrade(first).value_or(first));
    for (Side &side : sides)
        showSide(side);
    compare();
}

FormCompare::~FormCompare()
{
    // The lists and fields are deleted by the QWidget base, after this class's own members are
    // gone. A signal sent by one of them at that stage would still reach the lambdas that use
    // those members, so this is done while they exist.
    ui::silenceChildren(this);
}

void FormCompare::createControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    for (int side = 0; side < 2; ++side) {
        auto *heading = new ui::Label(this, QString(), plan::positionHeading(side));
        heading->setAlignment(Qt::AlignCenter);
        // Column 0 is for the captions of the rows, so the sides take columns 1 and 2; row 0 is
        // for these headings, so the lists start at row 1.
        grid->addWidget(heading, 0, 1 + side);
    }
    for (int r = 0; r < int(ListRows.size()); ++r) {
        const ListRow &row = ListRows[std::size_t(r)];
        const QString heading = QString::fromUtf16(row.heading);
        auto *label = new ui::Label(this, QString(), heading);
        grid->addWidget(label, 1 + r, 0);
        for (int side = 0; side < 2; ++side) {
            // A reference to the pointer inside Side: assigning to it stores the new list in the
            // side itself. For row "CompareGrade" and side 1 it fills sides[1].grade with a list
            // named "CompareGrade2".
            ui::DropList *&list = sides[std::size_t(side)].*row.list;
            list = new ui::DropList(this, QString::fromLatin1(row.name) + QString::number(side + 1));
            list->setMinimumWidth(ui::px(ListWidth));
            // The minimum width is a fixed number of pixels, so it is worked out again whenever
            // the zoom changes.
            ui::zoom::onChange(list, [list] { list->setMinimumWidth(ui::px(ListWidth)); });
            ui::nameAfter(list, {heading + QLatin1Char(' ') + plan::positionHeading(side)});
            grid->addWidget(list, 1 + r, 1 + side);
        }
    }
    // The editions are filled once, here; showSide later only moves the chosen row, while it
    // refills the groups, categories and grades each time.
    for (Side &side : sides)
        ui::fillEditions(side.edition);
    const int yearsRow = 1 + int(ListRows.size());
    auto *yearsHeading = new ui::Label(this, QString(), QStringLiteral("عدد السنوات للمجموع"));
    CompareYears = new ui::Field(this, QStringLiteral("CompareYears"), QString::number(DefaultYears));
    CompareYears->setKeySet(keys::WholeNumbers);
    CompareYears->setOnClick(ui::Field::OnClick::SelectAll);
    CompareYears->setAlignment(Qt::AlignCenter);
    CompareYears->setToolTip(plan::comparisonYearsHint());
    ui::nameAfter(CompareYears, {yearsHeading});
    grid->addWidget(yearsHeading, yearsRow, 0);
    grid->addWidget(CompareYears, yearsRow, 1);
    // The empty column 3 takes the spare width, which keeps the lists next to their captions in a
    // wide window.
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    ComparePositions = new ui::Label(this, QStringLiteral("ComparePositions"));
    ComparePositions->setWordWrap(true);
    layout->addWidget(ComparePositions);
    CompareEditions = new ui::Label(this, QStringLiteral("CompareEditions"));
    CompareEditions->setWordWrap(true);
    layout->addWidget(CompareEditions);

    CompareTable = new QTableWidget(0, 4, this);
    CompareTable->setObjectName(QStringLiteral("CompareTable"));
    ui::setUpFigureTable(CompareTable, QStringLiteral("جدول المقارنة"));
    CompareTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(CompareTable, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // No print function is given, so printing goes through exporting::printTable. The two lambdas
    // read the window when an action is triggered, so they give the selections and years of that
    // moment.
    const exporting::Actions actions =
        exporting::offer({CompareTable}, {[this] { return table(); }, [this] { return windowTitle(); }});
    const exporting::Buttons tableButtons = exporting::addButtons(this, buttons, QStringLiteral("Compare"), actions);
    CompareCopy = tableButtons.copy;
    CompareSave = tableButtons.save;
    ComparePrint = tableButtons.print;
    layout->addLayout(buttons);

    // Connected after the controls are filled, so nothing done above reaches chosen() or compare()
    // before the selections are set. Holding `side` by reference is sound because the array is a
    // member and never moves. Edition and step pass the row itself; group, category and grade pass
    // the code stored for the row, since that is what chosen() hands to choice::next for them.
    for (Side &side : sides) {
        connect(side.edition, &ui::DropList::selected, this,
                [this, &side](int row) { chosen(side, choice::Change::Edition, row); });
        connect(side.group, &ui::DropList::selected, this,
                [this, &side](int row) { chosen(side, choice::Change::Group, side.group->code(row)); });
        connect(side.category, &ui::DropList::selected, this,
                [this, &side](int row) { chosen(side, choice::Change::Category, side.category->code(row)); });
        connect(side.grade, &ui::DropList::selected, this,
                [this, &side](int row) { chosen(side, choice::Change::Grade, side.grade->code(row)); });
        connect(side.step, &ui::DropList::selected, this,
                [this, &side](int row) { chosen(side, choice::Change::Step, row); });
    }
    connect(CompareYears, &ui::Field::changed, this, [this] { compare(); });
    // The field is rewritten with the number really used only when editing ends; doing so at each
    // change would alter the text under the user's hands.
    connect(CompareYears, &QLineEdit::editingFinished, this, [this] {
        CompareYears->setValue(QString::number(years()));
    });
    ui::escapeCloses(this);
    // The window opens and grows as far as the screen allows.
    ui::zoom::resizeWithin(this, QSize(ui::px(10800), ui::px(7800)));
    // The window grows as the user left it.
    ui::zoom::onChange(this, [this](double growth) {
        this->layout()->activate(); // the smallest size at the new size, before growing or shrinking
        // Works from the present size, not the opening one: at a growth of 1.25, a window of 800
        // by 600 asks for 1000 by 750.
        ui::zoom::resizeWithin(this, (QSizeF(size()) * growth).toSize());
        fitHeight();
    });
}

void FormCompare::chosen(Side &side, choice::Change change, int value)
{
    // Returns a whole selection, as a change higher up can alter the choices below it. That is why
    // all the lists of the side are shown again, and not just the one touched.
    side.selection = choice::next(side.selection, change, value);
    showSide(side);
    compare();
}

void FormCompare::showSide(Side &side)
{
    const choice::View view = choice::view(side.selection);
    side.edition->showRow(view.editionRow);
    side.edition->setToolTip(view.editionTip);
    ui::showEntries(side.group, view.groups.entries, view.groups.chosen);
    ui::showEntries(side.category, view.categories.entries, view.categories.chosen);
    ui::showEntries(side.grade, view.grades.entries, view.grades.chosen);
    // The steps are refilled only when their number changes. Clearing first is needed so that the
    // old entries do not stay in front of the new range.
    if (!side.step->holdsRange(1, view.stepCount)) {
        side.step->clearEntries();
        side.step->fillRange(1, view.stepCount);
    }
    // stepIndex counts from 0 as the rows do, while the entries start at 1: stepIndex 3 is the row
    // that reads 4.
    side.step->showRow(side.selection.stepIndex);
}

// The years typed, within the planner's 1 to 40.
int FormCompare::years() const
{
    return num::wholeWithin(num::read(CompareYears->value()), plan::MinYears, plan::MaxYears);
}

void FormCompare::compare()
{
    const model::Selection &first = sides[0].selection, &second = sides[1].selection;
    const auto rows = plan::comparison(first, second, m_today, years());
    ComparePositions->setCaption(plan::positionHeading(0) + QStringLiteral(": ") + plan::positionText(first)
                                 + QLatin1Char('\n') + plan::positionHeading(1) + QStringLiteral(": ")
                                 + plan::positionText(second));
    const QString apart = plan::editionsApart(first, second);
    CompareEditions->setCaption(apart);
    CompareEditions->setVisible(!apart.isEmpty());
    // Each side's heading names its table, on a line of its own.
    CompareTable->setHorizontalHeaderLabels(plan::comparisonHeadings(first, second, u'\n'));
    // The rows must exist before they are filled, as QTableWidget ignores an item set outside its
    // range.
    CompareTable->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const plan::ComparisonRow &row = rows[std::size_t(r)];
        // The heading is wrapped as a figure with no explanation, so that all four columns go
        // through the same loop.
        const std::array<calc::Figure, 4> cells{calc::Figure{row.heading, {}}, row.first, row.second,
                                                row.difference};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells[std::size_t(c)].text);
            item->setTextAlignment(c == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
            // Leaving out the editable flag makes the cells read-only while they can still be
            // selected.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (const QString &how = cells[std::size_t(c)].how; !how.isEmpty()) {
                item->setToolTip(calc::toolTipOf(how));
                item->setData(Qt::AccessibleDescriptionRole, how);
            }
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // leaves nothing behind.
            CompareTable->setItem(r, c, item);
        }
    }
    // Comes last, once the labels have their new text and the table its rows, because both enter
    // into the height.
    fitHeight();
}

// The table is as high as its headings and rows, all in sight, and the
// window as high as that needs at its width, where the lines above the
// table wrap: it grows rather than make the user scroll seven rows or lay
// the buttons over them. Where the screen has no room for that, the window
// takes the screen's height and the table scrolls.
void FormCompare::fitHeight()
{
    const int allRows = CompareTable->horizontalHeader()->sizeHint().height()
                        + CompareTable->verticalHeader()->length() + 2 * CompareTable->frameWidth();
    // Set before the layout is measured, so that the height wanted counts the table with all its
    // rows.
    CompareTable->setMinimumHeight(allRows);
    // The height for this width covers the wrapped labels. It can be less than the layout's
    // minimum, or -1 when nothing depends on the width, so the larger of the two is taken.
    int wanted = std::max(layout()->totalHeightForWidth(width()), layout()->totalMinimumSize().height());
    if (const QScreen *screen = this->screen()) {
        // The frame's title bar and borders use screen height too: with 1040 pixels available and
        // 30 of frame, 1010 are left for the window's content.
        const int room = screen->availableGeometry().height() - (frameGeometry().height() - height());
        if (wanted > room) {
            const int fewestRows = CompareTable->horizontalHeader()->sizeHint().height()
                                   + 2 * CompareTable->verticalHeader()->defaultSectionSize()
                                   + 2 * CompareTable->frameWidth();
            // Only the table gives way. If 1100 are wanted and 1010 fit, a table of 400 goes down
            // to 310, but never below its headings and two rows.
            CompareTable->setMinimumHeight(std::max(fewestRows, allRows - (wanted - room)));
            wanted = room;
        }
    }
    // Only ever grows the window, so one the user made taller keeps its height.
    if (height() < wanted)
        ui::zoom::resizeWithin(this, QSize(width(), wanted));
}

exporting::Table FormCompare::table() const
{
    const model::Selection &first = sides[0].selection, &second = sides[1].selection;
    // Computed from the selections rather than read from the cells, with the same date and years
    // as compare() uses. The time passed last is that of the call, not of the window's opening.
    return plan::comparisonTable(first, second, plan::comparison(first, second, m_today, years()),
                                 QDateTime::currentDateTime());
}
