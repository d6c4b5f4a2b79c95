// Every text of every window fits the box that shows it: the captions,
// figures and links, the captions of buttons, check boxes and frames, the
// entries of the drop-down lists and the rows of the lists, in each window,
// each panel and each variant of a panel, over the selections that change
// them. A list row too long for its list may be shortened with an ellipsis
// when resting the pointer on it shows it whole. ctest runs this at the
// program's own size and again at twice it (QT_SCALE_FACTOR=2), where the
// letters are drawn at another size and round otherwise.

#include "form1_driver.h"

#include "ui/dialogs/form2.h"
#include "ui/dialogs/form4.h"
#include "ui/dialogs/form5.h"
#include "ui/further_scales/form3.h"
#include "ui/plan/plan_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QToolTip>

#include <cmath>

using drive::clickRowAt;

namespace {

// The texts found too wide (or, wrapped, too high) for their boxes, each
// named once however many selections show it.
class Overflows
{
public:
    void add(const QWidget *widget, const QString &text, qreal needed, int room)
    {
        const QString line = QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                                 .arg(widget->objectName(), text)
                                 .arg(std::ceil(needed))
                                 .arg(room);
        if (!m_found.contains(line))
            m_found << line;
    }
    QStringList found() const { return m_found; }

private:
    QStringList m_found;
};

// A label shows its text on one line, or wrapped within its width.
void checkLabel(const QLabel *label, Overflows &overflows)
{
    if (label->text().isEmpty())
        return;
    if (label->wordWrap()) {
        const int height = label->heightForWidth(label->width());
        if (height > label->height())
            overflows.add(label, label->text(), height, label->height());
        return;
    }
    const int width = label->sizeHint().width();
    if (width > label->width())
        overflows.add(label, label->text(), width, label->width());
}

// A button's caption stands within the part of the button the style gives
// the caption: beside the box of a check box or option, inside the frame of
// a push button.
void checkButton(const QAbstractButton *button, Overflows &overflows)
{
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    const qreal needed = QFontMetricsF(button->font()).horizontalAdvance(text);
    if (needed > room)
        overflows.add(button, text, needed, room);
}

// A frame's title stands inside the frame.
void checkFrame(const QGroupBox *frame, Overflows &overflows)
{
    if (frame->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame->alignment();
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    if (!frame->rect().contains(title))
        overflows.add(frame, frame->title(), title.width(), frame->width());
}

// Any entry of a drop-down list may stand in its box.
void checkDropList(const QComboBox *list, Overflows &overflows)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.subControls = QStyle::SC_All;
    const int room =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    const QFontMetricsF metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const qreal needed = metrics.horizontalAdvance(list->itemText(i));
        if (needed > room)
            overflows.add(list, list->itemText(i), needed, room);
    }
}

// Hides a tooltip at once: QToolTip::hideText() lets it fade out, and one
// still showing would be taken for the next row's.
void hideToolTip()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel"))
            top->hide();
}

// The tooltip shown on resting the pointer on the row; empty for none.
QString rowToolTip(QListWidget *list, QListWidgetItem *item)
{
    hideToolTip();
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QHelpEvent rest(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &rest);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    hideToolTip();
    return shown;
}

// A row stands whole within the row's width, less the margins the list
// draws its rows with; a row too long for that shows whole as its tooltip.
void checkRows(QListWidget *list, Overflows &overflows)
{
    const QFontMetricsF metrics(list->font());
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        const int room = list->visualItemRect(item).width() - 2 * margin;
        const qreal needed = metrics.horizontalAdvance(item->text());
        if (needed > room && rowToolTip(list, item) != item->text())
            overflows.add(list, item->text(), needed, room);
    }
}

// Every control of the window the user can see, or would see on sliding
// its panel in; a control hidden on purpose (another variant of a panel)
// is left for the selection that shows it.
void check(QWidget *window, Overflows &overflows)
{
    // Guarded: a new tooltip, shown on the way as a child of the window,
    // deletes the one before.
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    const QList<QPointer<QWidget>> widgets(children.cbegin(), children.cend());
    for (QWidget *widget : widgets) {
        if (!widget || widget->window() != window || !drive::seenOrOnItsPanel(widget, window)
            || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A panel that has waited hidden since start-up takes its style as
        // it first shows; it is measured as it will look then.
        widget->ensurePolished();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, overflows);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, overflows);
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            checkFrame(frame, overflows);
        else if (const auto *dropList = qobject_cast<const QComboBox *>(widget))
            checkDropList(dropList, overflows);
        else if (auto *list = qobject_cast<QListWidget *>(widget))
            checkRows(list, overflows);
    }
}

// The visible top-level window with this design name, once it is on screen.
QWidget *openedWindow(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return QTest::qWaitForWindowExposed(top) ? top : nullptr;
    return nullptr;
}

} // namespace

class TestTextFits : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
    void noTwoRowsOfAListReadTheSame();

private:
    // Every grade of every category of every group, each calculator panel,
    // the special allowances open; every rate, with the net toggle on and
    // off.
    void walkMainWindow(Overflows &overflows);
    // Every grade of every category of every body.
    void walkFurtherScales(Overflows &overflows);
    // The planner with each note its dates give, in both calendars.
    void walkPlannerDates(Overflows &overflows);

    std::unique_ptr<Form1> m_main;
};

void TestTextFits::cleanup()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != m_main.get() && top->isWindow() && top->isVisible())
            top->close();
    m_main.reset();
    forgetAllButTheEdition(); // the edition the walk chose
}

void TestTextFits::walkMainWindow(Overflows &overflows)
{
    Form1 *window = m_main.get();
    auto *groups = control<ui::ListBox>(window, QStringLiteral("Combo3"));
    auto *categories = control<ui::ListBox>(window, QStringLiteral("Combo1"));
    auto *grades = control<ui::ListBox>(window, QStringLiteral("Combo2"));
    QVERIFY(groups && categories && grades);

    QMetaObject::invokeMethod(control(window, QStringLiteral("Image2(1)")), "clicked");
    for (int group = 0; group < groups->count(); ++group) {
        QVERIFY(clickRowAt(groups, group));
        for (int category = 0; category < categories->count(); ++category) {
            QVERIFY(clickRowAt(categories, category));
            for (int grade = 0; grade < grades->count(); ++grade) {
                grades->selectRow(grade);
                check(window, overflows);
            }
        }
    }

    // The rate and the net toggle name the headings that carry them.
    auto *rates = control<ui::DropList>(window, QStringLiteral("Combo12"));
    auto *net = control<QAbstractButton>(window, QStringLiteral("Check1"));
    QVERIFY(rates && net);
    for (int toggled = 0; toggled < 2; ++toggled) {
        for (int rate = 0; rate < rates->count(); ++rate) {
            rates->selectRow(rate);
            check(window, overflows);
        }
        net->click();
    }

    // Today's edition: every group, category and grade, its own names
    // included (the teachers' ranks, the prosecution's titles); the
    // civil servants' ranks with the per diem's country row, and the note
    // of a category it does not cover ("بند 105").
    control<ui::DropList>(window, QStringLiteral("ComboEdition"))->selectRow(1);
    for (int group = 0; group < groups->count(); ++group) {
        QVERIFY(clickRowAt(groups, group));
        for (int category = 0; category < categories->count(); ++category) {
            QVERIFY(clickRowAt(categories, category));
            for (int grade = 0; grade < grades->count(); ++grade) {
                grades->selectRow(grade);
                check(window, overflows);
            }
        }
    }
    QVERIFY(clickRowAt(groups, 0));
    QVERIFY(clickRowAt(categories, 0));
    QVERIFY(drive::seenOrOnItsPanel(control<ui::DropList>(window, QStringLiteral("ComboCountry")), window));
    QVERIFY(!control<ui::Label>(window, QStringLiteral("LabelEdition"))->isVisibleTo(window));
    QVERIFY(clickRowAt(categories, 3));
    QVERIFY(control<ui::Label>(window, QStringLiteral("LabelEdition"))->isVisibleTo(window));
    check(window, overflows);

    // The social insurance law names its share in the details' caption, at
    // its widest (10.5%) in a window started after July 2027.
    QVERIFY(clickRowAt(categories, 0));
    control<ui::DropList>(window, QStringLiteral("ComboRegime"))->selectRow(1);
    check(window, overflows);
    const std::unique_ptr<Form1> later = drive::openMainWindow(QDateTime(QDate(2027, 9, 1), QTime(9, 0)));
    control<ui::DropList>(later.get(), QStringLiteral("ComboEdition"))->selectRow(1);
    control<ui::DropList>(later.get(), QStringLiteral("ComboRegime"))->selectRow(1);
    QCOMPARE(control<ui::Label>(later.get(), QStringLiteral("Label2(17)"))->caption(),
             QStringLiteral("التأمينات 10.5% -"));
    check(later.get(), overflows);
}

void TestTextFits::walkFurtherScales(Overflows &overflows)
{
    drive::click(control(m_main.get(), QStringLiteral("Label30")));
    auto *form3 = qobject_cast<Form3 *>(openedWindow(QStringLiteral("Form3")));
    QVERIFY(form3);
    for (int body = 0; body < form3->listR1->count(); ++body) {
        form3->listR1->selectRow(body);
        for (int category = 0; category < form3->listR2->count(); ++category) {
            form3->listR2->selectRow(category);
            for (int grade = 0; grade < form3->listR3->count(); ++grade) {
                form3->listR3->selectRow(grade);
                check(form3, overflows);
            }
        }
    }
}

void TestTextFits::walkPlannerDates(Overflows &overflows)
{
    drive::click(control(m_main.get(), QStringLiteral("ImagePlan")));
    auto *planner = qobject_cast<FormPlan *>(openedWindow(QStringLiteral("FormPlan")));
    QVERIFY(planner);
    check(planner, overflows);
    // Every kind of note, with the longest month names; each date after
    // the other one it is held to.
    const QStringList notes{
        QStringLiteral("10/03"),       QStringLiteral("10/03/1"),    QStringLiteral("1446/09/01/"),
        QStringLiteral("14460"),       QStringLiteral("1446/13/01"), QStringLiteral("1446/06/31"),
        QStringLiteral("1446/11/31"),  QStringLiteral("2025/09/01"), QStringLiteral("1448/07/08"),
        QStringLiteral("0000/01/01"),
    };
    const std::pair<ui::Field *, QString> heldTo[] = {
        {planner->PlanHireDate, QStringLiteral("1440/01/01")},
        {planner->PlanBirthDate, QStringLiteral("1441/01/01")}, // after the appointment
        {planner->PlanBirthDate, QStringLiteral("1430/01/01")}, // 10 years old then
        {planner->PlanBirthDate, QStringLiteral("1425/01/02")}, // 14 years old then
        {planner->PlanBirthDate, QStringLiteral("1400/01/01")},
        {planner->PlanHireDate, QStringLiteral("1399/01/01")},  // before the birth
        {planner->PlanHireDate, QStringLiteral("1414/01/01")},  // 13 years old then
    };
    const auto eachField = [&](const QStringList &texts) {
        for (ui::Field *field : {planner->PlanBirthDate, planner->PlanHireDate}) {
            for (const QString &text : texts) {
                field->setValue(text);
                check(planner, overflows);
            }
            field->setValue(QString());
        }
    };
    eachField(notes);
    for (const auto &[field, text] : heldTo) {
        field->setValue(text);
        check(planner, overflows);
    }
    // The Gregorian choice, its month names and a Hijri year in it.
    planner->PlanBirthDate->setValue(QString());
    planner->PlanHireDate->setValue(QString());
    planner->PlanBirthCalendar->selectRow(1);
    planner->PlanHireCalendar->selectRow(1);
    eachField({QStringLiteral("1405/03/10"), QStringLiteral("2023/09/31"), QStringLiteral("2027/02/29"),
               QStringLiteral("1990/11/30"), QStringLiteral("2099/01/01")});
    planner->close();
}

void TestTextFits::everyTextFitsItsBox_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window :
         {"Form1", "Form3", "Form3 on today's edition", "Form2", "Form4", "Form4 on today's edition", "Form5",
          "FormPlan"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestTextFits::everyTextFitsItsBox()
{
    QFETCH(QString, window);
    Overflows overflows;
    m_main = drive::openMainWindow(drive::in1448());
    // The run at twice the size does draw at twice the size.
    QCOMPARE(m_main->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());

    if (window == QStringLiteral("Form1")) {
        walkMainWindow(overflows);
    } else if (window.startsWith(QStringLiteral("Form3"))) {
        // Today's edition brings notes and captions of its own.
        if (window != QStringLiteral("Form3"))
            control<ui::DropList>(m_main.get(), QStringLiteral("ComboEdition"))->selectRow(1);
        walkFurtherScales(overflows);
    } else if (window == QStringLiteral("Form2")) {
        drive::click(control(m_main.get(), QStringLiteral("Image4")));
        QWidget *about = openedWindow(window);
        QVERIFY(about);
        check(about, overflows);
    } else if (window.startsWith(QStringLiteral("Form4"))) {
        // Today's edition words some cells anew and adds a note.
        if (window != QStringLiteral("Form4"))
            control<ui::DropList>(m_main.get(), QStringLiteral("ComboEdition"))->selectRow(1);
        drive::click(control(m_main.get(), QStringLiteral("Label31")));
        QWidget *incentives = openedWindow(QStringLiteral("Form4"));
        QVERIFY(incentives);
        check(incentives, overflows);
        drive::click(control(incentives, QStringLiteral("tab_Image1(1)")));
        check(incentives, overflows);
    } else if (window == QStringLiteral("FormPlan")) {
        walkPlannerDates(overflows);
    } else {
        // The teachers' second level, whose dialog proposes the third.
        QVERIFY(drive::clickRow(control<ui::ListBox>(m_main.get(), QStringLiteral("Combo3")), drive::Education));
        QVERIFY(clickRowAt(control<ui::ListBox>(m_main.get(), QStringLiteral("Combo2")), 1));
        drive::click(control(m_main.get(), QStringLiteral("Command2")));
        QWidget *teacher = openedWindow(window);
        QVERIFY(teacher);
        check(teacher, overflows);
    }
    QVERIFY2(overflows.found().isEmpty(), qPrintable(overflows.found().join(QLatin1Char('\n'))));
}

// Two different entries of a list never read the same as the list shows
// them: an entry too long for its list keeps what tells it from the
// others, as the "(أ)" and "(ب)" that end the prosecution's titles under
// today's edition. Every list of the main window, over every group and
// category of both editions.
void TestTextFits::noTwoRowsOfAListReadTheSame()
{
    m_main = drive::openMainWindow(drive::in1448());
    Form1 *window = m_main.get();
    auto *groups = control<ui::ListBox>(window, QStringLiteral("Combo3"));
    auto *categories = control<ui::ListBox>(window, QStringLiteral("Combo1"));
    auto *editions = control<ui::DropList>(window, QStringLiteral("ComboEdition"));
    QVERIFY(groups && categories && editions);
    const QList<ui::ListBox *> lists = window->findChildren<ui::ListBox *>();
    QVERIFY(lists.size() >= 6);

    QStringList alike;
    int shortened = 0;
    for (int edition = 0; edition < 2; ++edition) {
        editions->selectRow(edition);
        for (int group = 0; group < groups->count(); ++group) {
            QVERIFY(clickRowAt(groups, group));
            for (int category = 0; category < categories->count(); ++category) {
                QVERIFY(clickRowAt(categories, category));
                for (const ui::ListBox *list : lists) {
                    QHash<QString, QString> entryShownAs;
                    for (int row = 0; row < list->count(); ++row) {
                        const QString entry = list->entryText(row);
                        const QString shown = list->shownText(row);
                        if (shown != entry)
                            ++shortened;
                        const QString other = entryShownAs.value(shown, entry);
                        if (other != entry)
                            alike << QStringLiteral("%1: \"%2\" and \"%3\" both read \"%4\"")
                                         .arg(list->objectName(), other, entry, shown);
                        entryShownAs.insert(shown, entry);
                    }
                }
            }
        }
    }
    alike.removeDuplicates();
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join(u'\n')));
    // The walk met entries too long for their lists, the case that counts.
    QVERIFY(shortened > 0);
}

TARVELO_UI_TEST_MAIN(TestTextFits)
#include "tst_ui_text_fits.moc"
