#include "ui/output/clipboard.h"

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

void copyOn(ui::Label *label, void (ui::Label::*mouse)())
{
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

namespace {

// The forms of a counted noun after a number in digits.
struct CountedNoun {
    const char16_t *one;     // 1: "صف واحد"
    const char16_t *two;     // 2: "صفان"
    const char16_t *few;     // 3 to 10: plural, "صفوف"
    const char16_t *many;    // 11 to 99: singular accusative, "صفاً"
    const char16_t *hundred; // a whole hundred or thousand: singular genitive, "صف"
};

QString counted(qsizetype number, const CountedNoun &noun)
{
    if (number == 1)
        return QString::fromUtf16(noun.one);
    if (number == 2)
        return QString::fromUtf16(noun.two);
    // Past a hundred, the number's last two digits choose: 102 reads
    // "مئة وصفان" and is written "102 صف", as a hundred is.
    const qsizetype lastTwo = number >= 100 ? number % 100 : number;
    const char16_t *form = lastTwo <= 2 ? noun.hundred : lastTwo <= 10 ? noun.few : noun.many;
    return QString::number(number) + QLatin1Char(' ') + QString::fromUtf16(form);
}

constexpr CountedNoun Rows{u"صف واحد", u"صفان", u"صفوف", u"صفاً", u"صف"};

} // namespace

QString rowsCounted(qsizetype rows)
{
    return counted(rows, Rows);
}

void copyTable(const QList<QWidget *> &shownIn, const exporting::Table &table)
{
    if (table.rows.empty()) {
        ui::showNote(shownIn, QStringLiteral("الجدول فارغ: لم يُنسخ شيء"), ui::NotePlace::InsideFoot);
        return;
    }
    copyQuietly(exporting::tabSeparated(table));
    ui::showNote(shownIn, QStringLiteral("تم نسخ الجدول: ") + rowsCounted(qsizetype(table.rows.size())),
                 ui::NotePlace::InsideFoot);
}

QString overtimeLine(const QString &grade, const QString &basic, const QString &transport,
                     const QString &reward, const QString &transportAllowance, const QString &total,
                     const QString &scale)
{
    QStringList texts{grade, basic, transport, reward, transportAllowance, total};
    if (!scale.isEmpty())
        texts << scale;
    return texts.join(QLatin1Char('\t'));
}

} // namespace copying
