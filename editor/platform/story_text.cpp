// Qt strings to and from Windows-1252, only ever at the window's edge.
#include "story_text.h"

#include "text_codec.h"

namespace scrivano {

// Both directions pass through UTF-8, the form shared by QString and the codec, and storyForm
// joins them into a round trip that shows a text as the file would give it back.
QString fromStory(std::string_view bytes) {
  const std::string utf8 = adv::cp1252ToUtf8(bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toStory(const QString& text, bool* lossless) {
  bool ok = true;
  const QByteArray utf8 = text.toUtf8();
  std::string bytes = adv::utf8ToCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), &ok);
  // The flag is only ever lowered, so one flag can gather the result of several conversions.
  if (lossless && !ok) *lossless = false;
  return bytes;
}

QString storyForm(const QString& text, bool* lossless) {
  bool ok = true;
  const std::string bytes = toStory(text, &ok);
  if (ok) return text;
  if (lossless) *lossless = false;
  return fromStory(bytes);
}

QString crlfToNewlines(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return out;
}

QString newlinesToCrlf(const QString& text) {
  // Existing CR LF pairs are folded first; otherwise "a\r\nb" would come out as "a\r\r\nb".
  QString out = crlfToNewlines(text);
  out.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  out.replace(QChar::LineSeparator, QLatin1Char('\n'));
  out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return out;
}

}  // namespace scrivano
