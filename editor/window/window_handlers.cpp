// The help command and the Edit menu. The other handlers live beside their work: story open, save and new in
// window_story.cpp, the paragraph editing commands in window_editing.cpp, the test runs in
// window_test_run.cpp, the build commands in window_compile.cpp.
#include "window/main_window.h"
#include "platform/help_command.h"

namespace scrivano {

void WriteitWriteit::onHelpmenuClicked(int) { startHelp(); }

// The "Edit" menu: Undo, Redo, Find and Replace..., Rename Paragraph..., Go to Paragraph...
void WriteitWriteit::onEditmenuClicked(int index) {
  switch (index) {
    case 0: undoStep(); break;
    case 1: redoStep(); break;
    case 2: onFindAndReplace(); break;
    case 3: onRenameParagraph(); break;
    case 4: onGoToParagraph(); break;
    default: break;
  }
}

}  // namespace scrivano
