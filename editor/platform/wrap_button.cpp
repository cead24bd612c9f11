// Draws the button without its caption, then the caption word-wrapped in the middle; keeps
// the Space of a sentence typed at the wrong place from pressing the button.
#include "wrap_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace scrivano {

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect inside = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::PlaceholderText));
  painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

void WrapButton::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
  if (plain && event->key() == Qt::Key_Space) {
    if (sinceTyped_.isValid() && sinceTyped_.elapsed() < kTypingPauseMs) {
      sinceTyped_.restart();
      swallowedSpace_ = true;
      event->accept();
      return;
    }
  } else if (plain && !text.isEmpty() && text.at(0).isPrint()) {
    sinceTyped_.restart();
  }
  QPushButton::keyPressEvent(event);
}

void WrapButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && swallowedSpace_) {
    if (!event->isAutoRepeat()) swallowedSpace_ = false;
    event->accept();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

}  // namespace scrivano
