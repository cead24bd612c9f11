// A push button whose caption wraps onto more lines when it is wider than the button.
#pragma once

#include <QPushButton>

namespace scrivano {

class WrapButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace scrivano
