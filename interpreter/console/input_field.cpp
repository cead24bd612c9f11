// InputField: the prompt, the one-line editor (or a whole line in plain mode) and the
// first field of what was typed.
#include <cstddef>

#include "console.h"
#include "typed_line.h"

namespace pagelot {

namespace {

constexpr std::size_t kMaxLine = kMaxTypedLine;

}  // namespace

std::string Console::InputField(std::string_view prompt) {
  print(prompt);
  std::string line;
  if (plainMode()) {
    std::optional<std::string> typed = frontend_.readLine();
    if (!typed) throw EndOfInput{};
    line = typed->substr(0, kMaxLine);
    if (frontend_.personTyping()) {
      // The terminal has shown the line and moved on: only the screen model takes it.
      screen_.print(line);
      screen_.lineBreak();
      changed();
      return firstField(line);
    }
    print(line);
  } else {
    for (bool done = false; !done;) {
      std::optional<Key> key = frontend_.readKey();
      if (!key) throw EndOfInput{};
      switch (key->kind) {
        case Key::Char:
          if (line.size() < kMaxLine) {
            line += key->ch;
            print(std::string_view(&key->ch, 1));
          }
          break;
        case Key::Backspace:
        case Key::Left:
          if (!line.empty()) {
            line.pop_back();
            screen_.eraseBack();
            changed();
          }
          break;
        case Key::Escape:
          for (; !line.empty(); line.pop_back()) screen_.eraseBack();
          changed();
          break;
        case Key::Enter:
          done = true;
          break;
        case Key::Other:
          break;
      }
    }
  }
  printLine();
  return firstField(line);
}

}  // namespace pagelot
