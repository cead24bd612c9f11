// The export against an independent Twee parser, extwee (npm): it must read every
// passage with its name and tags and the story data, and compile the file to Twine 2 HTML
// with a stand-in story format. That HTML has lost the kit's metadata, as a story that
// went through Twine has, so importing it tests the Harlowe alone: each story, as the
// editor stores it, must play in pagelot as before.
#include <gtest/gtest.h>

#include <filesystem>

#include "json.h"
#include "kit_story.h"
#include "programs.h"
#include "random_story.h"
#include "text_codec.h"

namespace twee::test {
namespace {

constexpr int kStories = 100;
constexpr int kTypedLines = 80;

// The story as the editor would store every record of it.
std::vector<std::string> editorForm(const std::vector<std::string>& lines) {
  KitStory story;
  readKitStory(lines, story);
  for (KitRecord& record : story.records) record.fileLine = 0;
  return storyFileLines(story);
}

struct Case {
  std::string folder;
  std::vector<std::string> lines;  // the story file
  std::string typing;
};

std::vector<std::string> readLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// What extwee must have read: each record's passage and tag, the start, the title.
void expectReadByExtwee(const Case& c) {
  JsonValue read;
  JsonError error;
  ASSERT_TRUE(parseJson(readBytes(c.folder + "/extwee.json"), read, error)) << error.message;
  KitStory story;
  ASSERT_TRUE(readKitStory(c.lines, story));
  EXPECT_EQ(read.member("name")->text, adv::cp1252ToUtf8(story.title));
  EXPECT_EQ(read.member("start")->text, adv::cp1252ToUtf8(story.start));
  EXPECT_EQ(read.member("format")->text, "Harlowe");
  EXPECT_EQ(read.member("formatVersion")->text, "3.3.9");
  EXPECT_EQ(read.member("ifid")->text.size(), 36u);
  const std::vector<JsonValue>& passages = read.member("passages")->items;
  // The story's passages, then the start-up passage (with the StoryTitle and StoryData
  // that extwee keeps as passages too, where it does).
  std::vector<std::pair<std::string, std::string>> got;
  for (const JsonValue& p : passages) {
    const std::string name = p.member("name")->text;
    if (name == "StoryTitle" || name == "StoryData") continue;
    std::string tags;
    for (const JsonValue& t : p.member("tags")->items) tags += (tags.empty() ? "" : " ") + t.text;
    got.emplace_back(name, tags);
  }
  ASSERT_EQ(got.size(), story.records.size() + 1);
  for (std::size_t i = 0; i < story.records.size(); ++i) {
    const KitRecord& r = story.records[i];
    // A paragraph with no way on that does not end the game is tagged "dead-end", or an
    // import would end the game there.
    const char* tag = r.flag == KitFlag::Win ? "win" : r.flag == KitFlag::Die ? "lose" : r.flag == KitFlag::Ret ? "return"
                                                     : r.flag == KitFlag::Div ? "divert"
                                                     : "";
    EXPECT_EQ(got[i].first, adv::cp1252ToUtf8(r.name));
    EXPECT_TRUE(got[i].second == tag || got[i].second == "dead-end") << r.name;
  }
  EXPECT_EQ(got.back(), std::make_pair(std::string("Startup"), std::string("startup")));
}

TEST(Extwee, ReadsAndCompilesEveryExportAndTheCompiledStoryPlaysTheSame) {
  ASSERT_TRUE(std::filesystem::exists(PROJECT_DIR "/node_modules/extwee/package.json"))
      << "extwee is missing: run `npm ci` in the project's folder (scripts/setup.sh does)";
  std::vector<Case> cases;
  {
    Case sample{freshFolder("extwee_sample"), readLines(readBytes(EXAMPLES_DIR "/lighthouse.adv")),
                readBytes(EXAMPLES_DIR "/lighthouse.walkthrough")};
    cases.push_back(sample);
    // Braces and brackets in the text must not cut a passage header's metadata short.
    Case braces{freshFolder("extwee_braces"), sample.lines, sample.typing};
    for (std::string& line : braces.lines)
      if (line.rfind("   ", 0) == 0) line += " {so} [it] (was)";
    braces.lines = editorForm(braces.lines);
    cases.push_back(braces);
  }
  for (int seed = 1; seed <= kStories; ++seed) {
    const storygen::RandomStory story = storygen::randomStory(static_cast<std::uint64_t>(1000 + seed));
    cases.push_back({freshFolder("extwee_" + std::to_string(seed)), editorForm(story.lines),
                     storygen::randomTyping(story, static_cast<std::uint64_t>(seed), kTypedLines)});
  }
  std::vector<std::string> node = {"/usr/bin/env", "node", PROJECT_DIR "/twee/tests/extwee_check.mjs",
                                   FIXTURES_DIR "/standin-format.js"};
  for (const Case& c : cases) {
    writeBytes(c.folder + "/story.adv", crlf(c.lines));
    const Ran exported = run({SCRIVANO, "--export-twee", "story.adv"}, c.folder);
    ASSERT_EQ(exported.status, 0) << exported.err;
    node.push_back(c.folder);
  }
  const Ran extwee = run(node);
  ASSERT_EQ(extwee.status, 0) << extwee.out << extwee.err;

  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    expectReadByExtwee(c);
    const std::string html = readBytes(c.folder + "/story.html");
    EXPECT_NE(html.find("<tw-storydata"), std::string::npos);
    EXPECT_EQ(html.find("\"kit"), std::string::npos) << "the compiled story keeps no kit metadata";
    const Ran imported = run({SCRIVANO, "--import-twee", "story.html", "--output", "back.adv"}, c.folder);
    ASSERT_EQ(imported.status, 0) << imported.err << imported.out;
    writeBytes(c.folder + "/typing.txt", c.typing);
    const Ran before = run({PAGELOT, "story.adv"}, c.folder, c.folder + "/typing.txt");
    const Ran after = run({PAGELOT, "back.adv"}, c.folder, c.folder + "/typing.txt");
    EXPECT_EQ(after.out, before.out);
  }
  // The sample is in the editor's form already: it comes back byte for byte.
  EXPECT_EQ(readBytes(cases.front().folder + "/back.adv"), readBytes(EXAMPLES_DIR "/lighthouse.adv"));
}

}  // namespace
}  // namespace twee::test
