/*
 * Compares two recorded plans of a widget tree, keeps what differs, and sets those differences on
 * a matching tree of live widgets. Binding walks both plans and the live tree in parallel, pairing
 * children by position, and stores one entry for each widget that needs something set. Applying
 * then replays the stored entries through plain setters without looking at the plans again, so one
 * set of changes can be applied repeatedly. The entries hold bare widget pointers, so the bound
 * window must outlive them. The same comparison also yields a readable list of differences.
 */
#include "action_floor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace widgetfloor {
namespace {

using Kind = WidgetPlan::Kind;

// Each bit's position is also an index into the names in differencesUnder, so a new value needs a
// name at the same place there.
enum What : unsigned {
    Text = 1u << 0,
    Entries = 1u << 1,
    Current = 1u << 2,
    Scroll = 1u << 3,
    Hidden = 1u << 4,
    Enabled = 1u << 5,
    Geometry = 1u << 6,
    Checked = 1u << 7,
    ToolTip = 1u << 8,
    StyleSheet = 1u << 9,
    Palette = 1u << 10,
    Font = 1u << 11,
    Resource = 1u << 12,
};

// Looks at this one widget only; callers walk the children themselves.
unsigned whatDiffers(const WidgetPlan &a, const WidgetPlan &b)
{
    unsigned what = 0;
    if (a.text != b.text)
        what |= Text;
    if (a.entries != b.entries || a.entryAlignments != b.entryAlignments)
        what |= Entries;
    if (a.current != b.current)
        what |= Current;
    if (a.topRow != b.topRow)
        what |= Scroll;
    if (a.hidden != b.hidden)
        what |= Hidden;
    if (a.enabled != b.enabled)
        what |= Enabled;
    if (a.geometry != b.geometry)
        what |= Geometry;
    if (a.checked != b.checked)
        what |= Checked;
    if (a.toolTip != b.toolTip)
        what |= ToolTip;
    if (a.styleSheet != b.styleSheet)
        what |= StyleSheet;
    // A palette counts only where the widget has its own. If neither side does, differing values
    // are inherited ones and are ignored; gaining or losing an own palette is a change in itself.
    // The font follows the same rule.
    if (a.ownPalette != b.ownPalette || (b.ownPalette && a.palette != b.palette))
        what |= Palette;
    if (a.ownFont != b.ownFont || (b.ownFont && a.font != b.font))
        what |= Font;
    // The floor shows a picture as a plain label with its drawing, which
    // names no resource.
    if (a.kind == b.kind && a.resource != b.resource)
        what |= Resource;
    return what;
}

// The widgets the floor built under a widget, in the plan's order.
QList<QWidget *> builtChildren(QWidget *widget)
{
    QList<QWidget *> children;
    // A QObject's children can include layouts, timers and windows of their own, such as dialogs;
    // none of these has a place in the child order that bind pairs by index.
    for (QObject *child : widget->children())
        if (auto *childWidget = qobject_cast<QWidget *>(child); childWidget && !childWidget->isWindow())
            children << childWidget;
    return children;
}

// The casts are unchecked, so `kind` must be the kind the widget was built as.
void setText(QWidget *widget, Kind kind, const QString &text)
{
    switch (kind) {
    case Kind::Label:
        static_cast<QLabel *>(widget)->setText(text);
        break;
    case Kind::LineEdit:
        static_cast<QLineEdit *>(widget)->setText(text);
        break;
    case Kind::PlainTextEdit:
        static_cast<QPlainTextEdit *>(widget)->setPlainText(text);
        break;
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::PushButton:
        static_cast<QAbstractButton *>(widget)->setText(text);
        break;
    case Kind::GroupBox:
        static_cast<QGroupBox *>(widget)->setTitle(text);
        break;
    // A combo box that is not editable shows the text of its current entry, so setCurrent takes
    // care of it.
    case Kind::ComboBox:
        if (static_cast<QComboBox *>(widget)->isEditable())
            static_cast<QComboBox *>(widget)->setEditText(text);
        break;
    case Kind::Plain:
        if (widget->isWindow())
            widget->setWindowTitle(text);
        break;
    case Kind::Picture:
    case Kind::ListWidget:
    case Kind::Frame:
        break;
    }
}

// For a list, entryAlignments must hold a value for each entry, as it is indexed by the same row.
void setEntries(QWidget *widget, const WidgetPlan &plan)
{
    if (plan.kind == Kind::ListWidget) {
        auto *list = static_cast<QListWidget *>(widget);
        list->clear();
        for (int row = 0; row < plan.entries.size(); ++row) {
            // Constructing the item with the list appends it and makes the list its owner.
            auto *item = new QListWidgetItem(plan.entries[row], list);
            item->setTextAlignment(plan.entryAlignments[std::size_t(row)]);
        }
    } else if (plan.kind == Kind::ComboBox) {
        auto *combo = static_cast<QComboBox *>(widget);
        // Emptying and refilling moves the current index, which is why apply calls setCurrent
        // afterwards.
        combo->clear();
        combo->addItems(plan.entries);
    }
}

void setCurrent(QWidget *widget, const WidgetPlan &plan)
{
    if (plan.kind == Kind::ListWidget)
        static_cast<QListWidget *>(widget)->setCurrentRow(plan.current);
    else if (plan.kind == Kind::ComboBox)
        static_cast<QComboBox *>(widget)->setCurrentIndex(plan.current);
}

} // namespace

Changes::Changes(QWidget *floor, const WidgetPlan &from, const WidgetPlan &to, Scrolling scrolling)
{
    bind(floor, from, to, scrolling);
}

void Changes::bind(QWidget *floorWidget, const WidgetPlan &from, const WidgetPlan &to, Scrolling scrolling)
{
    if (from.children.size() != to.children.size())
        qFatal("%s gained or lost widgets in an action; its floor cannot follow", qPrintable(to.name));
    unsigned what = whatDiffers(from, to);
    // Recorded scrolling is set even if topRow is the same in both plans, since setting entries or
    // a row may itself scroll the list. With text and entries changed (1 | 2 = 3), AsRecorded
    // gives 3 | 8 = 11, while LeftToQt clears the bit and stays at 3.
    if (to.kind == Kind::ListWidget && to.topRow >= 0)
        what = scrolling == Scrolling::AsRecorded ? what | Scroll : what & ~Scroll;
    else
        what &= ~Scroll;
    if (what != 0) {
        Change change;
        change.widget = floorWidget;
        change.what = what;
        change.target = to;
        // Children get entries of their own, so keeping them here would copy whole subtrees for
        // nothing.
        change.target.children.clear();
        if ((what & Resource) && to.kind == Kind::Picture)
            change.picture = pictureOf(to.resource, to.geometry.size(), floorWidget->devicePixelRatioF());
        m_changes.push_back(std::move(change));
    }
    // Returning before the lookup matters: a list or text box has inner widgets made by Qt, such
    // as its viewport, which no plan child would match.
    if (to.children.empty())
        return;
    const QList<QWidget *> children = builtChildren(floorWidget);
    if (std::size_t(children.size()) != to.children.size())
        qFatal("the floor of %s does not have its widgets", qPrintable(to.name));
    for (std::size_t i = 0; i < to.children.size(); ++i)
        bind(children[qsizetype(i)], from.children[i], to.children[i], scrolling);
}

// In the order a program sets a list: its entries, then its row, then
// where it is scrolled to.
void Changes::apply() const
{
    for (const Change &change : m_changes) {
        QWidget *widget = change.widget;
        const WidgetPlan &to = change.target;
        if (change.what & Text)
            setText(widget, to.kind, to.text);
        if (change.what & Entries)
            setEntries(widget, to);
        // New entries lose the chosen row, so it is set again even when the row itself did not
        // differ.
        if (change.what & (Entries | Current))
            setCurrent(widget, to);
        // Comes after the row, because choosing a row can scroll the list.
        if (change.what & Scroll) {
            auto *list = static_cast<QListWidget *>(widget);
            list->scrollToItem(list->item(to.topRow), QAbstractItemView::PositionAtTop);
        }
        if (change.what & Checked)
            static_cast<QAbstractButton *>(widget)->setChecked(to.checked);
        if (change.what & Resource)
            static_cast<QLabel *>(widget)->setPixmap(change.picture);
        if (change.what & ToolTip)
            widget->setToolTip(to.toolTip);
        if (change.what & StyleSheet)
            widget->setStyleSheet(to.styleSheet);
        // A default palette drops the widget's own colours and lets it inherit again; the default
        // font below does the same.
        if (change.what & Palette)
            widget->setPalette(to.ownPalette ? to.palette : QPalette());
        if (change.what & Font)
            widget->setFont(to.ownFont ? to.font : QFont());
        if (change.what & Enabled)
            widget->setEnabled(to.enabled);
        if (change.what & Geometry)
            widget->setGeometry(to.geometry);
        // Visibility comes last, so a widget being shown already has its new contents and place.
        if (change.what & Hidden)
            widget->setVisible(!to.hidden);
    }
}

namespace {

// With differing child counts the pairing by index means nothing, so only that is reported and the
// walk stops at this widget. Otherwise each differing widget gives one line: bits 1 | 4 = 5 pick
// names 0 and 2, giving "name: text, row".
QStringList differencesUnder(const WidgetPlan &a, const WidgetPlan &b)
{
    static const char *const names[] = {"text",    "entries",   "row",  "scrolling", "shown", "enabled", "place",
                                        "checked", "tool tip",  "style", "palette",  "font",  "picture"};
    if (a.children.size() != b.children.size())
        return {b.name + QStringLiteral(": widgets")};
    QStringList found;
    if (const unsigned what = whatDiffers(a, b)) {
        QStringList which;
        for (unsigned bit = 0; bit < std::size(names); ++bit)
            if (what & (1u << bit))
                which << QString::fromLatin1(names[bit]);
        found << b.name + QStringLiteral(": ") + which.join(QStringLiteral(", "));
    }
    for (std::size_t i = 0; i < a.children.size(); ++i)
        found += differencesUnder(a.children[i], b.children[i]);
    return found;
}

} // namespace

// Two windows are compared wherever each is on the screen.
QStringList differences(const WidgetPlan &a, const WidgetPlan &b)
{
    WidgetPlan placed = a;
    // Only the top-left corner is aligned, so a difference in the window's size is still reported.
    placed.geometry.moveTo(b.geometry.topLeft());
    return differencesUnder(placed, b);
}

} // namespace widgetfloor
