#pragma once
// The per diem rates of a grade and step: the daily allowance for a
// secondment inside the country and abroad, and the daily transport allowance
// for each, as the texts the four rate fields of the per diem panel show.
// This table is separate from the grade parameters: the per diem shown in the
// grade details comes from there, the rates the per diem panel multiplies
// come from here.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace cat {

// Shown instead of a domestic transport amount when the grade is given a car.
// It reads as 0.
inline constexpr QStringView kCarInsteadOfTransport = u"سيارة";

// A rate the per diem panel shows where no source gives one ("—"): it is
// not counted as 0, and what needs it is not computed.
inline constexpr QStringView kNoRate = u"—";

struct AllowanceRates {
    QString domesticPerDiem;   // riyals a day: "113", "1125"
    QString externalPerDiem;   // riyals a day: "169", "282.5"
    QString domesticTransport; // riyals a day: "13.33", "0", or "سيارة"
    QString externalTransport; // riyals a day: "13.33", "500"

    // Where the day's transport is a thirtieth of the monthly transport,
    // the monthly amount it is reached from (0 for a rate as it stands),
    // and the rule's source.
    double domesticMonthlyTransport = 0;
    double externalMonthlyTransport = 0;
    QString transportSource;
    // Why a rate reads kNoRate, and where the per diem comes from when it
    // is not the grade's own; empty for none.
    QString noTransport;
    QString noPerDiem;
    QString perDiemSource;
};

// The rates of a grade, or nothing where no rule applies ("بند 105", the
// investigation category 103 and the top judge 1310). gradeCode is the grade
// list entry's own code, not the grade key: the health levels are 1 to 7.
// stepNumber counts from 1 and matters only for the teachers.
std::optional<AllowanceRates> allowanceRates(qint16 categoryCode, qint16 gradeCode, int stepNumber);


} // namespace cat
