// The build values, the compiler's argument vector and "exer.bat", as tables.
#include <gtest/gtest.h>

#include "build_values.h"

namespace compiler {
namespace {

struct ValuesCase {
  const char* about;
  const char* story;
  const char* currentDir;
  const char* directory;
  const char* zcode;
  const char* packing;
  const char* program;
};

TEST(BuildValues, FromStoryPathAndCurrentDirectory) {
  const ValuesCase cases[] = {
      {"in the current directory", "/kit/quest.adv", "/kit", "", "quest.z5", "quest.z5", "/kit/quest"},
      {"in another directory", "/books/quest.adv", "/kit", "/books/", "quest.z5", "/books/quest.z5", "/books/quest"},
      {"below the current directory", "/kit/sub/q.adv", "/kit", "/kit/sub/", "q.z5", "sub/q.z5", "/kit/sub/q"},
      {"in the root, editor in the root", "/quest.adv", "/", "/", "quest.z5", "/quest.z5", "/quest"},
      {"a bare name", "quest.adv", "/kit", "", "quest.z5", "quest.z5", "quest"},
      {"no .adv: four characters of its own go", "/kit/mystory", "/kit", "", "mys.z5", "mys.z5", "/kit/mys"},
      {"a prefix that is not a whole directory", "/kit2/a.adv", "/kit", "/kit2/", "a.z5", "/kit2/a.z5", "/kit2/a"},
  };
  for (const ValuesCase& c : cases) {
    const BuildValues v = computeBuildValues(c.story, c.currentDir, 11);
    EXPECT_EQ(v.maximumObjects, "31") << c.about;
    EXPECT_EQ(v.storyDirectory, c.directory) << c.about;
    EXPECT_EQ(v.zcodeFileName, c.zcode) << c.about;
    EXPECT_EQ(v.packingPath, c.packing) << c.about;
    EXPECT_EQ(v.programPath, c.program) << c.about;
  }
}

TEST(BuildValues, CompilerArgumentVectorIsExact) {
  const BuildValues v = computeBuildValues("/books/quest.adv", "/kit", 11);
  EXPECT_EQ(compilerArguments(v), (std::vector<std::string>{"inform", "$MAX_INDIV_PROP_TABLE_SIZE=30000",
                                                            "$MAX_OBJECTS=31", "maingame.if",
                                                            "/books/quest.z5"}));
  EXPECT_EQ(packerArguments(v), (std::vector<std::string>{"Jzexe", "/books/quest.z5"}));
}

// The Glulx build writes a ".ulx" game where the Z5 build writes its story, with no
// memory settings, and leaves the packer's values as they are.
TEST(BuildValues, GlulxGameBesideTheStory) {
  const BuildValues v = computeBuildValues("/books/quest.adv", "/kit", 11, BuildTarget::Glulx);
  EXPECT_EQ(v.gameFileName, "quest.ulx");
  EXPECT_EQ(compilerArguments(v), (std::vector<std::string>{"inform", "-G", "$DICT_WORD_SIZE=40",
                                                            "$DICT_CHAR_SIZE=4", "maingame.if",
                                                            "/books/quest.ulx"}));
  EXPECT_EQ(computeBuildValues("/kit/mystory", "/kit", 11, BuildTarget::Glulx).gameFileName, "mys.ulx");
  EXPECT_EQ(computeBuildValues("/books/quest.adv", "/kit", 11).gameFileName, "quest.z5");
}

TEST(BuildValues, ShellQuoting) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"", "''"}, {"a b", "'a b'"}, {"it's", "'it'\\''s'"}, {"$X;`rm`", "'$X;`rm`'"}};
  for (const auto& c : cases) EXPECT_EQ(shellQuote(c.in), c.out);
}

TEST(BuildValues, ExerBatLines) {
  const BuildValues v = computeBuildValues("/my books/o'brien.adv", "/kit", 11);
  EXPECT_EQ(exerBatLines(v),
            (std::vector<std::string>{
                "'inform' '$MAX_INDIV_PROP_TABLE_SIZE=30000' '$MAX_OBJECTS=31' 'maingame.if' "
                "'/my books/o'\\''brien.z5' #",
                "'Jzexe' '/my books/o'\\''brien.z5' #", "exit #"}));
}

}  // namespace
}  // namespace compiler
