// The console layer: the screen model, pages, key waits, the line editor, first fields,
// file listings and plain mode.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "console.h"
#include "plain_frontend.h"
#include "scripted_frontend.h"

namespace pagelot {
namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string padRow(std::string text) { return text + blanks(80 - text.size()); }

// --- Printing: wrap at column 80, line breaks, scrolling at the bottom row.

struct WrapCase {
  int row, column;     // cursor before
  std::size_t length;  // characters printed
  int endRow, endColumn;
};

class PrintWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(PrintWrap, CursorEndsWhereTheTextStops) {
  const WrapCase& c = GetParam();
  VirtualScreen screen;
  screen.moveCursor(c.row, c.column);
  std::string text;
  for (std::size_t i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
  screen.print(text);
  EXPECT_EQ(screen.row(), c.endRow);
  EXPECT_EQ(screen.column(), c.endColumn);
  // The last character printed stands just before the cursor (on the row above after a wrap).
  const int lastRow = c.endColumn == 1 ? c.endRow - 1 : c.endRow;
  const int lastColumn = c.endColumn == 1 ? 80 : c.endColumn - 1;
  EXPECT_EQ(screen.cell(lastRow, lastColumn).ch, text.back());
}

INSTANTIATE_TEST_SUITE_P(Console, PrintWrap,
                         testing::Values(WrapCase{1, 1, 79, 1, 80}, WrapCase{1, 1, 80, 2, 1},
                                         WrapCase{1, 1, 81, 2, 2}, WrapCase{3, 75, 10, 4, 5},
                                         WrapCase{25, 1, 80, 25, 1},  // scrolled: text now on row 24
                                         WrapCase{25, 79, 3, 25, 2}));

TEST(Console, TextFlowsOnAtColumnOneOfTheNextRow) {
  VirtualScreen screen;
  screen.moveCursor(1, 79);
  screen.print("abc");
  EXPECT_EQ(screen.cell(1, 79).ch, 'a');
  EXPECT_EQ(screen.cell(1, 80).ch, 'b');
  EXPECT_EQ(screen.cell(2, 1).ch, 'c');
}

TEST(Console, MovingBelowTheBottomRowScrollsThePageUp) {
  ScriptedFrontend keys;
  Console console(keys);
  console.InitScreen();
  console.OverlayScreen();
  console.print("overlay");
  console.MainScreen();
  for (int i = 1; i <= 26; ++i) console.printLine("line " + std::to_string(i));
  const VirtualScreen& screen = console.screen();
  EXPECT_EQ(screen.rowText(1), padRow("line 3"));
  EXPECT_EQ(screen.rowText(23), padRow("line 25"));
  EXPECT_EQ(screen.rowText(24), padRow("line 26"));
  EXPECT_EQ(screen.rowText(25), blanks(80));
  EXPECT_EQ(screen.cell(25, 1), (Cell{' ', kGreen, kBlue}));
  EXPECT_EQ(console.row(), 25);
  EXPECT_EQ(console.column(), 1);
  EXPECT_EQ(screen.rowText(VirtualScreen::kOverlayPage, 1), padRow("overlay"));
}

TEST(Console, ClearFillsWithTheCurrentBackgroundAndHomesTheCursor) {
  ScriptedFrontend keys;
  Console console(keys);
  console.InitScreen();
  EXPECT_EQ(console.screen().cell(VirtualScreen::kOverlayPage, 25, 80), (Cell{' ', kGreen, kBlue}));
  console.printLine("text");
  console.setColour(kLightGrey, kBlack);
  console.clearPage();
  EXPECT_EQ(console.screen().cell(12, 40), (Cell{' ', kLightGrey, kBlack}));
  EXPECT_EQ(console.row(), 1);
  EXPECT_EQ(console.column(), 1);
}

// --- Pages and savedrow.

TEST(Console, OverlayLeavesTheStoryPageAsItWas) {
  ScriptedFrontend keys;
  Console console(keys);
  console.InitScreen();
  for (int i = 1; i <= 6; ++i) console.printLine("story " + std::to_string(i));
  console.print("> ");
  std::array<std::string, 25> before;
  for (int r = 1; r <= 25; ++r) before[r - 1] = console.screen().rowText(r);

  console.OverlayScreen();
  EXPECT_EQ(console.savedrow, 7);
  EXPECT_EQ(console.screen().shownPage(), VirtualScreen::kOverlayPage);
  console.clearPage();
  for (int i = 1; i <= 30; ++i) console.printLine("help " + std::to_string(i));

  console.MainScreen();
  EXPECT_EQ(console.screen().shownPage(), VirtualScreen::kStoryPage);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(console.screen().rowText(r), before[r - 1]) << "row " << r;
  EXPECT_EQ(console.row(), 7);
  EXPECT_EQ(console.column(), 1);
  EXPECT_EQ(console.savedrow, -1);

  // A second MainScreen only makes sure the story page is shown.
  console.moveCursor(12, 30);
  console.MainScreen();
  EXPECT_EQ(console.row(), 12);
  EXPECT_EQ(console.column(), 30);

  // The overlay page keeps what was written on it; OverlayScreen does not clear it.
  console.OverlayScreen();
  EXPECT_EQ(console.screen().rowText(24), padRow("help 30"));
}

// --- Keys: WaitKey, FlushKeys, ExitScreen.

TEST(Console, FlushDiscardsKeysTypedAheadOnly) {
  ScriptedFrontend keys;
  keys.typeAhead("xy");
  keys.pressAhead(Key::Enter);
  keys.type("k");
  Console console(keys);
  console.FlushKeys();
  EXPECT_EQ(keys.keysLeft(), 1u);
  console.WaitKey();
  EXPECT_EQ(keys.keysLeft(), 0u);
  EXPECT_THROW(console.WaitKey(), EndOfInput);
}

TEST(Console, ExitScreenWaitsForAKeyThenLeavesTheScreenBlack) {
  ScriptedFrontend keys;
  keys.typeAhead("q");
  keys.press(Key::Other);  // a function key counts
  Console console(keys);
  console.InitScreen();
  console.printLine("You have won.");
  console.ExitScreen();
  EXPECT_EQ(keys.keysLeft(), 0u);
  for (int page : {VirtualScreen::kStoryPage, VirtualScreen::kOverlayPage})
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) ASSERT_EQ(console.screen().cell(page, r, c), (Cell{' ', kBlack, kBlack}));
  EXPECT_EQ(console.screen().shownPage(), VirtualScreen::kStoryPage);
}

// --- First field.

struct FieldCase {
  const char* line;
  const char* field;
};

class FirstField : public testing::TestWithParam<FieldCase> {};

TEST_P(FirstField, TakesTheFirstField) { EXPECT_EQ(firstField(GetParam().line), GetParam().field); }

INSTANTIATE_TEST_SUITE_P(Console, FirstField,
                         testing::Values(FieldCase{"  abc  ", "abc  "}, FieldCase{"take lamp, now", "take lamp"},
                                         FieldCase{"a ,b", "a "}, FieldCase{"\"one, two\" three", "one, two"},
                                         FieldCase{"  \"one, two", "one, two"}, FieldCase{"\t\t\n go", "go"},
                                         FieldCase{"", ""}, FieldCase{"   ", ""}, FieldCase{",abc", ""},
                                         FieldCase{"\"\"x", ""}, FieldCase{"x\"y\", z", "x\"y\""}));

// --- The line editor.

// Script notation: '\b' Backspace, '\x01' Left, '\x1b' Escape, '\n' Enter, '\x02' a function key.
void feed(ScriptedFrontend& keys, std::string_view script) {
  for (char ch : script) {
    switch (ch) {
      case '\b': keys.press(Key::Backspace); break;
      case '\x01': keys.press(Key::Left); break;
      case '\x1b': keys.press(Key::Escape); break;
      case '\n': keys.press(Key::Enter); break;
      case '\x02': keys.press(Key::Other); break;
      default: keys.type(std::string_view(&ch, 1)); break;
    }
  }
}

struct EditCase {
  const char* script;
  const char* result;  // what InputField returns
  const char* shown;   // the prompt row afterwards, without trailing blanks
};

class LineEditor : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditor, EditsAndReturnsTheFirstField) {
  const EditCase& c = GetParam();
  ScriptedFrontend keys;
  feed(keys, c.script);
  Console console(keys);
  console.InitScreen();
  EXPECT_EQ(console.InputField(">"), c.result);
  EXPECT_EQ(console.screen().rowText(1), padRow(c.shown));
  EXPECT_EQ(console.row(), 2);
  EXPECT_EQ(console.column(), 1);
  EXPECT_EQ(keys.keysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Console, LineEditor,
    testing::Values(EditCase{"  abc  \n", "abc  ", ">  abc"}, EditCase{"abc\b\bx\n", "ax", ">ax"},
                    EditCase{"abc\x01\n", "ab", ">ab"}, EditCase{"abc\x1b" "de\n", "de", ">de"},
                    EditCase{"\b\x1b\x01q\n", "q", ">q"},  // nothing to remove: the prompt stays
                    EditCase{"a\x02" "b\n", "ab", ">ab"},  // other keys are not part of the line
                    EditCase{"go north, now\n", "go north", ">go north, now"},
                    EditCase{"\n", "", ">"}));

TEST(Console, LineEditorHoldsAtMost255Characters) {
  ScriptedFrontend keys;
  const std::string line(255, 'x');
  keys.type(line + "yz");
  keys.press(Key::Enter);
  Console console(keys);
  console.InitScreen();
  EXPECT_EQ(console.InputField(">"), line);
  // ">" and 255 characters fill three rows and 16 columns; the line break follows.
  EXPECT_EQ(console.screen().rowText(4), padRow(std::string(16, 'x')));
  EXPECT_EQ(console.row(), 5);
}

TEST(Console, BackspaceReachesBackOverARowEnd) {
  ScriptedFrontend keys;
  keys.type(std::string(80, 'x'));  // after ">" the 80th character wraps to row 2
  keys.press(Key::Backspace);
  keys.press(Key::Backspace);
  keys.press(Key::Enter);
  Console console(keys);
  console.InitScreen();
  EXPECT_EQ(console.InputField(">"), std::string(78, 'x'));
  EXPECT_EQ(console.screen().rowText(1), padRow(">" + std::string(78, 'x')));
  EXPECT_EQ(console.screen().rowText(2), blanks(80));
}

TEST(Console, LineEditorThrowsWhenTheKeysRunOut) {
  ScriptedFrontend keys;
  keys.type("abc");
  Console console(keys);
  EXPECT_THROW(console.InputField(">"), EndOfInput);
}

// --- ListFiles.

class ListFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("console_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    console_.InitScreen();
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  static void touch(const char* name) { std::ofstream(name) << "x"; }
  std::string row(int r) const { return console_.screen().rowText(r); }

  std::filesystem::path dir_, old_;
  ScriptedFrontend keys_;
  Console console_{keys_};
};

const std::regex kFreeLine(R"( \d+ Bytes free *)");

TEST_F(ListFilesTest, FourEntriesToALineInNameOrder) {
  for (const char* name : {"e.sav", "Bob.SAV", "a.sav", "c.sav", "d.sav", "notes.txt", "sav"}) touch(name);
  EXPECT_EQ(console_.ListFiles("*.sav"), 0);
  EXPECT_EQ(row(1), blanks(80));
  EXPECT_EQ(row(2), padRow("a       .sav      Bob     .SAV      c       .sav      d       .sav"));
  EXPECT_EQ(row(3), padRow("e       .sav"));
  EXPECT_TRUE(std::regex_match(row(4), kFreeLine)) << row(4);
  EXPECT_EQ(console_.row(), 5);
  EXPECT_EQ(console_.column(), 1);
}

TEST_F(ListFilesTest, DirectoriesAndLongNames) {
  std::filesystem::create_directory("games");
  touch("averylongname.text");
  touch("README");
  EXPECT_EQ(console_.ListFiles("*"), 0);
  // The long entry is shown whole and pushes the next ones along the row.
  EXPECT_EQ(row(2), padRow("averylongname.text      games       <DIR> README"));
  EXPECT_TRUE(std::regex_match(row(3), kFreeLine)) << row(3);
}

TEST_F(ListFilesTest, NoMatchFailsWithCode53AfterTheOpeningLineBreak) {
  touch("story.adv");
  console_.print("Files:");
  EXPECT_EQ(console_.ListFiles("*.sav"), 53);
  EXPECT_EQ(row(1), padRow("Files:"));
  EXPECT_EQ(row(2), blanks(80));
  EXPECT_EQ(console_.row(), 2);
  EXPECT_EQ(console_.column(), 1);
}

// --- Plain mode.

struct TypedCase {
  const char* utf8;
  const char* bytes;
};

class TypedText : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, BecomesWindows1252WithoutWhatHasNoByte) {
  EXPECT_EQ(typedToCp1252(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Console, TypedText,
                         testing::Values(TypedCase{"caf\xC3\xA9", "caf\xE9"}, TypedCase{"\xE2\x82\xAC" "5", "\x80" "5"},
                                         TypedCase{"a\xE4\xB8\xAD" "b", "ab"},       // no byte for it
                                         TypedCase{"\xC3" "a\xFF!", "a!"},         // invalid UTF-8
                                         TypedCase{"\xE2\x99\xA6", "\x04"}));

class PlainMode : public testing::Test {
 protected:
  void SetUp() override { out_ = open_memstream(&buffer_, &size_); }
  void TearDown() override {
    if (in_) std::fclose(in_);
    std::fclose(out_);
    std::free(buffer_);
  }
  void input(const std::string& text) {
    input_ = text;
    in_ = fmemopen(input_.data(), input_.size(), "r");
  }
  std::string output() {
    std::fflush(out_);
    return std::string(buffer_, size_);
  }

  std::string input_;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
};

TEST_F(PlainMode, PrintsWhatIsPrintedAndReadsWholeLines) {
  input("  look, now\r\ncaf\xC3\xA9 \xE4\xB8\xAD!\n" + std::string(300, 'z'));
  PlainFrontend plain(in_, out_);
  Console console(plain);
  EXPECT_TRUE(console.plainMode());
  console.InitScreen();
  console.printLine("Title");
  console.clearPage();
  console.OverlayScreen();
  console.print("Bye\x04");
  console.FlushKeys();
  console.WaitKey();
  console.MainScreen();
  console.moveCursor(3, 3);
  EXPECT_EQ(console.InputField(">"), "look");
  EXPECT_EQ(console.InputField("? "), "caf\xE9 !");  // the character with no byte is left out
  EXPECT_EQ(console.InputField(">"), std::string(255, 'z'));
  EXPECT_THROW(console.InputField(">"), EndOfInput);
  console.ExitScreen();
  EXPECT_EQ(output(), "Title\nBye\xE2\x99\xA6>  look, now\n? caf\xC3\xA9 !\n>" + std::string(255, 'z') +
                          "\n>Press any key to exit.\n");
}

}  // namespace
}  // namespace pagelot
