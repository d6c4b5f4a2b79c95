#include "ui/main/form1.h"

#include "core/catalogue/catalogue.h"
#include "ui/controls/controls.h"
#include "ui/controls/twips.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form4.h"
#include "ui/dialogs/links.h"
#include "ui/misc/form3.h"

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
    ui::centreOnFirstShow(this);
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
    return static_cast<qint16>(Combo1->selectedCode());
}

qint16 Form1::gradeCode() const
{
    return static_cast<qint16>(Combo2->selectedCode());
}

qint16 Form1::gradeKey() const
{
    return cat::gradeKey(categoryCode(), gradeCode());
}

void Form1::connectHandlers()
{
    connect(Combo3, &ui::ListBox::selected, this, &Form1::combo3Click);
    connect(Combo1, &ui::ListBox::selected, this, &Form1::combo1Click);
    connect(Combo2, &ui::ListBox::selected, this, &Form1::combo2Click);
    connect(this, &Form1::modelChanged, this, &Form1::drawStepTable);
    connect(this, &Form1::modelChanged, this, &Form1::drawDetails);
    connect(this, &Form1::modelChanged, this, &Form1::drawAllowances);
    for (int j = 0; j < 3; ++j)
        connect(List3[j], &ui::ListBox::selected, this, [this, j] { list3Click(j); });
    connect(Check1, &QPushButton::toggled, this, &Form1::check1Click);
    connect(Combo12, &ui::DropList::selected, this, &Form1::combo12Click);
    for (int i = 0; i < 8; ++i)
        connect(Option1[i], &QPushButton::toggled, this, [this, i](bool chosen) {
            if (chosen)
                option1Click(i);
        });
    connectCalculatorHandlers();
    connect(Timer1, &QTimer::timeout, this, &Form1::timer1Tick);
    connect(Timer2, &QTimer::timeout, this, &Form1::timer2Tick);
    connect(static_cast<QPushButton *>(Command4), &QPushButton::clicked, this, &Form1::command4Click);
    connect(Image3, &ui::Picture::clicked, qApp, &QApplication::closeAllWindows);

    // The further-scales window is made afresh at each opening and hides
    // this window while it is open; it closes by itself, and this window
    // then shows again as it was left.
    const auto openFurtherScales = [this](bool healthScale) {
        hide();
        auto *form3 = new Form3(rateText(), m_selection.costOfLivingRate());
        connect(form3, &Form3::closed, this, &QWidget::show);
        form3->show();
        if (healthScale)
            form3->selectHealthScale();
    };
    connect(Label30, &ui::Label::clicked, this, [openFurtherScales] { openFurtherScales(false); });
    connect(Image8, &ui::Picture::clicked, this, [openFurtherScales] { openFurtherScales(true); });

    // The about window hides this window while it is open and shows it
    // again when it closes; the incentives window is modal over it.
    connect(Image4, &ui::Picture::clicked, this, [this] {
        Shape6->hide();
        auto *form2 = new Form2;
        connect(form2, &Form2::closed, this, &QWidget::show);
        connect(this, &QObject::destroyed, form2, &QObject::deleteLater);
        form2->show();
        hide();
    });
    connect(Image6, &ui::Picture::clicked, this, [this] {
        Shape6->hide();
        links::startSystemCalculator();
    });
    connect(Image7, &ui::Picture::clicked, this, [this] {
        Shape6->hide();
        links::openLink(links::DownloadPageLink);
    });
    connect(Label31, &ui::Label::clicked, this, [this] { Form4::open(this); });
    for (int i = 0; i < 2; ++i)
        connect(Image2[i], &ui::Picture::clicked, this, [this, i] {
            image2Click(i);
            // The other picture now lies in front, and the keyboard's focus
            // goes with it: Enter again undoes what Enter did.
            if (Image2[i]->hasFocus())
                Image2[1 - i]->setFocus(Qt::OtherFocusReason);
        });
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    pointerOverBackground();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Shape6 && event->type() == QEvent::Paint) {
        // The scale panel's hover mark keeps only the blue part of what lies
        // under its border: a dark frame on the light panel.
        QPainter painter(Shape6);
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.setPen(QPen(QColor(0, 0, 255), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(Shape6->rect()).adjusted(1, 1, -1, -1));
        return true;
    }
    // Pointer moves over a marked control are consumed here, so that they do
    // not reach the window's background as well.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        const bool move = event->type() == QEvent::MouseMove;
        if (watched == Picture4) {
            pointerOverScaleBackground();
            return move;
        }
        auto *widget = qobject_cast<QWidget *>(watched);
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
