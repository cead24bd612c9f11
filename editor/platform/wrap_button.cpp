// Draws the button without its caption, then the caption word-wrapped in the middle.
#include "wrap_button.h"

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
  painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

}  // namespace scrivano
