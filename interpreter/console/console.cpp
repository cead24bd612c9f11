// The console's screen operations: set-up, printing, colours, the two pages, key waits
// and the last screen of a run.
#include "console.h"

namespace pagelot {

Console::Console(Frontend& frontend) : frontend_(frontend) {}

bool Console::plainMode() const { return frontend_.lineMode(); }

// Every change is handed to the frontend at once, so that what is shown (and what a
// terminal keeps after the run ends) is always the model's latest state.
void Console::changed() { frontend_.refresh(screen_); }

void Console::InitScreen() {
  screen_.reset();
  screen_.setColours(kGreen, kBlue);
  screen_.clear();
  screen_.showPage(VirtualScreen::kOverlayPage);
  screen_.setColours(kGreen, kBlue);
  screen_.clear();
  screen_.showPage(VirtualScreen::kStoryPage);
  changed();
}

void Console::print(std::string_view text) {
  screen_.print(text);
  frontend_.printed(text);
  changed();
}

void Console::lineBreak() {
  screen_.lineBreak();
  frontend_.printed("\n");
}

void Console::printLine(std::string_view text) {
  screen_.print(text);
  frontend_.printed(text);
  lineBreak();
  changed();
}

void Console::setColour(int foreground, int background) { screen_.setColours(foreground, background); }

void Console::clearPage() {
  screen_.clear();
  changed();
}

void Console::OverlayScreen() {
  savedrow = screen_.row();
  screen_.showPage(VirtualScreen::kOverlayPage);
  changed();
}

void Console::MainScreen() {
  screen_.showPage(VirtualScreen::kStoryPage);
  if (savedrow > 0) screen_.moveCursor(savedrow, 1);
  savedrow = -1;
  changed();
}

void Console::FlushKeys() {
  if (plainMode()) return;
  while (frontend_.keyWaiting())
    if (!frontend_.readKey()) break;
}

void Console::WaitKey() {
  if (plainMode()) {
    if (frontend_.personTyping() && !frontend_.readLine()) throw EndOfInput{};
    return;
  }
  if (!frontend_.readKey()) throw EndOfInput{};
}

void Console::ExitScreen() {
  FlushKeys();
  printLine(exitText);
  WaitKey();
  setColour(kBlack, kBlack);
  screen_.reset();
  changed();
}

int Console::row() const { return screen_.row(); }
int Console::column() const { return screen_.column(); }

void Console::moveCursor(int row, int column) {
  screen_.moveCursor(row, column);
  changed();
}

}  // namespace pagelot
