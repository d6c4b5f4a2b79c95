#include "ui/controls/messages.h"

#include "core/numbers/texts.h"
#include "ui/controls/appearance.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace messages {
namespace {

Responder &responder()
{
    static Responder current;
    return current;
}

// Texts keep the Windows line break "\r\n"; the box shows one line break.
QString shown(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

// A standard button with Qt's text for it, less its keyboard mnemonic: the
// underline of "&نعم" would cut the joined letters of the word apart. A
// doubled "&&", a written ampersand, stays.
QAbstractButton *addButton(QMessageBox *message, QMessageBox::StandardButton which)
{
    QAbstractButton *button = message->addButton(which);
    const QString text = button->text();
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            plain += text[i];
        else if (i + 1 < text.size() && text[i + 1] == u'&') {
            plain += QStringLiteral("&&");
            ++i;
        }
    }
    button->setText(plain);
    return button;
}

QMessageBox *box(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    auto *message = new QMessageBox(icon, texts::programTitle(), shown(text), QMessageBox::NoButton, parent);
    message->setTextFormat(Qt::PlainText);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setWindowFlags(ui::DialogFrame | Qt::MSWindowsFixedSizeDialogHint);
    // Every line stands at the right, a figure or a file name too, which
    // would otherwise stand at the left as text that reads left to right.
    if (auto *label = message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | (label->alignment() & Qt::AlignVertical_Mask));
    // A short message ("تم نسخ" and a figure) makes a box too narrow for its
    // title, which the window manager would then cut to its first and last
    // letters: the box is at least as wide as the title in the bold type of
    // a title bar, with room beside it for the frame's icon and close button.
    if (auto *grid = qobject_cast<QGridLayout *>(message->layout())) {
        QFont bold = message->font();
        bold.setBold(true);
        const QFontMetrics title(bold);
        const int width = title.horizontalAdvance(message->windowTitle()) + 4 * title.height();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return message;
}

} // namespace

bool ask(QWidget *parent, const QString &text)
{
    if (responder())
        return responder()(Kind::Question, text) == Answer::Yes;
    QMessageBox *message = box(parent, QMessageBox::Question, text);
    addButton(message, QMessageBox::Yes);
    message->setDefaultButton(qobject_cast<QPushButton *>(addButton(message, QMessageBox::No)));
    return message->exec() == QMessageBox::Yes;
}

void tell(QWidget *parent, const QString &text)
{
    if (responder()) {
        responder()(Kind::Information, text);
        return;
    }
    QMessageBox *message = box(parent, QMessageBox::NoIcon, text);
    addButton(message, QMessageBox::Ok);
    message->exec();
}

void setResponder(Responder next)
{
    responder() = std::move(next);
}

} // namespace messages
