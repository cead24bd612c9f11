// The play pane's session against pagelot in plain mode: random stories, each played with
// the same random typing by both; every line shown must be the same (paragraphs,
// lettered options, messages, inventories, the end), and where the play stands after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "play_session.h"
#include "program_run.h"
#include "random_story.h"
#include "text_codec.h"

namespace {

constexpr std::string_view kStartUpEnd = "Press any key...";
constexpr std::size_t kTitleLines = 19;

// pagelot's output as lines, each start-up's title screen and key prompt as "[start]".
std::vector<std::string> pagelotLines(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t nl; (nl = out.find('\n', from)) != std::string::npos; from = nl + 1) {
    lines.push_back(out.substr(from, nl - from));
  }
  if (from < out.size()) lines.push_back(out.substr(from));
  std::vector<std::string> shown;
  for (const std::string& line : lines) {
    if (line == kStartUpEnd && shown.size() >= kTitleLines + 1) {
      shown.resize(shown.size() - (kTitleLines + 1));
      shown.emplace_back("[start]");
      continue;
    }
    shown.push_back(line);
  }
  return shown;
}

std::vector<std::string> typedLines(const std::string& typing) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t nl; (nl = typing.find('\n', from)) != std::string::npos; from = nl + 1) {
    lines.push_back(typing.substr(from, nl - from));
  }
  return lines;
}

// The session's lines are Windows-1252, pagelot's output UTF-8 (code 4 shown as a diamond).
TEST(PlayPaneAgainstPagelot, HundredRandomStoriesShowWhatPagelotShows) {
  ScratchDir dir;
  int compared = 0;
  std::size_t lines = 0;
  for (std::uint64_t seed = 0; seed < 100; ++seed) {
    SCOPED_TRACE("story " + std::to_string(seed));
    const storygen::RandomStory story = storygen::randomStory(seed);
    const auto path = dir.write("story.adv", story.lines);
    const std::string typing = storygen::randomTyping(story, seed, 60);
    const ProgramRun run = runProgram(PAGELOT_PROGRAM, {path.string()}, dir.path(), typing);
    ASSERT_EQ(run.status, 0) << run.err;

    playpane::PlaySession session;
    session.start(readWholeFile(path));
    for (const std::string& typed : typedLines(typing)) {
      if (session.waiting() == playpane::Waiting::Nothing) break;
      session.answer(typed);
    }
    const std::vector<std::string> expected = pagelotLines(run.out);
    std::vector<std::string> got = playpane::plainTranscript(session);
    for (std::string& line : got) line = adv::cp1252ToUtf8(line);
    std::size_t at = 0;
    while (at < expected.size() && at < got.size() && expected[at] == got[at]) ++at;
    ASSERT_EQ(at, std::max(expected.size(), got.size()))
        << "first difference at line " << at + 1 << "\n  pagelot: "
        << (at < expected.size() ? expected[at] : "(end)") << "\n  pane:    " << (at < got.size() ? got[at] : "(end)");
    // The same inputs replayed on the same bytes take the same way.
    const std::size_t played = session.playedCount();
    EXPECT_FALSE(session.replay(readWholeFile(path)).has_value());
    EXPECT_EQ(session.playedCount(), played);
    std::vector<std::string> again = playpane::plainTranscript(session);
    for (std::string& line : again) line = adv::cp1252ToUtf8(line);
    EXPECT_EQ(again, got);
    lines += expected.size();
    ++compared;
  }
  EXPECT_EQ(compared, 100);
  std::printf("%d plays compared, %zu lines shown\n", compared, lines);
}

// Long options as pagelot's screen breaks them, an 80-column text line, a divert, a
// return and an object's use, with commands and answers pagelot takes.
TEST(PlayPaneAgainstPagelot, LongOptionsDivertsAndCommandsShowAsPagelotShowsThem) {
  const std::string seventySeven(77, 'x');
  const std::string longWord(90, 'w');
  const std::vector<std::string> lines = {
      "#startHall",
      "* Hall",
      "   " + std::string(77, 'h'),
      "+" + seventySeven + "+Yard",
      "+A far longer option that runs past the end of the row and has to be broken onto a second line of its own+Yard",
      "+" + longWord + " and more+Yard",
      "+Go to the cellar+Cellar",
      ">LAMP",
      "* Yard",
      "   The yard.",
      "#divCellar",
      "* Cellar",
      "   The cellar.",
      ":LAMP:Vault",
      "+Back+Hall",
      "* Vault",
      "   Won.",
      "#win",
      "#endtest",
  };
  const std::vector<std::string> typed = {"A", "B", "I", "LOOK", "lamp", "restart", "x", "n", "h", "D", "\"lamp\""};
  ScratchDir dir;
  const auto path = dir.write("long.adv", lines);
  std::string input;
  for (const std::string& line : typed) input += line + "\n";
  const ProgramRun run = runProgram(PAGELOT_PROGRAM, {path.string()}, dir.path(), input);
  ASSERT_EQ(run.status, 0) << run.err;
  playpane::PlaySession session;
  session.start(readWholeFile(path));
  for (const std::string& line : typed) {
    if (session.waiting() != playpane::Waiting::Nothing) session.answer(line);
  }
  std::vector<std::string> got = playpane::plainTranscript(session);
  for (std::string& line : got) line = adv::cp1252ToUtf8(line);
  EXPECT_EQ(got, pagelotLines(run.out));
  EXPECT_EQ(session.gamestate(), 1);
}

}  // namespace
