// What leaves the main window: the printed step table, figures copied to the
// clipboard, and the teacher placed on a new level.

#include "ui/main/form1.h"

#include "core/catalogue/catalogue.h"
#include "core/calc/steps.h"
#include "core/model/step_model.h"
#include "ui/controls/controls.h"
#include "ui/controls/messages.h"
#include "core/numbers/numbers.h"
#include "ui/dialogs/form5.h"
#include "ui/output/clipboard.h"
#include "ui/output/printing.h"

#include <QPrinterInfo>
#include <QPushButton>

namespace {

QStringList entries(const ui::ListBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->entryText(row);
    return texts;
}

} // namespace

void Form1::connectOutputHandlers()
{
    connect(Image5, &ui::Picture::clicked, this, &Form1::image5Click);

    // Every figure copies as shown: most on a double-click, the general
    // civil service total and the workers' leave compensation on a click;
    // from the keyboard, each of them with Ctrl+C while it has the focus.
    const auto copyOn = [this](ui::Label *label, void (ui::Label::*mouse)()) {
        if (!label)
            return;
        const auto copy = [this, label] { copyFigure(label->caption()); };
        connect(label, mouse, this, copy);
        connect(label, &ui::Label::copyRequested, this, copy);
    };
    for (ui::Label *label : Label2)
        copyOn(label, &ui::Label::doubleClicked);
    for (ui::Label *label : Label3)
        copyOn(label, &ui::Label::doubleClicked);
    for (ui::Label *label : {Label5, Label7, Label027, Label028, Label8, Label36})
        copyOn(label, &ui::Label::doubleClicked);
    for (ui::Field *field : TextHsab) {
        const auto copy = [this, field] { copyFigure(field->value()); };
        connect(field, &ui::Field::doubleClicked, this, copy);
        connect(field, &ui::Field::copyRequested, this, copy);
    }
    for (ui::Label *label : {Label24, Label43})
        copyOn(label, &ui::Label::clicked);

    connect(Command3, &QPushButton::clicked, this, &Form1::command3Click);
    connect(static_cast<QPushButton *>(Command2), &QPushButton::clicked, this, &Form1::command2Click);
}

void Form1::image5Click()
{
    Shape6->hide();
    const QString category = Combo1->selectedText();
    const QString grade = Combo2->selectedText();
    if (!messages::ask(this, print::printQuestion(category, grade)))
        return;
    const auto page = print::scalePage(category, grade, Label1[18]->caption(), entries(List3[0]), entries(List3[1]),
                                       entries(List3[2]));
    print::printOn(QPrinterInfo::defaultPrinter(), this, page);
}

void Form1::copyFigure(const QString &text)
{
    copying::copyFigure(this, text);
}

void Form1::command3Click()
{
    copying::copyQuietly(copying::overtimeLine(Combo2->selectedText(), Label2[1]->caption(), Label2[3]->caption(),
                                               Label3[19]->caption(), Label3[21]->caption(),
                                               Label3[16]->caption()));
}

void Form1::command2Click()
{
    auto *dialog = new Form5(Combo2->selectedRow(), this);
    connect(dialog, &Form5::chosen, this, &Form1::placeTeacher);
    dialog->open();
}

// The teacher moves to the level at targetPosition and lands on its first
// step that pays at least his present basic salary. When no step does (a
// lower level), he stays where he is.
void Form1::placeTeacher(int targetPosition)
{
    const QString oldLevel = Combo2->selectedText();
    const int oldStep = m_model.stepNumber();
    const double salary = m_model.basic;

    const qint16 targetCode = static_cast<qint16>(Combo2->code(targetPosition));
    const steps::Grade target = model::gradeOf(groupCode(), categoryCode(), targetCode);
    if (target.stepCount == 0)
        return;
    const int step = steps::firstStepNotBelow(steps::stepBasics(target), salary);
    if (step < 0) {
        messages::tell(this, oldLevel + QStringLiteral(" ، الدرجة : ") + QString::number(oldStep)
                                 + QStringLiteral("\r\n") + QStringLiteral("لا توجد في ")
                                 + Combo2->entryText(targetPosition)
                                 + QStringLiteral(" درجة يبلغ راتبها الراتب الحالي، فلا ينقل المعلم."));
        return;
    }

    {
        const Action placement(this);
        Combo2->selectRow(targetPosition);
        m_selection.stepIndex = step;
    }
    messages::tell(this, oldLevel + QStringLiteral(" ، الدرجة : ") + QString::number(oldStep) + QStringLiteral("\r\n")
                             + QStringLiteral("بعد تحسين المستوى ينتقل إلى ") + QStringLiteral("\r\n")
                             + Combo2->selectedText() + QStringLiteral(" ، الدرجة : ") + QString::number(step + 1));
}
