#include "core/numbers/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace num {

namespace {

// A finite double as the program sees it: at most 15 significant decimal
// digits. value = (negative ? -1 : 1) * mantissa * 10^exponent, with the
// mantissa holding exactly 15 digits (or 0 for zero).
struct Decimal {
    bool negative = false;
    std::int64_t mantissa = 0;
    int exponent = 0;
};

constexpr int SignificantDigits = 15;

// Values that are not finite count as 0, as they do when written as text.
Decimal toDecimal(double value)
{
    Decimal d;
    if (!std::isfinite(value) || value == 0.0)
        return d;
    // d.dddddddddddddde±x, correctly rounded to 15 digits. Unlike printf,
    // to_chars ignores the C locale, which Qt sets from the environment.
    char buf[40];
    const auto [last, ec] = std::to_chars(buf, buf + sizeof buf, value,
                                          std::chars_format::scientific, SignificantDigits - 1);
    if (ec != std::errc())
        return d;
    const char *p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            d.mantissa = d.mantissa * 10 + (*p - '0');
    }
    ++p;
    if (*p == '+')
        ++p;
    std::from_chars(p, last, d.exponent);
    d.exponent -= SignificantDigits - 1;
    return d;
}

std::int64_t pow10(int n)
{
    std::int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

enum class Ties { ToEven, AwayFromZero };

// A value rounded to a number of decimals: the whole number `units` (decimal
// digits, no leading zeros, "0" for zero) counts steps of 10^-decimals.
struct Rounded {
    bool negative = false;
    std::string units;
};

// Rounds the 15-digit decimal form of value, exactly, to `decimals` places.
Rounded roundDecimal(double value, int decimals, Ties ties)
{
    const Decimal d = toDecimal(value);
    Rounded r;
    const int shift = d.exponent + decimals;
    if (shift >= 0) {
        // Nothing beyond the requested places: the digits stand as written.
        r.units = std::to_string(d.mantissa);
        if (d.mantissa != 0)
            r.units.append(static_cast<std::size_t>(shift), '0');
    } else {
        const int dropped = -shift;
        std::int64_t kept = 0;
        // With more than 15 digits dropped the mantissa is below half a step.
        if (dropped <= SignificantDigits) {
            const std::int64_t step = pow10(dropped);
            kept = d.mantissa / step;
            const std::int64_t rest = d.mantissa % step;
            const std::int64_t half = step / 2;
            if (rest > half || (rest == half && (ties == Ties::AwayFromZero || kept % 2 != 0)))
                ++kept;
        }
        r.units = std::to_string(kept);
    }
    r.negative = d.negative && r.units != "0";
    return r;
}

// The nearest double to a rounded decimal.
double toDouble(const Rounded &r, int decimals)
{
    std::string text = r.negative ? "-" : "";
    text += r.units;
    text += "e-" + std::to_string(decimals);
    double result = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Only just above the largest double: 15 digits round it upwards.
        const double largest = std::numeric_limits<double>::max();
        return r.negative ? -largest : largest;
    }
    return result + 0.0; // never -0
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// The leading number is copied into a plain ASCII text and converted by
// std::from_chars, which rounds correctly however many digits it is given. A
// run of digits too large for a double reads as the largest finite double
// with its sign; digits too small for one read as 0.
double read(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    std::string number;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    bool anyDigit = false;
    bool wholeNonZero = false;
    while (i < n && isDigit(text[i])) {
        const char c = static_cast<char>(text[i].unicode());
        wholeNonZero = wholeNonZero || c != '0';
        number += c;
        anyDigit = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            number += static_cast<char>(text[i].unicode());
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return 0.0;

    double result = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), result,
                                           std::chars_format::fixed);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        if (!wholeNonZero)
            return 0.0;
        const double largest = std::numeric_limits<double>::max();
        return number.front() == '-' ? -largest : largest;
    }
    if (ec != std::errc())
        return 0.0;
    return result + 0.0; // "-0" reads as 0
}

namespace {

// The shortest text that reads back as the value, when it has at most 15
// significant digits, is already the value rounded to 15 digits: the value
// lies within half a unit of its last binary digit of that text, far closer
// than to any other 15-digit decimal. Most figures are of that kind (whole
// amounts, a few decimals) and take this way; the rest are rounded below.
bool shortestPlain(double value, QString &text)
{
    char buf[64];
    const auto [last, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc())
        return false;
    int significant = 0;
    int pendingZeros = 0; // zeros after the last other digit so far
    bool started = false;
    for (const char *p = buf; p != last; ++p) {
        if (*p < '0' || *p > '9')
            continue;
        if (*p == '0') {
            if (started)
                ++pendingZeros;
            continue;
        }
        started = true;
        significant += pendingZeros + 1;
        pendingZeros = 0;
    }
    if (significant > SignificantDigits)
        return false;
    text = QString::fromLatin1(buf, static_cast<qsizetype>(last - buf));
    return true;
}

} // namespace

QString plain(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    if (QString text; shortestPlain(value, text))
        return text;

    const Decimal d = toDecimal(value);
    std::string digits = std::to_string(d.mantissa);
    int exponent = d.exponent;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }

    // The decimal point falls after `whole` digits of `digits`.
    const int count = static_cast<int>(digits.size());
    const int whole = count + exponent;
    std::string text = d.negative ? "-" : "";
    if (exponent >= 0) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent), '0');
    } else if (whole > 0) {
        text += digits.substr(0, static_cast<std::size_t>(whole));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(whole));
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-whole), '0');
        text += digits;
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

int wholeWithin(double value, int lowest, int highest)
{
    if (!(value > lowest)) // below, or not a number
        return lowest;
    if (value >= highest)
        return highest;
    return static_cast<int>(value); // within the bounds: the cast is exact
}

QString format00(int value)
{
    const long long magnitude = std::llabs(static_cast<long long>(value));
    QString text = QString::number(magnitude).rightJustified(2, u'0');
    if (value < 0)
        text.prepend(u'-');
    return text;
}

QString format0_00(double value)
{
    const Rounded r = roundDecimal(value, 2, Ties::AwayFromZero);
    std::string units = r.units;
    if (units.size() < 3)
        units.insert(0, 3 - units.size(), '0');
    units.insert(units.size() - 2, 1, '.');
    if (r.negative)
        units.insert(0, 1, '-');
    return QString::fromLatin1(units.data(), static_cast<qsizetype>(units.size()));
}

double round2(double value)
{
    return toDouble(roundDecimal(value, 2, Ties::ToEven), 2);
}

double roundWhole(double value)
{
    return toDouble(roundDecimal(value, 0, Ties::ToEven), 0);
}

} // namespace num
