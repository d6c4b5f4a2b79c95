#pragma once
// Counts of years, months, days and rows written as Arabic counts them, the number
// in digits as every other figure of the program:
//   0          "0 سنة"          the singular, as for nothing
//   1          "سنة واحدة"      the noun and the adjective "one", no digit
//   2          "سنتان"          the dual, no digit
//   3 to 10    "5 سنوات"        the plural
//   11 to 99   "40 سنة"         the singular accusative ("شهراً", "يوماً")
// From 100 on a number counts by its last two digits (103 like 3, 111 like
// 11), and one ending in 00, 01 or 02 takes the singular genitive ("100 سنة",
// "101 يوم", "200 شهر").

#include <QString>

namespace counting {

// The case the phrase around a count asks for. Only the dual shows it:
// "سنتان" standing alone, "سنتين" after a preposition ("خلال سنتين") or as an
// object; every other form reads the same in both.
enum class Case { Nominative, Governed };

QString years(int count, Case c = Case::Nominative);
QString months(int count, Case c = Case::Nominative);
QString days(int count, Case c = Case::Nominative);
QString rows(int count, Case c = Case::Nominative);

// A service in years and months, leaving out whichever is zero: "3 سنوات و5 أشهر",
// "40 سنة", "5 أشهر", and "0 شهر" for no service at all.
QString yearsAndMonths(int totalMonths, Case c = Case::Nominative);

} // namespace counting
