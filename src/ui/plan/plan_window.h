#pragma once
// The career planner window ("التخطيط الوظيفي"): from the position chosen in
// the main window, the pay year by Hijri year until the horizon the user
// sets, with the promotions he ticks, the net over the years and the
// pension at the end (core/plan/career_plan.h). It follows the main
// window's choice while it is open, and remembers its own inputs between
// runs.

#include "core/model/step_model.h"
#include "core/numbers/date_reading.h"
#include "core/numbers/hijri.h"
#include "core/output/table_export.h"
#include "core/plan/career_plan.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <tuple>

class PlanModel;
class QPushButton;
class QTableView;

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
    // The inputs are remembered as the window goes.
    ~FormPlan() override;

    // The main window chose another position.
    void follow(const model::Selection &start);

    // The plan's table as it leaves the program, with its summary and where
    // it comes from under it; and what it is, for a file's name.
    exporting::Table table() const;
    QString what() const;

    // Controls, by their design names.
    ui::Label *PlanPosition = nullptr;
    ui::Field *PlanServiceYears = nullptr;
    ui::Field *PlanServiceMonths = nullptr;
    ui::Field *PlanYears = nullptr;
    ui::Label *PlanYearsLimit = nullptr;    // why fewer years are planned than asked
    // Each date as written, in the calendar chosen beside it (هـ or م); the
    // same day in the other calendar beside them, and under them why what
    // the field holds is not taken.
    ui::Field *PlanBirthDate = nullptr;
    ui::DropList *PlanBirthCalendar = nullptr;
    ui::Label *PlanBirthGregorian = nullptr; // the other calendar's day
    ui::Label *PlanBirthNote = nullptr;
    ui::Field *PlanHireDate = nullptr;      // the date of appointment
    ui::DropList *PlanHireCalendar = nullptr;
    ui::Label *PlanHireGregorian = nullptr;
    ui::Label *PlanHireNote = nullptr;
    ui::DropList *PlanRate = nullptr;
    ui::Label *PlanNoPromotion = nullptr;
    ui::Label *PlanYearStart = nullptr;     // the day each year of the plan starts on, with its source
    QTableView *PlanTable = nullptr;
    PlanModel *planModel = nullptr;
    ui::Label *PlanLastBasic = nullptr;
    ui::Label *PlanTotalNet = nullptr;
    ui::Label *PlanPension = nullptr;
    ui::Label *PlanServiceAtEnd = nullptr;
    ui::Label *PlanNoPension = nullptr;     // why no monthly pension, when none
    ui::Label *PlanRetirementDay = nullptr; // the day of retirement and its rule, or why none is known
    ui::Label *PlanLawNote = nullptr;       // the law the plan goes by, where it is not the one chosen or was assumed
    QPushButton *PlanCompare = nullptr;
    QPushButton *PlanCopy = nullptr;
    QPushButton *PlanSave = nullptr;
    QPushButton *PlanPrint = nullptr;

private:
    void createControls();
    void restoreInputs();
    // At the opening only what was remembered is written again, held as
    // the planner takes it: opening and closing the planner writes no
    // input the user never gave.
    void saveInputs() const;
    void replan();
    void fitColumns();
    // A date of the employee as the plan takes it: the last one written
    // whole and possible (or nothing written), kept while the field holds
    // another on its way or one refused.
    struct TakenDate {
        std::optional<hijri::Date> day;
        QString text; // as written
        dates::Calendar calendar = dates::Calendar::Hijri;
    };
    enum class Dated { Birth, Hire };
    // Reads a date field as it stands, against the other date taken: shows
    // its day in the other calendar and why it is not taken, and takes it
    // where it can be. True when the day taken changed.
    bool readDate(Dated which);
    void birthDateChanged();
    void hireDateChanged();
    // The plan to retirement from the birth date taken, the service so far
    // from the date of appointment taken.
    void yearsFromBirth();
    void serviceFromHire();
    void promotionSet(int year, bool promoted);
    void openComparison();
    plan::Input input() const;

    model::Selection m_start;
    QDateTime m_now;
    hijri::Date m_today;
    TakenDate m_birth, m_hire;
    std::vector<int> m_promotedYears;
    bool m_opened = false;
    plan::Plan m_plan;
    QPointer<FormCompare> m_compare;
    // The edition, group and category the columns fit.
    std::tuple<const editions::Edition *, int, qint16> m_fittedCategory{nullptr, -1, -1};
};
