// Reading CR LF and LF files line by line; replacing files only once fully written.
#include "line_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class LineFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("line_file_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  void put(const char* name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string get(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

TEST_F(LineFileTest, ReadsCrLfAndLfLineEnds) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"#startA\r\n* A\r\n#end\r\n", {"#startA", "* A", "#end"}},
      {"#startA\n* A\n#end\n", {"#startA", "* A", "#end"}},
      {"a\r\n\r\nb", {"a", "", "b"}},           // last line without a line end
      {"a\rb\r\n", {"a\rb"}},                    // a lone CR stays in the line
      {"", {}},
  };
  for (const auto& c : cases) {
    put("in.adv", c.bytes);
    std::vector<std::string> lines;
    ASSERT_TRUE(adv::readAllLines(path("in.adv"), lines));
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(LineFileTest, LongLinesCrossTheReadBuffer) {
  const std::string longLine(200000, 'x');
  put("long.adv", longLine + "\r\nend\r\n");
  std::vector<std::string> lines;
  ASSERT_TRUE(adv::readAllLines(path("long.adv"), lines));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], longLine);
  EXPECT_EQ(lines[1], "end");
}

TEST_F(LineFileTest, MissingFileIsReported) {
  std::vector<std::string> lines;
  EXPECT_FALSE(adv::readAllLines(path("nothing.adv"), lines));
}

TEST_F(LineFileTest, WriterReplacesTheFileOnlyOnCommit) {
  put("story.adv", "old\r\n");
  ::chmod(path("story.adv").c_str(), 0640);
  {
    adv::AtomicLineWriter writer(path("story.adv"));
    ASSERT_TRUE(writer.open());
    writer.writeLine("#startA");
    EXPECT_EQ(get("story.adv"), "old\r\n");  // still the old content while writing
    writer.writeLine("#end");
    ASSERT_TRUE(writer.commit());
  }
  EXPECT_EQ(get("story.adv"), "#startA\r\n#end\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path("story.adv").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(LineFileTest, AbandonedWriterLeavesTheOldFileAndNoTemporary) {
  put("story.adv", "old\r\n");
  {
    adv::AtomicLineWriter writer(path("story.adv"));
    ASSERT_TRUE(writer.open());
    writer.writeLine("half");
  }
  EXPECT_EQ(get("story.adv"), "old\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(LineFileTest, WriterIntoAMissingFolderFails) {
  int error = 0;
  EXPECT_FALSE(adv::writeAllLines(path("no/such/dir.adv"), {"x"}, &error));
  EXPECT_EQ(error, ENOENT);
}

}  // namespace
