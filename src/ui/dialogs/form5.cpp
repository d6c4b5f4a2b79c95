#include "ui/dialogs/form5.h"

#include "ui/controls/colours.h"
#include "ui/controls/controls.h"
#include "ui/controls/placement.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

using ui::place;

Form5::Form5(int currentPosition, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("حدد المستوى الهدف"));
    setAttribute(Qt::WA_DeleteOnClose);
    ui::fixSize(this, 3420, 2535);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid %1; }").arg(ui::colours::DarkBlue.name()));
    place(frame, 180, 150, 3060, 1560);

    // The fifth option proposes the sixth level from the fifth and is never
    // shown.
    const char16_t *captions[] = {u"إلى الثاني", u"إلى الثالث", u"إلى الرابع", u"إلى الخامس", u"إلى الخامس"};
    for (int i = 0; i < 5; ++i) {
        auto *option = new QRadioButton(QString::fromUtf16(captions[i]), this);
        option->setObjectName(ui::designName("Option1", i));
        place(option, 330 + (1 - i % 2) * 1440, 285 + (i / 2) * 450, 1320, 360);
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
    place(ok, 1800, 1890, 1200, 420);
    auto *cancel = new QPushButton(QStringLiteral("إلغاء"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    place(cancel, 420, 1890, 1200, 420);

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
