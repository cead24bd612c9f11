// Generation of "advgame.h": one Inform object per paragraph, per option and per game
// object, in the fixed form the kit's Inform game "maingame.if" reads.
#include "inform_source.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "identifier_check.h"
#include "story_lines.h"
#include "text_convert.h"

namespace compiler {
namespace {

std::string_view from(std::string_view line, std::size_t pos) {
  return pos < line.size() ? line.substr(pos) : std::string_view();
}

// Where a record ends: a header ("* ") or the end line ("#end"), tested on the first
// character before the whole prefix, since most lines are text.
bool endsRecord(std::string_view line) {
  const char c = adv::firstChar(line);
  return (c == '*' && adv::isRecordHeader(line)) || (c == '#' && adv::isEndLine(line));
}

void appendReplaced(std::string& out, std::string_view text, bool lineMode) { appendFNreplace(out, text, lineMode); }
void appendReplaced(std::string& out, std::string_view text) { appendFNreplace(out, text, selectsLineMode(text)); }

std::string convertPara(std::string_view text) {
  std::string out;
  appendFNConvertPara(out, text);
  return out;
}

std::string convOpt(std::string_view text) { return FNConvOpt(std::string(text)); }

struct ObjectEntry {
  std::string key;
  bool flag = false;
};

// The state of one run; lists grow as the story needs.
class Generator {
 public:
  Generator(const std::vector<std::string_view>& story, bool checking) : story_(story), checking_(checking) {}

  GeneratedInclude run() {
    std::size_t size = 0;
    for (const std::string_view line : story_) size += line.size() + 2;
    out_.text.reserve(size * 2);
    out_.lineParagraph.reserve(story_.size() * 2);
    collectObjects();
    writeParagraphs();
    if (checking_) checks_.finish(out_.problems);
    out_.paragraphNames = std::move(paragraphNames_);
    return std::move(out_);
  }

 private:
  const std::vector<std::string_view>& story_;
  const bool checking_;
  GeneratedInclude out_;
  std::vector<ObjectEntry> objects_;
  std::unordered_set<std::string> objectKeys_;
  std::unordered_set<std::string> paragraphSet_;
  std::vector<std::string> targets_;
  std::vector<std::string> conditionOnly_;  // condition objects no pick-up or drop names
  std::unordered_set<std::string> conditionOnlySet_;
  std::string currentParagraph_;
  std::vector<std::string> paragraphNames_{std::string()};  // index 0: no paragraph
  std::uint32_t currentIndex_ = 0;
  IdentifierChecks checks_;
  // Scratch buffers reused from paragraph to paragraph.
  std::string pickups_, drops_, tag_, entry_, positive_, negative_;
  std::vector<std::size_t> options_, textLines_;

  std::string& text() { return out_.text; }
  void endLine() {
    out_.text += "\r\n";
    out_.lineParagraph.push_back(currentIndex_);
  }
  void line(std::string_view content) {
    out_.text.append(content);
    endLine();
  }

  void collectObjects() {
    for (const std::string_view storyLine : story_) {
      const char kind = adv::firstChar(storyLine);
      if (kind != adv::kPickUpMark && kind != adv::kDropMark) continue;
      std::string key = std::string(from(storyLine, 1));
      const bool flag = !key.empty() && key[0] == adv::kFlagObjectMark;
      FNConvOpt(key);
      if (objectKeys_.insert(key).second) {
        objects_.push_back({std::move(key), flag});
        ++out_.objectCount;
      }
    }
  }

  void writeParagraphs() {
    const std::size_t n = story_.size();
    if (n == 0) return trailer(std::string_view());
    const std::string start = convertPara(from(story_[0], 6));
    if (checking_) checks_.reference(start, "starting paragraph", adv::startParagraph(story_[0]), "");
    text() += "Constant ___STARTPARAGRAPH = ";
    text() += start;
    line(";");
    std::size_t i = 1;
    for (;;) {
      while (i < n && !endsRecord(story_[i])) ++i;
      if (i >= n) return trailer(std::string_view());
      if (adv::isEndLine(story_[i])) return trailer(story_[i]);
      const std::string_view name = from(story_[i], 2);
      std::string id = convertPara(name);
      ++i;
      if (!paragraphSet_.insert(id).second) continue;  // same identifier as an earlier paragraph
      currentParagraph_ = name;
      paragraphNames_.emplace_back(name);
      currentIndex_ = static_cast<std::uint32_t>(paragraphNames_.size() - 1);
      if (checking_) checks_.declare(id, "paragraph", currentParagraph_, currentParagraph_);
      i = writeParagraph(id, i);
    }
  }

  // Writes one paragraph whose lines start at i; returns the index of the line that ends it.
  std::size_t writeParagraph(const std::string& id, std::size_t i) {
    ++out_.objectCount;
    text() += "ParaObject ";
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
      const char kind = adv::firstChar(storyLine);
      if (kind == adv::kPickUpMark || kind == adv::kDropMark) {
        const std::string key = Fnco(convOpt(from(storyLine, 1)));
        std::string& list = kind == adv::kDropMark ? drops_ : pickups_;
        list += key;
        list += "___obj ";
        if (checking_) checks_.reference(key + "___obj", "object", std::string(from(storyLine, 1)), currentParagraph_);
      } else if (kind == adv::kOptionMark || kind == adv::kLinkMark) {
        options_.push_back(i);
      } else if (kind == '#') {
        tag_ = "tag ";
        tag_.append(from(storyLine, 1).substr(0, 3));
        tag_ += "TAG";
        if (checking_ && adv::flagWord(storyLine) == adv::FlagWord::None) {
          checks_.flag(std::string(storyLine), currentParagraph_);
        }
        if (storyLine.size() > 4) {
          std::string target = convertPara(from(storyLine, 4));
          tag_ += ", tagto ";
          tag_ += target;
          if (checking_) checks_.reference(target, "divert target", std::string(from(storyLine, 4)), currentParagraph_);
          targets_.push_back(std::move(target));
        }
      } else {
        textLines_.push_back(i);
        if (firstOfDescription == '\0') {
          firstOfDescription = adv::beginsTextParagraph(storyLine) ? '^' : adv::firstChar(storyLine);
        }
      }
    }
    line(" with ");
    if (!pickups_.empty()) {
      text() += "pickup ";
      text() += pickups_;
      line(",");
    }
    if (!drops_.empty()) {
      text() += "drop ";
      text() += drops_;
      line(",");
    }
    if (!tag_.empty()) {
      text() += tag_;
      line(",");
    }
    text() += "description \"";
    const bool lineMode = selectsLineMode(std::string_view(&firstOfDescription, 1));
    bool empty = true;  // nothing of the description written yet
    for (const std::size_t index : textLines_) {
      const std::string_view storyLine = story_[index];
      if (adv::beginsTextParagraph(storyLine)) {
        text() += '^';
      } else if (!empty) {
        text() += ' ';
      }
      appendReplaced(text(), storyLine, lineMode);
      empty = empty && !adv::beginsTextParagraph(storyLine) && storyLine.empty();
    }
    line("\";");
    for (const std::size_t option : options_) writeOption(story_[option]);
    return i;
  }

  void writeOption(std::string_view storyLine) {
    // The line after FNreplace in line mode, which keeps every position.
    entry_.clear();
    appendReplaced(entry_, storyLine);
    const char h = entry_[0];
    ++out_.objectCount;
    line("OptObject -> ");
    if (h == adv::kLinkMark) text() += "has objtype ";
    std::size_t marker = entry_.find(h, 1);
    if (marker == std::string::npos) marker = entry_.size();
    const std::string_view wording = std::string_view(entry_).substr(1, marker - 1);
    const std::string_view rest = from(entry_, marker + 1);

    // The closing line is written last; an unknown link object also ends this line.
    enum class Closing { Wording, KnownObject, UnknownObject } closing = Closing::Wording;
    std::string key;
    if (h == adv::kLinkMark) {
      key = convOpt(wording);
      if (objectKeys_.count(key)) {
        closing = Closing::KnownObject;
      } else {
        closing = Closing::UnknownObject;
        line("flagtype");
        if (checking_) checks_.word(key, std::string(wording), currentParagraph_);
      }
    }

    text() += " with tagto ";
    const std::size_t hash = rest.find('#');
    std::string target = convertPara(rest.substr(0, hash));
    text() += target;
    line(",");
    if (checking_) checks_.reference(target, "option target", std::string(rest.substr(0, hash)), currentParagraph_);
    targets_.push_back(std::move(target));

    positive_.clear();
    negative_.clear();
    if (hash != std::string_view::npos) {
      const std::string_view list = rest.substr(hash + 1);
      std::size_t begin = 0;
      for (;;) {
        const std::size_t end = list.find('#', begin);
        std::string_view item = list.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        const bool negated = !item.empty() && item[0] == '@';
        if (negated) item.remove_prefix(1);
        const std::string itemKey = Fnco(convOpt(item));
        std::string& conditions = negated ? negative_ : positive_;
        conditions += ' ';
        conditions += itemKey;
        conditions += "___obj";
        noteCondition(itemKey, item);
        if (end == std::string_view::npos) break;
        begin = end + 1;
      }
    }
    if (!positive_.empty()) {
      text() += "poscond";
      text() += positive_;
      line(",");
    }
    if (!negative_.empty()) {
      text() += "negcond";
      text() += negative_;
      line(",");
    }
    switch (closing) {
      case Closing::Wording:
        text() += "description \"";
        appendReplaced(text(), wording);
        line("\";");
        break;
      case Closing::KnownObject:
        text() += "obj ";
        text() += Fnco(key);
        line("___obj;");
        break;
      case Closing::UnknownObject:
        text() += "name '";
        text() += FNConvOpt(key);
        line("';");
        break;
    }
  }

  // A condition may name an object that no pick-up or drop line names; it is declared
  // after the objects as a flag, so Inform knows it and the game never counts it carried.
  void noteCondition(const std::string& key, std::string_view original) {
    if (checking_) checks_.reference(key + "___obj", "condition", std::string(original), currentParagraph_);
    if (objectKeys_.count(key)) return;
    if (conditionOnlySet_.insert(key).second) conditionOnly_.push_back(key);
  }

  void trailer(std::string_view endLine) {
    currentParagraph_.clear();
    currentIndex_ = 0;
    const std::string_view title = from(endLine, 4);
    if (!title.empty()) {
      text() += "Constant STORY = \"";
      text() += title;
      line("\";");
      if (checking_) checks_.title(std::string(title));
    }
    std::unordered_set<std::string> stubbed;
    for (const std::string& target : targets_) {
      if (paragraphSet_.count(target) || !stubbed.insert(target).second) continue;
      text() += "ParaObject ";
      text() += target;
      line(" with tag retTAG;");
      if (checking_) checks_.declare(target, "paragraph", target, "");
    }
    if (checking_ && !story_.empty()) {
      const std::string start = convertPara(from(story_[0], 6));
      if (!paragraphSet_.count(start) && !stubbed.count(start)) {
        checks_.missing("starting paragraph", std::string(from(story_[0], 6)));
      }
    }
    std::vector<std::string> block;
    for (const ObjectEntry& object : objects_) {
      text() += "Object ";
      text() += Fnco(object.key);
      line("___obj");
      if (object.flag) {
        line("has flagtype;");
      } else {
        block.clear();
        writename(object.key, block);
        for (const std::string& nameLine : block) line(nameLine);
      }
      if (checking_) checks_.declare(Fnco(object.key) + "___obj", "object", object.key, "");
    }
    for (const std::string& key : conditionOnly_) {
      text() += "Object ";
      text() += Fnco(key);
      line("___obj");
      line("has flagtype;");
      if (checking_) checks_.declare(Fnco(key) + "___obj", "condition", key, "");
    }
  }
};

}  // namespace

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
  return Generator(storyLines, checkNames).run();
}

GeneratedInclude generateInclude(const std::vector<std::string>& storyLines, bool checkNames) {
  const std::vector<std::string_view> views(storyLines.begin(), storyLines.end());
  return generateInclude(views, checkNames);
}

std::vector<std::string_view> splitStoryLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  lines.reserve(bytes.size() / 40 + 1);
  std::size_t begin = 0;
  while (begin < bytes.size()) {
    const void* lf = std::memchr(bytes.data() + begin, '\n', bytes.size() - begin);
    const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data()) : bytes.size();
    std::size_t lineEnd = end;
    if (lf && lineEnd > begin && bytes[lineEnd - 1] == '\r') --lineEnd;
    lines.push_back(bytes.substr(begin, lineEnd - begin));
    begin = end + 1;
  }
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
