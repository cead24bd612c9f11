// The breaking rule of the record writer, WriteInDes.
#include "text_breaking.h"

namespace scrivano {

namespace {
// The indent counts towards this length: the first line of a text paragraph has room for 77
// characters of its own.
constexpr std::size_t kLineLength = 80;
constexpr const char* kIndent = "   ";
}  // namespace

std::vector<std::string> breakParagraphText(std::string des) {
  std::vector<std::string> lines;
  if (des.empty()) return lines;
  des.insert(0, kIndent);
  for (;;) {
    if (des.size() <= kLineLength) {
      for (std::size_t k; (k = des.find("\r\n")) != std::string::npos;) {
        lines.push_back(des.substr(0, k));
        des = kIndent + des.substr(k + 2);
      }
      lines.push_back(des);
      return lines;
    }
    // An early line break goes before the search for a space, which could otherwise pick a space
    // beyond it and join two text paragraphs in one line.
    const std::size_t k = des.find("\r\n");
    if (k != std::string::npos && k < kLineLength) {
      lines.push_back(des.substr(0, k));
      des = kIndent + des.substr(k + 2);
      continue;
    }
    // The search starts at index 80, not 79: a space there still leaves a full line of 80
    // characters before it.
    const std::size_t space = des.rfind(' ', kLineLength);
    if (space != std::string::npos) {
      lines.push_back(des.substr(0, space));
      // The rest gets no indent, since three leading spaces mark a new text paragraph.
      des.erase(0, space + 1);
    } else {
      lines.push_back(des.substr(0, kLineLength));
      des.erase(0, kLineLength);
    }
  }
}

}  // namespace scrivano
