// The two-page text screen model: printing, wrapping, scrolling and clearing.
#include "virtual_screen.h"

#include <algorithm>

namespace pagelot {

VirtualScreen::VirtualScreen() { reset(); }

void VirtualScreen::reset() {
  for (auto& p : pages_)
    for (auto& r : p) r.fill(blank());
  shown_ = kStoryPage;
  row_ = 1;
  column_ = 1;
}

void VirtualScreen::showPage(int page) { shown_ = page == kOverlayPage ? kOverlayPage : kStoryPage; }

void VirtualScreen::setColours(int foreground, int background) {
  foreground_ = static_cast<std::uint8_t>(std::clamp(foreground, 0, 15));
  background_ = static_cast<std::uint8_t>(std::clamp(background, 0, 15));
}

Cell VirtualScreen::blank() const { return Cell{' ', foreground_, background_}; }

void VirtualScreen::put(char ch) {
  page(shown_)[row_ - 1][column_ - 1] = Cell{ch, foreground_, background_};
  if (++column_ > kColumns) lineBreak();
}

void VirtualScreen::print(std::string_view text) {
  for (char ch : text) put(ch);
}

void VirtualScreen::lineBreak() {
  column_ = 1;
  if (row_ < kRows)
    ++row_;
  else
    scrollUp();
}

void VirtualScreen::scrollUp() {
  Page& p = page(shown_);
  std::move(p.begin() + 1, p.end(), p.begin());
  p.back().fill(blank());
}

void VirtualScreen::eraseBack() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kColumns;
  } else {
    return;
  }
  page(shown_)[row_ - 1][column_ - 1] = blank();
}

void VirtualScreen::clear() {
  for (auto& r : page(shown_)) r.fill(blank());
  row_ = 1;
  column_ = 1;
}

void VirtualScreen::moveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
}

const Cell& VirtualScreen::cell(int pageNumber, int row, int column) const {
  return page(pageNumber)[std::clamp(row, 1, kRows) - 1][std::clamp(column, 1, kColumns) - 1];
}

std::string VirtualScreen::rowText(int pageNumber, int row) const {
  std::string text;
  text.reserve(kColumns);
  for (const Cell& c : page(pageNumber)[std::clamp(row, 1, kRows) - 1]) text += c.ch;
  return text;
}

}  // namespace pagelot
