#pragma once
// Per diem for a secondment: each daily rate of the grade times the number of
// days, and a total for a secondment inside the country and one abroad. No
// amount is rounded; each is written as plain number text.

#include "core/catalogue/allowance_rates.h"

#include <QString>
#include <QStringView>

namespace calc {

// The six fields of the per diem panel.
struct PerDiem {
    QString domesticPerDiem;
    QString externalPerDiem;
    QString domesticTransport; // "سيارة" stays as it is shown
    QString externalTransport;
    QString domesticTotal;     // per diem + transport, each read back from its field
    QString externalTotal;

    // How each figure was reached (core/numbers/working.h).
    struct How {
        QString domesticPerDiem;
        QString externalPerDiem;
        QString domesticTransport;
        QString externalTransport;
        QString domesticTotal;
        QString externalTotal;
    } how;
};

// dailyRates are the rates kept beside the four rate fields (empty texts when
// the grade has none, which count as 0); shownDomesticTransport is what the
// domestic transport field displays before the computation.
PerDiem perDiem(const cat::AllowanceRates &dailyRates, QStringView shownDomesticTransport,
                double days);

} // namespace calc
