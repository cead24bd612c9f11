// "scrivano --web STORY [--output FILE]": the story's web page, without a window.
#pragma once

namespace webpage {

// argv[1] is "--web". Prints where the page went, or why there is none; returns the exit
// status (0 written, 1 not written, 2 a wrong command line).
int webFromCommandLine(int argc, char** argv);

// What the command does, in one line of help.
inline constexpr const char* kWebSummary = "Publishes the story as one web page that plays it in a browser.";

}  // namespace webpage
