// What leaves the main window: the step table printed, copied and saved,
// the overtime summary on the clipboard, and the teacher placed on a new
// level.

#include "ui/main/form1.h"

#include "core/calc/steps.h"
#include "core/output/table_export.h"
#include "core/output/table_pages.h"
#include "core/plan/plan_tables.h"
#include "ui/controls/controls.h"
#include "ui/controls/messages.h"
#include "ui/dialogs/form5.h"
#include "ui/main/hover_marks.h"
#include "ui/main/overtime_panel.h"
#include "ui/main/scale_panel.h"
#include "ui/output/clipboard.h"
#include "ui/output/printing.h"

// The step table of the model, after the user confirms, in the print
// preview: the page its saved PDF holds too, with the lines on where its
// figures come from.
void Form1::printScale()
{
    m_marks->hideScaleMark();
    const QString category = plan::categoryName(m_selection);
    const QString grade = plan::gradeName(m_selection);
    const QString edition = model::scaleNamed(m_selection);
    if (!messages::ask(this, print::printQuestion(category, grade, edition)))
        return;
    print::preview(this, print::pagesOf(stepTable()),
                   exporting::proposedFileName(stepTableName(), QDate::currentDate(), u"pdf"));
}

// The step table of the model, and where its figures come from: its table,
// the cost-of-living rate unless the table has none, and the retirement law
// with its share unless the table leaves it unsaid.
exporting::Table Form1::stepTable() const
{
    exporting::Table table = plan::stepTable(m_model);
    table.about = exporting::aboutLines(plan::sourceOf(m_selection, QDateTime::currentDateTime()));
    return table;
}

// The start of the file name proposed for the step table: the grade, and
// the table when it is named.
QString Form1::stepTableName() const
{
    const QString edition = model::scaleNamed(m_selection);
    return QStringLiteral("سلم رواتب ") + plan::gradeName(m_selection)
           + (edition.isEmpty() ? QString() : QStringLiteral(" - ") + edition);
}

void Form1::copyOvertime()
{
    copying::copyQuietly(m_overtime->summary(plan::gradeName(m_selection)));
}

void Form1::improveTeacherLevel()
{
    auto *dialog = new Form5(m_selection.gradePosition, this);
    connect(dialog, &Form5::chosen, this, &Form1::placeTeacher);
    dialog->open();
}

// The teacher moves to the level at targetPosition and lands on its first
// step that pays at least his present basic salary. When no step does (a
// lower level), he stays where he is.
void Form1::placeTeacher(int targetPosition)
{
    const QString oldLevel = plan::gradeName(m_selection);
    const int oldStep = m_model.stepNumber();

    const std::vector<cat::Entry> levels =
        editions::gradesOf(*m_selection.edition, m_selection.groupCode, m_selection.categoryCode);
    if (targetPosition < 0 || targetPosition >= int(levels.size()))
        return;
    const cat::Entry &targetLevel = levels[std::size_t(targetPosition)];
    model::Selection targetSelection = m_selection;
    targetSelection.gradeCode = targetLevel.code;
    const steps::Grade target = model::gradeOf(targetSelection);
    if (target.stepCount == 0)
        return;
    const int step = steps::firstStepNotBelow(steps::stepBasics(target), m_model.basic);
    if (step < 0) {
        messages::tell(this, oldLevel + QStringLiteral(" ، الدرجة : ") + QString::number(oldStep)
                                 + QStringLiteral("\r\n") + QStringLiteral("لا توجد في ")
                                 + targetLevel.text.toString()
                                 + QStringLiteral(" درجة يبلغ راتبها الراتب الحالي، فلا ينقل المعلم."));
        return;
    }

    {
        const Action placement(this);
        choose(choice::Change::Grade, targetLevel.code);
        choose(choice::Change::Step, step);
    }
    messages::tell(this, oldLevel + QStringLiteral(" ، الدرجة : ") + QString::number(oldStep) + QStringLiteral("\r\n")
                             + QStringLiteral("بعد تحسين المستوى ينتقل إلى ") + QStringLiteral("\r\n")
                             + plan::gradeName(m_selection) + QStringLiteral(" ، الدرجة : ")
                             + QString::number(step + 1));
}
