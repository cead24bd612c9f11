// Handlers of the window's controls. The paragraph editing commands, story open, save and
// new, and the test runs are connected here and filled in with their own work.
#include <QCloseEvent>
#include <QComboBox>

#include "main_window.h"
#include "platform/help_command.h"

namespace scrivano {

void WriteitWriteit::onCompileClicked() {}
void WriteitWriteit::onCommand1Clicked() {}
void WriteitWriteit::onQuitClicked() {}
void WriteitWriteit::onTestClicked(int) {}
void WriteitWriteit::onFilemenuClicked(int) {}

void WriteitWriteit::onHelpmenuClicked(int) { startHelp(); }

void WriteitWriteit::onWindowClosing(QCloseEvent* event) { event->accept(); }

}  // namespace scrivano
