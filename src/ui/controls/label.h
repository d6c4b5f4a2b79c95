#pragma once
// A label whose caption change runs a handler; double-clicks and clicks are
// reported for copying.
//
// A label can also be a link or a figure. A link takes the focus (Tab or a
// click) and Enter, Return or Space click it; screen readers read it as a
// link named by its caption. A figure, a value the program computes, takes
// the focus with Tab and reports Ctrl+C as copyRequested; screen readers
// read its headings and then its value, "الأساسي 3670". A figure or link
// with the focus is tinted pale blue and edged in blue, as a chosen cell.
// A figure's menu, on a right click or the menu key, copies it (when
// copyRequested is connected) and shows how it was reached ("كيف حُسب؟").

#include "ui/controls/accessibility.h"

#include <QLabel>
#include <QString>
#include <QStringView>

class QContextMenuEvent;
class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QWidget;

namespace ui {

class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent, const QString &name, const QString &caption = {});

    QString caption() const { return text(); }
    void setCaption(const QString &caption);


    // How the figure shown was reached; empty for none.
    void setExplanation(const QString &how);
    QString explanation() const { return accessibleDescription(); }

    void makeLink();
    void makeFigure(const Headings &headings);
    bool isLink() const { return m_link; }
    bool isFigure() const { return m_figure; }
    // What a screen reader reads for the label.
    QString spokenName() const;

signals:
    void changed();
    void clicked();
    void doubleClicked();
    // Ctrl+C on a figure with the focus.
    void copyRequested();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    Headings m_headings;
    bool m_link = false;
    bool m_figure = false;
};

// A text with the program's "\r\n" line breaks as a label shows it: Qt's
// "\n" for each break, and no blanks at the end of a line or a break at the
// end of the text, which are invisible anyway. Qt draws a carriage return as
// a blank, and a blank before a break in a right-to-left line pushes the
// line past the label's edge.
QString shownText(QStringView text);

} // namespace ui
