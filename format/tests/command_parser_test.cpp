// One command's declared options: what each command line gives, and what is said when it
// is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_parser.h"

namespace {

struct Parsed {
  std::optional<int> status;
  std::string out, err;
  std::string story, output, page;
  std::uint64_t seed = 7;
  bool force = false;
};

Parsed parse(std::vector<std::string> args) {
  Parsed p;
  adv::CommandParser parser("tool", "--print", "Prints the story as a book.");
  parser.argument("STORY", p.story, "the story file");
  parser.text("--output", p.output, "FILE", "where the book goes");
  parser.number("--seed", p.seed, "the first numbers' seed", 1);
  parser.choice("--page", p.page, {"a5", "6x9", "letter"}, "the page size");
  parser.flag("--force", p.force, "replace a file that is there");
  args.insert(args.begin(), {"tool", "--print"});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  p.status = parser.parse(static_cast<int>(argv.size()), argv.data(), 2);
  p.out = testing::internal::GetCapturedStdout();
  p.err = testing::internal::GetCapturedStderr();
  return p;
}

const char* kUsage = "usage: tool --print STORY [--output FILE] [--seed N] [--page a5|6x9|letter] [--force]\n";

TEST(CommandParser, ValuesAreSet) {
  const Parsed p = parse({"story.adv", "--output", "b.pdf", "--seed=12", "--page", "LETTER", "--force"});
  EXPECT_FALSE(p.status.has_value()) << p.err;
  EXPECT_EQ(p.story, "story.adv");
  EXPECT_EQ(p.output, "b.pdf");
  EXPECT_EQ(p.seed, 12u);
  EXPECT_EQ(p.page, "letter");
  EXPECT_TRUE(p.force);
  const Parsed alone = parse({"--", "-odd.adv"});
  EXPECT_FALSE(alone.status.has_value()) << alone.err;
  EXPECT_EQ(alone.story, "-odd.adv");
  EXPECT_EQ(alone.seed, 7u);
}

TEST(CommandParser, HelpAfterAnythingDescribesEveryOption) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"story.adv", "--seed", "x", "-h"}}) {
    const Parsed p = parse(args);
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.err, "");
    EXPECT_EQ(p.out.rfind(std::string(kUsage) + "Prints the story as a book.\n\n", 0), 0u) << p.out;
    EXPECT_NE(p.out.find("  --page a5|6x9|letter  the page size\n"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("  --help                show this help and exit\n"), std::string::npos) << p.out;
  }
}

TEST(CommandParser, AWrongCommandLineIsNamed) {
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"story.adv", "--frob"}, "tool --print: unknown option '--frob'\n"},
      {{"story.adv", "-x"}, "tool --print: unknown option '-x'\n"},
      {{"story.adv", "other.adv"}, "tool --print: one argument too many: 'other.adv'\n"},
      {{}, "tool --print: STORY is missing\n"},
      {{"story.adv", "--seed", "x"}, "tool --print: --seed takes a whole number, not 'x'\n"},
      {{"story.adv", "--seed", "0"}, "tool --print: --seed takes a number from 1, not 0\n"},
      {{"story.adv", "--page", "a4"}, "tool --print: --page takes a5, 6x9 or letter, not 'a4'\n"},
      {{"story.adv", "--output"}, "tool --print: --output needs a value after it\n"},
      {{"story.adv", "--output", "a", "--output", "b"}, "tool --print: --output is given more than once\n"},
  };
  for (const auto& c : cases) {
    const Parsed p = parse(c.args);
    EXPECT_EQ(p.status, 2) << c.said;
    EXPECT_EQ(p.out, "");
    EXPECT_EQ(p.err.rfind(c.said, 0), 0u) << p.err;
    EXPECT_NE(p.err.find(kUsage), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("'tool --print --help' describes every option."), std::string::npos) << p.err;
  }
}

TEST(CommandParser, TheRestOfTheLineIsTheProgramsOwn) {
  std::vector<std::string> rest;
  bool plain = false;
  adv::CommandParser parser("player", "", "Plays a story.");
  parser.flag("--plain", plain, "plain lines");
  parser.restOfLine(rest, "STORY", "the story");
  parser.version();
  std::vector<std::string> args = {"player", "--plain", "-x.adv", "--frob", "two words"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  EXPECT_FALSE(parser.parse(static_cast<int>(argv.size()), argv.data(), 1).has_value());
  EXPECT_TRUE(plain);
  EXPECT_EQ(rest, (std::vector<std::string>{"-x.adv", "--frob", "two words"}));
  testing::internal::CaptureStdout();
  std::string version = "--version";
  char* versionArgv[] = {args[0].data(), version.data()};
  EXPECT_EQ(parser.parse(2, versionArgv, 1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("player (gamebook kit) ", 0), 0u);
}

}  // namespace

// An option whose value may be left out: absent, given alone, given with a value, and
// followed by another option.
TEST(CommandParser, AnOptionalValue) {
  struct Row {
    std::vector<std::string> args;
    std::optional<std::string> saved;
    std::string paragraph;
  };
  const Row rows[] = {
      {{"s.adv"}, std::nullopt, ""},
      {{"s.adv", "--save-test"}, "", ""},
      {{"s.adv", "--save-test", "Oil run"}, "Oil run", ""},
      {{"s.adv", "Hall", "--save-test", "--force"}, "", "Hall"},
      {{"s.adv", "--save-test", "T", "Hall"}, "T", "Hall"},
  };
  for (const Row& row : rows) {
    std::string story, paragraph;
    std::optional<std::string> saved;
    bool force = false;
    adv::CommandParser parser("tool", "--walk", "Walks.");
    parser.argument("STORY", story, "the story file");
    parser.argument("PARAGRAPH", paragraph, "where to", false);
    parser.optionalText("--save-test", saved, "TEST", "keeps it as a test");
    parser.flag("--force", force, "replace");
    std::vector<std::string> args = row.args;
    args.insert(args.begin(), {"tool", "--walk"});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    EXPECT_FALSE(parser.parse(static_cast<int>(argv.size()), argv.data(), 2).has_value()) << args.back();
    EXPECT_EQ(saved, row.saved) << args.back();
    EXPECT_EQ(paragraph, row.paragraph) << args.back();
    EXPECT_EQ(parser.usageLine(), "usage: tool --walk STORY [PARAGRAPH] [--save-test [TEST]] [--force]");
  }
}
