// Saves pictures of the windows as a user sees them, for the README and for
// looking at a change: tarvelo_screenshots <folder>. With --zoom <percent>
// after the folder, only the planner, About, the further scales and the
// incentives at that size, as they open on the screen the program runs on.

#include "modal_answers.h"

#include "ui/main/form1.h"
#include "ui/controls/appearance.h"
#include "ui/controls/controls.h"
#include "ui/controls/messages.h"
#include "ui/controls/zoom.h"
#include "ui/session/remembered.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QHelpEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

static void save(QWidget &window, const QString &folder, const QString &name)
{
    // The picture is read back from the screen, so it shows exactly what the
    // X server drew.
    QTest::qWait(150);
    window.screen()->grabWindow(window.winId()).save(QDir(folder).filePath(name));
}

// A tooltip as the user sees it on resting the pointer at `at` (inside
// `widget`): the part of the screen around the widget and its tooltip.
static void saveToolTip(QWidget *widget, const QPoint &at, const QString &folder, const QString &name)
{
    // The pointer rests there, as when hovering; a pointer elsewhere would
    // leave the widget and close the tooltip.
    const QPoint global = widget->mapToGlobal(at);
    QCursor::setPos(global);
    QTest::qWait(100);
    QHelpEvent hover(QEvent::ToolTip, at, global);
    QCoreApplication::sendEvent(widget, &hover);
    QTest::qWait(400);
    if (!QToolTip::isVisible())
        qWarning("the tooltip of %s did not show", qPrintable(name));
    QRect area(global, QSize(1, 1));
    area |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            area |= top->geometry();
    area = area.adjusted(-60, -30, 60, 30) & widget->screen()->geometry();
    widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(QDir(folder).filePath(name));
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000))
        qWarning("the tooltip of %s stayed", qPrintable(name));
}

static void saveToolTip(QWidget *figure, const QString &folder, const QString &name)
{
    saveToolTip(figure, figure->rect().center(), folder, name);
}

// Brings the calculator panel up and waits until it has slid in.
static void showPanel(Form1 &window, int panel)
{
    window.findChild<QPushButton *>(QStringLiteral("Option1(%1)").arg(panel))->click();
    QTest::qWait(400);
}

// Tooltips of a few figures of the main window, each after a recomputation.
static void saveMainToolTips(Form1 &window, const QString &folder)
{
    const auto field = [&window](const QString &name) { return window.findChild<ui::Field *>(name); };
    const auto label = [&window](const QString &name) { return window.findChild<ui::Label *>(name); };

    showPanel(window, 7);
    field(QStringLiteral("Text6"))->setValue(QStringLiteral("10000"));
    field(QStringLiteral("Text5"))->setValue(QStringLiteral("40"));
    saveToolTip(label(QStringLiteral("Label36")), folder, QStringLiteral("tooltip-leave.png"));

    saveToolTip(label(QStringLiteral("Label2(18)")), folder, QStringLiteral("tooltip-details-net.png"));
    auto *net = window.findChild<QListWidget *>(QStringLiteral("List3(2)"));
    net->setCurrentRow(3);
    QListWidgetItem *row = net->currentItem();
    saveToolTip(net->viewport(), net->visualItemRect(row).center(), folder, QStringLiteral("tooltip-step-net.png"));

    showPanel(window, 6);
    field(QStringLiteral("TextHsab(3)"))->setValue(QStringLiteral("10"));
    field(QStringLiteral("TextHsab(4)"))->setValue(QStringLiteral("20"));
    field(QStringLiteral("TextHsab(6)"))->setValue(QStringLiteral("5000"));
    saveToolTip(field(QStringLiteral("TextHsab(11)")), folder, QStringLiteral("tooltip-additions-negative.png"));
    for (int i : {3, 4, 6})
        field(QStringLiteral("TextHsab(%1)").arg(i))->setValue(QStringLiteral("0"));

    // The officers, 7 years and 3 months of service: ten salaries, two a
    // year beyond five, the months, and their sum.
    auto *groups = window.findChild<QListWidget *>(QStringLiteral("Combo3"));
    groups->setCurrentItem(groups->findItems(QStringLiteral("العسكري"), Qt::MatchExactly).value(0));
    showPanel(window, 1);
    window.findChild<ui::DropList *>(QStringLiteral("Combo5"))->selectText(QStringLiteral("7"));
    window.findChild<ui::DropList *>(QStringLiteral("Combo9"))->selectText(QStringLiteral("3"));
    saveToolTip(label(QStringLiteral("Label5")), folder, QStringLiteral("tooltip-settlement-military.png"));
    groups->setCurrentRow(0);

    // A worker who resigned after 7 years and 6 months, with 10 leave days.
    auto *category = window.findChild<QListWidget *>(QStringLiteral("Combo1"));
    for (int i = 0; i < category->count(); ++i)
        if (category->item(i)->text().contains(QStringLiteral("عم")))
            category->setCurrentRow(i);
    showPanel(window, 4);
    field(QStringLiteral("Text05"))->setValue(QStringLiteral("7"));
    field(QStringLiteral("Text04"))->setValue(QStringLiteral("6"));
    field(QStringLiteral("Text10"))->setValue(QStringLiteral("10"));
    saveToolTip(label(QStringLiteral("Label028")), folder, QStringLiteral("tooltip-workers.png"));
    category->setCurrentRow(0);
    showPanel(window, 3);
}

// The step table's menu, and the dialogs its entries open: the save dialog
// and, after the question, the print preview.
static void saveStepTableOutput(Form1 &window, const QString &folder)
{
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List3(1)"));
    const QPoint at = list->viewport()->rect().center();
    QContextMenuEvent ask(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &ask);
    QTest::qWait(300);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) {
        qWarning("the step table's menu did not open");
        return;
    }
    QRect area = menu->geometry() | QRect(list->mapToGlobal(QPoint(0, 0)), list->size());
    area = area.adjusted(-40, -40, 40, 40) & window.screen()->geometry();
    window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QDir(folder).filePath(QStringLiteral("step-table-menu.png")));
    QAction *save = nullptr;
    for (QAction *action : menu->actions())
        if (action->objectName() == QStringLiteral("SaveTable"))
            save = action;
    menu->close();

    const auto grabbed = [folder](const QString &name) {
        return [folder, name](QDialog *dialog) {
            QTest::qWait(400);
            dialog->grab().save(QDir(folder).filePath(name));
            dialog->reject();
        };
    };
    {
        const ModalAnswers answers({{QStringLiteral("SaveDialog"), grabbed(QStringLiteral("save-dialog.png"))}});
        if (save)
            save->trigger();
    }
    messages::setResponder([](messages::Kind, const QString &) { return messages::Answer::Yes; });
    {
        const ModalAnswers answers({{QStringLiteral("PrintPreview"), grabbed(QStringLiteral("print-preview.png"))}});
        window.findChild<QWidget *>(QStringLiteral("Image5"))->setFocus();
        QTest::keyClick(window.findChild<QWidget *>(QStringLiteral("Image5")), Qt::Key_Space);
    }
    messages::setResponder({});
}

// The planner (rank 5 step 3, 12 years of service, a promotion ticked in
// the third year), About, the further scales and the incentives, opened at
// `percent` from the main window.
// The top-level window of this name once shown, or null.
static QWidget *openedWindow(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return QTest::qWaitForWindowExposed(top) ? top : nullptr;
    return nullptr;
}

// The career planner opened on rank 5 step 3 with 12 years of service.
static QWidget *plannerOfRank5Step3(Form1 &window)
{
    window.findChild<QListWidget *>(QStringLiteral("Combo2"))->setCurrentRow(4);
    window.findChild<QListWidget *>(QStringLiteral("List3(0)"))->setCurrentRow(2);
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("ImagePlan")), Qt::LeftButton);
    QWidget *planner = openedWindow(QStringLiteral("FormPlan"));
    if (planner)
        planner->findChild<ui::Field *>(QStringLiteral("PlanServiceYears"))->setValue(QStringLiteral("12"));
    return planner;
}

static int saveZoomed(Form1 &window, int percent, const QString &folder)
{
    QWidget *planner = plannerOfRank5Step3(window);
    if (!planner)
        return 1;
    QAbstractItemModel *rows = planner->findChild<QTableView *>(QStringLiteral("PlanTable"))->model();
    rows->setData(rows->index(2, rows->columnCount() - 1), Qt::Checked, Qt::CheckStateRole);
    save(*planner, folder, QStringLiteral("planner-%1.png").arg(percent));
    planner->close();
    // About, the further scales and the incentives, each opened from its
    // picture or link and closed again.
    const struct {
        const char *opener, *window, *picture;
    } windows[] = {{"Image4", "Form2", "about"}, {"Image8", "Form3", "further-scales"}, {"Label31", "Form4", "incentives"}};
    for (const auto &w : windows) {
        QTest::mouseClick(window.findChild<QWidget *>(QString::fromLatin1(w.opener)), Qt::LeftButton);
        QWidget *opened = openedWindow(QString::fromLatin1(w.window));
        if (!opened)
            return 1;
        save(*opened, folder, QStringLiteral("%1-%2.png").arg(QString::fromLatin1(w.picture)).arg(percent));
        opened->close();
    }
    // The social insurance law's deduction explained, its lines within the
    // screen.
    window.findChild<ui::DropList *>(QStringLiteral("ComboRegime"))->selectRow(1);
    QTest::qWait(200);
    saveToolTip(window.findChild<ui::Label *>(QStringLiteral("Label2(8)")), folder,
                QStringLiteral("tooltip-social-insurance-%1.png").arg(percent));
    window.findChild<ui::DropList *>(QStringLiteral("ComboRegime"))->selectRow(0);
    return 0;
}

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true); // the pictures start as a first start does
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::zoom::watchKeys(app);
    remembered::forgetAll();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    const QStringList arguments = app.arguments();
    const qsizetype zoomAt = arguments.indexOf(QStringLiteral("--zoom"));
    if (zoomAt > 0 && zoomAt + 1 < arguments.size())
        ui::zoom::setPercent(arguments[zoomAt + 1].toInt());

    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (zoomAt > 0)
        return saveZoomed(window, ui::zoom::percent(), folder);
    save(window, folder, QStringLiteral("main-window.png"));

    // The social insurance law chosen, with its pension.
    window.findChild<ui::DropList *>(QStringLiteral("ComboRegime"))->selectRow(1);
    showPanel(window, 2);
    save(window, folder, QStringLiteral("main-window-social-insurance.png"));
    window.findChild<ui::DropList *>(QStringLiteral("ComboRegime"))->selectRow(0);
    showPanel(window, 3);

    // A teacher's rank of 1441 on today's tables: "معلم ممارس", its second
    // level, step 4.
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(1);
    window.findChild<QListWidget *>(QStringLiteral("Combo1"))->setCurrentRow(1);
    window.findChild<QListWidget *>(QStringLiteral("Combo2"))->setCurrentRow(1);
    window.findChild<QListWidget *>(QStringLiteral("List3(0)"))->setCurrentRow(3);
    QTest::qWait(200);
    save(window, folder, QStringLiteral("main-window-teacher.png"));
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(0);

    for (int panel = 0; panel < 8; ++panel) {
        auto *button = window.findChild<QPushButton *>(QStringLiteral("Option1(%1)").arg(panel));
        button->click();
        QTest::qWait(300);
        save(window, folder, QStringLiteral("panel-%1.png").arg(panel));
    }
    window.findChild<QPushButton *>(QStringLiteral("Option1(3)"))->click();
    QTest::qWait(300);

    saveMainToolTips(window, folder);

    // A letter typed into the cost-of-living percentage: the beep, and the
    // note under the field saying what it takes.
    auto *percentage = window.findChild<ui::Field *>(QStringLiteral("Text8"));
    QTest::sendKeyEvent(QTest::Click, percentage, Qt::Key_A, QStringLiteral("a"), Qt::NoModifier);
    save(window, folder, QStringLiteral("field-note.png"));
    // The step table copied from its menu, and its note.
    window.findChild<QAction *>(QStringLiteral("CopyTable"))->trigger();
    save(window, folder, QStringLiteral("step-table-copied.png"));

    QTest::qWait(3600); // the copy's note gone
    // Two zoom steps, said for a moment; the steps up until one the screen
    // cannot hold, refused and said why; then the designed size again.
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    QTest::qWait(200);
    save(window, folder, QStringLiteral("zoom-note.png"));
    for (int step = 0; step < 4 && ui::zoom::percent() < ui::zoom::Steps.back(); ++step) {
        const int before = ui::zoom::percent();
        QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
        if (ui::zoom::percent() == before)
            break;
    }
    QTest::qWait(200);
    save(window, folder, QStringLiteral("zoom-refused.png"));
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QTest::qWait(3600); // the note gone

    // The special allowances panel of a consultant physician.
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(2);
    window.findChild<QLabel *>(QStringLiteral("Image2(1)"))->setFocus();
    QMetaObject::invokeMethod(window.findChild<QObject *>(QStringLiteral("Image2(1)")), "clicked");
    QTest::qWait(400);
    save(window, folder, QStringLiteral("allowances.png"));
    QMetaObject::invokeMethod(window.findChild<QObject *>(QStringLiteral("Image2(0)")), "clicked");
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(0);

    window.findChild<QPushButton *>(QStringLiteral("Command4"))->click();
    save(window, folder, QStringLiteral("main-window-compact.png"));
    window.findChild<QPushButton *>(QStringLiteral("Command4"))->click();

    // The teachers' target-level dialog, from the second level of the
    // scales of 1426, which have it.
    auto *editions = window.findChild<ui::DropList *>(QStringLiteral("ComboEdition"));
    editions->selectRow(0);
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(1);
    window.findChild<QListWidget *>(QStringLiteral("Combo2"))->setCurrentRow(1);
    window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    if (QWidget *form5 = window.findChild<QWidget *>(QStringLiteral("Form5"))) {
        if (!QTest::qWaitForWindowExposed(form5))
            return 1;
        save(*form5, folder, QStringLiteral("teacher-dialog.png"));
        form5->close();
    }
    // The lists by keyboard: the teachers' categories, one of them too long
    // for its row, with the focus in the list.
    window.findChild<QListWidget *>(QStringLiteral("Combo1"))->setFocus();
    window.findChild<QListWidget *>(QStringLiteral("Combo1"))->setCurrentRow(1);
    save(window, folder, QStringLiteral("lists-keyboard.png"));
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(0);
    editions->selectRow(1);

    // The further-scales window, opened by the "more" link and by the
    // health scale picture.
    const auto furtherScales = [&](const QString &opener, const QString &name) {
        QTest::mouseClick(window.findChild<QWidget *>(opener), Qt::LeftButton);
        QWidget *form3 = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("Form3") && top->isVisible())
                form3 = top;
        if (!form3 || !QTest::qWaitForWindowExposed(form3))
            return false;
        save(*form3, folder, name);
        if (opener == QStringLiteral("Image8")) {
            // A first-salary percentage and a basic-salary deduction on the
            // consultant's step 1, and the step's net.
            form3->findChild<ui::Field *>(QStringLiteral("TextHsab(1)"))->setValue(QStringLiteral("10"));
            form3->findChild<ui::Field *>(QStringLiteral("TextHsab(4)"))->setValue(QStringLiteral("9"));
            saveToolTip(form3->findChild<ui::Field *>(QStringLiteral("TextHsab(11)")), folder,
                        QStringLiteral("tooltip-further-result.png"));
            saveToolTip(form3->findChild<ui::Label *>(QStringLiteral("Label2(19)")), folder,
                        QStringLiteral("tooltip-further-net.png"));
        }
        form3->close();
        return true;
    };
    if (!furtherScales(QStringLiteral("Label30"), QStringLiteral("further-scales.png"))
        || !furtherScales(QStringLiteral("Image8"), QStringLiteral("further-scales-health.png")))
        return 1;

    // The about window, and the incentives window on each of its pages.
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Image4")), Qt::LeftButton);
    QWidget *form2 = openedWindow(QStringLiteral("Form2"));
    if (!form2)
        return 1;
    save(*form2, folder, QStringLiteral("about.png"));
    form2->close();

    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Label31")), Qt::LeftButton);
    QWidget *form4 = openedWindow(QStringLiteral("Form4"));
    if (!form4)
        return 1;
    save(*form4, folder, QStringLiteral("incentives-1.png"));
    QTest::mouseClick(form4->findChild<QWidget *>(QStringLiteral("tab_Image1(1)")), Qt::LeftButton);
    save(*form4, folder, QStringLiteral("incentives-2.png"));
    form4->close();

    // The keyboard's focus mark on a picture button, a link, a figure, the
    // step table and a field, each reached with Tab as the user does.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    const auto tabTo = [](const QString &name) {
        for (int i = 0; i < 100 && QApplication::focusWidget() && QApplication::focusWidget()->objectName() != name; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name;
    };
    for (const char *focused : {"Image5", "Label31", "Label2(1)", "List3(2)", "Text8"}) {
        if (!tabTo(QString::fromLatin1(focused)))
            return 1;
        save(window, folder, QStringLiteral("focus-%1.png").arg(QString::fromLatin1(focused)));
    }

    // The scales of 1426, and the incentives worded as they were with
    // them; today's tables again: a civil servant's per diem with the
    // country category, and a category no table of today covers.
    editions->selectRow(0);
    save(window, folder, QStringLiteral("main-window-1426.png"));
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Label31")), Qt::LeftButton);
    QWidget *incentives1426 = openedWindow(QStringLiteral("Form4"));
    if (!incentives1426)
        return 1;
    save(*incentives1426, folder, QStringLiteral("incentives-1426-1.png"));
    QTest::mouseClick(incentives1426->findChild<QWidget *>(QStringLiteral("tab_Image1(1)")), Qt::LeftButton);
    save(*incentives1426, folder, QStringLiteral("incentives-1426-2.png"));
    incentives1426->close();
    editions->selectRow(1);
    window.findChild<QPushButton *>(QStringLiteral("Option1(0)"))->click();
    QTest::qWait(300);
    save(window, folder, QStringLiteral("main-window-1432.png"));
    window.findChild<QListWidget *>(QStringLiteral("Combo1"))->setCurrentRow(3);
    save(window, folder, QStringLiteral("main-window-1432-other.png"));
    window.findChild<QListWidget *>(QStringLiteral("Combo1"))->setCurrentRow(0);
    // The prosecution's titles, too long for the grades' list, shortened in
    // their middle: the "(أ)" and "(ب)" that tell two of them apart stay.
    {
        auto *groups = window.findChild<QListWidget *>(QStringLiteral("Combo3"));
        auto *categories = window.findChild<QListWidget *>(QStringLiteral("Combo1"));
        const QList<QListWidgetItem *> judiciary = groups->findItems(QStringLiteral("القضاة والتحقيق"), Qt::MatchExactly);
        if (!judiciary.isEmpty()) {
            groups->setCurrentItem(judiciary.first());
            const QList<QListWidgetItem *> prosecution =
                categories->findItems(QStringLiteral("النيابة العامة"), Qt::MatchContains);
            if (!prosecution.isEmpty())
                categories->setCurrentItem(prosecution.first());
            save(window, folder, QStringLiteral("main-window-1432-prosecution.png"));
        }
        groups->setCurrentRow(0);
        categories->setCurrentRow(0);
    }

    // Today's rules: rank 1's per diem for 10 days, its transport a
    // thirtieth of the month; "رئيس محكمة استئناف", whose per diem no source
    // gives; 300 days of leave at rank 10 step 8, 180 of them paid.
    window.findChild<QListWidget *>(QStringLiteral("Combo2"))->setCurrentRow(0);
    window.findChild<ui::DropList *>(QStringLiteral("Combo4"))->selectText(QStringLiteral("10"));
    QTest::qWait(200);
    save(window, folder, QStringLiteral("today-per-diem.png"));
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(4);
    window.findChild<QListWidget *>(QStringLiteral("Combo1"))->setCurrentRow(0);
    window.findChild<QListWidget *>(QStringLiteral("Combo2"))->setCurrentRow(9);
    QTest::qWait(200);
    save(window, folder, QStringLiteral("today-per-diem-none.png"));
    window.findChild<QListWidget *>(QStringLiteral("Combo3"))->setCurrentRow(0);
    window.findChild<QListWidget *>(QStringLiteral("Combo2"))->setCurrentRow(9);
    window.findChild<QListWidget *>(QStringLiteral("List3(0)"))->setCurrentRow(7);
    auto *leaveDays = window.findChild<ui::Field *>(QStringLiteral("Text5"));
    for (int panel = 0; panel < 8 && !leaveDays->isVisible(); ++panel) {
        window.findChild<QPushButton *>(QStringLiteral("Option1(%1)").arg(panel))->click();
        QTest::qWait(300);
    }
    leaveDays->setValue(QStringLiteral("300"));
    QTest::qWait(200);
    save(window, folder, QStringLiteral("today-leave-ceiling.png"));
    window.findChild<QListWidget *>(QStringLiteral("Combo2"))->setCurrentRow(0);

    // The further-scales window on today's edition: the health jobs' table
    // of 1432 with its note's tooltip, the khuwaya's rewards of 1432, and
    // the Saudi Post, which keeps its figures of 1426.
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Image8")), Qt::LeftButton);
    QWidget *further1432 = openedWindow(QStringLiteral("Form3"));
    if (!further1432)
        return 1;
    save(*further1432, folder, QStringLiteral("further-scales-1432-health.png"));
    saveToolTip(further1432->findChild<ui::Label *>(QStringLiteral("LabelEdition")), folder,
                QStringLiteral("tooltip-further-1432-note.png"));
    saveToolTip(further1432->findChild<ui::Label *>(QStringLiteral("Label2(23)")), folder,
                QStringLiteral("tooltip-further-1432-kept.png"));
    saveToolTip(further1432->findChild<ui::Label *>(QStringLiteral("Label2(3)")), folder,
                QStringLiteral("tooltip-further-1432-no-source.png"));
    further1432->findChild<ui::ListBox *>(QStringLiteral("listR1"))->selectRow(0);
    further1432->findChild<ui::ListBox *>(QStringLiteral("listR2"))->selectRow(1);
    save(*further1432, folder, QStringLiteral("further-scales-1432-khuwaya.png"));
    further1432->findChild<ui::ListBox *>(QStringLiteral("listR1"))->selectRow(1);
    save(*further1432, folder, QStringLiteral("further-scales-1432-post.png"));
    further1432->close();

    // The same window under the social insurance law: the net deducts the
    // law's share of the day.
    window.findChild<ui::DropList *>(QStringLiteral("ComboRegime"))->selectRow(1);
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Image8")), Qt::LeftButton);
    QWidget *furtherInsured = openedWindow(QStringLiteral("Form3"));
    if (!furtherInsured)
        return 1;
    furtherInsured->findChild<ui::ListBox *>(QStringLiteral("listR4"))->selectRow(2);
    save(*furtherInsured, folder, QStringLiteral("further-scales-1432-social-insurance.png"));
    saveToolTip(furtherInsured->findChild<ui::Label *>(QStringLiteral("Label2(19)")), folder,
                QStringLiteral("tooltip-further-1432-social-insurance-net.png"));
    furtherInsured->close();
    window.findChild<ui::DropList *>(QStringLiteral("ComboRegime"))->selectRow(0);

    // The career planner of rank 5 step 3 with 12 years of service, a
    // promotion planned in the third year; the comparison opened from it.
    QWidget *planner = plannerOfRank5Step3(window);
    if (!planner)
        return 1;
    auto *planTable = planner->findChild<QTableView *>(QStringLiteral("PlanTable"));
    QAbstractItemModel *rows = planTable->model();
    rows->setData(rows->index(2, rows->columnCount() - 1), Qt::Checked, Qt::CheckStateRole);
    QTest::qWait(100);
    save(*planner, folder, QStringLiteral("planner.png"));
    // The keyboard's focus in the plan's table, on its third year.
    planTable->setFocus(Qt::TabFocusReason);
    planTable->setCurrentIndex(rows->index(2, 1));
    save(*planner, folder, QStringLiteral("planner-focus-table.png"));
    // The plan copied by its button, confirmed by a note at the table.
    QTest::mouseClick(planner->findChild<QWidget *>(QStringLiteral("PlanCopy")), Qt::LeftButton);
    save(*planner, folder, QStringLiteral("planner-copied.png"));
    // The same plan to retirement: born on 1420/01/01, appointed on
    // 1440/01/01.
    planner->findChild<ui::Field *>(QStringLiteral("PlanBirthDate"))->setValue(QStringLiteral("1420/01/01"));
    planner->findChild<ui::Field *>(QStringLiteral("PlanHireDate"))->setValue(QStringLiteral("1440/01/01"));
    QTest::qWait(100);
    save(*planner, folder, QStringLiteral("planner-retirement.png"));
    QTest::mouseClick(planner->findChild<QWidget *>(QStringLiteral("PlanCompare")), Qt::LeftButton);
    QWidget *comparison = openedWindow(QStringLiteral("FormCompare"));
    if (!comparison)
        return 1;
    save(*comparison, folder, QStringLiteral("comparison.png"));
    comparison->close();
    // The dates as people write them: a birth date day first on its way,
    // a Gregorian date in the Hijri choice refused, the same under the
    // Gregorian choice, an appointment after today refused.
    auto *birth = planner->findChild<ui::Field *>(QStringLiteral("PlanBirthDate"));
    auto *hire = planner->findChild<ui::Field *>(QStringLiteral("PlanHireDate"));
    birth->setValue(QStringLiteral("10/03/14"));
    hire->setValue(QStringLiteral("2025/09/01"));
    QTest::qWait(100);
    save(*planner, folder, QStringLiteral("planner-dates-refused.png"));
    birth->setValue(QStringLiteral("10/03/1405"));
    planner->findChild<ui::DropList *>(QStringLiteral("PlanHireCalendar"))->selectRow(1);
    QTest::qWait(100);
    save(*planner, folder, QStringLiteral("planner-dates-gregorian.png"));
    // An empty field shows the form it takes.
    birth->setValue(QString());
    QTest::qWait(100);
    save(*planner, folder, QStringLiteral("planner-dates-empty.png"));
    birth->setValue(QStringLiteral("10/03/1405"));
    hire->setValue(QDate::currentDate().addMonths(2).toString(QStringLiteral("yyyy/MM/dd")));
    QTest::qWait(100);
    save(*planner, folder, QStringLiteral("planner-dates-future.png"));
    planner->close();

    saveStepTableOutput(window, folder);
    return 0;
}
