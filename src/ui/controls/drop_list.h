#pragma once
// A drop-down list, optionally editable. A choice from the list by the
// user, or selectRow / selectText from code, emits selected(row). Filling
// selects nothing and runs nothing. Typing into an editable one runs
// nothing and never adds an entry; what is typed or pasted into it follows
// the rule of the fields (ui::Field). Screen readers read it by its name
// (nameAfter) and the entry it shows. One with the focus is edged in the
// highlight, as a field is.

#include <QComboBox>
#include <QString>

class QPaintEvent;
class QWidget;

namespace ui {

class Field;

class DropList : public QComboBox
{
    Q_OBJECT
public:
    DropList(QWidget *parent, const QString &name, bool editable = false);

    void clearEntries();
    void addEntry(const QString &text, int code = 0);
    void fillRange(int from, int to);
    // Whether the list holds the whole numbers from `from` to `to` and
    // nothing else, as fillRange leaves it.
    bool holdsRange(int from, int to) const;
    int code(int row) const;
    int selectedRow() const { return currentIndex(); }
    void selectRow(int row);
    // Shows an entry as chosen without running anything: drawing a choice
    // the program has already made.
    void showRow(int row);
    // Selects the entry with this text, as setting the list's text does.
    void selectText(const QString &text);
    // The edit box of an editable list, a field like any other (its key
    // set, its changes); null for a list that cannot be typed into.
    Field *editField() const;

signals:
    void selected(int row);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void announceEntry();
    QString m_announced;
};

} // namespace ui
