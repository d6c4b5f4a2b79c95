// Tables as they leave the program: the CSV file, the clipboard's text, the
// lines that say where a table comes from, the proposed file name, and the
// pages of a table laid out for paper, the step table's on the scale's own
// page.

#include "plan_positions.h"

#include "core/numbers/texts.h"
#include "core/output/page_measure.h"
#include "core/output/table_export.h"
#include "core/output/table_pages.h"
#include "core/plan/plan_tables.h"

#include <QTest>

#include <algorithm>

namespace {

// The title begins with a blank, and the CSV and clipboard tests both expect that blank in the
// written line. An export that trimmed the title would fail there.
const QString Title = QStringLiteral(" سلم رواتب موظف رسمي (المرتبة الخامسة)");

exporting::Table smallTable()
{
    // The braces fill the table by position: title, header, rows, then the lines on where it comes
    // from. Figures are texts, so "4290.20" keeps its last zero on the way out.
    return {Title,
            {QStringLiteral("الدرجة"), QStringLiteral("الأساسي"), QStringLiteral("الصافي +15%")},
            {{QStringLiteral("01"), QStringLiteral("3670"), QStringLiteral("4290.20")},
             {QStringLiteral("02"), QStringLiteral("3900"), QStringLiteral("4559.10")}},
            {QStringLiteral("برنامج Tarvelo"), QStringLiteral("نسبة بدل غلاء المعيشة: 15%")}};
}

// A plan of `rows` years across `columns` columns, as wide as a career
// plan's: years, dates, a rank's name and figures of up to six digits.
exporting::Table planTable(int rows, int columns)
{
    // There are eleven headings, and a wider table starts over with them: at 40 columns the first
    // heading stands again in columns 11, 22 and 33, counted from 0. A search by text must
    // therefore take the first match, as pages() does.
    static const QStringList headings{
        QStringLiteral("السنة"),        QStringLiteral("1 محرم"),         QStringLiteral("الموافق"),
        QStringLiteral("المرتبة"),      QStringLiteral("الدرجة"),         QStringLiteral("الراتب الأساسي"),
        QStringLiteral("بدل النقل"),    QStringLiteral("حسم التقاعد"),    QStringLiteral("الصافي"),
        QStringLiteral("الصافي مع بدل غلاء المعيشة"), QStringLiteral("مجموع صافي السنة")};
    // Header and rows start empty and are filled below, while the single source line is set at
    // once, since pages() looks it up as about[0].
    exporting::Table table{QStringLiteral("التخطيط الوظيفي"), {}, {}, {QStringLiteral("برنامج Tarvelo")}};
    for (int c = 0; c < columns; ++c)
        table.header << headings.value(c % headings.size());
    for (int r = 0; r < rows; ++r) {
        // The first cell is a different year in each row, 1448, 1449 and so on. pages() tells the
        // rows apart by it, so a second row with the same year would weaken its check of order.
        QStringList row{QString::number(1448 + r)};
        const QStringList rest{QStringLiteral("%1/01/01").arg(1448 + r), QStringLiteral("2026/06/16"),
                               QStringLiteral("المرتبة الخامسة"), QStringLiteral("15"), QStringLiteral("12345.50"),
                               QStringLiteral("700"), QStringLiteral("1111.10"), QStringLiteral("11934.40"),
                               QStringLiteral("13786.22"), QStringLiteral("165432.18")};
        // Column 0 is the year already added, so column c takes text c - 1 of the ten in the list.
        // Column 10 gets the last one, 165432.18, and column 11 begins again with the date.
        for (int c = 1; c < columns; ++c)
            row << rest.value((c - 1) % rest.size());
        table.rows.push_back(row);
    }
    return table;
}

} // namespace

// Each slot whose name ends in _data fills a table of cases, and Qt Test runs the slot of the same
// name once for each row of it, with QFETCH reading the columns by name. The two remaining slots
// run once, on smallTable().
class TestCoreExport : public QObject
{
    Q_OBJECT

private slots:
    void csvCell_data();
    void csvCell();
    void csvHasOneHeaderRowThenRowsThenWhereItComesFrom();
    void tabSeparatedPastesAsCells();
    void aboutLines_data();
    void aboutLines();
    void proposedFileName_data();
    void proposedFileName();
    void pages_data();
    void pages();
    void stepTableOnTheScalesPage_data();
    void stepTableOnTheScalesPage();
};

void TestCoreExport::csvCell_data()
{
    // The values streamed into a row must follow the order and the types of these columns. Plain
    // string literals are taken as UTF-8 and become QString.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");

    QTest::newRow("a figure stands bare") << "4290.20" << "4290.20";
    // The Arabic comma is another character than the separator, so it does not split the cell and
    // needs no quotes.
    QTest::newRow("Arabic with the Arabic comma stands bare") << "السلم: سلم 1426هـ، بتاريخ"
                                                              << "السلم: سلم 1426هـ، بتاريخ";
    QTest::newRow("a comma is quoted") << "1,725" << "\"1,725\"";
    // Each inner quote is written twice and the whole cell stands between two more. The word at
    // the end of the cell is therefore followed by three quotes: two for its own and one that
    // closes.
    QTest::newRow("a quote is doubled and quoted") << "المرتبة \"الخامسة\"" << "\"المرتبة \"\"الخامسة\"\"\"";
    QTest::newRow("a line break is quoted") << "سطر\r\nوسطر" << "\"سطر\r\nوسطر\"";
    QTest::newRow("an empty cell stays empty") << "" << "";
}

void TestCoreExport::csvCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, written);

    // The cell is tried as the first heading of a table without rows or source lines, with "x"
    // beside it to show where the cell ends.
    const QByteArray file = exporting::csv({QStringLiteral("t"), {cell, QStringLiteral("x")}, {}, {}});
    // mid(3) drops the three bytes of the byte order mark. A quoted cell may hold line breaks of
    // its own, so as many further lines are taken as the written cell has: none for "4290.20", one
    // for the cell with a break in it.
    QCOMPARE(QString::fromUtf8(file.mid(3)).section(QStringLiteral("\r\n"), 0, written.count(u'\n')),
             written + QStringLiteral(",x"));
}

void TestCoreExport::csvHasOneHeaderRowThenRowsThenWhereItComesFrom()
{
    const QByteArray file = exporting::csv(smallTable());
    // The file has to open with the UTF-8 byte order mark. This is checked first, because the
    // comparison below cuts three bytes off without looking at them.
    QVERIFY(file.startsWith("\xEF\xBB\xBF"));
    // Lines end in a carriage return and a line feed, the last one too. The title is not above the
    // header but after an empty line below the rows, followed by the source lines, so that the
    // header is the first row a reader of the file meets.
    QCOMPARE(QString::fromUtf8(file.mid(3)),
             QStringLiteral("الدرجة,الأساسي,الصافي +15%\r\n"
                            "01,3670,4290.20\r\n"
                            "02,3900,4559.10\r\n"
                            "\r\n"
                            " سلم رواتب موظف رسمي (المرتبة الخامسة)\r\n"
                            "برنامج Tarvelo\r\n"
                            "نسبة بدل غلاء المعيشة: 15%\r\n"));
}

void TestCoreExport::tabSeparatedPastesAsCells()
{
    exporting::Table table = smallTable();
    // A tab inside a cell would open a new cell when pasted, and a line break a new row. Both are
    // expected as one blank, the two characters of "\r\n" together giving one and not two.
    table.rows[1][0] = QStringLiteral("0\t2");
    table.about[0] = QStringLiteral("سطر\r\nوسطر");
    QCOMPARE(exporting::tabSeparated(table),
             QStringLiteral("الدرجة\tالأساسي\tالصافي +15%\n"
                            "01\t3670\t4290.20\n"
                            "0 2\t3900\t4559.10\n"
                            "\n"
                            " سلم رواتب موظف رسمي (المرتبة الخامسة)\n"
                            "سطر وسطر\n"
                            "نسبة بدل غلاء المعيشة: 15%\n"));
}

void TestCoreExport::aboutLines_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QStringList>("lines");

    // The program's name is read from the texts and not spelled out, so the expected line follows
    // a change of name.
    const QString program = QStringLiteral("برنامج ") + texts::programName();
    QTest::newRow("scales of 1426 with the rate in use")
        << "سلم 1426هـ" << "1431/01/24هـ" << "15%" << QDateTime(QDate(2026, 12, 16), QTime(9, 41))
        << QStringList{program, QStringLiteral("السلم: سلم 1426هـ، بتاريخ 1431/01/24هـ"),
                       QStringLiteral("تاريخ التصدير: 1448/07/07هـ الموافق 2026/12/16م"),
                       QStringLiteral("نسبة بدل غلاء المعيشة: 15%")};
    // An empty rate stands for a scale without the allowance, and the last line then says so
    // instead of showing a percentage. One minute before midnight the Hijri date is still the one
    // that belongs to the Gregorian day, 1446/01/01 for 2024/07/07.
    QTest::newRow("a scale without the allowance says so, late in the evening")
        << "سلم 1432هـ" << "1432/06/25هـ" << "" << QDateTime(QDate(2024, 7, 7), QTime(23, 59))
        << QStringList{program, QStringLiteral("السلم: سلم 1432هـ، بتاريخ 1432/06/25هـ"),
                       QStringLiteral("تاريخ التصدير: 1446/01/01هـ الموافق 2024/07/07م"),
                       QStringLiteral("بدل غلاء المعيشة: لا يوجد في سلم 1432هـ")};
}

void TestCoreExport::aboutLines()
{
    QFETCH(QString, scale);
    QFETCH(QString, date);
    QFETCH(QString, rate);
    QFETCH(QDateTime, at);
    QFETCH(QStringList, lines);

    // The four values fill the source by position, the same kind of value that plan::sourceOf
    // supplies in the step table's test. The whole list is compared, so the order of the lines
    // counts as well.
    QCOMPARE(exporting::aboutLines({scale, date, rate, at}), lines);
}

void TestCoreExport::proposedFileName_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");

    // The name is the text, a blank, the Hijri date with hyphens, a dot and the suffix. The day is
    // given as a Gregorian date and converted: 2026/12/16 becomes 1448-07-07.
    QTest::newRow("the grade and the Hijri date") << "سلم رواتب المرتبة الخامسة" << QDate(2026, 12, 16) << "csv"
                                                  << "سلم رواتب المرتبة الخامسة 1448-07-07.csv";
    // The dot is not doubled: "csv" and ".pdf" both end in a name with a single dot before the
    // suffix.
    QTest::newRow("a suffix given with its dot") << "التخطيط الوظيفي" << QDate(2024, 7, 7) << ".pdf"
                                                 << "التخطيط الوظيفي 1446-01-01.pdf";
    QTest::newRow("a slash, as in a date, cannot stand in a name")
        << "سلم رواتب 1432/06/25" << QDate(2026, 12, 16) << "csv" << "سلم رواتب 1432-06-25 1448-07-07.csv";
    // Eight characters are replaced here, each by a hyphen of its own. The slash has its own row
    // above.
    QTest::newRow("every character Windows reserves is replaced")
        << "a:b*c?d\"e<f>g|h\\i" << QDate(2026, 12, 16) << "csv" << "a-b-c-d-e-f-g-h-i 1448-07-07.csv";
    // Two blanks within the text become one and the blank at its end goes, so exactly one blank
    // stands before the date.
    QTest::newRow("spaces around a level's name are dropped") << "سلم رواتب  المستوى الخامس " << QDate(2026, 12, 16)
                                                              << "pdf" << "سلم رواتب المستوى الخامس 1448-07-07.pdf";
    QTest::newRow("a line break or a tab is a space") << "سلم\nرواتب\t" << QDate(2026, 12, 16) << "csv"
                                                     << "سلم رواتب 1448-07-07.csv";
}

void TestCoreExport::proposedFileName()
{
    QFETCH(QString, what);
    QFETCH(QDate, day);
    QFETCH(QString, suffix);
    QFETCH(QString, name);

    QCOMPARE(exporting::proposedFileName(what, day, suffix), name);
}

void TestCoreExport::pages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("landscape");

    QTest::newRow("a step table of 25 rows stands upright on one page") << 25 << 3 << 1 << false;
    QTest::newRow("a plan of 40 years in 11 columns goes across, on two pages") << 40 << 11 << 2 << true;
    QTest::newRow("a table of 200 rows takes as many pages as it needs") << 200 << 11 << 8 << true;
    // Without rows there is still one page, and its eleven headings alone are enough to lay it
    // across.
    QTest::newRow("a table with no rows keeps its title and header") << 0 << 11 << 1 << true;
    // Forty columns still have to fit on one page across. The margin check in pages() is what
    // forces them to be narrowed, as it adds each text's width to its distance from the right.
    QTest::newRow("a table too wide for any type has its columns narrowed") << 10 << 40 << 1 << true;
}

// Whatever the table, every row is laid once and in order under a header
// that every page repeats, columns run from the right, and nothing stands
// off the paper.
void TestCoreExport::pages()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, pages);
    QFETCH(bool, landscape);

    const exporting::Table table = planTable(rows, columns);
    const print::Document document = print::tablePages(table);
    QCOMPARE(int(document.pages.size()), pages);
    QCOMPARE(document.landscape, landscape);

    QStringList years;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        const std::vector<print::PageText> &page = document.pages[p];
        // The title is the first text of each page, not of the first page alone.
        QCOMPARE(page.front().text, table.title);
        const auto about = std::find_if(page.begin(), page.end(),
                                        [&](const print::PageText &t) { return t.text == table.about[0]; });
        // The source line has to be found on the first page and must be missing from the others.
        QCOMPARE(about != page.end(), p == 0);
        // The page number is the last text of a page, and a table that fits on one page is not
        // checked for one.
        if (pages > 1)
            QCOMPARE(page.back().text, QStringLiteral("صفحة %1 من %2").arg(p + 1).arg(pages));

        // The page is one flat list of texts, so the header is found by its first heading. The
        // other headings must follow it directly, which is what header + c relies on.
        const auto header = std::find_if(page.begin(), page.end(),
                                         [&](const print::PageText &t) { return t.text == table.header[0]; });
        QVERIFY(header != page.end());
        QVERIFY(header->bold);
        double right = 0;
        for (int c = 0; c < columns; ++c) {
            const print::PageText &heading = *(header + c);
            QCOMPARE(heading.text, table.header[c]);
            // Distances are measured from the right edge of the paper, so columns that run from
            // right to left have growing ones.
            QVERIFY2(heading.fromRightCm > right, qPrintable(heading.text));
            right = heading.fromRightCm;
        }
        // The loop moves a whole row at a time. It relies on the header being followed by complete
        // rows and then at most the page number, where it stops; source lines among the rows would
        // throw the stride off.
        for (auto cell = header + columns; cell != page.end(); cell += columns) {
            if (cell->text.startsWith(QStringLiteral("صفحة")))
                break;
            QVERIFY(cell->downCm > header->downCm);
            for (int c = 0; c < columns; ++c)
                QCOMPARE((cell + c)->fromRightCm, (header + c)->fromRightCm);
            years << cell->text;
        }

        // One and a half times the type size, turned from points into centimetres at 72 points to
        // 2.54 cm: 10 points give about 0.53 cm. The size is taken from the page's last text.
        const double pitch = [](double size) { return size * 1.5 * 2.54 / 72; }(page.back().pointSize);
        for (const print::PageText &text : page) {
            QVERIFY2(text.fromRightCm >= 1 && text.fromRightCm + text.widthCm <= document.widthCm() - 1,
                     qPrintable(text.text));
            QVERIFY2(text.downCm >= 1 && text.downCm + pitch <= document.heightCm() - 1, qPrintable(text.text));
        }
    }
    QStringList expected;
    for (const QStringList &row : table.rows)
        expected << row[0];
    // The years gathered over the pages must equal the first column of the table, so a row lost,
    // repeated or moved at a page break shows here. With no rows both lists are empty.
    QCOMPARE(years, expected);
}

void TestCoreExport::stepTableOnTheScalesPage_data()
{
    QTest::addColumn<model::Selection>("position");

    // This position is built by hand because two fields are set on it afterwards, the retirement
    // law and the day, which the source lines are then drawn from.
    model::Selection insured =
        on(editions::inForce(), cat::code::GeneralGroup, cat::code::CivilServants, 5, 1);
    insured.civilLaw = retirement::Law::SocialInsurance;
    insured.day = hijri::toGregorian(Today);
    QTest::newRow("a grade of 1426, the law unsaid") << civilServant(5, 1);
    QTest::newRow("today's grade under the social insurance law, its longest line") << insured;
    QTest::newRow("the longest scale, 25 steps of a teacher's level of 1426") << teacher(1, 1);
}

// The step table as the main window prints it and saves it as PDF, both
// through pagesOf: one upright page, laid as the scale has always been
// printed (the title at 1 cm, "الراتب" over the salaries, step i at i + 3 cm,
// columns 2, 4 and 6 cm from the right), and every line on where the
// figures come from on it whole, in order. Nothing overlaps, and everything
// keeps a centimetre from the bottom edge, the longest scale too, and the
// lines beside the steps from the left edge.
void TestCoreExport::stepTableOnTheScalesPage()
{
    QFETCH(model::Selection, position);

    exporting::Table table = plan::stepTable(model::stepModel(position));
    // The time of export is fixed, so the printed lines are the same on whichever day the test
    // runs.
    table.about = exporting::aboutLines(plan::sourceOf(position, QDateTime(QDate(2026, 12, 16), QTime(9, 41))));
    const print::Document document = print::pagesOf(table);
    QCOMPARE(document.pages.size(), std::size_t(1));
    QVERIFY(!document.landscape);
    const std::vector<print::PageText> &page = document.pages[0];

    struct Placed {
        QString text;
        double fromRight, down;
    };
    // The title, the three headings and then the cells row by row: the page must hold its texts in
    // this same order, since they are compared by index below.
    std::vector<Placed> expected{{table.title, 2, 1},
                                 {QStringLiteral("الدرجة"), 2, 2},
                                 {QStringLiteral("الراتب"), 4, 2},
                                 {table.header[2], 6, 2}};
    // Rows count from 0, so the first stands at 3 cm and the 25th, the last of the longest scale,
    // at 27 cm. Column c stands 2 + 2c cm from the right.
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        for (int c = 0; c < 3; ++c)
            expected.push_back({table.rows[i][c], 2.0 + 2 * c, double(i) + 3});
    // At least one source line must follow the table. Without this check the reading of
    // page[expected.size()] below could run past the end of the list.
    QVERIFY(page.size() > expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t) {
        QCOMPARE(page[t].text, expected[t].text);
        QCOMPARE(page[t].fromRightCm, expected[t].fromRight);
        QCOMPARE(page[t].downCm, expected[t].down);
    }
    QCOMPARE(page[0].pointSize, 16.0);
    QCOMPARE(page[1].pointSize, 14.0);

    // The about lines in one block, a line too long for it wrapped onto the
    // next, each line below the one before.
    QStringList about;
    for (std::size_t t = expected.size(); t < page.size(); ++t) {
        about << page[t].text;
        QCOMPARE(page[t].fromRightCm, page[expected.size()].fromRightCm);
        // The first source line is left out because the text before it is a cell of the last row,
        // which does not belong to this block.
        if (t > expected.size())
            QVERIFY(page[t].downCm > page[t - 1].downCm);
    }
    // A line wrapped at a blank gives its old text back when the pieces are joined with blanks, so
    // a word lost, repeated or moved shows here. The count below adds that two source lines were
    // not run together into one.
    QCOMPARE(about.join(u' '), table.about.join(u' '));
    QVERIFY(about.size() >= table.about.size());

    // Since distances run from the right edge, the limit called pageRight is the greatest distance
    // a text may reach, one centimetre short of the left edge.
    const double pageRight = document.widthCm() - 1, pageBottom = document.heightCm() - 1;
    // Each text as wide as its characters at most (page_measure.h).
    const auto left = [](const print::PageText &t) {
        return t.fromRightCm + double(t.text.size()) * print::characterCm(t.pointSize);
    };
    const auto bottom = [](const print::PageText &t) { return t.downCm + print::pitchCm(t.pointSize); };
    for (std::size_t a = 0; a < page.size(); ++a) {
        QVERIFY2(bottom(page[a]) <= pageBottom, qPrintable(page[a].text));
        if (a >= expected.size())
            QVERIFY2(left(page[a]) <= pageRight, qPrintable(page[a].text));
        for (std::size_t b = a + 1; b < page.size(); ++b) {
            // Two texts overlap when they share ground in both directions. Cells of one row share
            // their height but not their width, and cells of one column the reverse. The tiny
            // allowance lets a line begin exactly where the one above ends, despite rounding.
            const bool across = page[a].fromRightCm < left(page[b]) && page[b].fromRightCm < left(page[a]);
            const bool down = page[a].downCm < bottom(page[b]) - 1e-9 && page[b].downCm < bottom(page[a]) - 1e-9;
            QVERIFY2(!(across && down), qPrintable(page[a].text + QStringLiteral(" / ") + page[b].text));
        }
    }
}

// This main creates no application object, so what is tested here has to work without one. The moc
// file is included because the test class is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(TestCoreExport)
#include "tst_core_export.moc"
