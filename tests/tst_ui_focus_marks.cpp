// The keyboard's focus is plain to see in the windows' lists, tables, fields,
// drop-down lists and text boxes, and only there: each control is drawn with the focus
// and without it, and the frame two pixels wide inside the focused row,
// cell or control must be there whole in the first picture and not at all
// in the second. On a chosen row, filled with the highlight, the frame is in
// the chosen row's text colour, since the highlight would not show on it.

#include "form1_driver.h"

#include "ui/controls/messages.h"
#include "ui/further_scales/form3.h"
#include "ui/plan/plan_window.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

// The share of the pixels of the band two pixels wide just inside `area`
// that are `colour`.
double shareOfBand(const QImage &image, const QRect &area, const QColor &colour)
{
    constexpr int tolerance = 8;
    qsizetype all = 0, matching = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool inBand = x < area.left() + 2 || x > area.right() - 2 || y < area.top() + 2
                                || y > area.bottom() - 2;
            if (!inBand)
                continue;
            ++all;
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) <= tolerance && qAbs(pixel.green() - colour.green()) <= tolerance
                && qAbs(pixel.blue() - colour.blue()) <= tolerance)
                ++matching;
        }
    return all ? double(matching) / double(all) : 0;
}

} // namespace

class TestFocusMarks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void focusIsMarkedOnlyWhereItIs_data();
    void focusIsMarkedOnlyWhereItIs();

private:
    std::unique_ptr<Form1> m_window;
};

void TestFocusMarks::init()
{
    messages::setResponder([](messages::Kind, const QString &) { return messages::Answer::Ok; });
    m_window = drive::openMainWindow(drive::in1448());
    QVERIFY(activate(m_window.get()));
}

void TestFocusMarks::cleanup()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<FormPlan *>(top) || qobject_cast<Form3 *>(top))
            delete top;
    m_window.reset();
    messages::setResponder({});
}

void TestFocusMarks::focusIsMarkedOnlyWhereItIs_data()
{
    // The window: the main one, the planner or the further scales.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");

    QTest::newRow("the step table's net column, on its chosen row") << "Form1" << "List3(2)";
    QTest::newRow("a selection list") << "Form1" << "Combo2";
    QTest::newRow("the plan's table, on a cell of its chosen year") << "FormPlan" << "PlanTable";
    QTest::newRow("a further-scales list, on its own paper") << "Form3" << "listR3";
    QTest::newRow("a number field") << "Form1" << "Text8";
    QTest::newRow("a number field of the planner") << "FormPlan" << "PlanYears";
    QTest::newRow("the special allowances' text") << "Form1" << "Text1";
    QTest::newRow("a drop-down list") << "Form1" << "ComboEdition";
}

void TestFocusMarks::focusIsMarkedOnlyWhereItIs()
{
    QFETCH(QString, window);
    QFETCH(QString, name);

    QWidget *shown = m_window.get();
    if (window == QStringLiteral("FormPlan")) {
        drive::click(control(shown, QStringLiteral("ImagePlan")));
        shown = openWindow<FormPlan>();
    } else if (window == QStringLiteral("Form3")) {
        drive::click(control(shown, QStringLiteral("Label30")));
        shown = openWindow<Form3>();
    }
    QVERIFY(activate(shown));
    if (name == QStringLiteral("Text1")) {
        drive::click(control(shown, QStringLiteral("Image2(1)")));
        QTRY_COMPARE(control<ui::Frame>(shown, QStringLiteral("Frame9"))->left(), 0.0);
    }
    QWidget *target = control(shown, name);
    QVERIFY(target && target->isVisible());

    // Where the mark lies in the control's picture, and in what colour.
    QRect marked = target->rect();
    QColor colour = target->palette().color(QPalette::Active, QPalette::Highlight);
    if (auto *text = qobject_cast<QPlainTextEdit *>(target))
        marked = text->viewport()->geometry();
    if (auto *view = qobject_cast<QAbstractItemView *>(target)) {
        const QModelIndex current = view->model()->index(2, 1 % view->model()->columnCount());
        view->setCurrentIndex(current);
        view->scrollTo(current);
        QVERIFY(view->selectionModel()->isSelected(current));
        marked = view->visualRect(current).translated(view->viewport()->pos()).adjusted(1, 1, -1, -1);
        colour = target->palette().color(QPalette::Active, QPalette::HighlightedText);
    }

    target->clearFocus();
    QTRY_VERIFY(!target->hasFocus());
    const QImage unfocused = target->grab().toImage();
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    const QImage focused = target->grab().toImage();

    QCOMPARE(shareOfBand(focused, marked, colour), 1.0);
    const double without = shareOfBand(unfocused, marked, colour);
    QVERIFY2(without < 0.05, qPrintable(QString::number(without)));
}

TARVELO_UI_TEST_MAIN(TestFocusMarks)
#include "tst_ui_focus_marks.moc"
