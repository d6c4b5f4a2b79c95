// What leaves the main window: the step table printed, copied and saved,
// the overtime summary on the clipboard, and the teacher placed on a new
// level.

#include "ui/main/form1.h"

#include "core/calc/steps.h"
#include "core/output/table_export.h"
#include "core/plan/plan_tables.h"
#include "ui/controls/controls.h"
#include "ui/controls/messages.h"
#include "ui/dialogs/form5.h"
#include "ui/main/hover_marks.h"
#include "ui/main/overtime_panel.h"
#include "ui/main/scale_panel.h"
#include "ui/output/clipboard.h"
#include "ui/output/printing.h"

namespace {

QStringList entries(const ui::ListBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->entryText(row);
    return texts;
}

} // namespace

// The step table as it is shown, after the user confirms, in the print
// preview.
void Form1::printScale()
{
    m_marks->hideScaleMark();
    const ScalePanel &s = *m_scale;
    const QString category = s.Combo1->selectedText();
    const QString grade = s.Combo2->selectedText();
    const QString edition = model::scaleNamed(m_selection);
    if (!messages::ask(this, print::printQuestion(category, grade, edition)))
        return;
    const auto page = print::scalePage(category, grade, s.Label1[18]->caption(), entries(s.List3[0]),
                                       entries(s.List3[1]), entries(s.List3[2]), edition);
    print::preview(this, print::Document{false, {page}},
                   exporting::proposedFileName(stepTableName(), QDate::currentDate(), u"pdf"));
}

// The step table as it is shown, headings as they read, titled as on the
// printed page, and where its figures come from: the scale of 1432 or of
// 1426 (a category today's scale does not cover keeps the figures of 1426),
// and the cost-of-living rate unless the scale has none.
exporting::Table Form1::stepTable() const
{
    const ScalePanel &s = *m_scale;
    exporting::Table table;
    table.title = print::scaleTitle(s.Combo1->selectedText(), s.Combo2->selectedText(), model::scaleNamed(m_selection));
    for (const int heading : {19, 17, 18})
        table.header << s.Label1[std::size_t(heading)]->caption();
    for (int row = 0; row < s.List3[0]->count(); ++row)
        table.rows.push_back({s.List3[0]->entryText(row), s.List3[1]->entryText(row), s.List3[2]->entryText(row)});
    table.about = exporting::aboutLines(plan::sourceOf(m_selection, QDateTime::currentDateTime()));
    return table;
}

// The start of the file name proposed for the step table: the grade, and
// the scale when it is named.
QString Form1::stepTableName() const
{
    const QString edition = model::scaleNamed(m_selection);
    return QStringLiteral("سلم رواتب ") + m_scale->Combo2->selectedText()
           + (edition.isEmpty() ? QString() : QStringLiteral(" - ") + edition);
}

void Form1::copyOvertime()
{
    copying::copyQuietly(m_overtime->summary(m_scale->Combo2->selectedText()));
}

void Form1::improveTeacherLevel()
{
    auto *dialog = new Form5(m_scale->Combo2->selectedRow(), this);
    connect(dialog, &Form5::chosen, this, &Form1::placeTeacher);
    dialog->open();
}

// The teacher moves to the level at targetPosition and lands on its first
// step that pays at least his present basic salary. When no step does (a
// lower level), he stays where he is.
void Form1::placeTeacher(int targetPosition)
{
    ui::ListBox *levels = m_scale->Combo2;
    const QString oldLevel = levels->selectedText();
    const int oldStep = m_model.stepNumber();

    const qint16 targetCode = static_cast<qint16>(levels->code(targetPosition));
    model::Selection targetSelection = m_selection;
    targetSelection.gradeCode = targetCode;
    const steps::Grade target = model::gradeOf(targetSelection);
    if (target.stepCount == 0)
        return;
    const int step = steps::firstStepNotBelow(steps::stepBasics(target), m_model.basic);
    if (step < 0) {
        messages::tell(this, oldLevel + QStringLiteral(" ، الدرجة : ") + QString::number(oldStep)
                                 + QStringLiteral("\r\n") + QStringLiteral("لا توجد في ")
                                 + levels->entryText(targetPosition)
                                 + QStringLiteral(" درجة يبلغ راتبها الراتب الحالي، فلا ينقل المعلم."));
        return;
    }

    {
        const Action placement(this);
        levels->selectRow(targetPosition);
        m_selection.stepIndex = step;
    }
    messages::tell(this, oldLevel + QStringLiteral(" ، الدرجة : ") + QString::number(oldStep) + QStringLiteral("\r\n")
                             + QStringLiteral("بعد تحسين المستوى ينتقل إلى ") + QStringLiteral("\r\n")
                             + levels->selectedText() + QStringLiteral(" ، الدرجة : ") + QString::number(step + 1));
}
