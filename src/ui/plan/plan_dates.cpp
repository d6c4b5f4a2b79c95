/*
 * Builds the birth and appointment inputs and turns what they hold into the days the plan is
 * worked out from. An edit or another calendar reaches birthDateChanged or hireDateChanged, which
 * read both dates through readDate, fill in the plan's years or the service from a day that
 * changed, and replan last. m_birth and m_hire keep the last days taken, and each new day is
 * checked against the other one.
 */
#include "ui/plan/plan_dates.h"

#include "core/numbers/hijri.h"
#include "core/numbers/keyfilter.h"
#include "core/plan/employee_dates.h"
#include "core/plan/plan_retirement.h"
#include "ui/controls/colours.h"
#include "ui/plan/plan_window.h"

#include <QColor>
#include <QSignalBlocker>

#include <algorithm>

namespace planDates {

ui::Field *dateField(QWidget *parent, const char *name, const QString &spokenName)
{
    auto *field = new ui::Field(parent, QString::fromLatin1(name));
    field->setKeySet(keys::Dates);
    field->setOnClick(ui::Field::OnClick::SelectAll);
    field->setAlignment(Qt::AlignCenter);
    field->setToolTip(QStringLiteral("التاريخ بالتقويم المختار بجانبه: السنة ثم الشهر ثم اليوم، أو اليوم ثم الشهر "
                                     "ثم السنة، والسنة بأربعة أرقام، وبينها / أو - أو ."));
    ui::fixWidth(field, 1500);
    ui::nameAfter(field, {spokenName});
    return field;
}

ui::DropList *calendarList(QWidget *parent, const char *name, const QString &spokenName)
{
    auto *list = new ui::DropList(parent, QString::fromLatin1(name));
    // The window remembers a calendar by its number and restores it by showing the row of that
    // number, so the rows must keep the enum's order.
    list->addEntry(dates::mark(dates::Calendar::Hijri), int(dates::Calendar::Hijri));
    list->addEntry(dates::mark(dates::Calendar::Gregorian), int(dates::Calendar::Gregorian));
    list->showRow(0);
    list->setToolTip(QStringLiteral("تقويم التاريخ: هـ هجري (أم القرى)، م ميلادي"));
    ui::nameAfter(list, {spokenName});
    return list;
}

dates::Calendar calendarOf(const ui::DropList *list)
{
    // Any code but the Gregorian one counts as Hijri.
    return list->code(list->selectedRow()) == int(dates::Calendar::Gregorian) ? dates::Calendar::Gregorian
                                                                            : dates::Calendar::Hijri;
}

dates::Calendar otherThan(dates::Calendar calendar)
{
    return calendar == dates::Calendar::Hijri ? dates::Calendar::Gregorian : dates::Calendar::Hijri;
}

QString formOf(dates::Calendar calendar)
{
    const hijri::Date example{1405, 3, 10};
    return QStringLiteral("مثل ")
           + (calendar == dates::Calendar::Hijri ? hijri::text(example)
                                                 : hijri::gregorianText(hijri::toGregorian(example)));
}

} // namespace planDates

using namespace planDates;

// Returns true only where the day taken changed. Text that is refused or unfinished leaves the
// earlier day, text and calendar in place, so the plan goes on with them while the note says why.
// A reading with neither a date nor a reason clears the day.
bool FormPlan::readDate(Dated which)
{
    const bool birth = which == Dated::Birth;
    ui::Field *field = birth ? PlanBirthDate : PlanHireDate;
    ui::Label *other = birth ? PlanBirthGregorian : PlanHireGregorian;
    ui::Label *note = birth ? PlanBirthNote : PlanHireNote;
    TakenDate &taken = birth ? m_birth : m_hire;
    const dates::Calendar calendar = calendarOf(birth ? PlanBirthCalendar : PlanHireCalendar);

    field->setPlaceholderText(formOf(calendar));
    const dates::Reading reading = dates::read(field->value(), calendar, m_now.date());
    const bool isDate = reading.outcome == dates::Outcome::Date;
    other->setCaption(isDate ? dates::written(reading.hijri, otherThan(calendar)) : QString());
    QString why = reading.why;
    if (isDate)
        why = birth ? plan::whyNotBorn(reading.hijri, m_hire.day, m_today)
                    : plan::whyNotAppointed(reading.hijri, m_birth.day, m_today);
    // A date on its way is told calmly, one refused in red.
    const QColor colour = reading.outcome == dates::Outcome::Unfinished ? ui::colours::Navy : ui::colours::DarkRed;
    const QString style = QStringLiteral("QLabel { color: %1; }").arg(colour.name());
    // Setting a style sheet makes Qt style the label again even if it is the same one, so it is
    // set only when the colour changes.
    if (note->styleSheet() != style)
        note->setStyleSheet(style);
    note->setCaption(why);
    if (!why.isEmpty())
        return false;

    const std::optional<hijri::Date> day = isDate ? std::optional(reading.hijri) : std::nullopt;
    // Only the day is compared: the same day written in the other calendar is stored in its new
    // form, yet returns false, so years or service the user has since edited are not overwritten.
    const bool changed = day != taken.day;
    taken = {day, field->value().trimmed(), calendar};
    return changed;
}

// A date refused for the other one's sake may be taken once that one
// changes, so both are read each time.
void FormPlan::birthDateChanged()
{
    // The edited date goes first, as the other is then checked against its new day.
    if (readDate(Dated::Birth))
        yearsFromBirth();
    if (readDate(Dated::Hire))
        serviceFromHire();
    replan();
}

void FormPlan::hireDateChanged()
{
    if (readDate(Dated::Hire))
        serviceFromHire();
    if (readDate(Dated::Birth))
        yearsFromBirth();
    replan();
}

// A birth date sets the plan to run to the year of retirement under the
// position's law; fewer years may be chosen after it.
void FormPlan::yearsFromBirth()
{
    const plan::Input in = input();
    if (plan::yearsToRetirement(in)) {
        // Unblocked, the field's change would replan here as well; the handlers replan once, after
        // both dates are read.
        const QSignalBlocker quiet(PlanYears);
        PlanYears->setValue(QString::number(plan::mostYears(in)));
    }
}

// The date of appointment gives the service so far, which stays editable.
void FormPlan::serviceFromHire()
{
    if (!m_hire.day)
        return;
    // The cap is 45 * 12 + 11 = 551 months, which splits below into 45 years and 11 months; 100
    // months give 8 years and 4 months.
    const int months =
        std::min(plan::serviceMonthsSince(*m_hire.day, m_today), MaxServiceYears * 12 + MaxServiceMonths);
    // Both fields are silenced together, or a plan would be made from the new years with the old
    // months.
    const QSignalBlocker quietYears(PlanServiceYears), quietMonths(PlanServiceMonths);
    PlanServiceYears->setValue(QString::number(months / 12));
    PlanServiceMonths->setValue(QString::number(months % 12));
}
