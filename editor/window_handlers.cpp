// The help command. The other handlers live beside their work: story open, save and new in
// window_story.cpp, the paragraph editing commands in window_editing.cpp, the test runs in
// window_test_run.cpp, the build commands in window_compile.cpp.
#include "main_window.h"
#include "platform/help_command.h"

namespace scrivano {

void WriteitWriteit::onHelpmenuClicked(int) { startHelp(); }

}  // namespace scrivano
