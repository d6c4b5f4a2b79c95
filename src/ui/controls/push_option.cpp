#include "ui/controls/push_option.h"

#include <QChar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

PushOption::PushOption(QWidget *parent, const QString &name, const QString &caption, bool exclusive)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setCheckable(true);
    setAutoExclusive(exclusive);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (chosen && autoExclusive())
            takeTabStop();
    });
}

// The chosen option of the group (the options of the same parent) takes
// Tab; the others keep the focus a click gives.
void PushOption::takeTabStop()
{
    for (PushOption *option : parentWidget()->findChildren<PushOption *>(Qt::FindDirectChildrenOnly))
        if (option->autoExclusive())
            option->setFocusPolicy(option == this ? Qt::StrongFocus : Qt::ClickFocus);
}

LiteralButton::LiteralButton(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
}

void LiteralButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Left-to-right marks around the caption keep its characters unmirrored.
    constexpr QChar LeftToRightMark(0x200E);
    option.text = LeftToRightMark + option.text + LeftToRightMark;
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace ui
