/*
 * Works out the figures of one step of a further scale, each with the text that explains it.
 * stepDetails reads the grade's parameters, computes the basic salary from the step, and labels
 * each table figure as the scale's own, kept from 1426 or without a source. It then passes the
 * unformatted basic and the monthly allowances to stepNet, which either computes the net or says
 * which allowance is lacking. The same mask of absent items governs both the rows and the net, so
 * the two agree.
 */
#include "core/further_scales/calculator.h"

#include "core/numbers/numbers.h"

#include <QStringBuilder>
#include <QStringList>

namespace further {

using calc::Term;
using calc::Working;

calc::Figure stepNet(std::optional<int> transport, std::optional<int> fullTimeAllowance, double salary,
                     std::optional<double> costOfLivingRate, const retirement::Deduction &deduction)
{
    // Both allowances are checked before returning, so the message can name the two together. An
    // amount of 0 is not missing; only an empty optional is.
    QStringList missing;
    if (!transport)
        missing << QStringLiteral("بدل النقل الشهري");
    if (!fullTimeAllowance)
        missing << QStringLiteral("بدل التفرغ الشهري");
    if (!missing.isEmpty())
        return {notes::None.toString(), QStringLiteral("لا يمكن حساب الصافي دون ") % missing.join(QStringLiteral(" و"))
                                            % QStringLiteral("، و") % notes::NoSource};

    // A share that goes by the day is named with its step first, as the
    // main window's nets name it.
    Working w;
    if (!deduction.why.isEmpty())
        w.given(deduction.why, retirement::percentText(deduction.share));
    // The same test on the deduction's reason picks the wording: without a reason the share is
    // named as retirement, with one as insurance.
    const QString share = QStringLiteral("− ") % retirement::percentText(deduction.share)
                          % (deduction.why.isEmpty() ? QStringLiteral(" للتقاعد") : QStringLiteral(" للتأمينات"));
    const Term basic(salary);
    const Term allowances = Term(*transport) + Term(*fullTimeAllowance);
    // Without a rate the term is left out of the written working altogether, whereas a rate of 0
    // would still be written as a term.
    if (!costOfLivingRate)
        return w.figure(w.write(QString(QStringLiteral("الصافي (النقل + بدل التفرغ + الأساسي ") % share % u')'),
                                allowances + basic - basic * Term(deduction.share)));
    return w.figure(w.write(QString(QStringLiteral("الصافي (النقل + بدل التفرغ + الأساسي × نسبة الغلاء + الأساسي ")
                                    % share % u')'),
                            allowances + basic * Term(*costOfLivingRate) + basic - basic * Term(deduction.share)));
}

// Steps count from 1. The step is not checked against the scale's range here, so the caller must
// pass a valid one.
StepDetails stepDetails(const GradeShown &grade, int step, const DetailsRule &rule)
{
    const MiscScaleParameters &scale = grade.figures;
    // With zeroForNone the mask is cleared: absent items then show the number stored in the scale
    // and count in the net.
    const Items none = rule.zeroForNone ? 0 : grade.none;
    // A figure of a named table says so on the line that writes it.
    const auto named = [&rule](calc::Figure figure) {
        if (!rule.tableName.isEmpty() && !figure.how.isEmpty() && figure.text != notes::None) {
            // The name goes on the last line of the working. For a single line lastIndexOf gives
            // -1, so the insertion falls at 0, the start.
            const qsizetype last = figure.how.lastIndexOf(u'\n') + 1;
            figure.how.insert(last, rule.tableName.toString() + QStringLiteral(": "));
        }
        return figure;
    };
    // Absent is tested before kept, so an item marked as both shows no figure. A figure kept from
    // 1426 skips the table's name, since it is not that table's.
    const auto table = [&](Items item, QStringView label, qint16 value) -> calc::Figure {
        if (none & item)
            return {notes::None.toString(), label % QStringLiteral(": ") % notes::NoSource};
        if (grade.kept & item)
            return calc::tableValue(QString(label % QStringLiteral(" (") % notes::KeptFrom1426 % u')'),
                                    QString::number(value));
        return named(calc::tableValue(QString(label % QStringLiteral(" (من جدول السلم)")), QString::number(value)));
    };
    // Turns an absent item into an empty optional, which makes stepNet refuse instead of counting
    // it as 0.
    const auto amount = [none](Items item, qint16 value) {
        return none & item ? std::nullopt : std::optional<int>(value);
    };

    StepDetails d;
    d.step = calc::tableValue(u"الدرجة المختارة من قائمة الدرجات", QString::number(step));
    Working basicWorking;
    const Term first(num::read(scale.FirstSalary));
    // Step 1 has no increments before it, so its working names the first salary alone. With a
    // first salary of 5000 and an increment of 200, step 4 gives 5000 + 200 x 3 = 5600.
    const Term basic = step == 1 ? basicWorking.note(u"الأساسي (أول مربوط)", first)
                                 : basicWorking.note(u"الأساسي (أول مربوط + العلاوة × عدد الدرجات قبلها)",
                                                     first + Term(scale.Increment) * Term(step - 1));
    d.basic = named(basicWorking.figure(basic));
    d.increment = table(item::Steps, u"العلاوة", scale.Increment);
    d.transport = table(item::Transport, u"بدل النقل الشهري", scale.Transport);
    d.domesticPerDiem = table(item::InternalPerDiem, u"بدل الانتداب الداخلي لليوم", scale.InternalPerDiem);
    d.domesticPerDiemTransport =
        table(item::InternalPerDiemTransport, u"بدل النقل في الانتداب الداخلي لليوم", scale.InternalPerDiemTransport);
    d.abroadPerDiem = table(item::ExternalPerDiem, u"بدل الانتداب الخارجي لليوم", scale.ExternalPerDiem);
    d.abroadPerDiemTransport =
        table(item::ExternalPerDiemTransport, u"بدل النقل في الانتداب الخارجي لليوم", scale.ExternalPerDiemTransport);
    d.fullTimeAllowance = table(item::FullTimeAllowance, u"بدل التفرغ الشهري", scale.FullTimeAllowance);
    // Allowances kept from 1426 still count in the net; only those in the absent mask stop it.
    d.net = named(stepNet(amount(item::Transport, scale.Transport),
                          amount(item::FullTimeAllowance, scale.FullTimeAllowance), basic.value(),
                          rule.costOfLivingRate, rule.deduction));
    return d;
}

} // namespace further
