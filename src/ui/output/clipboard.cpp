/*
 * Puts figures and tables on the clipboard as plain text. Mouse and key signals of labels and
 * fields lead to copyFigure(), which confirms with a message; copyTable() confirms with a passing
 * note. Both write through copyQuietly().
 */
#include "ui/output/clipboard.h"

#include "core/numbers/counting.h"
#include "ui/controls/field.h"
#include "ui/controls/label.h"
#include "ui/controls/messages.h"
#include "ui/controls/passing_note.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

namespace copying {

void copyQuietly(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

namespace {

// The mouse signal is a parameter, so click and double-click share one body; copyRequested is
// connected in either case.
void copyOn(ui::Label *label, void (ui::Label::*mouse)())
{
    // The caption is read when the signal arrives, so a figure changed since the connection is
    // copied as it now stands.
    const auto copy = [label] { copyFigure(label->window(), label->caption()); };
    QObject::connect(label, mouse, label, copy);
    QObject::connect(label, &ui::Label::copyRequested, label, copy);
}

} // namespace

void copyOnDoubleClick(ui::Label *label)
{
    copyOn(label, &ui::Label::doubleClicked);
}

void copyOnClick(ui::Label *label)
{
    copyOn(label, &ui::Label::clicked);
}

void copyOnDoubleClick(ui::Field *field)
{
    const auto copy = [field] { copyFigure(field->window(), field->value()); };
    QObject::connect(field, &ui::Field::doubleClicked, field, copy);
    QObject::connect(field, &ui::Field::copyRequested, field, copy);
}

void copyFigure(QWidget *parent, const QString &text)
{
    copyQuietly(text);
    messages::tell(parent, QStringLiteral("تم نسخ") + QStringLiteral("\r\n") + text);
}

void copyTable(const QList<QWidget *> &shownIn, const exporting::Table &table)
{
    // Returns before copyQuietly(), whose clear() would empty the clipboard.
    if (table.rows.empty()) {
        ui::showNote(shownIn, QStringLiteral("الجدول فارغ: لم يُنسخ شيء"), ui::NotePlace::InsideFoot);
        return;
    }
    copyQuietly(exporting::tabSeparated(table));
    ui::showNote(shownIn, QStringLiteral("تم نسخ الجدول: ") + counting::rows(int(table.rows.size())),
                 ui::NotePlace::InsideFoot);
}

QString overtimeLine(const QString &grade, const QString &basic, const QString &transport,
                     const QString &reward, const QString &transportAllowance, const QString &total,
                     const QString &scale)
{
    QStringList texts{grade, basic, transport, reward, transportAllowance, total};
    // Six texts give five tabs, seven give six. An empty scale adds no trailing tab, while an
    // empty text among the first six still keeps its column.
    if (!scale.isEmpty())
        texts << scale;
    return texts.join(QLatin1Char('\t'));
}

} // namespace copying
