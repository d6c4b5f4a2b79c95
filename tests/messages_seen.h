#pragma once
// The program's message boxes answered by a test instead of a person: every
// message is kept as it would have been shown, and a question gets the
// answer the test set (No unless it says otherwise). The real boxes come
// back when it goes.

#include "ui/controls/messages.h"

#include <QList>
#include <QString>

class MessagesSeen
{
public:
    struct Shown {
        messages::Kind kind;
        QString text;
    };

    MessagesSeen()
    {
        messages::setResponder([this](messages::Kind kind, const QString &text) {
            shown.append({kind, text});
            return kind == messages::Kind::Question ? answer : messages::Answer::Ok;
        });
    }
    ~MessagesSeen() { messages::setResponder({}); }
    MessagesSeen(const MessagesSeen &) = delete;
    MessagesSeen &operator=(const MessagesSeen &) = delete;

    QList<Shown> shown;
    messages::Answer answer = messages::Answer::No;
};
