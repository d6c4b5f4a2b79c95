#include "ui/controls/placement.h"

#include "ui/controls/twips.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace ui {

QString designName(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

void centreOnFirstShow(QWidget *window)
{
    // Watches the window until its first Show, then centres it and goes.
    class Centring : public QObject
    {
    public:
        explicit Centring(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == m_window && event->type() == QEvent::Show) {
                if (const QScreen *screen = m_window->screen()) {
                    const QRect area = screen->availableGeometry();
                    m_window->move(area.x() + (area.width() - m_window->frameGeometry().width()) / 2,
                                   area.y() + (area.height() - m_window->frameGeometry().height()) / 2);
                }
                m_window->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }

    private:
        QWidget *m_window;
    };
    new Centring(window);
}

} // namespace ui
