// The paragraph display on the virtual screen: text lines, options behind their
// letters, option wrapping, and the pause every twenty lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "console.h"
#include "display.h"
#include "engine.h"
#include "game.h"
#include "scripted_frontend.h"
#include "virtual_screen.h"

namespace pagelot {
namespace {

// Answers every key wait at once and keeps a copy of the screen as it stood while the
// pause waited.
class PauseRecorder : public ScriptedFrontend {
 public:
  void refresh(const VirtualScreen& screen) override { screen_ = &screen; }
  std::optional<Key> readKey() override {
    pauses.push_back(*screen_);
    return Key{Key::Enter, 0};
  }
  bool keyWaiting() override { return false; }

  std::vector<VirtualScreen> pauses;

 private:
  const VirtualScreen* screen_ = nullptr;
};

struct Screen {
  PauseRecorder keys;
  Console console{keys};
  Game game{console};

  Screen() {
    console.InitScreen();
    fillLetters(game);
  }
  std::string row(int r) const { return console.screen().rowText(r); }
  void show(std::vector<std::string> text, std::vector<std::string> options = {}) {
    game.textlines = std::move(text);
    game.options.clear();
    for (auto& o : options) game.options.push_back(Choice{o, "T"});
    ShowPara(game);
  }
};

std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

std::vector<std::string> numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("L" + std::to_string(i));
  return lines;
}

TEST(ShowPara, NothingAtAllWithoutTextOrOptions) {
  Screen s;
  s.game.links.push_back(Choice{"LAMP", "Dark"});
  s.show({});
  EXPECT_EQ(s.console.row(), 1);
  EXPECT_EQ(s.row(1), padded(""));
}

TEST(ShowPara, OptionsWithoutTextFollowTheEmptyLine) {
  Screen s;
  s.show({}, {"Go north", "Go south", "Wait"});
  EXPECT_EQ(s.row(1), padded(""));
  EXPECT_EQ(s.row(2), padded("A) Go north"));
  EXPECT_EQ(s.row(4), padded("C) Wait"));
  EXPECT_EQ(s.console.row(), 5);
}

// Only a text line that fills its row exactly is followed directly by the next line.
TEST(ShowPara, FullTextLineFollowedDirectly) {
  const struct {
    std::size_t length;
    int nextRow;
  } cases[] = {{79, 2}, {80, 2}, {81, 3}};
  for (const auto& c : cases) {
    Screen s;
    s.show({std::string(c.length, 'a'), "next"}, {"Go"});
    EXPECT_EQ(s.row(c.nextRow), padded("next")) << c.length;
    EXPECT_EQ(s.row(c.nextRow + 1), padded("")) << c.length;
    EXPECT_EQ(s.row(c.nextRow + 2), padded("A) Go")) << c.length;
  }
}

TEST(ShowPara, FullOptionLineIsFollowedByAnEmptyRow) {
  Screen s;
  const std::string text(77, 'o');
  s.show({}, {text, "second"});
  EXPECT_EQ(s.row(2), "A) " + text);
  EXPECT_EQ(s.row(3), padded(""));
  EXPECT_EQ(s.row(4), padded("B) second"));
}

TEST(ShowPara, WrappedOptionBehindItsLetter) {
  Screen s;
  s.show({}, {std::string(74, 'a') + " bcd"});
  EXPECT_EQ(s.row(2), padded("A) " + std::string(74, 'a')));
  EXPECT_EQ(s.row(3), padded("      bcd"));
}

TEST(More, PausesAfterTheTwentiethTextLine) {
  Screen s;
  s.show(numbered(25));
  ASSERT_EQ(s.keys.pauses.size(), 1u);
  const VirtualScreen& atPause = s.keys.pauses[0];
  EXPECT_EQ(atPause.rowText(20), padded("L20"));
  EXPECT_EQ(atPause.rowText(21), padded(std::string(kMorePrompt)));
  EXPECT_EQ(atPause.rowText(22), padded(""));
  EXPECT_EQ(atPause.cell(21, 1).foreground, kLightGrey);
  EXPECT_EQ(atPause.cell(21, 1).background, kBlue);
  // The prompt is gone and the rest followed where it stood; the last lines then
  // scrolled the page up by two rows.
  for (int r = 1; r <= VirtualScreen::kRows; ++r) EXPECT_EQ(s.row(r).find("[Press"), std::string::npos) << r;
  EXPECT_EQ(s.row(18), padded("L20"));
  EXPECT_EQ(s.row(19), padded("L21"));
  EXPECT_EQ(s.row(23), padded("L25"));
  EXPECT_EQ(s.row(24), padded(""));
  EXPECT_EQ(s.console.screen().cell(19, 1).foreground, kGreen);
  EXPECT_EQ(s.game.linecount, 6);
}

TEST(More, NineteenTextLinesPauseAfterTheFirstOptionLine) {
  Screen s;
  s.show(numbered(19), {"first", "second"});
  ASSERT_EQ(s.keys.pauses.size(), 1u);
  const VirtualScreen& atPause = s.keys.pauses[0];
  EXPECT_EQ(atPause.rowText(20), padded(""));
  EXPECT_EQ(atPause.rowText(21), padded("A) first"));
  EXPECT_EQ(atPause.rowText(22), padded(std::string(kMorePrompt)));
  EXPECT_EQ(s.row(22), padded("B) second"));
}

// At the bottom row the prompt's line break scrolls the page; the prompt is still
// erased and the text goes on without a gap.
TEST(More, PromptAtTheBottomRowErasedWithoutGap) {
  Screen s;
  for (int i = 0; i < 30; ++i) s.console.printLine("before");
  s.show(numbered(25));
  ASSERT_EQ(s.keys.pauses.size(), 1u);
  int l20 = 0;
  for (int r = 1; r <= VirtualScreen::kRows; ++r) {
    EXPECT_EQ(s.row(r).find("[Press"), std::string::npos) << "row " << r;
    if (s.row(r) == padded("L20")) l20 = r;
  }
  ASSERT_GT(l20, 0);
  ASSERT_LT(l20, VirtualScreen::kRows);
  EXPECT_EQ(s.row(l20 + 1), padded("L21"));
}

TEST(More, KeyPressedBeforeThePauseDoesNotSkipIt) {
  ScriptedFrontend keys;
  keys.typeAhead("x");
  keys.press(Key::Enter);
  Console console(keys);
  Game game(console);
  console.InitScreen();
  More(game);
  EXPECT_EQ(keys.keysLeft(), 0u);  // the waiting "x" was flushed, Enter ended the pause
}

struct WrapCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class FNWrapTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(FNWrapTable, FitsBehindTheLabel) {
  std::array<std::string, kMaxWrappedLines> wrapped;
  const int n = FNWrap(GetParam().text, wrapped);
  EXPECT_EQ(std::vector<std::string>(wrapped.begin(), wrapped.begin() + n), GetParam().lines);
}

const std::string k77(77, 'a');
const std::string k74(74, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, FNWrapTable,
    ::testing::Values(
        WrapCase{"Empty", "", {""}},
        WrapCase{"SeventySevenOneLine", k77, {k77}},
        WrapCase{"SeventyEightTwoLines", k74 + " bcd", {k74, "      bcd"}},
        WrapCase{"BlankAtColumn81", k77 + " b", {k77, "      b"}},
        WrapCase{"ThreeLines", std::string(70, 'a') + " " + std::string(73, 'b') + " c",
                 {std::string(70, 'a'), "      " + std::string(73, 'b'), "      c"}},
        WrapCase{"LongWordCutHard", std::string(100, 'x'), {std::string(77, 'x'), "      " + std::string(23, 'x')}},
        WrapCase{"LongWordAfterShortOne", "ab " + std::string(100, 'x'),
                 {"ab", "      " + std::string(74, 'x'), "      " + std::string(26, 'x')}}),
    CaseName());

TEST(FNWrap, KeepsTwelveLinesEachWithinTheRow) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "word ";
  text += std::string(2000, 'y');
  std::array<std::string, kMaxWrappedLines> wrapped;
  ASSERT_EQ(FNWrap(text, wrapped), kMaxWrappedLines);
  EXPECT_TRUE(text.starts_with(wrapped[0]));
  EXPECT_LE(wrapped[0].size(), 77u);
  for (const std::string& line : wrapped) {
    EXPECT_LE(line.size(), 80u);
    EXPECT_TRUE(line.starts_with("      ") || &line == &wrapped[0]);
  }
}

}  // namespace
}  // namespace pagelot
