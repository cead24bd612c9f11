// The ncurses frontend's pure parts: glyphs, key translation, the after-run transcript
// and the small-window message.
#include <string>

#include <gtest/gtest.h>

#include "ncurses_frontend.h"
#include "terminal_text.h"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace pagelot {
namespace {

struct GlyphCase {
  unsigned char byte;
  char32_t glyph;
};

class ScreenGlyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(ScreenGlyph, ShowsEveryByteAsAPrintableCharacter) {
  EXPECT_EQ(screenGlyph(GetParam().byte), GetParam().glyph);
}

INSTANTIATE_TEST_SUITE_P(Terminal, ScreenGlyph,
                         testing::Values(GlyphCase{'A', U'A'}, GlyphCase{4, U'\u2666'}, GlyphCase{0, U' '},
                                         GlyphCase{27, U'\u2190'}, GlyphCase{9, U'\u25CB'},
                                         GlyphCase{0x7F, U'\u2302'}, GlyphCase{0xE9, U'\u00E9'},
                                         GlyphCase{0x80, U'\u20AC'}, GlyphCase{0x81, U'?'}));

struct KeyCase {
  bool functionKey;
  unsigned code;
  Key::Kind kind;
  char ch;
};

class CursesKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(CursesKeys, TranslateToConsoleKeys) {
  const KeyCase& c = GetParam();
  const Key key = keyFromCurses(c.functionKey, c.code);
  EXPECT_EQ(key.kind, c.kind);
  EXPECT_EQ(key.ch, c.ch);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, CursesKeys,
    testing::Values(KeyCase{true, KEY_BACKSPACE, Key::Backspace, 0}, KeyCase{false, 127, Key::Backspace, 0},
                    KeyCase{false, 8, Key::Backspace, 0}, KeyCase{true, KEY_LEFT, Key::Left, 0},
                    KeyCase{false, 27, Key::Escape, 0}, KeyCase{false, '\n', Key::Enter, 0},
                    KeyCase{false, '\r', Key::Enter, 0}, KeyCase{true, KEY_ENTER, Key::Enter, 0},
                    KeyCase{true, KEY_F(1), Key::Other, 0}, KeyCase{true, KEY_RIGHT, Key::Other, 0},
                    KeyCase{false, 'a', Key::Char, 'a'}, KeyCase{false, 0xE9, Key::Char, '\xE9'},
                    KeyCase{false, 0x20AC, Key::Char, '\x80'}, KeyCase{false, 0x4E2D, Key::Other, 0}));

TEST(Terminal, TranscriptKeepsTheRowsBetweenTheFirstAndLastText) {
  VirtualScreen screen;
  screen.moveCursor(3, 1);
  screen.print(" ERROR: 62 ");
  screen.moveCursor(5, 1);
  screen.print("caf\xE9 \x04");
  screen.showPage(VirtualScreen::kOverlayPage);
  EXPECT_EQ(pageTranscript(screen), "");
  screen.showPage(VirtualScreen::kStoryPage);
  EXPECT_EQ(pageTranscript(screen), " ERROR: 62\n\ncaf\xC3\xA9 \xE2\x99\xA6\n");
}

TEST(Terminal, SmallWindowMessageFitsAndSaysWhatIsNeeded) {
  for (auto [columns, rows] : {std::pair{60, 20}, std::pair{79, 25}, std::pair{80, 23}, std::pair{20, 10}}) {
    std::string all;
    for (const std::string& line : tooSmallMessage(columns, rows)) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
      all += line + " ";
    }
    EXPECT_NE(all.find("pagelot needs at least 80 columns by 24 rows"), std::string::npos) << all;
    EXPECT_NE(all.find(std::to_string(columns) + " columns by " + std::to_string(rows) + " rows"), std::string::npos)
        << all;
  }
}

// In the story's language, measured in characters: "vergrößere" is ten wide, not twelve.
TEST(Terminal, SmallWindowMessageSpeaksTheStorysLanguage) {
  for (const int columns : {60, 12, 7}) {
    std::string all;
    for (const std::string& line : tooSmallMessage(columns, 10, "pagelot", Language::De)) {
      std::size_t characters = 0;
      for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      EXPECT_LE(characters, static_cast<std::size_t>(columns)) << line;
      all += line + " ";
    }
    if (columns < 60) continue;
    EXPECT_NE(all.find("Das Fenster ist zu klein. pagelot braucht mindestens 80 Spalten und 24 Zeilen; dieses hat 60 "
                       "Spalten und 10 Zeilen. Bitte vergrößere es."),
              std::string::npos)
        << all;
  }
}

// Which 24 of the screen's 25 rows an 80x24 terminal shows: every row with text and the
// cursor's row, whatever the blank row is.
TEST(Terminal, TwentyFourRowsShowEveryRowWithTextAndTheCursor) {
  const struct {
    std::vector<int> textRows;
    int cursorRow;
    int first;  // the first row shown on 24 rows
  } cases[] = {
      {{1, 2, 12}, 13, 1},   // a paragraph, its options and the prompt: row 25 is blank
      {{1, 20}, 25, 2},      // the prompt on the last row, the first row with text
      {{2, 25}, 25, 2},      // text down to row 25 below a blank first row
      {{3, 24}, 24, 2},      // rows 1 and 2 blank: row 1 is left out
      {{}, 1, 1},            // a blank screen
      {{1, 25}, 25, 2},      // text on all 25 rows: the rows down to the cursor
  };
  for (const auto& c : cases) {
    VirtualScreen screen;
    for (int row : c.textRows) {
      screen.moveCursor(row, 1);
      screen.print("text");
    }
    screen.moveCursor(c.cursorRow, 1);
    EXPECT_EQ(firstRowShown(screen, 24), c.first) << c.cursorRow;
    EXPECT_EQ(firstRowShown(screen, 25), 1);
    EXPECT_EQ(firstRowShown(screen, 40), 1);
  }
}

}  // namespace
}  // namespace pagelot
