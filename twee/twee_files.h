// Import and export between files: what the command line and the editor's menu entries
// run. The story file is written whole and then renamed into place; an existing file is
// replaced only when asked to.
#pragma once

#include <string>
#include <vector>

namespace twee {

struct Outcome {
  bool written = false;
  std::string output;                 // the file written (or that would have been)
  std::vector<std::string> messages;  // "FILE:LINE: warning: ...", sorted by line; UTF-8
  std::string error;                  // "FILE: error: ..." when nothing was written
  std::size_t paragraphs = 0;         // records written or exported
  std::string summary;                // the import's messages counted by kind, or ""
};

// "book.twee" -> "book.adv" and "book.adv" -> "book.twee", in the same folder.
std::string defaultImportOutput(const std::string& input);
std::string defaultExportOutput(const std::string& story);

Outcome importTweeFile(const std::string& input, const std::string& output, bool force);
Outcome exportTweeFile(const std::string& story, const std::string& output, bool force);

// "scrivano --import-twee FILE [--output STORY.adv] [--force]" and
// "scrivano --export-twee STORY.adv [--output FILE] [--force]": exit status 0 when a file
// was written, 1 when the input or the output was refused, 2 for a wrong command line.
int tweeFromCommandLine(int argc, char** argv);

// What each command does, in one line of help.
inline constexpr const char* kImportSummary = "Makes a story file from a Twine story (Twee 3, or Twine's published HTML).";
inline constexpr const char* kExportSummary = "Writes the story as Twee 3 source that Twine imports.";

}  // namespace twee
