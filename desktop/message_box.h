// The editor's modal message boxes: one function over QMessageBox, with a seam for tests.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace scrivano {

// YesNo asks before something that cannot be taken back: No is the default, and
// closing the box answers No.
enum class Buttons { Ok, OkCancel, YesNoCancel, RetryCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// Used when a box has no title of its own: the program's name.
inline const QString kProgramName = QStringLiteral("scrivano");

struct MessageRequest {
  QString text;
  Buttons buttons;
  QString title;
};

// Shows text with the buttons and title and returns the button chosen. Closing the box
// without a button counts as Cancel where there is one, otherwise as the only button.
// How many boxes have been shown (or answered by a test) so far: a box that came up
// while the author typed took the keys that followed.
int messageBoxesShown();

Answer messageBox(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = kProgramName,
                  QWidget* parent = nullptr);

// Tests answer the boxes themselves and read what was asked; an empty function brings
// back the real QMessageBox.
using MessageAnswerer = std::function<Answer(const MessageRequest&)>;
void setMessageAnswerer(MessageAnswerer answerer);

}  // namespace scrivano
