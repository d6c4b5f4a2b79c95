// Start-up and the selection cascade of the main window: scale group,
// category, grade and step, the step table and the grade details.

#include "ui/main/form1.h"

#include "core/calc/cost_of_living.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/grade_parameters.h"
#include "core/calc/steps.h"
#include "ui/controls/controls.h"
#include "ui/controls/figures.h"
#include "core/numbers/hijri.h"
#include "core/numbers/numbers.h"
#include "core/numbers/texts.h"

#include <QTimer>

namespace {

constexpr int PercentagePanel = 3;
constexpr int EndOfServicePanel = 4;
constexpr int OvertimePanel = 5;

QString str(QStringView text) { return text.toString(); }

} // namespace

void Form1::startUp(const QDateTime &now)
{
    setFullView(true);

    Combo11->fillRange(0, 30);
    Combo11->selectRow(0);

    option1Click(PercentagePanel);
    Option1[PercentagePanel]->setChecked(true);

    Label9->setCaption(hijri::dateLine(now));

    for (const cat::Entry &group : cat::scaleGroups())
        Combo3->addEntry(str(group.text), group.code);

    for (int row = 0; row < 2; ++row) {
        Combo8[row]->clearEntries();
        Combo8[row]->fillRange(0, row == 0 ? 90 : 21);
        Combo8[row]->selectRow(0);
    }

    Combo3->selectRow(0);

    Combo4->clearEntries();
    Combo4->fillRange(1, 120);
    Combo4->selectText(QStringLiteral("1"));
    Combo5->clearEntries();
    Combo5->fillRange(1, 24);
    Combo5->selectText(QStringLiteral("1"));
    Combo7->fillRange(10, 50);

    for (ui::DropList *months : {Combo9, Combo10}) {
        months->fillRange(0, 11);
        months->selectRow(0);
    }

    for (ui::Frame *frame : {Frame16, Frame2, Frame3, Frame4, Frame7, Frame11})
        frame->setLeft(-frame->widthTwips());

    const int percent = col::startPercentForHijriYear(hijri::fromGregorian(now.date()).year);
    Combo12->selectText(QStringLiteral("%1%").arg(percent));
    CostOfLivingRate = Combo12->code(Combo12->selectedRow()) / 100.0;

    Check1->setText(QLatin1Char('+') + rateText());
    Check1->setChecked(true);
}

// A scale group was chosen.
void Form1::combo3Click()
{
    Combo1->clearEntries();
    Label2[15]->setCaption(QStringLiteral("قيمة الساعة"));
    LoadCategories(groupCode());
    Combo2->clearEntries();
    List1->clearEntries();
    List2->clearEntries();
    if (Combo1->count() > 0)
        Combo1->selectRow(0);

    if (groupCode() == cat::code::OldHealthGroup)
        Label2[15]->setCaption(QStringLiteral("بدل ساعات"));
    if (groupCode() == cat::code::MilitaryGroup)
        Label2[15]->setCaption(QStringLiteral("بدل إعاشة"));

    // After the category handler, which still saw the state before.
    const bool military = Combo3->selectedRow() == MilitaryGroupPosition;
    Option1[OvertimePanel]->setEnabled(!military);

    // Retirement and settlement years: the military serve 18 to 35 years
    // for a pension and settle up to 17; everyone else 20 to 40 and 24.
    Combo6->clearEntries();
    Combo6->fillRange(military ? 18 : 20, military ? 35 : 40);
    Combo6->selectText(military ? QStringLiteral("18") : QStringLiteral("20"));
    Combo5->clearEntries();
    Combo5->fillRange(1, military ? 17 : 24);
    Combo5->selectText(QStringLiteral("1"));
}

// A category was chosen.
void Form1::combo1Click()
{
    Option1[EndOfServicePanel]->setEnabled(categoryCode() == cat::code::Teachers
                                           || Combo3->selectedRow() == GeneralGroupPosition);
    LoadGrades(categoryCode());

    const int panel = Option1[CurrentPanel]->isEnabled() ? CurrentPanel : PercentagePanel;
    option1Click(panel);
    Option1[panel]->setChecked(true);
}

void Form1::LoadCategories(int groupCode)
{
    for (const cat::Entry &category : cat::categoriesOf(groupCode))
        Combo1->addEntry(str(category.text), category.code);
}

void Form1::LoadGrades(qint16 categoryCode)
{
    Combo2->clearEntries();
    for (const cat::Entry &grade : cat::gradesOf(categoryCode))
        Combo2->addEntry(str(grade.text), grade.code);
    if (Combo2->count() > 0)
        Combo2->selectRow(0);
}

void Form1::LoadGradeParameters(qint16 gradeKey)
{
    const auto row = cat::gradeParameters(gradeKey, List1->selectedRow());
    if (!row)
        return;
    Label1[1]->setCaption(row->stepCount);
    Label1[2]->setCaption(row->firstBasic);
    Label1[4]->setCaption(row->increment);
    Label1[5]->setCaption(row->transport);
    Label1[6]->setCaption(row->domesticPerDiem);
}

// A grade was chosen: the step table is built and step 1 selected.
void Form1::combo2Click()
{
    for (int i = 0; i <= 8; ++i)
        if (Label2[i])
            ui::clearFigure(Label2[i]);
    for (int i = 0; i <= 5; ++i)
        ui::clearFigure(Label3[i]);
    for (int i = 0; i <= 7; ++i)
        Label1[i]->setCaption(QString());
    List1->clearEntries();
    List2->clearEntries();
    for (ui::ListBox *list : List3)
        list->clearEntries();

    LoadGradeParameters(gradeKey());
    // Laying the text out is a large part of a grade's work: a closed panel
    // gets it when it opens.
    if (allowancesPanelOpen())
        showAllowanceText();

    steps::Grade grade;
    grade.groupCode = groupCode();
    grade.categoryCode = categoryCode();
    grade.gradeCode = gradeCode();
    grade.gradeKey = gradeKey();
    grade.stepCount = static_cast<int>(num::read(Label1[1]->caption()));
    grade.firstBasic = num::read(Label1[2]->caption());
    grade.increment = num::read(Label1[4]->caption());
    grade.transport = num::read(Label1[5]->caption());
    const std::vector<steps::StepRow> rows = steps::stepRows(grade, CostOfLivingRate, Check1->isChecked());
    for (int n = 1; n <= int(rows.size()); ++n)
        appendStepRow(n, rows[std::size_t(n - 1)]);

    if (List1->count() == 0)
        return;
    List1->selectRow(0);
    List3[0]->selectRow(0);
}

// The visible basic and net of a row tell how they were reached; the
// details take the basic's from here when the row is chosen.
void Form1::appendStepRow(int step, const steps::StepRow &row)
{
    List2->addEntry(row.basic.text);
    List1->addEntry(num::format00(step) + QLatin1Char('\t') + row.basic.text + QLatin1Char('\t') + row.net.text);
    List3[0]->addEntry(num::format00(step));
    List3[1]->addEntry(row.basic.text, 0, row.basic.how);
    List3[2]->addEntry(row.netColumn.text, 0, row.netColumn.how);
}

// A step was chosen: the grade details, the rates and every calculator.
void Form1::list1Click()
{
    const int k = List1->selectedRow();
    for (int i = 0; i <= 8; ++i)
        if (Label2[i])
            ui::clearFigure(Label2[i]);

    LoadGradeParameters(gradeKey());

    const QString basic = List2->entryText(k);
    const double B = num::read(basic);
    const double firstBasic = num::read(List2->entryText(0));

    steps::DetailsInput input;
    input.groupCode = groupCode();
    input.categoryCode = categoryCode();
    input.levelPosition = Combo2->selectedRow();
    input.firstBasic = firstBasic;
    input.basic = B;
    input.transport = num::read(Label1[5]->caption());
    input.costOfLivingRate = CostOfLivingRate;
    const steps::Details details = steps::details(input);

    Label1[3]->setCaption(details.thirdRow.text);
    ui::showFigure(Label2[2], details.thirdRow);

    Label2[0]->setCaption(QString::number(k + 1));
    Label2[1]->setExplanation(List3[1]->explanation(k));
    Label2[1]->setCaption(basic);
    ui::showFigure(Label2[3], calc::tableValue(u"بدل النقل الشهري للمرتبة (من جدول السلم)", Label1[5]->caption()));
    ui::showFigure(Label2[4], calc::tableValue(u"العلاوة السنوية للمرتبة (من جدول السلم)", Label1[4]->caption()));
    ui::showFigure(Label2[5], calc::tableValue(u"بدل الانتداب الداخلي لليوم (من جدول السلم)", Label1[6]->caption()));
    ui::showFigure(Label2[8], details.retirement);
    ui::showFigure(Label2[7], details.net);

    for (int i = 0; i <= 5; ++i) {
        ui::clearFigure(Label3[i]);
        Label3[i]->tag.clear();
    }
    Label027->setCaption(basic);
    LoadAllowanceRates(categoryCode(), gradeCode(), k + 1);

    combo4Click();
    settlementClick();
    pensionClick();
    text8Change();
    text9Change();
    civilGratuity();
    text2Change(1);

    ui::showFigure(Label2[19], details.costOfLiving);
    ui::showFigure(Label2[20], details.costOfLiving);
    ui::showFigure(Label2[18], details.netWithCostOfLiving);

    Text6->setValue(basic);
    leaveCompensation();

    setWindowTitle(QStringLiteral(" ") + texts::programTitle() + QStringLiteral(" - ") + Combo1->selectedText()
                   + QStringLiteral(" (") + Combo2->selectedText() + QStringLiteral(")") + QStringLiteral(" ")
                   + QStringLiteral(" الدرجة ") + QString::number(k + 1));

    Label3[14]->setCaption(num::plain(firstBasic));
    TextHsab[0]->setValue(basic);
}

// A row of the visible step table was chosen: all four step lists follow.
void Form1::list3Click(int index)
{
    const int row = List3[index]->selectedRow();
    for (ui::ListBox *list : List3)
        list->selectRow(row);
    List1->selectRow(row);

    // The percentage panel was computed before the step's net with the
    // cost-of-living allowance was written: its result catches up here.
    percentageResult();
    combo11Click();
}

// The net toggle: the net column with or without the cost-of-living
// allowance. The caption names what the next click does.
void Form1::check1Click()
{
    const int remembered = List3[1]->selectedRow();
    const QString rate = rateText();
    if (Check1->isChecked()) {
        Check1->setText(QLatin1Char('-') + rate);
        Label1[18]->setCaption(QStringLiteral("الصافي ") + QLatin1Char('+') + rate);
    } else {
        Check1->setText(QLatin1Char('+') + rate);
        Label1[18]->setCaption(QStringLiteral("الصافي "));
    }
    combo2Click();
    List3[1]->selectRow(remembered);
}

// The rate as chosen from the list; what is typed into the box counts for
// nothing until a choice is made.
QString Form1::rateText() const
{
    return Combo12->itemText(Combo12->selectedRow());
}

// A cost-of-living rate was chosen from the list.
void Form1::combo12Click()
{
    const QString rate = rateText();
    CostOfLivingRate = Combo12->code(Combo12->selectedRow()) / 100.0;
    Frame12->setTitle(rate + QStringLiteral(" غلاء معيشة"));
    Label45->setCaption(QStringLiteral("الصافي بعدإضافة النسبة +") + rate + QStringLiteral("بدل غلاء"));
    Label6[25]->setCaption(QStringLiteral("نسبة ") + rate);
    Label6[24]->setCaption(QStringLiteral("الصافي + ") + rate);

    // The net toggle names the new rate; its tick stays as it is.
    const int remembered = List3[1]->selectedRow();
    Check1->setText((Check1->isChecked() ? QLatin1Char('-') : QLatin1Char('+')) + rate);
    if (Check1->isChecked())
        Label1[18]->setCaption(QStringLiteral("الصافي ") + QLatin1Char('+') + rate);
    if (Combo2->selectedRow() >= 0)
        combo2Click();
    List3[1]->selectRow(remembered);
    if (List1->selectedRow() >= 0)
        list1Click();
    textHsabChange();
}
