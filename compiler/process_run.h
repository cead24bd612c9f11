// Starts a program by its argument vector (searched on PATH) and waits for it,
// collecting what it writes to standard output and standard error.
#pragma once

#include <string>
#include <vector>

namespace compiler {

struct RunResult {
  bool started = false;
  int error = 0;       // errno when it could not be started
  int exitCode = 0;    // exit status, or 128 + signal number
  std::string output;  // standard output and standard error, in order
};

RunResult runAndWait(const std::vector<std::string>& argv);

}  // namespace compiler
