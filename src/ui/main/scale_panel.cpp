/*
 * Builds the main window's scale panel from tables of twip positions and refreshes it from the
 * model. The constructor creates the controls as children of the panel, so Qt deletes them and the
 * public pointers own nothing. It connects only the three step lists' scroll bars to each other;
 * user actions on the other controls have to be connected from outside. Later calls only push
 * state in: drawStepTable fills the step lists, showChoice the selection, edition and law lists,
 * and showRate the toggle's tooltip. The law list is empty until showChoice first runs.
 */
#include "ui/main/scale_panel.h"

#include "core/numbers/numbers.h"
#include "ui/controls/entry_lists.h"
#include "ui/main/panel_builders.h"
#include "core/numbers/texts.h"

#include <QPushButton>
#include <QScrollBar>

using build::Column;
using ui::place;

namespace {

// In twips, like the other positions here. The right-hand controls end at 5625 (DateBox 3195 +
// 2430, Lists 3405 + 2220), which leaves the same margin of 75 as on the left.
constexpr double Width = 5700;

// Along the top, reading right to left: the date box, the toolbar's
// pictures and the view toggle at the left end. Under them the selection
// lists on the right; on their left the links, and the step table down to
// the lists' bottom. The strip along the bottom: the net toggle, the
// teachers' button and the currency caption.
constexpr double ToolbarTop = 75, ToolSize = 420, FirstToolLeft = 465, ToolPitch = 450;
constexpr Column ViewToggle{75, 330};
constexpr Column DateBox{3195, 2430};
constexpr double DateBoxTop = 60, DateBoxHeight = 480, DateInset = 15;

// The picture is 30 taller than the links and starts 15 higher, so both share a middle line: 645 +
// 165 = 660 + 150 = 810.
constexpr double LinksTop = 660, LinkHeight = 300, HealthScaleTop = 645, HealthScaleSize = 330;
constexpr Column MoreLink{2370, 960}, HealthScale{1920, HealthScaleSize}, IncentivesLink{75, 1770};

constexpr Column Lists{3405, 2220};
// The lists begin where their headings end, 1020 + 300 = 1320, so heading and list read as one
// column.
constexpr double StepHeadingsTop = 1020, StepHeadingHeight = 300, StepListsTop = 1320, StepListHeight = 4755;
constexpr double ListsBottom = StepListsTop + StepListHeight;

constexpr Column NetToggle{4620, 1005}, TeachersButton{2280, 2280}, Currency{75, 2145};
constexpr double StripTop = 6165, StripHeight = 420;

// The edition strip under it: the list on the right under the selection
// lists, the note on its left. Under it the retirement law's list across
// the panel, wide enough for the social insurance law's name.
constexpr Column EditionList{2655, Lists.right() - 2655}, EditionNote{75, 2520};
// Both strips take their width from Lists.right(), 5625, so they stay flush with the selection
// lists if those move: the edition list is 2970 wide, this one 5550.
constexpr Column LawList{75, Lists.right() - 75};
constexpr double EditionTop = 6660, LawTop = 7065, EditionHeight = 330;
// Keeps the rows from overlapping when a number above changes: the lists end at 6075 over the
// strip at 6165, and the strip ends at 6585 over the edition row at 6660.
static_assert(ListsBottom < StripTop && StripTop + StripHeight < EditionTop);
// The edition row ends at 6990 over the law row at 7065, which ends at 7395 within the panel's
// 7500.
static_assert(EditionTop + EditionHeight < LawTop && LawTop + EditionHeight < ScalePanel::Height);
// The sixth picture ends at 465 + 5 * 450 + 420 = 3135, short of the date box at 3195. The 5 is
// the number of pictures less one, so it must follow the size of Tools.
static_assert(FirstToolLeft + 5 * ToolPitch + ToolSize < DateBox.left);


// The toolbar's pictures, left to right.
struct Tool {
    // A pointer to member, so that the constructor's loop can store each new picture in the
    // panel's own field.
    ui::Picture *ScalePanel::*member;
    const char *name;
    const char *resource;
    const char16_t *tooltip;
};
// The order is the layout: the constructor places each entry one ToolPitch further right, Image7
// at 465 up to Image3 at 2715.
constexpr std::array<Tool, 6> Tools{{
    {&ScalePanel::Image7, "Image7", ":/icons/latest.svg", u"آخر إصدار من البرنامج "},
    {&ScalePanel::Image4, "Image4", ":/icons/about.svg", u"حول"},
    {&ScalePanel::ImagePlan, "ImagePlan", ":/icons/plan.svg", u"التخطيط الوظيفي"},
    {&ScalePanel::Image6, "Image6", ":/icons/calculator.svg", u"الحاسبة"},
    {&ScalePanel::Image5, "Image5", ":/icons/print.svg", u"طباعة"},
    {&ScalePanel::Image3, "Image3", ":/icons/exit.svg", u"إنهاء"},
}};

// The selection lists, top to bottom, each named for screen readers.
struct SelectionList {
    ui::ListBox *ScalePanel::*member;
    const char *name;
    const char16_t *spokenName;
    double top, height;
};
// The lists stand 60 apart: 660 + 1335 = 1995, then 2055, and 2055 + 2085 = 4140, then 4200. The
// last one's height is derived, 6075 - 4200 = 1875, so that it ends level with the step table.
constexpr std::array<SelectionList, 3> SelectionLists{{
    {&ScalePanel::Combo3, "Combo3", u"السلالم", 660, 1335},
    {&ScalePanel::Combo1, "Combo1", u"الفئات", 2055, 2085},
    {&ScalePanel::Combo2, "Combo2", u"المراتب", 4200, ListsBottom - 4200},
}};

// The step table's columns, right to left: step, basic and net, each a
// list under its heading.
struct StepColumn {
    // The index in List3; `heading` is the index in Label1, whose numbers do not follow the lists'
    // order.
    int list;
    int heading;
    const char16_t *caption;
    Column column;
};
// The columns touch without gaps: 75 + 1545 = 1620 and 1620 + 990 = 2610. The first ends at 3330,
// before the selection lists at 3405.
constexpr std::array<StepColumn, 3> StepColumns{{
    {0, 19, u"الدرجة", {2610, 720}},
    {1, 17, u"الأساسي", {1620, 990}},
    {2, 18, u"الصافي", {75, 1545}},
}};

using texts::text;

} // namespace

ScalePanel::ScalePanel(QWidget *window, QObject *marks)
    : QFrame(window)
{

    setObjectName(QStringLiteral("Picture4"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Without tracking Qt sends move events only while a button is held, and `marks` would miss
    // plain hovering. The pictures and links below need it for the same reason.
    setMouseTracking(true);
    installEventFilter(marks);
    place(this, FullLeft, 0, Width, Height);

    // Toolbar: Command4 at the left end, then the pictures reading right to
    // left Image3, Image5, Image6, ImagePlan, Image4, Image7.
    auto *command4 = new ui::LiteralButton(this, QStringLiteral("Command4"), QStringLiteral(">>"));
    command4->setToolTip(QStringLiteral("عرض مختصر / كامل"));
    ui::nameAfter(command4, {command4->toolTip()});
    place(command4, ViewToggle.left, ToolbarTop, ViewToggle.width, ToolSize);
    Command4 = command4;

    double left = FirstToolLeft;
    for (const Tool &tool : Tools) {
        // A reference to the field itself, so the assignment below sets the panel's member and not
        // a local copy.
        ui::Picture *&picture = this->*tool.member;
        picture = new ui::Picture(this, QString::fromLatin1(tool.name), QString::fromLatin1(tool.resource),
                                  text(tool.tooltip));
        place(picture, left, ToolbarTop, ToolSize, ToolSize);
        if (picture == ImagePlan)
            picture->setAccessibleName(picture->toolTip());
        picture->setMouseTracking(true);
        picture->installEventFilter(marks);
        left += ToolPitch;
    }

    auto *dateBox = new QFrame(this);
    dateBox->setObjectName(QStringLiteral("DateBox"));
    dateBox->setFrameShape(QFrame::StyledPanel);
    dateBox->setFrameShadow(QFrame::Sunken);
    place(dateBox, DateBox.left, DateBoxTop, DateBox.width, DateBoxHeight);
    // A child of the date box, so its position counts from the box's corner: an inset of 15 on
    // each side leaves 2400 by 450.
    Label9 = new ui::Label(dateBox, QStringLiteral("Label9"));
    Label9->setAlignment(Qt::AlignCenter);
    place(Label9, DateInset, DateInset, DateBox.width - 2 * DateInset, DateBoxHeight - 2 * DateInset);

    // Links: "المزيد ....." on the right, the health scale picture, then the
    // incentives link.
    Label30 = new ui::Label(this, QStringLiteral("Label30"), QStringLiteral("المزيد ....."));
    Label30->setToolTip(QStringLiteral("المزيد"));
    Label30->setCursor(Qt::PointingHandCursor);
    Label30->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(Label30, MoreLink.left, LinksTop, MoreLink.width, LinkHeight);
    Image8 = new ui::Picture(this, QStringLiteral("Image8"), QStringLiteral(":/icons/health.svg"),
                             QStringLiteral("سلم رواتب الوظائف الصحية الجديد"));
    place(Image8, HealthScale.left, HealthScaleTop, HealthScale.width, HealthScaleSize);
    Label31 = new ui::Label(this, QStringLiteral("Label31"), QStringLiteral("الحوافز المقررة "));
    Label31->setToolTip(QStringLiteral("الحوافز المقررة في نظام الخدمة المدنية"));
    Label31->setCursor(Qt::PointingHandCursor);
    Label31->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(Label31, IncentivesLink.left, LinksTop, IncentivesLink.width, LinkHeight);
    Label30->makeLink();
    Label30->setAccessibleName(Label30->toolTip()); // the dots are not read out
    Label31->makeLink();
    for (QWidget *link : {static_cast<QWidget *>(Label30), static_cast<QWidget *>(Image8),
                          static_cast<QWidget *>(Label31)}) {
        link->setMouseTracking(true);
        link->installEventFilter(marks);
    }

    // Selection lists.
    for (const SelectionList &selection : SelectionLists) {
        ui::ListBox *&list = this->*selection.member;
        list = new ui::ListBox(this, QString::fromLatin1(selection.name));
        place(list, Lists.left, selection.top, Lists.width, selection.height);
        ui::nameAfter(list, {text(selection.spokenName)});
    }

    // Step table: one scroll bar (on the net column) moves all three lists.
    for (const StepColumn &step : StepColumns) {
        const Column &column = step.column;
        auto *heading = new ui::Label(this, ui::designName("Label1", step.heading), text(step.caption));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFrameShape(QFrame::StyledPanel);
        place(heading, column.left, StepHeadingsTop, column.width, StepHeadingHeight);
        // Only entries 17 to 19 are ever set here; the rest of the array stays null.
        Label1[step.heading] = heading;

        auto *list = new ui::ListBox(this, ui::designName("List3", step.list));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setEntryAlignment(Qt::AlignCenter);
        // The hidden bars of the other two lists still hold a scroll position, which the
        // connections below rely on.
        if (step.list != 2)
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        place(list, column.left, StepListsTop, column.width, StepListHeight);
        ui::nameAfter(list, {heading});
        List3[step.list] = list;
    }
    // Each bar drives the other two, so scrolling any list moves all three. This does not loop
    // endlessly, because a Qt scroll bar emits valueChanged only when its value really changes.
    for (int j = 0; j < 3; ++j)
        for (int other = 0; other < 3; ++other)
            if (other != j)
                connect(List3[j]->verticalScrollBar(), &QScrollBar::valueChanged,
                        List3[other]->verticalScrollBar(), &QScrollBar::setValue);

    // Bottom strip.
    Check1 = new ui::PushOption(this, QStringLiteral("Check1"), QStringLiteral("+10%"), false);
    // A starting text, which showRate replaces with the rate in use. The spoken name below
    // mentions no rate and so holds for any.
    Check1->setToolTip(QStringLiteral("إضافة 10% على الصافي"));
    ui::nameAfter(Check1, {text(u"إضافة بدل غلاء المعيشة على الصافي")});
    place(Check1, NetToggle.left, StripTop, NetToggle.width, StripHeight);
    auto *command2 = new QPushButton(QStringLiteral("تحسين المستوى للمعلمين"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    // Starts disabled, and nothing in this class enables it.
    command2->setEnabled(false);
    place(command2, TeachersButton.left, StripTop, TeachersButton.width, StripHeight);
    Command2 = command2;
    Label50 = new ui::Label(this, QStringLiteral("Label50"), QStringLiteral("المبالغ بالريال السعودي"));
    Label50->setAlignment(Qt::AlignCenter);
    place(Label50, Currency.left, StripTop, Currency.width, StripHeight);

    // Edition strip.
    ComboEdition = new ui::DropList(this, QStringLiteral("ComboEdition"));
    // Filled once: showChoice later only picks a row here, while it passes new entries to the law
    // list.
    ui::fillEditions(ComboEdition);
    ui::nameAfter(ComboEdition, {text(u"إصدار سلم الرواتب")});
    place(ComboEdition, EditionList.left, EditionTop, EditionList.width, EditionHeight);
    LabelEdition = new ui::Label(this, QStringLiteral("LabelEdition"), QString());
    LabelEdition->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(LabelEdition, EditionNote.left, EditionTop, EditionNote.width, EditionHeight);
    LabelEdition->hide();

    ComboRegime = new ui::DropList(this, QStringLiteral("ComboRegime"));
    ui::nameAfter(ComboRegime, {text(u"نظام التقاعد")});
    place(ComboRegime, LawList.left, LawTop, LawList.width, EditionHeight);

    // Created last, so it stacks above its sibling controls. It lets mouse events through, or the
    // mark would take the hover and the clicks from the control beneath it.
    Shape6 = new QWidget(this);
    Shape6->setObjectName(QStringLiteral("Shape6"));
    Shape6->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape6->installEventFilter(marks); // painted in eventFilter
    Shape6->hide();
}

void ScalePanel::drawStepTable(const model::StepModel &m)
{
    // Compares the pointers, not the contents, so a changed table must arrive as a new object.
    // Keeping the shared pointer holds the shown table alive, so a new one cannot turn up at the
    // same address and pass for it.
    if (m.table != m_shownTable) {
        m_shownTable = m.table;
        for (ui::ListBox *list : List3)
            list->clearEntries();
        const std::vector<steps::StepRow> &rows = m.rows();
        // Steps are numbered from 1 but rows are stored from 0: step 1 is rows[0]. One entry goes
        // into each list per pass, which keeps the three lists the same length and lets one row
        // number serve them all.
        for (int n = 1; n <= int(rows.size()); ++n) {
            const steps::StepRow &row = rows[std::size_t(n - 1)];
            List3[0]->addEntry(num::format00(n));
            List3[1]->addEntry(row.basic.text, 0, row.basic.how);
            List3[2]->addEntry(row.netColumn.text, 0, row.netColumn.how);
        }
        for (ui::ListBox *list : List3)
            list->showRow(0);
    }
    // Runs even when the table is unchanged, since the selected step can change alone.
    for (ui::ListBox *list : List3)
        list->showRow(m.selection.stepIndex);
}

void ScalePanel::showChoice(const choice::View &view)
{
    ui::showEntries(Combo3, view.groups.entries, view.groups.chosen);
    ui::showEntries(Combo1, view.categories.entries, view.categories.chosen);
    ui::showEntries(Combo2, view.grades.entries, view.grades.chosen);
    ComboEdition->showRow(view.editionRow);
    ComboEdition->setToolTip(view.editionTip);
    // A hidden note keeps no text of a selection before.
    LabelEdition->setCaption(view.note);
    // Set together with the caption, even when the note is empty, and only then is the label shown
    // or hidden.
    LabelEdition->setToolTip(view.noteWhy);
    LabelEdition->setVisible(!view.note.isEmpty());

    ui::showEntries(ComboRegime, view.laws.entries, view.laws.chosen);
    // With no choice of law the list is disabled but keeps its entry and tooltip.
    ComboRegime->setEnabled(view.lawChoice);
    // Qt sends a ToolTipChange event on every setToolTip, even for the same text; the comparison
    // spares the list that.
    if (ComboRegime->toolTip() != view.lawTip)
        ComboRegime->setToolTip(view.lawTip);
}

void ScalePanel::showRate(const QString &rate)
{
    // `rate` brings its own percent sign: "10%" gives the same text as the constructor's.
    Check1->setToolTip(QStringLiteral("إضافة ") + rate + QStringLiteral(" على الصافي"));
}
