#include "core/calc/per_diem.h"

#include "core/numbers/working.h"
#include "core/numbers/numbers.h"

namespace calc {
namespace {

// A daily rate times the days, unrounded. A rate reached as a thirtieth of
// the monthly transport is counted from the month and rounded to the
// halala, so thirty days pay the month exactly.
Term amount(Working &working, QStringView label, const QString &dailyRate, double days, double monthly = 0,
            const QString &source = {})
{
    if (monthly > 0)
        return working.write(QStringLiteral("%1 (النقل الشهري ÷ 30 × الأيام، %2)").arg(label, source),
                             Term(monthly) / 30 * Term(days), Written::Rounded);
    return working.write(QStringLiteral("%1 (اليومي × الأيام)").arg(label), Term(num::read(dailyRate)) * Term(days));
}

// A figure no source gives: shown as the rate reads, with why.
Term missing(Working &working, QStringView label, const QString &why)
{
    return working.given(QStringLiteral("%1: %2").arg(label, why), cat::kNoRate.toString());
}

bool isMissing(const QString &rate)
{
    return rate == cat::kNoRate;
}

// Per diem and transport as their fields show them, read back and added.
Term total(Working &working, const Term &perDiem, const Term &transport)
{
    return working.write(u"المجموع (الانتداب + النقل)", perDiem + transport);
}

} // namespace

PerDiem perDiem(const cat::AllowanceRates &dailyRates, QStringView shownDomesticTransport,
                double days)
{
    PerDiem r;
    const auto perDiemOf = [&](QStringView label, const QString &rate, QString &figure, QString &how) {
        Working w;
        if (!dailyRates.perDiemSource.isEmpty())
            w.given(dailyRates.perDiemSource, rate);
        const Term term = isMissing(rate) ? missing(w, label, dailyRates.noPerDiem) : amount(w, label, rate, days);
        figure = isMissing(rate) ? rate : term.text();
        how = w.text();
        return term;
    };
    const auto transportOf = [&](QStringView label, const QString &rate, double monthly, QString &figure,
                                 QString &how) {
        Working w;
        const Term term = isMissing(rate) ? missing(w, label, dailyRates.noTransport)
                                          : amount(w, label, rate, days, monthly, dailyRates.transportSource);
        figure = isMissing(rate) ? rate : term.text();
        how = w.text();
        return term;
    };
    // Per diem and transport as their fields show them, read back and added;
    // a per diem no source gives leaves the total uncomputed, a day's
    // transport the rules do not pay adds nothing.
    const auto totalOf = [&](const Term &perDiem, const QString &perDiemText, const Term &transport,
                             const QString &transportText, QString &figure, QString &how) {
        Working w;
        if (isMissing(perDiemText)) {
            missing(w, u"المجموع", QStringLiteral("لا يُحسب بلا بدل الانتداب"));
            figure = cat::kNoRate.toString();
        } else if (isMissing(transportText)) {
            figure = w.write(u"المجموع (الانتداب وحده)", perDiem).text();
        } else {
            figure = total(w, perDiem, transport).text();
        }
        how = w.text();
    };

    const Term domestic =
        perDiemOf(u"بدل الانتداب الداخلي", dailyRates.domesticPerDiem, r.domesticPerDiem, r.how.domesticPerDiem);

    // A car is not paid by the day: the word stays and adds nothing.
    Term transport;
    if (shownDomesticTransport == cat::kCarInsteadOfTransport) {
        Working domesticTransport;
        r.domesticTransport = shownDomesticTransport.toString();
        transport = domesticTransport.given(u"بدل النقل الداخلي (تؤمن سيارة)", r.domesticTransport);
        r.how.domesticTransport = domesticTransport.text();
    } else {
        transport = transportOf(u"بدل النقل الداخلي", dailyRates.domesticTransport, dailyRates.domesticMonthlyTransport,
                                r.domesticTransport, r.how.domesticTransport);
    }
    totalOf(domestic, r.domesticPerDiem, transport, r.domesticTransport, r.domesticTotal, r.how.domesticTotal);

    const Term external =
        perDiemOf(u"بدل الانتداب الخارجي", dailyRates.externalPerDiem, r.externalPerDiem, r.how.externalPerDiem);
    const Term externalFare =
        transportOf(u"بدل النقل الخارجي", dailyRates.externalTransport, dailyRates.externalMonthlyTransport,
                    r.externalTransport, r.how.externalTransport);
    totalOf(external, r.externalPerDiem, externalFare, r.externalTransport, r.externalTotal, r.how.externalTotal);
    return r;
}

} // namespace calc
