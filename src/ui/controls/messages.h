#pragma once
// The program's message boxes, all in one place: the program's title, text
// aligned right, and a seam through which tests answer them, so that no
// modal box ever waits for a person during a test.

#include <QString>

#include <functional>

class QWidget;

namespace messages {

enum class Kind { Question, Information };
enum class Answer { Yes, No, Ok };

// A question with Yes and No, No the default, and a question icon. True for
// Yes.
bool ask(QWidget *parent, const QString &text);

// A message with an OK button only and no icon.
void tell(QWidget *parent, const QString &text);

// Replaces the boxes by a function that receives what would be shown and
// gives the answer; an empty function restores the real boxes.
using Responder = std::function<Answer(Kind kind, const QString &text)>;
void setResponder(Responder responder);

} // namespace messages
