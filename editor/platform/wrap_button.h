// A push button whose caption wraps onto more lines when it is wider than the button, and
// which does not take a key that is plainly typing.
#pragma once

#include <QElapsedTimer>
#include <QPushButton>

namespace scrivano {

class WrapButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

  // A Space this soon after a typed character belongs to the sentence being typed, not to
  // the button that happens to hold the focus.
  static constexpr int kTypingPauseMs = 1500;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  QElapsedTimer sinceTyped_;
  bool swallowedSpace_ = false;
};

}  // namespace scrivano
