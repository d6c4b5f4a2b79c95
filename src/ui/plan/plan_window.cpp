#include "ui/plan/plan_window.h"

#include "core/numbers/keyfilter.h"
#include "core/numbers/counting.h"
#include "core/numbers/numbers.h"
#include "core/numbers/texts.h"
#include "core/plan/employee_dates.h"
#include "core/plan/plan_retirement.h"
#include "core/plan/plan_tables.h"
#include "ui/controls/cell_painter.h"
#include "ui/controls/colours.h"
#include "ui/controls/controls.h"
#include "ui/controls/figures.h"
#include "ui/controls/twips.h"
#include "ui/controls/zoom.h"
#include "ui/output/clipboard.h"
#include "ui/output/table_actions.h"
#include "ui/plan/compare_window.h"
#include "ui/plan/plan_columns.h"
#include "ui/plan/plan_dates.h"
#include "ui/plan/plan_model.h"
#include "ui/session/remembered.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSizeF>
#include <QSpacerItem>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace planDates;

namespace {

// Where the planner's inputs are remembered.
const QString ServiceYearsKey = QStringLiteral("plan/serviceYears");
const QString ServiceMonthsKey = QStringLiteral("plan/serviceMonths");
const QString YearsKey = QStringLiteral("plan/years");
const QString PromotedYearsKey = QStringLiteral("plan/promotedYears");
const QString BirthDateKey = QStringLiteral("plan/birthDate");
const QString HireDateKey = QStringLiteral("plan/hireDate");
// The calendar each date is written in: 0 Hijri, 1 Gregorian.
const QString BirthCalendarKey = QStringLiteral("plan/birthCalendar");
const QString HireCalendarKey = QStringLiteral("plan/hireCalendar");
// The position the ticked promotions were made for; another starts with none.
const QString PromotedForKey = QStringLiteral("plan/promotedFor");

// Room around a column's widest text, in twips, and the least it narrows
// to where the screen is short of room for every column.
constexpr double CellPadding = 270, LeastCellPadding = 90;
// The column of the grade's name, which cuts it short where even that is
// not enough.
constexpr int GradeColumn = 3;

int clamped(const ui::Field *field, int from, int to)
{
    return num::wholeWithin(num::read(field->value()), from, to);
}

// The position a plan starts from, as its ticks are remembered for it.
QString positionKey(const model::Selection &position)
{
    return QStringLiteral("%1:%2:%3:%4:%5")
        .arg(position.edition->settingsKey)
        .arg(position.groupCode)
        .arg(position.categoryCode)
        .arg(position.gradeCode)
        .arg(position.stepIndex);
}

ui::Field *wholeNumberField(QWidget *parent, const char *name, const QString &spokenName)
{
    auto *field = new ui::Field(parent, QString::fromLatin1(name));
    field->setKeySet(keys::WholeNumbers);
    field->setOnClick(ui::Field::OnClick::SelectAll);
    field->setAlignment(Qt::AlignCenter);
    ui::fixWidth(field, 720);
    ui::nameAfter(field, {spokenName});
    return field;
}

// A label as high as its font, plus `extra` pixels at the designed size,
// and as wide as `width` twips, at every size of the zoom.
void fixToFont(ui::Label *label, double width, int extra)
{
    ui::fixWidth(label, width);
    const auto fitHeight = [label, extra] {
        label->setFixedHeight(label->sizeHint().height() + int(std::lround(extra * ui::zoom::factor())));
    };
    fitHeight();
    ui::zoom::onChange(label, fitHeight);
}

// A space between inputs, `width` twips wide at every size of the zoom.
void addGap(QBoxLayout *layout, QWidget *window, double width)
{
    auto *gap = new QSpacerItem(ui::px(width), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    layout->addSpacerItem(gap);
    ui::zoom::onChange(window, [layout, gap, width] {
        gap->changeSize(ui::px(width), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        layout->invalidate();
    });
}

ui::Label *caption(QWidget *parent, const QString &text)
{
    auto *label = new ui::Label(parent, QString(), text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

ui::Label *figure(QWidget *parent, const char *name, const QString &heading)
{
    auto *label = new ui::Label(parent, QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setProperty("figure", true);
    // A fixed size: a new figure then redraws the label without laying the
    // window out again.
    fixToFont(label, 1800, 6);
    label->makeFigure({heading});
    copying::copyOnDoubleClick(label);
    return label;
}

} // namespace

FormPlan::FormPlan(const model::Selection &start, const QDateTime &now, QWidget *parent)
    : QWidget(parent, Qt::Window), m_start(start), m_now(now), m_today(hijri::fromGregorian(now.date()))
{
    setObjectName(QStringLiteral("FormPlan"));
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    restoreInputs();
    follow(start);
    m_opened = true;
}

FormPlan::~FormPlan()
{
    ui::silenceChildren(this);
    delete m_compare;
}

void FormPlan::createControls()
{
    // The window's controls scroll as one where the screen is too small for
    // them at a large size; otherwise only the table scrolls. The buttons
    // stay under them, always in view.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("PlanArea"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(area);
    auto *body = new QWidget(area);
    body->setObjectName(QStringLiteral("PlanBody"));
    auto *layout = new QVBoxLayout(body);

    PlanPosition = new ui::Label(this, QStringLiteral("PlanPosition"));
    QFont bold = PlanPosition->font();
    bold.setBold(true);
    PlanPosition->setFont(bold);
    fixToFont(PlanPosition, 11400, 4); // a new position lays nothing out
    layout->addWidget(PlanPosition);

    // The inputs, reading right to left: the service so far, the years to
    // plan and the cost-of-living rate.
    auto *inputs = new QHBoxLayout;
    PlanServiceYears = wholeNumberField(this, "PlanServiceYears", QStringLiteral("سنوات الخدمة حتى الآن"));
    PlanServiceMonths = wholeNumberField(this, "PlanServiceMonths", QStringLiteral("أشهر الخدمة حتى الآن"));
    PlanYears = wholeNumberField(this, "PlanYears", QStringLiteral("عدد سنوات الخطة"));
    PlanYears->setToolTip(QStringLiteral("من 1 إلى 40 سنة، تبدأ بالسنة الحالية، ومع تاريخ الميلاد حتى سنة التقاعد"));
    PlanRate = new ui::DropList(this, QStringLiteral("PlanRate"));
    for (int percent : {5, 10, 15})
        PlanRate->addEntry(QStringLiteral("%1%").arg(percent), percent);
    ui::nameAfter(PlanRate, {QStringLiteral("نسبة بدل الغلاء")});
    inputs->addWidget(caption(this, QStringLiteral("مدة الخدمة حتى الآن:")));
    inputs->addWidget(PlanServiceYears);
    inputs->addWidget(caption(this, QStringLiteral("سنة و")));
    inputs->addWidget(PlanServiceMonths);
    inputs->addWidget(caption(this, QStringLiteral("شهر")));
    addGap(inputs, this, 360);
    inputs->addWidget(caption(this, QStringLiteral("عدد السنوات:")));
    inputs->addWidget(PlanYears);
    PlanYearsLimit = new ui::Label(this, QStringLiteral("PlanYearsLimit"));
    inputs->addWidget(PlanYearsLimit);
    addGap(inputs, this, 360);
    inputs->addWidget(caption(this, QStringLiteral("نسبة بدل الغلاء:")));
    inputs->addWidget(PlanRate);
    inputs->addStretch();
    layout->addLayout(inputs);

    // The dates, reading right to left: birth, which sets the plan's end at
    // retirement, and appointment, which sets the service so far; each with
    // its calendar and the same day in the other calendar beside it, and
    // under them why what the field holds is not taken.
    auto *dates = new QGridLayout;
    PlanBirthDate = dateField(this, "PlanBirthDate", QStringLiteral("تاريخ الميلاد"));
    PlanBirthCalendar = calendarList(this, "PlanBirthCalendar", QStringLiteral("تقويم تاريخ الميلاد"));
    PlanBirthGregorian = new ui::Label(this, QStringLiteral("PlanBirthGregorian"));
    fixToFont(PlanBirthGregorian, 1800, 0);
    PlanBirthNote = new ui::Label(this, QStringLiteral("PlanBirthNote"));
    PlanHireDate = dateField(this, "PlanHireDate", QStringLiteral("تاريخ التعيين"));
    PlanHireCalendar = calendarList(this, "PlanHireCalendar", QStringLiteral("تقويم تاريخ التعيين"));
    PlanHireGregorian = new ui::Label(this, QStringLiteral("PlanHireGregorian"));
    fixToFont(PlanHireGregorian, 1800, 0);
    PlanHireNote = new ui::Label(this, QStringLiteral("PlanHireNote"));
    for (ui::Label *note : {PlanBirthNote, PlanHireNote}) {
        // A line kept for the note, so that one coming or going moves
        // nothing; its text has the room under its date, whatever its length.
        note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        const auto fitHeight = [note] { note->setFixedHeight(note->fontMetrics().height()); };
        fitHeight();
        ui::zoom::onChange(note, fitHeight);
    }
    dates->addWidget(caption(this, QStringLiteral("تاريخ الميلاد:")), 0, 0);
    dates->addWidget(PlanBirthDate, 0, 1);
    dates->addWidget(PlanBirthCalendar, 0, 2);
    dates->addWidget(PlanBirthGregorian, 0, 3);
    auto *gap = new QSpacerItem(ui::px(360), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    dates->addItem(gap, 0, 4);
    ui::zoom::onChange(this, [dates, gap] {
        gap->changeSize(ui::px(360), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        dates->invalidate();
    });
    dates->addWidget(caption(this, QStringLiteral("تاريخ التعيين:")), 0, 5);
    dates->addWidget(PlanHireDate, 0, 6);
    dates->addWidget(PlanHireCalendar, 0, 7);
    dates->addWidget(PlanHireGregorian, 0, 8);
    dates->setColumnStretch(9, 1);
    dates->addWidget(PlanBirthNote, 1, 0, 1, 5);
    dates->addWidget(PlanHireNote, 1, 5, 1, 5);
    dates->setVerticalSpacing(0);
    layout->addLayout(dates);

    PlanNoPromotion = new ui::Label(this, QStringLiteral("PlanNoPromotion"));
    layout->addWidget(PlanNoPromotion);
    PlanYearStart = new ui::Label(this, QStringLiteral("PlanYearStart"));
    PlanYearStart->setWordWrap(true);
    layout->addWidget(PlanYearStart);
    PlanLawNote = new ui::Label(this, QStringLiteral("PlanLawNote"));
    PlanLawNote->setWordWrap(true);
    layout->addWidget(PlanLawNote);

    planModel = new PlanModel(this);
    PlanTable = new QTableView(this);
    PlanTable->setObjectName(QStringLiteral("PlanTable"));
    PlanTable->setModel(planModel);
    ui::setUpFigureTable(PlanTable, QStringLiteral("جدول الخطة الوظيفية"));
    PlanTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    PlanTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // A heading goes on two lines where the columns are short of room.
    PlanTable->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    PlanTable->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    layout->addWidget(PlanTable, 1);

    // The summary under the table.
    auto *summary = new QGridLayout;
    const QString lastBasic = QStringLiteral("آخر راتب أساسي");
    const QString totalNet = QStringLiteral("مجموع الصافي خلال المدة");
    const QString pension = QStringLiteral("الراتب التقاعدي في نهاية المدة");
    PlanLastBasic = figure(this, "PlanLastBasic", lastBasic);
    PlanTotalNet = figure(this, "PlanTotalNet", totalNet);
    PlanPension = figure(this, "PlanPension", pension);
    summary->addWidget(caption(this, lastBasic), 0, 0);
    summary->addWidget(PlanLastBasic, 0, 1);
    summary->addWidget(caption(this, totalNet), 0, 2);
    summary->addWidget(PlanTotalNet, 0, 3);
    summary->addWidget(caption(this, pension), 0, 4);
    summary->addWidget(PlanPension, 0, 5);
    summary->setColumnStretch(6, 1);
    PlanServiceAtEnd = new ui::Label(this, QStringLiteral("PlanServiceAtEnd"));
    fixToFont(PlanServiceAtEnd, 11400, 0);
    summary->addWidget(PlanServiceAtEnd, 1, 0, 1, 7);
    PlanNoPension = new ui::Label(this, QStringLiteral("PlanNoPension"));
    PlanNoPension->setWordWrap(true);
    summary->addWidget(PlanNoPension, 2, 0, 1, 7);
    PlanRetirementDay = new ui::Label(this, QStringLiteral("PlanRetirementDay"));
    PlanRetirementDay->setWordWrap(true);
    summary->addWidget(PlanRetirementDay, 3, 0, 1, 7);
    layout->addLayout(summary);

    auto *buttons = new QHBoxLayout;
    PlanCompare = new QPushButton(QStringLiteral("مقارنة وظيفتين"), this);
    PlanCompare->setObjectName(QStringLiteral("PlanCompare"));
    buttons->addWidget(PlanCompare);
    buttons->addStretch();
    const exporting::Actions actions =
        exporting::offer({PlanTable}, {[this] { return table(); }, [this] { return what(); }});
    const exporting::Buttons tableButtons = exporting::addButtons(this, buttons, QStringLiteral("Plan"), actions);
    PlanCopy = tableButtons.copy;
    PlanSave = tableButtons.save;
    PlanPrint = tableButtons.print;
    area->setWidget(body);
    const QMargins margins = layout->contentsMargins();
    buttons->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    outer->addLayout(buttons);

    for (ui::Field *field : {PlanServiceYears, PlanServiceMonths, PlanYears})
        connect(field, &ui::Field::changed, this, [this] { replan(); });
    // A number out of range is shown as the one used once the field is left.
    const auto showUsed = [](ui::Field *field, int from, int to) {
        connect(field, &QLineEdit::editingFinished, field,
                [field, from, to] { field->setValue(QString::number(clamped(field, from, to))); });
    };
    showUsed(PlanServiceYears, 0, MaxServiceYears);
    showUsed(PlanServiceMonths, 0, MaxServiceMonths);
    // The years stop at retirement where the birth date gives it.
    connect(PlanYears, &QLineEdit::editingFinished, PlanYears, [this] {
        PlanYears->setValue(QString::number(clamped(PlanYears, plan::MinYears, plan::mostYears(input()))));
    });
    // Another calendar reads the same text anew.
    connect(PlanBirthDate, &ui::Field::changed, this, &FormPlan::birthDateChanged);
    connect(PlanBirthCalendar, &ui::DropList::selected, this, &FormPlan::birthDateChanged);
    connect(PlanHireDate, &ui::Field::changed, this, &FormPlan::hireDateChanged);
    connect(PlanHireCalendar, &ui::DropList::selected, this, &FormPlan::hireDateChanged);
    connect(PlanRate, &ui::DropList::selected, this, [this] { replan(); });
    connect(planModel, &PlanModel::promotionSet, this, &FormPlan::promotionSet);
    connect(PlanCompare, &QPushButton::clicked, this, &FormPlan::openComparison);

    ui::escapeCloses(this);
    // The number fields refuse Escape as a key of their own, as the main
    // window's do; here Escape closes the planner from a field too.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The window opens and grows as far as the screen allows, the table
    // scrolling within it.
    ui::zoom::resizeWithin(this, QSize(ui::px(17400), ui::px(9600)));
    // The window grows as the user left it; the columns fit their texts in
    // the new font.
    ui::zoom::onChange(this, [this](double growth) {
        ui::zoom::resizeWithin(this, (QSizeF(size()) * growth).toSize());
        m_fittedCategory = {nullptr, -1, -1};
        fitColumns();
    });
}

// The inputs as last left, each held within what the planner takes and
// shown as it is used.
void FormPlan::restoreInputs()
{
    const QSignalBlocker quietYears(PlanServiceYears), quietMonths(PlanServiceMonths), quietPlan(PlanYears);
    PlanServiceYears->setValue(QString::number(remembered::number(ServiceYearsKey, 0, 0, MaxServiceYears)));
    PlanServiceMonths->setValue(QString::number(remembered::number(ServiceMonthsKey, 0, 0, MaxServiceMonths)));
    if (remembered::contains(YearsKey))
        PlanYears->setValue(
            QString::number(remembered::number(YearsKey, plan::MinYears, plan::MinYears, plan::MaxYears)));
    if (remembered::text(PromotedForKey) == positionKey(m_start)) {
        const int present = plan::payYearOf(m_start, m_today).year;
        m_promotedYears = remembered::numbers(PromotedYearsKey, present, present + plan::MaxYears);
    }
    // The dates as the plan took them, each in its calendar (Hijri where
    // none is remembered).
    const QSignalBlocker quietBirth(PlanBirthDate), quietHire(PlanHireDate);
    PlanBirthCalendar->showRow(remembered::number(BirthCalendarKey, 0, 0, 1));
    PlanHireCalendar->showRow(remembered::number(HireCalendarKey, 0, 0, 1));
    PlanBirthDate->setValue(remembered::text(BirthDateKey));
    PlanHireDate->setValue(remembered::text(HireDateKey));
    m_birth.calendar = calendarOf(PlanBirthCalendar);
    m_hire.calendar = calendarOf(PlanHireCalendar);
    readDate(Dated::Birth);
    readDate(Dated::Hire);
}

// The inputs as the plan uses them, remembered as they change.
void FormPlan::saveInputs() const
{
    const auto kept = [this](const QString &key) { return m_opened || remembered::contains(key); };
    const auto number = [&](const QString &key, int value) {
        if (kept(key))
            remembered::setNumber(key, value);
    };
    const auto text = [&](const QString &key, const QString &value) {
        if (kept(key))
            remembered::setText(key, value);
    };
    number(ServiceYearsKey, clamped(PlanServiceYears, 0, MaxServiceYears));
    number(ServiceMonthsKey, clamped(PlanServiceMonths, 0, MaxServiceMonths));
    if (!PlanYears->value().isEmpty())
        number(YearsKey, clamped(PlanYears, plan::MinYears, plan::MaxYears));
    if (kept(PromotedYearsKey))
        remembered::setNumbers(PromotedYearsKey, m_promotedYears);
    text(PromotedForKey, positionKey(m_start));
    text(BirthDateKey, m_birth.text);
    number(BirthCalendarKey, int(m_birth.calendar));
    text(HireDateKey, m_hire.text);
    number(HireCalendarKey, int(m_hire.calendar));
}

void FormPlan::follow(const model::Selection &start)
{
    // Ticks are made for one position.
    if (positionKey(start) != positionKey(m_start))
        m_promotedYears.clear();
    m_start = start;
    if (PlanYears->value().isEmpty()) {
        const QSignalBlocker quiet(PlanYears);
        PlanYears->setValue(QString::number(plan::defaultYears(start)));
    }
    // The rate is the plan's own, starting from the main window's each time
    // the plan follows it.
    PlanRate->showRow(PlanRate->findData(start.costOfLivingPercent));
    PlanRate->setEnabled(start.costOfLivingApplies());
    PlanRate->setToolTip(start.costOfLivingApplies()
                             ? QStringLiteral("نسبة بدل الغلاء في هذه الخطة، تبدأ بنسبة النافذة الرئيسية")
                             : start.table().noCostOfLiving.toString());

    PlanPosition->setCaption(plan::positionText(start));
    setWindowTitle(QStringLiteral("التخطيط الوظيفي - ") + plan::placeName(start));
    replan();
    fitColumns();
}

plan::Input FormPlan::input() const
{
    plan::Input in;
    in.start = m_start;
    in.start.costOfLivingPercent = PlanRate->code(PlanRate->selectedRow());
    in.today = m_today;
    in.serviceYears = clamped(PlanServiceYears, 0, MaxServiceYears);
    in.serviceMonths = clamped(PlanServiceMonths, 0, MaxServiceMonths);
    in.birth = m_birth.day;
    in.hired = m_hire.day;
    in.years = clamped(PlanYears, plan::MinYears, plan::mostYears(in));
    in.promotedYears = m_promotedYears;
    return in;
}

void FormPlan::replan()
{
    const plan::Input in = input();
    m_plan = plan::careerPlan(in);
    saveInputs();
    // The years field shows the rows planned once it is left, and beside it
    // what limits them: the year of retirement, or the longest plan.
    const int rows = int(m_plan.rows.size());
    const int asked = PlanYears->value().isEmpty() ? rows : num::wholeWithin(num::read(PlanYears->value()), 0, 1000);
    const std::optional<int> toRetirement = plan::yearsToRetirement(in);
    PlanYearsLimit->setCaption(toRetirement && rows == *toRetirement
                                   ? QStringLiteral("حتى سنة التقاعد")
                               : asked > rows ? QStringLiteral("%1 على الأكثر").arg(counting::years(plan::MaxYears))
                                              : QString());
    if (!PlanYears->hasFocus() && rows > 0 && asked != rows) {
        const QSignalBlocker quiet(PlanYears);
        PlanYears->setValue(QString::number(rows));
    }
    PlanNoPromotion->setCaption(m_plan.noPromotion);
    PlanNoPromotion->setVisible(!m_plan.noPromotion.isEmpty());
    PlanYearStart->setCaption(m_plan.incrementDay);
    PlanLawNote->setCaption(m_plan.lawNote);
    PlanLawNote->setVisible(!m_plan.lawNote.isEmpty());
    PlanRetirementDay->setCaption(m_plan.retirementDay);
    PlanRetirementDay->setVisible(!m_plan.retirementDay.isEmpty());
    planModel->show(m_plan, plan::planHeadings(m_start));
    ui::showFigure(PlanLastBasic, m_plan.lastBasic);
    ui::showFigure(PlanTotalNet, m_plan.totalNet);
    if (m_plan.noPension.isEmpty())
        ui::showFigure(PlanPension, m_plan.pension);
    else
        ui::showFigure(PlanPension, QStringLiteral("لا معاش"), m_plan.noPension);
    PlanNoPension->setCaption(m_plan.noPension);
    PlanNoPension->setVisible(!m_plan.noPension.isEmpty());
    const QString end = plan::serviceAtEndLine(m_plan);
    PlanServiceAtEnd->setCaption(end.isEmpty() ? end : end + QStringLiteral("؛ ") + m_plan.pensionCounted);
}

// Each column as wide as its heading or the widest text it can hold, worked
// out from the texts' widths rather than from every row's, once for each
// category; together no wider than the widest window the screen holds, so
// that every column, the ticks of the promotions too, is seen whole.
void FormPlan::fitColumns()
{
    const std::tuple<const editions::Edition *, int, qint16> category{m_start.edition, m_start.groupCode,
                                                                      m_start.categoryCode};
    if (m_fittedCategory == category)
        return; // the widths depend on the places the plan may name and the headings only
    m_fittedCategory = category;
    const QFontMetrics cells(PlanTable->font());
    QHeaderView *header = PlanTable->horizontalHeader();
    const QFontMetrics headings(header->font());
    QString widestGrade;
    for (const QString &place : plan::placeNames(m_start))
        if (cells.horizontalAdvance(place) > cells.horizontalAdvance(widestGrade))
            widestGrade = place;
    QStringList widest{QStringLiteral("0000"),      QStringLiteral("0000/00/00"), QStringLiteral("0000-00-00"),
                             widestGrade,                 QStringLiteral("00"),         QStringLiteral("00000"),
                             QStringLiteral("0000"),      QStringLiteral("0000.00"),    QStringLiteral("00000.00"),
                             QStringLiteral("00000.00"),  QStringLiteral("000000.00")};
    const QStringList titles = plan::planHeadings(m_start);
    widest << QStringLiteral("00") + titles.last(); // the tick's box and its caption

    // What the window holds around the columns: the margins, the table's
    // frame and its scroll bar; the room for them leaves out the scroll bar
    // of the window's body too, which shows where the screen is short.
    const QMargins margins = PlanTable->parentWidget()->layout()->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, PlanTable);
    const int around = margins.left() + margins.right() + 2 * PlanTable->frameWidth() + scrollBar;
    const int widestWindow = screen() ? screen()->availableGeometry().width() - (frameGeometry().width() - width())
                                      : width();
    // The header's own least width of a column, as its font gives it, while
    // every column fits at it.
    header->setMinimumSectionSize(-1);
    const int leastColumn = header->minimumSectionSize();
    const planColumns::Widths fitted = planColumns::fit(
        widest, titles, cells, headings,
        {widestWindow - around - scrollBar, ui::px(CellPadding), ui::px(LeastCellPadding), leastColumn, GradeColumn});
    const int narrowest = *std::min_element(fitted.columns.begin(), fitted.columns.end());
    header->setMinimumSectionSize(std::min(leastColumn, narrowest));
    for (int c = 0; c < int(fitted.columns.size()); ++c)
        if (PlanTable->columnWidth(c) != fitted.columns[std::size_t(c)])
            PlanTable->setColumnWidth(c, fitted.columns[std::size_t(c)]);
    header->setMinimumHeight(fitted.headingsWrap ? header->sizeHint().height() + headings.lineSpacing() : 0);

    // The window widens to show every column (a teacher's rank and level
    // take a wide one), as far as the screen allows.
    int wanted = around;
    for (int width : fitted.columns)
        wanted += width;
    if (width() < wanted)
        ui::zoom::resizeWithin(this, QSize(wanted, height()));
}

void FormPlan::promotionSet(int year, bool promoted)
{
    m_promotedYears.erase(std::remove(m_promotedYears.begin(), m_promotedYears.end(), year), m_promotedYears.end());
    if (promoted)
        m_promotedYears.push_back(year);
    replan();
}

exporting::Table FormPlan::table() const
{
    const model::Selection planned = input().start;
    exporting::Table table = plan::planTable(planned, m_plan);
    table.about = plan::planSummary(m_plan, input())
                  + exporting::aboutLines(plan::sourceOf(planned, QDateTime::currentDateTime(), plan::Years::Several));
    return table;
}

QString FormPlan::what() const
{
    return QStringLiteral("التخطيط الوظيفي ") + plan::placeName(m_start);
}

void FormPlan::openComparison()
{
    if (!m_compare)
        m_compare = new FormCompare(m_start, m_now);
    m_compare->show();
    m_compare->raise();
    m_compare->activateWindow();
}
