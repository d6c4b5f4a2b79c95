/*
 * Works out the monetary figures of one step on a further scale, each paired with the wording that
 * explains it. Both stepDetails overloads go through details(), which builds the basic salary
 * first and then hands its value to stepNet. The overload chosen decides whether cost of living
 * enters the net and which source the labels name.
 */
#include "core/further_scales/calculator.h"

#include "core/calc/pay_rules.h"
#include "core/further_scales/scales_1432.h"
#include "core/numbers/numbers.h"

namespace further {

using calc::Term;
using calc::Working;

calc::Figure stepNet(int transport, int fullTimeAllowance, double salary, std::optional<double> costOfLivingRate)
{
    const Term basic(salary);
    Working w;
    // An absent rate drops the term from the written formula as well as the sum; a rate of 0 would
    // still show it.
    if (!costOfLivingRate)
        return w.figure(w.write(u"الصافي (النقل + بدل التفرغ + الأساسي − 9% للتقاعد)",
                                Term(transport) + Term(fullTimeAllowance) + basic - basic * rules::RetirementShare));
    // With transport 600, no full-time allowance, salary 10000 and rate 0.15, the 9% share gives
    // 600 + 0 + 1500 + 10000 - 900 = 11200.
    return w.figure(w.write(u"الصافي (النقل + بدل التفرغ + الأساسي × نسبة الغلاء + الأساسي − 9% للتقاعد)",
                            Term(transport) + Term(fullTimeAllowance) + basic * Term(*costOfLivingRate) + basic
                                - basic * rules::RetirementShare));
}

namespace {

// The details of a step, from the 1426 table or from a table of today.
StepDetails details(const MiscScaleParameters &scale, int step, std::optional<double> costOfLivingRate,
                    const TodaysTable *todays)
{
    // A figure of the table shown is named by it where it is a table of
    // today; a figure a table of today does not give is 1426's.
    const QString fromTable = QStringLiteral("(من جدول السلم)");
    const QString kept =
        todays ? QLatin1Char('(') + today::KeptFrom1426.toString() + QLatin1Char(')') : fromTable;
    // An empty explanation stays empty, so the table's name never stands there alone.
    const auto named = [todays](calc::Figure figure) {
        if (todays && !figure.how.isEmpty())
            figure.how = todays->name.toString() + QStringLiteral(": ") + figure.how;
        return figure;
    };
    const auto table = [](QStringView label, const QString &source, qint16 value) {
        return calc::tableValue(label.toString() + QLatin1Char(' ') + source, QString::number(value));
    };
    StepDetails d;
    d.step = calc::tableValue(u"الدرجة المختارة من قائمة الدرجات", QString::number(step));
    Working basicWorking;
    const Term first(num::read(scale.FirstSalary));
    // Steps count from 1: with a first salary of 5000 and an increment of 200, step 4 gives 5000 +
    // 200 x 3 = 5600.
    const Term basic = step == 1 ? basicWorking.note(u"الأساسي (أول مربوط)", first)
                                 : basicWorking.note(u"الأساسي (أول مربوط + العلاوة × عدد الدرجات قبلها)",
                                                     first + Term(scale.Increment) * Term(step - 1));
    d.basic = named(basicWorking.figure(basic));
    d.increment = named(table(u"العلاوة", fromTable, scale.Increment));
    d.transport = table(u"بدل النقل الشهري", kept, scale.Transport);
    d.domesticPerDiem = table(u"بدل الانتداب الداخلي لليوم", kept, scale.InternalPerDiem);
    d.domesticPerDiemTransport = table(u"بدل النقل في الانتداب الداخلي لليوم", kept, scale.InternalPerDiemTransport);
    d.abroadPerDiem = table(u"بدل الانتداب الخارجي لليوم", kept, scale.ExternalPerDiem);
    d.abroadPerDiemTransport = table(u"بدل النقل في الانتداب الخارجي لليوم", kept, scale.ExternalPerDiemTransport);
    d.fullTimeAllowance = table(u"بدل التفرغ الشهري", kept, scale.FullTimeAllowance);
    d.net = named(stepNet(scale.Transport, scale.FullTimeAllowance, basic.value(), costOfLivingRate));
    return d;
}

} // namespace

// The rate always reaches stepNet as a present value, even when it is 0.
StepDetails stepDetails(const MiscScaleParameters &scale, int step, double costOfLivingRate)
{
    return details(scale, step, costOfLivingRate, nullptr);
}

StepDetails stepDetails(const MiscScaleParameters &scale, int step, const TodaysTable &today)
{
    // The table's address is used only during this call; being non-null, it switches the labels to
    // today's wording.
    return details(scale, step, std::nullopt, &today);
}

} // namespace further
