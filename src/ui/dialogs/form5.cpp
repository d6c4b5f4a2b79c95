#include "ui/dialogs/form5.h"

#include "ui/controls/appearance.h"
#include "ui/controls/colours.h"
#include "ui/controls/controls.h"
#include "ui/controls/placement.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

using ui::place;

namespace {

constexpr double Width = 3420, Height = 2535;

// The options stand in a frame two to a row, read right to left: the first
// of each pair in the right column. OK and Cancel stand under the frame.
constexpr ui::Column OptionsFrame{180, 3060};
constexpr double FrameTop = 150, FrameHeight = 1560;
constexpr ui::Column RightOption{1770, 1320}, LeftOption{330, 1320};
constexpr double FirstOptionTop = 285, OptionPitch = 450, OptionHeight = 360;
constexpr ui::Column OkButton{1800, 1200}, CancelButton{420, 1200};
constexpr double ButtonsTop = 1890, ButtonHeight = 420;

static_assert(OptionsFrame.left < LeftOption.left && LeftOption.right() < RightOption.left
              && RightOption.right() < OptionsFrame.right() && OptionsFrame.right() < Width);
static_assert(FrameTop < FirstOptionTop && FirstOptionTop + 2 * OptionPitch + OptionHeight < FrameTop + FrameHeight);
static_assert(FrameTop + FrameHeight < ButtonsTop && ButtonsTop + ButtonHeight < Height);
static_assert(CancelButton.right() < OkButton.left && OkButton.right() < Width);

} // namespace

Form5::Form5(int currentPosition, QWidget *parent)
    : QDialog(parent, ui::DialogFrame)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("حدد المستوى الهدف"));
    setAttribute(Qt::WA_DeleteOnClose);
    ui::fixSize(this, Width, Height);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid %1; }").arg(ui::colours::DarkBlue.name()));
    place(frame, OptionsFrame, FrameTop, FrameHeight);

    // The fifth option proposes the sixth level from the fifth and is never
    // shown.
    const char16_t *captions[] = {u"إلى الثاني", u"إلى الثالث", u"إلى الرابع", u"إلى الخامس", u"إلى الخامس"};
    for (int i = 0; i < 5; ++i) {
        auto *option = new QRadioButton(QString::fromUtf16(captions[i]), this);
        option->setObjectName(ui::designName("Option1", i));
        place(option, i % 2 == 0 ? RightOption : LeftOption, FirstOptionTop + (i / 2) * OptionPitch, OptionHeight);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_target = i + 1;
        });
        Option1[i] = option;
    }
    Option1[4]->hide();
    if (currentPosition >= 0 && currentPosition < 5)
        Option1[currentPosition]->setChecked(true);

    auto *ok = new QPushButton(QStringLiteral("موافق"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    place(ok, OkButton, ButtonsTop, ButtonHeight);
    auto *cancel = new QPushButton(QStringLiteral("إلغاء"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    place(cancel, CancelButton, ButtonsTop, ButtonHeight);

    // Tab reaches the chosen option (the arrow keys move among the options),
    // OK and Cancel; the dialog opens on the proposed level, or on OK when
    // that is the hidden sixth. Escape cancels, as every dialog's Escape does.
    ui::tabOrder({Option1[0], Option1[1], Option1[2], Option1[3], ok, cancel});
    if (currentPosition >= 0 && currentPosition < 4)
        Option1[currentPosition]->setFocus();
    else
        ok->setFocus();

    connect(ok, &QPushButton::clicked, this, [this] {
        const int target = m_target;
        accept();
        emit chosen(target);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
