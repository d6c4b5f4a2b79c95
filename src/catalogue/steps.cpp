#include "catalogue/steps.h"

#include "catalogue/catalogue.h"
#include "common/numbers.h"

#include <array>

namespace steps {
namespace {

// Share of the pay that is paid out: the basic less the 9% retirement
// deduction.
constexpr double kNetShare = 0.91;
constexpr double kRetirementShare = 0.09;
constexpr double kMilitaryAddition = 500;
// Hours in a working month; the hour value is the basic divided by them.
constexpr double kHoursPerMonth = 155;

// Teachers move up by the ordinary increment to step 5; step 6 and later
// sit at F + n x I plus an adjustment that depends on the level.
constexpr int kTeachersFlatSteps = 5;

int teacherAdjustment(qint16 gradeCode)
{
    switch (gradeCode) {
    case 71: return 85;
    case 72: return 40;
    case 73: return -5;
    case 74: return 15;
    case 75: return 40;
    case 76: return 75;
    default: return 0;
    }
}

// The captain ("نقيب", key 103) adds 230 instead of the increment from step 8 on.
constexpr qint16 kCaptainKey = 103;
constexpr int kCaptainLateStep = 8;
constexpr double kCaptainLateIncrement = 230;

// Hours allowance of the old health scale as a share of the first-step basic,
// by the level's place in the list (level 1 first).
constexpr std::array<double, 7> kPhysicianRates{0.70, 0.65, 0.60, 0.55, 0.50, 0.45, 0.40};
constexpr std::array<double, 7> kPharmacistRates{0.45, 0.40, 0.35, 0.30, 0.25, 0.20, 0.20};
constexpr double kOtherHealthRate = 0.20;

} // namespace

std::vector<double> stepBasics(const Grade &grade)
{
    std::vector<double> basics;
    if (grade.stepCount <= 0)
        return basics;
    basics.reserve(std::size_t(grade.stepCount));
    for (int n = 1; n <= grade.stepCount; ++n) {
        double basic;
        if (grade.categoryCode == cat::code::Teachers && n > kTeachersFlatSteps) {
            basic = grade.firstBasic + n * grade.increment + teacherAdjustment(grade.gradeCode);
        } else if (n == 1) {
            basic = grade.firstBasic;
        } else {
            const double increment = grade.gradeKey == kCaptainKey && n >= kCaptainLateStep
                                         ? kCaptainLateIncrement
                                         : grade.increment;
            // The step before is taken back from the text the table shows.
            basic = num::read(num::plain(basics.back())) + increment;
        }
        basics.push_back(basic);
    }
    return basics;
}

double stepNet(int groupCode, double basic, double transport)
{
    const double net = basic * kNetShare + transport;
    if (groupCode == cat::code::MilitaryGroup)
        return num::read(num::plain(net)) + kMilitaryAddition;
    return net;
}

QString thirdRowValue(qint16 categoryCode, int levelPosition, double firstBasic, double basic)
{
    if (categoryCode == cat::code::Officers || categoryCode == cat::code::Enlisted)
        return QStringLiteral("500");

    const bool physician = categoryCode >= 91 && categoryCode <= 93;
    const bool pharmacist = categoryCode == 94;
    const bool otherHealth = categoryCode >= 95 && categoryCode <= 98;
    if (physician || pharmacist) {
        // The health lists always have seven levels; a position outside them
        // has no rate and leaves the row empty.
        if (levelPosition < 0 || levelPosition >= int(kPhysicianRates.size()))
            return QString();
        const auto &rates = physician ? kPhysicianRates : kPharmacistRates;
        return num::plain(firstBasic * rates[std::size_t(levelPosition)]);
    }
    if (otherHealth)
        return num::plain(firstBasic * kOtherHealthRate);

    return num::plain(num::round2(basic / kHoursPerMonth));
}

double retirementDeduction(double basic)
{
    return num::round2(basic * kRetirementShare);
}

double detailsNet(int groupCode, double basic, double thirdRow, double transport)
{
    if (groupCode == cat::code::OldHealthGroup)
        return basic * kNetShare + thirdRow + transport;
    double net = basic * kNetShare + transport;
    if (groupCode == cat::code::MilitaryGroup)
        net += kMilitaryAddition;
    return net;
}

double costOfLivingAmount(double basic, double rate)
{
    return num::round2(basic * rate);
}

double netWithCostOfLiving(double rate, double basic, double net)
{
    return num::round2(rate * basic + net);
}

int firstStepNotBelow(const std::vector<double> &basics, double salary)
{
    for (int position = 0; position < int(basics.size()); ++position)
        if (salary <= basics[std::size_t(position)])
            return position;
    return -1;
}

} // namespace steps
