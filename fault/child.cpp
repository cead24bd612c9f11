// Child processes over pipes, strace fault injection, small filesystems, folders.
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace fault {

namespace fs = std::filesystem;

namespace {

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

fs::path freshFolder() {
  std::string pattern = (fs::temp_directory_path() / "kitfault.XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

std::string strace() {
  for (const char* p : {"/usr/bin/strace", "/bin/strace"})
    if (::access(p, X_OK) == 0) return p;
  return {};
}

}  // namespace

Child::Child(const fs::path& dir, const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
  ::signal(SIGPIPE, SIG_IGN);  // the child may end before it has read its input
  int inPipe[2], outPipe[2], errPipe[2];
  if (::pipe2(inPipe, O_CLOEXEC) != 0 || ::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::vector<std::string> args = argv;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argp = pointers(args), envp = pointers(env);
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(inPipe[0]);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  in_ = inPipe[1], outFd_ = outPipe[0], errFd_ = errPipe[0];
  if (rc != 0) {
    closeFd(in_), closeFd(outFd_), closeFd(errFd_);
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
  }
  pid_ = pid;
}

Child::~Child() {
  closeFd(in_), closeFd(outFd_), closeFd(errFd_);
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void Child::write(std::string_view text) {
  while (in_ >= 0 && !text.empty()) {
    const ssize_t w = ::write(in_, text.data(), text.size());
    if (w < 0) {
      if (errno == EINTR) continue;
      closeFd(in_);
      return;
    }
    text.remove_prefix(static_cast<std::size_t>(w));
  }
}

void Child::closeInput() { closeFd(in_); }

void Child::signal(int number) {
  if (pid_ > 0) ::kill(pid_, number);
}

bool Child::pump(int timeoutMs) {
  pollfd fds[2];
  int* owners[2];
  nfds_t n = 0;
  for (int* fd : {&outFd_, &errFd_})
    if (*fd >= 0) fds[n] = {*fd, POLLIN, 0}, owners[n++] = fd;
  if (n == 0) return false;
  if (::poll(fds, n, timeoutMs) <= 0) return true;
  char buf[65536];
  for (nfds_t i = 0; i < n; ++i) {
    if (fds[i].revents == 0) continue;
    const ssize_t r = ::read(*owners[i], buf, sizeof buf);
    if (r > 0) {
      (owners[i] == &outFd_ ? out_ : err_).append(buf, static_cast<std::size_t>(r));
    } else if (r == 0 || errno != EINTR) {
      closeFd(*owners[i]);
    }
  }
  return true;
}

bool Child::waitForOutput(std::string_view text, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (out_.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !pump(static_cast<int>(left.count()))) return out_.find(text) != std::string::npos;
  }
  return true;
}

int Child::finish(int timeoutMs) {
  closeInput();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool timedOut = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    if (!pump(static_cast<int>(left.count()))) break;
  }
  if (timedOut) ::kill(pid_, SIGKILL);
  int wstatus = 0;
  while (::waitpid(pid_, &wstatus, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  if (timedOut) return -1;
  if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
  return -1;
}

Finished runToEnd(const fs::path& dir, const std::vector<std::string>& argv, const std::string& input,
                  const std::vector<std::string>& extraEnv) {
  Child child(dir, argv, extraEnv);
  child.write(input);
  Finished done;
  done.status = child.finish();
  done.out = child.out();
  done.err = child.err();
  return done;
}

std::vector<std::string> killedAt(const std::string& syscall, int n, const std::vector<std::string>& argv) {
  const std::string program = strace();
  if (program.empty()) return {};
  std::vector<std::string> out{program, "-qq", "-f", "-o", "/dev/null", "-e",
                               "inject=" + syscall + ":signal=KILL:when=" + std::to_string(n)};
  // LeakSanitizer cannot work in a traced program (sanitizer builds): leave it out there.
  const char* asan = std::getenv("ASAN_OPTIONS");
  out.insert(out.end(), {"-E", std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0"});
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

bool canInjectFaults() {
  static const bool can = [] {
    if (strace().empty()) return false;
    Folder here;
    return runToEnd(here.path(), killedAt("exit_group", 1, {"/bin/true"}), "").status == kKilled;
  }();
  return can;
}

std::map<std::string, int> callsBefore(const fs::path& dir, const std::vector<std::string>& argv,
                                       const std::string& marker, const std::vector<std::string>& calls) {
  std::map<std::string, int> counts;
  for (const std::string& c : calls) counts[c] = 0;
  const std::string program = strace();
  if (program.empty()) return counts;
  Folder logDir;
  const fs::path log = logDir / "calls.log";
  std::string set = "access";
  for (const std::string& c : calls) set += "," + c;
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::vector<std::string> traced{program, "-qq", "-f", "-o", log.string(), "-e", "trace=" + set, "-E",
                                  std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0"};
  traced.insert(traced.end(), argv.begin(), argv.end());
  runToEnd(dir, traced, "");
  std::istringstream lines(readFile(log));
  for (std::string line; std::getline(lines, line);) {
    // "PID name(args) = result"
    const std::size_t name = line.find_first_not_of("0123456789 ");
    const std::size_t paren = line.find('(', name);
    if (name == std::string::npos || paren == std::string::npos) continue;
    const std::string call = line.substr(name, paren - name);
    if (call == "access" && line.find("\"" + marker + "\"") != std::string::npos) break;
    if (counts.contains(call)) ++counts[call];
  }
  return counts;
}

SmallDisk::SmallDisk(std::size_t bytes) : path_(freshFolder()) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void SmallDisk::fill(const std::string& name) {
  const int fd = ::open((path_ / name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string block(4096, 'x');
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  ::close(fd);
}

Folder::Folder() : path_(freshFolder()) {}

Folder::~Folder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

std::string typed(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

}  // namespace fault
