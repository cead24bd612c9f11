// Test harness: runs the real pagelot in plain mode (pipes, no terminal) in a folder of
// fixture files and hands back its exit status and everything it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct PagelotRun {
  int status = -1;  // exit status; 128 + signal when killed; -1 after the time-out
  std::string out;  // standard output, as printed (UTF-8, "\n" line breaks)
  std::string err;  // standard error
};

// Runs PAGELOT_PATH with args (argv[1..]) in workDir, feeding input on standard input
// and then closing it. A run that takes longer than timeoutSeconds is killed and
// reported as a test failure, so a hang cannot block the suite.
PagelotRun runPagelot(const std::filesystem::path& workDir, const std::vector<std::string>& args,
                      const std::string& input, int timeoutSeconds = 10);

// The typed lines of a session, each ended by "\n".
std::string typed(const std::vector<std::string>& lines);

// A fresh folder under the system's temporary folder, removed with everything in it
// when the TempDir goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // A story file: the lines joined and ended with CR LF.
  std::filesystem::path writeStory(const std::string& name, const std::vector<std::string>& lines) const;
  // Any file, bytes as given.
  std::filesystem::path writeFile(const std::string& name, const std::string& bytes) const;
  std::string readFile(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// What a plain-mode run printed after the title screen's "Press any key..." line (the
// whole output when there is none).
std::string afterTitleScreen(const std::string& out);

// The lines joined with CR LF after each, as a story file holds them.
std::string crlfLines(const std::vector<std::string>& lines);
