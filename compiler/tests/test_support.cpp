// Helpers for the compiler tests.
#include "test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "line_file.h"

namespace compiler {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "compiler-test-XXXXXX").string();
  // mkdtemp fills in the X's inside pattern itself, so pattern then holds the real name; on
  // failure path_ stays empty and the destructor removes nothing.
  if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure instead of throwing, which in a destructor would
  // end the test program.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::vector<std::string>& lines) const {
  const std::string full = path_ + "/" + name;
  adv::writeAllLines(full, lines);
  return full;
}

std::string TempDir::writeBytes(const std::string& name, const std::string& bytes, bool executable) const {
  const std::string full = path_ + "/" + name;
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the mode changes or a caller opens the file.
  std::ofstream(full, std::ios::binary) << bytes;
  if (executable) ::chmod(full.c_str(), 0755);
  return full;
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

BuildPlan prepareBuildQuietly(const std::string& story, const std::string& currentDir, int exeflag) {
  return prepareBuild(story, exeflag, currentDir, kitGameSourcePath());
}

CurrentDirectory::CurrentDirectory(const std::string& dir) : old_(currentDirectory()) {
  if (::chdir(dir.c_str()) != 0) old_.clear();
}
CurrentDirectory::~CurrentDirectory() {
  // A destructor cannot report failure, and later tests would run in the wrong directory.
  if (!old_.empty() && ::chdir(old_.c_str()) != 0) std::abort();
}

PathPrefix::PathPrefix(const std::string& dir) {
  const char* old = std::getenv("PATH");
  // Copied before setenv, which may invalidate the pointer from getenv.
  old_ = old ? old : "";
  ::setenv("PATH", (dir + ":" + old_).c_str(), 1);
}
PathPrefix::~PathPrefix() { ::setenv("PATH", old_.c_str(), 1); }

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // getline drops only the LF: "a\r\n\r\n" gives "a" and "", with no further line after the last
    // LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace compiler
