#include "ui/controls/explanation_tip.h"

#include "core/numbers/working.h"

#include <QAction>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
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

bool showExplanationAt(QWidget *widget, const QString &how, const QRect &area)
{
    if (how.isEmpty())
        return false;
    QToolTip::showText(widget->mapToGlobal(area.center()), calc::toolTipOf(how), widget);
    return true;
}

QAction *addExplanationItem(QMenu *menu, QWidget *widget, const QString &how, const QRect &area)
{
    QAction *item = menu->addAction(QStringLiteral("كيف حُسب؟"));
    item->setObjectName(QStringLiteral("ExplainFigure"));
    item->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setEnabled(!how.isEmpty());
    // A tooltip goes away when the focus moves or the pointer leaves a
    // widget, and the menu closing does both: it gives the focus back to the
    // widget, and the window system tells of the pointer crossing out of the
    // menu and back into the window as it lets the pointer go. The tooltip
    // is shown once the menu has gone and the window system has told all.
    const QPointer<QWidget> at(widget);
    QObject::connect(item, &QAction::triggered, widget, [at, how, area] {
        QTimer::singleShot(0, at, [at, how, area] {
            QGuiApplication::sync();
            if (at)
                showExplanationAt(at, how, area);
        });
    });
    return item;
}

} // namespace ui
