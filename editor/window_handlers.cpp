// Handlers of the window's controls. The test runs are connected here and filled in with
// their own work; story open, save and new are in window_story.cpp, the paragraph editing
// commands in window_editing.cpp.
#include <QComboBox>

#include "main_window.h"
#include "platform/help_command.h"

namespace scrivano {

void WriteitWriteit::onTestClicked(int) {}

void WriteitWriteit::onHelpmenuClicked(int) { startHelp(); }

}  // namespace scrivano
