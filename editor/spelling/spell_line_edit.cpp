// Underlines painted over a QLineEdit: Qt's line edit has no character formats, so the
// wrong words are found again at each paint and their places measured in the field's font.
#include "spell_line_edit.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFrame>
#include <memory>

#include "spelling_format.h"
#include "spelling_menu.h"
#include "spelling_session.h"

namespace spelling {

SpellLineEdit::SpellLineEdit(QWidget* parent) : QLineEdit(parent) {}

void SpellLineEdit::setSession(SpellingSession* session) {
  if (session_ != nullptr) disconnect(session_, nullptr, this, nullptr);
  session_ = session;
  if (session_ != nullptr) connect(session_, &SpellingSession::wordsChanged, this, qOverload<>(&QWidget::update));
  update();
}

QVector<QPair<int, int>> SpellLineEdit::underlined() {
  QVector<QPair<int, int>> out;
  if (session_ == nullptr || echoMode() != QLineEdit::Normal) return out;
  for (const TextSpan& span : session_->misspelled(text())) out.push_back({span.at, span.length});
  return out;
}

int SpellLineEdit::xOf(int position) const {
  // The cursor's rectangle is the one place Qt tells where the text stands after its
  // scrolling: every other place is measured from it.
  const QFontMetrics metrics(font());
  const QString shown = displayText();
  const int cursor = cursorPosition();
  const int cursorX = cursorRect().center().x();
  return cursorX + metrics.horizontalAdvance(shown.left(position)) - metrics.horizontalAdvance(shown.left(cursor));
}

void SpellLineEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  const QVector<QPair<int, int>> wrong = underlined();
  if (wrong.isEmpty()) return;
  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect text = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  painter.setClipRect(text);
  painter.setPen(QPen(misspelledColor(), 1));
  const QFontMetrics metrics(font());
  // The underline's wave sits just below the text's baseline, as a text edit draws it.
  const int middle = text.top() + (text.height() - metrics.height() + 1) / 2;
  const int y = std::min(middle + metrics.ascent() + 2, text.bottom() - 1);
  for (const auto& [at, length] : wrong) {
    const int left = xOf(at), right = xOf(at + length);
    QPainterPath wave;
    wave.moveTo(left, y);
    for (int x = left, up = 1; x < right; x += 2, up = -up) wave.lineTo(std::min(x + 2, right), y + up);
    painter.drawPath(wave);
  }
}

void SpellLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  if (session_ != nullptr && session_->isOn()) {
    const int position = cursorPositionAt(event->pos());
    for (const auto& [at, length] : underlined()) {
      if (position < at || position > at + length) continue;
      const QString word = text().mid(at, length);
      addSpellingActions(*menu, *session_, word, [this, at = at, length = length](const QString& replacement) {
        setSelection(at, length);
        insert(replacement);
      });
      break;
    }
  }
  menu->exec(event->globalPos());
}

}  // namespace spelling
