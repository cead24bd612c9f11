// Where the console's output is shown and its keys come from.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "messages.h"

namespace pagelot {

class VirtualScreen;

// A key press. Ordinary keys carry their Windows-1252 byte; extended keys
// (function and cursor keys) carry a code of their own.
struct Key {
  enum Kind { Char, Enter, Backspace, Left, Escape, Other } kind = Other;
  char ch = 0;
};

// Thrown by the console when input has ended (end of standard input in plain mode,
// or a test script that has run out).
struct EndOfInput {};

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Plain mode: InputField reads whole lines, key waits return at once.
  virtual bool lineMode() const = 0;
  // Text printed on either page, as it is printed (plain mode echoes it).
  virtual void printed(std::string_view text) { (void)text; }
  // The screen changed; draw it if this frontend shows one.
  virtual void refresh(const VirtualScreen& screen) { (void)screen; }
  // Blocks for the next key; nullopt when input has ended.
  virtual std::optional<Key> readKey() = 0;
  // A key is waiting.
  virtual bool keyWaiting() = 0;
  // Line mode: the next line without its line end; nullopt at the end of input.
  virtual std::optional<std::string> readLine() { return std::nullopt; }
  // Line mode with a person at a terminal: the terminal has already shown what was typed
  // and its line end, and a key wait is answered by Enter.
  virtual bool personTyping() const { return false; }
  // The story's language is known: the frontend's own words (a window too small) speak it.
  virtual void useLanguage(Language language) { (void)language; }
  // The run is over: leave the terminal as it was.
  virtual void shutdown() {}
};

// The frontend for this run: ncurses when standard input and standard output are both
// terminals, otherwise plain mode on stdin and stdout. lineModeAsked (--plain): plain
// mode even in a terminal, for screen readers and braille displays, which read a scroll
// of lines far better than a redrawn screen.
std::unique_ptr<Frontend> makeFrontend(bool lineModeAsked = false);

}  // namespace pagelot
