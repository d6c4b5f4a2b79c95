#include "ui/main/allowances_panel.h"

#include "core/catalogue/allowance_text.h"
#include "ui/main/panel_builders.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

using build::Column;
using ui::place;

namespace {

// The panel moves this far right at each tick.
constexpr double SlideStep = 300;
// It stops once its left edge passes this.
constexpr double Stop = 200;
// Closed, it stands at this left edge or further left: at start-up -5775,
// after closing -5800.
constexpr double ClosedLeft = -5775;
constexpr double LeftAfterClosing = -5800;

constexpr double Top = 3360, Width = 6390, Height = 3735;
// The text fills the panel but for the strip along its right edge, the
// part that shows while it is closed; the pictures stand in that strip
// half way down.
constexpr Column Text{90, 5640}, Pictures{5850, 450};
constexpr double TextTop = 90, TextHeight = 3555, PicturesTop = 1620, PictureHeight = 450;

// What the panel says for a grade that has no special allowances.
const QString NoAllowances = QStringLiteral("لا توجد بدلات خاصة لهذه الفئة");

} // namespace

// The open and close pictures share one place on the visible strip; the
// one that shows takes the click.
AllowancesPanel::AllowancesPanel(QWidget *window, const model::StepModel &model, ui::UnseenParts &unseen)
    : ui::Frame(window, QStringLiteral("Frame9"), QString(), ClosedLeft, Top, Width, Height), m_model(model),
      m_unseen(unseen)
{
    Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Arabic paragraphs stand against the right edge.
    QTextOption paragraphs = Text1->document()->defaultTextOption();
    paragraphs.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    Text1->document()->setDefaultTextOption(paragraphs);
    place(Text1, Text.left, TextTop, Text.width, TextHeight);
    ui::nameAfter(Text1, {QStringLiteral("البدلات والمكافآت")});
    Image2[0] = new ui::Picture(this, QStringLiteral("Image2(0)"), QStringLiteral(":/icons/close.svg"), QString());
    Image2[0]->setAccessibleName(QStringLiteral("إغلاق البدلات والمكافآت"));
    Image2[1] = new ui::Picture(this, QStringLiteral("Image2(1)"), QStringLiteral(":/icons/open.svg"),
                                QStringLiteral("فتح البدلات والمكافآت"));
    for (ui::Picture *picture : Image2)
        place(picture, Pictures.left, PicturesTop, Pictures.width, PictureHeight);
    m_unseen.setWanted(Text1, false);
    m_unseen.setWanted(Image2[0], false);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1);
    connect(Timer2, &QTimer::timeout, this, &AllowancesPanel::slide);
    for (int i = 0; i < 2; ++i)
        connect(Image2[i], &ui::Picture::clicked, this, [this, i] { pictureClicked(i); });
}

void AllowancesPanel::draw()
{
    // Laying the text out is a large part of a grade's work: a closed panel
    // gets it when it opens.
    if (m_model.gradeKey != m_shownKey && isOpen())
        showText();
}

bool AllowancesPanel::isOpen() const
{
    return Timer2->isActive() || left() > ClosedLeft;
}

// Opening puts the close picture in the open picture's place and slides
// the panel in, its text showing from the first step; closing puts it back
// at once. The keyboard's focus goes from the picture pressed to the other
// one: Enter again undoes what Enter did.
void AllowancesPanel::pictureClicked(int index)
{
    const bool opening = index == 1;
    if (opening) {
        showText();
        raise();
    } else {
        // Closed while still sliding in, it stays closed.
        Timer2->stop();
    }
    m_unseen.setWanted(Text1, opening);
    ui::Picture *pressed = Image2[index], *other = Image2[1 - index];
    m_unseen.setWanted(other, true);
    if (pressed->hasFocus() && other->isVisible())
        other->setFocus(Qt::OtherFocusReason);
    m_unseen.setWanted(pressed, false);
    if (opening)
        Timer2->start();
    else
        moveTo(LeftAfterClosing);
}

void AllowancesPanel::slide()
{
    const double next = left() + SlideStep;
    if (next > Stop) {
        moveTo(0);
        Timer2->stop();
    } else {
        moveTo(next);
    }
}

// What the panel covers, and what of it lies outside the window, changes
// with each move.
void AllowancesPanel::moveTo(double left)
{
    setLeft(left);
    m_unseen.update();
}

void AllowancesPanel::showText()
{
    m_shownKey = m_model.gradeKey;
    const QString text = ui::shownText(cat::BuildAllowanceText(m_model.gradeKey));
    Text1->setPlainText(text.isEmpty() ? NoAllowances : text);
}
