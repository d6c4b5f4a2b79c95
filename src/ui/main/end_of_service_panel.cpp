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

} // namespace

EndOfServicePanel::EndOfServicePanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget **variants[] = {&Picture1, &Picture2, &Picture3};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QWidget(this);
        box->setObjectName(QStringLiteral("Picture%1").arg(i + 1)); // Picture1 to Picture3, not a control group
        place(box, 60, 255, 2655, 2550);
        *variants[i] = box;
    }

    // General civil service: three basic salaries and the leave balance.
    // Here and for the workers, the captions stand at the right edge as wide
    // as their longest needs, and the figures take the rest of the row.
    QWidget *p = Picture1;
    auto *heading = caption(p, name("Label21"), QStringLiteral("حـــدد رصـيـــد  الإجازات بالأيام"), 0, 60, 2655, 270,
                            Centre);
    Text4 = field(p, name("Text4"), {heading}, QStringLiteral("0"), 780, 360, 1095, 330, Decimal, OnClick::Clear);
    constexpr double civilCaption = 1245, civilCaptionW = 2655 - civilCaption, civilFigureW = 1140;
    heading = caption(p, name("Label22"), QStringLiteral("مكافأة نهاية الخدمة"), civilCaption, 885, civilCaptionW, 300);
    Label27 = figure(p, name("Label27"), {heading}, 60, 885, civilFigureW, 300);
    heading = caption(p, name("Label26"), QStringLiteral("تعويض الإجازات"), civilCaption, 1245, civilCaptionW, 300);
    Label28 = figure(p, name("Label28"), {heading}, 60, 1245, civilFigureW, 300);
    heading = caption(p, name("Label25"), QStringLiteral("المجموع"), civilCaption, 1605, civilCaptionW, 300);
    Label24 = figure(p, name("Label24"), {heading}, 60, 1605, civilFigureW, 300);

    // Workers: the labour-law gratuity.
    p = Picture2;
    auto *service = caption(p, name("Label49"), QStringLiteral("مدة الخدمة "), 0, 0, 2655, 255, Centre);
    heading = caption(p, name("Label48"), QStringLiteral("سنة"), 2055, 270, 570, 315);
    Text05 = field(p, name("Text05"), {service, heading}, QStringLiteral("0"), 1395, 270, 645, 315, Whole,
                   OnClick::SelectAll);
    heading = caption(p, name("Label47"), QStringLiteral("شهر"), 735, 270, 570, 315);
    Text04 = field(p, name("Text04"), {service, heading}, QStringLiteral("0"), 60, 270, 645, 315, Whole,
                   OnClick::SelectAll);
    constexpr double workerCaption = 1140, workerCaptionW = 2655 - workerCaption, workerFigureW = 1035;
    heading = caption(p, name("Label022"), QStringLiteral("الراتب الأساسي"), workerCaption, 675, workerCaptionW, 315);
    Label027 = figure(p, name("Label027"), {heading}, 60, 675, workerFigureW, 315);
    heading = caption(p, name("Label42"), QStringLiteral("رصيد الإجازات بالأيام"), workerCaption, 1035, workerCaptionW,
                      315);
    Text10 = field(p, name("Text10"), {heading}, QStringLiteral("0"), 60, 1035, workerFigureW, 315, Whole,
                   OnClick::SelectAll);
    heading = caption(p, name("Label46"), QStringLiteral("تعويض الإجازات"), workerCaption, 1395, workerCaptionW, 315);
    Label43 = figure(p, name("Label43"), {heading}, 60, 1395, workerFigureW, 315);
    heading = caption(p, name("Label026"), QStringLiteral("صافي الاستحقاق"), workerCaption, 1755, workerCaptionW, 315);
    Label028 = figure(p, name("Label028"), {heading}, 60, 1755, workerFigureW, 315);
    Check01 = new QCheckBox(QStringLiteral("العامل مستقيل برغبته"), p);
    Check01->setObjectName(name("Check01"));
    Check01->setChecked(true);
    place(Check01, 60, 2160, 2595, 330);

    // Teachers: a sum per year of service.
    p = Picture3;
    auto *years = caption(p, name("Label6", 4), QStringLiteral("سنوات الخدمة"), 0, 300, 2655, 270, Centre);
    Combo7 = dropList(p, name("Combo7"), {years}, 900, 600, 855, 330);
    heading = caption(p, name("Label12"), QStringLiteral("مكافأة نهاية الخدمة"), 0, 1125, 2655, 270, Centre);
    Label8 = figure(p, name("Label8"), {heading}, 480, 1425, 1695, 330);

    Combo7->fillRange(10, 50);
    recomputeOn(Text4, &ui::Field::changed, [this] {
        m_totalAsSwitched = false;
        civilGratuity();
    });
    for (ui::Field *input : {Text05, Text04, Text10})
        recomputeOn(input, &ui::Field::changed, [this] { workerGratuity(); });
    recomputeOn(Check01, &QCheckBox::toggled, [this] { workerGratuity(); });
    recomputeOn(Combo7, &ui::DropList::selected, [this] { teacherGratuity(); });

    for (ui::Label *label : {Label027, Label028, Label8})
        copying::copyOnDoubleClick(label);
    for (ui::Label *label : {Label24, Label43})
        copying::copyOnClick(label);
}

void EndOfServicePanel::showVariant(bool generalGroup, bool workers)
{
    Picture1->setVisible(generalGroup && !workers);
    Picture2->setVisible(workers);
    Picture3->setVisible(!generalGroup && !workers);
}

void EndOfServicePanel::totalAfterSwitch(bool switched)
{
    m_totalAsSwitched = switched;
}

// The teachers' gratuity follows its own list alone.
void EndOfServicePanel::draw()
{
    civilGratuity();
    Label027->setCaption(model().details.basic.text);
    workerGratuity();
}

void EndOfServicePanel::civilGratuity()
{
    const calc::CivilGratuity gratuity = calc::civilGratuity(model().basic, numberOf(Text4));
    ui::showFigure(Label27, gratuity.gratuity, gratuity.how.gratuity);
    ui::showFigure(Label28, gratuity.leaveCompensation, gratuity.how.leaveCompensation);
    if (m_totalAsSwitched)
        ui::showFigure(Label24, gratuity.totalOnSwitch, gratuity.how.totalOnSwitch);
    else
        ui::showFigure(Label24, gratuity.total, gratuity.how.total);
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
    ui::showFigure(Label43, gratuity.leaveCompensation, gratuity.how.leaveCompensation);
    ui::showFigure(Label028, gratuity.netEntitlement, gratuity.how.netEntitlement);
}

void EndOfServicePanel::teacherGratuity()
{
    if (model().selection.categoryCode != cat::code::Teachers)
        return;
    const calc::TeacherGratuity gratuity = calc::teacherGratuity(num::read(Combo7->currentText()));
    ui::showFigure(Label8, gratuity.gratuity, gratuity.how.gratuity);
}
