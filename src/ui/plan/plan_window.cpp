#include "ui/plan/plan_window.h"

#include "core/catalogue/catalogue.h"
#include "core/numbers/keyfilter.h"
#include "core/numbers/numbers.h"
#include "core/numbers/texts.h"
#include "ui/controls/controls.h"
#include "ui/controls/figures.h"
#include "ui/output/clipboard.h"
#include "ui/plan/compare_window.h"
#include "core/plan/plan_tables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Where the planner's inputs are remembered.
const QString ServiceYearsKey = QStringLiteral("plan/serviceYears");
const QString ServiceMonthsKey = QStringLiteral("plan/serviceMonths");
const QString YearsKey = QStringLiteral("plan/years");
const QString PromotedYearsKey = QStringLiteral("plan/promotedYears");

// The service a user may give: up to 45 years and 11 months.
constexpr int MaxServiceYears = 45;
constexpr int MaxServiceMonths = 11;

const QString PresentYear = QStringLiteral("السنة الحالية: ترقية هذه السنة تُختار في النافذة الرئيسية");
const QString NoHigherGrade = QStringLiteral("لا مرتبة أو مستوى أعلى للترقية إليه");

int clamped(const ui::Field *field, int from, int to)
{
    return std::clamp(int(num::read(field->value())), from, to);
}

ui::Field *wholeNumberField(QWidget *parent, const char *name, const QString &spokenName)
{
    auto *field = new ui::Field(parent, QString::fromLatin1(name));
    field->setKeySet(keys::WholeNumbers);
    field->setOnClick(ui::Field::OnClick::SelectAll);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(48);
    ui::nameAfter(field, {spokenName});
    return field;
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
    label->setMinimumWidth(110);
    label->makeFigure({heading});
    copying::copyOnDoubleClick(label);
    return label;
}

} // namespace

FormPlan::FormPlan(const model::Selection &start, const QDateTime &now, QWidget *parent)
    : QWidget(parent, Qt::Window), m_start(start), m_now(now), m_today(hijri::fromGregorian(now.date()))
{
    setObjectName(QStringLiteral("FormPlan"));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    restoreInputs();
    follow(start);
}

FormPlan::~FormPlan()
{
    delete m_compare;
}

void FormPlan::createControls()
{
    auto *layout = new QVBoxLayout(this);

    PlanPosition = new ui::Label(this, QStringLiteral("PlanPosition"));
    QFont bold = PlanPosition->font();
    bold.setBold(true);
    PlanPosition->setFont(bold);
    layout->addWidget(PlanPosition);

    // The inputs, reading right to left: the service so far, the years to
    // plan and the cost-of-living rate.
    auto *inputs = new QHBoxLayout;
    PlanServiceYears = wholeNumberField(this, "PlanServiceYears", QStringLiteral("سنوات الخدمة حتى الآن"));
    PlanServiceMonths = wholeNumberField(this, "PlanServiceMonths", QStringLiteral("أشهر الخدمة حتى الآن"));
    PlanYears = wholeNumberField(this, "PlanYears", QStringLiteral("عدد سنوات الخطة"));
    PlanYears->setToolTip(QStringLiteral("من 1 إلى 40 سنة، تبدأ بالسنة الحالية"));
    PlanRate = new ui::DropList(this, QStringLiteral("PlanRate"));
    for (int percent : {5, 10, 15})
        PlanRate->addEntry(QStringLiteral("%1%").arg(percent), percent);
    ui::nameAfter(PlanRate, {QStringLiteral("نسبة بدل الغلاء")});
    inputs->addWidget(caption(this, QStringLiteral("مدة الخدمة حتى الآن:")));
    inputs->addWidget(PlanServiceYears);
    inputs->addWidget(caption(this, QStringLiteral("سنة و")));
    inputs->addWidget(PlanServiceMonths);
    inputs->addWidget(caption(this, QStringLiteral("شهر")));
    inputs->addSpacing(24);
    inputs->addWidget(caption(this, QStringLiteral("عدد السنوات:")));
    inputs->addWidget(PlanYears);
    inputs->addSpacing(24);
    inputs->addWidget(caption(this, QStringLiteral("نسبة بدل الغلاء:")));
    inputs->addWidget(PlanRate);
    inputs->addStretch();
    layout->addLayout(inputs);

    PlanNoPromotion = new ui::Label(this, QStringLiteral("PlanNoPromotion"));
    layout->addWidget(PlanNoPromotion);

    PlanTable = new QTableWidget(0, ColumnCount, this);
    PlanTable->setObjectName(QStringLiteral("PlanTable"));
    PlanTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PlanTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    PlanTable->setSelectionMode(QAbstractItemView::SingleSelection);
    PlanTable->verticalHeader()->hide();
    PlanTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    PlanTable->horizontalHeader()->setStretchLastSection(true);
    ui::nameAfter(PlanTable, {QStringLiteral("جدول الخطة الوظيفية")});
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
    summary->addWidget(PlanServiceAtEnd, 1, 4, 1, 3);
    layout->addLayout(summary);

    auto *buttons = new QHBoxLayout;
    PlanCompare = new QPushButton(QStringLiteral("مقارنة وظيفتين"), this);
    PlanCompare->setObjectName(QStringLiteral("PlanCompare"));
    buttons->addWidget(PlanCompare);
    buttons->addStretch();
    layout->addLayout(buttons);

    for (ui::Field *field : {PlanServiceYears, PlanServiceMonths, PlanYears})
        connect(field, &ui::Field::changed, this, [this] {
            saveInputs();
            replan();
        });
    // A number out of range is shown as the one used once the field is left.
    const auto showUsed = [](ui::Field *field, int from, int to) {
        connect(field, &QLineEdit::editingFinished, field,
                [field, from, to] { field->setValue(QString::number(clamped(field, from, to))); });
    };
    showUsed(PlanServiceYears, 0, MaxServiceYears);
    showUsed(PlanServiceMonths, 0, MaxServiceMonths);
    showUsed(PlanYears, plan::MinYears, plan::MaxYears);
    connect(PlanRate, &ui::DropList::selected, this, [this] { replan(); });
    connect(PlanTable, &QTableWidget::itemChanged, this, &FormPlan::promotionTicked);
    connect(PlanCompare, &QPushButton::clicked, this, &FormPlan::openComparison);

    resize(1160, 640);
}

void FormPlan::restoreInputs()
{
    const QSettings settings;
    const QSignalBlocker quietYears(PlanServiceYears), quietMonths(PlanServiceMonths), quietPlan(PlanYears);
    PlanServiceYears->setValue(QString::number(settings.value(ServiceYearsKey, 0).toInt()));
    PlanServiceMonths->setValue(QString::number(settings.value(ServiceMonthsKey, 0).toInt()));
    if (settings.contains(YearsKey))
        PlanYears->setValue(QString::number(settings.value(YearsKey).toInt()));
    for (const QVariant &year : settings.value(PromotedYearsKey).toList())
        m_promotedYears.push_back(year.toInt());
}

void FormPlan::saveInputs() const
{
    QSettings settings;
    settings.setValue(ServiceYearsKey, clamped(PlanServiceYears, 0, MaxServiceYears));
    settings.setValue(ServiceMonthsKey, clamped(PlanServiceMonths, 0, MaxServiceMonths));
    if (!PlanYears->value().isEmpty())
        settings.setValue(YearsKey, clamped(PlanYears, plan::MinYears, plan::MaxYears));
    QVariantList years;
    for (int year : m_promotedYears)
        years << year;
    settings.setValue(PromotedYearsKey, years);
}

void FormPlan::follow(const model::Selection &start)
{
    m_start = start;
    if (PlanYears->value().isEmpty()) {
        const QSignalBlocker quiet(PlanYears);
        PlanYears->setValue(QString::number(plan::defaultYears(start)));
    }
    PlanRate->selectRow(PlanRate->findData(start.costOfLivingPercent));
    const bool noCostOfLiving = start.onScale1432();
    PlanRate->setEnabled(!noCostOfLiving);
    PlanRate->setToolTip(noCostOfLiving ? cat::kNoCostOfLivingOn1432.toString() : QString());

    const auto grades = cat::gradesOf(start.categoryCode);
    const QString grade = start.gradePosition >= 0 && start.gradePosition < int(grades.size())
                              ? grades[std::size_t(start.gradePosition)].text.toString()
                              : QString();
    const QString position = plan::positionText(start);
    PlanPosition->setCaption(position);
    setWindowTitle(QStringLiteral("التخطيط الوظيفي - ") + grade);
    replan();
}

plan::Input FormPlan::input() const
{
    plan::Input in;
    in.start = m_start;
    in.start.costOfLivingPercent = PlanRate->code(PlanRate->selectedRow());
    in.today = m_today;
    in.serviceYears = clamped(PlanServiceYears, 0, MaxServiceYears);
    in.serviceMonths = clamped(PlanServiceMonths, 0, MaxServiceMonths);
    in.years = clamped(PlanYears, plan::MinYears, plan::MaxYears);
    in.promotedYears = m_promotedYears;
    return in;
}

void FormPlan::replan()
{
    m_plan = plan::careerPlan(input());
    PlanNoPromotion->setCaption(m_plan.noPromotion);
    PlanNoPromotion->setVisible(!m_plan.noPromotion.isEmpty());
    fillTable();
    ui::showFigure(PlanLastBasic, m_plan.lastBasic);
    ui::showFigure(PlanTotalNet, m_plan.totalNet);
    ui::showFigure(PlanPension, m_plan.pension);
    PlanServiceAtEnd->setCaption(m_plan.rows.empty() ? QString()
                                                     : QStringLiteral("مدة الخدمة في ") + m_plan.rows.back().muharram
                                                           + QStringLiteral("هـ: ") + m_plan.serviceAtEnd);
}

void FormPlan::fillTable()
{
    m_filling = true;
    PlanTable->setHorizontalHeaderLabels(plan::planHeadings(m_start));
    PlanTable->setRowCount(int(m_plan.rows.size()));
    for (int r = 0; r < int(m_plan.rows.size()); ++r) {
        const plan::Row &row = m_plan.rows[std::size_t(r)];
        const std::vector<calc::Figure> cells = plan::planCells(row);
        for (int c = 0; c < Promotion; ++c) {
            auto *item = new QTableWidgetItem(cells[std::size_t(c)].text);
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            const QString &how = cells[std::size_t(c)].how;
            if (!how.isEmpty()) {
                item->setToolTip(calc::toolTipOf(how));
                item->setData(Qt::AccessibleDescriptionRole, how);
            }
            PlanTable->setItem(r, c, item);
        }
        for (int c : {Grade, Step})
            if (!row.note.isEmpty())
                PlanTable->item(r, c)->setToolTip(row.note);

        auto *tick = new QTableWidgetItem(QStringLiteral("ترقية"));
        tick->setCheckState(row.promoted ? Qt::Checked : Qt::Unchecked);
        tick->setFlags(row.promotable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                                      : Qt::ItemIsSelectable);
        tick->setData(Qt::UserRole, row.year);
        tick->setToolTip(row.promotable          ? row.note
                         : !m_plan.noPromotion.isEmpty() ? m_plan.noPromotion
                         : r == 0                ? PresentYear
                                                 : NoHigherGrade);
        PlanTable->setItem(r, Promotion, tick);
    }
    m_filling = false;
}

void FormPlan::promotionTicked(QTableWidgetItem *item)
{
    if (m_filling || item->column() != Promotion)
        return;
    const int year = item->data(Qt::UserRole).toInt();
    m_promotedYears.erase(std::remove(m_promotedYears.begin(), m_promotedYears.end(), year), m_promotedYears.end());
    if (item->checkState() == Qt::Checked)
        m_promotedYears.push_back(year);
    saveInputs();
    // Refilled once the view has finished with the tick's item.
    QMetaObject::invokeMethod(this, [this] { replan(); }, Qt::QueuedConnection);
}

exporting::Table FormPlan::table() const
{
    return plan::planTable(m_start, m_plan);
}

void FormPlan::openComparison()
{
    if (!m_compare)
        m_compare = new FormCompare(m_start, m_now);
    m_compare->show();
    m_compare->raise();
    m_compare->activateWindow();
}
