// Finding the kit's files beside the program or in the data folder of its prefix.
#include "kit_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(KitFiles, PrefersTheCopyBesideTheProgramThenTheInstalledOne) {
  const fs::path prefix = fs::temp_directory_path() / ("kit_files_test_" + std::to_string(::getpid()));
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/gamebook-kit");
  const std::string bin = (prefix / "bin").string() + "/";
  const std::string installed = (prefix / "share/gamebook-kit/maingame.if").string();
  const std::string beside = bin + "maingame.if";

  // Nowhere yet: the installed place, named without the "bin/.." detour.
  EXPECT_EQ(adv::findKitFile(bin, "../share/gamebook-kit", "maingame.if"), installed);
  std::ofstream(installed) << "installed";
  EXPECT_EQ(adv::findKitFile(bin, "../share/gamebook-kit", "maingame.if"), installed);
  std::ofstream(beside) << "beside";
  EXPECT_EQ(adv::findKitFile(bin, "../share/gamebook-kit", "maingame.if"), beside);
  // A folder of that name is no copy.
  fs::create_directories(bin + "manulia.html");
  EXPECT_EQ(adv::findKitFile(bin, "../share/gamebook-kit", "manulia.html"),
            (prefix / "share/gamebook-kit/manulia.html").string());
  fs::remove_all(prefix);
}

TEST(KitFiles, ProgramDirectoryIsTheFolderOfThisTest) {
  const std::string dir = adv::programDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(fs::exists(dir + "format_tests"));
}

}  // namespace
