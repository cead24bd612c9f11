// How a wrong word looks, in every field that underlines one.
#pragma once

#include <QColor>
#include <QTextCharFormat>

namespace spelling {

inline QColor misspelledColor() { return QColor(0xd0, 0x10, 0x10); }

inline QTextCharFormat misspelledFormat() {
  QTextCharFormat format;
  format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  format.setUnderlineColor(misspelledColor());
  return format;
}

}  // namespace spelling
