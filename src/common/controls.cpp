/*
 * Adapts Qt widgets so that user actions and the program's own writes reach handlers through a few
 * signals. Texts report only real changes; lists fill silently and report just the choice of a
 * row. A field tests typed keys before Qt sees them, while its validator covers pasted text.
 * Pictures redraw themselves from their SVG when the resource, size or enabled state changes.
 */
#include "controls.h"

#include "common/keyfilter.h"
#include "common/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QValidator>

namespace ui {

// A negative index means the name stands alone; index 2 on "Box" gives "Box(2)".
QString designName(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

QString shownText(QStringView text)
{
    QString shown = text.toString();
    // Line breaks are unified first, because the pattern below looks for blanks directly before
    // \n. "a \r\n\r\n" becomes "a \n\n", then "a\n\n", and finally "a". Blanks at the very end
    // with no break after them stay.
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
    setObjectName(name);
}

void Label::setCaption(const QString &caption)
{
    // Writing the same caption again stays silent, so handlers of changed() do not run for
    // nothing.
    if (caption == text())
        return;
    setText(caption);
    emit changed();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Dragging off the label before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Qt sends a release before and after this event, so a double click emits clicked, doubleClicked
// and clicked again.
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
        // If the program wrote 20 characters, cutting them to 19 passes but growing to 21 is
        // refused.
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
    // The first text is set before textChanged is connected, so its length has to be recorded by
    // hand.
    m_lengthBeforeEdit = text.size();
    setValidator(new TypedLengthValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        m_lengthBeforeEdit = now.size();
        emit changed();
    });
}

void Field::setValue(const QString &text)
{
    // setText would drop the selection and undo history and move the cursor even for an equal
    // text.
    if (text != this->text())
        setText(text);
}

void Field::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // The Delete key arrives as character 127 and must get through, as must Alt shortcuts.
    // Backspace (8) and Enter (13) do count as characters and are put to the key filter.
    const bool isCharacter = typed.size() == 1 && typed.at(0).unicode() != 127
                             && !(event->modifiers() & Qt::AltModifier);
    if (isCharacter && !isReadOnly()) {
        int code = typed.at(0).unicode();
        if (!m_keySet.isEmpty() && keys::FilterKey(m_keySet, code)) {
            QApplication::beep();
            return;
        }
        const bool inserts = code >= 32;
        // The typed character replaces the selection, so selected text is not counted: 15
        // characters with 3 selected give 13 and pass, with none selected 16 and a beep.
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
    // The click action comes before clicked(), so a handler already finds the field selected or
    // emptied. Clearing a filled field also emits changed() first.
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

ListBox::ListBox(QWidget *parent, const QString &name)
    : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // This fires for selectRow as well as for the user, but not when the row is already current.
    // Row -1, meaning no current row, is not passed on.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_quiet && row >= 0)
            emit selected(row);
    });
}

void ListBox::clearEntries()
{
    // The flag holds back only selected(); the signals of QListWidget itself still go out.
    m_quiet = true;
    clear();
    m_quiet = false;
}

void ListBox::addEntry(const QString &text, int code)
{
    auto *item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, code);
    item->setTextAlignment(m_alignment);
    m_quiet = true;
    // The list takes ownership of the item.
    addItem(item);
    m_quiet = false;
}

int ListBox::code(int row) const
{
    const QListWidgetItem *entry = item(row);
    // 0 stands for a missing row too, so it cannot be told from an entry whose code is 0.
    return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

QString ListBox::entryText(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->text() : QString();
}

void ListBox::selectRow(int row)
{
    // A row out of range leaves the present choice alone; -1 does not clear it.
    if (row >= 0 && row < count())
        setCurrentRow(row);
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
    // activated comes only from the user, never from setCurrentIndex, which is why selectRow emits
    // selected itself.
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
    // Must be read before the insertion: Qt makes the first entry of an empty box current, and
    // that is undone below. Later entries leave the current row as it is.
    const bool wasEmpty = count() == 0;
    addItem(text, code);
    if (wasEmpty)
        setCurrentIndex(-1); // filling selects nothing
}

void DropList::fillRange(int from, int to)
{
    // Both ends are included, and each number serves as text and code; from above to adds nothing.
    for (int n = from; n <= to; ++n)
        addEntry(QString::number(n), n);
}

int DropList::code(int row) const
{
    return row >= 0 && row < count() ? itemData(row).toInt() : 0;
}

void DropList::selectRow(int row)
{
    // Choosing the row that is already current emits nothing, so its handlers do not run again.
    if (row < 0 || row >= count() || row == currentIndex())
        return;
    {
        // The inner block ends the silence before selected is emitted; with the blocker still
        // alive that signal would be lost too.
        const QSignalBlocker quiet(this);
        setCurrentIndex(row);
    }
    emit selected(row);
}

void DropList::selectText(const QString &text)
{
    // A text with no match gives -1, which selectRow ignores.
    selectRow(findText(text, Qt::MatchExactly));
}

// ---- PushOption

PushOption::PushOption(QWidget *parent, const QString &name, const QString &caption, bool exclusive)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setCheckable(true);
    // Exclusive options under the same parent release one another when one is checked.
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
    // The marks go into this local option only, so text() still returns the bare caption.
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
    // The position is kept in twips, so pixel rounding does not build up over repeated moves.
    m_left = twips;
    move(px(twips), px(m_top));
}

// ---- Picture

Picture::Picture(QWidget *parent, const QString &name, const QString &resource, const QString &tooltip)
    : QLabel(parent), m_resource(resource)
{
    // Nothing is drawn yet; the resize event that comes with the widget's size does the first
    // render.
    setObjectName(name);
    setToolTip(tooltip);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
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
    // The pixmap is sized in device pixels: 100 by 40 at a ratio of 1.5 gives 150 by 60.
    QPixmap pixmap(size() * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer svg(m_resource);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    // Painting has to end before the pixmap is used as a source or replaced below.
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
    // Set only after all drawing, since a painter on a pixmap with a ratio would scale its
    // coordinates a second time.
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
}

void Picture::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // This event also arrives when a parent is enabled or disabled, so the fading follows the
    // whole container.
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
    // Qt delivers no mouse events to a disabled widget, so a faded picture emits no clicks.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace ui
