/*
 * Writes a number together with its Arabic noun in the form that number calls for. The public
 * functions pass their noun's forms to counted(), which alone holds the rules, and
 * yearsAndMonths() joins two such counts.
 */
#include "core/numbers/counting.h"

#include <cstdlib>

namespace counting {
namespace {

constexpr int MonthsPerYear = 12;

// The forms of one counted noun.
struct Noun {
    const char16_t *singular;     // 0, and 100, 101, 102, 200 ...
    const char16_t *one;          // 1, written without the digit
    const char16_t *dual;         // 2 standing alone
    const char16_t *dualGoverned; // 2 after a preposition or as an object
    const char16_t *plural;       // 3 to 10
    const char16_t *accusative;   // 11 to 99
};

// The forms are matched by position, so they must stand in the order of Noun's fields.
constexpr Noun Year{u"سنة", u"سنة واحدة", u"سنتان", u"سنتين", u"سنوات", u"سنة"};
constexpr Noun Month{u"شهر", u"شهر واحد", u"شهران", u"شهرين", u"أشهر", u"شهراً"};
constexpr Noun Day{u"يوم", u"يوم واحد", u"يومان", u"يومين", u"أيام", u"يوماً"};
constexpr Noun Row{u"صف", u"صف واحد", u"صفان", u"صفين", u"صفوف", u"صفاً"};

QString counted(const Noun &noun, int count, Case c)
{
    const auto written = [count](const char16_t *word) {
        return QString::number(count) + u' ' + QString::fromUtf16(word);
    };
    // 1 and 2 are tested on the whole count, not its last two digits, so 101 and 102 keep their
    // digits.
    if (count == 1)
        return QString::fromUtf16(noun.one);
    if (count == 2)
        return QString::fromUtf16(c == Case::Governed ? noun.dualGoverned : noun.dual);
    // The sign is dropped only for choosing the form: -5 takes the plural like 5 and is still
    // written with its minus.
    const int lastTwo = std::abs(count) % 100;
    if (lastTwo >= 3 && lastTwo <= 10)
        return written(noun.plural);
    if (lastTwo >= 11)
        return written(noun.accusative);
    return written(noun.singular);
}

} // namespace

QString years(int count, Case c)
{
    return counted(Year, count, c);
}

QString months(int count, Case c)
{
    return counted(Month, count, c);
}

QString days(int count, Case c)
{
    return counted(Day, count, c);
}

QString rows(int count, Case c)
{
    return counted(Row, count, c);
}

QString yearsAndMonths(int totalMonths, Case c)
{
    const int wholeYears = totalMonths / MonthsPerYear;
    const int leftMonths = totalMonths % MonthsPerYear;
    // Tested before the months, so a total of 0 reads as no months rather than no years. 41 months
    // give 3 years and 5 months; 24 give years alone.
    if (wholeYears == 0)
        return months(leftMonths, c);
    if (leftMonths == 0)
        return years(wholeYears, c);
    return years(wholeYears, c) + QStringLiteral(" و") + months(leftMonths, c);
}

} // namespace counting
