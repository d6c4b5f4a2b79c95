#pragma once
// Two positions side by side ("مقارنة وظيفتين"): each chosen by scale group,
// category, grade and step, their monthly figures and their net pay over
// the years the user picks, with the difference of the second from the
// first (core/plan/comparison.h). Both take the edition of the scales and
// the cost-of-living rate of the main window.

#include "core/model/step_model.h"
#include "core/numbers/hijri.h"
#include "core/output/table_export.h"

#include <QDateTime>
#include <QWidget>

#include <array>

class QPushButton;
class QTableWidget;

namespace ui {
class DropList;
class Field;
class Label;
} // namespace ui

class FormCompare : public QWidget
{
    Q_OBJECT
public:
    // The first position starts as `first`, the second one grade higher.
    FormCompare(const model::Selection &first, const QDateTime &now, QWidget *parent = nullptr);
    ~FormCompare() override;

    // The comparison's table as it leaves the program.
    exporting::Table table() const;

    // One position's lists: scale group, category, grade, step.
    struct Side {
        ui::DropList *group = nullptr;
        ui::DropList *category = nullptr;
        ui::DropList *grade = nullptr;
        ui::DropList *step = nullptr;
    };
    // Controls, by their design names: CompareGroup1 … CompareStep2.
    std::array<Side, 2> sides{};
    ui::Field *CompareYears = nullptr;
    QTableWidget *CompareTable = nullptr;
    ui::Label *ComparePositions = nullptr;
    QPushButton *CompareCopy = nullptr;
    QPushButton *CompareSave = nullptr;
    QPushButton *ComparePrint = nullptr;

private:
    void createControls();
    void choose(Side &side, const model::Selection &s);
    void groupChosen(Side &side);
    void categoryChosen(Side &side);
    void gradeChosen(Side &side);
    model::Selection selectionOf(const Side &side) const;
    int years() const;
    void compare();

    model::Selection m_base; // the edition and rate both positions take
    hijri::Date m_today;
    QDateTime m_now;
    bool m_choosing = false;
};
