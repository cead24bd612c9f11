// Options broken onto the screen's lines.
#include "option_wrap.h"

namespace pagelot {

namespace {
constexpr std::size_t kScreenWidth = 80;
}

int FNWrap(std::string_view text, std::array<std::string, kMaxWrappedLines>& wrapped) {
  if (text.size() < 78) {
    wrapped[0] = std::string(text);
    return 1;
  }
  int n = 0;
  std::string t = "   ";
  t += text;
  while (t.size() > kScreenWidth && n < kMaxWrappedLines) {
    // The last blank at or before column 81. When only indentation stands before it,
    // the word after it is too long for a line: it is cut hard at the line's end
    // (cutting at the blank would never make the text shorter).
    const std::size_t p = t.rfind(' ', kScreenWidth);
    if (p != std::string::npos && t.find_first_not_of(' ') < p) {
      wrapped[static_cast<std::size_t>(n++)] = t.substr(0, p);
      t = "     " + t.substr(p);
    } else {
      wrapped[static_cast<std::size_t>(n++)] = t.substr(0, kScreenWidth);
      t = "      " + t.substr(kScreenWidth);
    }
  }
  if (n < kMaxWrappedLines) wrapped[static_cast<std::size_t>(n++)] = t;
  wrapped[0].erase(0, 3);
  return n;
}

}  // namespace pagelot
