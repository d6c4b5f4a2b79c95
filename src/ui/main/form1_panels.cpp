// Switching and sliding the calculator panels, and the compact view of the
// main window, in which the scale panel covers the rest and the rest is
// hidden.

#include "ui/main/form1.h"

#include "core/catalogue/catalogue.h"
#include "ui/controls/passing_note.h"
#include "ui/controls/placement.h"
#include "ui/controls/zoom.h"
#include "ui/main/end_of_service_panel.h"
#include "ui/main/scale_panel.h"

#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// A sliding panel moves this far right at each tick.
constexpr double SlideStep = 300;
// The calculator panels are centred in the 5000 twips at the window's left.
constexpr double PanelArea = 5000;

} // namespace

// A panel button was chosen (or start-up and the category handler ask for a
// panel): every other panel is hidden, so that neither Tab nor a screen
// reader meets it, and the chosen one stands at its width left of the window
// and slides in, shown from its first step in. What the window does not
// show of the panel, under the scale panel of the compact view or under the
// opened special allowances, stays hidden.
void Form1::option1Click(int index)
{
    CalculatorPanel *chosen = m_panels[std::size_t(index)];
    for (CalculatorPanel *panel : m_panels)
        if (panel != chosen)
            m_unseen->setWanted(panel, false);
    chosen->setLeft(-chosen->widthTwips());
    m_unseen->setWanted(chosen, true);
    CurrentPanel = index;
    Timer1->start();

    m_endOfService->showVariant(m_selection.position().rules->endOfService);
}

void Form1::timer1Tick()
{
    CalculatorPanel *panel = m_panels[std::size_t(CurrentPanel)];
    const double target = (PanelArea - panel->widthTwips()) / 2;
    const double left = panel->left() + SlideStep;
    if (left > target) {
        panel->setLeft(target);
        Timer1->stop();
    } else {
        panel->setLeft(left);
    }
    m_unseen->update();
}

void Form1::setFullView(bool full)
{
    auto *command4 = static_cast<QPushButton *>(m_scale->Command4);
    command4->setText(full ? QStringLiteral(">>") : QStringLiteral("<<"));
    ui::fixSize(this, full ? FullWidth : CompactWidth, Height);
    ui::moveTo(m_scale, full ? ScalePanel::FullLeft : 0, 0);
    if (full)
        m_scale->lower();
    else
        m_scale->raise();
    m_unseen->update();
}

void Form1::command4Click()
{
    const bool full = static_cast<QPushButton *>(m_scale->Command4)->text() == QStringLiteral("<<");
    setFullView(full);
    // The compact view may be shown at a size the screen has no room for
    // in the full one: the full view takes the largest that fits, and says
    // so.
    if (full && ui::zoom::shrinkToFit(*this))
        ui::showNote({this}, QStringLiteral("التكبير %1%").arg(ui::zoom::percent()), ui::NotePlace::AtTop);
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
