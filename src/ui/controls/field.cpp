#include "ui/controls/field.h"

#include "core/numbers/keyfilter.h"
#include "ui/controls/explanation_tip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QValidator>

namespace ui {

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

} // namespace ui
