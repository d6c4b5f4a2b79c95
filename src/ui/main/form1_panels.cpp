// Panel switching and sliding, the compact view and the hover marks of the
// main window.

#include "ui/main/form1.h"

#include "core/calc/end_of_service.h"
#include "core/catalogue/allowance_text.h"
#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"
#include "ui/controls/controls.h"
#include "ui/controls/figures.h"
#include "ui/controls/twips.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

namespace {

// A sliding frame moves this far right at each tick.
constexpr double SlideStep = 300;
// The calculator panels are centred in the 5000 twips at the window's left.
constexpr double PanelArea = 5000;
// The special allowances frame stops once its left edge passes this.
constexpr double AllowancesStop = 200;
// Closed, the special allowances frame stands at this left edge or further
// left: at start-up -5775, after closing -5800.
constexpr double ClosedAllowancesLeft = -5775;

const QColor ButtonColour(241, 244, 252);
const QColor ButtonHoverColour(226, 238, 252);

void setButtonColour(QWidget *button, const QColor &colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

} // namespace

// A panel button was chosen (or start-up and the category handler ask for a
// panel): every panel leaves the screen and the chosen one slides in.
void Form1::option1Click(int index)
{
    for (ui::Frame *frame : {Frame16, Frame2, Frame3, Frame4, Frame7, Frame8, Frame10, Frame11})
        frame->setLeft(-frame->widthTwips());
    CurrentPanel = index;
    Timer1->start();

    // The end-of-service variant: general civil service, workers, or
    // everyone else (teachers).
    Picture2->hide();
    Picture1->hide();
    Picture3->show();
    if (Combo3->selectedRow() == GeneralGroupPosition) {
        Picture1->show();
        Picture2->hide();
        Picture3->hide();
    }
    // The general civil service's total is written anew, as the switch
    // writes it; within a selection it follows the new model.
    m_panelSwitched = true;
    if (!busy())
        civilGratuity();
    if (Combo1->count() > 0 && categoryCode() == cat::code::Workers) {
        Picture2->show();
        Picture1->hide();
        Picture3->hide();
    }
}

void Form1::timer1Tick()
{
    ui::Frame *frame = m_panels[CurrentPanel];
    const double target = (PanelArea - frame->widthTwips()) / 2;
    const double left = frame->left() + SlideStep;
    if (left > target) {
        frame->setLeft(target);
        Timer1->stop();
    } else {
        frame->setLeft(left);
    }
}

void Form1::timer2Tick()
{
    const double left = Frame9->left() + SlideStep;
    if (left > AllowancesStop) {
        Frame9->setLeft(0);
        Timer2->stop();
    } else {
        Frame9->setLeft(left);
    }
}

// The special allowances panel: opening sends the open picture behind the
// close picture and slides the panel in; closing puts it back at once.
void Form1::image2Click(int index)
{
    if (index == 1) {
        showAllowanceText();
        Image2[1]->stackUnder(Image2[0]);
        Frame9->raise();
        Timer2->start();
    } else {
        Image2[0]->stackUnder(Image2[1]);
        Frame9->setLeft(-5800);
    }
}

// An open panel follows the grade; a closed one gets the text when it opens.
void Form1::drawAllowances(const model::StepModel &m)
{
    if (m.gradeKey != m_allowanceTextKey && allowancesPanelOpen())
        showAllowanceText();
}

// Open or sliding open; closed, the panel shows no more than its edge with
// the open picture.
bool Form1::allowancesPanelOpen() const
{
    return Timer2->isActive() || Frame9->left() > ClosedAllowancesLeft;
}

// The special allowances of the chosen grade, in the panel's text box.
void Form1::showAllowanceText()
{
    m_allowanceTextKey = m_model.gradeKey;
    Text1->setPlainText(ui::shownText(cat::BuildAllowanceText(m_model.gradeKey)));
}

void Form1::setFullView(bool full)
{
    auto *command4 = static_cast<QPushButton *>(Command4);
    command4->setText(full ? QStringLiteral(">>") : QStringLiteral("<<"));
    setFixedSize(ui::px(full ? FullWidth : CompactWidth), ui::px(Height));
    Picture4->move(ui::px(full ? 4320 : 0), 0);
    if (full)
        Picture4->lower();
    else
        Picture4->raise();
}

void Form1::command4Click()
{
    setFullView(static_cast<QPushButton *>(Command4)->text() == QStringLiteral("<<"));
    centreHorizontally();
}

void Form1::centreHorizontally()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const int screenWidth = screen->geometry().width();
    move((screenWidth - frameGeometry().width()) / 2, y());
}

void Form1::showScaleMark(QWidget *over)
{
    QRect mark = over->geometry();
    if (over == Label30)
        mark = QRect(mark.x() + ui::px(30), mark.y(), mark.width() + ui::px(30), mark.height());
    if (over == Label30 || over == Label31) {
        auto *link = static_cast<ui::Label *>(over);
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        link->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    }
    Shape6->setGeometry(mark);
    Shape6->raise();
    Shape6->show();
}

void Form1::pointerOverScaleBackground()
{
    Shape6->hide();
}

void Form1::pointerOverButton(int index)
{
    if (Shape7->isVisible())
        return;
    setButtonColour(Option1[index], ButtonHoverColour);
    Shape7->setGeometry(Option1[index]->geometry());
    Shape7->raise();
    Shape7->show();
}

void Form1::pointerOverBackground()
{
    Shape6->hide();
    for (ui::Label *link : {Label30, Label31}) {
        QFont font = link->font();
        font.setUnderline(false);
        link->setFont(font);
        link->setStyleSheet(QStringLiteral("color: black;"));
    }
    if (Shape7->isVisible()) {
        for (ui::PushOption *button : Option1)
            setButtonColour(button, ButtonColour);
        Shape7->hide();
    }
}
