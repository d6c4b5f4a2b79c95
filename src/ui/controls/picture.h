#pragma once
// A picture that acts as a button: a hand pointer, a tooltip and a click.
// It takes the focus (Tab or a click), and Enter, Return or Space click it;
// screen readers read it as a button named by its tooltip, unless it is
// given an accessible name of its own. A picture with the focus shows a
// dotted frame in the program's blue.

#include <QLabel>
#include <QString>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QWidget;

namespace ui {

class Picture : public QLabel
{
    Q_OBJECT
public:
    Picture(QWidget *parent, const QString &name, const QString &resource, const QString &tooltip);

    // The picture shown, as the path of its SVG resource.
    QString resource() const { return m_resource; }
    void setResource(const QString &resource);

    // A picture that only decorates: an arrow pointer, no focus, and read
    // as a graphic.
    void setDecoration();
    bool isDecoration() const { return m_decoration; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    QString m_resource;
    bool m_decoration = false;
};

} // namespace ui
