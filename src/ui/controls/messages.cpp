#include "ui/controls/messages.h"

#include "core/numbers/texts.h"

#include <QLabel>
#include <QMessageBox>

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

QMessageBox *box(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    auto *message = new QMessageBox(icon, texts::programTitle(), shown(text), QMessageBox::NoButton, parent);
    message->setTextFormat(Qt::PlainText);
    message->setAttribute(Qt::WA_DeleteOnClose);
    // Every line stands at the right, a figure or a file name too, which
    // would otherwise stand at the left as text that reads left to right.
    if (auto *label = message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | (label->alignment() & Qt::AlignVertical_Mask));
    return message;
}

} // namespace

bool ask(QWidget *parent, const QString &text)
{
    if (responder())
        return responder()(Kind::Question, text) == Answer::Yes;
    QMessageBox *message = box(parent, QMessageBox::Question, text);
    message->addButton(QMessageBox::Yes);
    message->setDefaultButton(message->addButton(QMessageBox::No));
    return message->exec() == QMessageBox::Yes;
}

void tell(QWidget *parent, const QString &text)
{
    if (responder()) {
        responder()(Kind::Information, text);
        return;
    }
    QMessageBox *message = box(parent, QMessageBox::NoIcon, text);
    message->addButton(QMessageBox::Ok);
    message->exec();
}

void setResponder(Responder next)
{
    responder() = std::move(next);
}

} // namespace messages
