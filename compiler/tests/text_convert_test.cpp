// The text conversion routines, as tables of cases.
#include <gtest/gtest.h>

#include "text_convert.h"

namespace compiler {
namespace {

struct Case {
  std::string in;
  std::string out;
};

TEST(TextConvert, Lowercase) {
  const Case cases[] = {{"", ""}, {"LAMP Key", "lamp key"}, {"AZ[@`", "az[@`"},
                        {"Caf\xc9 9!", "caf\xc9 9!"}};
  for (const Case& c : cases) EXPECT_EQ(FNlowercase(c.in), c.out) << c.in;
}

TEST(TextConvert, ConvertPara) {
  const Case cases[] = {{"", ""},           {"The Cave 2", "The_Cave_2"}, {"Caf\xe9", "Caf_"},
                        {"?!.", "___"},     {"a b", "a_b"},               {"a-b", "a_b"},
                        {"Hall~1", "Hall_1"}};
  for (const Case& c : cases) EXPECT_EQ(FNConvertPara(c.in), c.out) << c.in;
}

TEST(TextConvert, ConvOptReplacesItsArgument) {
  const Case cases[] = {{"", ""}, {"-LampLit", "__lamplit"}, {"--X", "__-x"}, {"Key", "key"}, {"a-B", "a-b"}};
  for (const Case& c : cases) {
    std::string arg = c.in;
    EXPECT_EQ(FNConvOpt(arg), c.out) << c.in;
    EXPECT_EQ(arg, c.out) << c.in;
  }
}

TEST(TextConvert, ReplaceInBothModes) {
  const Case cases[] = {
      {"", ""},
      // A digit right behind an escape is escaped too: Inform would read "@@926".
      {"Say @ 5\\6", "Say @@64 5@@92@@54"},
      {"@2024 a\\9x", "@@64@@50@@48@@50@@52 a@@92@@57x"},
      {"+Line @1+Hall", "+Line @1+Hall"},
      {"\"hi\"", "~hi~"},
      {"a~b", "a#b"},
      {"@@\\\\", "@@64@@64@@92@@92"},
      {"+Take it+Hall~LAMP", "+Take it+Hall#LAMP"},
      {"+A @ b\\+Hall~@LAMP", "+A @ b\\+Hall#@LAMP"},
      {"#x @ \"q\" ~", "#x @ ~q~ #"},
      {"*\\", "*\\"},
      {":K:T~\"", ":K:T#~"},
  };
  for (const Case& c : cases) {
    std::string arg = c.in;
    EXPECT_EQ(FNreplace(arg), c.out) << c.in;
    EXPECT_EQ(arg, c.out) << c.in;
  }
}

// Long texts are searched many bytes at a time: a changed character is found at every
// place in texts of every length around those steps, and the rest is copied as it is.
TEST(TextConvert, ReplaceFindsACharacterAnywhereInALongText) {
  const Case changed[] = {{"~", "#"}, {"\"", "~"}, {"@", "@@64"}, {"\\", "@@92"}};
  for (std::size_t length = 1; length <= 40; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (const Case& c : changed) {
        std::string text(length, 'a');
        text[at] = c.in[0];
        const std::string expected = std::string(at, 'a') + c.out + std::string(length - at - 1, 'a');
        EXPECT_EQ(FNreplace(text), expected) << length << " " << at;
        // In line mode ("+" first) only "~" and the double quote change.
        std::string line = "+" + std::string(length, 'a');
        line[at + 1] = c.in[0];
        const std::string kept = c.in == "@" || c.in == "\\" ? c.in : c.out;
        EXPECT_EQ(FNreplace(line), "+" + std::string(at, 'a') + kept + std::string(length - at - 1, 'a'));
      }
    }
  }
}

TEST(TextConvert, ReplaceTwiceTurnsAQuoteIntoAHash) {
  std::string wording = "say \"x\"";
  FNreplace(wording);
  EXPECT_EQ(FNreplace(wording), "say #x#");
}

TEST(TextConvert, FncoAndWritename) {
  EXPECT_EQ(Fnco("Brass key"), "Brass key");
  std::vector<std::string> out;
  writename("lamp", out);
  EXPECT_EQ(out, (std::vector<std::string>{" with name 'lamp'", ", label \"lamp\";"}));
}

}  // namespace
}  // namespace compiler
