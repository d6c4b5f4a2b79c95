#include "ui/controls/field.h"

#include "core/numbers/keyfilter.h"
#include "core/numbers/numbers.h"
#include "ui/controls/accessibility.h"
#include "ui/controls/explanation_tip.h"
#include "ui/controls/focus_mark.h"
#include "ui/controls/passing_note.h"
#include "ui/controls/sound.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QValidator>

namespace ui {

// Refuses what the user types or pastes beyond 15 characters, or beyond the
// field's largest number, but leaves a longer text the program wrote free to
// be shortened.
class TypedLengthValidator : public QValidator
{
public:
    explicit TypedLengthValidator(Field *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &) const override
    {
        if (input.size() > Field::MaxTypedLength && input.size() > m_field->m_lengthBeforeEdit)
            return Invalid;
        if (m_field->m_largest && num::read(input) > *m_field->m_largest && input != m_field->text())
            return Invalid;
        return Acceptable;
    }

private:
    Field *m_field;
};

Field::Field(QWidget *parent, const QString &name, const QString &text)
    : QLineEdit(text, parent)
{
    installAccessibleControls();
    setObjectName(name);
    m_lengthBeforeEdit = text.size();
    setValidator(new TypedLengthValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        m_lengthBeforeEdit = now.size();
        if (!m_quiet)
            emit changed();
    });
    // Left, a number field shows the number it counts: "12,50" as 12.50,
    // "5." as 5.
    connect(this, &QLineEdit::editingFinished, this, &Field::writeNumberAsCounted);
}

void Field::setValue(const QString &text)
{
    if (text != this->text())
        setText(text);
}

void Field::showValue(const QString &text)
{
    const QScopedValueRollback quiet(m_quiet, true);
    setValue(text);
}

void Field::setLargest(double largest, const QString &note)
{
    m_largest = largest;
    m_largestNote = note;
}

QString Field::textWith(const QString &arriving) const
{
    QString after = text();
    if (hasSelectedText())
        return after.replace(selectionStart(), selectedText().size(), arriving);
    return after.insert(cursorPosition(), arriving);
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

bool Field::takesNumbers() const
{
    return m_keySet == keys::WholeNumbers || m_keySet == keys::DecimalNumbers;
}

QString Field::value() const
{
    if (takesNumbers())
        if (const std::optional<QString> number = keys::writtenNumber(m_keySet, text(), true))
            return *number;
    return text();
}

void Field::writeNumberAsCounted()
{
    if (!takesNumbers() || isReadOnly())
        return;
    const std::optional<QString> number = keys::writtenNumber(m_keySet, text(), true);
    if (!number)
        return;
    QString counted = *number;
    if (counted.endsWith(u'.'))
        counted.chop(1);
    setValue(counted);
}

std::optional<QString> Field::admitted(const QString &arriving, qsizetype replaced)
{
    std::optional<QString> text = keys::acceptedText(m_keySet, arriving);
    // In a number field a piece of a number may come in ("," or ",50" after
    // "12"), so long as the field then holds a number on the way.
    if (takesNumbers()) {
        const QString piece = text.value_or(keys::normalisedNumber(arriving));
        text = keys::writtenNumber(m_keySet, textWith(piece), true) ? std::optional(piece) : std::nullopt;
    }
    if (!text) {
        refuse(keys::whatFieldTakes(m_keySet));
        return text;
    }
    if (this->text().size() - replaced + text->size() > MaxTypedLength) {
        refuse(QStringLiteral("%1 خانة على الأكثر").arg(MaxTypedLength));
        return std::nullopt;
    }
    if (m_largest && num::read(textWith(*text)) > *m_largest) {
        refuse(m_largestNote);
        return std::nullopt;
    }
    return text;
}

void Field::refuse(const QString &why)
{
    sound::beep();
    if (!why.isEmpty())
        showNote({this}, why, NotePlace::Under);
}

void Field::pasteChecked(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString arriving = clipboard ? clipboard->text(mode) : QString();
    if (isReadOnly() || arriving.isEmpty())
        return;
    if (const std::optional<QString> text = admitted(arriving, selectedText().size()))
        insert(*text);
}

namespace {

// Text a key brings in, as opposed to a key that does something: printable
// characters, without Ctrl or Alt held.
bool bringsText(const QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    for (const QChar c : typed)
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

// Select all, undo, redo, copy and cut: the editing keys of the field's menu
// (paste has a rule of its own), whatever the keyboard layout.
bool isEditingKey(const QKeyEvent *event)
{
    for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo,
                                                QKeySequence::Copy, QKeySequence::Cut})
        if (event->matches(key))
            return true;
    return false;
}

// A thousands separator typed into a number field: the user writing a
// number as on paper, which the field writes without its separators. A
// comma typed into a field that takes decimals may be the decimal mark
// ("12,50"): it goes in, and the digits after it decide.
bool separatesThousands(QStringView keySet, const QString &typed)
{
    if (keySet.isEmpty())
        return false;
    const bool decimals = keySet == keys::DecimalNumbers;
    for (const QChar c : typed)
        if (!keys::isThousandsSeparator(c) || keySet.contains(c)
            || (decimals && (c == u',' || c == QChar(0x060C))))
            return false;
    return true;
}

} // namespace

void Field::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly() && event->matches(QKeySequence::Copy)
        && isSignalConnected(QMetaMethod::fromSignal(&Field::copyRequested))) {
        emit copyRequested();
        return;
    }
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        pasteChecked();
        return;
    }
    // Ctrl+Y redoes as it does on Windows, whatever the desktop's own key
    // for it (Ctrl+Shift+Z on many, which works too).
    if (!isReadOnly() && event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
        redo();
        return;
    }
    // The other editing keys of the menu go by the keys pressed, not by the
    // text they carry: on the Arabic layout Ctrl+A comes with "ش", on a
    // Latin one with its control character.
    if (isEditingKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!isReadOnly() && bringsText(event)) {
        if (separatesThousands(m_keySet, event->text()))
            return;
        const std::optional<QString> text = admitted(event->text(), selectedText().size());
        if (!text)
            return;
        if (*text == event->text())
            QLineEdit::keyPressEvent(event);
        else
            insert(*text);
        return;
    }
    // A control character: Enter, Escape, Backspace, Ctrl with another
    // letter. The filter passes Backspace; Enter and Escape it refuses.
    const QString typed = event->text();
    const bool isControl = typed.size() == 1 && typed.at(0).unicode() != 127
                           && !(event->modifiers() & Qt::AltModifier);
    if (isControl && !isReadOnly() && !m_keySet.isEmpty()) {
        int code = typed.at(0).unicode();
        if (keys::FilterKey(m_keySet, code)) {
            sound::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void Field::mouseReleaseEvent(QMouseEvent *event)
{
    // A middle click pastes the text selected elsewhere, where the system
    // has such a selection.
    if (event->button() == Qt::MiddleButton) {
        if (!isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
            deselect();
            pasteChecked(QClipboard::Selection);
        }
        return;
    }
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

// The field's own menu, its Paste going through the field's rule.
void Field::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    // Qt names the action only by its (translated) text.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(pasteText)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteChecked(); });
        }
    }
    // A figure, or a field showing how its number was reached, also tells
    // how.
    if (isReadOnly() || !explanation().isEmpty()) {
        menu->addSeparator();
        addExplanationItem(menu, this, explanation(), rect());
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void Field::dropEvent(QDropEvent *event)
{
    const QMimeData *dropped = event->mimeData();
    if (isReadOnly() || !dropped || !dropped->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const bool fromHere = event->source() == this;
    const std::optional<QString> text = admitted(dropped->text(), fromHere ? selectedText().size() : 0);
    if (!text) {
        QDragLeaveEvent leave;
        QLineEdit::dragLeaveEvent(&leave);
        event->ignore();
        return;
    }
    QMimeData written;
    written.setText(*text);
    QDropEvent writtenDrop(event->position(), event->possibleActions(), &written, event->buttons(),
                           event->modifiers(), event->type());
    writtenDrop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&writtenDrop);
    event->setDropAction(writtenDrop.dropAction());
    event->setAccepted(writtenDrop.isAccepted());
}

// What an input method commits goes in by the same rule; what it is still
// composing is left to it.
void Field::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const std::optional<QString> text = admitted(event->commitString(), selectedText().size());
    QInputMethodEvent written(event->preeditString(), event->attributes());
    written.setCommitString(text.value_or(QString()), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&written);
}

// The edit box of a drop-down list leaves the mark to the list, which it
// lies inside.
void Field::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (qobject_cast<const QComboBox *>(parentWidget()))
        return;
    QPainter painter(this);
    drawControlFocus(&painter, this, rect());
}

void silenceChildren(QWidget *window)
{
    for (QObject *child : window->findChildren<QObject *>())
        child->blockSignals(true);
}

} // namespace ui
