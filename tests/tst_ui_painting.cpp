// The controls that draw in a quicker way of their own (a figure's caption,
// a list's rows, a frame, a table's cell) must look as Qt draws them: each is drawn beside
// Qt's own drawing of the same thing, set up alike, and the pictures are
// compared pixel for pixel. What they keep from one drawing to the next (a
// row's layout, a frame's border) must follow every change: one drawn and
// then changed draws as one built that way at once.

#include "ui_support.h"

#include "ui/controls/cell_painter.h"
#include "ui/controls/controls.h"
#include "ui/controls/twips.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <array>
#include <functional>
#include <memory>

namespace {

// Applied alike to the program's control and to Qt's widget.
using LabelChange = std::function<void(QLabel *)>;
using ListChange = std::function<void(ui::ListBox *)>;
using FrameChange = std::function<void(QGroupBox *)>;

// A window to show the widgets in, right to left as the program's are.
std::unique_ptr<QWidget> newWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(720, 320);
    return window;
}

QImage picture(QWidget *widget)
{
    return widget->grab().toImage();
}

// The part of `widget` in `part` repainted alone, as when a figure inside it
// changes.
QImage repainted(QWidget *widget, const QRect &part)
{
    QPixmap paper(part.size());
    paper.fill(Qt::magenta);
    widget->render(&paper, QPoint(), QRegion(part));
    return paper.toImage();
}

// How many pixels of two pictures of one size differ by more than
// `tolerance` in a channel; all of them if the sizes differ.
qsizetype pixelsApart(const QImage &a, const QImage &b, int tolerance)
{
    if (a.size() != b.size())
        return qsizetype(a.width()) * a.height() + 1;
    qsizetype apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                || qAbs(qBlue(p) - qBlue(q)) > tolerance || qAbs(qAlpha(p) - qAlpha(q)) > tolerance)
                ++apart;
        }
    return apart;
}

const QString Wide = QStringLiteral("نسبة من أول مربوط الدرجة الأولى للمرتبة الخامسة عشرة مع العلاوة");

} // namespace

Q_DECLARE_METATYPE(LabelChange)
Q_DECLARE_METATYPE(ListChange)
Q_DECLARE_METATYPE(FrameChange)

class TestPainting : public QObject
{
    Q_OBJECT
private slots:
    void figureCaptionsDrawAsQtLabels_data();
    void figureCaptionsDrawAsQtLabels();
    void listRowsDrawAsTheStyleDraws_data();
    void listRowsDrawAsTheStyleDraws();
    void framesDrawAsQtGroupBoxes_data();
    void framesDrawAsQtGroupBoxes();
    void cellTextsRunInTheirOwnDirection_data();
    void cellTextsRunInTheirOwnDirection();
};

void TestPainting::figureCaptionsDrawAsQtLabels_data()
{
    QTest::addColumn<LabelChange>("setUp");
    QTest::addColumn<QString>("caption");
    const LabelChange none = [](QLabel *) {};
    QTest::newRow("digits at the right") << none << QStringLiteral("12,345.67");
    QTest::newRow("Arabic and digits, centred") << LabelChange([](QLabel *label) {
        label->setAlignment(Qt::AlignCenter);
    }) << QStringLiteral("الأساسي 3670");
    QTest::newRow("left aligned, held left in a right-to-left window") << LabelChange([](QLabel *label) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    }) << QStringLiteral("3670");
    QTest::newRow("framed, with a margin and the frame's own indent") << LabelChange([](QLabel *label) {
        label->setFrameShape(QFrame::Box);
        label->setMargin(3);
    }) << QStringLiteral("3670");
    QTest::newRow("an indent of its own, top aligned") << LabelChange([](QLabel *label) {
        label->setIndent(12);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }) << QStringLiteral("3670");
    QTest::newRow("wrapped over lines") << LabelChange([](QLabel *label) { label->setWordWrap(true); }) << Wide;
    QTest::newRow("under a style sheet, as a further-scales value") << LabelChange([](QLabel *label) {
        label->setStyleSheet(QStringLiteral("QLabel { color: #0000c0; background: #f1f4fc; }"));
    }) << QStringLiteral("4,525");
    QTest::newRow("disabled") << LabelChange([](QLabel *label) { label->setEnabled(false); })
                              << QStringLiteral("3670");
}

// A figure takes the focus, and Qt's label would then draw it through a
// text document; it draws as a label without the focus draws.
void TestPainting::figureCaptionsDrawAsQtLabels()
{
    QFETCH(LabelChange, setUp);
    QFETCH(QString, caption);
    const auto window = newWindow();
    auto *figure = new ui::Label(window.get(), QStringLiteral("figure"), QStringLiteral("0"));
    figure->makeFigure({QStringLiteral("الأساسي")});
    auto *qt = new QLabel(QStringLiteral("0"), window.get());
    qt->setFocusPolicy(Qt::NoFocus);
    for (QLabel *label : {static_cast<QLabel *>(figure), qt}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setUp(label);
    }
    figure->setGeometry(10, 10, 240, 60);
    qt->setGeometry(10, 90, 240, 60);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(picture(figure), picture(qt));

    // The caption as it changes at every recomputation.
    figure->setCaption(caption);
    qt->setText(caption);
    QCOMPARE(picture(figure), picture(qt));
}

void TestPainting::listRowsDrawAsTheStyleDraws_data()
{
    QTest::addColumn<ListChange>("setUp");
    QTest::addColumn<ListChange>("change");
    // Rows centred, or in a left-to-right list, stand at the fraction of a
    // pixel where their text's width puts them, and the style rounds that
    // to a whole pixel: they may lie a shade aside of the style's.
    QTest::addColumn<bool>("asTheStyle");
    const ListChange none = [](ui::ListBox *) {};
    const ListChange centred = [](ui::ListBox *list) { list->setEntryAlignment(Qt::AlignCenter); };
    QTest::newRow("rows at the right, one chosen") << none << none << true;
    QTest::newRow("centred rows") << centred << none << false;
    QTest::newRow("a row too wide, shortened") << ListChange([](ui::ListBox *list) { list->addEntry(Wide); })
                                               << none << true;
    QTest::newRow("a shortened row once the list narrows") << ListChange([](ui::ListBox *list) {
        list->addEntry(Wide.left(30));
    }) << ListChange([](ui::ListBox *list) { list->resize(list->width() / 2, list->height()); }) << true;
    QTest::newRow("a shortened row once the list widens") << ListChange([](ui::ListBox *list) {
        list->addEntry(Wide);
    }) << ListChange([](ui::ListBox *list) { list->resize(list->width() + 200, list->height()); }) << true;
    QTest::newRow("centred rows once the font changes") << centred << ListChange([](ui::ListBox *list) {
        QFont bold = list->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() + 2);
        list->setFont(bold);
    }) << false;
    QTest::newRow("the list turns left to right") << none << ListChange([](ui::ListBox *list) {
        list->setLayoutDirection(Qt::LeftToRight);
    }) << false;
    QTest::newRow("the list is refilled, as the cascade refills it") << none << ListChange([](ui::ListBox *list) {
        list->clearEntries();
        for (int step = 1; step <= 15; ++step)
            list->addEntry(QStringLiteral("%1    %2").arg(step).arg(3000 + 155 * step), step);
        list->selectRow(4);
    }) << true;
    // The row with the focus carries the program's mark, not the style's.
    QTest::newRow("the list with the focus") << none << ListChange([](ui::ListBox *list) { list->setFocus(); })
                                             << false;
    QTest::newRow("the list disabled") << none << ListChange([](ui::ListBox *list) { list->setEnabled(false); })
                                       << true;
}

// A list drawn once, so that its rows' layouts are kept, and then changed,
// draws as a list built that way at once; and, with rows at the right as
// most lists have them, as the style's own delegate draws it.
void TestPainting::listRowsDrawAsTheStyleDraws()
{
    QFETCH(ListChange, setUp);
    QFETCH(ListChange, change);
    QFETCH(bool, asTheStyle);
    const auto window = newWindow();
    const auto newList = [&](int left) {
        auto *list = new ui::ListBox(window.get(), QStringLiteral("list"));
        list->setGeometry(left, 10, 240, 280);
        setUp(list);
        for (const char16_t *text : {u"الإداري", u"التعليمي", u"الصحي", u"المستخدمين", u"12"})
            list->addEntry(QString::fromUtf16(text));
        list->selectRow(1);
        list->show();
        return list;
    };
    ui::ListBox *drawn = newList(10);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The window gives its list the focus as it comes up; the list has it
    // only where the change gives it.
    drawn->clearFocus();
    picture(drawn);
    change(drawn);
    QCoreApplication::processEvents();
    const QImage kept = picture(drawn);
    const bool focused = drawn->hasFocus();

    ui::ListBox *fresh = newList(260);
    change(fresh);
    if (focused)
        fresh->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(kept, picture(fresh));

    if (asTheStyle) {
        fresh->setItemDelegate(new QStyledItemDelegate(fresh));
        QCOMPARE(kept, picture(fresh));
    }
}

void TestPainting::framesDrawAsQtGroupBoxes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<FrameChange>("change");
    const FrameChange none = [](QGroupBox *) {};
    const QString title = QStringLiteral("تفاصيل الدرجة المحددة");
    QTest::newRow("titled") << title << none;
    QTest::newRow("untitled") << QString() << none;
    QTest::newRow("the title changes") << title << FrameChange([](QGroupBox *frame) {
        frame->setTitle(QStringLiteral("حسم"));
    });
    QTest::newRow("a title comes to an untitled frame") << QString() << FrameChange([](QGroupBox *frame) {
        frame->setTitle(QStringLiteral("إضافة"));
    });
    QTest::newRow("the frame is resized") << title << FrameChange([](QGroupBox *frame) {
        frame->resize(frame->width() - 90, frame->height() + 40);
    });
    QTest::newRow("the font changes") << title << FrameChange([](QGroupBox *frame) {
        QFont bold = frame->font();
        bold.setBold(true);
        frame->setFont(bold);
    });
    QTest::newRow("the frame is disabled") << title << FrameChange([](QGroupBox *frame) {
        frame->setEnabled(false);
    });
    QTest::newRow("under a style sheet, as the further-scales groups") << title << FrameChange([](QGroupBox *frame) {
        frame->setStyleSheet(QStringLiteral("QGroupBox { background: #effbe3; }"));
    });
}

// A frame drawn once, so that its border is kept, and then changed, draws
// as a frame built that way at once, and nearly as Qt's group box: the
// kept border's translucent lines, laid on the window through the kept
// picture, may come out a step lighter in one channel. Each part a figure
// inside it repaints alone, across the title, the border or neither, is
// that part of the whole.
void TestPainting::framesDrawAsQtGroupBoxes()
{
    QFETCH(QString, title);
    QFETCH(FrameChange, change);
    const auto window = newWindow();
    const auto newFrame = [&](double top) {
        auto *frame = new ui::Frame(window.get(), QStringLiteral("frame"), title, 150, top, 3600, 1950);
        frame->show();
        return frame;
    };
    ui::Frame *drawn = newFrame(150);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    picture(drawn);
    change(drawn);
    QCoreApplication::processEvents();
    const QImage kept = picture(drawn);

    ui::Frame *fresh = newFrame(2400);
    change(fresh);
    QCoreApplication::processEvents();
    QCOMPARE(kept, picture(fresh));

    auto *qt = new QGroupBox(title, window.get());
    qt->setGeometry(ui::twipsRect(3900, 150, 3600, 1950));
    change(qt);
    qt->show();
    QCoreApplication::processEvents();
    QCOMPARE(pixelsApart(kept, picture(qt), 1), 0);

    for (const QRect &part : {QRect(40, 60, 60, 30), QRect(drawn->width() - 70, 0, 50, 20), QRect(0, 80, 30, 40)})
        QCOMPARE(repainted(drawn, part), repainted(drawn, drawn->rect()).copy(part));
}

// A table's cell lays its text out in the text's own direction, as a
// figure's caption does, not the window's: in a right-to-left table a
// figure below zero keeps its minus at the left, the cell drawn as the same
// cell of a left-to-right table.
void TestPainting::cellTextsRunInTheirOwnDirection_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a difference below zero") << QStringLiteral("-5735");
    QTest::newRow("a Gregorian date") << QStringLiteral("2026/06/16");
    QTest::newRow("Arabic") << QStringLiteral("المرتبة الخامسة");
}

void TestPainting::cellTextsRunInTheirOwnDirection()
{
    QFETCH(QString, text);
    const auto window = newWindow();
    std::array<QTableWidget *, 2> tables{};
    for (std::size_t i = 0; i < tables.size(); ++i) {
        auto *table = new QTableWidget(1, 1, window.get());
        ui::setUpFigureTable(table, QStringLiteral("جدول"));
        table->horizontalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(0, 0, item);
        table->setGeometry(10, 10 + 100 * int(i), 240, 60);
        tables[i] = table;
    }
    tables[1]->setLayoutDirection(Qt::LeftToRight);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto cell = [](QTableWidget *table) {
        return table->viewport()->grab(table->visualRect(table->model()->index(0, 0))).toImage();
    };
    QCOMPARE(cell(tables[0]), cell(tables[1]));
}

TARVELO_UI_TEST_MAIN(TestPainting)
#include "tst_ui_painting.moc"
