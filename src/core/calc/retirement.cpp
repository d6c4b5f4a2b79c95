/*
 * Finds the share of the basic salary a law deducts on a given day and words it for display.
 * deductionOn drives this: it asks socialInsuranceShareOn for the step in force and falls back to
 * the pay table's share when there is none. The laws and steps come from constant tables in the
 * header, so results depend only on the arguments.
 */
#include "core/calc/retirement.h"

#include "core/numbers/hijri.h"
#include "core/numbers/numbers.h"

#include <QStringBuilder>

#include <algorithm>

namespace retirement {
namespace {

QDate startOf(const ShareStep &step)
{
    return {step.year, step.month, step.day};
}

QString dayText(QDate day)
{
    return hijri::gregorianText(day);
}

// The civil and the military law deduct the pay table's share, named as the
// grade details always named it.
Deduction fixedShare(double share)
{
    return {share, QStringLiteral("التقاعد (") % percentText(share) % QStringLiteral(" من الأساسي)"), QString(),
            QStringLiteral("التقاعد -")};
}

// The steps of the share in one line: "9% من 2024/07/03، 9.5% من 2025/08، ...".
QString shareSteps()
{
    QStringList steps;
    for (const ShareStep &step : SocialInsuranceShares)
        steps << percentText(step.share) % QStringLiteral(" من ")
                     % (startOf(step) == inForceFrom() ? dayText(startOf(step)) : monthText(step));
    return steps.join(QStringLiteral("، "));
}

} // namespace

const LawEntry &entryOf(Law law)
{
    // The result is dereferenced without a test for end(), so each Law value must keep an entry in
    // Laws.
    return *std::find_if(Laws.begin(), Laws.end(), [law](const LawEntry &e) { return e.law == law; });
}

Law bySettingsKey(QStringView key)
{
    for (const LawEntry &entry : Laws)
        if (entry.settingsKey == key)
            return entry.law;
    return Law::Civil;
}

QDate inForceFrom()
{
    return {InForceYear, InForceMonth, InForceDay};
}

bool inForceOn(QDate day)
{
    return day.isValid() && day >= inForceFrom();
}

std::optional<ShareStep> socialInsuranceShareOn(QDate day)
{
    if (!inForceOn(day))
        return std::nullopt;
    // Finds the first step starting after the day; the one before it is in force. For 10 March
    // 2026 that is the step of July 2026, so the share is 9.5%. This relies on the steps being in
    // date order.
    const auto after = std::find_if(SocialInsuranceShares.begin(), SocialInsuranceShares.end(),
                                    [day](const ShareStep &step) { return startOf(step) > day; });
    // The check above ensures the first step has begun, so there is always a step before this one.
    // Past the last start the search gives end(), and the last step, 11%, applies.
    return *(after - 1);
}

Deduction deductionOn(Law law, QDate day, double tableShare)
{
    // Stays empty for the civil and military laws too, so the one test below covers them as well.
    const std::optional<ShareStep> step = law == Law::SocialInsurance ? socialInsuranceShareOn(day) : std::nullopt;
    // Before the social insurance law came into force no one was appointed
    // under it: the civil law's share is the one deducted.
    if (!step)
        return fixedShare(tableShare);
    const QString share = percentText(step->share);
    // The first step starts on the 3rd, so it is written with its day; the later ones start on the
    // 1st, and the month is enough.
    const QString from = startOf(*step) == inForceFrom() ? dayText(inForceFrom()) : monthText(*step);
    Deduction d;
    d.share = step->share;
    d.label = QStringLiteral("حسم التأمينات ") % share % QStringLiteral(" من الأساسي (من ") % from % u')';
    d.why = QStringLiteral("نسبة حسم التأمينات في ") % dayText(day) % QStringLiteral(" (") % shareSteps()
            % QStringLiteral("؛ كل زيادة من يوليو، كما طبّقت المؤسسة العامة للتأمينات الاجتماعية أحكام النظام من "
                             "1 يوليو 2025م)");
    d.heading = QStringLiteral("التأمينات ") % share % QStringLiteral(" -");
    return d;
}

QString percentText(double share)
{
    return num::plain(share * 100) + u'%';
}

QString monthText(const ShareStep &step)
{
    return QStringLiteral("%1/%2").arg(step.year).arg(step.month, 2, 10, QLatin1Char('0'));
}

} // namespace retirement
