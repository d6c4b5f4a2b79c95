/*
 * Carries out arithmetic while writing it down, so that one pass gives both a number and the
 * explanation of it. Each operator hands its computed value to combine, which joins the operands'
 * texts and brackets them where needed. A Working turns such a term into a line and returns a term
 * that is a bare number again, so the next line starts from that result instead of repeating the
 * whole chain. The collected lines, joined by line breaks, are what toolTipOf later splits, wraps
 * and turns into rich text.
 */
#include "core/numbers/working.h"

#include "core/numbers/numbers.h"

#include <QRegularExpression>

#include <utility>

namespace calc {
namespace {

constexpr QStringView kRoundedNote = u"، مقربا إلى منزلتين";

} // namespace

Term::Term(double value) : m_value(value), m_text(num::plain(value)) {}

Term::Term(double value, QString text, Binding binding)
    : m_value(value), m_text(std::move(text)), m_binding(binding)
{
}

Term Term::throughField() const
{
    // Going through the text cuts the value to 15 significant digits: 0.1 + 0.2 comes back as
    // exactly 0.3.
    return {num::read(num::plain(m_value)), m_text, m_binding};
}

Term Term::combine(const Term &a, QStringView op, Binding binding, const Term &b, double value)
{
    // The left operand needs brackets when it binds more loosely than the
    // operator; the right one also when it binds just as loosely, since the
    // arithmetic goes from left to right, and when it is a negative number.
    const bool leftBracketed = a.m_binding > binding;
    // Both tests rely on the order in which Binding declares its values, loosest last. In 10 − (4
    // − 1) the right side is a Sum under a Sum and gets brackets; in 10 + 4 × 1 it is a Product
    // and gets none.
    const bool rightBracketed = b.m_binding == Binding::Number ? b.m_text.startsWith(u'-') : b.m_binding >= binding;
    QString text;
    text += leftBracketed ? u'(' + a.m_text + u')' : a.m_text;
    text += u' ';
    text += op;
    text += u' ';
    text += rightBracketed ? u'(' + b.m_text + u')' : b.m_text;
    return {value, text, binding};
}

Term operator+(const Term &a, const Term &b)
{
    return Term::combine(a, u"+", Term::Binding::Sum, b, a.m_value + b.m_value);
}

Term operator-(const Term &a, const Term &b)
{
    return Term::combine(a, u"−", Term::Binding::Sum, b, a.m_value - b.m_value);
}

Term operator*(const Term &a, const Term &b)
{
    return Term::combine(a, u"×", Term::Binding::Product, b, a.m_value * b.m_value);
}

Term operator/(const Term &a, const Term &b)
{
    return Term::combine(a, u"÷", Term::Binding::Product, b, a.m_value / b.m_value);
}

Term Working::write(QStringView label, const Term &term, Written written)
{
    const double value = term.value();
    QString text;
    bool rounded = false;
    switch (written) {
    case Written::Plain:
        text = num::plain(value);
        break;
    case Written::Rounded:
        text = num::plain(num::round2(value));
        rounded = text != num::plain(value);
        break;
    case Written::TwoDecimals:
        text = num::format0_00(value);
        // Compared as numbers, since "3739.70" and "3739.7" differ as texts although nothing was
        // rounded.
        rounded = num::read(text) != num::read(num::plain(value));
        break;
    }
    addLine(label, term, text, rounded);
    // The value is read back from the text, so later steps compute with 13333.33 and not with the
    // unrounded quotient.
    return {num::read(text), text, Term::Binding::Number};
}

Term Working::note(QStringView label, const Term &term)
{
    const QString text = num::plain(term.value());
    addLine(label, term, text, false);
    return {term.value(), text, Term::Binding::Number};
}

Term Working::onTheWay(QStringView label, const Term &term)
{
    const QString exact = num::plain(term.value());
    const QString text = num::plain(num::round2(term.value()));
    addLine(label, term, text, false, text != exact);
    // Text and value may differ here: a later line shows 1592.71 while the sum uses all decimals.
    return {term.value(), text, Term::Binding::Number};
}

Term Working::given(QStringView label, const QString &text)
{
    m_lines << label.toString() + QStringLiteral(" = ") + text;
    // The term's own text is the plain form of the number read, so a word gives a term written
    // "0".
    return Term(num::read(text));
}

void Working::append(const Working &other)
{
    m_lines << other.m_lines;
}

void Working::addLine(QStringView label, const Term &term, const QString &result, bool rounded, bool near)
{
    QString line = label.toString();
    if (rounded)
        line += kRoundedNote;
    const QString equals = near ? QStringLiteral(" ≈ ") : QStringLiteral(" = ");
    // A bare 1500 written plain gives "label = 1500"; with two decimals the texts differ and the
    // line shows "1500 = 1500.00".
    if (term.m_binding == Term::Binding::Number && term.m_text == result)
        line += equals + result;
    else
        line += QStringLiteral(": ") + term.m_text + equals + result;
    m_lines << line;
}

Figure tableValue(QStringView label, const QString &text)
{
    if (text.isEmpty())
        return {};
    Working working;
    working.given(label, text);
    // Takes the original text, not the term's, so that a word or "3739.70" stays as it was.
    return {text, working.text()};
}

namespace {

// A line longer than an explanation's width is broken at the last blank
// before it, so that no tooltip grows wider than a screen.
constexpr qsizetype ExplanationWidth = 90;

QStringList wrapped(QString line)
{
    QStringList parts;
    while (line.size() > ExplanationWidth) {
        // The search starts at index 90, so a part may be exactly 90 characters long. Without a
        // usable blank up to there, the first one after it serves, and a line with none stays
        // whole.
        qsizetype at = line.lastIndexOf(u' ', ExplanationWidth);
        if (at <= 0)
            at = line.indexOf(u' ', ExplanationWidth);
        if (at <= 0)
            break;
        parts << line.left(at);
        line = line.mid(at + 1);
    }
    parts << line;
    return parts;
}

} // namespace

QString toolTipOf(const QString &how)
{
    if (how.isEmpty())
        return {};
    // Left-to-right isolates around each number and each date: in a
    // right-to-left line "-2686.5" would otherwise show its minus sign after
    // the digits, and "1465/01/01" or "2027-01-04" its parts in reverse.
    static const QRegularExpression number(QStringLiteral("(-?\\d+(?:[./-]\\d+)*)"));
    QStringList lines;
    for (const QString &line : how.split(u'\n')) {
        // Wrapping comes before escaping and isolating, so the width counts only characters that
        // are shown.
        for (const QString &part : wrapped(line)) {
            QString shown = part.toHtmlEscaped();
            shown.replace(number, QStringLiteral("\u2066\\1\u2069"));
            lines << shown;
        }
    }
    return QStringLiteral("<p dir='rtl' style='white-space:pre'>") + lines.join(QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

} // namespace calc
