// Finds the names of a story that Inform will not accept in the generated include file.
#include "identifier_check.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <set>
#include <thread>
#include <utility>

#include "name_table.h"
#include "story_lines.h"
#include "text_convert.h"

namespace compiler {
namespace {

// Names a paragraph cannot take: Inform's own words and what the kit's game defines
// without the "___" prefix its other names carry (all compared in lower case).
constexpr std::string_view kReserved[] = {
    // the Inform language
    "true", "false", "nothing", "self", "sender", "routine", "string", "object", "class", "name",
    "description", "sw__var", "create", "destroy", "recreate", "copy", "remaining", "call", "print",
    "print_to_array", "with", "has", "private", "wordsize", "target_zcode", "dict_word_size",
    "temp_global",
    // the kit's game
    "main", "paraobject", "optobject", "objtype", "flagtype", "pickup", "drop", "tag", "tagto",
    "poscond", "negcond", "obj", "label", "wintag", "dietag", "rettag", "divtag", "story",
    "___startparagraph"};

constexpr std::size_t kLongestReserved = 17;

bool isLetterDigitOrUnderscore(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

char lowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string_view from(std::string_view line, std::size_t pos) { return line.substr(std::min(pos, line.size())); }

char first(std::string_view line) { return line.empty() ? '\0' : line[0]; }

// The generator's record boundaries: a header ("* ") or the end line ("#end").
bool endsRecord(std::string_view line) {
  const char c = first(line);
  return (c == '*' && adv::isRecordHeader(line)) || (c == '#' && adv::isEndLine(line));
}

constexpr std::string_view kObjectSuffix = "___obj";

// What Inform says of each identifier, dictionary word and string the include file
// holds. Strings are made only for the names it refuses.
class IdentifierChecks {
 public:
  // An identifier the file declares (a paragraph or an object).
  void declare(std::string_view id, std::string_view what, std::string_view name, std::string_view paragraph) {
    checkShape(id, what, name, paragraph);
    folded_.resize(id.size());
    std::transform(id.begin(), id.end(), folded_.begin(), lowerChar);
    if (const std::uint32_t at = declaredFolded_.position(folded_); at != 0) {
      const Declared& earlier = declared_[at - 1];
      if (std::string_view(declaredText_).substr(earlier.id, id.size()) != id || earlier.idSize != id.size()) {
        add(what, name, paragraph,
            "Inform does not tell capitals from small letters, so it clashes with " +
                quoted(std::string_view(declaredText_).substr(earlier.name, earlier.nameSize)));
      }
      return;
    }
    declaredFolded_.add(folded_);
    Declared d;
    d.id = static_cast<std::uint32_t>(declaredText_.size());
    d.idSize = static_cast<std::uint32_t>(id.size());
    declaredText_ += id;
    d.name = static_cast<std::uint32_t>(declaredText_.size());
    d.nameSize = static_cast<std::uint32_t>(name.size());
    declaredText_ += name;
    declared_.push_back(d);
  }
  // An identifier the file refers to.
  void reference(std::string_view id, std::string_view what, std::string_view name, std::string_view paragraph) {
    checkShape(id, what, name, paragraph);
  }
  // The identifier of the object of key (key + "___obj"), referred to.
  void referenceObject(std::string_view key, std::string_view what, std::string_view name, std::string_view paragraph) {
    checkShape(key, true, what, name, paragraph);
  }
  // The dictionary word of a link whose object no pick-up or drop line names.
  void word(std::string_view key, std::string_view name, std::string_view paragraph) {
    if (key.empty()) {
      add("link object", name, paragraph, "the name is empty");
    } else if (key.find('\'') != std::string_view::npos) {
      add("link object", name, paragraph, "it holds an apostrophe, which ends an Inform dictionary word");
    }
  }
  void title(std::string_view title) {
    for (const char c : title) {
      if (c == '"' || c == '~' || c == '@' || c == '\\' || c == '^') {
        add("game title", title, "", "it holds a character Inform reads specially in a string (\" ~ @ \\ ^)");
        return;
      }
    }
  }
  // A line beginning with "#" whose word is none of win, die, ret and div.
  void flag(std::string_view line, std::string_view paragraph) {
    add("flag line", line, paragraph, "a flag line reads \"#win\", \"#die\", \"#ret\" or \"#div\" and a paragraph name");
  }
  // A name the file refers to that no paragraph of the story declares.
  void missing(std::string_view what, std::string_view name) {
    add(what, name, "", "no paragraph of the story has this name");
  }
  std::vector<NameProblem> take() { return std::move(found_); }
  // Keeps every problem met, each time, for a later report (see NameWalk::takeParts).
  void keepAll() { keepAll_ = true; }
  const std::vector<NameProblem>& found() const { return found_; }
  // A problem met by a part of the walk, reported unless it was already.
  void report(const NameProblem& p) {
    if (!seen_.insert({p.what, p.name}).second) return;
    found_.push_back(p);
  }
  void reserve(std::size_t declarations) {
    declaredFolded_.reserve(declarations);
    declared_.reserve(declarations);
  }

 private:
  std::vector<NameProblem> found_;
  bool keepAll_ = false;
  std::set<std::pair<std::string, std::string>> seen_;  // (what, name) already reported
  NameTable declaredFolded_;  // the declared identifiers in lower case
  // Of each, the identifier and the name as declared, side by side in declaredText_.
  struct Declared {
    std::uint32_t id, idSize, name, nameSize;
  };
  std::vector<Declared> declared_;
  std::string declaredText_;
  std::string folded_;

  void add(std::string_view what, std::string_view name, std::string_view paragraph, std::string reason) {
    if (!keepAll_ && !seen_.insert({std::string(what), std::string(name)}).second) return;
    found_.push_back({std::string(what), std::string(name), std::string(paragraph), std::move(reason)});
  }

  void checkShape(std::string_view id, std::string_view what, std::string_view name, std::string_view paragraph) {
    const bool isObject = id.size() >= kObjectSuffix.size() && id.substr(id.size() - kObjectSuffix.size()) == kObjectSuffix;
    checkShape(isObject ? id.substr(0, id.size() - kObjectSuffix.size()) : id, isObject, what, name, paragraph);
  }

  // The same for an identifier given as its own part and, for an object, the suffix
  // "___obj" that follows it (which holds only letters and "_").
  void checkShape(std::string_view ownPart, bool isObject, std::string_view what, std::string_view name,
                  std::string_view paragraph) {
    const std::string_view id = ownPart;
    const std::size_t own = ownPart.size();
    const std::size_t limit = isObject ? kMaxInformName - kObjectSuffix.size() : kMaxInformName;
    // An empty condition item becomes the object "___obj", which Inform takes; an empty
    // object or paragraph name leaves Inform an empty word or no name at all.
    if (own == 0 && what != "condition") {
      add(what, name, paragraph, "the name is empty");
      return;
    }
    if (!std::all_of(id.begin(), id.end(), [](char c) { return isLetterDigitOrUnderscore(static_cast<unsigned char>(c)); })) {
      add(what, name, paragraph,
          "it holds a blank, punctuation or an accented letter; Inform accepts only letters, digits and \"_\" here");
      return;
    }
    if (own > 0 && id[0] >= '0' && id[0] <= '9') {
      add(what, name, paragraph, "it begins with a digit; Inform names must begin with a letter");
      return;
    }
    if (own > limit) {
      add(what, name, paragraph, "it is longer than Inform allows: at most " + std::to_string(limit) + " characters");
      return;
    }
    if (!isObject && isReservedInformName(id)) {
      add(what, name, paragraph, "Inform or the kit's game uses this word itself; choose another name");
    }
  }
};

// The generator's walk through the story (see inform_source.cpp), keeping only what
// becomes a name: the same records, in the same order, with the same conversions.
class NameWalk {
 public:
  // The walk takes the story's lines twice, each time given in order: first to each
  // call of objectLine, then to each call of line, then finish.
  void objectLine(std::string_view storyLine) {
    const char kind = first(storyLine);
    headers_ += kind == '*';
    if (kind != adv::kPickUpMark && kind != adv::kDropMark) return;
    key_.clear();
    appendFNConvOpt(key_, from(storyLine, 1));
    objectKeys_.add(key_);
  }

  void line(std::string_view storyLine) {
    if (state_ == State::Start) return startLine(storyLine);
    if (state_ == State::Done) return;
    if (!endsRecord(storyLine)) {
      if (state_ == State::InParagraph) paragraphLine(storyLine);
      return;
    }
    if (state_ == State::InParagraph) endParagraph();
    if (adv::isEndLine(storyLine)) {
      if (part_) {
        endLine_ = storyLine;
        state_ = State::Done;
        return;
      }
      trailer(storyLine);
      state_ = State::Done;
      return;
    }
    const std::string_view name = from(storyLine, 2);
    if (part_) return partParagraph(name);
    id_.clear();
    appendFNConvertPara(id_, name);
    if (!paragraphSet_.add(id_)) {  // the generator skips it as well
      state_ = State::Skipping;
      return;
    }
    checks_.declare(id_, "paragraph", name, name);
    paragraph_ = name;
    state_ = State::InParagraph;
  }

  // Makes this walk one of several parts of the second walk, each on its own thread:
  // the lines from a record header (or the file's first line) up to the next part,
  // kept for takeParts. The object keys are those of the whole first walk.
  void beginPart(const NameWalk& whole, bool first) {
    part_ = true;
    objects_ = &whole.objectKeys_;
    checks_.keepAll();
    if (!first) state_ = State::Skipping;  // a part after the first begins at a header
  }
  void endPart() {
    if (state_ == State::InParagraph) endParagraph();
  }

  // The second walk of the parts, in order, as one walk would have gone: a paragraph's
  // findings, targets and conditions count only when the generator keeps its record.
  std::vector<NameProblem> takeParts(const std::vector<NameWalk>& parts) {
    const NameWalk& head = parts.front();
    if (head.state_ == State::Start) return {};  // no lines at all
    startLine_ = head.startLine_;
    paragraphSet_.reserve(headers_);
    checks_.reserve(headers_ + objectKeys_.names().size());
    std::string_view endLine;
    bool ended = false;
    // The targets of the records kept, as runs of each part's targets.
    std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> keptTargets(parts.size());
    std::size_t taken = 0;
    for (; taken < parts.size(); ++taken) {
      const NameWalk& part = parts[taken];
      const std::vector<NameProblem>& found = part.checks_.found();
      const std::vector<Paragraph>& paragraphs = part.paragraphs_;
      const std::size_t prologue = paragraphs.empty() ? found.size() : paragraphs.front().problems;
      for (std::size_t i = 0; i < prologue; ++i) checks_.report(found[i]);
      for (std::size_t k = 0; k < paragraphs.size(); ++k) {
        const Paragraph& p = paragraphs[k];
        const bool last = k + 1 == paragraphs.size();
        const std::string_view id = std::string_view(part.ids_).substr(p.id, p.idSize);
        if (!paragraphSet_.add(id)) continue;  // the generator skips it as well
        checks_.declare(id, "paragraph", p.name, p.name);
        for (std::size_t i = p.problems, end = last ? found.size() : paragraphs[k + 1].problems; i < end; ++i) {
          checks_.report(found[i]);
        }
        const std::uint32_t targetsEnd = last ? static_cast<std::uint32_t>(part.targetEnds_.size()) : paragraphs[k + 1].targets;
        if (p.targets < targetsEnd) keptTargets[taken].emplace_back(p.targets, targetsEnd);
        const std::uint32_t conditionsEnd =
            last ? static_cast<std::uint32_t>(part.conditionEnds_.size()) : paragraphs[k + 1].conditions;
        for (std::uint32_t i = p.conditions; i < conditionsEnd; ++i) {
          const std::uint32_t begin = i == 0 ? 0 : part.conditionEnds_[i - 1];
          conditionKeys_.add(std::string_view(part.conditionArena_).substr(begin, part.conditionEnds_[i] - begin));
        }
      }
      if (part.state_ == State::Done) {
        endLine = part.endLine_;
        ended = true;
        ++taken;
        break;
      }
    }
    // Which targets name a paragraph, asked of each part's targets on its own thread
    // once all paragraphs are known; those that do not, in the order met.
    std::vector<std::vector<char>> declared(taken);
    {
      std::vector<std::thread> threads;
      for (std::size_t k = 1; k < taken; ++k) {
        threads.emplace_back([&, k] { paragraphSet_.containsMany(parts[k].targetIds_, parts[k].targetEnds_, declared[k]); });
      }
      if (taken > 0) paragraphSet_.containsMany(parts[0].targetIds_, parts[0].targetEnds_, declared[0]);
      for (std::thread& t : threads) t.join();
    }
    for (std::size_t k = 0; k < taken; ++k) {
      const NameWalk& part = parts[k];
      for (const auto& [first, last] : keptTargets[k]) {
        for (std::uint32_t i = first; i < last; ++i) {
          if (declared[k][i]) continue;
          const std::uint32_t begin = i == 0 ? 0 : part.targetEnds_[i - 1];
          undeclaredTargets_.add(std::string_view(part.targetIds_).substr(begin, part.targetEnds_[i] - begin));
        }
      }
    }
    trailer(ended ? endLine : std::string_view());
    return checks_.take();
  }

  // The first walk of a part taken into this one, after the parts before it.
  void takeObjectLines(const NameWalk& part) {
    headers_ += part.headers_;
    for (const std::string& key : part.objectKeys_.names()) objectKeys_.add(key);
  }

  std::vector<NameProblem> finish() {
    if (state_ == State::Start) return {};  // no lines at all
    if (state_ == State::InParagraph) endParagraph();
    if (state_ != State::Done) trailer(std::string_view());
    return checks_.take();
  }

 private:
  enum class State { Start, Skipping, InParagraph, Done } state_ = State::Start;
  IdentifierChecks checks_;
  NameTable objectKeys_, paragraphSet_, conditionKeys_;
  const NameTable* objects_ = nullptr;  // of the whole story, for a part of the walk
  const NameTable& objects() const { return objects_ != nullptr ? *objects_ : objectKeys_; }
  // Targets not declared as paragraphs when met, in the order first met: the stubs are
  // those of them that no paragraph declares by the end.
  NameTable undeclaredTargets_;
  std::string id_, key_, entry_;
  std::string_view startLine_, paragraph_;
  std::vector<std::string_view> options_;  // of the current paragraph
  std::size_t headers_ = 0;

  // A part of the walk keeps, for each record it meets, where its findings, targets and
  // condition keys begin.
  bool part_ = false;
  struct Paragraph {
    std::string_view name;
    std::uint32_t id, idSize;  // in ids_
    std::uint32_t problems, targets, conditions;
  };
  std::vector<Paragraph> paragraphs_;
  std::string ids_;
  std::string conditionArena_;  // the condition keys met, side by side
  std::vector<std::uint32_t> conditionEnds_;
  std::string_view endLine_;

  void partParagraph(std::string_view name) {
    Paragraph p;
    p.name = name;
    p.id = static_cast<std::uint32_t>(ids_.size());
    appendFNConvertPara(ids_, name);
    p.idSize = static_cast<std::uint32_t>(ids_.size()) - p.id;
    p.problems = static_cast<std::uint32_t>(checks_.found().size());
    p.targets = static_cast<std::uint32_t>(targetEnds_.size());
    p.conditions = static_cast<std::uint32_t>(conditionEnds_.size());
    paragraphs_.push_back(p);
    paragraph_ = name;
    state_ = State::InParagraph;
  }

  // The identifier of the object of a key, into id_.
  void objectId(std::string_view key) {
    id_ = Fnco(key);
    id_ += kObjectSuffix;
  }

  // Every target identifier, side by side: whether each names a paragraph is asked of
  // them all at once at the end (see NameTable::containsMany).
  std::string targetIds_;
  std::vector<std::uint32_t> targetEnds_;

  // Converts a target into the next identifier of targetIds_ and returns it.
  std::string_view target(std::string_view name) {
    const std::size_t begin = targetIds_.size();
    appendFNConvertPara(targetIds_, name);
    targetEnds_.push_back(static_cast<std::uint32_t>(targetIds_.size()));
    return std::string_view(targetIds_).substr(begin);
  }

  void findUndeclaredTargets() {
    std::vector<char> declared;
    paragraphSet_.containsMany(targetIds_, targetEnds_, declared);
    std::uint32_t begin = 0;
    for (std::size_t i = 0; i < targetEnds_.size(); begin = targetEnds_[i++]) {
      if (!declared[i]) undeclaredTargets_.add(std::string_view(targetIds_).substr(begin, targetEnds_[i] - begin));
    }
  }

  void startLine(std::string_view storyLine) {
    paragraphSet_.reserve(headers_);
    checks_.reserve(headers_ + objectKeys_.names().size());
    startLine_ = storyLine;
    id_.clear();
    appendFNConvertPara(id_, from(storyLine, 6));
    checks_.reference(id_, "starting paragraph", adv::startParagraph(storyLine), "");
    state_ = State::Skipping;
  }

  void paragraphLine(std::string_view storyLine) {
    const char kind = first(storyLine);
    if (kind == adv::kPickUpMark || kind == adv::kDropMark) {
      key_.clear();
      appendFNConvOpt(key_, from(storyLine, 1));
      checks_.referenceObject(Fnco(key_), "object", from(storyLine, 1), paragraph_);
    } else if (kind == adv::kOptionMark || kind == adv::kLinkMark) {
      options_.push_back(storyLine);
    } else if (kind == '#') {
      if (adv::flagWord(storyLine) == adv::FlagWord::None) checks_.flag(storyLine, paragraph_);
      if (storyLine.size() > 4) {
        const std::string_view divert = from(storyLine, 4);
        checks_.reference(target(divert), "divert target", divert, paragraph_);
      }
    }
  }

  // The generator writes the options after the paragraph's other lines.
  void endParagraph() {
    for (const std::string_view option : options_) walkOption(option, paragraph_);
    options_.clear();
  }

  void walkOption(std::string_view storyLine, std::string_view paragraph) {
    const OptionLineParts parts = splitOptionLine(storyLine, entry_);
    if (parts.entry[0] == adv::kLinkMark) {
      key_.clear();
      appendFNConvOpt(key_, parts.wording);
      if (!objects().contains(key_)) checks_.word(key_, parts.wording, paragraph);
    }
    checks_.reference(target(parts.target), "option target", parts.target, paragraph);
    if (!parts.hasConditions) return;
    forEachConditionItem(parts.conditions, [&](std::string_view item, bool) {
      key_.clear();
      appendFNConvOpt(key_, item);
      if (part_) {
        conditionArena_ += key_;
        conditionEnds_.push_back(static_cast<std::uint32_t>(conditionArena_.size()));
      } else {
        conditionKeys_.add(key_);
      }
      checks_.referenceObject(Fnco(key_), "condition", item, paragraph);
    });
  }

  void trailer(std::string_view endLine) {
    findUndeclaredTargets();  // none left after takeParts, which found them part by part
    checks_.title(from(endLine, 4));
    for (const std::string& stub : undeclaredTargets_.names()) {
      if (!paragraphSet_.contains(stub)) checks_.declare(stub, "paragraph", stub, "");
    }
    id_.clear();
    appendFNConvertPara(id_, from(startLine_, 6));
    if (!paragraphSet_.contains(id_) && !undeclaredTargets_.contains(id_)) {
      checks_.missing("starting paragraph", from(startLine_, 6));
    }
    for (const std::string& key : objectKeys_.names()) {
      objectId(key);
      checks_.declare(id_, "object", key, "");
    }
    // An object only a condition names is declared after the others, as a flag.
    for (const std::string& key : conditionKeys_.names()) {
      if (objectKeys_.contains(key)) continue;
      objectId(key);
      checks_.declare(id_, "condition", key, "");
    }
  }
};

}  // namespace

bool isReservedInformName(std::string_view identifier) {
  if (identifier.empty() || identifier.size() > kLongestReserved) return false;
  // Every name of a story is asked: a bit for each (length, first letter) that some
  // word has turns most names away at once.
  static const auto kShapes = [] {
    std::array<std::uint64_t, kLongestReserved + 1> shapes{};
    for (const std::string_view word : kReserved) shapes[word.size()] |= std::uint64_t{1} << (word[0] & 63);
    return shapes;
  }();
  const char head = lowerChar(identifier[0]);
  if ((kShapes[identifier.size()] >> (head & 63) & 1) == 0) return false;
  char folded[kLongestReserved];
  for (std::size_t i = 0; i < identifier.size(); ++i) folded[i] = lowerChar(identifier[i]);
  return std::find(std::begin(kReserved), std::end(kReserved), std::string_view(folded, identifier.size())) != std::end(kReserved);
}

std::vector<NameProblem> findNameProblems(const std::vector<std::string_view>& storyLines) {
  NameWalk walk;
  for (const std::string_view storyLine : storyLines) walk.objectLine(storyLine);
  for (const std::string_view storyLine : storyLines) walk.line(storyLine);
  return walk.finish();
}

std::vector<NameProblem> findNameProblems(std::string_view storyBytes, std::size_t parts) {
  if (parts == 0) {
    constexpr std::size_t kPartBytes = 4u << 20;
    parts = std::min<std::size_t>(storyBytes.size() / kPartBytes + 1, std::max(1u, std::thread::hardware_concurrency()));
  }
  // Parts begin at record headers (a line beginning "* "), the first at the file's start.
  std::vector<std::size_t> cuts{0};
  for (std::size_t k = 1; k < parts; ++k) {
    const std::size_t at = storyBytes.find("\n* ", std::max(cuts.back(), storyBytes.size() * k / parts));
    if (at == std::string_view::npos) break;
    if (at + 1 > cuts.back()) cuts.push_back(at + 1);
  }
  cuts.push_back(storyBytes.size());
  const std::size_t n = cuts.size() - 1;
  const auto partBytes = [&](std::size_t k) { return storyBytes.substr(cuts[k], cuts[k + 1] - cuts[k]); };
  const auto eachPart = [&](auto f) {
    std::vector<std::thread> threads;
    for (std::size_t k = 1; k < n; ++k) threads.emplace_back([&f, k] { f(k); });
    f(0);
    for (std::thread& t : threads) t.join();
  };
  NameWalk whole;
  std::vector<NameWalk> walks(n);
  eachPart([&](std::size_t k) {
    forEachStoryLine(partBytes(k), [&](std::string_view storyLine) { walks[k].objectLine(storyLine); });
  });
  for (const NameWalk& walk : walks) whole.takeObjectLines(walk);
  walks = std::vector<NameWalk>(n);
  for (std::size_t k = 0; k < n; ++k) walks[k].beginPart(whole, k == 0);
  eachPart([&](std::size_t k) {
    forEachStoryLine(partBytes(k), [&](std::string_view storyLine) { walks[k].line(storyLine); });
    walks[k].endPart();
  });
  return whole.takeParts(walks);
}

}  // namespace compiler
