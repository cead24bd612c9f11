// A story large enough that its passages are read on several threads: every paragraph,
// and every paragraph made for a text shown only with the lamp, gets its own passage's
// text, as when the passages are read one by one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "story_import.h"

namespace twee {
namespace {

TEST(LargeStory, EachParagraphHasItsOwnPassagesTextWhenReadOnThreads) {
  constexpr int kRooms = 600;
  std::string twee = ":: StoryTitle\nRooms\n\n:: StoryData\n{\"ifid\": \"D674C58C-DEFA-4F70-B7A2-27742230C0FC\", "
                     "\"format\": \"Harlowe\", \"format-version\": \"3.3.8\", \"start\": \"Hall\"}\n\n"
                     ":: Hall\n(set: $bag to (a:))(link: \"Take the lamp\")[(set: $bag to it + (a: \"lamp\"))"
                     "(go-to: \"Room 1\")] [[Leave it->Room 1]]\n\n";
  for (int i = 1; i <= kRooms; ++i) {
    const std::string n = std::to_string(i);
    twee += ":: Room " + n + "\nYou are in room " + n + ".";
    if (i % 2 == 0) twee += " (if: $bag contains \"lamp\")[The lamp shows door " + n + ".](else:)[Room " + n + " is dark.]";
    if (i < kRooms) twee += " [[Go on->Room " + std::to_string(i + 1) + "]]";
    twee += "\n\n";
  }
  const ImportResult imported = importStory(twee);
  ASSERT_TRUE(imported.read.ok);
  std::map<std::string, std::string> texts;
  for (const KitRecord& r : imported.story.records) texts[r.name] = r.text;
  for (int i = 1; i <= kRooms; ++i) {
    const std::string n = std::to_string(i);
    ASSERT_TRUE(texts.count("Room " + n)) << n;
    const std::string& text = texts["Room " + n];
    EXPECT_EQ(text.rfind("You are in room " + n + ".", 0), 0u) << text;
    if (i % 2 == 1) continue;
    EXPECT_NE(text.find("Room " + n + " is dark."), std::string::npos) << text;
    const auto lit = texts.find("Room " + n + " (LAMP)");
    ASSERT_NE(lit, texts.end()) << n;
    EXPECT_NE(lit->second.find("The lamp shows door " + n + "."), std::string::npos) << lit->second;
  }
}

}  // namespace
}  // namespace twee
