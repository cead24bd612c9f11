// The passage reader: one pass over the source with a stack of the hooks (or SugarCube
// containers) that enclose the current point, collecting prose line by line.
#include "passage_reader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

#include "expression.h"
#include "harlowe_writer.h"
#include "text_codec.h"

namespace twee {

namespace {

// Harlowe's macro names ignore case, "-" and "_".
std::string macroName(std::string_view raw) {
  std::string out;
  for (const char c : raw)
    if (c != '-' && c != '_') out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  return out;
}

bool nameByte(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80; }
bool letterByte(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The end (one past ")") of a Harlowe macro call or grouping that opens at `open`,
// skipping strings and nested brackets; npos when it is not closed.
std::size_t closingParen(std::string_view s, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      // An apostrophe of "'s" is not a quote.
      if (c == '\'' && i + 1 < s.size() && s[i + 1] == 's' && i > 0 && (nameByte(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == ')'))
        continue;
      for (++i; i < s.size() && s[i] != c; ++i)
        if (s[i] == '\\') ++i;
      if (i >= s.size()) return std::string_view::npos;
    } else if (c == '(' || c == '[') {
      ++depth;
    } else if (c == ')' || c == ']') {
      if (--depth == 0) return c == ')' ? i + 1 : std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// The end (one past ">>") of a SugarCube macro opening at `open`.
std::size_t closingAngles(std::string_view s, std::size_t open) {
  for (std::size_t i = open + 2; i + 1 < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' || c == '\'' || c == '`') {
      for (++i; i < s.size() && s[i] != c; ++i)
        if (s[i] == '\\') ++i;
      continue;
    }
    if (c == '>' && s[i + 1] == '>') return i + 2;
  }
  return std::string_view::npos;
}

struct Entity {
  const char* name;
  char32_t cp;
};
constexpr Entity kEntities[] = {
    {"amp", '&'},       {"lt", '<'},        {"gt", '>'},        {"quot", '"'},      {"apos", '\''},
    {"nbsp", 0xA0},     {"mdash", 0x2014},  {"ndash", 0x2013},  {"hellip", 0x2026}, {"lsquo", 0x2018},
    {"rsquo", 0x2019},  {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"laquo", 0xAB},    {"raquo", 0xBB},
    {"copy", 0xA9},     {"reg", 0xAE},      {"trade", 0x2122},  {"euro", 0x20AC},   {"pound", 0xA3},
    {"sect", 0xA7},     {"para", 0xB6},     {"deg", 0xB0},      {"middot", 0xB7},   {"bull", 0x2022},
    {"times", 0xD7},    {"eacute", 0xE9},   {"egrave", 0xE8},   {"agrave", 0xE0},   {"auml", 0xE4},
    {"ouml", 0xF6},     {"uuml", 0xFC},     {"szlig", 0xDF},    {"ccedil", 0xE7},   {"ntilde", 0xF1},
    {"num", '#'},       {"excl", '!'},      {"quest", '?'},     {"dollar", '$'},    {"percnt", '%'},
    {"lpar", '('},      {"rpar", ')'},      {"lsqb", '['},      {"rsqb", ']'},      {"lbrack", '['},
    {"rbrack", ']'},    {"lcub", '{'},      {"rcub", '}'},      {"ast", '*'},       {"plus", '+'},
    {"comma", ','},     {"period", '.'},    {"colon", ':'},     {"semi", ';'},      {"equals", '='},
    {"sol", '/'},       {"bsol", '\\'},     {"verbar", '|'},    {"grave", '`'},     {"lowbar", '_'},
    {"Hat", '^'},       {"tilde", '~'},     {"commat", '@'},    {"hearts", 0x2665}, {"larr", 0x2190},
    {"rarr", 0x2192},   {"uarr", 0x2191},   {"darr", 0x2193},   {"shy", 0xAD},      {"iexcl", 0xA1},
    {"iquest", 0xBF},   {"Eacute", 0xC9},   {"Auml", 0xC4},     {"Ouml", 0xD6},     {"Uuml", 0xDC},
};

// An HTML character reference at `at` ("&name;", "&#NN;", "&#xHH;"): its length and text.
std::optional<std::pair<std::size_t, std::string>> characterReference(std::string_view s, std::size_t at) {
  const std::size_t semi = s.find(';', at);
  if (semi == std::string_view::npos || semi - at > 10 || semi == at + 1) return std::nullopt;
  const std::string_view body = s.substr(at + 1, semi - at - 1);
  char32_t cp = 0;
  if (body[0] == '#') {
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return std::nullopt;
    for (const char c : digits) {
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
      if (d < 0) return std::nullopt;
      cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(d);
      if (cp > 0x10FFFF) return std::nullopt;
    }
    if (cp == 0 || (cp >= 0xD800 && cp < 0xE000)) cp = 0xFFFD;
  } else {
    bool found = false;
    for (const Entity& e : kEntities)
      if (body == e.name) {
        cp = e.cp;
        found = true;
      }
    if (!found) return std::nullopt;
  }
  std::string out;
  adv::appendUtf8(out, cp);
  return std::make_pair(semi + 1 - at, out);
}

bool isConditionMacro(std::string_view n) { return n == "if" || n == "unless" || n == "elseif" || n == "else"; }

// Harlowe macros whose hook runs when the player clicks their text: a (go-to:) inside is
// where the link leads.
bool isLinkHookMacro(std::string_view n) {
  return n == "link" || n == "linkreveal" || n == "linkrepeat" || n == "linkrerun" || n == "click" ||
         n == "clickreplace" || n == "clickappend" || n == "clickprepend";
}

std::string collapsedBlanks(std::string_view text);

// Blanks of verbatim text stand in the line as these two characters until the line is done.
constexpr char kKeptBlank = '\x01';
constexpr char kKeptTab = '\x02';

std::string keptBlanks(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c == ' ' ? kKeptBlank : c == '\t' ? kKeptTab : c;
  return out;
}

// Blanks as a browser shows them: runs of blanks as one, none at either end; verbatim
// blanks as written.
std::string browserBlanks(std::string_view text) {
  std::string out = collapsedBlanks(text);
  for (char& c : out) c = c == kKeptBlank ? ' ' : c == kKeptTab ? '\t' : c;
  return out;
}

std::string collapsedBlanks(std::string_view text) {
  std::string out;
  bool pending = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      pending = !out.empty();
      continue;
    }
    // A blank left before a full stop or comma, where what stood between them was markup
    // (not before "!", "?", ":" or ";", which French sets apart).
    const bool closing = std::string_view(",.").find(c) != std::string_view::npos &&
                         (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n');
    if (pending && !closing) out += ' ';
    pending = false;
    out += c;
  }
  return out;
}

// Macros whose hook is shown only after the player does something, or not at all.
bool isDeferredMacro(std::string_view n) {
  for (const std::string_view p : {"link", "click", "mouse", "hover", "after", "event", "live", "more", "show",
                                    "cycling", "seq", "dropdown", "dialog", "hidden"})
    if (n.substr(0, p.size()) == p) return true;
  return false;
}

struct Frame {
  enum class Kind { Plain, Condition, Deferred, Use } kind = Kind::Plain;
  std::vector<Literal> literals;  // what must hold inside (a Condition)
  bool unreadable = false;        // the condition could not be read
  bool never = false;             // the condition is false
  // A Condition's text is kept (the branch shown while nothing is carried, or the (else:)
  // of a chain the kit cannot test); the condition as written, for the messages.
  bool kept = true;
  std::string conditionText;
  bool textNoted = false;
  // What a link's hook picks up and drops.
  std::vector<std::string> pickUps;
  std::vector<std::string> drops;
  int collapses = 0;  // whitespace collapsing this frame began (<<nobr>>)
  std::string hookText;  // a link's hook: the text it shows once clicked
  std::string sugarName;          // a SugarCube container: the macro whose closing tag ends it
  std::size_t line = 0;
  // A (link:) or <<link>> whose content may be a single (go-to:): the link's text and target.
  std::string linkText;
  std::string linkTarget;
  bool linkIdiom = false;
  bool linkTextInProse = false;  // (click:) makes a link of text the prose shows anyway
  bool goesBack = false;         // its hook goes back to the passage the player came from
  // The if-chain this frame is a branch of: the literal each earlier branch tested.
  std::vector<Literal> earlier;
  bool chainReadable = true;
};

// What an ended (if:)/(else-if:) chain leaves for an (else:) that follows.
struct Chain {
  std::vector<Literal> branches;  // the single literal of each branch so far
  bool readable = false;
  bool kept = false;              // the text of one branch is kept already
  std::string first;              // the chain's first condition as written
};

class Reader {
 public:
  Reader(std::string_view source, const PassageContext& context) : s_(source), c_(context) {}

  ReadPassage run() {
    frames_.push_back(Frame());
    if (c_.noBreaks) collapse_ = 1;
    while (at_ < s_.size()) step();
    endLine();
    for (std::size_t i = 1; i < frames_.size(); ++i)
      note(frames_[i].line, frames_[i].sugarName.empty() ? "a hook (\"[\") is not closed"
                                                          : "<<" + frames_[i].sugarName + ">> is not closed");
    finish();
    return std::move(out_);
  }

 private:
  std::string_view s_;
  const PassageContext& c_;
  std::size_t at_ = 0;
  std::size_t line_ = 0;  // 0-based line within the source
  ReadPassage out_;
  std::vector<Frame> frames_;
  std::vector<Chain> chains_ = std::vector<Chain>(1);
  // The line being collected.
  std::string text_;
  bool prose_ = false;  // it holds something other than blanks and link texts
  bool token_ = false;  // it holds any markup at all
  std::size_t textStart_ = 0;
  int collapse_ = 0;
  bool htmlNoted_ = false;
  // A (display:) of another passage, taken as a divert when nothing else moves on.
  std::string display_;
  std::size_t displayLine_ = 0;
  std::string displayMacro_;  // as written: "(display:)", "<<include>>"
  bool hardFlag_ = false;

  std::size_t line() const { return c_.firstLine + line_; }
  void note(std::size_t line, std::string text, MessageKind kind = MessageKind::Macro) {
    out_.messages.push_back({line, std::move(text), kind});
  }
  void note(std::string text, MessageKind kind = MessageKind::Macro) { note(line(), std::move(text), kind); }

  // The innermost condition frame whose text is not kept, or null.
  Frame* droppedBranch() {
    for (Frame& f : frames_)
      if (f.kind == Frame::Kind::Condition && !f.kept) return &f;
    return nullptr;
  }

  // The (link:)-like frame a (go-to:) or <<goto>> here belongs to: the nearest one, with
  // nothing deferred in between; null when there is none.
  Frame* enclosingLink() {
    for (std::size_t i = frames_.size(); i-- > 0;) {
      if (frames_[i].linkIdiom) return &frames_[i];
      if (frames_[i].kind == Frame::Kind::Deferred) return nullptr;
    }
    return nullptr;
  }

  bool deferred() const {
    return std::any_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.kind == Frame::Kind::Deferred; });
  }
  bool conditional() const {
    return std::any_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.kind == Frame::Kind::Condition; });
  }
  bool topLevel() const { return !deferred() && !conditional(); }

  void addText(std::string_view text, bool isProse) {
    if (isProse && !trimmed(text).empty() && !deferred()) noteTextTests();
    if (Frame* dropped = droppedBranch()) {
      // A branch of an if-chain the kit does not show: its text goes with it. (The import
      // tells of branches on conditions it can test, which it may show in paragraphs of
      // their own.)
      if (isProse && !trimmed(text).empty() && !dropped->textNoted && !deferred() && dropped->unreadable) {
        dropped->textNoted = true;
        note(dropped->line, "the text shown only " + whenShown(*dropped) + " is left out: " + keptBranchWhy(*dropped),
             MessageKind::Condition);
      }
      return;
    }
    // Text a hook shows only once the player acts is left out with the hook.
    if (isProse && deferred()) {
      // What a link shows where it stands once clicked, kept for the paragraph it leads to.
      if (Frame* link = enclosingLink(); link != nullptr && !droppedBranch()) link->hookText += text;
      return;
    }
    if (!prose_ && !isProse && text_.empty()) textStart_ = line();
    text_ += text;
    if (isProse && !trimmed(text).empty()) {
      prose_ = true;
      if (deferred()) return;
      for (Frame& f : frames_) {
        if (f.kind != Frame::Kind::Condition || f.textNoted || !f.unreadable) continue;
        f.textNoted = true;
        note(f.line, "the text shown only " + whenShown(f) + " is kept as if it always showed: " + keptBranchWhy(f),
             MessageKind::Condition);
      }
    }
  }

  // The objects that the conditions around text here ask about.
  void noteTextTests() {
    for (const Frame& f : frames_) {
      if (f.kind != Frame::Kind::Condition || f.unreadable) continue;
      for (const Literal& l : f.literals)
        if (std::find(out_.textTests.begin(), out_.textTests.end(), l.object) == out_.textTests.end())
          out_.textTests.push_back(l.object);
    }
  }

  // Whether the object is taken as carried here: what the passage picked up or dropped so
  // far, else what the context assumes.
  bool assumedCarried(const std::string& object) const {
    for (std::size_t i = out_.pickUps.size(); i-- > 0;)
      if (out_.pickUps[i] == object) return std::find(out_.drops.begin(), out_.drops.end(), object) == out_.drops.end();
    if (std::find(out_.drops.begin(), out_.drops.end(), object) != out_.drops.end()) return false;
    return std::find(c_.carried.begin(), c_.carried.end(), object) != c_.carried.end();
  }

  static std::string whenShown(const Frame& f) {
    return f.conditionText.empty() ? std::string("under a condition") : "under " + f.conditionText;
  }
  static std::string keptBranchWhy(const Frame& f) {
    return f.unreadable ? "the kit cannot test the condition, and keeps the text of the (else:) branch"
                        : "the kit keeps the text shown while nothing is carried";
  }

  void endLine() {
    if (deferred()) {
      // Its text is shown only later, or never: left out with the macro.
    } else if (std::string shown = prose_ ? browserBlanks(text_) : std::string(); !shown.empty()) {
      out_.paragraphs.push_back(std::move(shown));
      out_.paragraphLines.push_back(line());
    } else if (!token_ && trimmed(text_).empty() && collapse_ == 0) {
      out_.paragraphs.emplace_back();
      out_.paragraphLines.push_back(line());
    }
    text_.clear();
    prose_ = false;
    token_ = false;
  }

  void newline() {
    ++line_;
    ++at_;
    if (collapse_ > 0) {
      text_ += ' ';
      return;
    }
    endLine();
  }

  // The literals of every enclosing condition, or nullopt (with a message) when one could
  // not be read; `never` when one is false.
  std::vector<Literal> enclosingConditions(bool& never, std::string& untestable) {
    std::vector<Literal> all;
    never = false;
    for (const Frame& f : frames_) {
      if (f.kind != Frame::Kind::Condition) continue;
      if (f.unreadable && untestable.empty()) untestable = f.conditionText.empty() ? "a condition" : f.conditionText;
      never = never || f.never;
      all.insert(all.end(), f.literals.begin(), f.literals.end());
    }
    return all;
  }

  bool inUseHook() const {
    return std::any_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.kind == Frame::Kind::Use; });
  }

  ReadChoice* addChoice(const std::string& text, const std::string& target, std::size_t lineNo) {
    // A link that a (click:) or (link:) reveals is a link all the same.
    if (std::any_of(frames_.begin(), frames_.end(),
                    [](const Frame& f) { return f.kind == Frame::Kind::Deferred && !f.linkIdiom; }))
      return nullptr;
    bool never = false;
    std::string untestable;
    std::vector<Literal> literals = enclosingConditions(never, untestable);
    std::optional<std::vector<Literal>> conditions = literals;
    if (never) {
      note(lineNo, "link \"" + text + "\" is never offered (its condition is false): it is left out", MessageKind::Link);
      return nullptr;
    }
    if (inUseHook()) {
      std::string object = useLinkObject(text);
      // The hook's own test of the object is what makes it a use of the object.
      if (conditions) {
        std::vector<Literal> rest;
        for (const Literal& l : *conditions)
          if (!(l.carried && adv::toUpper(adv::utf8ToCp1252(l.object)) == adv::toUpper(adv::utf8ToCp1252(object))))
            rest.push_back(l);
        if (!rest.empty()) note(lineNo, "the other conditions of the use of " + object + " are left out");
      }
      out_.uses.push_back({object, target, lineNo});
      return nullptr;
    }
    ReadChoice choice;
    choice.text = text;
    choice.target = target;
    choice.conditions = *conditions;
    choice.line = lineNo;
    choice.untestable = untestable;
    out_.options.push_back(std::move(choice));
    return &out_.options.back();
  }

  // A link "[[...]]" at at_.
  bool link() {
    const std::size_t close = s_.find("]]", at_ + 2);
    const std::size_t lf = s_.find('\n', at_ + 2);
    if (close == std::string_view::npos || (lf != std::string_view::npos && lf < close)) {
      note("\"[[\" is not closed by \"]]\" on its line: it is kept as text", MessageKind::Link);
      return false;
    }
    std::string_view inner = s_.substr(at_ + 2, close - at_ - 2);
    std::size_t end = close + 2;
    // SugarCube's setter: [[text|target][$x to true]].
    std::string_view setter;
    if (const std::size_t at = inner.find("]["); at != std::string_view::npos) {
      setter = inner.substr(at + 2);
      inner = inner.substr(0, at);
    }
    std::string text, target;
    const std::size_t arrow = inner.rfind("->");
    const std::size_t pipe = inner.rfind('|');
    const std::size_t right = arrow == std::string_view::npos ? pipe
                              : pipe == std::string_view::npos ? arrow
                                                               : std::max(arrow, pipe);
    if (right != std::string_view::npos) {
      text = std::string(inner.substr(0, right));
      target = std::string(inner.substr(right + (right == arrow ? 2 : 1)));
    } else if (const std::size_t left = inner.find("<-"); left != std::string_view::npos) {
      target = std::string(inner.substr(0, left));
      text = std::string(inner.substr(left + 2));
    } else {
      text = target = std::string(inner);
    }
    text = plainProse(text);
    const std::size_t lineNo = line();
    at_ = end;
    token_ = true;
    if (trimmed(target).empty()) {
      note(lineNo, "link \"" + text + "\" names no passage: it is kept as text", MessageKind::Link);
      addText(text, true);
      return true;
    }
    if (target == "previous()") {
      at_ = end;
      token_ = true;
      backLink(lineNo);
      return true;
    }
    // A target that is code: a variable, a macro call, or SugarCube's previous().
    if (target.find('$') != std::string::npos || target.find('(') == 0 ||
        (target.size() > 2 && target.compare(target.size() - 2, 2, "()") == 0)) {
      note(lineNo, "link \"" + text + "\" goes to a passage named by code: it is left out", MessageKind::Link);
      addText(text, false);
      return true;
    }
    addText(text, false);
    ReadChoice* choice = addChoice(text, target, lineNo);
    if (choice != nullptr && !setter.empty()) {
      Effects effects;
      linkEffects(readAssignments(setter, false), lineNo, "the setter of link \"" + text + "\"", effects);
      choice->pickUps = std::move(effects.pickUps);
      choice->drops = std::move(effects.drops);
    }
    return true;
  }

  // A link back to where the player came from: the kit returns from a paragraph with
  // nothing else to offer.
  void backLink(std::size_t lineNo) {
    if (droppedBranch() != nullptr || deferred()) return;
    if (out_.backLine == 0) out_.backLine = lineNo;
  }

  struct Effects {
    std::vector<std::string> pickUps;
    std::vector<std::string> drops;
  };

  // What an assignment done by following a link picks up and drops.
  void linkEffects(const std::vector<Assignment>& assigned, std::size_t lineNo, const std::string& what,
                   Effects& effects) {
    for (const Assignment& a : assigned) {
      using K = Assignment::Kind;
      if (a.kind == K::Flag) {
        (a.value ? effects.pickUps : effects.drops).push_back("-" + a.variable);
      } else if (a.kind == K::ListAdd || a.kind == K::ListRemove) {
        for (const std::string& name : a.names) (a.kind == K::ListAdd ? effects.pickUps : effects.drops).push_back(name);
      } else if (!(a.kind == K::Back && a.text == c_.name)) {
        note(lineNo, what + ": " + a.text + " is left out: the kit keeps only what is carried or not", MessageKind::Variable);
      }
    }
  }

  void hardFlag(KitFlag flag, std::string target, std::size_t lineNo, const std::string& what) {
    if (!topLevel()) {
      if (!deferred()) note(lineNo, what + " under a condition is left out");
      return;
    }
    if (hardFlag_) {
      note(lineNo, what + " after the passage has already moved on is left out");
      return;
    }
    hardFlag_ = true;
    out_.flag = flag;
    out_.divertTarget = std::move(target);
    out_.flagLine = lineNo;
  }

  // (move:): a thing the kit can name that goes into a data structure is picked up, one
  // that only comes out of one is dropped; a thing taken out of or put into a data
  // structure by its place ($inv's 1st) cannot be named, and is told.
  void moves(std::string_view arguments, std::size_t lineNo, const std::string& macro) {
    std::vector<Assignment> assigned;
    for (const Move& m : readMoves(arguments)) {
      Assignment a;
      a.text = m.text;
      if ((m.outOfList || m.intoList) && !m.name) {
        note(lineNo, macro + " " + m.text + " is left out: the kit cannot tell which thing it moves " +
                         (m.intoList ? "into $" : "out of $") + m.list,
             MessageKind::Moved);
        continue;
      }
      if (m.outOfList || m.intoList) {
        a.kind = m.intoList ? Assignment::Kind::ListAdd : Assignment::Kind::ListRemove;
        a.variable = m.list;
        a.names = {*m.name};
      }
      assigned.push_back(std::move(a));
    }
    assignments(assigned, lineNo, macro);
  }

  void assignments(const std::vector<Assignment>& assigned, std::size_t lineNo, const std::string& macro) {
    if (Frame* link = enclosingLink(); link != nullptr && !c_.startup) {
      Effects effects;
      linkEffects(assigned, lineNo, macro, effects);
      link->pickUps.insert(link->pickUps.end(), effects.pickUps.begin(), effects.pickUps.end());
      link->drops.insert(link->drops.end(), effects.drops.begin(), effects.drops.end());
      return;
    }
    for (const Assignment& a : assigned) {
      using K = Assignment::Kind;
      if (a.kind == K::Back && a.text == c_.name) continue;  // the exported code's own bookkeeping
      if (c_.startup && (a.kind == K::Initial || a.kind == K::Back || (a.kind == K::Flag && !a.value))) continue;
      if (a.kind == K::Other || a.kind == K::Back || a.kind == K::Initial) {
        note(lineNo, macro + " " + a.text + " is left out: the kit keeps only what is carried or not", MessageKind::Variable);
        continue;
      }
      if (c_.startup) {
        note(lineNo, macro + " " + a.text + " is left out: no object is carried at the start", MessageKind::Variable);
        continue;
      }
      if (!topLevel()) {
        note(lineNo, macro + " " + a.text + (deferred() ? " that happens only when the player acts is left out"
                                                       : " under a condition is left out"),
             MessageKind::Condition);
        continue;
      }
      if (a.kind == K::Flag) {
        (a.value ? out_.pickUps : out_.drops).push_back("-" + a.variable);
      } else {
        for (const std::string& name : a.names) (a.kind == K::ListAdd ? out_.pickUps : out_.drops).push_back(name);
      }
    }
  }

  // A chain of conditions for (else:) or (else-if:) at the current depth.
  Chain& chain() {
    if (chains_.size() < frames_.size()) chains_.resize(frames_.size());
    return chains_[frames_.size() - 1];
  }

  // A condition frame for a branch of an if-chain; `condition` is null for (else:).
  Frame conditionFrame(const Condition* condition, bool continuesChain) {
    Frame f;
    f.kind = Frame::Kind::Condition;
    f.line = line();
    if (continuesChain) {
      const Chain& c = chain();
      if (!c.readable) {
        f.unreadable = true;
      } else {
        for (Literal l : c.branches) {
          l.carried = !l.carried;
          f.literals.push_back(l);
        }
      }
    }
    if (condition != nullptr) {
      if (!condition->understood) f.unreadable = true;
      f.never = condition->never;
      for (const Test& t : condition->tests)
        f.literals.push_back({t.onVariable ? "-" + t.name : t.name, t.carried});
    }
    return f;
  }

  // The frame of one branch of an if-chain ("written": the macro as the author wrote it),
  // with whether its text is the one kept; the chain goes on with it.
  Frame branchFrame(const Condition* condition, bool continues, const std::string& written) {
    Frame f = conditionFrame(condition, continues);
    const bool earlierKept = continues && chain().kept;
    const std::string first = continues ? chain().first : written;
    extendChain(condition, continues);
    if (f.unreadable) {
      f.kept = condition == nullptr && !earlierKept;
    } else {
      f.kept = !f.never && !earlierKept && std::all_of(f.literals.begin(), f.literals.end(), [this](const Literal& l) {
                 return l.carried == assumedCarried(l.object);
               });
    }
    Chain& c = chain();
    c.kept = earlierKept || f.kept;
    c.first = first;
    f.conditionText = condition == nullptr ? "the (else:) of " + first : written;
    return f;
  }

  // Records the branch's single literal in the chain (an (else:) negates it).
  void extendChain(const Condition* condition, bool continues) {
    Chain& c = chain();
    if (!continues) {
      c = Chain();
      c.readable = true;
    }
    if (condition == nullptr) return;
    if (!condition->understood || condition->tests.size() != 1 || condition->never) {
      c.readable = false;
      return;
    }
    const Test& t = condition->tests.front();
    c.branches.push_back({t.onVariable ? "-" + t.name : t.name, t.carried});
  }

  // A Harlowe macro call at at_.
  void harloweMacro() {
    const std::size_t end = closingParen(s_, at_);
    if (end == std::string_view::npos) {
      note("a macro call \"(\" is not closed: it is kept as text");
      addText("(", true);
      ++at_;
      return;
    }
    const std::size_t colon = s_.find(':', at_);
    const std::size_t macroStart = at_;
    const std::string name = macroName(s_.substr(at_ + 1, colon - at_ - 1));
    const std::string_view args = s_.substr(colon + 1, end - colon - 2);
    const std::size_t lineNo = line();
    for (std::size_t i = at_; i < end; ++i)
      if (s_[i] == '\n') ++line_;
    at_ = end;
    token_ = true;
    const bool hook = at_ < s_.size() && s_[at_] == '[';
    const std::string shown = "(" + name + ":)";

    if (isConditionMacro(name)) {
      if (!hook) {
        note(lineNo, shown + " without a hook is left out");
        return;
      }
      Condition condition;
      if (name != "else") condition = readCondition(args, name == "unless");
      const bool continues = name == "else" || name == "elseif";
      Frame f = branchFrame(name == "else" ? nullptr : &condition, continues,
                            "(" + std::string(s_.substr(macroStart + 1, colon - macroStart - 1)) + ": " +
                                std::string(trimmed(args)) + ")");
      f.line = lineNo;
      frames_.push_back(std::move(f));
      ++at_;
      return;
    }
    if (name == "set" || name == "put") {
      assignments(readAssignments(args, name == "put"), lineNo, shown);
      return;
    }
    if (name == "move") {
      moves(args, lineNo, shown);
      return;
    }
    if (name == "linkgoto" || name == "linkrevealgoto" || name == "clickgoto") {
      const auto strings = stringArguments(args);
      if (!strings || strings->empty() || strings->size() > 2) {
        note(lineNo, shown + " with other than one or two strings is left out", MessageKind::Link);
        return;
      }
      const std::string text = plainProse(strings->front());
      // (click-goto:) makes a link of text already in the prose.
      if (name != "clickgoto") addText(text, false);
      addChoice(text, strings->back(), lineNo);
      if (hook) {
        Frame f;
        f.kind = Frame::Kind::Deferred;
        f.line = lineNo;
        frames_.push_back(std::move(f));
        ++at_;
      }
      return;
    }
    if (name == "goto" || name == "redirect" || name == "display" || name == "undo") {
      if (name == "undo" || namesPreviousPassage(args)) {
        if (Frame* link = enclosingLink()) link->goesBack = true;
        else hardFlag(KitFlag::Ret, "", lineNo, shown);
        return;
      }
      const auto strings = stringArguments(args);
      if (!strings || strings->size() != 1) {
        note(lineNo, shown + " of a passage named by code is left out");
        return;
      }
      if (Frame* link = enclosingLink(); link != nullptr && name != "display") {
        // (link: "text")[(go-to: "target")]: the link's content leaves for the target.
        if (link->linkTarget.empty()) link->linkTarget = strings->front();
        else note(lineNo, shown + " after the link's first (go-to:) is left out", MessageKind::Link);
        return;
      }
      if (name == "display") {
        if (!topLevel() || !display_.empty()) {
          note(lineNo, "(display:) of \"" + strings->front() + "\" is left out");
          return;
        }
        display_ = strings->front();
        displayLine_ = lineNo;
        displayMacro_ = shown;
        return;
      }
      hardFlag(KitFlag::Div, strings->front(), lineNo, shown);
      return;
    }
    if (isLinkHookMacro(name) && hook) {
      Frame f;
      f.kind = Frame::Kind::Deferred;
      f.line = lineNo;
      f.linkIdiom = true;
      f.linkText = linkHookText(name, args);
      f.linkTextInProse = name.rfind("click", 0) == 0;
      frames_.push_back(std::move(f));
      ++at_;
      return;
    }
    if (hook) {
      Frame f;
      f.line = lineNo;
      if (isDeferredMacro(name)) {
        f.kind = Frame::Kind::Deferred;
        note(lineNo, shown + " and its hook are left out");
      } else {
        note(lineNo, shown + " is left out; its hook is kept");
      }
      frames_.push_back(std::move(f));
      ++at_;
      return;
    }
    note(lineNo, shown + " is left out");
  }

  // The text of a (link:) or (click:): its first string, or the text of the named hook a
  // (click: ?name) makes a link of.
  std::string linkHookText(const std::string& name, std::string_view args) {
    if (const auto strings = stringArguments(args); strings && !strings->empty()) return plainProse(strings->front());
    const std::string_view a = trimmed(args);
    if (name.rfind("click", 0) != 0 || a.size() < 2 || a[0] != '?') return "";
    const std::string hookName(a.substr(1));
    // "[text]<name|" or "|name>[text]".
    if (const std::size_t tail = s_.find("]<" + hookName + "|"); tail != std::string_view::npos) {
      const std::size_t open = s_.rfind('[', tail);
      if (open != std::string_view::npos) return plainProse(s_.substr(open + 1, tail - open - 1));
    }
    if (const std::size_t head = s_.find("|" + hookName + ">["); head != std::string_view::npos) {
      const std::size_t from = head + hookName.size() + 3;
      const std::size_t close = s_.find(']', from);
      if (close != std::string_view::npos) return plainProse(s_.substr(from, close - from));
    }
    return hookName;
  }

  // Ends the innermost frame at a "]" (or a SugarCube closing tag).
  void closeFrame() {
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    collapse_ -= f.collapses;
    if (f.linkIdiom) {
      if (f.goesBack && f.linkTarget.empty()) {
        backLink(f.line);
      } else if (!f.linkText.empty() && !f.linkTarget.empty()) {
        // Text a (click:) makes a link of is in the prose already.
        if (!f.linkTextInProse) addText(f.linkText, false);
        if (ReadChoice* choice = addChoice(f.linkText, f.linkTarget, f.line)) {
          choice->pickUps = std::move(f.pickUps);
          choice->drops = std::move(f.drops);
        }
      } else if (!f.linkText.empty() && (!f.pickUps.empty() || !f.drops.empty() || !browserBlanks(f.hookText).empty())) {
        // A link that shows more text or changes what is carried, and stays: its paragraph
        // does that and comes back here.
        if (!f.linkTextInProse) addText(f.linkText, false);
        if (ReadChoice* choice = addChoice(f.linkText, c_.name, f.line)) {
          choice->pickUps = std::move(f.pickUps);
          choice->drops = std::move(f.drops);
          choice->shown = browserBlanks(f.hookText);
          choice->stays = true;
        }
      } else {
        note(f.line, "a link that does not go to a passage is left out with its hook", MessageKind::Link);
      }
    }
  }

  // A SugarCube macro at at_ ("<<name args>>" or "<</name>>").
  void sugarMacro() {
    const std::size_t end = closingAngles(s_, at_);
    if (end == std::string_view::npos) {
      note("\"<<\" is not closed by \">>\": it is kept as text");
      addText("<<", true);
      at_ += 2;
      return;
    }
    std::string_view body = trimmed(s_.substr(at_ + 2, end - at_ - 4));
    const std::size_t lineNo = line();
    for (std::size_t i = at_; i < end; ++i)
      if (s_[i] == '\n') ++line_;
    at_ = end;
    token_ = true;
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    std::size_t n = 0;
    while (n < body.size() && (nameByte(static_cast<unsigned char>(body[n])) || body[n] == '-')) ++n;
    std::string name = macroName(body.substr(0, n));
    std::string_view args = trimmed(body.substr(n));
    if (n == 0 && !closing && !body.empty() && (body[0] == '=' || body[0] == '-')) {
      name = "print";
      args = trimmed(body.substr(1));
    }
    const std::string shown = "<<" + (n == 0 ? name : std::string(body.substr(0, n))) + ">>";
    if (closing) {
      for (std::size_t i = frames_.size(); i-- > 1;) {
        if (frames_[i].sugarName != name) continue;
        while (frames_.size() > i) closeFrame();
        return;
      }
      note(lineNo, "<</" + name + ">> closes nothing: it is left out");
      return;
    }
    if (name == "if" || name == "elseif" || name == "else") {
      const bool continues = name != "if";
      if (continues) {
        if (frames_.size() < 2 || frames_.back().sugarName != "if") {
          note(lineNo, shown + " outside <<if>> is left out");
          return;
        }
        closeFrame();
      }
      Condition condition;
      if (name != "else") condition = readCondition(args);
      Frame f = branchFrame(name == "else" ? nullptr : &condition, continues,
                            "<<" + name + (args.empty() ? "" : " ") + std::string(args) + ">>");
      f.sugarName = "if";
      f.line = lineNo;
      frames_.push_back(std::move(f));
      return;
    }
    if (name == "set" || name == "run") {
      assignments(readAssignments(args, false), lineNo, shown);
      return;
    }
    if (name == "print") {
      note(lineNo, shown + " " + std::string(args.substr(0, 40)) + " shown in the text is left out", MessageKind::Variable);
      return;
    }
    if (name == "actions" || name == "choice") {
      sugarLinkList(name, args, lineNo);
      return;
    }
    if (name == "goto" || name == "include" || name == "display") {
      std::string target;
      if (const auto strings = stringArguments(args); strings && strings->size() == 1) target = strings->front();
      else if (args.substr(0, 2) == "[[" && args.size() > 4 && args.substr(args.size() - 2) == "]]")
        target = std::string(args.substr(2, args.size() - 4));
      if (target.empty()) {
        note(lineNo, shown + " of a passage named by code is left out");
      } else if (name == "include" || name == "display") {  // <<display>>: the older name of <<include>>
        if (!topLevel() || !display_.empty()) note(lineNo, shown + " of \"" + target + "\" is left out");
        else {
          display_ = target;
          displayLine_ = lineNo;
          displayMacro_ = shown;
        }
      } else if (Frame* link = enclosingLink()) {
        if (link->linkTarget.empty()) link->linkTarget = target;
        else note(lineNo, shown + " after the link's first <<goto>> is left out", MessageKind::Link);
      } else {
        hardFlag(KitFlag::Div, target, lineNo, shown);
      }
      return;
    }
    if (name == "back" || name == "return") {
      // A link back to the passage the player came from.
      if (!deferred()) backLink(lineNo);
      return;
    }
    if (name == "link" || name == "button" || name == "linkreplace" || name == "linkappend" || name == "linkprepend") {
      Frame f;
      f.kind = Frame::Kind::Deferred;
      f.sugarName = name;
      f.line = lineNo;
      f.linkIdiom = true;
      if (const std::vector<std::string> strings = sugarStrings(args); !strings.empty()) {
        f.linkText = plainProse(strings.front());
        if (strings.size() == 2) f.linkTarget = strings[1];
      } else if (args.substr(0, 2) == "[[") {
        std::string_view inner = args.substr(2, args.find("]]") == std::string_view::npos ? 0 : args.find("]]") - 2);
        const std::size_t pipe = inner.find('|');
        f.linkText = plainProse(inner.substr(0, pipe));
        f.linkTarget = std::string(pipe == std::string_view::npos ? inner : inner.substr(pipe + 1));
      }
      frames_.push_back(std::move(f));
      return;
    }
    for (const std::string_view container : {"nobr", "silently", "script", "widget", "type", "timed", "repeat",
                                             "capture", "for", "switch", "done", "do", "append", "prepend",
                                             "replace", "createaudiogroup"}) {
      if (name != container) continue;
      Frame f;
      f.sugarName = name;
      f.line = lineNo;
      const bool keepsText = name == "nobr";
      if (keepsText) {
        f.collapses = 1;
        ++collapse_;
      } else {
        f.kind = Frame::Kind::Deferred;
        note(lineNo, shown + " and what it holds are left out");
      }
      frames_.push_back(std::move(f));
      return;
    }
    note(lineNo, shown + " is left out");
  }

  // SugarCube's arguments when they are all quoted strings, set apart by blanks.
  static std::vector<std::string> sugarStrings(std::string_view args) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < args.size()) {
      while (i < args.size() && blank(args[i])) ++i;
      if (i >= args.size()) break;
      const char quote = args[i];
      if (quote != '"' && quote != '\'') return {};
      std::string value;
      for (++i; i < args.size() && args[i] != quote; ++i) {
        if (args[i] == '\\' && i + 1 < args.size()) ++i;
        value += args[i];
      }
      if (i >= args.size()) return {};
      ++i;
      out.push_back(std::move(value));
    }
    return out;
  }

  // <<actions>> and <<choice>>: links given as "[[text|target]]" or a passage's name.
  void sugarLinkList(const std::string& name, std::string_view args, std::size_t lineNo) {
    std::vector<std::pair<std::string, std::string>> links;  // text, target
    std::size_t i = 0;
    while (i < args.size()) {
      while (i < args.size() && blank(args[i])) ++i;
      if (i >= args.size()) break;
      if (args.substr(i, 2) == "[[") {
        const std::size_t close = args.find("]]", i);
        if (close == std::string_view::npos) break;
        std::string_view inner = args.substr(i + 2, close - i - 2);
        if (const std::size_t setter = inner.find("]["); setter != std::string_view::npos) inner = inner.substr(0, setter);
        const std::size_t pipe = inner.find('|');
        links.emplace_back(plainProse(inner.substr(0, pipe)),
                           std::string(pipe == std::string_view::npos ? inner : inner.substr(pipe + 1)));
        i = close + 2;
      } else if (args[i] == '"' || args[i] == '\'') {
        const std::size_t close = args.find(args[i], i + 1);
        if (close == std::string_view::npos) break;
        const std::string passage(args.substr(i + 1, close - i - 1));
        links.emplace_back(passage, passage);
        i = close + 1;
      } else {
        note(lineNo, "<<" + name + ">> with arguments other than links and passage names is left out", MessageKind::Link);
        return;
      }
    }
    // <<choice "passage" "text">>: the second string is the link's text.
    if (name == "choice" && links.size() == 2 && args.find("[[") == std::string_view::npos) {
      links.front().first = links.back().first;
      links.pop_back();
    }
    for (const auto& [text, target] : links) addChoice(text, target, lineNo);
  }

  void htmlTag(std::size_t end) {
    const std::string_view tag = s_.substr(at_, end - at_);
    std::string nameOnly;
    for (std::size_t i = tag[1] == '/' ? 2 : 1; i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])); ++i)
      nameOnly += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i])));
    for (std::size_t i = at_; i < end; ++i)
      if (s_[i] == '\n') ++line_;
    at_ = end;
    token_ = true;
    if (nameOnly == "br" || nameOnly == "p") {
      if (prose_ || nameOnly == "br") endLine();
      return;
    }
    if (!htmlNoted_) {
      note("HTML markup (" + std::string(tag.substr(0, 40)) + ") is left out", MessageKind::Style);
      htmlNoted_ = true;
    }
  }

  // Skips to past `closer`, counting lines; false when it never comes.
  bool skipPast(std::string_view closer) {
    const std::size_t end = s_.find(closer, at_);
    if (end == std::string_view::npos) return false;
    for (std::size_t i = at_; i < end; ++i)
      if (s_[i] == '\n') ++line_;
    at_ = end + closer.size();
    return true;
  }

  bool lineStart() const { return trimmed(text_).empty() && !token_; }

  void step() {
    const char c = s_[at_];
    const std::string_view rest = s_.substr(at_);
    const bool harlowe = c_.format == StoryFormat::Harlowe;
    if (c == '\n') {
      newline();
      return;
    }
    // An escaped line break: "\" just before or just after it.
    if (c == '\\' && rest.size() > 1 && rest[1] == '\n') {
      at_ += 2;
      ++line_;
      if (at_ < s_.size() && s_[at_] == '\\') ++at_;
      token_ = true;
      return;
    }
    if (c == '`' && harlowe) {
      std::size_t n = 0;
      while (n < rest.size() && rest[n] == '`') ++n;
      const std::string marks(n, '`');
      for (std::size_t from = at_ + n;;) {
        const std::size_t close = s_.find(marks, from);
        if (close == std::string_view::npos) break;
        std::size_t after = close + n;
        if (after < s_.size() && s_[after] == '`') {
          while (after < s_.size() && s_[after] == '`') ++after;
          from = after;
          continue;
        }
        const std::string_view inner = s_.substr(at_ + n, close - at_ - n);
        at_ = after;
        token_ = true;
        // Inside, line breaks are line breaks and nothing else is markup; its blanks are
        // shown as written.
        std::size_t b = 0;
        for (std::size_t lf; (lf = inner.find('\n', b)) != std::string_view::npos; b = lf + 1) {
          addText(keptBlanks(inner.substr(b, lf - b)), true);
          ++line_;
          if (!inner.substr(b, lf - b).empty()) prose_ = true;
          endLine();
        }
        addText(keptBlanks(inner.substr(b)), true);
        if (!inner.substr(b).empty()) prose_ = true;
        return;
      }
      addText(marks, true);
      at_ += n;
      return;
    }
    if (rest.substr(0, 4) == "<!--") {
      token_ = true;
      if (!skipPast("-->")) at_ = s_.size();
      return;
    }
    if (rest.substr(0, 2) == "/*" || rest.substr(0, 2) == "/%") {
      if (!harlowe) {
        token_ = true;
        if (!skipPast(rest[1] == '*' ? "*/" : "%/")) at_ = s_.size();
        return;
      }
    }
    if (c == '<') {
      if (rest.substr(0, 2) == "<<") {
        sugarMacro();
        return;
      }
      const std::string lowerStart = adv::toLower(rest.substr(0, 8));
      if (lowerStart.substr(0, 7) == "<script" || lowerStart.substr(0, 6) == "<style") {
        const std::string closer = lowerStart.substr(0, 7) == "<script" ? "</script>" : "</style>";
        note(closer == "</script>" ? "a script is left out" : "a style sheet is left out", MessageKind::Style);
        token_ = true;
        std::size_t end = at_;
        const std::string lowerRest = adv::toLower(rest);
        const std::size_t close = lowerRest.find(closer);
        end = close == std::string::npos ? s_.size() : at_ + close + closer.size();
        for (std::size_t i = at_; i < end; ++i)
          if (s_[i] == '\n') ++line_;
        at_ = end;
        return;
      }
      if (rest.size() > 1 && (std::isalpha(static_cast<unsigned char>(rest[1])) || rest[1] == '/')) {
        const std::size_t gt = rest.find('>');
        if (gt != std::string_view::npos && rest.substr(0, gt).find('<', 1) == std::string_view::npos) {
          htmlTag(at_ + gt + 1);
          return;
        }
      }
    }
    if (c == '&') {
      if (const auto ref = characterReference(s_, at_)) {
        addText(ref->second, true);
        at_ += ref->first;
        return;
      }
    }
    if (rest.substr(0, 2) == "[[" && (!harlowe || rest.substr(0, 3) != "[[[")) {
      if (link()) return;
      addText("[[", true);
      at_ += 2;
      return;
    }
    if (c == '(' && harlowe) {
      std::size_t k = 1;
      if (k < rest.size() && (rest[k] == '$' || rest[k] == '_')) ++k;
      const std::size_t nameStart = k;
      while (k < rest.size() && (letterByte(static_cast<unsigned char>(rest[k])) || std::isdigit(static_cast<unsigned char>(rest[k])) || rest[k] == '-' || rest[k] == '_')) ++k;
      if (k > nameStart && k < rest.size() && rest[k] == ':' && (k + 1 >= rest.size() || rest[k + 1] != '/')) {
        harloweMacro();
        return;
      }
    }
    if (harlowe && c == '|') {
      // A named hook's front: |name>[ or |name)[ (hidden).
      std::size_t k = 1;
      while (k < rest.size() && nameByte(static_cast<unsigned char>(rest[k]))) ++k;
      if (k > 1 && k + 1 < rest.size() && (rest[k] == '>' || rest[k] == ')') && rest[k + 1] == '[') {
        Frame f;
        f.line = line();
        const std::string name(rest.substr(1, k - 1));
        if (rest[k] == ')') {
          f.kind = Frame::Kind::Deferred;
          note("the hidden hook \"" + name + "\" is left out");
        } else if (macroName(name) == kUseHookName) {
          f.kind = Frame::Kind::Use;
        }
        frames_.push_back(std::move(f));
        at_ += k + 2;
        token_ = true;
        return;
      }
    }
    if (harlowe && c == '[') {
      Frame f;
      f.line = line();
      frames_.push_back(std::move(f));
      ++at_;
      token_ = true;
      // An unclosed hook "[==" runs to the end.
      while (at_ < s_.size() && s_[at_] == '=') ++at_;
      return;
    }
    if (harlowe && c == ']') {
      if (frames_.size() < 2 || !frames_.back().sugarName.empty()) {
        note("\"]\" closes no hook: it is kept as text");
        addText("]", true);
        ++at_;
        return;
      }
      closeFrame();
      ++at_;
      token_ = true;
      // An appended name: ]<name|
      if (at_ < s_.size() && (s_[at_] == '<' || s_[at_] == '(')) {
        std::size_t k = at_ + 1;
        while (k < s_.size() && nameByte(static_cast<unsigned char>(s_[k]))) ++k;
        if (k > at_ + 1 && k < s_.size() && s_[k] == '|') at_ = k + 1;
      }
      return;
    }
    if (harlowe && (c == '{' || c == '}')) {
      if (c == '{') {
        ++collapse_;
        ++at_;
        while (at_ < s_.size() && s_[at_] == '=') ++at_;
      } else if (collapse_ > 0) {
        --collapse_;
        ++at_;
      } else {
        addText("}", true);
        ++at_;
        return;
      }
      token_ = true;
      return;
    }
    if ((c == '$' || c == '_') && rest.size() > 1 && letterByte(static_cast<unsigned char>(rest[1])) &&
        (c == '$' || at_ == 0 || !nameByte(static_cast<unsigned char>(s_[at_ - 1])))) {
      std::size_t k = 1;
      while (k < rest.size() && nameByte(static_cast<unsigned char>(rest[k]))) ++k;
      // Harlowe's "$open[text]": a true/false variable attached to a hook shows it when true.
      if (harlowe && rest.substr(k, 1) == "[" && (rest.substr(k, 2) != "[[" || rest.substr(k, 3) == "[[[")) {
        const Condition condition = readCondition(rest.substr(0, k));
        Frame f = branchFrame(&condition, false, std::string(rest.substr(0, k)) + "[...]");
        f.line = line();
        frames_.push_back(std::move(f));
        at_ += k + 1;
        token_ = true;
        return;
      }
      note("the variable " + std::string(rest.substr(0, k)) + " shown in the text is left out", MessageKind::Variable);
      at_ += k;
      token_ = true;
      return;
    }
    // An item of a list within a list ("** item"): its bullet, as "* item" is kept, and
    // not strong emphasis.
    if (harlowe && c == '*' && lineStart()) {
      std::size_t n = 0;
      while (n < rest.size() && rest[n] == '*') ++n;
      if (n > 1 && n < rest.size() && (rest[n] == ' ' || rest[n] == '\t')) {
        addText("*", true);
        at_ += n;
        return;
      }
    }
    // Emphasis marks.
    static constexpr std::string_view kHarloweMarks[] = {"''", "//", "**", "~~", "^^"};
    static constexpr std::string_view kSugarMarks[] = {"''", "//", "__", "==", "~~", "^^", "@@"};
    const std::span<const std::string_view> marks = harlowe ? std::span<const std::string_view>(kHarloweMarks)
                                                            : std::span<const std::string_view>(kSugarMarks);
    for (const std::string_view mark : marks) {
      if (rest.substr(0, 2) != mark) continue;
      if (mark == "//" && at_ > 0 && s_[at_ - 1] == ':') break;  // a web address
      at_ += 2;
      token_ = true;
      // SugarCube's "@@.class;text@@" and "@@color:red;text@@": the style goes too.
      if (mark == "@@") {
        std::size_t k = at_;
        while (k < s_.size() && s_[k] != ';' && s_[k] != '\n' && s_[k] != ' ' && s_[k] != '@') ++k;
        if (k < s_.size() && s_[k] == ';' && k > at_) at_ = k + 1;
      }
      return;
    }
    // Harlowe's "*emphasis*": a lone asterisk that opens a word or closes one (before
    // punctuation too: "*soft*.").
    if (harlowe && c == '*' && !(rest.size() > 1 && rest[1] == '*')) {
      const auto wordByte = [](char b) { return nameByte(static_cast<unsigned char>(b)) && b != '_'; };
      const char prev = at_ > 0 ? s_[at_ - 1] : '\n';
      const char next = rest.size() > 1 ? rest[1] : '\n';
      const bool opens = !wordByte(prev) && !blank(next) && next != '\n';
      const bool closes = !blank(prev) && prev != '\n' && !wordByte(next);
      if (opens != closes) {
        ++at_;
        token_ = true;
        return;
      }
    }
    if (!harlowe && lineStart()) {
      // SugarCube's headings ("!" at a line's start) and rules ("----").
      const std::size_t lf = rest.find('\n');
      const std::string_view wholeLine = trimmed(rest.substr(0, lf));
      if (wholeLine.size() >= 4 && wholeLine.find_first_not_of('-') == std::string_view::npos) {
        at_ += lf == std::string_view::npos ? rest.size() : lf;
        token_ = true;
        return;
      }
      if (c == '!') {
        while (at_ < s_.size() && s_[at_] == '!') ++at_;
        token_ = true;
        return;
      }
    }
    if (harlowe && lineStart()) {
      // A heading's marks, and the lines of aligner, column and rule markup.
      const std::size_t lf = rest.find('\n');
      const std::string_view wholeLine = trimmed(rest.substr(0, lf));
      if (!wholeLine.empty() && wholeLine.find_first_not_of("=<>|") == std::string_view::npos &&
          wholeLine.find('=') != std::string_view::npos) {
        at_ += lf == std::string_view::npos ? rest.size() : lf;
        token_ = true;
        return;
      }
      if (wholeLine.size() >= 3 && wholeLine.find_first_not_of('-') == std::string_view::npos) {
        at_ += lf == std::string_view::npos ? rest.size() : lf;
        token_ = true;
        return;
      }
      if (c == '#') {
        while (at_ < s_.size() && s_[at_] == '#') ++at_;
        token_ = true;
        return;
      }
    }
    // Plain text up to the next character that may begin markup.
    std::size_t k = 1;
    while (k < rest.size() && std::string_view("\n\\`<&[]()|{}$_'/*~^=@#").find(rest[k]) == std::string_view::npos) ++k;
    addText(rest.substr(0, k), true);
    at_ += k;
  }

  void finish() {
    if (!display_.empty()) {
      if (!hardFlag_ && out_.options.empty() && out_.uses.empty()) {
        hardFlag_ = true;
        out_.flag = KitFlag::Div;
        out_.divertTarget = display_;
        out_.flagLine = displayLine_;
      } else {
        note(displayLine_, displayMacro_ + " of \"" + display_ + "\" in a passage with links of its own is left out");
      }
    }
    // The author's paragraph breaks: one empty line between text paragraphs, however many
    // blank lines the source has (the browser shows them as space, not as more text).
    std::vector<std::string> paragraphs;
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < out_.paragraphs.size(); ++i) {
      if (out_.paragraphs[i].empty() && !paragraphs.empty() && paragraphs.back().empty()) continue;
      paragraphs.push_back(std::move(out_.paragraphs[i]));
      lines.push_back(out_.paragraphLines[i]);
    }
    out_.paragraphs = std::move(paragraphs);
    out_.paragraphLines = std::move(lines);
    // Blank lines before the first line of text and after the last.
    while (!out_.paragraphs.empty() && trimmed(out_.paragraphs.back()).empty() && out_.paragraphs.back().empty()) {
      out_.paragraphs.pop_back();
      out_.paragraphLines.pop_back();
    }
    std::size_t lead = 0;
    while (lead < out_.paragraphs.size() && out_.paragraphs[lead].empty()) ++lead;
    out_.paragraphs.erase(out_.paragraphs.begin(), out_.paragraphs.begin() + static_cast<std::ptrdiff_t>(lead));
    out_.paragraphLines.erase(out_.paragraphLines.begin(), out_.paragraphLines.begin() + static_cast<std::ptrdiff_t>(lead));
  }

  static constexpr std::string_view kUseHookName = "use";
};

}  // namespace

ReadPassage readPassage(std::string_view source, const PassageContext& context) { return Reader(source, context).run(); }

std::string plainProse(std::string_view source) {
  PassageContext context;
  context.name = "";
  ReadPassage read = Reader(source, context).run();
  std::string out;
  for (std::size_t i = 0; i < read.paragraphs.size(); ++i) out += (i ? " " : "") + read.paragraphs[i];
  return out;
}

}  // namespace twee
