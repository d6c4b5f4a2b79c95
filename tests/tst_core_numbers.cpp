/*
 * Checks the number handling behind the program's fields: reading text into a double, writing and
 * rounding doubles, filtering keys and arriving text, and wording Arabic counts of years, months
 * and days. Each table function fills rows that Qt Test hands, one at a time, to the slot of the
 * same name without the _data ending, which fetches the columns by name and compares. Results that
 * are doubles are compared through exact(), because QCOMPARE treats nearly equal doubles as equal.
 * The writer is also run over a repeatable pseudo-random series and compared with an independent
 * reference built on printf. Where a text may be refused, a null QString in the expected column
 * stands for refusal, so null and empty must not be mixed up.
 */
#include "core/numbers/counting.h"
#include "core/numbers/keyfilter.h"
#include "core/numbers/numbers.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

// Doubles are compared through their shortest round-trip text so that a
// result one bit away from the expected double, or -0 instead of 0, fails.
static QString exact(double value)
{
    // The longest shortest-form double takes 24 characters, such as -2.2250738585072014e-308, so
    // 32 leaves room for every value.
    char buf[32];
    // Without a precision argument to_chars gives the shortest text that reads back to the same
    // double: 0.1 + 0.2 gives 0.30000000000000004, not 0.3, and negative zero gives -0. It writes
    // no terminating null, which is why the length is taken from result.ptr below.
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, result.ptr - buf);
}

// Qt Test finds the private slots through the meta-object and pairs each test with its table
// purely by name, so a test and its _data function have to be renamed together.
class TestCoreNumbers : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void plain_data();
    void plain();
    // Has no table: it generates its own values and runs once.
    void plainAgreesWithPrintfRounding();
    void format00_data();
    void format00();
    void format0_00_data();
    void format0_00();
    void round2_data();
    void round2();
    void roundWhole_data();
    void roundWhole();
    void filterKey_data();
    void filterKey();
    void arrivingText_data();
    void arrivingText();
    void writtenNumber_data();
    void writtenNumber();
    void counts_data();
    void counts();
    void yearsAndMonths_data();
    void yearsAndMonths();
};

// The rows together describe a reader that skips leading blanks, takes one optional sign, then
// digits with at most one full stop, and stops at the first character that does not fit. Text with
// no digits in that place gives 0 rather than an error.
void TestCoreNumbers::read_data()
{
    // The values streamed into a row must have exactly the column's type, or Qt Test stops with an
    // assertion. That is why whole numbers are written 1500.0; a bare 1500 would be an int. Plain
    // string literals are accepted for QString columns.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Expected for numbers too long for a double: reading stops at the largest finite value, about
    // 1.8e308, instead of giving infinity.
    const double largest = std::numeric_limits<double>::max();

    QTest::newRow("whole number, 1500") << "1500" << 1500.0;
    QTest::newRow("decimal, 39.99") << "39.99" << 39.99;
    QTest::newRow("leading zeros, 007") << "007" << 7.0;
    QTest::newRow("blanks and sign before, -7.5 then a letter") << " -7.5x" << -7.5;
    QTest::newRow("tab is a blank") << "\t42" << 42.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("fraction without whole digits, .5") << ".5" << 0.5;
    QTest::newRow("full stop without fraction digits, 5.") << "5." << 5.0;
    QTest::newRow("negative fraction without whole digits, -.25") << "-.25" << -0.25;
    QTest::newRow("second full stop ends the number, 1.2.3") << "1.2.3" << 1.2;
    QTest::newRow("range reads its first bound, 500-1500") << "500-1500" << 500.0;
    // The letter e ends the number like any other letter, so only the 1 before it counts.
    QTest::newRow("no exponent, 1e15") << "1e15" << 1.0;
    QTest::newRow("no thousands separator, 1,500") << "1,500" << 1.0;
    QTest::newRow("blank inside ends the number, 12 34") << "12 34" << 12.0;
    // A sign has to touch its number. The blank after it ends the reading before any digit is
    // seen, so the result is 0 and not -5.
    QTest::newRow("blank between sign and digits, - 5") << "- 5" << 0.0;
    QTest::newRow("two signs, +-5") << "+-5" << 0.0;
    QTest::newRow("empty text") << "" << 0.0;
    QTest::newRow("blanks only") << "  \t " << 0.0;
    QTest::newRow("word, سيارة") << QStringLiteral("سيارة") << 0.0;
    QTest::newRow("Arabic-Indic digits are not read") << QStringLiteral("١٢") << 0.0;
    QTest::newRow("lone sign, -") << "-" << 0.0;
    QTest::newRow("lone full stop") << "." << 0.0;
    // Only the comparison through exact() can tell this from -0, since 0.0 == -0.0 holds for
    // doubles.
    QTest::newRow("negative zero reads as 0") << "-0" << 0.0;
    // Doubles of this size lie 2048 apart, so the 20 digits cannot all be kept. The literal on the
    // right is rounded to the nearest double by the compiler, and the reader must arrive at the
    // same one.
    QTest::newRow("more than 17 digits round to the nearest double")
        << "12345678901234567890" << 12345678901234567890.0;
    QTest::newRow("400 digits stay finite") << QString(400, u'9') << largest;
    QTest::newRow("400 digits with minus stay finite") << u'-' + QString(400, u'9') << -largest;
    // The text stands for 1e-401, far below the smallest positive double of about 4.9e-324, so it
    // has to become 0.
    QTest::newRow("fraction below the smallest double reads 0")
        << "0." + QString(400, u'0') + u'1' << 0.0;
}

void TestCoreNumbers::read()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = num::read(text);
    QVERIFY(std::isfinite(value));
    // Comparing the texts makes a difference in the last bit fail, which a direct QCOMPARE of the
    // two doubles would let through.
    QCOMPARE(exact(value), exact(expected));
}

void TestCoreNumbers::plain_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("whole number, 1500") << 1500.0 << "1500";
    QTest::newRow("decimal, 39.99") << 39.99 << "39.99";
    QTest::newRow("below one, 0.5") << 0.5 << "0.5";
    // Left as arithmetic so that the row carries whatever binary error the calculation leaves:
    // 3670 x 0.91 is 3339.7, and 400 more is 3739.7.
    QTest::newRow("net pay of 3670 basic, 3739.7") << 3670 * 0.91 + 400 << "3739.7";
    QTest::newRow("binary noise dropped, 0.1 + 0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("binary noise dropped, 13.33 * 3") << 13.33 * 3 << "39.99";
    QTest::newRow("negative, -12.5") << -12.5 << "-12.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("15 digits kept") << 123456789.123456 << "123456789.123456";
    // The first 15 significant digits end in .12345 and the next digit is 6, so the last kept
    // digit goes up to give .12346.
    QTest::newRow("16th digit rounds the 15th") << 1234567890.1234567 << "1234567890.12346";
    // All 15 kept digits are nines and the 16th rounds them up, so the result has 16 digits before
    // the decimal point. A writer that fixes the point's place before rounding would be off by a
    // factor of ten.
    QTest::newRow("rounding at 15 digits carries into a new digit")
        << 999999999999999.9 << "1000000000000000";
    QTest::newRow("no exponent for large, 1e15") << 1e15 << "1000000000000000";
    QTest::newRow("no exponent for larger, 1e20") << 1e20 << "100000000000000000000";
    QTest::newRow("no exponent for small, 1e-7") << 1e-7 << "0.0000001";
    QTest::newRow("no exponent for small negative, -1.5e-10") << -1.5e-10 << "-0.00000000015";
    // Values that are not finite are written as 0, so neither inf nor nan can appear as text.
    QTest::newRow("infinity") << inf << "0";
    QTest::newRow("minus infinity") << -inf << "0";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
}

void TestCoreNumbers::plain()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(num::plain(value), expected);
}

// The value rounded to 15 significant digits by printf, written out without
// an exponent and without trailing zeros: what plain() must give.
static QString printfPlain(double value)
{
    char buf[64];
    // One digit before the point and 14 after it make 15 significant digits. For 39.99 the text is
    // 3.99900000000000e+01.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    QString text = QString::fromLatin1(buf);
    // Splits at the e: toInt reads the signed exponent, +01 as 1, and the part before it becomes
    // bare digits once the sign and the point are removed. For 39.99 that leaves 399900000000000.
    const qsizetype e = text.indexOf(u'e');
    const int exponent = text.mid(e + 1).toInt();
    QString mantissa = text.left(e);
    const bool negative = mantissa.startsWith(u'-');
    mantissa.remove(u'-').remove(u'.');
    // Drops trailing zeros but keeps at least one digit, so that a zero value ends as "0" and is
    // caught by the next check instead of becoming an empty text.
    while (mantissa.size() > 1 && mantissa.endsWith(u'0'))
        mantissa.chop(1);
    // Returns before the sign is put back, so negative zero is written without a minus.
    if (mantissa == QStringLiteral("0"))
        return QStringLiteral("0");
    // The exponent counts from the first digit, so one more gives the digits before the point.
    // 39.99 has exponent 1, so point is 2 and 3999 splits into 39.99. 1500 has point 4 and digits
    // 15, so two zeros are appended. 1e-7 has point -6, so six zeros stand between "0." and the 1.
    const int point = exponent + 1; // digits before the decimal point
    QString shown;
    if (point <= 0)
        shown = QStringLiteral("0.") + QString(-point, u'0') + mantissa;
    else if (point >= mantissa.size())
        shown = mantissa + QString(point - mantissa.size(), u'0');
    else
        shown = mantissa.left(point) + u'.' + mantissa.mid(point);
    return negative ? u'-' + shown : shown;
}

// Whole amounts, amounts with a few decimals, results of the pay arithmetic
// with binary noise, and doubles of every size: the same text as printf's
// 15-digit rounding.
void TestCoreNumbers::plainAgreesWithPrintfRounding()
{
    // A fixed start makes every run test the same values, so a failure can be repeated. It must
    // not be zero, because the shifts and exclusive-ors below would then give zero for ever.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    QList<double> values;
    for (int i = 0; i < 20000; ++i) {
        // Below 100 million, so the whole number is held exactly and any binary error comes from
        // the divisions and products that follow.
        const double whole = double(next() % 100000000);
        values << whole << whole / 100 << whole / 3 << whole * 0.91 + 400 << -whole / 7;
        values << whole * 1.15 / 12 << (whole / 100) * 0.1;
        double any = 0;
        // Uses 64 generated bits directly as a double, which reaches very large, very small and
        // negative values that the amounts above do not. memcpy is the well-defined way to
        // reinterpret the bits.
        const std::uint64_t bits = next();
        std::memcpy(&any, &bits, sizeof any);
        // Infinities and NaN are left out because printf writes them without an exponent, which
        // printfPlain() relies on. The rows of plain_data() cover them.
        if (std::isfinite(any))
            values << any;
    }
    // Up to 160,000 comparisons, eight for each round of the loop. QCOMPARE leaves the function at
    // the first mismatch.
    for (double value : values)
        QCOMPARE(num::plain(value), printfPlain(value));
}

void TestCoreNumbers::format00_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one digit padded, 1") << 1 << "01";
    QTest::newRow("zero padded") << 0 << "00";
    QTest::newRow("two digits kept, 15") << 15 << "15";
    QTest::newRow("three digits kept, 120") << 120 << "120";
    // The two-digit width counts digits only; the sign comes on top of it.
    QTest::newRow("negative padded after the sign, -1") << -1 << "-01";
    QTest::newRow("negative two digits, -15") << -15 << "-15";
    // The magnitude of this value does not fit in an int, so padding that first negates the number
    // as an int would overflow here.
    QTest::newRow("smallest int") << std::numeric_limits<int>::min() << "-2147483648";
}

void TestCoreNumbers::format00()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(num::format00(value), expected);
}

void TestCoreNumbers::format0_00_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // This writer rounds ties away from zero, unlike round2(), which takes them to the even
    // hundredth. Swapping one for the other changes amounts that end in half a hundredth: 1.005 is
    // written 1.01 here, while round2() gives 1.
    QTest::newRow("one decimal padded, 3739.7") << 3739.7 << "3739.70";
    QTest::newRow("whole number, 1500") << 1500.0 << "1500.00";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("below a hundredth, 0.004999") << 0.004999 << "0.00";
    // The stored double lies slightly below 1.005, so rounding its exact binary value would give
    // 1.00. The expected 1.01 requires the tie to be judged on the decimal digits.
    QTest::newRow("tie away from zero below binary, 1.005") << 1.005 << "1.01";
    QTest::newRow("negative tie away from zero, -1.005") << -1.005 << "-1.01";
    QTest::newRow("tie away from zero, 2.675") << 2.675 << "2.68";
    // 0.125 is exact in binary, so this row tests the tie rule alone: half to even would give
    // 0.12.
    QTest::newRow("tie away from zero not to even, 0.125") << 0.125 << "0.13";
    QTest::newRow("negative tie not to even, -0.125") << -0.125 << "-0.13";
    QTest::newRow("tie at half a hundredth, 0.005") << 0.005 << "0.01";
    QTest::newRow("negative tie at half a hundredth, -0.005") << -0.005 << "-0.01";
    // Once nothing but zeros is left the minus must go as well, so the text is not -0.00.
    QTest::newRow("negative rounding to zero, -0.001") << -0.001 << "0.00";
    QTest::newRow("negative zero") << -0.0 << "0.00";
    QTest::newRow("tie carries into whole number, 9.995") << 9.995 << "10.00";
    QTest::newRow("binary noise dropped, 0.1 + 0.2") << 0.1 + 0.2 << "0.30";
    QTest::newRow("no exponent, 1e20") << 1e20 << "100000000000000000000.00";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0.00";
}

void TestCoreNumbers::format0_00()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(num::format0_00(value), expected);
}

void TestCoreNumbers::round2_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // At 0.125 the neighbours are 12 and 13 hundredths and the even one is 12; at 0.375 they are
    // 37 and 38, and the even one is 38.
    QTest::newRow("tie to even hundredth down, 0.125") << 0.125 << 0.12;
    QTest::newRow("tie to even hundredth up, 0.375") << 0.375 << 0.38;
    QTest::newRow("tie to even hundredth up, 0.135") << 0.135 << 0.14;
    // The stored double is just under 2.675, yet at 15 digits it is exactly 267.5 hundredths, a
    // tie that goes to the even 268.
    QTest::newRow("tie decided on 15 digits not binary, 2.675") << 2.675 << 2.68;
    // A tie between 100 and 101 hundredths goes to the even 100, so the result is 1.
    QTest::newRow("tie to even hundredth, 1.005") << 1.005 << 1.0;
    QTest::newRow("tie decided on 15 digits not binary, 1.015") << 1.015 << 1.02;
    QTest::newRow("negative tie to even hundredth, -0.125") << -0.125 << -0.12;
    QTest::newRow("tie to zero, 0.005") << 0.005 << 0.0;
    QTest::newRow("negative tie to zero gives 0 not -0, -0.005") << -0.005 << 0.0;
    QTest::newRow("tie carries into whole number, 999.995") << 999.995 << 1000.0;
    QTest::newRow("below tie, 1.2349999") << 1.2349999 << 1.23;
    QTest::newRow("above tie, 1.23501") << 1.23501 << 1.24;
    // 9% of 3670 is 330.3, already on a hundredth. Rounding may only clear the binary error of the
    // product, not move the amount.
    QTest::newRow("retirement deduction of 3670 stays, 330.3") << 3670 * 0.09 << 330.3;
    QTest::newRow("binary noise dropped, 0.1 + 0.2") << 0.1 + 0.2 << 0.3;
    QTest::newRow("large value unchanged, 1e20") << 1e20 << 1e20;
    QTest::newRow("not a number counts as 0") << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void TestCoreNumbers::round2()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(exact(num::round2(value)), exact(expected));
}

void TestCoreNumbers::roundWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("tie to even down, 2.5") << 2.5 << 2.0;
    QTest::newRow("tie to even up, 3.5") << 3.5 << 4.0;
    QTest::newRow("tie to even zero, 0.5") << 0.5 << 0.0;
    QTest::newRow("negative tie to even, -2.5") << -2.5 << -2.0;
    QTest::newRow("negative tie to even, -3.5") << -3.5 << -4.0;
    QTest::newRow("negative to zero gives 0 not -0, -0.4") << -0.4 << 0.0;
    // The excess over the tie shows well within 15 digits, so this is no tie and goes up to 3.
    // Compare 2.5000000000000004 below, whose excess is lost at 15 digits.
    QTest::newRow("just above tie, 2.5000001") << 2.5000001 << 3.0;
    // At 15 digits this is 3.5, a tie between 3 and 4 that goes to the even 4. Rounding the binary
    // value directly would give 3.
    QTest::newRow("tie within 15 digits counts as tie, 3.4999999999999996")
        << 3.4999999999999996 << 4.0;
    QTest::newRow("tie within 15 digits counts as tie, 2.5000000000000004")
        << 2.5000000000000004 << 2.0;
    QTest::newRow("whole number unchanged, 1500") << 1500.0 << 1500.0;
}

void TestCoreNumbers::roundWhole()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(exact(num::roundWhole(value)), exact(expected));
}

void TestCoreNumbers::filterKey_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("cancelled");

    // The allowed sets come from the constants in keys, so the rows follow the real filters
    // instead of repeating their characters.
    const QString decimals = keys::DecimalNumbers.toString();
    const QString wholes = keys::WholeNumbers.toString();

    QTest::newRow("decimal field, digit passes") << decimals << int('7') << false;
    QTest::newRow("decimal field, full stop passes") << decimals << int('.') << false;
    QTest::newRow("decimal field, backspace passes") << decimals << 8 << false;
    QTest::newRow("decimal field, letter refused") << decimals << int('a') << true;
    QTest::newRow("decimal field, comma refused") << decimals << int(',') << true;
    QTest::newRow("decimal field, minus refused") << decimals << int('-') << true;
    QTest::newRow("decimal field, Enter refused") << decimals << 13 << true;
    QTest::newRow("decimal field, Escape refused") << decimals << 27 << true;
    // The editing keys the field's menu offers pass: Ctrl+A, C, V, X, Y, Z.
    QTest::newRow("decimal field, Ctrl+A passes") << decimals << 1 << false;
    QTest::newRow("decimal field, Ctrl+C passes") << decimals << 3 << false;
    QTest::newRow("decimal field, Ctrl+V passes") << decimals << 22 << false;
    QTest::newRow("decimal field, Ctrl+X passes") << decimals << 24 << false;
    QTest::newRow("decimal field, Ctrl+Y passes") << decimals << 25 << false;
    QTest::newRow("decimal field, Ctrl+Z passes") << decimals << 26 << false;
    QTest::newRow("decimal field, Ctrl+B refused") << decimals << 2 << true;
    QTest::newRow("decimal field, Ctrl+W refused") << decimals << 23 << true;
    // A single key press is not converted: the Arabic-Indic three is refused here, while
    // acceptedText() turns such digits into Latin ones.
    QTest::newRow("decimal field, Arabic-Indic digit refused") << decimals << 0x0663 << true;
    // The low 16 bits of 0x1002E are 0x2E, the full stop, which this field allows. Cutting the
    // code down to 16 bits before the lookup would wrongly let it pass.
    QTest::newRow("decimal field, code above 16 bits is not its low half")
        << decimals << 0x1002E << true;
    QTest::newRow("whole field, digit 0 passes") << wholes << int('0') << false;
    QTest::newRow("whole field, digit 9 passes") << wholes << int('9') << false;
    QTest::newRow("whole field, backspace passes") << wholes << 8 << false;
    QTest::newRow("whole field, full stop refused") << wholes << int('.') << true;
    QTest::newRow("whole field, letter refused") << wholes << int('a') << true;
    QTest::newRow("whole field, Enter refused") << wholes << 13 << true;
    QTest::newRow("whole field, Escape refused") << wholes << 27 << true;
    QTest::newRow("whole field, Ctrl+V passes") << wholes << 22 << false;
    QTest::newRow("whole field, Ctrl+Z passes") << wholes << 26 << false;
}

void TestCoreNumbers::filterKey()
{
    QFETCH(QString, allowed);
    QFETCH(int, key);
    QFETCH(bool, cancelled);

    // FilterKey() changes the code it is given, so it works on a copy and the fetched key stays
    // available for the comparison.
    int keyCode = key;
    QCOMPARE(keys::FilterKey(allowed, keyCode), cancelled);
    // A refused key is set to 0 as well as reported by the return value; an allowed one must come
    // back unchanged.
    QCOMPARE(keyCode, cancelled ? 0 : key);
}

// What goes into a field when a text is typed, pasted or dropped into it:
// the number written the program's way, or nothing when any character of
// it is one the field refuses.
void TestCoreNumbers::arrivingText_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("accepted"); // null: refused

    const QString decimals = keys::DecimalNumbers.toString();
    const QString wholes = keys::WholeNumbers.toString();
    // Default-constructed, hence null. An empty but non-null text in its place would mean
    // "accepted as empty" to the has_value() check.
    const QString refused;
    // Invisible characters that steer text direction and can travel with copied Arabic text. They
    // are named here because they could not be seen inside a literal.
    const QChar rlm(0x200F), lrm(0x200E), arabicLetterMark(0x061C), isolate(0x2067), popIsolate(0x2069);

    QTest::newRow("Latin digits as they are") << decimals << QStringLiteral("2500") << QStringLiteral("2500");
    QTest::newRow("Arabic-Indic digits") << wholes << QStringLiteral("١٧٢٥") << QStringLiteral("1725");
    QTest::newRow("Persian digits") << wholes << QStringLiteral("۰۱۲۳۴۵۶۷۸۹") << QStringLiteral("0123456789");
    QTest::newRow("Arabic decimal separator") << decimals << QStringLiteral("١٢٫٥") << QStringLiteral("12.5");
    QTest::newRow("Arabic decimal separator in a whole-number field") << wholes << QStringLiteral("12٫5")
                                                                       << refused;
    // Separators and blanks are removed only where digits stand on both sides, so 12,500 becomes
    // 12500 while "12," further down is refused as a whole.
    QTest::newRow("comma between thousands") << decimals << QStringLiteral("12,500") << QStringLiteral("12500");
    QTest::newRow("Arabic thousands separator") << decimals << QStringLiteral("١٢٬٥٠٠٫٧٥")
                                                << QStringLiteral("12500.75");
    QTest::newRow("Arabic comma between thousands") << wholes << QStringLiteral("٣،٠٠٠") << QStringLiteral("3000");
    // A separator with no digit after it is not trimmed away; it makes the whole text refused.
    QTest::newRow("Arabic comma not between digits") << wholes << QStringLiteral("3،") << refused;
    QTest::newRow("blanks between digit groups") << decimals << QStringLiteral("1 250 000")
                                                 << QStringLiteral("1250000");
    QTest::newRow("no-break blank between digit groups") << decimals << QStringLiteral("12\u00A0500")
                                                         << QStringLiteral("12500");
    QTest::newRow("blanks around the number") << decimals << QStringLiteral("  2500\t") << QStringLiteral("2500");
    QTest::newRow("right-to-left mark before the number") << decimals << (rlm + QStringLiteral("10"))
                                                          << QStringLiteral("10");
    QTest::newRow("direction marks all through")
        << decimals << (QString(isolate) + lrm + QStringLiteral("1") + arabicLetterMark + QStringLiteral("0") + popIsolate)
        << QStringLiteral("10");
    QTest::newRow("comma not between digits") << decimals << QStringLiteral("12,") << refused;
    QTest::newRow("comma after a full stop") << decimals << QStringLiteral("12.,5") << refused;
    QTest::newRow("minus sign") << decimals << QStringLiteral("-500") << refused;
    QTest::newRow("letters") << decimals << QStringLiteral("12a") << refused;
    // This digit takes two UTF-16 units, so code that looks at one QChar at a time sees two
    // surrogates and no digit.
    QTest::newRow("digit outside the 16-bit range") << decimals << QStringLiteral("𝟡") << refused;
    QTest::newRow("only blanks and marks") << decimals << (QStringLiteral(" ") + rlm) << refused;
    QTest::newRow("empty") << decimals << QString() << refused;
    // An empty set of allowed characters means no restriction: the digits are still turned into
    // Latin ones, and the percent sign stays.
    QTest::newRow("field without a filter: normalised, the rest kept")
        << QString() << QStringLiteral("٢٠%") << QStringLiteral("20%");
}

void TestCoreNumbers::arrivingText()
{
    QFETCH(QString, allowed);
    QFETCH(QString, arriving);
    QFETCH(QString, accepted);

    const std::optional<QString> text = keys::acceptedText(allowed, arriving);
    // Checks acceptance first, so that a refusal where a number was expected fails here and the
    // optional is dereferenced only when it holds a text.
    QCOMPARE(text.has_value(), !accepted.isNull());
    if (text)
        QCOMPARE(*text, accepted);
}

// A comma in a number: the decimal mark before one or two final digits,
// a thousands separator before three; anything else refuses the number.
void TestCoreNumbers::writtenNumber_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stillTyping");
    QTest::addColumn<QString>("number"); // null: refused

    const QString decimals = keys::DecimalNumbers.toString();
    const QString wholes = keys::WholeNumbers.toString();
    const QString dates = keys::Dates.toString();
    const QString refused;
    // One line for each rule. In "1,500,5" the first comma has three digits after it and is
    // dropped, while the last has one final digit and becomes the decimal mark, giving 1500.5.
    // "1,5000" fits neither rule and is refused.
    const struct {
        const char *rule;
        // A reference to one of the locals above, which outlive the array. The loop copies the
        // text into the row, so nothing refers to them once this function returns.
        const QString &allowed;
        QString text;
        // Relaxes the rules only for a number that may still grow: "12," then gives 12 and a lone
        // full stop stays. Faults that more typing cannot mend, such as "1..5" or a sign, are
        // refused either way.
        bool stillTyping;
        QString number;
    } cases[] = {
        {"decimal comma: two final digits", decimals, "12,50", false, "12.50"},
        {"decimal comma: one final digit", decimals, "1,5", false, "1.5"},
        {"decimal comma: the Arabic comma", decimals, "12،5", false, "12.5"},
        {"decimal comma: Arabic-Indic digits", decimals, "١٢,٥٠", false, "12.50"},
        {"decimal comma: after thousands", decimals, "1,500,5", false, "1500.5"},
        {"decimal comma: not in a whole-number field", wholes, "1,5", false, refused},
        {"decimal comma: not after a full stop", decimals, "1.5,5", false, refused},
        {"decimal comma: not before a full stop", decimals, "1,5.3", false, refused},
        {"decimal comma: only at the end", decimals, "1,50,000", false, refused},
        {"thousands comma: three digits", decimals, "12,500", false, "12500"},
        {"thousands comma: groups of three", wholes, "1,250,000", false, "1250000"},
        {"thousands comma: before the full stop", decimals, "1,500.75", false, "1500.75"},
        {"thousands comma: not after a full stop", decimals, "1.500,000", false, refused},
        {"thousands comma: four digits refused", decimals, "1,5000", false, refused},
        {"comma: none after a comma", decimals, "1,,500", false, refused},
        {"comma: a digit before it", decimals, ",50", false, refused},
        {"comma: ending the number refused", decimals, "12,", false, refused},
        {"comma: ending a number being typed", decimals, "12,", true, "12"},
        {"full stop: a second refused", decimals, "1.2.3", false, refused},
        {"full stop: two in a row refused", decimals, "1..5", true, refused},
        {"full stop: ending the number", decimals, "5.", false, "5."},
        {"full stop: alone only while typing", decimals, ".", true, "."},
        {"full stop: alone refused", decimals, ".", false, refused},
        {"full stop: not in a whole-number field", wholes, "5.", true, refused},
        {"blanks between digit groups", decimals, "1 250,5", false, "1250.5"},
        {"a sign refused", decimals, "-5", true, refused},
        {"empty refused", decimals, "", true, refused},
        {"no number field", dates, "12,5", false, refused},
    };
    for (const auto &c : cases)
        QTest::newRow(c.rule) << c.allowed << c.text << c.stillTyping << c.number;
}

void TestCoreNumbers::writtenNumber()
{
    QFETCH(QString, allowed);
    QFETCH(QString, text);
    QFETCH(bool, stillTyping);
    QFETCH(QString, number);

    const std::optional<QString> written = keys::writtenNumber(allowed, text, stillTyping);
    // Null in the number column means refusal, so this must agree before the text itself is
    // compared.
    QCOMPARE(written.has_value(), !number.isNull());
    if (written)
        QCOMPARE(*written, number);
}

void TestCoreNumbers::counts_data()
{
    // The last two digits choose the noun's form: 3 to 10 take the plural, 11 to 99 the accusative
    // singular, and 00 or 01 after a hundred the plain singular. So 103 goes with 3 and 111 with
    // 11. Only the bare counts 1 and 2 drop the digit.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("years");
    // The months and days are what tell the accusative from the plain singular, as in 11 شهراً
    // against 100 شهر; the word for year is written the same in both.
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("days");
    // Years in the governed case. Of these rows only the count 2 differs from the years column,
    // because the dual is the one form whose ending changes.
    QTest::addColumn<QString>("governedDual");

    QTest::newRow("0 takes the singular") << 0 << "0 سنة" << "0 شهر" << "0 يوم" << "0 سنة";
    QTest::newRow("1 is the noun with one, no digit") << 1 << "سنة واحدة" << "شهر واحد" << "يوم واحد" << "سنة واحدة";
    QTest::newRow("2 is the dual, no digit") << 2 << "سنتان" << "شهران" << "يومان" << "سنتين";
    QTest::newRow("3 takes the plural") << 3 << "3 سنوات" << "3 أشهر" << "3 أيام" << "3 سنوات";
    QTest::newRow("10 still takes the plural") << 10 << "10 سنوات" << "10 أشهر" << "10 أيام" << "10 سنوات";
    QTest::newRow("11 takes the singular accusative") << 11 << "11 سنة" << "11 شهراً" << "11 يوماً" << "11 سنة";
    QTest::newRow("99 still the singular accusative") << 99 << "99 سنة" << "99 شهراً" << "99 يوماً" << "99 سنة";
    QTest::newRow("100 ends in 00: the singular") << 100 << "100 سنة" << "100 شهر" << "100 يوم" << "100 سنة";
    QTest::newRow("101 ends in 01: the singular") << 101 << "101 سنة" << "101 شهر" << "101 يوم" << "101 سنة";
    QTest::newRow("200 ends in 00: the singular") << 200 << "200 سنة" << "200 شهر" << "200 يوم" << "200 سنة";
    QTest::newRow("103 counts as 3: the plural") << 103 << "103 سنوات" << "103 أشهر" << "103 أيام" << "103 سنوات";
    QTest::newRow("111 counts as 11: the accusative") << 111 << "111 سنة" << "111 شهراً" << "111 يوماً" << "111 سنة";
    QTest::newRow("180 counts as 80: the accusative") << 180 << "180 سنة" << "180 شهراً" << "180 يوماً" << "180 سنة";
}

void TestCoreNumbers::counts()
{
    QFETCH(int, count);
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(QString, days);
    QFETCH(QString, governedDual);

    QCOMPARE(counting::years(count), years);
    QCOMPARE(counting::months(count), months);
    QCOMPARE(counting::days(count), days);
    QCOMPARE(counting::years(count, counting::Case::Governed), governedDual);
}

void TestCoreNumbers::yearsAndMonths_data()
{
    QTest::addColumn<int>("totalMonths");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("governed");

    // Zero must still give a phrase, so the months are kept when both parts are zero; otherwise a
    // zero part is left out.
    QTest::newRow("no service at all: 0 months") << 0 << "0 شهر" << "0 شهر";
    QTest::newRow("whole years drop the zero months") << 480 << "40 سنة" << "40 سنة";
    QTest::newRow("under a year drops the zero years") << 5 << "5 أشهر" << "5 أشهر";
    // 41 months are 3 x 12 + 5. The Arabic "and" is attached to the next word, so there is a blank
    // before it and none after.
    QTest::newRow("years and months joined by and") << 41 << "3 سنوات و5 أشهر" << "3 سنوات و5 أشهر";
    QTest::newRow("11 months take the accusative") << 479 << "39 سنة و11 شهراً" << "39 سنة و11 شهراً";
    QTest::newRow("one year and one month") << 13 << "سنة واحدة وشهر واحد" << "سنة واحدة وشهر واحد";
    // 26 months are 2 x 12 + 2, so both parts are duals and both endings have to change in the
    // governed case.
    QTest::newRow("duals take the case of the phrase") << 26 << "سنتان وشهران" << "سنتين وشهرين";
}

void TestCoreNumbers::yearsAndMonths()
{
    QFETCH(int, totalMonths);
    QFETCH(QString, expected);
    QFETCH(QString, governed);

    QCOMPARE(counting::yearsAndMonths(totalMonths), expected);
    QCOMPARE(counting::yearsAndMonths(totalMonths, counting::Case::Governed), governed);
}

// Creates a main() without an application object, so nothing tested here may depend on one or on
// an event loop. The .moc include after it is needed because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_APPLESS_MAIN(TestCoreNumbers)
#include "tst_core_numbers.moc"
