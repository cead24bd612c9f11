// What the editor benchmarks share: a generated story's lines, its names registered in the
// window's lists as loading a story does, and the main that runs them.
#pragma once

#include <string>
#include <vector>

#include "message_box.h"

namespace scrivano {
class WriteitWriteit;
}

namespace bench {

// The lines of `gen_story PARAGRAPHS 1`, generated into the current directory as story.adv
// at the first call (whose count holds for every later one); the program ends when that fails.
const std::vector<std::string>& storyLines(int paragraphs);

// The bytes of `gen_story PARAGRAPHS 1`, generated once for each count (into the current
// directory); the program ends when that fails.
const std::string& storyBytes(int paragraphs);

// That story as the working file, its names registered in the window's lists, the
// window's start point its first paragraph, and the window shown: as the panes' benchmarks
// begin.
void openInWindow(scrivano::WriteitWriteit& w, int paragraphs);

// Every header, option, link and divert target of the lines registered in all the window's
// lists (LoadInPar, AddToWrit), headers as written.
void registerNames(scrivano::WriteitWriteit& w, const std::vector<std::string>& lines);

// The benchmarks' main: the window offscreen (unless QT_QPA_PLATFORM says otherwise), every
// message box answered by `answerer` (none may wait while timing), and a temporary folder
// as the current directory.
int runBenchmarks(int argc, char** argv, scrivano::MessageAnswerer answerer);

}  // namespace bench
