// Test helpers: a scratch folder for story files, and a real program run in it with
// standard input from a text and its output collected.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;  // exit status; -1 when it did not end in time
  std::string out;
  std::string err;
};

// Runs program with args in dir; input goes to its standard input.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& dir, const std::string& input = "", int timeoutSeconds = 60);

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // A story file: the lines ended with CR LF. Returns its path.
  std::filesystem::path story(const std::string& name, const std::vector<std::string>& lines) const;

 private:
  std::filesystem::path path_;
};
