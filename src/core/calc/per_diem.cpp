/*
 * Multiplies daily rates, held as text, by the number of days and adds them up separately for
 * domestic and external travel. Each side computes its per diem and transport first, because its
 * total is built from the terms those steps return. Domestic transport has a special case in which
 * a car replaces the money; external transport has none. Each figure has its own Working, whose
 * text goes into the matching member of how.
 */
#include "core/calc/per_diem.h"

#include "core/numbers/working.h"
#include "core/numbers/numbers.h"

namespace calc {
namespace {

// A daily rate times the days, unrounded.
Term amount(Working &working, QStringView label, const QString &dailyRate, double days)
{
    // Written without the rounding option: a rate of 400 for 5 days gives 2000, and a rate with
    // decimals keeps what the product yields.
    return working.write(label, Term(num::read(dailyRate)) * Term(days));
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
    Working domesticPerDiem;
    const Term domestic =
        amount(domesticPerDiem, u"بدل الانتداب الداخلي (اليومي × الأيام)", dailyRates.domesticPerDiem, days);
    r.domesticPerDiem = domestic.text();
    r.how.domesticPerDiem = domesticPerDiem.text();

    // A car is not paid by the day: the word stays and adds nothing.
    Working domesticTransport;
    // Declared outside the branches because the domestic total needs it either way.
    Term transport;
    // The text on show decides, not the rate table, and it must equal the car wording exactly.
    // With other text the amount still comes from dailyRates; the shown text itself is never read
    // as a number.
    if (shownDomesticTransport == cat::kCarInsteadOfTransport) {
        r.domesticTransport = shownDomesticTransport.toString();
        transport = domesticTransport.given(u"بدل النقل الداخلي (تؤمن سيارة)", r.domesticTransport);
    } else {
        transport = amount(domesticTransport, u"بدل النقل الداخلي (اليومي × الأيام)",
                           dailyRates.domesticTransport, days);
        r.domesticTransport = transport.text();
    }
    r.how.domesticTransport = domesticTransport.text();

    Working domesticTotal;
    // With a per diem of 2000 and transport of 100 × 5 = 500 the total is 2500; with a car it
    // stays at 2000.
    r.domesticTotal = total(domesticTotal, domestic, transport).text();
    r.how.domesticTotal = domesticTotal.text();

    Working externalPerDiem;
    const Term external =
        amount(externalPerDiem, u"بدل الانتداب الخارجي (اليومي × الأيام)", dailyRates.externalPerDiem, days);
    r.externalPerDiem = external.text();
    r.how.externalPerDiem = externalPerDiem.text();

    Working externalTransport;
    // Kept apart from the domestic transport term so that each total takes its own side's fare.
    const Term externalFare = amount(externalTransport, u"بدل النقل الخارجي (اليومي × الأيام)",
                                     dailyRates.externalTransport, days);
    r.externalTransport = externalFare.text();
    r.how.externalTransport = externalTransport.text();

    Working externalTotal;
    r.externalTotal = total(externalTotal, external, externalFare).text();
    r.how.externalTotal = externalTotal.text();
    return r;
}

} // namespace calc
