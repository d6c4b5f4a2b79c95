// Start-up, the selection of body, category, grade and step drawn from
// its model, the calculator and closing of the further-scales window.

#include "ui/further_scales/form3.h"

#include "ui/controls/zoom.h"

#include "ui/controls/controls.h"
#include "ui/controls/entry_lists.h"
#include "ui/controls/figures.h"
#include "core/calc/additions.h"
#include "core/numbers/numbers.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>

namespace {

// The details values, each shown with the step figure of that name.
constexpr std::array<int, 10> DetailValues{0, 1, 2, 15, 3, 4, 7, 14, 23, 19};

// The core's entries as the lists take them; the views live as long as
// the entries.
std::vector<cat::Entry> listEntries(const std::vector<further::Entry> &entries)
{
    std::vector<cat::Entry> shown;
    shown.reserve(entries.size());
    for (const further::Entry &entry : entries)
        shown.push_back({entry.text, qint16(entry.code)});
    return shown;
}

// A figure the calculator writes into its own field: shown, starting
// nothing.
void showResult(ui::Field *field, const QString &text, const QString &how)
{
    field->setExplanation(text.isEmpty() ? QString() : how);
    field->showValue(text);
}

} // namespace

Form3::Form3(const QString &rateText, double costOfLivingRate, const editions::Edition &edition, retirement::Law law,
             QDate day, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      CostOfLivingRate(costOfLivingRate), m_rateText(rateText),
      m_conditions{.costOfLivingRate = costOfLivingRate, .law = law, .day = day}
{
    m_selection.scales = edition.furtherScales;
    setAttribute(Qt::WA_DeleteOnClose);
    ui::centreOnFirstShow(this);
    setWindowTitle(QStringLiteral("مكافأة الأئمة والمؤذنين وخدم المساجد "));
    createControls();
    connectHandlers();
    // A screen too small for the window at a large size (the main window's
    // compact view takes sizes this one has no room for) scrolls it.
    ui::zoom::scrollWhenShort(this);
    startUp();
}

Form3::~Form3() = default;

void Form3::connectHandlers()
{
    using further::Change;
    connect(listR1, &ui::ListBox::selected, this, [this](int row) { choose(Change::Body, listR1->code(row)); });
    connect(listR2, &ui::ListBox::selected, this, [this](int row) { choose(Change::Category, listR2->code(row)); });
    // A grade goes by its position: two rewards may pay the same amount,
    // which is their code.
    connect(listR3, &ui::ListBox::selected, this, [this](int row) { choose(Change::Grade, row); });
    connect(listR4, &ui::ListBox::selected, this, [this](int row) { choose(Change::Step, listR4->code(row)); });
    for (ui::Field *field : TextHsab)
        connect(field, &ui::Field::changed, this, &Form3::computeCalculator);
    connect(Image3, &ui::Picture::clicked, this, &QWidget::close);
}

void Form3::startUp()
{
    for (const further::Body &body : further::bodies())
        listR1->addEntry(body.text.toString(), body.code);
    choose(further::Change::Body, further::bodies().front().code);
}

void Form3::selectHealthScale()
{
    choose(further::Change::Body, further::body::Health);
}

// One change of the user's: the model follows the new selection and is
// drawn; a change that leaves the selection as it was draws nothing, so a
// basic salary the user typed stays.
void Form3::choose(further::Change change, int value)
{
    const further::Selection chosen = further::next(m_selection, change, value);
    if (chosen == m_selection)
        return;
    m_selection = chosen;
    m_model = further::scaleModel(m_selection, m_conditions);
    draw();
}

void Form3::draw()
{
    listR1->showRow(m_selection.bodyRow);
    ui::showEntries(listR2, listEntries(m_model.categories), m_selection.categoryRow);
    ui::showEntries(listR3, listEntries(m_model.grades), m_selection.gradeRow);
    ui::showEntries(listR4, listEntries(m_model.steps), m_selection.step - 1);
    setWindowTitle(m_model.title);
    showEditionNote();
    showCostOfLiving();
    showDetails();
    TextHsab[further::field::Basic]->showValue(m_model.basic);
    computeCalculator();
}

// The note changes with the body alone; a tooltip set anew would cost an
// event at every click even when it reads the same.
void Form3::showEditionNote()
{
    LabelEdition->setCaption(m_model.note);
    if (LabelEdition->toolTip() != m_model.noteWhy)
        LabelEdition->setToolTip(m_model.noteWhy);
    LabelEdition->setVisible(!m_model.note.isEmpty());
}

// Where the figures' table folded the cost-of-living allowance into the
// basic salary, the allowance's caption and figure are disabled and say
// why, the result's caption names no rate, and the calculator's note says
// that nothing is added, as the main window does on such a table. Only a
// change is drawn.
void Form3::showCostOfLiving()
{
    const bool applies = m_model.costOfLiving;
    if (m_costOfLivingShown == applies)
        return;
    m_costOfLivingShown = applies;
    Label6[25]->setCaption(QStringLiteral("نسبة ") + m_rateText + QStringLiteral("بدل غلاء"));
    Label6[24]->setCaption(applies ? QStringLiteral("الصافي+ ") + m_rateText : QStringLiteral("الصافي"));
    for (ui::Label *allowance : {Label6[25], Label2[20]}) {
        allowance->setEnabled(applies);
        allowance->setToolTip(m_model.noCostOfLiving);
    }
    Label54->setCaption(m_model.calculatorNote);
}

// The zeros of a category with no step chosen are no computed figures:
// they explain nothing.
void Form3::showDetails()
{
    if (!m_model.details) {
        for (int value : DetailValues)
            ui::showFigure(Label2[value], QStringLiteral("0"), QString());
        return;
    }
    const further::StepDetails &d = *m_model.details;
    const std::array<const calc::Figure *, DetailValues.size()> figures{
        &d.step,          &d.basic,         &d.increment,              &d.transport,         &d.domesticPerDiem,
        &d.domesticPerDiemTransport, &d.abroadPerDiem, &d.abroadPerDiemTransport, &d.fullTimeAllowance, &d.net,
    };
    for (std::size_t i = 0; i < DetailValues.size(); ++i)
        ui::showFigure(Label2[DetailValues[i]], *figures[i]);
}

// The allowance on the panel's basic salary and the additions and
// deductions, computed as the main window computes its panel, from the
// calculator's fields and the grade's first-salary base.
void Form3::computeCalculator()
{
    using namespace further::field;
    const auto number = [this](int index) { return num::read(TextHsab[index]->value()); };
    const calc::Figure allowance = m_model.costOfLiving
                                       ? calc::costOfLivingOn(number(Basic), CostOfLivingRate)
                                       : calc::Figure{QStringLiteral("0"), m_model.noCostOfLiving};
    calc::AdditionsInput input;
    input.firstStepBasic = num::read(m_model.firstSalaryBase);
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
    showResult(TextHsab[Result], result.net, result.how.net);
    showResult(TextHsab[FirstSalaryDeduction], result.firstStepDeduction, result.how.firstStepDeduction);
    showResult(TextHsab[BasicDeduction], result.basicDeduction, result.how.basicDeduction);
    showResult(TextHsab[FirstSalaryAddition], result.firstStepAddition, result.how.firstStepAddition);
    showResult(TextHsab[BasicAddition], result.basicAddition, result.how.basicAddition);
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
