#include "ui/main/form1.h"

#include "ui/controls/controls.h"
#include "ui/controls/passing_note.h"
#include "ui/controls/zoom.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form4.h"
#include "ui/dialogs/links.h"
#include "ui/main/additions_panel.h"
#include "ui/main/allowances_panel.h"
#include "ui/main/details_panel.h"
#include "ui/main/end_of_service_panel.h"
#include "ui/main/hover_marks.h"
#include "ui/main/leave_panel.h"
#include "ui/main/overtime_panel.h"
#include "ui/main/per_diem_panel.h"
#include "ui/main/percentage_panel.h"
#include "ui/main/scale_panel.h"
#include "ui/main/service_panels.h"
#include "ui/further_scales/form3.h"
#include "ui/output/table_actions.h"
#include "ui/plan/plan_window.h"
#include "ui/session/remembered.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The panel buttons: index and caption, from the top of the column (which
// reads 3, 5, 0, 1, 2, 4, 6, 7).
struct PanelButton {
    int index;
    const char16_t *caption;
};
constexpr std::array<PanelButton, 8> PanelButtons{{
    {3, u"حساب نسبة"},
    {5, u"خارج دوام"},
    {0, u"الانتدابات"},
    {1, u"الاستحقاق"},
    {2, u"التقاعد"},
    {4, u"نهاية الخدمة"},
    {6, u"إضافة وحسم"},
    {7, u"تعويض الإجازة"},
}};
constexpr double ButtonLeft = 45, ButtonTop = 90, ButtonWidth = 1170, ButtonHeight = 330, ButtonGap = 60;

} // namespace

Form1::Form1(const QDateTime &now, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    ui::centreOnFirstShow(this);
    createParts();
    connectHandlers();
    startUp(now);
    // A settings file that cannot be written is said once, over the window,
    // and the program goes on.
    connect(&remembered::reports(), &remembered::Reports::failed, this, [this](const QString &why) {
        ui::showNote({this}, QStringLiteral("تعذر حفظ الإعدادات: %1، فلن يتذكر البرنامج آخر ما اخترت.").arg(why),
                     ui::NotePlace::AtTop);
    });
    // What the start showed was remembered already; from now on the user's
    // choices are.
    m_remembersChoices = true;
}

// The parts go with the window: the marks stop watching them first. The
// other windows it opened, which have no owner, go with it too.
Form1::~Form1()
{
    delete m_furtherScales;
    delete m_about;
    delete m_plan;
    m_marks->stopWatching();
}

// The scale panel on the right, the details and the panel buttons, the
// eight calculator panels waiting hidden to the left, and the special
// allowances panel showing its edge at the window's left. Of these, what
// the window does not show is hidden (form1_panels.cpp).
void Form1::createParts()
{
    setObjectName(QStringLiteral("Form1"));
    setMouseTracking(true);
    m_marks = new HoverMarks(this);
    m_scale = new ScalePanel(this, m_marks);
    m_details = new DetailsPanel(this);
    createPanelButtons();
    m_marks->watch(m_scale, Option1);

    m_perDiem = new PerDiemPanel(this, m_model, m_state);
    m_settlement = new SettlementPanel(this, m_model, m_state);
    m_pension = new PensionPanel(this, m_model, m_state);
    m_percentage = new PercentagePanel(this, m_model, m_state);
    m_endOfService = new EndOfServicePanel(this, m_model, m_state);
    m_overtime = new OvertimePanel(this, m_model, m_state);
    m_additions = new AdditionsPanel(this, m_model, m_state);
    m_leave = new LeavePanel(this, m_model, m_state);
    m_panels = {m_perDiem, m_settlement, m_pension, m_percentage, m_endOfService, m_overtime, m_additions, m_leave};
    m_allowances = new AllowancesPanel(this, m_model, *m_unseen);
    // The scale panel's parts lie under the allowances opened over them; its
    // hover mark and the edition note show and hide themselves.
    QList<QWidget *> parts;
    for (QObject *child : m_scale->children())
        if (auto *part = qobject_cast<QWidget *>(child);
            part && part != m_scale->Shape6 && part != m_scale->LabelEdition)
            parts << part;
    parts << m_details;
    for (ui::PushOption *button : Option1)
        parts << button;
    for (CalculatorPanel *panel : m_panels)
        parts << panel;
    m_unseen->watch(parts << m_allowances, {m_scale, m_allowances->Text1});
    ui::zoom::onChange(this, [this] { m_unseen->update(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);

    orderTabs();
    m_scale->Combo3->setFocus();
}

void Form1::createPanelButtons()
{
    for (int place = 0; place < int(PanelButtons.size()); ++place) {
        const PanelButton &button = PanelButtons[place];
        auto *option = new ui::PushOption(this, ui::designName("Option1", button.index),
                                          QString::fromUtf16(button.caption), true);
        option->setProperty("panelButton", true);
        ui::place(option, ButtonLeft, ButtonTop + place * (ButtonHeight + ButtonGap), ButtonWidth, ButtonHeight);
        Option1[button.index] = option;
    }
}

// Tab reads the window as it is laid out, right to left and top to bottom
// within each region: the scale panel's lists and step table with the
// toggle and teacher button under it, the edition and law lists, the toolbar and
// links, the panel buttons, the grade details, the calculator panels (of which only the one
// on screen is reached) and the special allowances.
void Form1::orderTabs()
{
    const ScalePanel &s = *m_scale;
    QList<QWidget *> order{s.Combo3, s.Combo1, s.Combo2, s.List3[0], s.List3[1], s.List3[2], s.Check1, s.Command2,
                           s.ComboEdition, s.ComboRegime,
                           s.Image3, s.Image5, s.Image6, s.ImagePlan, s.Image4, s.Image7, s.Command4, s.Label30, s.Image8,
                           s.Label31};
    for (const PanelButton &button : PanelButtons)
        order << Option1[button.index];
    const auto &details = m_details->Label2;
    for (int row : {0, 1, 2, 3, 4, 5, 8, 7, 19, 18})
        order << details[row];
    order << m_details->Combo12;

    // The panels in the order of their buttons.
    const PercentagePanel &pc = *m_percentage;
    order << pc.Text8 << pc.Text7 << pc.Text9 << pc.Text15 << pc.Text11[0] << pc.Text11[1] << pc.Combo11 << pc.Text12
          << pc.Text16;
    const OvertimePanel &o = *m_overtime;
    order << o.Combo8[0] << o.Text2[0] << o.Text2[1] << o.Label34 << o.Combo8[1] << o.Text2[2] << o.Text2[3]
          << o.Label35 << o.Label3[19] << o.Label3[21] << o.Label3[16] << o.Command3;
    const PerDiemPanel &pd = *m_perDiem;
    order << pd.Combo4 << pd.Label3[0] << pd.Label3[1] << pd.Label3[2] << pd.Label3[3] << pd.Label3[4]
          << pd.Label3[5] << pd.ComboCountry;
    order << m_settlement->years << m_settlement->months << m_settlement->result;
    order << m_pension->years << m_pension->months << m_pension->result;
    const EndOfServicePanel &e = *m_endOfService;
    order << e.Text4 << e.Label27 << e.Label28 << e.Label24;
    order << e.Text05 << e.Text04 << e.Label027 << e.Text10 << e.Label43 << e.Label028 << e.Check01;
    order << e.Combo7 << e.Label8;
    const AdditionsPanel &a = *m_additions;
    order << a.TextHsab[0] << a.costOfLiving << a.TextHsab[1] << a.TextHsab[8] << a.TextHsab[2] << a.TextHsab[7]
          << a.TextHsab[5] << a.TextHsab[3] << a.TextHsab[9] << a.TextHsab[4] << a.TextHsab[10] << a.TextHsab[6]
          << a.TextHsab[11];
    order << m_leave->Text6 << m_leave->Text5 << m_leave->Label36;

    order << m_allowances->Image2[1] << m_allowances->Image2[0] << m_allowances->Text1;
    ui::tabOrder(order);
}

void Form1::connectHandlers()
{
    const ScalePanel &s = *m_scale;
    connect(s.Combo3, &ui::ListBox::selected, this, &Form1::groupChosen);
    connect(s.Combo1, &ui::ListBox::selected, this, &Form1::categoryChosen);
    connect(s.Combo2, &ui::ListBox::selected, this, &Form1::gradeChosen);
    for (int j = 0; j < 3; ++j)
        connect(s.List3[j], &ui::ListBox::selected, this, [this, j] { stepChosen(j); });
    connect(s.Check1, &QPushButton::toggled, this, &Form1::netToggled);
    connect(m_details->Combo12, &ui::DropList::selected, this, &Form1::rateChosen);
    connect(m_scale->ComboEdition, &ui::DropList::selected, this, &Form1::editionChosen);
    connect(m_scale->ComboRegime, &ui::DropList::selected, this, &Form1::lawChosen);
    for (int i = 0; i < 8; ++i)
        connect(Option1[i], &QPushButton::toggled, this, [this, i](bool chosen) {
            if (chosen)
                option1Click(i);
        });
    connect(Timer1, &QTimer::timeout, this, &Form1::timer1Tick);
    connect(static_cast<QPushButton *>(s.Command4), &QPushButton::clicked, this, &Form1::command4Click);
    connect(s.Image3, &ui::Picture::clicked, qApp, &QApplication::closeAllWindows);

    connect(s.Label30, &ui::Label::clicked, this, [this] { openFurtherScales(false); });
    connect(s.Image8, &ui::Picture::clicked, this, [this] { openFurtherScales(true); });
    connect(s.Image4, &ui::Picture::clicked, this, &Form1::openAbout);
    connect(s.ImagePlan, &ui::Picture::clicked, this, &Form1::openPlan);
    connect(s.Image6, &ui::Picture::clicked, this, [this] {
        m_marks->hideScaleMark();
        links::startSystemCalculator();
    });
    connect(s.Image7, &ui::Picture::clicked, this, [this] {
        m_marks->hideScaleMark();
        links::openLink(this, links::DownloadPageLink);
    });
    connect(s.Label31, &ui::Label::clicked, this, [this] { Form4::open(this, *m_selection.edition); });

    connect(s.Image5, &ui::Picture::clicked, this, &Form1::printScale);
    exporting::offer({s.List3[0], s.List3[1], s.List3[2]},
                     {[this] { return stepTable(); }, [this] { return stepTableName(); }, [this] { printScale(); }});
    connect(m_overtime->Command3, &QPushButton::clicked, this, &Form1::copyOvertime);
    connect(static_cast<QPushButton *>(s.Command2), &QPushButton::clicked, this, &Form1::improveTeacherLevel);
}

namespace {

// True when `window` is open; a window closed but not yet destroyed is
// destroyed now, so that a new one can take its place.
template <typename Window>
bool stillOpen(QPointer<Window> &window)
{
    if (window && window->isVisible())
        return true;
    delete window;
    return false;
}

} // namespace

// The further-scales window is made afresh at each opening and hides this
// window while it is open; it closes by itself, and this window then shows
// again as it was left. A second request while it is open (a second click
// already on its way) opens no second window. It shows the edition chosen
// here and deducts the share of the retirement law in effect on this
// window's day, none of which can change while it is open.
void Form1::openFurtherScales(bool healthScale)
{
    if (stillOpen(m_furtherScales))
        return;
    hide();
    m_furtherScales = new Form3(m_selection.rateText(), m_selection.chosenCostOfLivingRate(), *m_selection.edition,
                                m_selection.civilLawInEffect(), m_selection.day);
    connect(m_furtherScales, &Form3::closed, this, &QWidget::show);
    m_furtherScales->show();
    if (healthScale)
        m_furtherScales->selectHealthScale();
}

// The about window hides this window while it is open and shows it again
// when it closes; like the further-scales window, it opens once at a time.
void Form1::openAbout()
{
    if (stillOpen(m_about))
        return;
    m_marks->hideScaleMark();
    m_about = new Form2;
    connect(m_about, &Form2::closed, this, &QWidget::show);
    m_about->show();
    hide();
}

// The career planner stays open beside this window, following its choice,
// and opens once at a time.
void Form1::openPlan()
{
    m_marks->hideScaleMark();
    if (!m_plan) {
        m_plan = new FormPlan(m_selection, m_startedAt);
        connect(this, &Form1::modelChanged, m_plan, [plan = m_plan.data()](const model::StepModel &m) {
            plan->follow(m.selection);
        });
    }
    m_plan->show();
    m_plan->raise();
    m_plan->activateWindow();
}

// The main window is the program: the windows it opened close with it, and
// with the last of them the program ends.
void Form1::closeEvent(QCloseEvent *event)
{
    for (QWidget *opened : std::initializer_list<QWidget *>{m_plan, m_furtherScales, m_about})
        if (opened)
            opened->close();
    QWidget::closeEvent(event);
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    m_marks->pointerOverBackground();
}
