// Running a real program for the tests, and their scratch folders.
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Gives an empty string for a file that cannot be opened as well as for an empty one.
std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

// The child's three standard streams are files in dir, so it cannot block on a full pipe while
// this function only waits. Each run overwrites those files, so runs that overlap need different
// folders.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, const fs::path& dir,
                      const std::string& input, int timeoutSeconds) {
  ProgramRun run;
  const fs::path in = dir / ".stdin", out = dir / ".stdout", err = dir / ".stderr";
  std::ofstream(in, std::ios::binary) << input;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Comes after the opens because the actions run in order: a relative dir is still resolved from
  // the caller's folder there.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::vector<std::string> store{program};
  store.insert(store.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer into store, which must not change from here until the spawn.
  for (std::string& a : store) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  for (;;) {
    // WNOHANG returns at once while the child runs, which lets the loop watch the deadline.
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      run.status = -1;
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A signal gives 128 plus its number, so SIGKILL (9) gives 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = readAll(out);
  run.err = readAll(err);
  return run;
}

ScratchDir::ScratchDir() {
  // mkdtemp replaces the X characters in place, so it needs a writable string.
  std::string templ = (fs::temp_directory_path() / "storycheck-XXXXXX").string();
  path_ = ::mkdtemp(templ.data());
}

ScratchDir::~ScratchDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path ScratchDir::story(const std::string& name, const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  std::ofstream(path_ / name, std::ios::binary) << bytes;
  return path_ / name;
}
