// The interpreter's text screen as a model: two pages of 80x25 cells, one cursor shared
// by both pages, the current colours and the page that is shown (and written).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pagelot {

// One character cell: a Windows-1252 byte with its colours (0-15 text palette).
struct Cell {
  char ch = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool operator==(const Cell&) const = default;
};

class VirtualScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kStoryPage = 0;
  static constexpr int kOverlayPage = 2;

  VirtualScreen();

  // Sets the text mode afresh: both pages blank in the current colours, story page
  // shown, cursor at row 1, column 1.
  void reset();

  // Shows and writes page kStoryPage or kOverlayPage; the cursor stays where it is.
  void showPage(int page);
  int shownPage() const { return shown_; }

  void setColours(int foreground, int background);
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  // Puts one byte at the cursor and advances it; writing column 80 moves the cursor to
  // column 1 of the next row, and moving below row 25 scrolls the page up one row.
  void put(char ch);
  void print(std::string_view text);
  void lineBreak();
  // Blanks the cell before the cursor and moves the cursor onto it (back over a row
  // end if need be); does nothing at row 1, column 1. Never scrolls.
  void eraseBack();
  // Fills the shown page with blanks in the current background; cursor to row 1, column 1.
  void clear();

  // Cursor, 1-based; moveCursor keeps it on the screen.
  int row() const { return row_; }
  int column() const { return column_; }
  void moveCursor(int row, int column);

  // Cells, rows and columns 1-based. Without a page: the shown page.
  const Cell& cell(int page, int row, int column) const;
  const Cell& cell(int row, int column) const { return cell(shown_, row, column); }
  // The 80 characters of a row.
  std::string rowText(int page, int row) const;
  std::string rowText(int row) const { return rowText(shown_, row); }

 private:
  using Page = std::array<std::array<Cell, kColumns>, kRows>;

  Page& page(int number) { return number == kOverlayPage ? pages_[1] : pages_[0]; }
  const Page& page(int number) const { return number == kOverlayPage ? pages_[1] : pages_[0]; }
  Cell blank() const;
  void scrollUp();

  std::array<Page, 2> pages_;
  int shown_ = kStoryPage;
  int row_ = 1;
  int column_ = 1;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
};

}  // namespace pagelot
