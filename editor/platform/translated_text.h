// Texts of the editor in its language, as UTF-8, for the parts that build their words in
// std::string (the findings' rows, the map's status).
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <string>

namespace scrivano {

// `text` of `context` in the editor's language, its places filled in order.
template <typename... Places>
std::string translatedUtf8(const char* context, const char* text, const Places&... places) {
  const QString words = QCoreApplication::translate(context, text);
  if constexpr (sizeof...(places) == 0) {
    return words.toStdString();
  } else {
    return words.arg(QString::fromStdString(places)...).toStdString();
  }
}

// "1 box", "3 boxes": `one` and `many` have the count as %1.
inline std::string translatedCount(const char* context, std::size_t n, const char* one, const char* many) {
  return translatedUtf8(context, n == 1 ? one : many, std::to_string(n));
}

}  // namespace scrivano
