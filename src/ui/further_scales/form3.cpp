// Start-up, the four-list cascade, the calculator and closing of the
// further-scales window.

#include "ui/further_scales/form3.h"

#include "ui/controls/controls.h"
#include "ui/controls/figures.h"
#include "core/calc/additions.h"
#include "core/numbers/numbers.h"
#include "core/further_scales/calculator.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>

namespace {

// The details values a new category or step starts from "0".
constexpr std::array<int, 10> DetailValues{0, 1, 2, 3, 4, 7, 14, 15, 19, 23};

} // namespace

Form3::Form3(const QString &rateText, double costOfLivingRate, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      CostOfLivingRate(costOfLivingRate), m_rateText(rateText)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui::centreOnFirstShow(this);
    setWindowTitle(QStringLiteral("مكافأة الأئمة والمؤذنين وخدم المساجد "));
    createControls();
    connectHandlers();
    startUp();
}

Form3::~Form3() = default;

void Form3::connectHandlers()
{
    connect(listR1, &ui::ListBox::selected, this, &Form3::listR1Click);
    connect(listR2, &ui::ListBox::selected, this, &Form3::listR2Click);
    connect(listR3, &ui::ListBox::selected, this, &Form3::listR3Click);
    connect(listR4, &ui::ListBox::selected, this, &Form3::listR4Click);
    for (ui::Field *field : TextHsab)
        connect(field, &ui::Field::changed, this, &Form3::textHsabChange);
    // A new grade's first salary renews the amounts based on it even when
    // its step pays the same basic salary as the step before.
    connect(Label3, &ui::Label::changed, this, &Form3::textHsabChange);
    connect(Image3, &ui::Picture::clicked, this, &QWidget::close);
}

void Form3::startUp()
{
    for (const further::Body &body : further::bodies())
        listR1->addEntry(body.text.toString(), body.code);
    listR1->selectRow(0);

    Label6[25]->setCaption(QStringLiteral("نسبة ") + m_rateText + QStringLiteral("بدل غلاء"));
    Label6[24]->setCaption(QStringLiteral("الصافي+ ") + m_rateText);
}

void Form3::selectHealthScale()
{
    listR1->selectRow(HealthScalePosition);
}

// The zeros of a category or grade with no step chosen are no computed
// figures: they explain nothing.
void Form3::zeroDetails()
{
    for (int value : DetailValues)
        ui::showFigure(Label2[value], QStringLiteral("0"), QString());
}

// A body was chosen.
void Form3::listR1Click()
{
    listR2->clearEntries();
    for (const further::Entry &category : further::categoriesOf(listR1->selectedCode()))
        listR2->addEntry(category.text, category.code);
    if (listR2->count() > 0)
        listR2->selectRow(0);
}

// A category was chosen.
void Form3::listR2Click()
{
    zeroDetails();
    setWindowTitle(listR1->selectedText() + QStringLiteral("  ") + listR2->selectedText());
    listR3->clearEntries();
    for (const further::Entry &grade : further::gradesOf(listR1->selectedCode(), listR2->selectedCode()))
        listR3->addEntry(grade.text, grade.code);
    if (listR3->count() > 0)
        listR3->selectRow(0);
}

// A grade was chosen: its figures, its steps, and step 1. A reward without
// steps has its amount as grade code, which becomes both the first-salary
// base and the basic salary of the calculator.
void Form3::listR3Click()
{
    MiscScaleParameters = {};
    listR4->clearEntries();
    const int bodyCode = listR1->selectedCode();
    const int gradeCode = listR3->selectedCode();
    if (const further::ScaleLookup lookup = further::lookupOf(bodyCode))
        lookup(further::lookupKey(bodyCode, listR2->selectedCode(), gradeCode), MiscScaleParameters);

    double salary = num::read(MiscScaleParameters.FirstSalary);
    for (int step = 1; step <= MiscScaleParameters.StepCount; ++step) {
        listR4->addEntry(num::format00(step) + QLatin1Char('\t') + num::plain(salary), step);
        salary += MiscScaleParameters.Increment;
    }
    if (listR4->count() > 0)
        listR4->selectRow(0);

    if (MiscScaleParameters.StepCount == 0) {
        const QString amount = QString::number(gradeCode);
        Label3->setCaption(amount);
        TextHsab[0]->setValue(amount);
    }
}

// A step was chosen: the details panel, and the step's basic salary into
// the calculator.
void Form3::listR4Click()
{
    zeroDetails();
    const further::MiscScaleParameters &scale = MiscScaleParameters;
    Label3->setCaption(scale.FirstSalary);

    const int chosen = listR4->selectedCode();
    if (chosen < 1 || chosen > scale.StepCount)
        return;
    const further::StepDetails d = further::stepDetails(scale, chosen, CostOfLivingRate);
    ui::showFigure(Label2[0], d.step);
    ui::showFigure(Label2[1], d.basic);
    ui::showFigure(Label2[2], d.increment);
    ui::showFigure(Label2[15], d.transport);
    ui::showFigure(Label2[3], d.domesticPerDiem);
    ui::showFigure(Label2[4], d.domesticPerDiemTransport);
    ui::showFigure(Label2[7], d.abroadPerDiem);
    ui::showFigure(Label2[14], d.abroadPerDiemTransport);
    ui::showFigure(Label2[23], d.fullTimeAllowance);
    ui::showFigure(Label2[19], d.net);
    TextHsab[0]->setValue(d.basic.text);
}

// Any field of the calculator, or the first-salary base, changed: the
// allowance on the panel's basic salary and the additions and deductions,
// computed as the main window computes its panel. The figures written here
// change fields too, and start nothing.
void Form3::textHsabChange()
{
    if (m_recomputing)
        return;
    const QScopedValueRollback running(m_recomputing, true);

    using namespace further::field;
    const auto number = [this](int index) { return num::read(TextHsab[index]->value()); };
    const calc::Figure allowance = calc::costOfLivingOn(number(Basic), CostOfLivingRate);
    calc::AdditionsInput input;
    input.firstStepBasic = num::read(Label3->caption());
    input.basic = number(Basic);
    input.costOfLiving = num::read(allowance.text);
    input.firstStepAddPercent = number(FirstSalaryAddPercent);
    input.basicAddPercent = number(BasicAddPercent);
    input.fixedAddition = number(LumpSumAddition);
    input.firstStepDeductPercent = number(FirstSalaryDeductPercent);
    input.basicDeductPercent = number(BasicDeductPercent);
    input.fixedDeduction = number(LumpSumDeduction);
    const calc::Additions result = calc::additions(input);

    ui::showFigure(Label2[20], allowance);
    ui::showFigure(TextHsab[Result], result.net, result.how.net);
    ui::showFigure(TextHsab[FirstSalaryDeduction], result.firstStepDeduction, result.how.firstStepDeduction);
    ui::showFigure(TextHsab[BasicDeduction], result.basicDeduction, result.how.basicDeduction);
    ui::showFigure(TextHsab[FirstSalaryAddition], result.firstStepAddition, result.how.firstStepAddition);
    ui::showFigure(TextHsab[BasicAddition], result.basicAddition, result.how.basicAddition);
}

void Form3::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The main window shows itself before this one is gone, so the program
    // never finds itself without a window.
    emit closed();
}

void Form3::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    Shape6->hide();
}

bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image3 && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        Shape6->setGeometry(Image3->geometry());
        Shape6->raise();
        Shape6->show();
        return event->type() == QEvent::MouseMove;
    }
    return QWidget::eventFilter(watched, event);
}
