#include "ui/main/end_of_service_panel.h"

#include "core/calc/end_of_service.h"
#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"
#include "ui/controls/figures.h"
#include "ui/main/panel_builders.h"

#include <QCheckBox>

using namespace build;
using ui::place;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame7", u"مكافأة نهاية الخدمة", 3720, 2775, 2880};

// The three variants share one box in the panel, and in it one grid: a
// heading across the box, and rows of a caption on the right with its
// figure or field on the left, one under the other.
constexpr double BoxLeft = 60, BoxTop = 255, BoxWidth = 2655, BoxHeight = 2550;
constexpr Column Across{0, BoxWidth};
constexpr double RowPitch = 360;

// The general civil service: the leave balance under its heading, then
// the rows of the gratuity, the leave compensation and the total.
constexpr double BalanceHeadingTop = 60, BalanceTop = 360, CivilRowsTop = 885;
constexpr Column Balance{780, 1095};
constexpr double CivilHeadingHeight = 270, BalanceHeight = 330, CivilRowHeight = 300;
// The captions stand at the right edge as wide as their longest needs, and
// the figures take the rest of the row.
constexpr Column CivilCaption{1245, 1410}, CivilValue{60, 1140};

// The workers: the service heading across the top over its years and
// months, each a caption and a field, right to left; the rows of the basic
// salary, the leave balance, the compensation and the net; the resignation
// box at the bottom.
constexpr double ServiceTop = 0, ServiceRow = 270, WorkerRowsTop = 675, ResignedTop = 2160;
constexpr Column YearsCaption{2055, 570}, Years{1395, 645}, MonthsCaption{735, 570}, Months{60, 645};
constexpr Column Resigned{60, 2595};
constexpr double ServiceHeight = 255, WorkerRowHeight = 315, ResignedHeight = 330;
constexpr Column WorkerCaption{1140, 1515}, WorkerValue{60, 1035};

// The teachers: the years of service heading over its list, the gratuity
// heading over its figure.
constexpr double TeacherYearsTop = 300, TeacherListTop = 600, TeacherGratuityTop = 1125, TeacherFigureTop = 1425;
constexpr Column TeacherYears{900, 855}, TeacherGratuity{480, 1695};
constexpr double TeacherHeadingHeight = 270, TeacherBoxHeight = 330;

// A row, top to bottom: its caption and the figure or the (whole number)
// field it heads.
struct Row {
    const char *caption;
    const char16_t *text;
    const char *value;
    ui::Label *EndOfServicePanel::*figure;
    ui::Field *EndOfServicePanel::*field;
};
constexpr std::array<Row, 3> CivilRows{{
    {"Label22", u"مكافأة نهاية الخدمة", "Label27", &EndOfServicePanel::Label27, nullptr},
    {"Label26", u"تعويض الإجازات", "Label28", &EndOfServicePanel::Label28, nullptr},
    {"Label25", u"المجموع", "Label24", &EndOfServicePanel::Label24, nullptr},
}};
constexpr std::array<Row, 4> WorkerRows{{
    {"Label022", u"الراتب الأساسي", "Label027", &EndOfServicePanel::Label027, nullptr},
    {"Label42", u"رصيد الإجازات بالأيام", "Text10", nullptr, &EndOfServicePanel::Text10},
    {"Label46", u"تعويض الإجازات", "Label43", &EndOfServicePanel::Label43, nullptr},
    {"Label026", u"صافي الاستحقاق", "Label028", &EndOfServicePanel::Label028, nullptr},
}};

} // namespace

EndOfServicePanel::EndOfServicePanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget **variants[] = {&Picture1, &Picture2, &Picture3};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QWidget(this);
        box->setObjectName(QStringLiteral("Picture%1").arg(i + 1)); // Picture1 to Picture3, not a control group
        place(box, BoxLeft, BoxTop, BoxWidth, BoxHeight);
        *variants[i] = box;
    }
    // A variant's rows from `top` down, each a caption and the figure or
    // field it heads.
    const auto rows = [this](QWidget *p, const auto &table, double top, double height, Column captions,
                             Column values) {
        for (const Row &row : table) {
            auto *heading = caption(p, name(row.caption), QString::fromUtf16(row.text), captions.left, top,
                                    captions.width, height);
            if (row.figure)
                this->*row.figure = figure(p, name(row.value), {heading}, values.left, top, values.width, height);
            else
                this->*row.field = field(p, name(row.value), {heading}, QStringLiteral("0"), values.left, top,
                                         values.width, height, Whole, OnClick::SelectAll);
            top += RowPitch;
        }
    };

    // General civil service: the leave balance, the gratuity, the leave
    // compensation and the total.
    QWidget *p = Picture1;
    auto *heading = caption(p, name("Label21"), QStringLiteral("حـــدد رصـيـــد  الإجازات بالأيام"), Across.left,
                            BalanceHeadingTop, Across.width, CivilHeadingHeight, Centre);
    Text4 = field(p, name("Text4"), {heading}, QStringLiteral("0"), Balance.left, BalanceTop, Balance.width,
                  BalanceHeight, Decimal, OnClick::Clear);
    rows(p, CivilRows, CivilRowsTop, CivilRowHeight, CivilCaption, CivilValue);

    // Workers: the labour-law gratuity.
    p = Picture2;
    auto *service = caption(p, name("Label49"), QStringLiteral("مدة الخدمة "), Across.left, ServiceTop, Across.width,
                            ServiceHeight, Centre);
    heading = caption(p, name("Label48"), QStringLiteral("سنة"), YearsCaption.left, ServiceRow, YearsCaption.width,
                      WorkerRowHeight);
    Text05 = field(p, name("Text05"), {service, heading}, QStringLiteral("0"), Years.left, ServiceRow, Years.width,
                   WorkerRowHeight, Whole, OnClick::SelectAll);
    heading = caption(p, name("Label47"), QStringLiteral("شهر"), MonthsCaption.left, ServiceRow, MonthsCaption.width,
                      WorkerRowHeight);
    Text04 = field(p, name("Text04"), {service, heading}, QStringLiteral("0"), Months.left, ServiceRow, Months.width,
                   WorkerRowHeight, Whole, OnClick::SelectAll);
    rows(p, WorkerRows, WorkerRowsTop, WorkerRowHeight, WorkerCaption, WorkerValue);
    Check01 = new QCheckBox(QStringLiteral("العامل مستقيل برغبته"), p);
    Check01->setObjectName(name("Check01"));
    Check01->setChecked(true);
    place(Check01, Resigned.left, ResignedTop, Resigned.width, ResignedHeight);

    // Teachers: a sum per year of service.
    p = Picture3;
    auto *years = caption(p, name("Label6", 4), QStringLiteral("سنوات الخدمة"), Across.left, TeacherYearsTop,
                          Across.width, TeacherHeadingHeight, Centre);
    Combo7 = dropList(p, name("Combo7"), {years}, TeacherYears.left, TeacherListTop, TeacherYears.width,
                      TeacherBoxHeight);
    heading = caption(p, name("Label12"), QStringLiteral("مكافأة نهاية الخدمة"), Across.left, TeacherGratuityTop,
                      Across.width, TeacherHeadingHeight, Centre);
    Label8 = figure(p, name("Label8"), {heading}, TeacherGratuity.left, TeacherFigureTop, TeacherGratuity.width,
                    TeacherBoxHeight);

    Combo7->fillRange(10, 50);
    Text4->setLargest(limits::Days);
    Text05->setLargest(limits::ServiceYears);
    Text10->setLargest(limits::Days);
    recomputeOn(Text4, &ui::Field::changed, [this] { civilGratuity(); });
    for (ui::Field *input : {Text05, Text04, Text10})
        recomputeOn(input, &ui::Field::changed, [this] { workerGratuity(); });
    recomputeOn(Check01, &QCheckBox::toggled, [this] { workerGratuity(); });
    recomputeOn(Combo7, &ui::DropList::selected, [this] { teacherGratuity(); });

    for (ui::Label *label : {Label027, Label028, Label8})
        copying::copyOnDoubleClick(label);
    for (ui::Label *label : {Label24, Label43})
        copying::copyOnClick(label);
}

void EndOfServicePanel::showVariant(calc::EndOfServiceRule rule)
{
    const bool workers = rule == calc::EndOfServiceRule::Workers;
    const bool civil = rule == calc::EndOfServiceRule::CivilThreeSalaries;
    Picture1->setVisible(civil);
    Picture2->setVisible(workers);
    Picture3->setVisible(!civil && !workers);
}

// The teachers' gratuity follows its own list alone.
void EndOfServicePanel::draw()
{
    civilGratuity();
    ui::showFigure(Label027, model().details.basic);
    workerGratuity();
}

void EndOfServicePanel::civilGratuity()
{
    const calc::CivilGratuity gratuity =
        calc::civilGratuity(model().basic, numberOf(Text4), model().rules().leaveCeilingDays);
    showFigure(Label27, gratuity.gratuity, gratuity.how.gratuity);
    showFigure(Label28, gratuity.leaveCompensation, gratuity.how.leaveCompensation);
    showFigure(Label24, gratuity.total, gratuity.how.total);
}

void EndOfServicePanel::workerGratuity()
{
    if (const auto capped = calc::cappedWorkerMonths(Text04->value()))
        Text04->setValue(*capped);

    calc::WorkerService service;
    service.wage = num::read(Label027->caption());
    service.years = numberOf(Text05);
    service.months = numberOf(Text04);
    service.resigned = Check01->isChecked();
    service.basic = model().basic;
    service.leaveDays = numberOf(Text10);
    const calc::WorkerGratuity gratuity = calc::workerGratuity(service);
    showFigure(Label43, gratuity.leaveCompensation, gratuity.how.leaveCompensation);
    showFigure(Label028, gratuity.netEntitlement, gratuity.how.netEntitlement);
}

void EndOfServicePanel::teacherGratuity()
{
    const model::StepModel &m = model();
    if (m.rules().endOfService != calc::EndOfServiceRule::Teachers)
        return;
    const calc::TeacherGratuity gratuity = calc::teacherGratuity(num::read(Combo7->currentText()), m.teacherBands());
    showFigure(Label8, gratuity.gratuity, gratuity.how.gratuity);
}
