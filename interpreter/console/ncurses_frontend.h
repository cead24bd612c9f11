// The terminal frontend: draws the shown page of the VirtualScreen with ncursesw (green on
// blue, Windows-1252 shown as Unicode) and reads keys, extended keys included.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "frontend.h"
#include "virtual_screen.h"

namespace pagelot {

class NcursesFrontend : public Frontend {
 public:
  // Takes over the terminal on stdin/stdout; nullptr when curses cannot use it.
  static std::unique_ptr<NcursesFrontend> open();
  ~NcursesFrontend() override;
  NcursesFrontend(const NcursesFrontend&) = delete;
  NcursesFrontend& operator=(const NcursesFrontend&) = delete;

  bool lineMode() const override { return false; }
  void refresh(const VirtualScreen& screen) override;
  std::optional<Key> readKey() override;
  bool keyWaiting() override;
  void useLanguage(Language language) override;
  // Gives the terminal back; a page not blanked by the end of the run is printed to it
  // again, so that a last message stays readable.
  void shutdown() override;

 private:
  NcursesFrontend() = default;
  void draw();
  short pairFor(int foreground, int background);
  std::optional<Key> nextKey(bool wait);

  VirtualScreen shown_;  // the latest state handed to refresh()
  std::map<std::pair<int, int>, short> pairs_;
  std::optional<Key> pending_;  // read by keyWaiting(), not yet consumed
  bool dirty_ = false;  // shown_ has changes not yet drawn
  int shownTop_ = 1;     // the screen row drawn on the terminal's first row
  bool active_ = false;
  Language language_ = Language::En;
};

// The Key for a get_wch() result: `functionKey` when it returned KEY_CODE_YES, `code` the
// character or key code. Characters with no Windows-1252 byte give Key::Other.
Key keyFromCurses(bool functionKey, unsigned code);

}  // namespace pagelot
