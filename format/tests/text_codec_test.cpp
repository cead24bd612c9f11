// Windows-1252 conversion at the edges and the kit's casing.
#include "text_codec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, Cp1252RoundTripsThroughUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  bool lossless = false;
  EXPECT_EQ(adv::utf8ToCp1252(adv::cp1252ToUtf8(all), &lossless), all);
  EXPECT_TRUE(lossless);
}

TEST(TextCodec, KnownCharacters) {
  const struct {
    std::string cp1252;
    const char* utf8;
  } cases[] = {
      {"Caf\xE9", "Caf\xC3\xA9"},
      {"\x80", "\xE2\x82\xAC"},   // euro sign
      {"\x04 LAMP", "\xE2\x99\xA6 LAMP"},  // the inventory mark shows as a diamond
      {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(adv::cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(adv::utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(TextCodec, CharactersOutsideCp1252AreReportedNotDropped) {
  bool lossless = true;
  EXPECT_EQ(adv::utf8ToCp1252("a\xE2\x82\xBD" "b", &lossless), "a?b");  // rouble sign
  EXPECT_FALSE(lossless);
  lossless = true;
  EXPECT_EQ(adv::utf8ToCp1252("\xFFx", &lossless), "?x");  // not UTF-8 at all
  EXPECT_FALSE(lossless);
}

TEST(TextCodec, CasingChangesAsciiLettersAndTheSevenAccentedOnes) {
  EXPECT_EQ(adv::toUpper("lamp, Key 2"), "LAMP, KEY 2");
  EXPECT_EQ(adv::toUpper("\xE4\xF6\xFC\xE9\xF1\xE5\xE7"), "\xC4\xD6\xDC\xC9\xD1\xC5\xC7");
  EXPECT_EQ(adv::toLower("\xC4\xD6\xDC\xC9\xD1\xC5\xC7"), "\xE4\xF6\xFC\xE9\xF1\xE5\xE7");
  // Other accented letters stay as they are: \xE8 (e grave), \xE0 (a grave), \xFF (y diaeresis).
  EXPECT_EQ(adv::toUpper("\xE8\xE0\xFF"), "\xE8\xE0\xFF");
  EXPECT_EQ(adv::toLower("ABC-@"), "abc-@");
}

// One check of well-formed UTF-8 serves the settings file, the word list and the Twee
// reader.
TEST(TextCodec, WellFormedUtf8) {
  const struct {
    const char* bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"caf\xC3\xA9 \xE2\x80\x9E\xE2\x80\x9C \xF0\x9F\x8E\xB2", true},  // é „“ and a die
      {"caf\xE9", false},                        // Windows-1252, not UTF-8
      {"\xC3", false},                           // cut short
      {"\xC0\xAF", false},                       // overlong
      {"\xE0\x80\xAF", false},                   // overlong, three bytes
      {"\xED\xA0\x80", false},                   // a surrogate
      {"\xF4\x90\x80\x80", false},               // above U+10FFFF
      {"\x80", false},                           // a stray continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(adv::isValidUtf8(c.bytes), c.valid) << c.bytes;
}

}  // namespace
