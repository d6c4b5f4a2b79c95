#pragma once
// The target-level dialog of the teachers' level improvement. It only
// chooses the level; placing the teacher belongs to the main window.

#include <QDialog>

#include <array>

class QRadioButton;

class Form5 : public QDialog
{
    Q_OBJECT
public:
    // currentPosition is the position of the teacher's level in the grade
    // list; the next level is proposed.
    explicit Form5(int currentPosition, QWidget *parent = nullptr);

    // Position in the grade list of the level chosen now.
    int targetPosition() const { return m_target; }

signals:
    // OK was clicked: the dialog has closed and the teacher goes to the level
    // at this position.
    void chosen(int targetPosition);

private:
    std::array<QRadioButton *, 5> Option1{};
    int m_target = 0;
};
