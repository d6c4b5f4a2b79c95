// Every row of the main window's tables of today against the tables as read
// from their sources (tests/data/today): for each grade of each file, the
// grade as the lists show it under today's edition, its number of steps,
// every step's basic salary and, where the file gives it, its transport.
// And the other way: every grade the program lists in a covered category
// comes from the file, but those no table of today gives.

#include "core/editions/editions.h"
#include "core/model/choice.h"
#include "core/model/step_model.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

QJsonObject readTable(const QString &file)
{
    QFile f(QStringLiteral(TARVELO_TODAY_DATA "/") + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// A grade as its source gives it.
struct SourceGrade {
    QString category; // as the category list shows it
    QString grade;    // as the grade list shows it
    int firstStep = 0;
    int increment = 0;
    int steps = 0;
    int lastStep = 0;
    std::vector<int> listed; // every step, where the source lists them
    int transport = -1;      // -1: the source gives none
};

SourceGrade gradeOf(const QString &category, const QString &grade, const QJsonObject &row)
{
    SourceGrade g;
    g.category = category;
    g.grade = grade;
    g.firstStep = row[QStringLiteral("first_step")].toInt();
    g.increment = row[QStringLiteral("increment")].toInt();
    g.steps = row[QStringLiteral("steps")].toInt();
    g.lastStep = row[QStringLiteral("last_step")].toInt();
    for (const QJsonValue step : row[QStringLiteral("steps_list")].toArray())
        g.listed.push_back(step.toInt());
    if (row.contains(QStringLiteral("transport")))
        g.transport = row[QStringLiteral("transport")].toInt();
    if (row.contains(QStringLiteral("transport_by_equivalent_rank")))
        g.transport = row[QStringLiteral("transport_by_equivalent_rank")].toInt();
    return g;
}

struct Source {
    int group;
    QString file;
    QString key;          // the table's array in the file; empty: "grades"
    QString category;     // as the list shows it; empty for the teachers' ranks
    QString gradePrefix;  // the list's text before the file's grade name
};

const std::vector<Source> &sources()
{
    static const std::vector<Source> list{
        {1, QStringLiteral("other-1432-mcs-tables.json"), QStringLiteral("staff_31_33"), QStringLiteral("مستخدم"), {}},
        {1, QStringLiteral("other-1432-mcs-tables.json"), QStringLiteral("wage_items"), QStringLiteral("عمـال"),
         QStringLiteral("عمال مرتبة ")},
        {5, QStringLiteral("teachers-1441.json"), {}, {}, {}},
        {5, QStringLiteral("university-faculty-1432.json"), {}, QStringLiteral("سلم أعضاء هيئة تدريس"), {}},
        {3, QStringLiteral("military-officers-1432.json"), {}, QStringLiteral("الضباط"), {}},
        {3, QStringLiteral("military-enlisted-1432.json"), {}, QStringLiteral("الأفراد"), {}},
        {4, QStringLiteral("judges-1432.json"), {}, QStringLiteral("القضاة"), {}},
        {4, QStringLiteral("public-prosecution-1436.json"), {}, QStringLiteral("النيابة العامة"), {}},
    };
    return list;
}

// The grades of a source, the teachers' levels named as the list names them.
std::vector<SourceGrade> gradesOf(const Source &source)
{
    const QJsonObject file = readTable(source.file);
    std::vector<SourceGrade> grades;
    if (source.category.isEmpty()) {
        static const QStringList levelNames{
            QStringLiteral("المستوى الأول"),  QStringLiteral("المستوى الثاني"), QStringLiteral("المستوى الثالث"),
            QStringLiteral("المستوى الرابع"), QStringLiteral("المستوى الخامس"), QStringLiteral("المستوى السادس")};
        for (const QJsonValue rank : file[QStringLiteral("ranks")].toArray()) {
            const QJsonArray levels = rank[QStringLiteral("levels")].toArray();
            for (qsizetype i = 0; i < levels.size(); ++i)
                grades.push_back(gradeOf(rank[QStringLiteral("rank_ar")].toString(), levelNames.at(i),
                                         levels[i].toObject()));
        }
        return grades;
    }
    QJsonArray rows;
    if (source.key.isEmpty()) {
        rows = file[QStringLiteral("grades")].toArray();
    } else {
        const QJsonObject tables = file[QStringLiteral("tables")].toObject();
        for (auto t = tables.begin(); t != tables.end(); ++t)
            if (t.key().startsWith(source.key))
                rows = t.value().toArray();
    }
    for (const QJsonValue row : rows) {
        if (!row.toObject().contains(QStringLiteral("first_step")))
            continue; // a grade the sources do not give
        grades.push_back(gradeOf(source.category, source.gradePrefix + row[QStringLiteral("name_ar")].toString(),
                                 row.toObject()));
    }
    return grades;
}

int rowOf(const std::vector<cat::Entry> &entries, const QString &text)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].text.toString().trimmed() == text)
            return int(i);
    return -1;
}

// Today's selection of a grade by the texts its lists show.
std::optional<model::Selection> chosen(int group, const QString &category, const QString &grade)
{
    model::Selection s;
    s.edition = &editions::inForce();
    s = choice::next(s, choice::Change::Group, group);
    const auto categories = editions::categoriesOf(*s.edition, group);
    const int c = rowOf(categories, category);
    if (c < 0)
        return std::nullopt;
    s = choice::next(s, choice::Change::Category, categories[std::size_t(c)].code);
    const auto grades = editions::gradesOf(*s.edition, group, s.categoryCode);
    const int g = rowOf(grades, grade);
    if (g < 0)
        return std::nullopt;
    return choice::next(s, choice::Change::Grade, grades[std::size_t(g)].code);
}

} // namespace

class TestTodayTables : public QObject {
    Q_OBJECT

private slots:
    void everyRowAsItsSourceGivesIt_data();
    void everyRowAsItsSourceGivesIt();
    void everyGradeListedComesFromASource();
    void teachersTakeTheirEquivalentRanksPerDiem();
};

void TestTodayTables::everyRowAsItsSourceGivesIt_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("source");
    for (std::size_t i = 0; i < sources().size(); ++i)
        QTest::newRow(qPrintable(sources()[i].file + u' ' + sources()[i].key)) << sources()[i].group << int(i);
}

void TestTodayTables::everyRowAsItsSourceGivesIt()
{
    QFETCH(int, group);
    QFETCH(int, source);

    const std::vector<SourceGrade> grades = gradesOf(sources()[std::size_t(source)]);
    QVERIFY(!grades.empty());
    for (const SourceGrade &g : grades) {
        const QString where = g.category + QStringLiteral(" / ") + g.grade;
        const std::optional<model::Selection> s = chosen(group, g.category, g.grade);
        QVERIFY2(s, qPrintable(where + QStringLiteral(": not in the lists")));
        QVERIFY2(!s->fallsBack(), qPrintable(where));
        const model::StepModel m = model::stepModel(*s);
        QVERIFY2(int(m.basics().size()) == g.steps, qPrintable(where));
        for (int step = 1; step <= g.steps; ++step) {
            const int expected = g.listed.empty() ? g.firstStep + (step - 1) * g.increment : g.listed[std::size_t(step - 1)];
            QVERIFY2(m.basics()[std::size_t(step - 1)] == expected,
                     qPrintable(where + QStringLiteral(" step %1: %2, not %3")
                                           .arg(step)
                                           .arg(m.basics()[std::size_t(step - 1)])
                                           .arg(expected)));
        }
        QVERIFY2(m.basics().back() == g.lastStep, qPrintable(where));
        if (g.transport >= 0)
            QVERIFY2(m.figures->transport == double(g.transport), qPrintable(where + QStringLiteral(": transport")));
    }
}

void TestTodayTables::everyGradeListedComesFromASource()
{
    std::map<std::pair<int, QString>, QStringList> fromSources;
    for (const Source &source : sources())
        for (const SourceGrade &g : gradesOf(source))
            fromSources[{source.group, g.category}] << g.grade;

    int checked = 0;
    for (const auto &[where, grades] : fromSources) {
        const auto &[group, category] = where;
        const std::optional<model::Selection> first = chosen(group, category, grades.front());
        QVERIFY(first);
        for (const cat::Entry &grade : editions::gradesOf(*first->edition, group, first->categoryCode)) {
            model::Selection s = choice::next(*first, choice::Change::Grade, grade.code);
            const QString text = grade.text.toString().trimmed();
            // A grade of a covered category the sources do not give keeps
            // the figures of 1426, with a note.
            QVERIFY2(grades.contains(text) != s.fallsBack(), qPrintable(category + QStringLiteral(" / ") + text));
            ++checked;
        }
    }
    QCOMPARE(checked, 3 + 4 + 6 + 5 + 4 + 3 + 5 + 10 + 7 + 10 + 10);
}

// A teacher's level is paid the per diem of its equivalent rank of the
// general scale (article 30): inside the country and abroad by the
// country's category, with that rank's daily transport.
void TestTodayTables::teachersTakeTheirEquivalentRanksPerDiem()
{
    const std::optional<model::Selection> level =
        chosen(cat::code::EducationGroup, QStringLiteral("معلم متقدم"), QStringLiteral("المستوى الرابع")); // rank 11
    const std::optional<model::Selection> rank11 =
        chosen(cat::code::GeneralGroup, QStringLiteral("موظف رسمي"), QStringLiteral("المرتبة الحادية عشر"));
    QVERIFY(level && rank11);
    for (const auto abroad : {editions::CountryCategory::C, editions::CountryCategory::Highest}) {
        const auto teacher = model::perDiemRates(model::stepModel(*level), abroad);
        const auto civil = model::perDiemRates(model::stepModel(*rank11), abroad);
        QVERIFY(teacher && civil);
        QCOMPARE(teacher->domesticPerDiem, QStringLiteral("600"));
        QCOMPARE(teacher->externalPerDiem, civil->externalPerDiem);
        QCOMPARE(teacher->domesticTransport, civil->domesticTransport);
        QCOMPARE(teacher->externalTransport, civil->externalTransport);
    }
    QCOMPARE(model::stepModel(*level).figures->transport, 900.0);
}

QTEST_APPLESS_MAIN(TestTodayTables)
#include "tst_core_today_tables.moc"
