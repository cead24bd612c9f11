// The ncursesw frontend: drawing the shown page, reading keys, small windows and the
// terminal's state at the end of the run.
#include "ncurses_frontend.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>

#include "terminal_text.h"
#include "text_codec.h"

// Last: curses names collide with ordinary words unless its macros are off.
#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace pagelot {

namespace {

// Text-palette colours 0-7 (black, blue, green, cyan, red, magenta, brown, grey) in curses'
// numbering; 8-15 are their bright forms.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool tooSmall() { return LINES < kLeastRows || COLS < VirtualScreen::kColumns; }

// A signal that ends the run must not leave the terminal in curses' modes.
void restoreTerminalAndDie(int signal) {
  endwin();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The locale the environment names, for its character set. One that is not installed
// (a name passed on by ssh, or one the stand-alone player's own C library cannot read)
// leaves the C locale, where curses cannot draw a single accented letter; when the name
// says UTF-8 the terminal speaks it, and the built-in C.UTF-8 is used instead.
void useEnvironmentLocale() {
  if (std::setlocale(LC_ALL, "") != nullptr || std::setlocale(LC_CTYPE, "") != nullptr) return;
  const char* name = nullptr;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    name = std::getenv(variable);
    if (name != nullptr && *name != '\0') break;
  }
  if (name == nullptr) return;
  const std::string upper = adv::toUpper(name);
  if (upper.find("UTF-8") != std::string::npos || upper.find("UTF8") != std::string::npos) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

// The terminal named by TERM. A terminal whose entry the terminfo database lacks (newer
// emulators on a system without their entries) is all but always xterm-compatible, so
// the xterm entries that every Debian system carries stand in; with no TERM, or "dumb",
// there is nothing to stand in for and the run goes on in plain mode.
SCREEN* openTerminal() {
  if (SCREEN* terminal = newterm(nullptr, stdout, stdin)) return terminal;
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0' || std::string_view(term) == "dumb") return nullptr;
  for (const char* standIn : {"xterm-256color", "xterm"}) {
    if (SCREEN* terminal = newterm(standIn, stdout, stdin)) return terminal;
  }
  return nullptr;
}

}  // namespace

Key keyFromCurses(bool functionKey, unsigned code) {
  if (functionKey) {
    switch (code) {
      case KEY_BACKSPACE: return Key{Key::Backspace, 0};
      case KEY_LEFT: return Key{Key::Left, 0};
      case KEY_ENTER: return Key{Key::Enter, 0};
      default: return Key{Key::Other, 0};
    }
  }
  switch (code) {
    case '\n':
    case '\r': return Key{Key::Enter, 0};
    case 8:
    case 127: return Key{Key::Backspace, 0};
    case 27: return Key{Key::Escape, 0};
    default: break;
  }
  const int byte = adv::codePointToCp1252(static_cast<char32_t>(code));
  if (byte < 0) return Key{Key::Other, 0};
  return Key{Key::Char, static_cast<char>(byte)};
}

std::unique_ptr<NcursesFrontend> NcursesFrontend::open() {
  useEnvironmentLocale();
  SCREEN* terminal = openTerminal();
  if (!terminal) return nullptr;
  set_term(terminal);
  std::unique_ptr<NcursesFrontend> frontend(new NcursesFrontend());
  frontend->active_ = true;
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(25);  // Escape is a key of the line editor; do not make the player wait
  if (has_colors()) start_color();
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, restoreTerminalAndDie);
  frontend->draw();
  return frontend;
}

NcursesFrontend::~NcursesFrontend() { shutdown(); }

short NcursesFrontend::pairFor(int foreground, int background) {
  if (!has_colors()) return 0;
  const auto [it, added] = pairs_.try_emplace({foreground, background}, static_cast<short>(pairs_.size() + 1));
  if (added) {
    if (it->second >= COLOR_PAIRS) {
      pairs_.erase(it);
      return 0;
    }
    auto colour = [](int c) {
      const short base = kCursesColour[c & 7];
      return static_cast<short>((c & 8) && COLORS >= 16 ? base + 8 : base);
    };
    init_pair(it->second, colour(foreground), colour(background));
  }
  return it->second;
}

// Drawn when the player can next act on it (a key read or poll), so that a paragraph
// scrolling past is sent to the terminal once, not once per line.
void NcursesFrontend::refresh(const VirtualScreen& screen) {
  shown_ = screen;
  dirty_ = true;
}

void NcursesFrontend::draw() {
  if (!active_) return;
  dirty_ = false;
  if (tooSmall()) {
    werase(stdscr);
    const std::vector<std::string> lines = tooSmallMessage(COLS, LINES, program_invocation_short_name, language_);
    // The lines are UTF-8 and already fit the width.
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < LINES; ++i)
      mvwaddstr(stdscr, static_cast<int>(i), 0, lines[i].c_str());
    wmove(stdscr, 0, 0);
    wrefresh(stdscr);
    return;
  }
  cchar_t row[VirtualScreen::kColumns];
  const int top = firstRowShown(shown_, LINES);
  if (top != shownTop_) werase(stdscr);  // rows move up or down: none of the old may stay
  shownTop_ = top;
  for (int r = top; r <= VirtualScreen::kRows && r - top < LINES; ++r) {
    for (int c = 1; c <= VirtualScreen::kColumns; ++c) {
      const Cell& cell = shown_.cell(r, c);
      const wchar_t glyph[2] = {static_cast<wchar_t>(screenGlyph(static_cast<unsigned char>(cell.ch))), L'\0'};
      const attr_t bright = (cell.foreground & 8) && COLORS < 16 ? A_BOLD : A_NORMAL;
      setcchar(&row[c - 1], glyph, bright, pairFor(cell.foreground, cell.background), nullptr);
    }
    mvwadd_wchnstr(stdscr, r - top, 0, row, VirtualScreen::kColumns);
  }
  wmove(stdscr, shown_.row() - top, shown_.column() - 1);
  wrefresh(stdscr);
}

std::optional<Key> NcursesFrontend::nextKey(bool wait) {
  if (!active_) return std::nullopt;
  nodelay(stdscr, wait ? FALSE : TRUE);
  for (;;) {
    if (dirty_) draw();
    wint_t code = 0;
    errno = 0;
    const int status = wget_wch(stdscr, &code);
    if (status == ERR && wait && errno == EINTR) continue;  // a signal, not the end of input
    if (status == ERR) return std::nullopt;  // no key waiting, or input has gone away
    if (status == KEY_CODE_YES && code == KEY_RESIZE) {
      clearok(curscr, TRUE);
      draw();
      continue;
    }
    if (tooSmall()) continue;  // the player cannot see what a key would answer
    return keyFromCurses(status == KEY_CODE_YES, static_cast<unsigned>(code));
  }
}

void NcursesFrontend::useLanguage(Language language) {
  language_ = language;
  dirty_ = true;
}

std::optional<Key> NcursesFrontend::readKey() {
  if (pending_) {
    std::optional<Key> key = pending_;
    pending_.reset();
    return key;
  }
  return nextKey(true);
}

bool NcursesFrontend::keyWaiting() {
  if (!pending_) pending_ = nextKey(false);
  return pending_.has_value();
}

void NcursesFrontend::shutdown() {
  if (!active_) return;
  active_ = false;
  endwin();
  const std::string transcript = pageTranscript(shown_);
  std::fputs(transcript.c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace pagelot
