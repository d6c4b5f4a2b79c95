/*
 * Works out a step's net pay as a single Term expression, passed to Working along with its formula
 * in words.
 */
#include "core/misc/misc_calculator.h"

#include "core/calc/pay_rules.h"

namespace misc {

using calc::Term;
using calc::Working;

calc::Figure stepNet(int transport, int fullTimeAllowance, double salary, double costOfLivingRate)
{
    const Term basic(salary);
    Working w;
    // Salary 4000, transport 500 and rate 0.10 give 500 + 400 + 4000 − 360 = 4540.
    return w.figure(w.write(u"الصافي (النقل + بدل التفرغ + الأساسي × نسبة الغلاء + الأساسي − 9% للتقاعد)",
                            Term(transport) + Term(fullTimeAllowance) + basic * Term(costOfLivingRate) + basic
                                - basic * rules::RetirementShare));
}

} // namespace misc
