// Conversion between the window's Qt strings and the story file's Windows-1252 bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace scrivano {

// Windows-1252 bytes from the file, as shown in the window.
QString fromStory(std::string_view bytes);

// The bytes a story file holds for a window text. Characters Windows-1252 has no byte for
// become "?", and *lossless (when given) turns false.
std::string toStory(const QString& text, bool* lossless = nullptr);

// The text as the story file will hold it: unchanged when every character fits.
QString storyForm(const QString& text, bool* lossless = nullptr);

// The window's paragraph text uses "\n" for a line break, the file CR LF.
QString crlfToNewlines(const QString& text);
QString newlinesToCrlf(const QString& text);

}  // namespace scrivano
