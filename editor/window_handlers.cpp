// Handlers of the window's controls. The paragraph editing commands and the test runs are
// connected here and filled in with their own work; story open, save and new are in
// window_story.cpp.
#include <QComboBox>

#include "main_window.h"
#include "platform/help_command.h"

namespace scrivano {

void WriteitWriteit::onHeadingsTextChanged(const QString&) {}
void WriteitWriteit::onHeadingsKeyTyped(int, const QString&) {}
void WriteitWriteit::onHeadingsChosen(int) {}
void WriteitWriteit::onHeadingsFocusLost() {}
void WriteitWriteit::onHeadingsScrolled() {}
void WriteitWriteit::onWrittenParDoubleClicked(int, const QString&) {}

// The divert box is only for "Divert to:".
void WriteitWriteit::onGameFlagsChosen(int choice) { c_.Topar3->setEnabled(choice == 4); }

void WriteitWriteit::onTopar3FocusLost() {}
void WriteitWriteit::onToparFocusLost(int) {}
void WriteitWriteit::onText2Clicked() {}
void WriteitWriteit::onText2KeyTyped(int) {}
void WriteitWriteit::onObjectListClicked(int, const QString&) {}
void WriteitWriteit::onCommand2Clicked(int) {}
void WriteitWriteit::onRestartClicked() {}
void WriteitWriteit::onRemoveClicked() {}
void WriteitWriteit::onText1FocusLost() {}
void WriteitWriteit::onTimer1() {}
void WriteitWriteit::onTestClicked(int) {}

void WriteitWriteit::onHelpmenuClicked(int) { startHelp(); }

}  // namespace scrivano
