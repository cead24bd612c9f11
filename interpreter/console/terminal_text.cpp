// Glyphs, the after-run transcript and the small-window message of the ncurses frontend.
#include "terminal_text.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "text_codec.h"

namespace pagelot {

namespace {

// Text-mode glyphs of the control codes 0 to 31.
constexpr std::array<char32_t, 32> kControlGlyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

}  // namespace

char32_t screenGlyph(unsigned char byte) {
  if (byte < kControlGlyphs.size()) return kControlGlyphs[byte];
  if (byte == 0x7F) return U'\u2302';
  const char32_t cp = adv::cp1252ToCodePoint(byte);
  return cp >= 0x80 && cp < 0xA0 ? U'?' : cp;  // the bytes Windows-1252 leaves undefined
}

std::string pageTranscript(const VirtualScreen& screen) {
  int first = 0, last = 0;
  std::array<std::string, VirtualScreen::kRows> rows;
  for (int r = 1; r <= VirtualScreen::kRows; ++r) {
    std::string text = screen.rowText(r);
    text.erase(text.find_last_not_of(' ') + 1);  // npos + 1 == 0 empties a blank row
    if (!text.empty()) {
      if (first == 0) first = r;
      last = r;
    }
    rows[static_cast<std::size_t>(r - 1)] = std::move(text);
  }
  std::string out;
  for (int r = first; first > 0 && r <= last; ++r) {
    for (char ch : rows[static_cast<std::size_t>(r - 1)]) adv::appendUtf8(out, screenGlyph(static_cast<unsigned char>(ch)));
    out += '\n';
  }
  return out;
}

int firstRowShown(const VirtualScreen& screen, int rows) {
  if (rows >= VirtualScreen::kRows) return 1;
  int first = screen.row(), last = screen.row();
  for (int r = 1; r <= VirtualScreen::kRows; ++r) {
    if (screen.rowText(r).find_first_not_of(' ') == std::string::npos) continue;
    first = std::min(first, r);
    last = std::max(last, r);
  }
  const int start = std::min(first, VirtualScreen::kRows - rows + 1);
  return last > start + rows - 1 ? std::max(1, last - rows + 1) : start;
}

std::vector<std::string> tooSmallMessage(int columns, int rows, const std::string& program, Language language) {
  // One sentence to a line, so that each stays whole on any window at least as wide.
  const std::string sentences[] = {
      std::string(messageUtf8(language, Msg::ScreenTooSmall)),
      fill(messageUtf8(language, Msg::ScreenNeeds),
           {program, std::to_string(VirtualScreen::kColumns), std::to_string(kLeastRows)}),
      fill(messageUtf8(language, Msg::ScreenHas), {std::to_string(columns), std::to_string(rows)}),
      std::string(messageUtf8(language, Msg::ScreenLarger))};
  const std::size_t width = columns > 0 ? static_cast<std::size_t>(columns) : 1;
  // Widths in characters, not bytes: the lines are UTF-8.
  const auto length = [](const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  };
  const auto cut = [](const std::string& text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t n = 0; at < text.size(); ++at) {
      if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && n++ == characters) break;
    }
    return at;
  };
  std::vector<std::string> lines;
  for (const std::string& sentence : sentences) {
    std::istringstream words(sentence);
    std::string line;
    for (std::string word; words >> word;) {
      if (!line.empty() && length(line) + 1 + length(word) > width) {
        lines.push_back(line);
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += word;
      while (length(line) > width) {
        const std::size_t at = cut(line, width);
        lines.push_back(line.substr(0, at));
        line.erase(0, at);
      }
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace pagelot
