// Generation of "advgame.h": one Inform object per paragraph, per option and per game
// object, in the fixed form the kit's Inform game "maingame.if" reads.
#include "inform_source.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "identifier_check.h"
#include "name_table.h"
#include "story_lines.h"
#include "text_codec.h"
#include "text_convert.h"

namespace compiler {
namespace {

// The line from pos on ("" past its end).
std::string_view from(std::string_view line, std::size_t pos) { return line.substr(std::min(pos, line.size())); }

char first(std::string_view line) { return line.empty() ? '\0' : line[0]; }

// Where a record ends: a header ("* ") or the end line ("#end"), tested on the first
// character before the whole prefix, since most lines are text.
bool endsRecord(std::string_view line) {
  const char c = first(line);
  return (c == '*' && adv::isRecordHeader(line)) || (c == '#' && adv::isEndLine(line));
}

// The include file's text. The generator writes it in thousands of small pieces, so
// each piece is copied through a cursor into room made ahead rather than appended.
// The room is made a chunk at a time within the capacity reserved, so that no page is
// touched before it is written.
class IncludeText {
 public:
  explicit IncludeText(std::size_t expected) { buffer_.reserve(expected); }

  // Room for n more bytes at the pointer returned; advanceTo then takes what was written.
  char* room(std::size_t n) {
    if (buffer_.size() - used_ < n) grow(n);
    return buffer_.data() + used_;
  }
  void advanceTo(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  void put(std::string_view piece) {
    if (piece.empty()) return;
    std::memcpy(room(piece.size()), piece.data(), piece.size());
    used_ += piece.size();
  }
  // Most pieces are literals: their length is known here, so the copy is a few moves.
  template <std::size_t N>
  void put(const char (&literal)[N]) {
    std::memcpy(room(N - 1), literal, N - 1);
    used_ += N - 1;
  }
  // FNConvertPara of name; returns what it wrote, valid until the next piece.
  std::string_view putIdentifier(std::string_view name) {
    char* const begin = room(name.size());
    char* out = begin;
    for (const char c : name) *out++ = identifierChar(c);
    advanceTo(out);
    return std::string_view(begin, name.size());
  }
  void putReplaced(std::string_view text, bool lineMode) {  // FNreplace of text
    advanceTo(writeFNreplace(room(kMaxReplaceGrowth * text.size()), text, lineMode));
  }
  std::string take() {
    buffer_.resize(used_);
    return std::move(buffer_);
  }

 private:
  std::string buffer_;  // its size is the room made; used_ bytes of it are written
  std::size_t used_ = 0;

  void grow(std::size_t n);  // kept out of line, so that room stays small enough to inline
};

void IncludeText::grow(std::size_t n) {
  constexpr std::size_t kChunk = 16384;
  buffer_.resize(std::max(buffer_.size() + kChunk, used_ + n));
}

// Inform reads its source as ISO 8859-1, where the bytes 0x80 to 0x9F are control
// characters; in the story's Windows-1252 they are letters and punctuation such as
// the curly quotes. Those become Inform's "@{...}" escapes, which "maingame.if" declares
// in its character table. The five bytes Windows-1252 leaves undefined stay as they are.
// Whether text holds a byte from 0x80 to 0x9F, tested eight bytes at a time since most
// stories have none and the whole include file is scanned.
bool holdsHighControlByte(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  constexpr std::uint64_t kTop3 = 0xE0E0E0E0E0E0E0E0ull;
  std::size_t i = 0;
  std::uint64_t found = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    const std::uint64_t v = (word & kTop3) ^ kHigh;  // a zero byte where the byte was 0x80 to 0x9F
    found |= (v - kOnes) & ~v & kHigh;
  }
  for (; i < text.size(); ++i) found |= (static_cast<unsigned char>(text[i]) & 0xE0) == 0x80;
  return found != 0;
}

void escapeWindowsCharacters(std::string& text) {
  const auto special = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 && byte < 0xA0 && adv::cp1252ToCodePoint(byte) >= 0x100;
  };
  if (!holdsHighControlByte(text)) return;
  std::string out;
  out.reserve(text.size() + 64);
  static const char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    if (!special(c)) {
      out += c;
      continue;
    }
    const char32_t cp = adv::cp1252ToCodePoint(static_cast<unsigned char>(c));
    out += "@{";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
    out += '}';
  }
  text = std::move(out);
}

struct ObjectEntry {
  std::string key;
  bool flag = false;
};

// Twice the story's size holds the include file of a story like the editor writes.
std::size_t expectedSize(const std::vector<std::string_view>& story) {
  std::size_t size = 0;
  for (const std::string_view line : story) size += line.size() + 2;
  return 2 * size;
}

// The state of one run; lists grow as the story needs. Names are kept as views into
// the story's lines, which outlive the run.
class Generator {
 public:
  explicit Generator(const std::vector<std::string_view>& story)
      : story_(story), text_(expectedSize(story)) {}

  GeneratedInclude run() {
    collectObjects();
    writeParagraphs();
    enterParagraph(0);
    out_.text = text_.take();
    escapeWindowsCharacters(out_.text);
    out_.paragraphNames = std::move(paragraphNames_);
    return std::move(out_);
  }

 private:
  const std::vector<std::string_view>& story_;
  IncludeText text_;
  GeneratedInclude out_;
  std::vector<ObjectEntry> objects_;
  NameTable objectKeys_;
  NameTable paragraphSet_;
  // The distinct target identifiers of options and diverts, and the distinct object
  // keys of conditions, in the order first met. Stubs and condition-only objects are
  // the ones of these that nothing declares, in that order, so the trailer need not
  // go through every option again.
  NameTable targets_;
  NameTable conditionKeys_;
  std::vector<std::string> paragraphNames_{std::string()};  // index 0: no paragraph
  std::uint32_t currentIndex_ = 0;
  std::size_t lineCount_ = 0;  // lines written
  // Scratch buffers reused from line to line, so the hot path allocates nothing.
  std::string id_, pickups_, drops_, tag_, entry_, key_, linkKey_, positive_, negative_;
  std::vector<std::size_t> options_, textLines_;

  template <typename Piece>
  void put(const Piece& piece) {
    text_.put(piece);
  }
  void endLine() {
    text_.put("\r\n");
    ++lineCount_;
  }
  // The lines written so far came from the current paragraph; the next from index.
  void enterParagraph(std::uint32_t index) {
    out_.lineParagraph.resize(lineCount_, currentIndex_);
    currentIndex_ = index;
  }
  template <typename Piece>
  void line(const Piece& content) {
    text_.put(content);
    endLine();
  }

  void collectObjects() {
    for (const std::string_view storyLine : story_) {
      const char kind = first(storyLine);
      if (kind != adv::kPickUpMark && kind != adv::kDropMark) continue;
      const std::string_view name = from(storyLine, 1);
      key_.clear();
      appendFNConvOpt(key_, name);
      if (objectKeys_.add(key_)) {
        objects_.push_back({key_, first(name) == adv::kFlagObjectMark});
        ++out_.objectCount;
      }
    }
  }

  void writeParagraphs() {
    const std::size_t n = story_.size();
    if (n == 0) return trailer(std::string_view());
    const std::string_view start = from(story_[0], 6);
    put("Constant ___STARTPARAGRAPH = ");
    text_.putIdentifier(start);
    line(";");
    std::size_t i = 1;
    for (;;) {
      while (i < n && !endsRecord(story_[i])) ++i;
      if (i >= n) return trailer(std::string_view());
      if (adv::isEndLine(story_[i])) return trailer(story_[i]);
      const std::string_view name = from(story_[i], 2);
      ++i;
      id_.clear();
      appendFNConvertPara(id_, name);
      if (!paragraphSet_.add(id_)) continue;  // same identifier as an earlier paragraph
      paragraphNames_.emplace_back(name);
      enterParagraph(static_cast<std::uint32_t>(paragraphNames_.size() - 1));
      i = writeParagraph(id_, i);
    }
  }

  // Writes one paragraph whose lines start at i; returns the index of the line that ends it.
  std::size_t writeParagraph(std::string_view id, std::size_t i) {
    ++out_.objectCount;
    put("ParaObject ");
    line(id);
    pickups_.clear();
    drops_.clear();
    tag_.clear();
    options_.clear();
    textLines_.clear();
    // The description is the text lines joined; its first character picks the mode
    // FNreplace converts it in, so that is found before it is written.
    char firstOfDescription = '\0';
    for (; i < story_.size(); ++i) {
      const std::string_view storyLine = story_[i];
      if (endsRecord(storyLine)) break;
      const char kind = first(storyLine);
      if (kind == adv::kPickUpMark || kind == adv::kDropMark) {
        key_.clear();
        appendFNConvOpt(key_, from(storyLine, 1));
        std::string& list = kind == adv::kDropMark ? drops_ : pickups_;
        list += Fnco(key_);
        list += "___obj ";
      } else if (kind == adv::kOptionMark || kind == adv::kLinkMark) {
        options_.push_back(i);
      } else if (kind == '#') {
        readFlagLine(storyLine);
      } else {
        textLines_.push_back(i);
        if (firstOfDescription == '\0') {
          firstOfDescription = adv::beginsTextParagraph(storyLine) ? '^' : first(storyLine);
        }
      }
    }
    line(" with ");
    if (!pickups_.empty()) {
      put("pickup ");
      put(pickups_);
      line(",");
    }
    if (!drops_.empty()) {
      put("drop ");
      put(drops_);
      line(",");
    }
    if (!tag_.empty()) {
      put(tag_);
      line(",");
    }
    put("description \"");
    const bool lineMode = selectsLineMode(std::string_view(&firstOfDescription, 1));
    bool empty = true;  // nothing of the description written yet
    for (const std::size_t index : textLines_) {
      const std::string_view storyLine = story_[index];
      const bool newParagraph = adv::beginsTextParagraph(storyLine);
      if (newParagraph) {
        put("^");
      } else if (!empty) {
        put(" ");
      }
      text_.putReplaced(storyLine, lineMode);
      empty = empty && !newParagraph && storyLine.empty();
    }
    line("\";");
    for (const std::size_t option : options_) writeOption(story_[option]);
    return i;
  }

  // A game-flag line: the tag text, which a later one in the paragraph replaces.
  void readFlagLine(std::string_view storyLine) {
    tag_ = "tag ";
    tag_.append(from(storyLine, 1).substr(0, 3));
    tag_ += "TAG";
    if (storyLine.size() > 4) {
      const std::string_view target = from(storyLine, 4);
      tag_ += ", tagto ";
      const std::size_t begin = tag_.size();
      appendFNConvertPara(tag_, target);
      const std::string_view id = std::string_view(tag_).substr(begin);
      targets_.add(id);
    }
  }

  void writeOption(std::string_view storyLine) {
    const OptionLineParts parts = splitOptionLine(storyLine, entry_);
    const char h = parts.entry[0];
    const std::string_view wording = parts.wording;
    ++out_.objectCount;
    line("OptObject -> ");
    if (h == adv::kLinkMark) put("has objtype ");

    // The closing line is written last; an unknown link object also ends this line.
    enum class Closing { Wording, KnownObject, UnknownObject } closing = Closing::Wording;
    if (h == adv::kLinkMark) {
      linkKey_.clear();
      appendFNConvOpt(linkKey_, wording);
      if (objectKeys_.contains(linkKey_)) {
        closing = Closing::KnownObject;
      } else {
        closing = Closing::UnknownObject;
        line("flagtype");
      }
    }

    put(" with tagto ");
    targets_.add(text_.putIdentifier(parts.target));
    line(",");

    positive_.clear();
    negative_.clear();
    if (parts.hasConditions) readConditions(parts.conditions);
    if (!positive_.empty()) {
      put("poscond");
      put(positive_);
      line(",");
    }
    if (!negative_.empty()) {
      put("negcond");
      put(negative_);
      line(",");
    }
    switch (closing) {
      case Closing::Wording:
        put("description \"");
        text_.putReplaced(wording, selectsLineMode(wording));
        line("\";");
        break;
      case Closing::KnownObject:
        put("obj ");
        put(Fnco(linkKey_));
        line("___obj;");
        break;
      case Closing::UnknownObject:
        put("name '");
        put(FNConvOpt(linkKey_));
        line("';");
        break;
    }
  }

  // The condition list of an option: items between "#", "@" in front for a negative one.
  void readConditions(std::string_view list) {
    forEachConditionItem(list, [&](std::string_view item, bool negated) {
      key_.clear();
      appendFNConvOpt(key_, item);
      std::string& conditions = negated ? negative_ : positive_;
      conditions += ' ';
      conditions += Fnco(key_);
      conditions += "___obj";
      conditionKeys_.add(key_);
    });
  }

  void trailer(std::string_view endLine) {
    enterParagraph(0);
    const std::string_view title = from(endLine, 4);
    if (!title.empty()) {
      put("Constant STORY = \"");
      put(title);
      line("\";");
    }
    // A target that names no paragraph gets a stub that only returns.
    for (const std::string& target : targets_.names()) {
      if (paragraphSet_.contains(target)) continue;
      put("ParaObject ");
      put(target);
      line(" with tag retTAG;");
    }
    std::vector<std::string> block;
    for (const ObjectEntry& object : objects_) {
      put("Object ");
      put(Fnco(object.key));
      line("___obj");
      if (object.flag) {
        line("has flagtype;");
      } else {
        block.clear();
        writename(object.key, block);
        for (const std::string& nameLine : block) line(nameLine);
      }
    }
    // A condition may name an object that no pick-up or drop line names; it is declared
    // after the objects as a flag, so Inform knows it and the game never counts it carried.
    for (const std::string& key : conditionKeys_.names()) {
      if (objectKeys_.contains(key)) continue;
      put("Object ");
      put(Fnco(key));
      line("___obj");
      line("has flagtype;");
    }
  }
};

}  // namespace

OptionLineParts splitOptionLine(std::string_view storyLine, std::string& scratch) {
  OptionLineParts parts;
  // Most lines hold nothing FNreplace changes and are taken as they are.
  parts.entry = storyLine;
  if (changedByFNreplace(storyLine, true)) {
    scratch.resize(storyLine.size());
    writeFNreplace(scratch.data(), storyLine, true);
    parts.entry = scratch;
  }
  const std::string_view entry = parts.entry;
  std::size_t marker = entry.find(entry[0], 1);
  if (marker == std::string_view::npos) marker = entry.size();
  parts.wording = entry.substr(1, marker - 1);
  const std::string_view rest = from(entry, marker + 1);
  // The target ends where the condition begins: at the first "~" of the story line,
  // which line mode turned into "#". A "#" the author wrote in a paragraph name stays
  // part of the target (line mode keeps the length, so the positions are the same).
  const std::size_t restBegin = std::min(marker + 1, entry.size());
  const std::size_t tilde = storyLine.find('~', restBegin);
  const std::size_t hash = tilde == std::string_view::npos ? std::string_view::npos : tilde - restBegin;
  parts.target = rest.substr(0, hash);
  parts.hasConditions = hash != std::string_view::npos;
  if (parts.hasConditions) parts.conditions = rest.substr(hash + 1);
  return parts;
}

bool onlyNegativeConditionItems(std::string_view list) {
  bool negative = false;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = list.find('#', begin);
    if (end != begin && begin < list.size()) {
      if (list[begin] != '@') return false;
      negative = true;
    }
    if (end == std::string_view::npos) return negative;
    begin = end + 1;
  }
}

std::vector<std::string> GeneratedInclude::lines() const {
  std::vector<std::string> out;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find("\r\n", begin);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(begin, end - begin));
    begin = end + 2;
  }
  return out;
}

GeneratedInclude generateInclude(const std::vector<std::string_view>& storyLines, bool checkNames) {
  GeneratedInclude include = Generator(storyLines).run();
  if (checkNames) include.problems = findNameProblems(storyLines);
  return include;
}

GeneratedInclude generateInclude(const std::vector<std::string>& storyLines, bool checkNames) {
  const std::vector<std::string_view> views(storyLines.begin(), storyLines.end());
  return generateInclude(views, checkNames);
}

std::vector<std::string_view> splitStoryLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  lines.reserve(bytes.size() / 16 + 1);  // more than stories need: pages never used cost nothing
  forEachStoryLine(bytes, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::string storyFormatProblem(const std::vector<std::string_view>& storyLines) {
  if (storyLines.empty() || !adv::isStartLine(storyLines[0])) return "File not in correct format.";
  if (storyLines[0].size() == adv::kStartPrefix.size()) return "Error: No starting paragraph given.";
  const bool hasEnd = std::any_of(storyLines.begin() + 1, storyLines.end(),
                                  [](std::string_view l) { return adv::isEndLine(l); });
  if (!hasEnd) return "The story file ends before its \"#end\" line.";
  return std::string();
}

std::string storyFormatProblem(const std::vector<std::string>& storyLines) {
  const std::vector<std::string_view> views(storyLines.begin(), storyLines.end());
  return storyFormatProblem(views);
}

}  // namespace compiler
