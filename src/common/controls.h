#pragma once
// The small control layer of the windows. The program's controls behave as
// follows, and Qt's widgets are adapted to it here, once:
//  - setting a control from code runs its handler at once, exactly as the
//    user's action would, and setting it to the value it already has runs
//    nothing (the handler is whatever is connected to the control's signal,
//    always a direct connection);
//  - emptying or filling a list runs nothing;
//  - a value label carries a free-text tag beside its caption;
//  - positions are set in twips, and a frame's left edge may lie outside the
//    window.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringView>

namespace ui {

// Gives a control its design name, such as "Label2" with index 15 ->
// "Label2(15)".
QString designName(const char *name, int index = -1);

// A label whose caption change runs a handler; double-clicks and clicks are
// reported for copying.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent, const QString &name, const QString &caption = {});

    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    QString tag; // free text kept beside the caption, never shown

signals:
    void changed();
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// A single-line text field. A numeric field filters typed keys through
// FilterKey and beeps on a refused one; the user can type at most 15
// characters, while text written by the program is never cut.
class Field : public QLineEdit
{
    Q_OBJECT
public:
    enum class OnClick { Nothing, SelectAll, Clear };

    static constexpr int MaxTypedLength = 15;

    explicit Field(QWidget *parent, const QString &name, const QString &text = {});

    void setValue(const QString &text);
    QString value() const { return text(); }

    void setKeySet(QStringView allowed) { m_keySet = allowed; }
    void setOnClick(OnClick behaviour) { m_onClick = behaviour; }

signals:
    void changed();
    void clicked();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QStringView m_keySet;
    OnClick m_onClick = OnClick::Nothing;
    int m_lengthBeforeEdit = 0;
    friend class TypedLengthValidator;
};

// A list box whose entries carry an integer code beside their text.
// Selecting a row, by the user or from code, emits selected(row).
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent, const QString &name);

    void clearEntries();
    void addEntry(const QString &text, int code = 0);
    int code(int row) const;
    QString entryText(int row) const;
    int selectedRow() const { return currentRow(); }
    int selectedCode() const { return code(currentRow()); }
    QString selectedText() const { return entryText(currentRow()); }
    void selectRow(int row);
    void setEntryAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

signals:
    void selected(int row);

private:
    bool m_quiet = false;
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
};

// A drop-down list, optionally editable. A choice from the list by the
// user, or selectRow / selectText from code, emits selected(row). Filling
// selects nothing and runs nothing. Typing into an editable one runs
// nothing and never adds an entry.
class DropList : public QComboBox
{
    Q_OBJECT
public:
    DropList(QWidget *parent, const QString &name, bool editable = false);

    void clearEntries();
    void addEntry(const QString &text, int code = 0);
    void fillRange(int from, int to);
    int code(int row) const;
    int selectedRow() const { return currentIndex(); }
    void selectRow(int row);
    // Selects the entry with this text, as setting the list's text does.
    void selectText(const QString &text);

signals:
    void selected(int row);
};

// An option button or check box drawn as a push button. Being set chosen
// (or checked, or unchecked), by the user or from code, emits toggled.
class PushOption : public QPushButton
{
    Q_OBJECT
public:
    PushOption(QWidget *parent, const QString &name, const QString &caption, bool exclusive);
};

// A push button whose caption is drawn left to right exactly as written,
// such as the arrows ">>" and "<<", which a right-to-left window would
// otherwise mirror.
class LiteralButton : public QPushButton
{
    Q_OBJECT
public:
    LiteralButton(QWidget *parent, const QString &name, const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A frame (with or without a caption) whose left edge is kept in twips, so
// a panel can wait off screen and slide in by exact steps.
class Frame : public QGroupBox
{
    Q_OBJECT
public:
    Frame(QWidget *parent, const QString &name, const QString &caption,
          double left, double top, double width, double height);

    double left() const { return m_left; }
    void setLeft(double twips);
    double widthTwips() const { return m_width; }

private:
    double m_left;
    double m_top;
    double m_width;
};

// A picture that acts as a button: a hand pointer, a tooltip and a click.
class Picture : public QLabel
{
    Q_OBJECT
public:
    Picture(QWidget *parent, const QString &name, const QString &resource, const QString &tooltip);

    // The picture shown, as the path of its SVG resource.
    QString resource() const { return m_resource; }
    void setResource(const QString &resource);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    QString m_resource;
};

// Places a widget at a rectangle given in twips.
void place(QWidget *widget, double left, double top, double width, double height);

// A text with the program's "\r\n" line breaks as a label shows it: Qt's
// "\n" for each break, and no blanks at the end of a line or a break at the
// end of the text, which are invisible anyway. Qt draws a carriage return as
// a blank, and a blank before a break in a right-to-left line pushes the
// line past the label's edge.
QString shownText(QStringView text);

} // namespace ui
