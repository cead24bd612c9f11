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
      {"Say @ 5\\6", "Say @@64 5@@926"},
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
