#include "core/further_scales/calculator.h"

#include "core/calc/pay_rules.h"
#include "core/numbers/numbers.h"

namespace further {

using calc::Term;
using calc::Working;

calc::Figure stepNet(int transport, int fullTimeAllowance, double salary, double costOfLivingRate)
{
    const Term basic(salary);
    Working w;
    return w.figure(w.write(u"الصافي (النقل + بدل التفرغ + الأساسي × نسبة الغلاء + الأساسي − 9% للتقاعد)",
                            Term(transport) + Term(fullTimeAllowance) + basic * Term(costOfLivingRate) + basic
                                - basic * rules::RetirementShare));
}

StepDetails stepDetails(const MiscScaleParameters &scale, int step, double costOfLivingRate)
{
    const auto table = [](QStringView label, qint16 value) {
        return calc::tableValue(label, QString::number(value));
    };
    StepDetails d;
    d.step = calc::tableValue(u"الدرجة المختارة من قائمة الدرجات", QString::number(step));
    Working basicWorking;
    const Term first(num::read(scale.FirstSalary));
    const Term basic = step == 1 ? basicWorking.note(u"الأساسي (أول مربوط)", first)
                                 : basicWorking.note(u"الأساسي (أول مربوط + العلاوة × عدد الدرجات قبلها)",
                                                     first + Term(scale.Increment) * Term(step - 1));
    d.basic = basicWorking.figure(basic);
    d.increment = table(u"العلاوة (من جدول السلم)", scale.Increment);
    d.transport = table(u"بدل النقل الشهري (من جدول السلم)", scale.Transport);
    d.domesticPerDiem = table(u"بدل الانتداب الداخلي لليوم (من جدول السلم)", scale.InternalPerDiem);
    d.domesticPerDiemTransport = table(u"بدل النقل في الانتداب الداخلي لليوم (من جدول السلم)",
                                       scale.InternalPerDiemTransport);
    d.abroadPerDiem = table(u"بدل الانتداب الخارجي لليوم (من جدول السلم)", scale.ExternalPerDiem);
    d.abroadPerDiemTransport = table(u"بدل النقل في الانتداب الخارجي لليوم (من جدول السلم)",
                                     scale.ExternalPerDiemTransport);
    d.fullTimeAllowance = table(u"بدل التفرغ الشهري (من جدول السلم)", scale.FullTimeAllowance);
    d.net = stepNet(scale.Transport, scale.FullTimeAllowance, basic.value(), costOfLivingRate);
    return d;
}

} // namespace further
