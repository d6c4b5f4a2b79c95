/*
 * Multiplies daily rates by the number of days and totals per diem and transport, separately for
 * domestic and external travel. Each total is summed from the texts of its two parts.
 */
#include "calc/per_diem.h"

#include "common/numbers.h"

namespace calc {

PerDiem perDiem(const cat::AllowanceRates &dailyRates, QStringView shownDomesticTransport,
                double days)
{
    PerDiem r;
    r.domesticPerDiem = num::plain(num::read(dailyRates.domesticPerDiem) * days);
    // A car is not paid by the day: the word stays and adds nothing.
    if (shownDomesticTransport == cat::kCarInsteadOfTransport)
        r.domesticTransport = shownDomesticTransport.toString();
    else
        r.domesticTransport = num::plain(num::read(dailyRates.domesticTransport) * days);
    // The transport text may be the car word here, so this sum relies on num::read giving 0 for
    // it.
    r.domesticTotal = num::plain(num::read(r.domesticPerDiem) + num::read(r.domesticTransport));

    r.externalPerDiem = num::plain(num::read(dailyRates.externalPerDiem) * days);
    r.externalTransport = num::plain(num::read(dailyRates.externalTransport) * days);
    r.externalTotal = num::plain(num::read(r.externalPerDiem) + num::read(r.externalTransport));
    return r;
}

} // namespace calc
