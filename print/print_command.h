// "scrivano --print STORY [...]" and "scrivano --epub STORY [...]".
#pragma once

namespace print {

// argv[1] is "--print" or "--epub". Prints the report and returns the exit status: 0 when
// the edition was written, 1 when it was not, 2 for a wrong command line.
int printFromCommandLine(int argc, char** argv);

// What each command does, in one line of help.
inline constexpr const char* kPrintSummary =
    "Lays the story out as a printed book (PDF) whose sections send the reader on by number.";
inline constexpr const char* kEpubSummary = "Makes the story an EPUB book whose sections send the reader on by links.";

}  // namespace print
