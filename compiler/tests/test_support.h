// Helpers for the compiler tests: a scratch directory, file bytes, tools on PATH.
#pragma once

#include <string>
#include <vector>

#include "build_driver.h"

namespace compiler {

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // Writes the lines with CR LF and returns the file's full path.
  std::string write(const std::string& name, const std::vector<std::string>& lines) const;
  std::string writeBytes(const std::string& name, const std::string& bytes, bool executable = false) const;

 private:
  std::string path_;
};

std::string readBytes(const std::string& path);

// prepareBuild with the kit's game source that the build places beside the tests.
BuildPlan prepareBuildQuietly(const std::string& story, const std::string& currentDir, int exeflag = 0);

// Runs fn with the current directory set to dir, then goes back.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::string& dir);
  ~CurrentDirectory();

 private:
  std::string old_;
};

// Puts dir in front of PATH until the object goes.
class PathPrefix {
 public:
  explicit PathPrefix(const std::string& dir);
  ~PathPrefix();

 private:
  std::string old_;
};

// The lines of a CR LF or LF text, without their line ends.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace compiler
