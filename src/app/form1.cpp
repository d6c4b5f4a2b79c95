/*
 * Sets up the window, ties its controls to their handlers and follows the pointer over them. The
 * constructor creates the controls, connects them and only then runs the start-up step. After
 * that, control comes in through signals, timers and events, and the code getters read the lists
 * afresh at each call. Hover events of filtered widgets pass through eventFilter, which sends them
 * to the marking methods.
 */
#include "app/form1.h"

#include "catalogue/catalogue.h"
#include "common/controls.h"
#include "common/twips.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

Form1::Form1(const QDateTime &now, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setLayoutDirection(Qt::RightToLeft);
    // The controls have to exist before the connections, which use their pointers. startUp comes
    // last, so signals caused by its changes already reach the handlers.
    createControls();
    connectHandlers();
    connectOutputHandlers();
    startUp(now);
}

Form1::~Form1() = default;

int Form1::groupCode() const
{
    return Combo3->selectedCode();
}

qint16 Form1::categoryCode() const
{
    // Narrowed to 16 bits, so a code has to lie between -32768 and 32767 to come through
    // unchanged.
    return static_cast<qint16>(Combo1->selectedCode());
}

qint16 Form1::gradeCode() const
{
    return static_cast<qint16>(Combo2->selectedCode());
}

// Built from both current choices and not stored, so it follows a change in either list.
qint16 Form1::gradeKey() const
{
    return cat::gradeKey(categoryCode(), gradeCode());
}

void Form1::connectHandlers()
{
    connect(Combo3, &ui::ListBox::selected, this, &Form1::combo3Click);
    connect(Combo1, &ui::ListBox::selected, this, &Form1::combo1Click);
    connect(Combo2, &ui::ListBox::selected, this, &Form1::combo2Click);
    connect(List1, &ui::ListBox::selected, this, &Form1::list1Click);
    // The index is captured by value, since the lambda runs long after the loop variable is gone.
    for (int j = 0; j < 3; ++j)
        connect(List3[j], &ui::ListBox::selected, this, [this, j] { list3Click(j); });
    connect(Check1, &QPushButton::toggled, this, &Form1::check1Click);
    connect(Combo12, &ui::DropList::selected, this, &Form1::combo12Click);
    // toggled is sent for going off as well as on. When button 2 goes off and button 5 on, only
    // option1Click(5) runs.
    for (int i = 0; i < 8; ++i)
        connect(Option1[i], &QPushButton::toggled, this, [this, i](bool chosen) {
            if (chosen)
                option1Click(i);
        });
    connectCalculatorHandlers();
    connect(Timer1, &QTimer::timeout, this, &Form1::timer1Tick);
    connect(Timer2, &QTimer::timeout, this, &Form1::timer2Tick);
    connect(static_cast<QPushButton *>(Command4), &QPushButton::clicked, this, &Form1::command4Click);
    // Windows are closed through their close events, so one that refuses keeps the program
    // running.
    connect(Image3, &ui::Picture::clicked, qApp, &QApplication::closeAllWindows);

    // Actions that arrive with their windows are shown but cannot be used
    // yet.
    for (QWidget *later : {static_cast<QWidget *>(Image4), static_cast<QWidget *>(Image5),
                           static_cast<QWidget *>(Image6), static_cast<QWidget *>(Image7),
                           static_cast<QWidget *>(Image8), static_cast<QWidget *>(Label30),
                           static_cast<QWidget *>(Label31)})
        later->setEnabled(false);
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centring happens on the first show only; later shows leave the window where the user put it.
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // A frame of 800 by 600 in an area of 1920 by 1040 at the origin lands at 560, 220. Adding
        // the area's own corner keeps this right on a second screen or beside a taskbar.
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
             area.y() + (area.height() - frameGeometry().height()) / 2);
    }
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    pointerOverBackground();
}

// Returning true ends the event here; returning false lets the watched widget handle it too.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Shape6 && event->type() == QEvent::Paint) {
        // The scale panel's hover mark keeps only the blue part of what lies
        // under its border: a dark frame on the light panel.
        QPainter painter(Shape6);
        // A bitwise AND with pure blue turns a pixel of 200, 220, 240 into 0, 0, 240.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.setPen(QPen(QColor(0, 0, 255), 2));
        painter.setBrush(Qt::NoBrush);
        // The two-pixel pen reaches one pixel to each side of its path, so the inset of one keeps
        // the whole border inside the widget.
        painter.drawRect(QRectF(Shape6->rect()).adjusted(1, 1, -1, -1));
        return true;
    }
    // Pointer moves over a marked control are consumed here, so that they do
    // not reach the window's background as well.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // Enter events update the mark as well but are passed on, so the widget still gets them.
        const bool move = event->type() == QEvent::MouseMove;
        if (watched == Picture4) {
            pointerOverScaleBackground();
            return move;
        }
        auto *widget = qobject_cast<QWidget *>(watched);
        // A widget without this property reads as false. This test precedes the one for Picture4's
        // children, so a marked button there is treated as a button.
        if (widget && widget->property("panelButton").toBool()) {
            for (int i = 0; i < 8; ++i)
                if (Option1[i] == widget)
                    pointerOverButton(i);
            return move;
        }
        if (widget && widget->parentWidget() == Picture4) {
            showScaleMark(widget);
            return move;
        }
    }
    return QWidget::eventFilter(watched, event);
}
