// maxrss: runs a program with its standard input from a file and prints its peak resident
// memory in KiB, so benchmarks can compare memory without extra packages.
//
//   maxrss INPUT PROGRAM [ARGS...]
//
// Standard output and standard error of the program go to /dev/null. The exit status is the
// program's own (128 + signal number when a signal ended it).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: maxrss INPUT PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  const int input = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (input < 0) {
    std::fprintf(stderr, "maxrss: cannot open %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) {
    std::fprintf(stderr, "maxrss: cannot open /dev/null: %s\n", std::strerror(errno));
    return 2;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    std::fprintf(stderr, "maxrss: fork: %s\n", std::strerror(errno));
    return 2;
  }
  if (child == 0) {
    ::dup2(input, STDIN_FILENO);
    ::dup2(sink, STDOUT_FILENO);
    ::dup2(sink, STDERR_FILENO);
    ::execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::fprintf(stderr, "maxrss: wait: %s\n", std::strerror(errno));
      return 2;
    }
  }
  std::printf("%ld\n", usage.ru_maxrss);  // Linux reports KiB
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}
