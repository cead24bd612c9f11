// A frontend for tests: keys come from a script, nothing is drawn (tests read the
// VirtualScreen). Keys given with type()/press() arrive when the console waits for a key,
// so FlushKeys does not discard them; keys given with typeAhead()/pressAhead() are
// already waiting, as if pressed while text was being shown, and FlushKeys discards them.
//
//   ScriptedFrontend keys;
//   keys.type("look");
//   keys.press(Key::Enter);
//   Console console(keys);
//
// Once the script has run out, the console's key waits throw EndOfInput.
#pragma once

#include <deque>
#include <string_view>

#include "frontend.h"

namespace pagelot {

class ScriptedFrontend : public Frontend {
 public:
  // Windows-1252 text, one Char key per byte.
  void type(std::string_view text) {
    for (char ch : text) later_.push_back(Key{Key::Char, ch});
  }
  void press(Key::Kind kind) { later_.push_back(Key{kind, 0}); }
  void typeAhead(std::string_view text) {
    for (char ch : text) waiting_.push_back(Key{Key::Char, ch});
  }
  void pressAhead(Key::Kind kind) { waiting_.push_back(Key{kind, 0}); }

  // Keys not yet read.
  std::size_t keysLeft() const { return waiting_.size() + later_.size(); }

  bool lineMode() const override { return false; }
  std::optional<Key> readKey() override {
    std::deque<Key>& from = waiting_.empty() ? later_ : waiting_;
    if (from.empty()) return std::nullopt;
    Key key = from.front();
    from.pop_front();
    return key;
  }
  bool keyWaiting() override { return !waiting_.empty(); }

 private:
  std::deque<Key> waiting_;
  std::deque<Key> later_;
};

}  // namespace pagelot
