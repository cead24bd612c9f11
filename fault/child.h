// Real programs run as children for the fault-injection tests: over pipes, with lines
// written while they run, killed by strace at a chosen system call, in a folder that can
// be a small filesystem of its own.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fault {

// A running program. Its standard input stays open until closeInput or finish.
class Child {
 public:
  // argv[0] is the program's path; extraEnv entries ("NAME=value") are added to ours.
  Child(const std::filesystem::path& dir, const std::vector<std::string>& argv,
        const std::vector<std::string>& extraEnv = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  void write(std::string_view text);
  // Reads standard output until it holds text (anywhere in what was printed so far) or the
  // time runs out; true when it does.
  bool waitForOutput(std::string_view text, int timeoutMs = 10000);
  void closeInput();
  // Sends the signal to the program (kill -9 is SIGKILL, a plain kill SIGTERM).
  void signal(int number);
  // Closes the input, reads everything and waits: the exit status, 128 + the signal when
  // killed, -1 when it did not end in time (it is then killed).
  int finish(int timeoutMs = 30000);

  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }

 private:
  bool pump(int timeoutMs);  // one poll round; false when both outputs are closed
  int pid_ = -1;
  int in_ = -1, outFd_ = -1, errFd_ = -1;
  std::string out_, err_;
};

// Runs argv to its end with input written at once: the exit status (as Child::finish).
struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};
Finished runToEnd(const std::filesystem::path& dir, const std::vector<std::string>& argv, const std::string& input,
                  const std::vector<std::string>& extraEnv = {});

// argv run under strace, which kills it (SIGKILL) on entry to the n-th call (1-based) of
// the system call named. Empty when strace is missing or cannot trace here.
std::vector<std::string> killedAt(const std::string& syscall, int n, const std::vector<std::string>& argv);
bool canInjectFaults();
// How many calls of each of these system calls argv makes before it first calls
// access(marker, ...): kill points below that lie in start-up, not in the step under test.
std::map<std::string, int> callsBefore(const std::filesystem::path& dir, const std::vector<std::string>& argv,
                                       const std::string& marker, const std::vector<std::string>& calls);
inline constexpr int kKilled = 128 + 9;

// A small tmpfs mounted over a fresh folder, for a full disk; unmounted at the end.
// mounted() is false when this process may not mount (then tests skip).
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return path_; }
  // Fills what is left of the disk with a file of that name.
  void fill(const std::string& name);

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

// A fresh folder, removed with its content at the end.
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);
// The names in a folder.
std::set<std::string> namesIn(const std::filesystem::path& dir);
// Lines each ended by "\n", as typed.
std::string typed(const std::vector<std::string>& lines);

}  // namespace fault
