#include "ui/controls/accessibility.h"

#include "ui/controls/drop_list.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace ui {

namespace {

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

// A drop-down list is read by its name (the heading beside it) and its
// value, the entry shown. Qt's own reading of a drop-down list on X11 gives
// the entry shown as its name, and the heading only to readers that follow
// label relations.
class DropListAccessible : public QAccessibleWidget
{
public:
    explicit DropListAccessible(DropList *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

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

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new PictureAccessible(static_cast<Picture *>(object));
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new LabelAccessible(static_cast<Label *>(object));
    if (className == QLatin1String(DropList::staticMetaObject.className()))
        return new DropListAccessible(static_cast<DropList *>(object));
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
