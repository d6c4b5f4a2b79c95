/*
 * Answers tooltip events that have an explanation to show, and leaves others to the caller.
 */
#include "ui/controls/explanation_tip.h"

#include "core/numbers/working.h"

#include <QHelpEvent>
#include <QRect>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace ui {

bool showExplanation(QEvent *event, QWidget *widget, const QString &how, const QRect &area)
{
    if (event->type() != QEvent::ToolTip || how.isEmpty())
        return false;
    // The type check above makes this cast valid.
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), calc::toolTipOf(how), widget, area);
    return true;
}

} // namespace ui
