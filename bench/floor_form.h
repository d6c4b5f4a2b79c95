#pragma once
// The toolkit's floor for a window: the same widgets, of the same kinds, in
// the same places and showing the same texts, list entries and pictures, but
// built straight from a plan with no handler, no cascade and no arithmetic.
// What a window costs beyond its floor is the cost of the program's own work.
//
// The plan is taken from a live window, so the floor follows the window as
// its layout changes.

#include <QFont>
#include <QMap>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace widgetfloor {

// One widget of the plan and, for a container, the widgets it holds, in
// their stacking order.
struct WidgetPlan {
    enum class Kind {
        Plain,
        Frame,
        GroupBox,
        Label,
        Picture,
        LineEdit,
        ListWidget,
        ComboBox,
        PushButton,
        CheckBox,
        RadioButton,
        PlainTextEdit,
    };

    Kind kind = Kind::Plain;
    QString name;
    QRect geometry;
    QSize fixedSize; // only for the window itself
    bool hidden = false;
    bool enabled = true;
    bool autoFillBackground = false;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    bool ownDirection = false;
    QString text; // caption, title, field text or the plain text
    QString toolTip;
    QString styleSheet;
    bool ownFont = false;
    QFont font;
    bool ownPalette = false;
    QPalette palette;
    Qt::Alignment alignment;
    int frameShape = 0;
    int frameShadow = 0;
    bool wordWrap = false;
    bool readOnly = false;
    bool editable = false;
    bool checkable = false;
    bool checked = false;
    bool autoExclusive = false;
    bool hasPopup = false; // a drop-down list whose list was already made
    QString resource;      // the SVG a picture shows
    QStringList entries;
    std::vector<Qt::Alignment> entryAlignments;
    int current = -1;
    int topRow = -1; // a list's first row in view: where it is scrolled to
    std::vector<WidgetPlan> children;
};

// The plan of a window and everything in it.
WidgetPlan planOf(const QWidget *window);

// A picture's SVG drawn at a size, as the floor shows it.
QPixmap pictureOf(const QString &resource, QSize size, qreal ratio);

// The window of a plan, built with no handler.
class FloorForm : public QWidget
{
public:
    explicit FloorForm(const WidgetPlan &plan);
};

// The widgets under a window, counted by the Qt class each one is made from
// (a program's own list box counts as a QListWidget), inner parts of
// composite widgets (viewports, scroll bars, pop-up lists) included.
QMap<QString, int> census(const QWidget *window);

} // namespace widgetfloor
