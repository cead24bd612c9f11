// scrivano: the gamebook editor; "--compile STORY" and "--compile-exe STORY" build a
// story without a window.
#include "app.h"
#include "command_line.h"

int main(int argc, char** argv) {
  bool handled = false;
  const int status = compiler::compileFromCommandLine(argc, argv, handled);
  if (handled) return status;
  return scrivano::runEditor(argc, argv);
}
