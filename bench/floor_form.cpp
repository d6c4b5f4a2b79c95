/*
 * Copies a live window into a tree of WidgetPlan values and builds a window of stock Qt widgets
 * from such a tree. planOf reads the widgets from the top down through planOfWidget, and the
 * FloorForm constructor walks the tree the same way through buildChildren and build. The kind
 * stored in a plan decides both which fields are read and which widget is made from them, so the
 * two switches have to be changed together. The widgets built belong to their parents, and thus in
 * the end to the FloorForm. census stands apart and counts the widgets of a window, so that two
 * windows can be compared.
 */
#include "floor_form.h"

#include "ui/controls/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>

#include <cstring>

namespace widgetfloor {

// The size is in logical pixels and the pixmap in device pixels: 100 by 50 at a ratio of 1.5 gives
// 150 by 75.
QPixmap pictureOf(const QString &resource, QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    // A new pixmap holds undefined pixels, and whatever the SVG leaves uncovered would show them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    painter.end();
    // The ratio is set only after painting. Set earlier, it would make the painter scale its
    // coordinates as well, and the 150 by 75 target of the example would be drawn at 225 wide and
    // cut off.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

namespace {

using Kind = WidgetPlan::Kind;

// Composite widgets make their inner parts themselves; only plain
// containers have children of the window's own making.
bool holdsOwnChildren(Kind kind)
{
    return kind == Kind::Plain || kind == Kind::Frame || kind == Kind::GroupBox || kind == Kind::Label;
}

// The order of the tests matters, because qobject_cast also accepts subclasses. Text edits, list
// widgets and labels are all QFrames, so QFrame has to come last, and Picture has to come before
// QLabel, as which planOfWidget also reads it. A program's own subclass gets the kind of its Qt
// base, and a widget that matches nothing is Plain.
Kind kindOf(const QWidget *widget)
{
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return Kind::PlainTextEdit;
    if (qobject_cast<const QListWidget *>(widget))
        return Kind::ListWidget;
    if (qobject_cast<const QComboBox *>(widget))
        return Kind::ComboBox;
    if (qobject_cast<const QLineEdit *>(widget))
        return Kind::LineEdit;
    if (qobject_cast<const QCheckBox *>(widget))
        return Kind::CheckBox;
    if (qobject_cast<const QRadioButton *>(widget))
        return Kind::RadioButton;
    if (qobject_cast<const QPushButton *>(widget))
        return Kind::PushButton;
    if (qobject_cast<const ui::Picture *>(widget))
        return Kind::Picture;
    if (qobject_cast<const QLabel *>(widget))
        return Kind::Label;
    if (qobject_cast<const QGroupBox *>(widget))
        return Kind::GroupBox;
    if (qobject_cast<const QFrame *>(widget))
        return Kind::Frame;
    return Kind::Plain;
}

// Reads one widget and, for a container, calls itself for the children. Fields that do not apply
// to the kind keep their defaults from WidgetPlan.
WidgetPlan planOfWidget(const QWidget *widget)
{
    WidgetPlan plan;
    plan.kind = kindOf(widget);
    plan.name = widget->objectName();
    plan.geometry = widget->geometry();
    // isHidden is about the widget's own state. isVisible would also be false for each child of a
    // window that is not on screen yet.
    plan.hidden = widget->isHidden();
    plan.enabled = widget->isEnabled();
    plan.autoFillBackground = widget->autoFillBackground();
    // The attribute tells a direction set on this widget from one inherited from its parent. The
    // font and palette below are read the same way, and applyCommon sets only the widget's own
    // values, leaving the others to inheritance.
    plan.ownDirection = widget->testAttribute(Qt::WA_SetLayoutDirection);
    plan.direction = widget->layoutDirection();
    plan.toolTip = widget->toolTip();
    plan.styleSheet = widget->styleSheet();
    plan.ownFont = widget->testAttribute(Qt::WA_SetFont);
    plan.font = widget->font();
    plan.ownPalette = widget->testAttribute(Qt::WA_SetPalette);
    plan.palette = widget->palette();

    if (const auto *frame = qobject_cast<const QFrame *>(widget)) {
        plan.frameShape = frame->frameShape();
        plan.frameShadow = frame->frameShadow();
    }
    // The static casts in this switch rely on kindOf having already proved the type with
    // qobject_cast.
    switch (plan.kind) {
    case Kind::PlainTextEdit:
        plan.text = static_cast<const QPlainTextEdit *>(widget)->toPlainText();
        plan.readOnly = static_cast<const QPlainTextEdit *>(widget)->isReadOnly();
        break;
    case Kind::ListWidget: {
        const auto *list = static_cast<const QListWidget *>(widget);
        for (int row = 0; row < list->count(); ++row) {
            plan.entries << list->item(row)->text();
            // One alignment is stored for each entry, in the same order, since build looks both up
            // by the same row number.
            plan.entryAlignments.push_back(Qt::Alignment(list->item(row)->textAlignment()));
        }
        plan.current = list->currentRow();
        // itemAt takes viewport coordinates, so this asks for the item just below the top edge,
        // halfway across. An empty list keeps the default of -1.
        if (list->count() > 0)
            plan.topRow = list->row(list->itemAt(QPoint(list->viewport()->width() / 2, 1)));
        break;
    }
    case Kind::ComboBox: {
        const auto *combo = static_cast<const QComboBox *>(widget);
        for (int row = 0; row < combo->count(); ++row)
            plan.entries << combo->itemText(row);
        plan.current = combo->currentIndex();
        plan.editable = combo->isEditable();
        // In an editable box this may be typed text that matches no entry, so the index alone
        // would not bring it back.
        plan.text = combo->currentText();
        // The pop-up list is made by the first look at it; it is a widget
        // of its own once made.
        plan.hasPopup = combo->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        break;
    }
    case Kind::LineEdit: {
        const auto *edit = static_cast<const QLineEdit *>(widget);
        plan.text = edit->text();
        plan.alignment = edit->alignment();
        plan.readOnly = edit->isReadOnly();
        break;
    }
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::PushButton: {
        const auto *button = static_cast<const QAbstractButton *>(widget);
        plan.text = button->text();
        plan.checkable = button->isCheckable();
        plan.checked = button->isChecked();
        plan.autoExclusive = button->autoExclusive();
        break;
    }
    case Kind::Picture:
        plan.resource = static_cast<const ui::Picture *>(widget)->resource();
        plan.alignment = static_cast<const QLabel *>(widget)->alignment();
        break;
    case Kind::Label: {
        const auto *label = static_cast<const QLabel *>(widget);
        plan.text = label->text();
        plan.alignment = label->alignment();
        plan.wordWrap = label->wordWrap();
        break;
    }
    case Kind::GroupBox:
        plan.text = static_cast<const QGroupBox *>(widget)->title();
        break;
    case Kind::Frame:
    case Kind::Plain:
        break;
    }

    if (holdsOwnChildren(plan.kind)) {
        // Children come in stacking order, and building them in that order puts the same ones on
        // top. The list also holds objects that are not widgets, such as layouts, which the cast
        // drops. Child windows such as dialogs are left out because they are not part of this
        // window's surface.
        for (const QObject *child : widget->children()) {
            const auto *childWidget = qobject_cast<const QWidget *>(child);
            if (childWidget && !childWidget->isWindow())
                plan.children.push_back(planOfWidget(childWidget));
        }
    }
    return plan;
}

// Touches most properties only where the plan differs from a fresh widget, which leaves
// inheritance from the parent working.
void applyCommon(QWidget *widget, const WidgetPlan &plan)
{
    widget->setObjectName(plan.name);
    if (plan.ownDirection)
        widget->setLayoutDirection(plan.direction);
    if (plan.ownFont)
        widget->setFont(plan.font);
    if (plan.ownPalette)
        widget->setPalette(plan.palette);
    if (!plan.styleSheet.isEmpty())
        widget->setStyleSheet(plan.styleSheet);
    if (!plan.toolTip.isEmpty())
        widget->setToolTip(plan.toolTip);
    if (plan.autoFillBackground)
        widget->setAutoFillBackground(true);
    if (!plan.enabled)
        widget->setEnabled(false);
    widget->setGeometry(plan.geometry);
    // An explicit hide is remembered by Qt, so the widget stays hidden when its parent is shown
    // later.
    if (plan.hidden)
        widget->hide();
}

void applyFrame(QFrame *frame, const WidgetPlan &plan)
{
    frame->setFrameShape(QFrame::Shape(plan.frameShape));
    frame->setFrameShadow(QFrame::Shadow(plan.frameShadow));
}

// Declared ahead because build and buildChildren call each other, one level deeper each time.
void build(const WidgetPlan &plan, QWidget *parent);

void buildChildren(const WidgetPlan &plan, QWidget *parent)
{
    for (const WidgetPlan &child : plan.children)
        build(child, parent);
}

void build(const WidgetPlan &plan, QWidget *parent)
{
    QWidget *widget = nullptr;
    switch (plan.kind) {
    case Kind::PlainTextEdit: {
        auto *edit = new QPlainTextEdit(parent);
        edit->setPlainText(plan.text);
        edit->setReadOnly(plan.readOnly);
        widget = edit;
        break;
    }
    case Kind::ListWidget: {
        auto *list = new QListWidget(parent);
        // Lets the view measure one item and use that size for all of them.
        list->setUniformItemSizes(true);
        for (int row = 0; row < plan.entries.size(); ++row) {
            // Giving the list to the constructor both appends the item and hands over its
            // ownership.
            auto *item = new QListWidgetItem(plan.entries[row], list);
            item->setTextAlignment(plan.entryAlignments[std::size_t(row)]);
        }
        // The rows have to exist before one can be chosen. A current of -1 leaves none chosen.
        list->setCurrentRow(plan.current);
        widget = list;
        break;
    }
    case Kind::ComboBox: {
        auto *combo = new QComboBox(parent);
        // An edit box of its own, as the program's editable lists have; a
        // box made by setEditable would make the list's popup at once.
        if (plan.editable)
            combo->setLineEdit(new QLineEdit(combo));
        // The order counts here. Adding entries to an empty box selects the first one, so the
        // index is set afterwards, even when it is -1. Setting the index writes that entry into
        // the edit box, so typed text goes in last: with entries A and B, index 0 and text C, the
        // box would otherwise show A.
        combo->addItems(plan.entries);
        combo->setCurrentIndex(plan.current);
        if (plan.editable)
            combo->setEditText(plan.text);
        if (plan.hasPopup)
            combo->view();
        widget = combo;
        break;
    }
    case Kind::LineEdit: {
        auto *edit = new QLineEdit(plan.text, parent);
        edit->setAlignment(plan.alignment);
        edit->setReadOnly(plan.readOnly);
        widget = edit;
        break;
    }
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::PushButton: {
        QAbstractButton *button = nullptr;
        if (plan.kind == Kind::CheckBox)
            button = new QCheckBox(plan.text, parent);
        else if (plan.kind == Kind::RadioButton)
            button = new QRadioButton(plan.text, parent);
        else
            button = new QPushButton(plan.text, parent);
        // This comes before setChecked, which does nothing on a button that is not checkable.
        button->setCheckable(plan.checkable);
        button->setAutoExclusive(plan.autoExclusive);
        button->setChecked(plan.checked);
        widget = button;
        break;
    }
    // A plain QLabel takes the place of the ui::Picture. The pixmap is drawn at the planned size
    // because the label gets its geometry only later, in applyCommon.
    case Kind::Picture: {
        auto *picture = new QLabel(parent);
        picture->setAlignment(plan.alignment);
        picture->setPixmap(pictureOf(plan.resource, plan.geometry.size(), picture->devicePixelRatioF()));
        widget = picture;
        break;
    }
    case Kind::Label: {
        auto *label = new QLabel(plan.text, parent);
        label->setAlignment(plan.alignment);
        label->setWordWrap(plan.wordWrap);
        applyFrame(label, plan);
        widget = label;
        break;
    }
    case Kind::GroupBox:
        widget = new QGroupBox(plan.text, parent);
        break;
    case Kind::Frame: {
        auto *frame = new QFrame(parent);
        applyFrame(frame, plan);
        widget = frame;
        break;
    }
    case Kind::Plain:
        widget = new QWidget(parent);
        break;
    }
    // Done before the children are made, so that they are created under a parent that already has
    // its direction, font and palette.
    applyCommon(widget, plan);
    if (holdsOwnChildren(plan.kind))
        buildChildren(plan, widget);
}

// Climbs from the object's class to the first ancestor whose name begins with Q and has no
// namespace. A class ui::ListBox derived from QListWidget thus counts as QListWidget, while Qt's
// own inner classes keep their names. The climb ends at the root class at the latest.
QString qtClassOf(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    const auto isQtClass = [](const char *name) { return name[0] == 'Q' && !std::strstr(name, "::"); };
    while (meta->superClass() && !isQtClass(meta->className()))
        meta = meta->superClass();
    return QString::fromLatin1(meta->className());
}

} // namespace

WidgetPlan planOf(const QWidget *window)
{
    WidgetPlan plan = planOfWidget(window);
    // The root is built by FloorForm and not by build, so its kind is forced to Plain and its text
    // is the window title.
    plan.kind = Kind::Plain;
    plan.text = window->windowTitle();
    // Equal minimum and maximum sizes mean a window that cannot be resized. Otherwise the size
    // stays invalid, which FloorForm takes as a sign to use the geometry's size.
    plan.fixedSize = window->minimumSize() == window->maximumSize() ? window->size() : QSize();
    return plan;
}

// Applies the root's fields itself, without applyCommon, and uses only the name, title, direction,
// palette and size. The window is not shown here.
FloorForm::FloorForm(const WidgetPlan &plan)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(plan.name);
    setWindowTitle(plan.text);
    setLayoutDirection(plan.direction);
    if (plan.ownPalette)
        setPalette(plan.palette);
    if (plan.fixedSize.isValid())
        setFixedSize(plan.fixedSize);
    else
        resize(plan.geometry.size());
    // Comes last, so that the children inherit the direction and palette set above.
    buildChildren(plan, this);
}

// The search goes through all levels but does not count the window itself. A class met for the
// first time starts from zero.
QMap<QString, int> census(const QWidget *window)
{
    QMap<QString, int> counts;
    for (const QWidget *widget : window->findChildren<QWidget *>())
        ++counts[qtClassOf(widget)];
    return counts;
}

} // namespace widgetfloor
