/*
 * Turns four percentages into rounded amounts, then adds and deducts them around the basic salary
 * to reach the net.
 */
#include "calc/additions.h"

#include "common/numbers.h"

namespace calc {
namespace {

QString percentOf(double amount, double percent)
{
    return num::plain(num::round2(amount / 100 * percent));
}

} // namespace

Additions additions(const AdditionsInput &in)
{
    Additions r;
    r.firstStepAddition = percentOf(in.firstStepBasic, in.firstStepAddPercent);
    r.basicAddition = percentOf(in.basic, in.basicAddPercent);
    r.firstStepDeduction = percentOf(in.firstStepBasic, in.firstStepDeductPercent);
    r.basicDeduction = percentOf(in.basic, in.basicDeductPercent);

    // The percentage amounts are read back from their text, so the net agrees with the figures
    // returned beside it. firstStepBasic enters only through its percentages, never as a sum
    // itself.
    const double added = in.basic + in.fixedAddition + num::read(r.basicAddition)
                         + num::read(r.firstStepAddition);
    const double deducted = in.fixedDeduction + num::read(r.firstStepDeduction)
                            + num::read(r.basicDeduction);
    r.net = num::plain(num::round2(added + in.costOfLiving - deducted));
    return r;
}

} // namespace calc
