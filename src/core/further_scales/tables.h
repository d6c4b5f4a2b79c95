#pragma once
// The further scales: pay scales the main catalogue does not hold. Bodies,
// their categories and grades as the four lists of the further-scales
// window show them, and the figures of every grade.
//
// A grade's figures are found by a text key: the body code, the category
// code and the grade code written one after another as decimal digits
// (body 6, category 1, grade 37 -> "6137"; body 3, category 11, level 2 ->
// "3112"). Every body with steps has its own lookup; the imams' and the
// khuwaya's rewards have no steps, and their grade code is the amount.
// All amounts are whole riyals a month, per diems whole riyals a day.
//
// Which table's figures the window shows goes by the edition of the scales
// (edition_scales.h): the base edition's are the further scales of 1426
// the window has always shown, whose lookups are these.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <span>
#include <vector>

namespace further {

// The figures of one grade, as a lookup leaves them for the window.
struct MiscScaleParameters {
    qint16 StepCount = 0;                 // 0 for a grade without steps
    QString FirstSalary = QStringLiteral("0"); // basic salary of step 1, as text
    qint16 Increment = 0;                 // added from one step to the next
    qint16 Transport = 0;
    qint16 InternalPerDiem = 0;           // a mission inside the kingdom
    qint16 InternalPerDiemTransport = 0;
    qint16 ExternalPerDiem = 0;           // a mission abroad
    qint16 ExternalPerDiemTransport = 0;
    qint16 FullTimeAllowance = 0;

    friend bool operator==(const MiscScaleParameters &, const MiscScaleParameters &) = default;
};

// The six lookups, one per body with steps. A key of the body writes that
// grade's figures into the record; any other key (another body's, one with
// a leading zero or a trailing blank) writes nothing. Each writes only the
// figures its scale has: the Saudi Post the step count, first salary,
// increment, transport and internal per diem; the health scale everything;
// the others everything but the full-time allowance.
void LoadPostScale(QStringView key, MiscScaleParameters &record);
void LoadRoyalCommissionScale(QStringView key, MiscScaleParameters &record);
void LoadKiswaFactoryScale(QStringView key, MiscScaleParameters &record);
void LoadReviewBoardScale(QStringView key, MiscScaleParameters &record);
void LoadTourismScale(QStringView key, MiscScaleParameters &record);
void LoadHealthScale(QStringView key, MiscScaleParameters &record);

using ScaleLookup = void (*)(QStringView key, MiscScaleParameters &record);

// A body of the first list.
struct Body {
    QStringView text;
    int code;
};

// A reward without steps, as a table gives it: its title as the list shows
// it, blanks at its ends included, and its monthly amount in riyals.
struct Reward {
    const char16_t *title;
    int amount;
};

// A list entry: its text as shown and the code kept beside it.
struct Entry {
    QString text;
    int code;
};

// Body codes.
namespace body {
inline constexpr int Rewards = 99; // imams, muezzins, mosque servants; khuwaya
inline constexpr int Post = 6;
inline constexpr int RoyalCommission = 7;
inline constexpr int KiswaFactory = 11;
inline constexpr int ReviewBoard = 10;
inline constexpr int Tourism = 21;
inline constexpr int Health = 3;
} // namespace body

// The bodies in list order.
std::span<const Body> bodies();

// The categories of a body in list order, coded 1, 2, 3 ...; empty for an
// unknown body.
std::vector<Entry> categoriesOf(int bodyCode);

// The titles of a reward list as the list shows them, each followed by the
// blanks that line the amounts up, in list order; empty for a body with
// steps. A title's amount is its table's (edition_scales.h).
std::vector<QString> rewardTitlesOf(int bodyCode, int categoryCode);

// The grades of a category of a body with steps in list order, each with
// its grade code; empty for the rewards and for an unknown pair. They are
// the same under every edition.
std::vector<Entry> scaleGradesOf(int bodyCode, int categoryCode);

// The lookup key of a grade.
QString lookupKey(int bodyCode, int categoryCode, int gradeCode);

// The lookup of a body's figures of 1426, the base edition's; null for the
// rewards and for an unknown body.
ScaleLookup lookupOf(int bodyCode);

} // namespace further
