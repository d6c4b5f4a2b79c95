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
//    window;
//  - a computed figure carries its explanation, how it was reached, as plain
//    text: shown as its tooltip when the pointer rests on it (formatted only
//    then) and read by screen readers as its description;
//  - everything the mouse can do is also done with the keyboard: picture
//    buttons and links take the focus and answer Enter, Return and Space as
//    a click, figures take the focus with Tab and offer Ctrl+C, and every
//    control has an Arabic name for screen readers (its caption, or the
//    headings beside it). A picture with the focus shows a dotted frame in
//    the program's blue; a figure or link is tinted pale blue and edged in
//    blue, as a chosen cell.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringView>
#include <QStyle>

#include <vector>

namespace ui {

// Gives a control its design name, such as "Label2" with index 15 ->
// "Label2(15)".
QString designName(const char *name, int index = -1);

// What names a control for screen readers: a label, button or frame beside
// or around it, read as it shows at the time, or a fixed text.
class Heading
{
public:
    Heading(const QWidget *widget) : m_widget(widget) {}
    Heading(const QString &text) : m_text(text) {}

    // The caption (or frame title) on one line, without outer blanks and
    // without the stretching of stretched words.
    QString text() const;
    const QWidget *widget() const { return m_widget; }

private:
    QPointer<const QWidget> m_widget;
    QString m_text;
};
using Headings = QList<Heading>;

// The headings read one after another, joined by a blank.
QString headingsText(const Headings &headings);

// Names a control for screen readers after its headings, such as a field
// after the caption beside it ("عدد أيام الإجازة"). The name follows a
// heading label whose caption changes. An editable drop-down list's edit
// box is named too.
void nameAfter(QWidget *control, const Headings &headings);

// Sets the order in which Tab moves through these controls of one window;
// null entries are passed over.
void tabOrder(const QList<QWidget *> &controls);

// A label whose caption change runs a handler; double-clicks and clicks are
// reported for copying.
//
// A label can also be a link or a figure. A link takes the focus (Tab or a
// click) and Enter, Return or Space click it; screen readers read it as a
// link named by its caption. A figure, a value the program computes, takes
// the focus with Tab and reports Ctrl+C as copyRequested; screen readers
// read its headings and then its value, "الأساسي 3670".
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent, const QString &name, const QString &caption = {});

    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    QString tag; // free text kept beside the caption, never shown

    // How the figure shown was reached; empty for none.
    void setExplanation(const QString &how);
    QString explanation() const { return accessibleDescription(); }

    void makeLink();
    void makeFigure(const Headings &headings);
    bool isLink() const { return m_link; }
    bool isFigure() const { return m_figure; }
    // What a screen reader reads for the label.
    QString spokenName() const;

signals:
    void changed();
    void clicked();
    void doubleClicked();
    // Ctrl+C on a figure with the focus.
    void copyRequested();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintCaption(QPainter &painter);

    Headings m_headings;
    bool m_link = false;
    bool m_figure = false;
};

// A single-line text field. A numeric field filters typed keys through
// FilterKey and beeps on a refused one (Enter, Escape and the control
// characters of Ctrl+C and the like too); the user can type at most 15
// characters, while text written by the program is never cut. A read-only
// field whose copyRequested is connected is a figure: Ctrl+C reports
// copyRequested instead of copying the selection.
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

// A list box whose entries carry an integer code beside their text, and
// may carry an explanation, shown as the entry's tooltip. Selecting a row,
// by the user or from code, emits selected(row). Rows are drawn as the
// style draws them, their texts laid out once and kept.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent, const QString &name);

    void clearEntries();
    void addEntry(const QString &text, int code = 0, const QString &explanation = {});
    int code(int row) const;
    QString entryText(int row) const;
    QString explanation(int row) const;
    int selectedRow() const { return currentRow(); }
    int selectedCode() const { return code(currentRow()); }
    QString selectedText() const { return entryText(currentRow()); }
    void selectRow(int row);
    void setEntryAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

signals:
    void selected(int row);

protected:
    bool viewportEvent(QEvent *event) override;

private:
    bool m_quiet = false;
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
};

// A drop-down list, optionally editable. A choice from the list by the
// user, or selectRow / selectText from code, emits selected(row). Filling
// selects nothing and runs nothing. Typing into an editable one runs
// nothing and never adds an entry. Screen readers read it by its name
// (nameAfter) and the entry it shows.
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the frame's picture was drawn from.
    struct Drawn
    {
        QSize size;
        QStyle::State state;
        QString title;
        qint64 palette = 0;
        QFont font;
        int parts = 0;
        int features = 0;
        int titleAlignment = 0;
        QRgb titleColour = 0;
        int lineWidth = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal ratio = 0;
        bool operator==(const Drawn &) const = default;
    };

    double m_left;
    double m_top;
    double m_width;
    Drawn m_drawn;
    QPixmap m_picture; // the border, without the title
    QRect m_titleArea;
};

// A picture that acts as a button: a hand pointer, a tooltip and a click.
// It takes the focus (Tab or a click), and Enter, Return or Space click it;
// screen readers read it as a button named by its tooltip, unless it is
// given an accessible name of its own.
class Picture : public QLabel
{
    Q_OBJECT
public:
    Picture(QWidget *parent, const QString &name, const QString &resource, const QString &tooltip);

    // The picture shown, as the path of its SVG resource.
    QString resource() const { return m_resource; }
    void setResource(const QString &resource);

    // A picture that only decorates: an arrow pointer, no focus, and read
    // as a graphic.
    void setDecoration();
    bool isDecoration() const { return m_decoration; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    QString m_resource;
    bool m_decoration = false;
};

// While it lives, Tab and Shift+Tab pass over the controls of the window
// that the window does not show at their middle: a panel waiting off screen,
// a panel under another one, the window's parts hidden by the compact view.
// A window keeps one in its focusNextPrevChild around Qt's own.
class UnseenSkipped
{
public:
    explicit UnseenSkipped(QWidget *window);
    ~UnseenSkipped();
    UnseenSkipped(const UnseenSkipped &) = delete;
    UnseenSkipped &operator=(const UnseenSkipped &) = delete;

private:
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_skipped;
};

// Escape that reaches the window, because the control with the focus has no
// use for it, clicks the window's back picture.
void escapeClicks(QWidget *window, Picture *back);

// Centres the window on the available area of its screen, frame included,
// when it is first shown; later showings leave it where the user put it.
void centreOnFirstShow(QWidget *window);

// Places a widget at a rectangle given in twips.
void place(QWidget *widget, double left, double top, double width, double height);

// A text with the program's "\r\n" line breaks as a label shows it: Qt's
// "\n" for each break, and no blanks at the end of a line or a break at the
// end of the text, which are invisible anyway. Qt draws a carriage return as
// a blank, and a blank before a break in a right-to-left line pushes the
// line past the label's edge.
QString shownText(QStringView text);

} // namespace ui
