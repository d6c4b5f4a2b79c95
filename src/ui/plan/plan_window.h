#pragma once
// The career planner window ("التخطيط الوظيفي"): from the position chosen in
// the main window, the pay year by Hijri year until the horizon the user
// sets, with the promotions he ticks, the net over the years and the
// pension at the end (core/plan/career_plan.h). It follows the main
// window's choice while it is open, and remembers its own inputs between
// runs.

#include "core/model/step_model.h"
#include "core/numbers/hijri.h"
#include "core/output/table_export.h"
#include "core/plan/career_plan.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace ui {
class DropList;
class Field;
class Label;
} // namespace ui

class FormCompare;

class FormPlan : public QWidget
{
    Q_OBJECT
public:
    // today gives the present Hijri year; the rate list starts at the
    // start's rate.
    FormPlan(const model::Selection &start, const QDateTime &now, QWidget *parent = nullptr);
    ~FormPlan() override;

    // The main window chose another position.
    void follow(const model::Selection &start);

    // The plan's table as it leaves the program.
    exporting::Table table() const;

    // Controls, by their design names.
    ui::Label *PlanPosition = nullptr;
    ui::Field *PlanServiceYears = nullptr;
    ui::Field *PlanServiceMonths = nullptr;
    ui::Field *PlanYears = nullptr;
    ui::DropList *PlanRate = nullptr;
    ui::Label *PlanNoPromotion = nullptr;
    QTableWidget *PlanTable = nullptr;
    ui::Label *PlanLastBasic = nullptr;
    ui::Label *PlanTotalNet = nullptr;
    ui::Label *PlanPension = nullptr;
    ui::Label *PlanServiceAtEnd = nullptr;
    QPushButton *PlanCompare = nullptr;

    // The table's columns, right to left; the promotion tick is the last.
    enum Column {
        Year, Muharram, Gregorian, Grade, Step, Basic, Transport, Retirement, Net, NetWithCostOfLiving, YearNet,
        Promotion, ColumnCount
    };

private:
    void createControls();
    void restoreInputs();
    void saveInputs() const;
    void replan();
    void fillTable();
    void promotionTicked(QTableWidgetItem *item);
    void openComparison();
    plan::Input input() const;

    model::Selection m_start;
    QDateTime m_now;
    hijri::Date m_today;
    std::vector<int> m_promotedYears;
    plan::Plan m_plan;
    bool m_filling = false;
    QPointer<FormCompare> m_compare;
};
