// Runs pagelot as a child process over pipes, with a time-out; temporary fixture folders.
#include "pagelot_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

PagelotRun runPagelot(const fs::path& workDir, const std::vector<std::string>& args,
                      const std::string& input, int timeoutSeconds) {
  PagelotRun run;
  int inPipe[2], outPipe[2], errPipe[2];
  if (::pipe2(inPipe, O_CLOEXEC) != 0 || ::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return run;
  }
  std::vector<std::string> argvStore{PAGELOT_PATH};
  argvStore.insert(argvStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string dir = workDir.string();

  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(inPipe[0], 0);
    ::dup2(outPipe[1], 1);
    ::dup2(errPipe[1], 2);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(inPipe[0]);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  int toChild = inPipe[1], fromOut = outPipe[0], fromErr = errPipe[0];
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    closeFd(toChild), closeFd(fromOut), closeFd(fromErr);
    return run;
  }
  ::fcntl(toChild, F_SETFL, O_NONBLOCK);
  ::signal(SIGPIPE, SIG_IGN);  // the child may end before it has read all its input

  std::size_t written = 0;
  if (input.empty()) closeFd(toChild);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool timedOut = false;
  char buf[65536];
  while (fromOut >= 0 || fromErr >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd fds[3];
    nfds_t n = 0;
    int* owners[3];
    for (int* fd : {&fromOut, &fromErr}) {
      if (*fd >= 0) fds[n] = {*fd, POLLIN, 0}, owners[n++] = fd;
    }
    if (toChild >= 0) fds[n] = {toChild, POLLOUT, 0}, owners[n++] = &toChild;
    if (::poll(fds, n, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (nfds_t i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      int& fd = *owners[i];
      if (&fd == &toChild) {
        const ssize_t w = ::write(fd, input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<std::size_t>(w);
        if (w < 0 && errno != EAGAIN) closeFd(fd);
        if (written == input.size()) closeFd(fd);
        continue;
      }
      const ssize_t r = ::read(fd, buf, sizeof buf);
      if (r > 0) {
        (&fd == &fromOut ? run.out : run.err).append(buf, static_cast<std::size_t>(r));
      } else if (r == 0 || errno != EAGAIN) {
        closeFd(fd);
      }
    }
  }
  closeFd(toChild), closeFd(fromOut), closeFd(fromErr);
  if (timedOut) ::kill(pid, SIGKILL);
  int wstatus = 0;
  while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  if (timedOut) {
    ADD_FAILURE() << "pagelot did not end within " << timeoutSeconds << " s; output so far:\n" << run.out;
    run.status = -1;
  } else if (WIFEXITED(wstatus)) {
    run.status = WEXITSTATUS(wstatus);
  } else if (WIFSIGNALED(wstatus)) {
    run.status = 128 + WTERMSIG(wstatus);
  }
  return run;
}

std::string typed(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

std::string afterTitleScreen(const std::string& out) {
  static const std::string kMark = "Press any key...\n";
  const std::size_t at = out.find(kMark);
  return at == std::string::npos ? out : out.substr(at + kMark.size());
}

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "pagelot-test-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path TempDir::writeStory(const std::string& name, const std::vector<std::string>& lines) const {
  return writeFile(name, crlfLines(lines));
}

fs::path TempDir::writeFile(const std::string& name, const std::string& bytes) const {
  const fs::path p = path_ / name;
  std::ofstream f(p, std::ios::binary);
  f << bytes;
  return p;
}

std::string TempDir::readFile(const std::string& name) const {
  std::ifstream f(path_ / name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool TempDir::exists(const std::string& name) const { return fs::exists(path_ / name); }
