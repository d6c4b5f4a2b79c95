#pragma once
// Two positions side by side ("مقارنة وظيفتين"): each chosen by edition of
// the scales, scale group, category, grade and step, their monthly figures
// and their net pay over the years the user picks, with the difference of
// the second from the first (core/plan/comparison.h). Both start from the
// selection the window is given, with its edition of the scales and
// cost-of-living rate; the lists change a side's own selection through the
// core's cascade. The headings name each side's table, and a note says
// when the sides come from different editions.

#include "core/model/choice.h"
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

    // One position: its selection and its lists, edition, scale group,
    // category, grade, step.
    struct Side {
        model::Selection selection;
        ui::DropList *edition = nullptr;
        ui::DropList *group = nullptr;
        ui::DropList *category = nullptr;
        ui::DropList *grade = nullptr;
        ui::DropList *step = nullptr;
    };
    // Controls, by their design names: CompareEdition1 … CompareStep2.
    std::array<Side, 2> sides{};
    ui::Field *CompareYears = nullptr;
    QTableWidget *CompareTable = nullptr;
    ui::Label *ComparePositions = nullptr;
    ui::Label *CompareEditions = nullptr; // shown when the sides' editions differ
    QPushButton *CompareCopy = nullptr;
    QPushButton *CompareSave = nullptr;
    QPushButton *ComparePrint = nullptr;

private:
    void createControls();
    void chosen(Side &side, choice::Change change, int value);
    void showSide(Side &side);
    int years() const;
    void compare();
    void fitHeight();

    hijri::Date m_today;
    QDateTime m_now;
};
