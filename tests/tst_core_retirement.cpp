// The retirement laws: what each deducts on a day, at the edges of the
// social insurance law's steps, against the law's figures as read from their
// sources; the pension of the social insurance law at the edges of its
// period, its cap and its minimum; and the model of a civil servant on
// today's tables deducting the share of the day under the law chosen.

#include "rules_1426.h"
#include "core/calc/pension.h"
#include "core/calc/retirement.h"
#include "core/model/step_model.h"
#include "core/numbers/hijri.h"
#include "core/numbers/numbers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#ifndef TARVELO_TODAY_DATA
#error "TARVELO_TODAY_DATA must name the folder of today's tables as read from their sources"
#endif

using retirement::Law;

namespace {

// Rank 1 of the civil servants on today's tables: basic 3000, transport 500.
model::Selection rank1Step1(Law law, QDate day)
{
    model::Selection s;
    s.groupCode = cat::code::GeneralGroup;
    s.categoryCode = cat::code::CivilServants;
    s.gradeCode = 1;
    s.gradePosition = 0;
    s.stepIndex = 0;
    s.costOfLivingPercent = 15;
    s.edition = &editions::inForce();
    s.civilLaw = law;
    s.day = day;
    return s;
}

const QDate InDecember2026(2026, 12, 16);

} // namespace

class TestRetirement : public QObject
{
    Q_OBJECT

private slots:
    void deductionByLawAndDay_data();
    void deductionByLawAndDay();
    void sharesAreTheLawsAsReadFromItsSources();
    void socialInsurancePension_data();
    void socialInsurancePension();
    void minimumPensionRisesEvenly_data();
    void minimumPensionRisesEvenly();
    void stepPensionNamesTheBasicAsTheAverage();
    void civilServantUnderEachLaw_data();
    void civilServantUnderEachLaw();
    void stepTableFollowsTheLaw();
    void lawInEffect_data();
    void lawInEffect();
};

// Each step of the share from the month after the anniversary: the last day
// before it keeps the share before.
void TestRetirement::deductionByLawAndDay_data()
{
    QTest::addColumn<int>("law");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("heading");

    const auto social = [](const char *tag, QDate day, double share, const char *percent, const char *from) {
        QTest::newRow(tag) << int(Law::SocialInsurance) << day << share
                           << QStringLiteral("حسم التأمينات %1 من الأساسي (من %2)").arg(QLatin1String(percent),
                                                                                        QLatin1String(from))
                           << QStringLiteral("التأمينات %1 -").arg(QLatin1String(percent));
    };
    const QString civil = QStringLiteral("التقاعد (9% من الأساسي)");
    const QString civilHeading = QStringLiteral("التقاعد -");

    QTest::newRow("social insurance the day before it came into force: the civil law's share")
        << int(Law::SocialInsurance) << QDate(2024, 7, 2) << 0.09 << civil << civilHeading;
    QTest::newRow("social insurance with no day: the civil law's share")
        << int(Law::SocialInsurance) << QDate() << 0.09 << civil << civilHeading;
    social("social insurance on its first day, 3 July 2024", QDate(2024, 7, 3), 0.09, "9%", "2024/07/03");
    social("30 June 2025 still 9%", QDate(2025, 6, 30), 0.09, "9%", "2024/07/03");
    social("1 July 2025: 9.5%", QDate(2025, 7, 1), 0.095, "9.5%", "2025/07");
    social("30 June 2026 still 9.5%", QDate(2026, 6, 30), 0.095, "9.5%", "2025/07");
    social("1 July 2026: 10%", QDate(2026, 7, 1), 0.10, "10%", "2026/07");
    social("30 June 2027 still 10%", QDate(2027, 6, 30), 0.10, "10%", "2026/07");
    social("1 July 2027: 10.5%", QDate(2027, 7, 1), 0.105, "10.5%", "2027/07");
    social("30 June 2028 still 10.5%", QDate(2028, 6, 30), 0.105, "10.5%", "2027/07");
    social("1 July 2028: 11%", QDate(2028, 7, 1), 0.11, "11%", "2028/07");
    social("11% for good after", QDate(2040, 1, 1), 0.11, "11%", "2028/07");

    QTest::newRow("the civil law deducts the table's share whatever the day")
        << int(Law::Civil) << InDecember2026 << 0.09 << civil << civilHeading;
    QTest::newRow("the military law deducts the table's share whatever the day")
        << int(Law::Military) << QDate(2030, 1, 1) << 0.09 << civil << civilHeading;
}

void TestRetirement::deductionByLawAndDay()
{
    QFETCH(int, law);
    QFETCH(QDate, day);
    QFETCH(double, share);
    QFETCH(QString, label);
    QFETCH(QString, heading);

    const retirement::Deduction d = retirement::deductionOn(Law(law), day, rules::RetirementShare);
    QCOMPARE(d.share, share);
    QCOMPARE(d.label, label);
    QCOMPARE(d.heading, heading);
    // A share that goes by the day says so, and that its steps come in
    // July, as the insurer applies them.
    QCOMPARE(d.why.isEmpty(), !label.startsWith(QStringLiteral("حسم التأمينات")));
    if (!d.why.isEmpty())
        QVERIFY2(d.why.contains(QStringLiteral("يوليو")) && !d.why.contains(QStringLiteral("أغسطس"))
                     && d.why.contains(day.toString(u"yyyy/MM/dd")),
                 qPrintable(d.why));
}

// The shares and their order against the figures of the law as read from
// its sources: the same five shares, the first from the law's start; each
// later one from the July of the years after, as the insurer applies them
// (its rules file names the month of every step).
void TestRetirement::sharesAreTheLawsAsReadFromItsSources()
{
    QFile file(QStringLiteral(TARVELO_TODAY_DATA "/retirement-new-social-insurance.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QJsonObject law = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(QDate::fromString(law[u"start_date"].toString(), Qt::ISODate), retirement::inForceFrom());
    // The Hijri date the law's name and the list's tooltips give is that
    // day's.
    const QString hijriStart = hijri::text(hijri::fromGregorian(retirement::inForceFrom()));
    QCOMPARE(hijriStart, law[u"start_date_hijri"].toString().replace(u'-', u'/'));
    for (const QStringView text : {retirement::entryOf(Law::SocialInsurance).name, retirement::NotInEdition,
                                   retirement::NotYetInForce})
        QVERIFY2(text.contains(hijriStart + QStringLiteral("هـ")), qPrintable(text.toString()));

    const QJsonArray rates = law[u"pension_branch_rates"].toArray();
    QCOMPARE(qsizetype(retirement::SocialInsuranceShares.size()), rates.size());
    for (qsizetype i = 0; i < rates.size(); ++i) {
        const QJsonObject rate = rates[i].toObject();
        const retirement::ShareStep &step = retirement::SocialInsuranceShares[std::size_t(i)];
        QCOMPARE(step.share, rate[u"employee"].toDouble());
        if (i == 0)
            continue;
        QCOMPARE(step.month, 7);
        QCOMPARE(step.day, 1);
        QCOMPARE(step.year, retirement::InForceYear + int(i));
    }

    QFile rulesFile(QStringLiteral(TARVELO_TODAY_DATA "/rules/social-insurance-2024.json"));
    QVERIFY2(rulesFile.open(QIODevice::ReadOnly), qPrintable(rulesFile.fileName()));
    for (const QJsonValue rule : QJsonDocument::fromJson(rulesFile.readAll()).object()[u"rules"].toArray()) {
        if (rule[u"id"].toString() != u"step_month")
            continue;
        const QJsonArray steps = rule[u"value"][u"steps"].toArray();
        QCOMPARE(qsizetype(retirement::SocialInsuranceShares.size()), steps.size() + 1);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const retirement::ShareStep &step = retirement::SocialInsuranceShares[std::size_t(i + 1)];
            QCOMPARE(QStringLiteral("%1-%2").arg(step.year).arg(step.month, 2, 10, QLatin1Char('0')),
                     steps[i][u"from"].toString());
            QCOMPARE(step.share, steps[i][u"share"].toDouble());
        }
        return;
    }
    QFAIL("the rules file names no step month");
}

void TestRetirement::socialInsurancePension_data()
{
    QTest::addColumn<double>("average");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("pension");
    QTest::addColumn<bool>("lumpSum");

    QTest::newRow("179 months: a lump sum, no pension") << 10000.0 << 179 << QString() << true;
    QTest::newRow("180 months: 2.25% x 15 years of the average") << 10000.0 << 180 << "3375" << false;
    QTest::newRow("180 months on a small wage: the minimum 2000") << 3000.0 << 180 << "2000" << false;
    QTest::newRow("300 months: 2.25% x 25 years") << 10000.0 << 300 << "5625" << false;
    QTest::newRow("300 months on a small wage: the minimum 2800") << 3000.0 << 300 << "2800" << false;
    QTest::newRow("months count as twelfths of a year, rounded") << 7777.0 << 187 << "2726.81" << false;
    QTest::newRow("480 months: 2.25% x 40 years") << 10000.0 << 480 << "9000" << false;
    QTest::newRow("480 months on a small wage: the minimum 4000") << 3000.0 << 480 << "4000" << false;
    QTest::newRow("533 months: just below the whole average") << 10000.0 << 533 << "9993.75" << false;
    QTest::newRow("540 months: at most the whole average") << 10000.0 << 540 << "10000" << false;
    QTest::newRow("600 months: at most the whole average") << 10000.0 << 600 << "10000" << false;
    QTest::newRow("the minimum stands above a wage smaller than it") << 1500.0 << 480 << "4000" << false;
}

void TestRetirement::socialInsurancePension()
{
    QFETCH(double, average);
    QFETCH(int, months);
    QFETCH(QString, pension);
    QFETCH(bool, lumpSum);

    const calc::Pension r = calc::socialInsurancePension(average, months);
    QCOMPARE(r.pension, pension);
    QCOMPARE(r.warning.contains(QStringLiteral("تعويضاً مقطوعاً")), lumpSum);
    QVERIFY(!r.how.pension.isEmpty());
}

void TestRetirement::minimumPensionRisesEvenly_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("minimum");

    QTest::newRow("none below 180 months") << 179 << 0.0;
    QTest::newRow("2000 at 180 months") << 180 << 2000.0;
    QTest::newRow("a fifth of the way at 240 months") << 240 << 2400.0;
    QTest::newRow("halfway at 330 months") << 330 << 3000.0;
    QTest::newRow("a month short of 480") << 479 << 2000.0 + 2000.0 * 299 / 300;
    QTest::newRow("4000 at 480 months") << 480 << 4000.0;
    QTest::newRow("4000 beyond 480 months") << 600 << 4000.0;
}

void TestRetirement::minimumPensionRisesEvenly()
{
    QFETCH(int, months);
    QFETCH(double, minimum);
    QCOMPARE(calc::minimumPension(months), minimum);
}

// The pension panel has one salary, the step's: the explanation says it
// stands for the average, and the other laws keep their formulas.
void TestRetirement::stepPensionNamesTheBasicAsTheAverage()
{
    const calc::Pension social = calc::pension(Law::SocialInsurance, 9000, 20, 6, 1, false);
    QCOMPARE(social.pension, QStringLiteral("4151.25")); // 0.0225 x 9000 x 20.5
    QVERIFY2(social.how.pension.startsWith(QStringLiteral("متوسط الأجر الخاضع للاشتراك (أساسي الدرجة المختارة")),
             qPrintable(social.how.pension));

    QCOMPARE(calc::pension(Law::Civil, 9000, 20, 6, 1, false).pension, QStringLiteral("4612.5"));
    QCOMPARE(calc::pension(Law::Military, 9000, 20, 6, 1, false).pension, pension1426(cat::code::Officers, 9000, 20, 6, 1).pension);
}

// A rank 1 step 1 civil servant on today's tables (basic 3000, transport
// 500): the details, their caption and the step table's net deduct the
// share of the day under the law chosen.
void TestRetirement::civilServantUnderEachLaw_data()
{
    QTest::addColumn<int>("law");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("retirement");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("heading");

    QTest::newRow("civil law: 9%, 3000 x 0.91 + 500")
        << int(Law::Civil) << InDecember2026 << "270" << "3230" << "التقاعد -";
    QTest::newRow("social insurance after July 2026: 10%, 3000 x 0.90 + 500")
        << int(Law::SocialInsurance) << InDecember2026 << "300" << "3200" << "التأمينات 10% -";
    QTest::newRow("social insurance in its second year: 9.5%, 3000 x 0.905 + 500")
        << int(Law::SocialInsurance) << QDate(2026, 1, 1) << "285" << "3215" << "التأمينات 9.5% -";
    QTest::newRow("social insurance from July 2028: 11%")
        << int(Law::SocialInsurance) << QDate(2028, 8, 1) << "330" << "3170" << "التأمينات 11% -";
}

void TestRetirement::civilServantUnderEachLaw()
{
    QFETCH(int, law);
    QFETCH(QDate, day);
    QFETCH(QString, retirement);
    QFETCH(QString, net);
    QFETCH(QString, heading);

    const model::StepModel m = model::stepModel(rank1Step1(Law(law), day));
    QVERIFY(m.hasStep());
    QCOMPARE(m.details.basic.text, QStringLiteral("3000"));
    QCOMPARE(m.details.retirement.text, retirement);
    QCOMPARE(m.details.net.text, net);
    QCOMPARE(m.details.netWithCostOfLiving.text, net);
    QCOMPARE(num::read(m.rows().front().net.text), num::read(net));
    QCOMPARE(m.retirementHeading, heading);
    // The explanations of the deduction and of both nets name the share's
    // step where it goes by the day.
    if (Law(law) == Law::SocialInsurance)
        for (const QString &how : {m.details.retirement.how, m.details.net.how, m.rows().front().net.how})
            QVERIFY2(how.contains(QStringLiteral("نسبة حسم التأمينات في ") + day.toString(u"yyyy/MM/dd")),
                     qPrintable(how));
}

// A model computed after another of the same grade under another law lays
// its step table out again rather than keep the nets of the law before.
void TestRetirement::stepTableFollowsTheLaw()
{
    const model::StepModel civil = model::stepModel(rank1Step1(Law::Civil, InDecember2026));
    const model::StepModel social = model::stepModel(rank1Step1(Law::SocialInsurance, InDecember2026), &civil);
    QCOMPARE(civil.rows().front().net.text, QStringLiteral("3230.00"));
    QCOMPARE(social.rows().front().net.text, QStringLiteral("3200.00"));
    QCOMPARE(social.rows().back().net.text, QStringLiteral("4901.00")); // (3000 + 14 x 135) x 0.90 + 500

    const model::StepModel again = model::stepModel(rank1Step1(Law::SocialInsurance, InDecember2026), &social);
    QCOMPARE(again.table, social.table);
}

// The law in effect: the military have theirs whatever was chosen; the
// social insurance law only on today's tables and from the day it came into
// force.
void TestRetirement::lawInEffect_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("today");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("law");

    QTest::newRow("chosen on today's tables") << 1 << true << InDecember2026 << int(Law::SocialInsurance);
    QTest::newRow("the military keep theirs") << 3 << true << InDecember2026 << int(Law::Military);
    QTest::newRow("the scales of 1426 keep the civil law") << 1 << false << InDecember2026 << int(Law::Civil);
    QTest::newRow("before the law came into force") << 1 << true << QDate(2024, 7, 2) << int(Law::Civil);
    QTest::newRow("on the day it came into force") << 1 << true << QDate(2024, 7, 3) << int(Law::SocialInsurance);
}

void TestRetirement::lawInEffect()
{
    QFETCH(int, group);
    QFETCH(bool, today);
    QFETCH(QDate, day);
    QFETCH(int, law);

    model::Selection s = rank1Step1(Law::SocialInsurance, day);
    s.groupCode = group;
    if (group == cat::code::MilitaryGroup) {
        s.categoryCode = cat::code::Officers;
        s.gradeCode = cat::gradesOf(s.categoryCode).front().code;
    }
    s.edition = today ? &editions::inForce() : &editions::base();
    QCOMPARE(int(s.retirementLaw()), law);
}

QTEST_GUILESS_MAIN(TestRetirement)
#include "tst_core_retirement.moc"
