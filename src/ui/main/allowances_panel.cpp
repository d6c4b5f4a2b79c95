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
// one in front takes the click.
AllowancesPanel::AllowancesPanel(QWidget *window, const model::StepModel &model)
    : ui::Frame(window, QStringLiteral("Frame9"), QString(), ClosedLeft, Top, Width, Height), m_model(model)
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

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1);
    connect(Timer2, &QTimer::timeout, this, &AllowancesPanel::slide);
    for (int i = 0; i < 2; ++i)
        connect(Image2[i], &ui::Picture::clicked, this, [this, i] {
            pictureClicked(i);
            // The other picture now lies in front, and the keyboard's focus
            // goes with it: Enter again undoes what Enter did.
            if (Image2[i]->hasFocus())
                Image2[1 - i]->setFocus(Qt::OtherFocusReason);
        });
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

// Opening sends the open picture behind the close picture and slides the
// panel in; closing puts it back at once.
void AllowancesPanel::pictureClicked(int index)
{
    if (index == 1) {
        showText();
        Image2[1]->stackUnder(Image2[0]);
        raise();
        Timer2->start();
    } else {
        // Closed while still sliding in, it stays closed.
        Timer2->stop();
        Image2[0]->stackUnder(Image2[1]);
        setLeft(LeftAfterClosing);
    }
}

void AllowancesPanel::slide()
{
    const double next = left() + SlideStep;
    if (next > Stop) {
        setLeft(0);
        Timer2->stop();
    } else {
        setLeft(next);
    }
}

void AllowancesPanel::showText()
{
    m_shownKey = m_model.gradeKey;
    const QString text = ui::shownText(cat::BuildAllowanceText(m_model.gradeKey));
    Text1->setPlainText(text.isEmpty() ? NoAllowances : text);
}
