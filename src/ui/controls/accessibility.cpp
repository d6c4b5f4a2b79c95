#include "ui/controls/accessibility.h"

#include "ui/controls/drop_list.h"
#include "ui/controls/field.h"
#include "ui/controls/frame.h"
#include "ui/controls/label.h"
#include "ui/controls/list_accessible.h"
#include "ui/controls/list_box.h"
#include "ui/controls/picture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStringList>

namespace ui {

namespace {

// Set on a page that holds a window's controls.
const char *const WindowPartsPage = "windowPartsPage";

// Screen readers see a picture button as a button and a link label as a
// link; both can be pressed through the accessibility interface as well.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(Picture *picture) : QAccessibleWidget(picture, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        return picture()->isDecoration() ? QAccessible::Graphic : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Heading(picture()->toolTip()).text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (!picture()->isDecoration())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && !picture()->isDecoration())
            emit picture()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Picture *picture() const { return static_cast<Picture *>(widget()); }
};

class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(Label *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        return label()->isLink() ? QAccessible::Link : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return label()->spokenName();
        case QAccessible::Value:
            return label()->isFigure() ? label()->caption() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isLink())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && label()->isLink())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Label *label() const { return static_cast<Label *>(widget()); }
};

// The text of a control that shows one line the user cannot type into: a
// read-only field, or the entry a drop-down list shows. Nothing of it is
// selected and the caret stands at its start, unless the control says
// otherwise.
class ShownText : public QAccessibleTextInterface
{
public:
    virtual QString shownText() const = 0;

    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = shownText();
        if (endOffset < 0 || endOffset > shown.size())
            endOffset = int(shown.size());
        return startOffset < 0 || startOffset >= endOffset ? QString() : shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// A drop-down list is read by its name (the heading beside it) and its
// value, the entry shown. Qt's own reading of a drop-down list on X11 gives
// the entry shown as its name, and the heading only to readers that follow
// label relations. Screen readers find the entry of a list that cannot be
// typed into as its text and as the selected entry of its list
// (list_accessible.h); an editable one's is the text of its edit box.
class DropListAccessible : public QAccessibleWidget, public ShownText
{
public:
    explicit DropListAccessible(DropList *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !list()->isEditable())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString shownText() const override { return list()->currentText(); }

    // The list of entries, and the edit box of an editable one.
    int childCount() const override { return list()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == list()->view())
            return 0;
        if (list()->isEditable() && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = list()->isEditable();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    DropList *list() const { return static_cast<DropList *>(widget()); }
};

// A field that shows a result: read as text the user cannot change, never
// as editable and read-only at once, which is how Qt reads every field.
// Whether a field is read-only is settled when it is made, before anything
// reads it.
class ResultFieldAccessible : public QAccessibleWidget, public ShownText
{
public:
    explicit ResultFieldAccessible(Field *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString shownText() const override { return field()->text(); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = *startOffset + int(field()->selectedText().size());
        }
    }

private:
    Field *field() const { return static_cast<Field *>(widget()); }
};

// The parts of a window that screen readers are shown: Qt's own choice
// less a picture that only decorates.
QWidgetList shownParts(const QWidget *container)
{
    QWidgetList parts;
    for (QObject *object : container->children()) {
        auto *part = qobject_cast<QWidget *>(object);
        if (!part || part->isWindow() || qobject_cast<QFocusFrame *>(part) || qobject_cast<QMenu *>(part)
            || part->objectName() == QLatin1String("qt_rubberband")
            || part->objectName() == QLatin1String("qt_spinbox_lineedit"))
            continue;
        if (const auto *picture = qobject_cast<const Picture *>(part); picture && picture->isDecoration())
            continue;
        parts << part;
    }
    return parts;
}

// A window, a frame with its title, or a plain panel or line: read with
// the parts it shows. Qt reads a window as a filler, a plain panel as a frame (the
// role of a window for screen readers) and names a frame inside another
// after the outer one's title.
class ContainerAccessible : public QAccessibleWidget
{
public:
    ContainerAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || widget()->isWindow())
            return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const auto *frame = qobject_cast<const QGroupBox *>(widget());
        return frame ? frame->title() : QString();
    }

    int childCount() const override { return int(shownParts(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList parts = shownParts(widget());
        return index >= 0 && index < parts.size() ? QAccessible::queryAccessibleInterface(parts.at(index))
                                                  : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shownParts(widget()).indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

    // A screen reader brings a window to the front as a click on it does.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isWindow() && !names.contains(setFocusAction()))
            names << setFocusAction();
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == setFocusAction() && widget()->isWindow())
            widget()->activateWindow();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The drop-down list whose entries a list view shows, if any.
DropList *dropListOf(QObject *view)
{
    for (QObject *owner = view->parent(); owner; owner = owner->parent())
        if (auto *list = qobject_cast<DropList *>(owner))
            return list;
    return nullptr;
}

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new PictureAccessible(static_cast<Picture *>(object));
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new LabelAccessible(static_cast<Label *>(object));
    if (className == QLatin1String(DropList::staticMetaObject.className()))
        return new DropListAccessible(static_cast<DropList *>(object));
    if (className == QLatin1String(ListBox::staticMetaObject.className()))
        return new ListAccessible(static_cast<ListBox *>(object));
    if (className == QLatin1String(QListView::staticMetaObject.className()))
        if (DropList *list = dropListOf(object))
            return new ListAccessible(static_cast<QListView *>(object), list);
    if (className == QLatin1String(Field::staticMetaObject.className()) && static_cast<Field *>(object)->isReadOnly())
        return new ResultFieldAccessible(static_cast<Field *>(object));
    if (className == QLatin1String(Frame::staticMetaObject.className()))
        return new ContainerAccessible(static_cast<Frame *>(object), QAccessible::Grouping);
    if (className == QLatin1String(QFrame::staticMetaObject.className())) {
        auto *frame = static_cast<QFrame *>(object);
        if (frame->isWindow())
            return nullptr;
        const bool line = frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
        return new ContainerAccessible(frame, line ? QAccessible::Separator : QAccessible::Pane);
    }
    // The program's windows, built on a plain QWidget, and the pages their
    // controls scroll on.
    if (className == QLatin1String(QWidget::staticMetaObject.className()) && object->isWidgetType()) {
        auto *window = static_cast<QWidget *>(object);
        if (window->property(WindowPartsPage).toBool())
            return new ContainerAccessible(window, QAccessible::Client);
        if (window->windowType() == Qt::Window)
            return new ContainerAccessible(window, QAccessible::Window);
        if (window->windowType() == Qt::Dialog)
            return new ContainerAccessible(window, QAccessible::Dialog);
    }
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

void readAsWindowParts(QWidget *page)
{
    page->setProperty(WindowPartsPage, true);
}

void announceNameChange(QObject *control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString Heading::text() const
{
    QString shown = m_text;
    if (const auto *label = qobject_cast<const QLabel *>(m_widget.data()))
        shown = label->text();
    else if (const auto *frame = qobject_cast<const QGroupBox *>(m_widget.data()))
        shown = frame->title();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(m_widget.data()))
        shown = button->text();
    else if (m_widget)
        shown = m_widget->accessibleName();
    // Stretched words ("رجـــوع") are read without their stretching.
    constexpr QChar Tatweel(0x0640);
    return shown.remove(Tatweel).simplified();
}

QString headingsText(const Headings &headings)
{
    QStringList parts;
    for (const Heading &heading : headings) {
        const QString text = heading.text();
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

void nameAfter(QWidget *control, const Headings &headings)
{
    const auto rename = [control, headings] {
        const QString name = headingsText(headings);
        control->setAccessibleName(name);
        if (auto *box = qobject_cast<QComboBox *>(control); box && box->lineEdit())
            box->lineEdit()->setAccessibleName(name);
    };
    rename();
    for (const Heading &heading : headings)
        if (const auto *label = qobject_cast<const Label *>(heading.widget()))
            QObject::connect(label, &Label::changed, control, rename);
}

} // namespace ui
