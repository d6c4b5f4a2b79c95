#pragma once
// How a figure was reached. The calculations do their arithmetic on Terms,
// which carry beside their value the arithmetic that produced it, written
// with the number texts the fields show ("10000 ÷ 30 × 40"). A Working
// collects the lines of one figure's explanation as the figure and the
// values on its way are written:
//
//   تعويض الإجازة، مقربا إلى منزلتين: 10000 ÷ 30 × 40 = 13333.33
//
// Every line reads "label: arithmetic = result", or "label = result" for a
// value taken as it stands; the last line ends with the figure exactly as
// its field shows it. Since the explanation is a by-product of the
// computation itself, it cannot tell a different story from the figure.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace calc {

// A figure as its field shows it, with how it was reached (empty for an
// empty figure).
struct Figure {
    QString text;
    QString how;
};

class Term
{
public:
    // 0, written "0".
    Term() = default;
    // A number as a field shows it: its plain number text. The value is
    // kept exactly.
    explicit Term(double value);

    double value() const { return m_value; }
    const QString &text() const { return m_text; }

    // The value as its field shows it and the next step reads it back; the
    // arithmetic that produced it stays in the text.
    Term throughField() const;

    // The arithmetic in the order it is written: a + b × c is a + (b × c),
    // and a − b − c is (a − b) − c. Brackets are written wherever the order
    // of evaluation needs them, so the text is what was computed.
    friend Term operator+(const Term &a, const Term &b);
    friend Term operator-(const Term &a, const Term &b);
    friend Term operator*(const Term &a, const Term &b);
    friend Term operator/(const Term &a, const Term &b);

    // A constant of a rule (30 days, 155 hours, 0.91) on either side.
    friend Term operator+(const Term &a, double b) { return a + Term(b); }
    friend Term operator-(const Term &a, double b) { return a - Term(b); }
    friend Term operator*(const Term &a, double b) { return a * Term(b); }
    friend Term operator/(const Term &a, double b) { return a / Term(b); }
    friend Term operator*(double a, const Term &b) { return Term(a) * b; }

private:
    // How tightly the text holds together: a single number, a product or
    // quotient, a sum or difference.
    enum class Binding { Number, Product, Sum };

    Term(double value, QString text, Binding binding);
    static Term combine(const Term &a, QStringView op, Binding binding, const Term &b, double value);

    friend class Working;

    double m_value = 0;
    QString m_text = QStringLiteral("0");
    Binding m_binding = Binding::Number;
};

// How a value is written into its field.
enum class Written {
    Plain,       // plain number text
    Rounded,     // rounded to 2 decimals, ties to the even hundredth, then plain
    TwoDecimals, // the pattern "0.00"
};

class Working
{
public:
    // The value goes into a field: the line "label: arithmetic = text" is
    // noted, and the field's text is returned as what the next step reads
    // back from it. A rounding that changed the value is named in the line.
    Term write(QStringView label, const Term &term, Written written = Written::Plain);

    // A value shown as it is, such as a step's basic salary or net: its
    // line is noted with its plain number text, and the value goes on
    // unchanged.
    Term note(QStringView label, const Term &term);

    // A value on the way that no field shows, such as the gratuity for the
    // months before it is added to that for the years: its line is written
    // as the figures are, to the halala ("≈ 1592.71" when the value has more
    // decimals), and the value goes on unrounded.
    Term onTheWay(QStringView label, const Term &term);

    // A value taken as it stands, such as a table value or the word shown
    // instead of an amount: the line "label = text". The returned term
    // reads the text as a number, as a field does.
    Term given(QStringView label, const QString &text);

    // The lines of another working, before the lines still to come.
    void append(const Working &other);

    // The explanation so far, one line per step.
    QString text() const { return m_lines.join(u'\n'); }

    // The figure the last written term became, with this explanation.
    Figure figure(const Term &written) const { return {written.text(), text()}; }

private:
    // A near result is written "≈ result": the value itself has more decimals.
    void addLine(QStringView label, const Term &term, const QString &result, bool rounded, bool near = false);

    QStringList m_lines;
};

// A value of a table, taken as it stands: "label = text"; an empty text has
// no explanation.
Figure tableValue(QStringView label, const QString &text);

// The explanation as a tooltip: right-to-left rich text, one paragraph line
// per step, every number kept in its own left-to-right run so that a minus
// sign stays before its digits. Empty for an empty explanation.
QString toolTipOf(const QString &how);

} // namespace calc
