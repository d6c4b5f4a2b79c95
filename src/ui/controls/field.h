#pragma once
// A single-line text field. Setting it from code runs its handler at once,
// as typing would, and setting the value it already has runs nothing. A
// numeric field filters typed keys through FilterKey and beeps on a refused
// one (Enter, Escape and the control characters of Ctrl+C and the like
// too); the user can type at most 15 characters, while text written by the
// program is never cut. A read-only field whose copyRequested is connected
// is a figure: Ctrl+C reports copyRequested instead of copying the
// selection.

#include <QLineEdit>
#include <QString>
#include <QStringView>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace ui {

class Field : public QLineEdit
{
    Q_OBJECT
public:
    enum class OnClick { Nothing, SelectAll, Clear };

    static constexpr int MaxTypedLength = 15;

    explicit Field(QWidget *parent, const QString &name, const QString &text = {});

    void setValue(const QString &text);
    QString value() const { return text(); }

    // How the figure shown was reached; empty for none.
    void setExplanation(const QString &how);
    QString explanation() const { return accessibleDescription(); }

    void setKeySet(QStringView allowed) { m_keySet = allowed; }
    void setOnClick(OnClick behaviour) { m_onClick = behaviour; }

signals:
    void changed();
    void clicked();
    void doubleClicked();
    void copyRequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QStringView m_keySet;
    OnClick m_onClick = OnClick::Nothing;
    int m_lengthBeforeEdit = 0;
    friend class TypedLengthValidator;
};

} // namespace ui
