#include "core/numbers/keyfilter.h"

namespace keys {

namespace {

// Backspace and the control characters of Ctrl+A, C, V, X, Y and Z.
constexpr int EditingKeys[] = {8, 1, 3, 22, 24, 25, 26};

} // namespace

bool FilterKey(QStringView allowedSet, int &keyCode)
{
    for (const int editing : EditingKeys)
        if (keyCode == editing)
            return false;
    const bool inSet = keyCode > 0 && keyCode <= 0xFFFF
                       && allowedSet.contains(QChar(static_cast<char16_t>(keyCode)));
    if (inSet)
        return false;
    keyCode = 0;
    return true;
}

namespace {

// Unicode's Arabic-Indic digits (U+0660–U+0669), the extended ones of
// Persian and Urdu keyboards (U+06F0–U+06F9) and the Arabic decimal
// separator (U+066B); ٬ (U+066C) is the Arabic thousands separator.
constexpr char16_t ArabicIndicZero = 0x0660;
constexpr char16_t PersianZero = 0x06F0;
constexpr char16_t ArabicDecimalSeparator = 0x066B;
constexpr char16_t ArabicThousandsSeparator = 0x066C;
constexpr char16_t ArabicComma = 0x060C;

// Marks that set the direction of the text around them and show nothing:
// left-to-right and right-to-left marks, the Arabic letter mark, and the
// embeddings, overrides and isolates with their ends.
bool isDirectionMark(char16_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

char16_t latin(char16_t c)
{
    if (c >= ArabicIndicZero && c <= ArabicIndicZero + 9)
        return char16_t(u'0' + (c - ArabicIndicZero));
    if (c >= PersianZero && c <= PersianZero + 9)
        return char16_t(u'0' + (c - PersianZero));
    if (c == ArabicDecimalSeparator)
        return u'.';
    return c;
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == 0x00A0 || c == 0x202F || c == 0x2009;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

bool isThousandsSeparator(QChar c)
{
    return c == u',' || c == ArabicComma || c == ArabicThousandsSeparator;
}

QString whatFieldTakes(QStringView allowedSet)
{
    if (allowedSet == WholeNumbers)
        return QStringLiteral("أرقام فقط");
    if (allowedSet == DecimalNumbers)
        return QStringLiteral("أرقام وفاصلة عشرية");
    if (allowedSet == Dates)
        return QStringLiteral("أرقام وفواصل التاريخ: / - .");
    return {};
}

namespace {

// The text with Arabic-Indic and Persian digits as Latin ones, without
// direction marks and outer blanks.
QString latinDigitsTrimmed(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!isDirectionMark(c.unicode()))
            kept.append(QChar(latin(c.unicode())));
    return kept.trimmed();
}

} // namespace

QString normalisedNumber(QStringView text)
{
    const QString kept = latinDigitsTrimmed(text);

    // A separator counts as one between digits when a digit stands on both
    // sides of it, over any further separators ("1 ,000").
    const auto isSeparator = [](char16_t c) { return isThousandsSeparator(QChar(c)) || isBlank(c); };
    QString number;
    number.reserve(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const char16_t c = kept.at(i).unicode();
        if (isSeparator(c) && !number.isEmpty() && isDigit(number.back().unicode())) {
            qsizetype next = i;
            while (next < kept.size() && isSeparator(kept.at(next).unicode()))
                ++next;
            if (next < kept.size() && isDigit(kept.at(next).unicode())) {
                i = next - 1;
                continue;
            }
        }
        number.append(QChar(c));
    }
    return number;
}

std::optional<QString> writtenNumber(QStringView allowedSet, QStringView text, bool stillTyping)
{
    if (allowedSet != WholeNumbers && allowedSet != DecimalNumbers)
        return std::nullopt;
    const QString kept = latinDigitsTrimmed(text);

    const bool decimals = allowedSet.contains(u'.');
    const auto isComma = [](char16_t c) { return c == u',' || c == ArabicComma; };
    const auto digitAt = [&kept](qsizetype i) { return i >= 0 && i < kept.size() && isDigit(kept.at(i).unicode()); };
    QString number;
    number.reserve(kept.size());
    bool stop = false;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const char16_t c = kept.at(i).unicode();
        if (isDigit(c)) {
            number.append(QChar(c));
            continue;
        }
        // Blanks and the Arabic thousands separator between two digits.
        if ((isBlank(c) || c == ArabicThousandsSeparator) && digitAt(i - 1) && digitAt(i + 1))
            continue;
        if (c == u'.') {
            if (stop || !decimals)
                return std::nullopt;
            stop = true;
            number.append(QChar(c));
            continue;
        }
        if (!isComma(c) || !digitAt(i - 1))
            return std::nullopt;
        qsizetype digits = 0;
        while (digitAt(i + 1 + digits))
            ++digits;
        const qsizetype after = i + 1 + digits;
        const bool ends = after == kept.size();
        if (digits == 3 && !stop && (ends || isComma(kept.at(after).unicode()) || kept.at(after) == u'.'))
            continue;
        if (digits == 0 && ends && stillTyping)
            continue;
        if ((digits == 1 || digits == 2) && ends && !stop && decimals) {
            stop = true;
            number.append(QChar(u'.'));
            continue;
        }
        return std::nullopt;
    }
    if (number.isEmpty() || (!stillTyping && number == QStringLiteral(".")))
        return std::nullopt;
    return number;
}

std::optional<QString> acceptedText(QStringView allowedSet, QStringView arriving)
{
    if (allowedSet == WholeNumbers || allowedSet == DecimalNumbers)
        return writtenNumber(allowedSet, arriving);
    QString text = normalisedNumber(arriving);
    if (text.isEmpty())
        return std::nullopt;
    if (!allowedSet.isEmpty())
        for (const QChar c : text)
            if (!allowedSet.contains(c))
                return std::nullopt;
    return text;
}

} // namespace keys
