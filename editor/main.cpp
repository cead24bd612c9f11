// scrivano: the gamebook editor; "--compile STORY" and "--compile-exe STORY" build a
// story, "--check", "--walkthrough", "--map" and "--stats" examine one, without a window.
#include "app.h"
#include "command_line.h"
#include "story_tools.h"

int main(int argc, char** argv) {
  bool handled = false;
  int status = compiler::compileFromCommandLine(argc, argv, handled);
  if (!handled) status = storycheck::storyToolsFromCommandLine(argc, argv, handled);
  if (handled) return status;
  return scrivano::runEditor(argc, argv);
}
