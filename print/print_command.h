// "scrivano --print STORY [...]" and "scrivano --epub STORY [...]".
#pragma once

namespace print {

// argv[1] is "--print" or "--epub". Prints the report and returns the exit status: 0 when
// the edition was written, 1 when it was not, 2 for a wrong command line.
int printFromCommandLine(int argc, char** argv);

inline constexpr const char* kPrintUsage = "STORY [--output FILE] [--seed N] [--page a5|6x9] [--title TEXT] [--author TEXT] [--language LL]";
inline constexpr const char* kEpubUsage = "STORY [--output FILE] [--seed N] [--title TEXT] [--author TEXT] [--language LL]";

}  // namespace print
