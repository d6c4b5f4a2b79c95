#include "controls.h"

#include "core/numbers/working.h"
#include "core/numbers/keyfilter.h"
#include "ui/controls/colours.h"
#include "ui/controls/twips.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QHash>
#include <QHelpEvent>
#include <QScreen>
#include <QStaticText>
#include <QtMath>
#include <QStyledItemDelegate>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QToolTip>
#include <QValidator>

namespace ui {

namespace {

// Shows an explanation as the tooltip of `widget` while the pointer stays
// in `area`, formatted only now; false when there is none to show.
bool showExplanation(QEvent *event, QWidget *widget, const QString &how, const QRect &area)
{
    if (event->type() != QEvent::ToolTip || how.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), calc::toolTipOf(how), widget, area);
    return true;
}

// Enter, Return or Space without Ctrl, Alt or Shift.
bool isActivationKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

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

void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

// The name changed for screen readers that follow the control.
void announceNameChange(QObject *control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

QString designName(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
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

void tabOrder(const QList<QWidget *> &controls)
{
    QWidget *before = nullptr;
    for (QWidget *control : controls) {
        if (!control)
            continue;
        if (before)
            QWidget::setTabOrder(before, control);
        before = control;
    }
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

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

QString shownText(QStringView text)
{
    QString shown = text.toString();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    static const QRegularExpression blanksBeforeBreak(QStringLiteral(" +(?=\n)"));
    shown.remove(blanksBeforeBreak);
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

// ---- Label

Label::Label(QWidget *parent, const QString &name, const QString &caption)
    : QLabel(caption, parent)
{
    installAccessibleControls();
    setObjectName(name);
}

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    emit changed();
}

void Label::setExplanation(const QString &how)
{
    if (how != accessibleDescription())
        setAccessibleDescription(how);
}

bool Label::event(QEvent *event)
{
    if (toolTip().isEmpty() && showExplanation(event, this, explanation(), rect()))
        return true;
    return QLabel::event(event);
}

void Label::makeLink()
{
    m_link = true;
    setFocusPolicy(Qt::StrongFocus);
}

void Label::makeFigure(const Headings &headings)
{
    m_figure = true;
    m_headings = headings;
    // Reached with Tab only: a click or double-click to copy leaves the
    // focus where it was.
    setFocusPolicy(Qt::TabFocus);
    for (const Heading &heading : headings)
        if (const auto *label = qobject_cast<const Label *>(heading.widget()))
            connect(label, &Label::changed, this, [this] { announceNameChange(this); });
}

QString Label::spokenName() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!m_figure)
        return Heading(text()).text();
    Headings read = m_headings;
    read << Heading(text());
    return headingsText(read);
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (m_link && isActivationKey(event)) {
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    if (m_figure && event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    QLabel::keyPressEvent(event);
}

// A label takes the focus only to be read, copied or clicked, never to have
// its text selected: the focus only repaints it with or without its mark.
void Label::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void Label::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

// A figure draws its caption as Qt's label draws plain text. Qt's label
// keeps a text document behind every label that can take the focus, and
// lays it out again after each change of caption: with the figures changing
// at every click, that was the costliest part of a repaint.
void Label::paintCaption(QPainter &painter)
{
    drawFrame(&painter);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
    int inset = indent();
    if (inset < 0 && frameWidth())
        inset = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (inset > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + inset);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - inset);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + inset);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - inset);
    }
    QStyleOption option;
    option.initFrom(this);
    const int flags = int(align) | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft)
                      | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), text(), foregroundRole());
}

// A label with the focus is marked as a chosen cell, tinted pale blue and
// edged in blue: a figure's whole box, a link's words wherever they stand in
// the label. A dotted frame would cross the digits of a figure, whose box is
// hardly higher than they are, and the first letter of a link that starts at
// its label's edge.
void Label::paintEvent(QPaintEvent *event)
{
    if (m_figure) {
        QPainter painter(this);
        paintCaption(painter);
    } else {
        QLabel::paintEvent(event);
    }
    if (!hasFocus() || !(m_figure || m_link))
        return;
    QRect marked = rect();
    if (m_link) {
        const QRect content = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()))
                          | (wordWrap() ? int(Qt::TextWordWrap) : 0);
        marked = fontMetrics().boundingRect(content, flags, text()).adjusted(-3, -1, 3, 1) & rect();
    }
    // Tinted over whatever paper the label has (a style sheet's too); the
    // dark digits and letters stay as they are.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(marked, colours::FocusTint);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(colours::DarkBlue);
    painter.drawRect(marked.adjusted(0, 0, -1, -1));
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

// ---- Field

// Refuses what the user types or pastes beyond 15 characters, but leaves a
// longer text the program wrote free to be shortened.
class TypedLengthValidator : public QValidator
{
public:
    explicit TypedLengthValidator(Field *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &) const override
    {
        if (input.size() > Field::MaxTypedLength && input.size() > m_field->m_lengthBeforeEdit)
            return Invalid;
        return Acceptable;
    }

private:
    Field *m_field;
};

Field::Field(QWidget *parent, const QString &name, const QString &text)
    : QLineEdit(text, parent)
{
    setObjectName(name);
    m_lengthBeforeEdit = text.size();
    setValidator(new TypedLengthValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        m_lengthBeforeEdit = now.size();
        emit changed();
    });
}

void Field::setValue(const QString &text)
{
    if (text != this->text())
        setText(text);
}

void Field::setExplanation(const QString &how)
{
    if (how != accessibleDescription())
        setAccessibleDescription(how);
}

bool Field::event(QEvent *event)
{
    if (toolTip().isEmpty() && showExplanation(event, this, explanation(), rect()))
        return true;
    return QLineEdit::event(event);
}

void Field::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly() && event->matches(QKeySequence::Copy)
        && isSignalConnected(QMetaMethod::fromSignal(&Field::copyRequested))) {
        emit copyRequested();
        return;
    }
    const QString typed = event->text();
    const bool isCharacter = typed.size() == 1 && typed.at(0).unicode() != 127
                             && !(event->modifiers() & Qt::AltModifier);
    if (isCharacter && !isReadOnly()) {
        int code = typed.at(0).unicode();
        if (!m_keySet.isEmpty() && keys::FilterKey(m_keySet, code)) {
            QApplication::beep();
            return;
        }
        const bool inserts = code >= 32;
        if (inserts && text().size() - selectedText().size() + 1 > MaxTypedLength) {
            QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void Field::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    switch (m_onClick) {
    case OnClick::SelectAll:
        setCursorPosition(0);
        selectAll();
        break;
    case OnClick::Clear:
        setValue(QString());
        break;
    case OnClick::Nothing:
        break;
    }
    emit clicked();
}

void Field::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

// ---- ListBox

namespace {

// Draws a list's rows as the style's item delegate does, each text laid out
// once and kept. The cascade refills the lists at every click, and laying
// the same numbers and names out again at every paint was most of a
// click's time. A text too wide for its row is shortened with an ellipsis,
// as the style does, once for the row's width. A row the kept layout would
// not show as the style does (a text of several lines or with tabs, a row
// being edited, a row with an icon or a check box) is left to the style.
class RowPainter : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        if (!plainRow(row)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget *widget = row.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = row.rect.adjusted(margin, 0, -margin, 0);
        const Laid &laid = laidOut(row, textRect.width());

        painter->save();
        painter->setClipRect(row.rect, Qt::IntersectClip);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, widget);
        QPalette::ColorGroup group = row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(row.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(row.palette.color(group, row.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        // Aligned as the style aligns a line as wide as the text area.
        const Qt::Alignment across = QStyle::visualAlignment(row.direction, row.displayAlignment);
        qreal x = textRect.x();
        if (across & Qt::AlignRight)
            x += textRect.width() - laid.width;
        else if (across & Qt::AlignHCenter)
            x += (textRect.width() - laid.width) / 2;
        const QRect lines = QStyle::alignedRect(row.direction, row.displayAlignment & Qt::AlignVertical_Mask,
                                                QSize(textRect.width(), laid.height), textRect);
        painter->drawStaticText(QPointF(x, lines.top()), laid.text);

        if (row.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(row);
            frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &row, widget);
            frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            frame.backgroundColor = row.palette.color(
                row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                row.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
        }
        painter->restore();
    }

private:
    struct Laid
    {
        QStaticText text;
        qreal width = 0;
        int height = 0;     // of the line, without the leading
        int shortened = -1; // the width the text was shortened to fit, if it was
    };
    // What every kept layout of the list depends on beside its text.
    struct Shape
    {
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        Qt::TextElideMode elide = Qt::ElideRight;
        bool operator==(const Shape &) const = default;
    };
    static constexpr qsizetype MaxKept = 1024;

    static bool plainRow(const QStyleOptionViewItem &row)
    {
        constexpr auto extras = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
        return !(row.state & QStyle::State_Editing) && !(row.features & extras) && !row.text.isEmpty()
               && !row.text.contains(u'\t') && !row.text.contains(u'\n') && !row.text.contains(QChar::LineSeparator);
    }

    static Laid lay(const QString &text, const QStyleOptionViewItem &row)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setTextDirection(row.direction);
        Laid laid;
        laid.text.setText(text);
        laid.text.setTextFormat(Qt::PlainText);
        laid.text.setTextOption(option);
        laid.text.prepare(QTransform(), row.font);
        laid.width = laid.text.size().width();
        // The style centres the line without the font's leading.
        laid.height = qRound(laid.text.size().height() - QFontMetricsF(row.font).leading());
        return laid;
    }

    // The row's text laid out as the style lays it out, on one line in the
    // list's direction, shortened to `width` if it is wider; where the line
    // stands in the row is worked out at each paint.
    const Laid &laidOut(const QStyleOptionViewItem &row, int width) const
    {
        const Shape shape{row.font, row.direction, row.textElideMode};
        if (!(shape == m_shape) || m_kept.size() >= MaxKept) {
            m_kept.clear();
            m_shape = shape;
        }
        auto kept = m_kept.find(row.text);
        if (kept != m_kept.end() && (kept->shortened < 0 ? kept->width <= width : kept->shortened == width))
            return kept.value();

        Laid laid = lay(row.text, row);
        if (laid.width > width) {
            laid = lay(QFontMetrics(row.font).elidedText(row.text, row.textElideMode, width), row);
            laid.shortened = width;
        }
        return m_kept.insert(row.text, laid).value();
    }

    mutable Shape m_shape;
    mutable QHash<QString, Laid> m_kept;
};

} // namespace

ListBox::ListBox(QWidget *parent, const QString &name)
    : QListWidget(parent)
{
    setObjectName(name);
    setItemDelegate(new RowPainter(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_quiet && row >= 0)
            emit selected(row);
    });
}

void ListBox::clearEntries()
{
    m_quiet = true;
    clear();
    m_quiet = false;
}

void ListBox::addEntry(const QString &text, int code, const QString &explanation)
{
    auto *item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, code);
    if (!explanation.isEmpty())
        item->setData(Qt::AccessibleDescriptionRole, explanation);
    item->setTextAlignment(m_alignment);
    m_quiet = true;
    addItem(item);
    m_quiet = false;
}

int ListBox::code(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

QString ListBox::entryText(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->text() : QString();
}

void ListBox::selectRow(int row)
{
    if (row >= 0 && row < count())
        setCurrentRow(row);
}

QString ListBox::explanation(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->data(Qt::AccessibleDescriptionRole).toString() : QString();
}

bool ListBox::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QListWidgetItem *entry = itemAt(static_cast<QHelpEvent *>(event)->pos());
        if (entry && entry->toolTip().isEmpty()
            && showExplanation(event, viewport(), explanation(row(entry)), visualItemRect(entry)))
            return true;
    }
    return QListWidget::viewportEvent(event);
}

// ---- DropList

DropList::DropList(QWidget *parent, const QString &name, bool editable)
    : QComboBox(parent)
{
    setObjectName(name);
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    if (editable) {
        lineEdit()->setMaxLength(Field::MaxTypedLength);
        // Typing never chooses: left alone, the box would take a typed text
        // that matches an entry as a choice on Enter or on leaving the box.
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    }
    connect(this, &QComboBox::activated, this, &DropList::selected);
}

void DropList::clearEntries()
{
    const QSignalBlocker quiet(this);
    clear();
}

void DropList::addEntry(const QString &text, int code)
{
    const QSignalBlocker quiet(this);
    const bool wasEmpty = count() == 0;
    addItem(text, code);
    if (wasEmpty)
        setCurrentIndex(-1); // filling selects nothing
}

void DropList::fillRange(int from, int to)
{
    for (int n = from; n <= to; ++n)
        addEntry(QString::number(n), n);
}

int DropList::code(int row) const
{
    return row >= 0 && row < count() ? itemData(row).toInt() : 0;
}

void DropList::selectRow(int row)
{
    if (row < 0 || row >= count() || row == currentIndex())
        return;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(row);
    }
    emit selected(row);
}

void DropList::selectText(const QString &text)
{
    selectRow(findText(text, Qt::MatchExactly));
}

// ---- PushOption

PushOption::PushOption(QWidget *parent, const QString &name, const QString &caption, bool exclusive)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setCheckable(true);
    setAutoExclusive(exclusive);
    setFocusPolicy(Qt::StrongFocus);
}

// ---- LiteralButton

LiteralButton::LiteralButton(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
}

void LiteralButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Left-to-right marks around the caption keep its characters unmirrored.
    constexpr QChar LeftToRightMark(0x200E);
    option.text = LeftToRightMark + option.text + LeftToRightMark;
    painter.drawControl(QStyle::CE_PushButton, option);
}

// ---- Frame

Frame::Frame(QWidget *parent, const QString &name, const QString &caption,
             double left, double top, double width, double height)
    : QGroupBox(caption, parent), m_left(left), m_top(top), m_width(width)
{
    setObjectName(name);
    place(this, left, top, width, height);
}

void Frame::setLeft(double twips)
{
    m_left = twips;
    move(px(twips), px(m_top));
}

// The frame's border is drawn once and kept until anything it is drawn from
// changes; its title is drawn as the style draws it, when the repainted part
// reaches it. The figures inside a frame are transparent, so each change of
// a figure repaints the frame beneath it, and the style would lay the title
// out again every time. A frame under a style sheet is drawn by the style
// sheet, as it comes.
void Frame::paintEvent(QPaintEvent *event)
{
    if (testAttribute(Qt::WA_StyleSheet)) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    const Drawn drawn{option.rect.size(),  option.state,         option.text,        option.palette.cacheKey(),
                      font(),              int(option.subControls), int(option.features), int(option.textAlignment),
                      option.textColor.rgba(), option.lineWidth,  option.direction,   ratio};
    if (!(drawn == m_drawn) || m_picture.isNull()) {
        m_picture = QPixmap((QSizeF(size()) * ratio).toSize());
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter onPicture(&m_picture);
        QStyleOptionGroupBox border = option;
        border.subControls &= ~QStyle::SC_GroupBoxLabel;
        style()->drawComplexControl(QStyle::CC_GroupBox, &border, &onPicture, this);
        m_titleArea = option.text.isEmpty()
                          ? QRect()
                          : style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        m_drawn = drawn;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawPixmap(area, m_picture, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    if (event->region().intersects(m_titleArea)) {
        QStyleOptionGroupBox title = option;
        title.subControls &= QStyle::SC_GroupBoxLabel;
        style()->drawComplexControl(QStyle::CC_GroupBox, &title, &painter, this);
    }
}

// ---- Picture

Picture::Picture(QWidget *parent, const QString &name, const QString &resource, const QString &tooltip)
    : QLabel(parent), m_resource(resource)
{
    installAccessibleControls();
    setObjectName(name);
    setToolTip(tooltip);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
}

void Picture::setDecoration()
{
    m_decoration = true;
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setResource(const QString &resource)
{
    if (resource == m_resource)
        return;
    m_resource = resource;
    render();
}

void Picture::render()
{
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(size() * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer svg(m_resource);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    painter.end();
    if (!isEnabled()) {
        // A picture that cannot be used yet is drawn faded.
        QPixmap faded(pixmap.size());
        faded.fill(Qt::transparent);
        QPainter fade(&faded);
        fade.setOpacity(0.3);
        fade.drawPixmap(0, 0, pixmap);
        pixmap = faded;
    }
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
}

void Picture::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        render();
}

void Picture::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    render();
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (!m_decoration && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Picture::keyPressEvent(QKeyEvent *event)
{
    if (!m_decoration && isActivationKey(event)) {
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Picture::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void Picture::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

// A picture with the focus has a dotted frame two pixels wide along its
// edge.
void Picture::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(colours::DarkBlue, 2, Qt::DotLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

// ---- Keyboard of the windows

namespace {

// Whether the window shows the control at its middle: nothing else lies on
// top of it there, and the middle is inside the window.
bool seenAtItsMiddle(const QWidget *control, QWidget *window)
{
    const QPoint middle = control->mapTo(window, control->rect().center());
    if (!window->rect().contains(middle))
        return false;
    const QWidget *top = window->childAt(middle);
    return top && (top == control || control->isAncestorOf(top));
}

class EscapeFilter : public QObject
{
public:
    EscapeFilter(QWidget *window, Picture *back) : QObject(window), m_back(back) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                && m_back && m_back->isEnabled()) {
                emit m_back->clicked();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<Picture> m_back;
};

} // namespace

UnseenSkipped::UnseenSkipped(QWidget *window)
{
    const QWidget *focused = window->focusWidget();
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // A control whose focus goes to another is passed over by Qt anyway,
        // and its policy belongs to that other one.
        if (control == focused || control->focusProxy() || !(control->focusPolicy() & Qt::TabFocus)
            || !control->isVisible() || seenAtItsMiddle(control, window))
            continue;
        m_skipped.emplace_back(control, control->focusPolicy());
        control->setFocusPolicy(Qt::NoFocus);
    }
}

UnseenSkipped::~UnseenSkipped()
{
    for (const auto &[control, policy] : m_skipped)
        if (control)
            control->setFocusPolicy(policy);
}

void escapeClicks(QWidget *window, Picture *back)
{
    window->installEventFilter(new EscapeFilter(window, back));
}

} // namespace ui
