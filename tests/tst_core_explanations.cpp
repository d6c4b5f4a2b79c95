// How each figure was reached: every calculation hands back, beside each
// figure, the lines of arithmetic that produced it. The explanation must end
// with the figure exactly as its field shows it, and every line's
// arithmetic, worked again from the numbers as written, must come to the
// number the line states, rounded only where the line says so.

#include "rules_1426.h"
#include "core/calc/additions.h"
#include "core/calc/end_of_service.h"
#include "core/calc/leave.h"
#include "core/calc/overtime.h"
#include "core/calc/pension.h"
#include "core/calc/per_diem.h"
#include "core/calc/percentage.h"
#include "core/calc/settlement.h"
#include "core/numbers/working.h"
#include "core/catalogue/allowance_rates.h"
#include "core/catalogue/catalogue.h"
#include "core/calc/steps.h"
#include "core/numbers/numbers.h"
#include "core/further_scales/calculator.h"
#include "core/model/step_model.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>

namespace {

// The words "rounded to two places" that a line must carry in its label, before the colon, to be
// allowed a result that differs from its arithmetic.
const QString kRounded = QStringLiteral("مقربا إلى منزلتين");

// What a group's table of the base edition deducts and adds to its net.
// The net rule of a category of 1426, as its rules give it.
steps::NetRule categoryNet(int groupCode, int categoryCode)
{
    // The grade is left at its default; group and category are what the callers choose the net
    // rule by.
    model::Selection s;
    s.groupCode = groupCode;
    s.categoryCode = qint16(categoryCode);
    return model::gradeOf(s).net;
}

// Works out an explanation's arithmetic as it is written: × and ÷ before +
// and −, left to right, brackets first. Nothing when the text is not such
// arithmetic.
class Arithmetic
{
public:
    // A reader by descent: sum() asks product() for its terms, product() asks factor() for its
    // operands, and factor() returns to sum() inside brackets. In (7 − 5) × 2 × 4000 the bracket
    // comes back as 2, then product() makes 4 and 16000 of it.
    static std::optional<double> evaluate(const QString &text)
    {
        Arithmetic a(text);
        const std::optional<double> value = a.sum();
        a.skipBlanks();
        // The whole text has to be used up. Otherwise 2 × 3 followed by a stray word would count
        // as 6 and hide an explanation that cannot be worked out.
        if (!value || a.m_at != a.m_text.size())
            return std::nullopt;
        return value;
    }

private:
    explicit Arithmetic(const QString &text) : m_text(text) {}

    void skipBlanks()
    {
        // Only the ordinary space is passed over; a tab or a no-break space stops the reading and
        // makes the text count as no arithmetic.
        while (m_at < m_text.size() && m_text[m_at] == u' ')
            ++m_at;
    }

    // Takes c if it is the next character after blanks. When it is not, the blanks stay passed but
    // nothing else is used up, so the caller can try another sign at the same place.
    bool take(QChar c)
    {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // Works from left to right, so 10 − 3 − 2 is 5. A sign with no operand after it empties the
    // value, which ends the loop and makes the whole text fail.
    std::optional<double> sum()
    {
        std::optional<double> value = product();
        while (value) {
            if (take(u'+')) {
                const auto right = product();
                value = right ? std::optional(*value + *right) : std::nullopt;
            } else if (take(u'−')) {
                // Subtraction is written with U+2212, while the sign of a negative number is the
                // ordinary hyphen. That difference lets 6 − 10 and + (-5) be read without
                // guessing.
                const auto right = product();
                value = right ? std::optional(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    // Equal rank and left to right matter for ÷ followed by ×: 10000 ÷ 30 × 40 is 13333.33…, where
    // 30 × 40 taken first would give 8.33….
    std::optional<double> product()
    {
        std::optional<double> value = factor();
        while (value) {
            if (take(u'×')) {
                const auto right = factor();
                value = right ? std::optional(*value * *right) : std::nullopt;
            } else if (take(u'÷')) {
                const auto right = factor();
                value = right ? std::optional(*value / *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> factor()
    {
        if (take(u'(')) {
            const std::optional<double> value = sum();
            // A bracket that is never closed makes the text fail instead of counting as closed at
            // its end.
            return value && take(u')') ? value : std::nullopt;
        }
        skipBlanks();
        // Static, so the pattern is built once. It takes a hyphen as the sign, plain digits and an
        // optional fraction after a full stop; a number grouped with commas would be read only up
        // to the comma, and the rest would fail the text.
        static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
        // The match has to begin exactly at m_at. Without the anchor the search would jump over
        // unreadable text to a later number.
        const QRegularExpressionMatch m =
            number.match(m_text, m_at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return std::nullopt;
        m_at += m.capturedLength();
        return num::read(m.captured());
    }

    QString m_text;
    // Index of the next character to read. It only moves forward and equals the text's size once
    // everything is read.
    qsizetype m_at = 0;
};

// One line of an explanation taken apart, all of it still text: the result is compared as written
// with the field, and turned into a number only where the arithmetic is checked.
struct Line {
    QString label;
    QString arithmetic; // empty for a value taken as it stands
    QString result;
    bool near = false; // "≈ result": the value has more decimals
};

// "label: arithmetic = result" or "label = result", or "≈" for "=".
std::optional<Line> lineOf(const QString &text)
{
    Line line;
    // The last sign is the one before the result, so an earlier one inside a label does not cut
    // the line short. Whichever of = and ≈ stands later decides.
    qsizetype equals = text.lastIndexOf(QStringLiteral(" = "));
    const qsizetype near = text.lastIndexOf(QStringLiteral(" ≈ "));
    if (near > equals) {
        equals = near;
        line.near = true;
    }
    // A line with neither sign states no result and is no line of an explanation.
    if (equals < 0)
        return std::nullopt;
    // Both signs with their blanks are three characters long, so one offset serves for = and ≈.
    line.result = text.mid(equals + 3);
    const QString before = text.left(equals);
    // The first colon followed by a blank ends the label. Without one, everything before the sign
    // is the label and the value is taken as it stands, as in "label = 0".
    const qsizetype colon = before.indexOf(QStringLiteral(": "));
    line.label = colon < 0 ? before : before.left(colon);
    if (colon >= 0)
        line.arithmetic = before.mid(colon + 2);
    return line;
}

void addFigure(const char *name, const QString &figure, const QString &how)
{
    QTest::newRow(name) << figure << how;
}

} // namespace

// Two ways of checking the same texts. The first pair of functions gathers figures from all the
// calculations with their explanations and works the lines out again, whatever their wording. The
// second pair fixes the exact wording of a few chosen cases. The last function checks how such a
// text is turned into a tool tip. A new figure needs only a row in the first table.
class TestExplanations : public QObject {
    Q_OBJECT

private slots:
    void explanationEndsWithTheFigureAndAddsUp_data();
    void explanationEndsWithTheFigureAndAddsUp();
    void examplesReadAsWritten_data();
    void examplesReadAsWritten();
    void toolTipReadsRightToLeftWithWholeNumbers();
};

// One row per figure, across every calculation that writes one.
void TestExplanations::explanationEndsWithTheFigureAndAddsUp_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("how");

    {
        // The braces around each calculation let the names r and rates be used again by the next
        // one.
        cat::AllowanceRates rates;
        rates.domesticPerDiem = QStringLiteral("113");
        rates.externalPerDiem = QStringLiteral("169");
        rates.domesticTransport = rates.externalTransport = QStringLiteral("13.33");
        const auto r = calc::perDiem(rates, u"13.33", 3);
        addFigure("per diem, domestic", r.domesticPerDiem, r.how.domesticPerDiem);
        addFigure("per diem, external", r.externalPerDiem, r.how.externalPerDiem);
        addFigure("per diem, domestic transport", r.domesticTransport, r.how.domesticTransport);
        addFigure("per diem, external transport", r.externalTransport, r.how.externalTransport);
        addFigure("per diem, domestic total", r.domesticTotal, r.how.domesticTotal);
        addFigure("per diem, external total", r.externalTotal, r.how.externalTotal);
    }
    {
        // The car is a text standing where a transport amount otherwise stands, so its explanation
        // must end with that text, and the total is checked beside it.
        const QString car = cat::kCarInsteadOfTransport.toString();
        cat::AllowanceRates rates;
        rates.domesticPerDiem = QStringLiteral("1125");
        rates.externalPerDiem = QStringLiteral("1875");
        rates.domesticTransport = car;
        rates.externalTransport = QStringLiteral("500");
        const auto r = calc::perDiem(rates, car, 2);
        addFigure("per diem, a car instead of transport", r.domesticTransport, r.how.domesticTransport);
        addFigure("per diem, domestic total with a car", r.domesticTotal, r.how.domesticTotal);
    }

    // The array has the name of the namespace steps, yet steps::stepRows further down still works:
    // a name before :: is looked up only among namespaces and types.
    const double steps[] = {3800, 4000, 4200, 4400, 4600};
    // 4001 does not divide evenly by 12 (333.41666…), so salaries by the month come out with more
    // than two decimals, which 4200 ÷ 12 = 350 would not show.
    const double single[] = {4001};
    // The span lets one helper take the five basics, the single one or none at all. The step is an
    // index from 0 into them.
    const auto settlement = [](const char *name, int category, std::span<const double> basics, int step,
                               int years, int months) {
        const auto r = calc::settlement(settlement1426(category), basics, step, years, months);
        addFigure(name, r.entitlement, r.how.entitlement);
    };
    settlement("settlement, military below 4 years on successive steps", 100, steps, 1, 3, 6);
    settlement("settlement, military below 4 years, rounded part year", 100, single, 0, 1, 1);
    settlement("settlement, military one salary a year", 101, steps, 0, 5, 11);
    settlement("settlement, military two salaries a year, rounded months", 100, single, 0, 6, 1);
    settlement("settlement, military three salaries a year", 100, single, 0, 12, 7);
    settlement("settlement, civil 10%", 1, steps, 2, 9, 11);
    settlement("settlement, civil 11%", 7, single, 0, 10, 5);
    settlement("settlement, judges", int(cat::code::Judges), steps, 0, 12, 6);
    // No basics and −1 for the step: even with nothing chosen the field must show a figure, and
    // the explanation must end with it.
    settlement("settlement, no step", 1, {}, -1, 5, 6);

    for (const auto &[name, category, years, months] :
         {std::tuple{"pension, military", 100, 20, 1}, std::tuple{"pension, civil", 1, 25, 7}}) {
        const auto r = pension1426(category, 9123, years, months, 1);
        addFigure(name, r.pension, r.how.pension);
    }
    // The averages are written as 9123.0 and 3000.0 because all tuples of the list must have one
    // type. The periods reach different limits: at 20 years 0.0225 × 3000 × 20 = 1350 is below the
    // minimum of 2400, and at 45 years 0.0225 × 45 is more than 1, so the pension stops at the
    // average itself.
    for (const auto &[name, average, years, months] :
         {std::tuple{"pension, social insurance", 9123.0, 25, 7},
          std::tuple{"pension, social insurance at the minimum", 3000.0, 20, 0},
          std::tuple{"pension, social insurance at a minimum with a third of a halala", 3000.0, 34, 11},
          std::tuple{"pension, social insurance at the minimum of 480 months", 3000.0, 40, 0},
          std::tuple{"pension, social insurance at the whole average", 9123.0, 45, 0}}) {
        const auto r = calc::pension(retirement::Law::SocialInsurance, average, years, months, 1, false);
        addFigure(name, r.pension, r.how.pension);
    }

    {
        const auto r = calc::civilGratuity(3670, 7);
        addFigure("civil gratuity", r.gratuity, r.how.gratuity);
        addFigure("civil gratuity, leave", r.leaveCompensation, r.how.leaveCompensation);
        addFigure("civil gratuity, total", r.total, r.how.total);
    }
    // Years and months are doubles in the tuples, since a brace initializer does not accept an int
    // variable for a double field.
    for (const auto &[name, years, months, resigned] :
         {std::tuple{"workers, resigned after 7 years", 7.0, 6.0, true},
          std::tuple{"workers, 3 years 1 month", 3.0, 1.0, false},
          std::tuple{"workers, resigned after 4 years", 4.0, 5.0, true},
          std::tuple{"workers, resigned after 1 year", 1.0, 2.0, true}}) {
        // Two days of leave on 1000 are 1000 ÷ 30 × 2 = 66.666…, so a rounded amount takes part in
        // the net.
        const auto r = calc::workerGratuity({.wage = 1000, .years = years, .months = months, .resigned = resigned,
                                             .basic = 1000, .leaveDays = 2});
        addFigure(name, r.netEntitlement, r.how.netEntitlement);
        // Just one of the four cases has not resigned, so the fixed name "workers, leave" is given
        // to a single row.
        if (!resigned)
            addFigure("workers, leave", r.leaveCompensation, r.how.leaveCompensation);
    }
    {
        const auto r = calc::teacherGratuity(16);
        addFigure("teachers' gratuity", r.gratuity, r.how.gratuity);
    }

    {
        // 3.75 ÷ 30 is 0.125, exactly halfway between 0.12 and 0.13. Whichever is shown, the
        // difference is the full 0.005 that a rounded line is allowed.
        const auto r = calc::leaveCompensation(3.75, 1);
        addFigure("leave, a tie to the even hundredth", r.amount, r.how.amount);
    }

    {
        const auto r = calc::overtime({.ordinaryDays = 1, .ordinaryHours = 1, .holidayDays = 1, .holidayHours = 1,
                                       .basic = 3000, .transport = 400});
        addFigure("overtime, ordinary days", r.ordinaryReward, r.how.ordinaryReward);
        addFigure("overtime, holidays", r.holidayReward, r.how.holidayReward);
        addFigure("overtime, reward", r.reward, r.how.reward);
        addFigure("overtime, transport", r.transport, r.how.transport);
        addFigure("overtime, total", r.total, r.how.total);
    }

    {
        // The deductions, 5000 + 386.5 + 825, are more than the salary with its additions, so the
        // net is about −1336 and the sign has to come through in the figure and in the line. 3.3%
        // of 3865 is 127.545, which needs rounding on the way.
        const auto r = calc::additions({.firstStepBasic = 3865, .basic = 4125, .costOfLiving = 618.75,
                                        .firstStepAddPercent = 3.3, .basicAddPercent = 0.1, .fixedAddition = 0,
                                        .firstStepDeductPercent = 10, .basicDeductPercent = 20,
                                        .fixedDeduction = 5000});
        addFigure("additions, first step", r.firstStepAddition, r.how.firstStepAddition);
        addFigure("additions, basic", r.basicAddition, r.how.basicAddition);
        addFigure("deductions, first step", r.firstStepDeduction, r.how.firstStepDeduction);
        addFigure("deductions, basic", r.basicDeduction, r.how.basicDeduction);
        addFigure("additions, negative net", r.net, r.how.net);
    }

    {
        // 3.3% of 3865 has a third decimal (127.545) while 10% of 3670 is exactly 367, so a value
        // to be rounded stands beside one that must not be called rounded.
        const auto r = calc::percentage({.firstStepBasic = 3865, .firstStepPercent = 3.3, .basic = 3670,
                                         .basicPercent = 10, .transport = 400, .tableBasic = 3670,
                                         .absenceDays = 1, .netWithCostOfLiving = 3923.2, .fixedAddition = 200,
                                         .fixedDeduction = 50});
        addFigure("percentage of the first step", r.firstStepValue, r.how.firstStepValue);
        addFigure("percentage of the basic", r.basicValue, r.how.basicValue);
        addFigure("percentage, absence", r.absenceDeduction, r.how.absenceDeduction);
        addFigure("percentage, result", r.net, r.how.net);
    }

    // The step table: teachers' level 73 jumps by a negative adjustment at
    // step 6; the captain's increment changes at step 8; the military add 500.
    for (const auto &[name, group, category, grade, step] :
         {std::tuple{"teachers", 5, 7, 73, 6}, std::tuple{"captain", 3, 100, 103, 8},
          std::tuple{"rank 1", 1, 1, 1, 2}}) {
        model::Selection s;
        s.groupCode = group;
        s.categoryCode = qint16(category);
        s.gradeCode = qint16(grade);
        // Rows are counted from 0 and steps from 1, so step 6 is the row at index 5.
        const steps::StepRow row = steps::stepRows(model::gradeOf(s), 0.15, true)[std::size_t(step - 1)];
        // The name in each label keeps the rows of the three grades apart in the test's output.
        QTest::newRow(qPrintable(QStringLiteral("step table basic, %1").arg(name))) << row.basic.text << row.basic.how;
        QTest::newRow(qPrintable(QStringLiteral("step table net, %1").arg(name))) << row.net.text << row.net.how;
        QTest::newRow(qPrintable(QStringLiteral("step table net with the allowance, %1").arg(name)))
            << row.netColumn.text << row.netColumn.how;
    }

    // The position in the level varies with the category because the third row is not the same
    // figure for all of them; the money is kept the same so that only the rule differs.
    for (const auto &[name, group, category, position] :
         {std::tuple{"hour value", 1, 1, 0}, std::tuple{"military", 3, 101, 0},
          std::tuple{"physician level 3", 2, 93, 2}, std::tuple{"technician", 2, 96, 4}}) {
        const steps::Details d = steps::details({.levelPosition = position, .firstBasic = 3670, .basic = 4817,
                                                 .transport = 400, .costOfLivingRate = 0.15,
                                                 .net = categoryNet(group, category)});
        const QString prefix = QStringLiteral("details, %1, ").arg(name);
        QTest::newRow(qPrintable(prefix + "third row")) << d.thirdRow.text << d.thirdRow.how;
        QTest::newRow(qPrintable(prefix + "retirement")) << d.retirement.text << d.retirement.how;
        QTest::newRow(qPrintable(prefix + "net")) << d.net.text << d.net.how;
        QTest::newRow(qPrintable(prefix + "cost of living")) << d.costOfLiving.text << d.costOfLiving.how;
        QTest::newRow(qPrintable(prefix + "net with cost of living"))
            << d.netWithCostOfLiving.text << d.netWithCostOfLiving.how;
    }
    // The social insurance law's share of the day, named before the figures.
    {
        // The rule is built by hand here instead of through categoryNet, since the deduction
        // depends on the law and on the day given.
        steps::NetRule net;
        net.deduction = retirement::deductionOn(retirement::Law::SocialInsurance, QDate(2025, 9, 1), 0.09);
        const steps::Details d =
            steps::details({.levelPosition = 0, .firstBasic = 3000, .basic = 4817, .transport = 500, .net = net});
        addFigure("details, social insurance, retirement", d.retirement.text, d.retirement.how);
        addFigure("details, social insurance, net", d.net.text, d.net.how);
    }

    // The further-scales calculator: the allowance on its own basic salary,
    // then the additions and deductions with that allowance as shown.
    {
        const calc::Figure allowance = calc::costOfLivingOn(25, 0.15);
        // The allowance goes in as read back from the text shown (25 × 0.15 = 3.75), so the sum
        // agrees with what the user sees. The basic addition is 0.125, again a tie, and the fixed
        // deduction of 5000 makes the net negative.
        const auto r = calc::additions({.firstStepBasic = 13000, .basic = 25,
                                        .costOfLiving = num::read(allowance.text), .firstStepAddPercent = 10,
                                        .basicAddPercent = 0.5, .firstStepDeductPercent = 3.3,
                                        .basicDeductPercent = 9, .fixedDeduction = 5000});
        QTest::newRow("further scales, cost of living") << allowance.text << allowance.how;
        addFigure("further scales, first salary addition", r.firstStepAddition, r.how.firstStepAddition);
        addFigure("further scales, basic addition", r.basicAddition, r.how.basicAddition);
        addFigure("further scales, first salary deduction", r.firstStepDeduction, r.how.firstStepDeduction);
        addFigure("further scales, basic deduction", r.basicDeduction, r.how.basicDeduction);
        addFigure("further scales, negative net", r.net, r.how.net);
    }
    const calc::Figure net =
        further::stepNet(400, 9100, 13000, 0.15, retirement::deductionOn(retirement::Law::Civil, {}, 0.09));
    QTest::newRow("further scales, step net") << net.text << net.how;
    // No rate is given where the row above has 0.15, so the net is explained without that part.
    // The deduction is the one of the day passed in.
    const calc::Figure underSocialInsurance =
        further::stepNet(600, 9100, 16330, std::nullopt,
                         retirement::deductionOn(retirement::Law::SocialInsurance, QDate(2026, 12, 16), 0.09));
    QTest::newRow("further scales, step net under social insurance")
        << underSocialInsurance.text << underSocialInsurance.how;
}

// Reads the explanation from top to bottom, as later lines may work on values stated by earlier
// ones.
void TestExplanations::explanationEndsWithTheFigureAndAddsUp()
{
    QFETCH(QString, figure);
    QFETCH(QString, how);

    QVERIFY(!figure.isEmpty());
    const QStringList lines = how.split(u'\n');
    // split returns at least one part even for an empty text, so last() has something to return;
    // an empty explanation then fails because it holds no sign.
    const std::optional<Line> last = lineOf(lines.last());
    QVERIFY2(last, qPrintable(how));
    // Compared as text and not as numbers: where the field shows 8478.00, a line ending in 8478 is
    // refused.
    QCOMPARE(last->result, figure);

    // Values on the way are written to the halala, "≈" where they have more
    // decimals; a line working on such a value may differ from its
    // arithmetic as written by half a halala for each.
    QStringList nearValues;
    for (const QString &text : lines) {
        const std::optional<Line> line = lineOf(text);
        QVERIFY2(line && !line->label.isEmpty(), qPrintable(text));
        if (line->near) {
            // section gives what follows the full stop, or nothing for a whole number, which
            // passes.
            QVERIFY2(line->result.section(u'.', 1).size() <= 2, qPrintable(text));
            // Kept for the lines that follow, since a later line may use the value as written and
            // so carry its rounding on.
            nearValues << line->result;
        }
        // A value taken as it stands has nothing to work out; as the last line it was already held
        // to the figure.
        if (line->arithmetic.isEmpty())
            continue;
        const std::optional<double> worked = Arithmetic::evaluate(line->arithmetic);
        QVERIFY2(worked, qPrintable(text));
        const double stated = num::read(line->result);
        // Found by their text in the arithmetic. A value used twice on one line is counted once.
        const qsizetype nearOperands = std::count_if(nearValues.cbegin(), nearValues.cend(), [&](const QString &v) {
            return line->arithmetic.contains(v);
        });
        if (line->near || nearOperands > 0) {
            // Half a hundredth for each near value used, and one more if the result itself is
            // near. In 0.0225 × 3000 × (419 ÷ 12) ≈ 2356.88 the value is 2356.875, so the
            // difference just fits the 0.005 of the result; 1e-9 covers the error of the doubles.
            const double within = 0.005 * double(nearOperands + (line->near ? 1 : 0)) + 1e-9;
            QVERIFY2(std::abs(*worked - stated) <= within, qPrintable(text));
            continue;
        }
        // The numbers are written with 15 digits, so working them again may
        // differ in the last of them.
        const bool same = std::abs(*worked - stated) <= 1e-9 * std::max(1.0, std::abs(stated));
        // The claim is checked in both directions: a line that says it is rounded must differ from
        // its arithmetic, by half a hundredth at most, and a line that says nothing must agree. A
        // label that always carried the words would fail on the exact rows.
        if (line->label.contains(kRounded)) {
            QVERIFY2(!same, qPrintable(QStringLiteral("said to be rounded but exact: ") + text));
            QVERIFY2(std::abs(*worked - stated) <= 0.005 + 1e-9, qPrintable(text));
        } else {
            QVERIFY2(same, qPrintable(QStringLiteral("does not add up: ") + text));
        }
    }
}

void TestExplanations::examplesReadAsWritten_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");

    // Written out in full because 13333.333… makes the words about rounding appear in the label.
    QTest::newRow("leave compensation, 10000 and 40 days")
        << calc::leaveCompensation(10000, 40).how.amount
        << QStringLiteral("تعويض الإجازة، مقربا إلى منزلتين: 10000 ÷ 30 × 40 = 13333.33");

    // Seven years and three months give every line a part that is not zero, so a dropped or
    // swapped part shows.
    const double basic[] = {4000};
    QTest::newRow("officers, 7 years 3 months: ten salaries, two a year beyond five, the months, the sum")
        << calc::settlement(settlement1426(cat::code::Officers), basic, 0, 7, 3).how.entitlement
        << QStringLiteral("عشرة رواتب عن السنوات الخمس الأولى: 10 × 4000 = 40000\n"
                          "راتبان عن كل سنة بعد الخامسة: (7 − 5) × 2 × 4000 = 16000\n"
                          "الأشهر (راتبان في السنة): 4000 ÷ 12 × (2 × 3) = 2000\n"
                          "الاستحقاق: 40000 + 16000 + 2000 = 58000");

    // 5 × 12 + 6 is 66 months at 400 each. The same basic serves as for the officers, so the two
    // ways of counting can be compared.
    QTest::newRow("civil settlement counts the months of service")
        << calc::settlement(settlement1426(1), basic, 0, 5, 6).how.entitlement
        << QStringLiteral("الاستحقاق (10% من الأساسي عن كل شهر خدمة): (5 × 12 + 6) × 4000 × 0.1 = 26400");

    // The worker's net field first shows the service part; the leave is
    // then added to what it shows.
    QTest::newRow("workers, resigned after 7 years")
        << calc::workerGratuity({.wage = 3000, .years = 7, .months = 6, .resigned = true, .basic = 3000,
                                 .leaveDays = 10})
               .how.netEntitlement
        << QStringLiteral("عن السنوات (نصف أجر عن كل من الخمس الأولى وأجر كامل عما بعدها): "
                          "3000 ÷ 2 × 5 + 3000 × (7 − 5) = 13500\n"
                          "عن الأشهر (أجر كامل عن كل سنة): 3000 ÷ 12 × 6 = 1500\n"
                          "المستقيل لا يستحق عن الأشهر = 0\n"
                          "المستقيل حتى عشر سنوات يستحق الثلثين: 13500 ÷ 3 × 2 = 9000\n"
                          "عن الخدمة (الأشهر + السنوات): 0 + 9000 = 9000\n"
                          "تعويض الإجازات (الأساسي ÷ 30 × الأيام): 3000 ÷ 30 × 10 = 1000\n"
                          "صافي الاستحقاق (تعويض الإجازات + ما عن الخدمة): 1000 + 9000 = 10000");

    // Deductions are taken together, so they stand in brackets.
    QTest::newRow("additions net, deductions in brackets")
        << calc::additions({.firstStepBasic = 3865, .basic = 6000, .costOfLiving = 600, .firstStepAddPercent = 10,
                            .basicAddPercent = 0, .fixedAddition = 100, .firstStepDeductPercent = 0,
                            .basicDeductPercent = 5, .fixedDeduction = 50})
               .how.net
        << QStringLiteral("الصافي (الأساسي + الإضافات + بدل الغلاء − الحسميات): "
                          "6000 + 100 + 0 + 386.5 + 600 − (50 + 0 + 300) = 6736.5");

    // A value on the way is written as the figures are, to the halala: the
    // minimum for 419 months is 2000 + 239 × 2000 ÷ 300 = 3593.333….
    QTest::newRow("social insurance's rising minimum, near")
        << calc::pension(retirement::Law::SocialInsurance, 3000, 34, 11, 1, false).how.pension
        << QStringLiteral("متوسط الأجر الخاضع للاشتراك (أساسي الدرجة المختارة بدلاً من متوسط أعلى 180 شهراً) = 3000\n"
                          "المعاش (2.25% من متوسط الأجر عن كل سنة اشتراك، والسنوات أشهر الاشتراك ÷ 12): "
                          "0.0225 × 3000 × (419 ÷ 12) ≈ 2356.88\n"
                          "الحد الأدنى للمعاش (يرتفع بالتساوي من 2000 عند 180 شهراً إلى 4000 عند 480): "
                          "2000 + (4000 − 2000) × (419 − 180) ÷ 300 ≈ 3593.33\n"
                          "المعاش لا يقل عن الحد الأدنى ≈ 3593.33\n"
                          "المعاش الشهري، مقربا إلى منزلتين = 3593.33");

    // Level 73 is chosen for its adjustment of −5. The brackets around a negative number in a sum
    // keep its hyphen apart from the sign of the sum.
    model::Selection teachers;
    teachers.groupCode = 5;
    teachers.categoryCode = 7;
    teachers.gradeCode = 73;
    // At a rate of 0.10 the allowance on 7800 is 780, so the net goes from 7698 to 8478.00. The
    // table's net with the allowance keeps two decimals, while the lines on the way drop them.
    const steps::StepRow sixth = steps::stepRows(model::gradeOf(teachers), 0.10, true)[5];
    // Two explanations are joined by a line break to check the basic salary and the net built on
    // it in one row.
    QTest::newRow("teachers' step 6 with the level's negative adjustment, net with 10%")
        << sixth.basic.how + u'\n' + sixth.netColumn.how
        << QStringLiteral("الأساسي (أول مربوط + رقم الدرجة × العلاوة + فرق المستوى): 5555 + 6 × 375 + (-5) = 7800\n"
                          "الصافي (الأساسي × 0.91 + النقل): 7800 × 0.91 + 600 = 7698\n"
                          "الصافي مع بدل غلاء المعيشة (الصافي + الأساسي × النسبة): 7698 + 7800 × 0.1 = 8478.00");
}

// The whole text is compared, so any change of wording, blank or sign in a calculation has to be
// made in the table above too.
void TestExplanations::examplesReadAsWritten()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    QCOMPARE(how, expected);
}

// Each line is its own right-to-left line; a negative number keeps its sign
// before its digits, and text that looks like markup stays text.
void TestExplanations::toolTipReadsRightToLeftWithWholeNumbers()
{
    // One text holds the cases together: a label that looks like a tag, a line break, a
    // subtraction and a negative result.
    const QString tip = calc::toolTipOf(QStringLiteral("الأولى <ب>: 2 × 3 = 6\nالثانية: 6 − 10 = -4"));
    QVERIFY(tip.startsWith(QStringLiteral("<p dir='rtl'")));
    QVERIFY(tip.contains(QStringLiteral("&lt;ب&gt;")));
    QVERIFY(tip.contains(QStringLiteral("<br>")));
    // U+2066 and U+2069 isolate a run that reads from left to right. Without them a right-to-left
    // line could show the hyphen on the wrong side of the 4.
    QVERIFY(tip.contains(QStringLiteral("\u2066-4\u2069")));
    // In 6 − 10 the minus is an operator, so only the digits stand in the isolated run, unlike the
    // sign of -4.
    QVERIFY(tip.contains(QStringLiteral("\u206610\u2069")));
    // No explanation gives no tool tip at all, not an empty paragraph.
    QVERIFY(calc::toolTipOf(QString()).isEmpty());
    // A date is one run, so its parts keep their order in a right-to-left
    // line.
    const QString dated = calc::toolTipOf(QStringLiteral("مدة الخدمة في 1465/01/01هـ، من 2027-01-04"));
    // The isolated run ends before the letters that follow, so they keep their place in the
    // right-to-left text. The hyphens of the second date belong to it and are not taken for signs.
    QVERIFY2(dated.contains(QStringLiteral("\u20661465/01/01\u2069")), qPrintable(dated));
    QVERIFY2(dated.contains(QStringLiteral("\u20662027-01-04\u2069")), qPrintable(dated));
    // A line longer than the explanation's width is broken at a blank, each
    // part its own line, and no text is lost.
    QString longLine;
    // The words are numbered so that each can be looked for afterwards and a lost one is named by
    // its number.
    for (int i = 0; i < 30; ++i)
        longLine += QStringLiteral("كلمة%1 ").arg(i);
    const QString tip2 = calc::toolTipOf(longLine.trimmed());
    // Two breaks mean at least three lines, so the text is broken again and again, not just once.
    QVERIFY(tip2.count(QStringLiteral("<br>")) >= 2);
    // The number must follow its word directly, so a break inside a word is caught as well as a
    // lost word.
    for (int i = 0; i < 30; ++i)
        QVERIFY(tip2.contains(QStringLiteral("كلمة\u2066%1\u2069").arg(i)));
}

// Runs without an application object, which the building of tool tips must therefore not need.
QTEST_APPLESS_MAIN(TestExplanations)
#include "tst_core_explanations.moc"
