// Today's edition of the further scales. Every grade of the tables of today
// the program holds is checked against those tables as read from their
// sources (tests/data/today): each step's basic salary, the step counts and
// the reward amounts, reached through the window's own selection and model,
// so a figure mistyped in the program or in a file fails. Then what today's
// edition keeps of 1426 and says of it, the figures no table gives, whom
// each table pays, and the share the retirement law deducts on the day.

#include "core/editions/editions.h"
#include "core/further_scales/selection.h"
#include "core/further_scales/tables.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using further::Change;

namespace {
enum class Layout;
} // namespace
Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(employee::Kind)
Q_DECLARE_METATYPE(retirement::Law)

namespace {

enum class Layout {
    Levels,  // categories of levels, each level with its steps (the health jobs)
    Steps,   // one category's grades in list order, each with its steps
    Rewards, // one category's titles and their amounts, without steps
};

// What a table of today gives a grade: where the program lists it (its
// category's code and its row there), and its basic salary at every step,
// or its amount for a reward.
struct Sourced {
    int category;
    int gradeRow;
    QString name; // as the source names it
    QList<int> basics;
    int amount = 0;
};

// Today's further scales, as today's edition holds them.
const further::Scales *today()
{
    return editions::inForce().furtherScales;
}

const further::Conditions At15Percent{.costOfLivingRate = 0.15};

// The figures of the details that a table may give or not, by their item.
QList<std::pair<further::Items, const calc::Figure *>> allowances(const further::StepDetails &d)
{
    using namespace further::item;
    return {{Transport, &d.transport},
            {InternalPerDiem, &d.domesticPerDiem},
            {InternalPerDiemTransport, &d.domesticPerDiemTransport},
            {ExternalPerDiem, &d.abroadPerDiem},
            {ExternalPerDiemTransport, &d.abroadPerDiemTransport},
            {FullTimeAllowance, &d.fullTimeAllowance}};
}

QJsonDocument readSource(const QString &file)
{
    QFile in(QStringLiteral(TARVELO_TODAY_DATA "/") + file);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(in.fileName()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    if (document.isNull())
        qFatal("%s: %s", qPrintable(in.fileName()), qPrintable(error.errorString()));
    return document;
}

// The table under the key that starts with this word, in a file of several.
QJsonValue tableNamed(const QJsonDocument &document, const QString &word)
{
    const QJsonObject tables = document[QStringLiteral("tables")].toObject();
    for (auto it = tables.begin(); it != tables.end(); ++it)
        if (it.key().startsWith(word + QLatin1Char(' ')))
            return it.value();
    return {};
}

// The basic salaries of a row with first_step, increment, steps; the
// source's own last_step has to be the last of them.
QList<int> basicsOf(const QJsonObject &row)
{
    QList<int> basics;
    const int first = row[QStringLiteral("first_step")].toInt();
    const int increment = row[QStringLiteral("increment")].toInt();
    for (int step = 0; step < row[QStringLiteral("steps")].toInt(); ++step)
        basics << first + step * increment;
    if (basics.isEmpty() || basics.last() != row[QStringLiteral("last_step")].toInt())
        basics << -1; // a source at odds with itself matches no table
    return basics;
}

// The program's names and the sources' agree but for the word "المرتبة" and
// the hamza on alif, which the program's lists have always left out.
QString plain(QString name)
{
    static const QRegularExpression hamzaAlif(QStringLiteral("[أإآ]"));
    return name.remove(QStringLiteral("المرتبة ")).replace(hamzaAlif, QStringLiteral("ا")).trimmed();
}

QList<Sourced> levelsOf(const QJsonDocument &document, int body)
{
    const std::vector<further::Entry> categories = further::categoriesOf(body);
    static const QRegularExpression levelNumber(QStringLiteral("^المستوى (\\d+)$"));
    QList<Sourced> rows;
    for (const QJsonValue category : document[QStringLiteral("categories")].toArray()) {
        const QString name = category[QStringLiteral("category_ar")].toString();
        int code = 0;
        for (const further::Entry &entry : categories)
            if (entry.text == name)
                code = entry.code;
        for (const QJsonValue level : category[QStringLiteral("levels")].toArray()) {
            const QString levelName = level[QStringLiteral("name_ar")].toString();
            const QRegularExpressionMatch number = levelNumber.match(levelName);
            rows.append({code, number.hasMatch() ? number.captured(1).toInt() - 1 : -1, name + u' ' + levelName,
                         basicsOf(level.toObject())});
        }
    }
    return rows;
}

QList<Sourced> stepsOf(const QJsonArray &table, int body)
{
    const std::vector<further::Entry> grades = further::gradesOf(body, 1, today());
    QList<Sourced> rows;
    for (int row = 0; row < int(table.size()); ++row) {
        const QString name = table[row][QStringLiteral("name_ar")].toString();
        // The grades are listed in the order the table prints them, named
        // alike.
        const bool named = row < int(grades.size()) && plain(grades[std::size_t(row)].text) == plain(name);
        rows.append({1, named ? row : -1, name, basicsOf(table[row].toObject())});
    }
    return rows;
}

// A reward's title as the published page spells it: the program's list
// keeps its blanks and two spellings of its own; and where the page repeats
// a title, it numbers the repeats (1), (2), (3) in the order of the page,
// which is the list's.
QList<Sourced> rewardsOf(const QJsonObject &table, int body, int category)
{
    const std::vector<further::Entry> grades = further::gradesOf(body, category, today());
    static const QRegularExpression amountAtEnd(QStringLiteral(" {2,}\\d+$"));
    QStringList titles;
    for (const further::Entry &grade : grades)
        titles << QString(grade.text)
                      .remove(amountAtEnd)
                      .trimmed()
                      .replace(QStringLiteral("مساعدرئيس"), QStringLiteral("مساعد رئيس"))
                      .replace(QStringLiteral("بالغربيه"), QStringLiteral("بالغربية"));
    QList<Sourced> rows;
    for (int row = 0; row < int(titles.size()); ++row) {
        QString title = titles[row];
        if (titles.count(title) > 1)
            title += QStringLiteral(" (%1)").arg(titles.mid(0, row + 1).count(title));
        rows.append({category, table.contains(title) ? row : -1, title, {}, table[title].toInt()});
    }
    return rows;
}

further::Selection chosenToday(int body, int category, int gradeRow)
{
    further::Selection s;
    s.scales = today();
    s = further::next(s, Change::Body, body);
    s = further::next(s, Change::Category, category);
    return further::next(s, Change::Grade, gradeRow);
}

} // namespace

class TestFurtherScalesToday : public QObject
{
    Q_OBJECT

private slots:
    void everyRowMatchesItsSource_data();
    void everyRowMatchesItsSource();
    void tablesOfTodayKeepTheirOtherFiguresFrom1426_data();
    void tablesOfTodayKeepTheirOtherFiguresFrom1426();
    void bodiesWithoutATableOfTodayKeep1426_data();
    void bodiesWithoutATableOfTodayKeep1426();
    void eachTablePaysItsKindOfEmployee_data();
    void eachTablePaysItsKindOfEmployee();
    void netDeductsTheLawsShareOnTheDay_data();
    void netDeductsTheLawsShareOnTheDay();
};

void TestFurtherScalesToday::everyRowMatchesItsSource_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table"); // the first word of its key; empty for a file of one table
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("category"); // of the steps and rewards; the levels name theirs

    const QString others = QStringLiteral("other-1432-mcs-tables.json");
    QTest::newRow("health jobs of 1432, 11 categories of 7 levels")
        << QStringLiteral("health-jobs-1432.json") << QString() << Layout::Levels << further::body::Health << 0;
    QTest::newRow("kiswa factory of 1432") << others << "kiswa" << Layout::Steps << further::body::KiswaFactory << 1;
    QTest::newRow("review board of 1432") << others << "review_board" << Layout::Steps << further::body::ReviewBoard
                                          << 1;
    QTest::newRow("imams' rewards of 1432") << others << "imams" << Layout::Rewards << further::body::Rewards << 1;
    QTest::newRow("khuwaya's rewards of 1432, repeated titles in the page's order")
        << others << "khuwaya" << Layout::Rewards << further::body::Rewards << 2;
}

// Each grade of the source is found where the program lists it, with the
// source's basic salary at every step or its amount; and the program lists
// no grade the source has not.
void TestFurtherScalesToday::everyRowMatchesItsSource()
{
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(Layout, layout);
    QFETCH(int, body);
    QFETCH(int, category);

    const QJsonDocument source = readSource(file);
    const QList<Sourced> rows = layout == Layout::Levels  ? levelsOf(source, body)
                                : layout == Layout::Steps ? stepsOf(tableNamed(source, table).toArray(), body)
                                                          : rewardsOf(tableNamed(source, table).toObject(), body,
                                                                      category);
    QVERIFY(!rows.isEmpty());

    int listed = 0;
    for (const further::Entry &entry : further::categoriesOf(body))
        if (layout == Layout::Levels || entry.code == category)
            listed += int(further::gradesOf(body, entry.code, today()).size());
    QCOMPARE(rows.size(), listed);

    for (const Sourced &row : rows) {
        const QByteArray what = row.name.toUtf8();
        QVERIFY2(row.category > 0 && row.gradeRow >= 0, what + " is not where the program lists it");
        const further::Selection s = chosenToday(body, row.category, row.gradeRow);
        QVERIFY2(s.gradeRow == row.gradeRow, what);
        const further::ScaleModel model = further::scaleModel(s, At15Percent);
        if (layout == Layout::Rewards) {
            QVERIFY2(row.amount > 0, what);
            QVERIFY2(s.gradeCode == row.amount, what + ": coded " + QByteArray::number(s.gradeCode));
            QVERIFY2(model.basic == QString::number(row.amount), what + ": " + model.basic.toUtf8());
            QVERIFY2(model.steps.empty(), what);
            continue;
        }
        QList<int> basics;
        for (const further::Entry &step : model.steps)
            basics << step.text.section(QLatin1Char('\t'), 1).toInt();
        QVERIFY2(basics == row.basics, what);
        QVERIFY2(model.grade.StepCount == row.basics.size(), what);
    }
}

void TestFurtherScalesToday::tablesOfTodayKeepTheirOtherFiguresFrom1426_data()
{
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("gradeRow");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("net"); // basic + transport + full-time allowance - 9%, no cost of living
    QTest::addColumn<uint>("none");   // the figures neither today's table nor 1426's gives

    using namespace further::item;
    QTest::newRow("consultant physician level 1 step 2: transport 600 and full-time 9100 of 1426, no per diem")
        << further::body::Health << 1 << 0 << 2 << "15640" << "23932.4" << PerDiems;
    QTest::newRow("health assistant level 7 step 4: full-time 2276 of 1426, no per diem")
        << further::body::Health << 11 << 6 << 4 << "14835" << "16375.85" << PerDiems;
    QTest::newRow("kiswa tenth rank step 15: transport 400 and per diems 263 and 394 of 1426, no day's transport")
        << further::body::KiswaFactory << 1 << 9 << 15 << "15920" << "14887.2"
        << (InternalPerDiemTransport | ExternalPerDiemTransport);
    QTest::newRow("review board member (د) step 1: transport 400 and per diem 150 of 1426, none abroad")
        << further::body::ReviewBoard << 1 << 6 << 1 << "3000" << "3130"
        << (InternalPerDiemTransport | ExternalPerDiem | ExternalPerDiemTransport);
    QTest::newRow("imam of a mosque (ب): no steps, no cost of living")
        << further::body::Rewards << 1 << 3 << 0 << "2385" << QString() << 0u;
}

// Today's tables give the basic salaries alone: every other figure of the
// grade is its 1426 figure and says so, or, where 1426's table has none
// either, shows "—" and says there is no source; the basic salary, the
// increment and the net name the table; the cost-of-living allowance is
// paid on none of them, and the window's title and note name the table,
// its order and date.
void TestFurtherScalesToday::tablesOfTodayKeepTheirOtherFiguresFrom1426()
{
    QFETCH(int, body);
    QFETCH(int, category);
    QFETCH(int, gradeRow);
    QFETCH(int, step);
    QFETCH(QString, basic);
    QFETCH(QString, net);
    QFETCH(uint, none);

    further::Selection s = chosenToday(body, category, gradeRow);
    if (step > 0)
        s = further::next(s, Change::Step, step);
    const further::ScaleModel model = further::scaleModel(s, At15Percent);
    QCOMPARE(model.basic, basic);
    QVERIFY(model.title.endsWith(QStringLiteral(" - سلم 1432هـ")));
    QVERIFY2(model.note.contains(QStringLiteral("سلم 1432هـ")) && model.note.contains(QStringLiteral("4097/م ب"))
                 && model.note.contains(QStringLiteral("1432/06/25هـ")),
             qPrintable(model.note));
    QVERIFY(!model.costOfLiving);
    QCOMPARE(model.noCostOfLiving, QStringLiteral("لا يوجد بدل غلاء معيشة في سلم 1432هـ: ضُمّ إلى الراتب الأساسي"));
    QCOMPARE(model.none, further::Items(none));
    QCOMPARE(model.noteWhy.contains(QStringLiteral("لا يوجد مصدر لهذا البند")), none != 0);
    if (step == 0) {
        QVERIFY(!model.details);
        return;
    }

    const further::MiscScaleParameters of1426 = further::gradeFigures(body, category, gradeRow).figures;
    const further::MiscScaleParameters &today = model.grade;
    QCOMPARE((QList<int>{today.Transport, today.InternalPerDiem, today.InternalPerDiemTransport,
                         today.ExternalPerDiem, today.ExternalPerDiemTransport, today.FullTimeAllowance}),
             (QList<int>{of1426.Transport, of1426.InternalPerDiem, of1426.InternalPerDiemTransport,
                         of1426.ExternalPerDiem, of1426.ExternalPerDiemTransport, of1426.FullTimeAllowance}));
    QVERIFY(today.FirstSalary != of1426.FirstSalary);

    QVERIFY(model.details);
    const further::StepDetails &d = *model.details;
    QCOMPARE(d.basic.text, basic);
    QCOMPARE(d.net.text, net);
    for (const calc::Figure *named : {&d.basic, &d.increment, &d.net})
        QVERIFY2(named->how.startsWith(QStringLiteral("سلم 1432هـ: ")), qPrintable(named->how));
    QVERIFY2(!d.net.how.contains(QStringLiteral("الغلاء")), qPrintable(d.net.how));
    for (const auto &[item, figure] : allowances(d)) {
        if (none & item) {
            QCOMPARE(figure->text, QStringLiteral("—"));
            QVERIFY2(figure->how.contains(QStringLiteral("لا يوجد مصدر لهذا البند")), qPrintable(figure->how));
        } else {
            QVERIFY2(figure->text != QStringLiteral("—"), qPrintable(figure->how));
            QVERIFY2(figure->how.contains(QStringLiteral("كما في سلم 1426هـ، ولم نجد ما يغيّره")),
                     qPrintable(figure->how));
        }
    }
}

void TestFurtherScalesToday::bodiesWithoutATableOfTodayKeep1426_data()
{
    QTest::addColumn<int>("body");
    QTest::addColumn<uint>("none"); // the figures 1426's table does not give

    using namespace further::item;
    QTest::newRow("the Saudi Post, no per diem abroad nor a day's transport")
        << further::body::Post << (InternalPerDiemTransport | ExternalPerDiem | ExternalPerDiemTransport);
    QTest::newRow("the Royal Commission, every figure") << further::body::RoyalCommission << 0u;
    QTest::newRow("the tourism commission, no day's transport")
        << further::body::Tourism << (InternalPerDiemTransport | ExternalPerDiemTransport);
}

// Every grade and step of a body with no table of today shows under today's
// edition what it shows on the base edition, cost of living included, with
// the note that its figures are 1426's; but a figure 1426's table does not
// give shows "—" where the base edition has always shown 0.
void TestFurtherScalesToday::bodiesWithoutATableOfTodayKeep1426()
{
    QFETCH(int, body);
    QFETCH(uint, none);
    for (const further::Entry &category : further::categoriesOf(body)) {
        const std::vector<further::Entry> grades = further::gradesOf(body, category.code);
        for (int row = 0; row < int(grades.size()); ++row) {
            further::Selection base;
            base = further::next(base, Change::Body, body);
            base = further::next(base, Change::Category, category.code);
            base = further::next(base, Change::Grade, row);
            const further::Selection shownToday = chosenToday(body, category.code, row);
            const QByteArray what = category.text.toUtf8() + ' ' + grades[std::size_t(row)].text.toUtf8();
            const int steps = further::gradeFigures(body, category.code, row).figures.StepCount;
            QVERIFY2(steps > 0, what);
            for (int step = 1; step <= steps; ++step) {
                const further::ScaleModel of1426 =
                    further::scaleModel(further::next(base, Change::Step, step), At15Percent);
                const further::ScaleModel shown =
                    further::scaleModel(further::next(shownToday, Change::Step, step), At15Percent);
                QVERIFY2(shown.grade == of1426.grade && shown.title == of1426.title, what);
                QVERIFY2(shown.details && shown.details->net.text == of1426.details->net.text
                             && shown.details->net.how == of1426.details->net.how,
                         what);
                QVERIFY2(shown.costOfLiving && shown.noCostOfLiving.isEmpty(), what);
                QVERIFY2(shown.note == QStringLiteral("أرقام هذه الجهة من سلم 1426هـ") && !shown.noteWhy.isEmpty(),
                         what);
                QVERIFY2(of1426.note.isEmpty(), what);
                QVERIFY2(shown.none == none && of1426.none == none, what);
                const auto today = allowances(*shown.details), before = allowances(*of1426.details);
                for (int i = 0; i < today.size(); ++i) {
                    const bool noSource = none & today[i].first;
                    QVERIFY2(today[i].second->text
                                 == (noSource ? QStringLiteral("—") : before[i].second->text),
                             what);
                    QVERIFY2(!noSource || before[i].second->text == QStringLiteral("0"), what);
                }
            }
        }
    }
}

void TestFurtherScalesToday::eachTablePaysItsKindOfEmployee_data()
{
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("category");
    QTest::addColumn<employee::Kind>("kind");
    QTest::addColumn<QString>("table"); // the name of today's table; empty where 1426's is kept

    using employee::Kind;
    const QString of1432 = QStringLiteral("سلم 1432هـ");
    QTest::newRow("imams") << further::body::Rewards << 1 << Kind::MosqueStaff << of1432;
    QTest::newRow("khuwaya") << further::body::Rewards << 2 << Kind::Khuwaya << of1432;
    QTest::newRow("Saudi Post staff") << further::body::Post << 3 << Kind::PostEmployee << QString();
    QTest::newRow("Royal Commission") << further::body::RoyalCommission << 1 << Kind::RoyalCommissionEmployee
                                      << QString();
    QTest::newRow("Kiswa factory") << further::body::KiswaFactory << 1 << Kind::KiswaFactoryEmployee << of1432;
    QTest::newRow("review board") << further::body::ReviewBoard << 1 << Kind::ReviewBoardEmployee << of1432;
    QTest::newRow("tourism, top management") << further::body::Tourism << 5 << Kind::TourismEmployee << QString();
    QTest::newRow("health assistant") << further::body::Health << 11 << Kind::HealthPractitioner << of1432;
}

// Under both editions a body's table pays the same kind of employee, the
// base edition's tables being 1426's and named nowhere.
void TestFurtherScalesToday::eachTablePaysItsKindOfEmployee()
{
    QFETCH(int, body);
    QFETCH(int, category);
    QFETCH(employee::Kind, kind);
    QFETCH(QString, table);

    const further::Shown base = further::tableOf(editions::base().furtherScales, body, category);
    const further::Shown shown = further::tableOf(today(), body, category);
    QVERIFY(base.table && shown.table);
    QVERIFY(base.table == base.base && !base.fallsBack && !base.table->namedInFigures);
    QCOMPARE(base.table->kind, kind);
    QCOMPARE(shown.table->kind, kind);
    QCOMPARE(shown.fallsBack, table.isEmpty());
    QCOMPARE(shown.fallsBack ? QString() : shown.table->name.toString(), table);
    QCOMPARE(shown.table->costOfLiving, shown.fallsBack);
}

void TestFurtherScalesToday::netDeductsTheLawsShareOnTheDay_data()
{
    QTest::addColumn<bool>("today");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("step");
    QTest::addColumn<retirement::Law>("law");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("net");

    using retirement::Law;
    const QDate in2026(2026, 12, 16);
    // Today's consultant physician level 1 step 3: 16330 + 600 + 9100, less
    // the share of 16330.
    QTest::newRow("today, civil law: 9%") << true << further::body::Health << 3 << Law::Civil << in2026 << "24560.3";
    QTest::newRow("today, social insurance on 2026/12/16: 10%")
        << true << further::body::Health << 3 << Law::SocialInsurance << in2026 << "24397";
    QTest::newRow("today, social insurance from August 2028: 11%")
        << true << further::body::Health << 3 << Law::SocialInsurance << QDate(2028, 8, 1) << "24233.7";
    QTest::newRow("today, social insurance before it was in force: the civil law's 9%")
        << true << further::body::Health << 3 << Law::SocialInsurance << QDate(2024, 7, 2) << "24560.3";
    QTest::newRow("today, the military law: 9%")
        << true << further::body::Health << 3 << Law::Military << in2026 << "24560.3";
    // The Saudi Post's grade 37 step 1 of 1426 under today's edition: 2195
    // + 400 + 15% cost of living 329.25, less 10% of 2195.
    QTest::newRow("today, 1426's table kept, social insurance: 10%")
        << true << further::body::Post << 1 << Law::SocialInsurance << in2026 << "2704.75";
    QTest::newRow("1426, civil law: 9% with the cost of living")
        << false << further::body::Health << 1 << Law::Civil << in2026 << "23480";
}

void TestFurtherScalesToday::netDeductsTheLawsShareOnTheDay()
{
    QFETCH(bool, today);
    QFETCH(int, body);
    QFETCH(int, step);
    QFETCH(retirement::Law, law);
    QFETCH(QDate, day);
    QFETCH(QString, net);

    further::Selection s;
    s.scales = today ? ::today() : editions::base().furtherScales;
    s = further::next(s, Change::Body, body);
    s = further::next(s, Change::Step, step);
    const further::ScaleModel model = further::scaleModel(s, {.costOfLivingRate = 0.15, .law = law, .day = day});
    QVERIFY(model.details);
    QCOMPARE(model.details->net.text, net);
    const retirement::Deduction deduction = retirement::deductionOn(law, day, rules::RetirementShare);
    const QString named = deduction.why.isEmpty() ? QStringLiteral(" للتقاعد") : QStringLiteral(" للتأمينات");
    QVERIFY2(model.details->net.how.contains(QStringLiteral("− ") + retirement::percentText(deduction.share) + named),
             qPrintable(model.details->net.how));
    QCOMPARE(model.details->net.how.contains(QStringLiteral("نسبة حسم التأمينات في ")), !deduction.why.isEmpty());
}

QTEST_APPLESS_MAIN(TestFurtherScalesToday)
#include "tst_core_further_today.moc"
