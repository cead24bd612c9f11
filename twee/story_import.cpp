// The import: passages sorted into paragraphs and what the kit leaves out, then each
// paragraph read from its kit lines (the kit's own export, unedited) or from its code.
#include "story_import.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "passage_reads.h"
#include "story_lines.h"
#include "text_variants.h"
#include "text_codec.h"
#include "twee_reader.h"
#include "twine_html_reader.h"

namespace twee {

namespace {

constexpr std::size_t kOptionRows = 12;  // the editor's option rows
constexpr std::size_t kObjectRows = 4;   // and usable-object rows

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Why a passage is not a paragraph, or "" when it is one.
std::string specialPassage(const Passage& p) {
  for (const char* tag : {"script", "stylesheet"})
    if (p.hasTag(tag)) return std::string("a passage tagged ") + tag;
  for (const char* tag : {"header", "footer", "debug-header", "debug-footer", "debug-startup", "widget"})
    if (p.hasTag(tag)) return std::string("a passage tagged ") + tag + " (shown with other passages)";
  for (const char* name : {"StoryMenu", "StoryCaption", "StoryBanner", "StoryAuthor", "StorySubtitle",
                           "StoryInterface", "StoryShare", "PassageReady", "PassageDone", "PassageHeader",
                           "PassageFooter", "StorySettings", "StoryIncludes"})
    if (p.name == name) return std::string("the special passage ") + name;
  return "";
}

bool isStartupPassage(const Passage& p) { return p.hasTag("startup") || p.name == "StoryInit"; }

// The kit's own lines for a passage it exported, when its text is unchanged since.
struct KitLines {
  bool present = false;
  bool current = false;
  bool hasLines = false;
  std::vector<std::string> lines;  // Windows-1252
  std::string name;                // the paragraph's exact name, when the passage's differs
  bool hasName = false;
};

KitLines kitLines(const Passage& p) {
  KitLines out;
  if (!p.metadata) return out;
  const JsonValue* name = p.metadata->member("kitName");
  const JsonValue* lines = p.metadata->member("kitLines");
  const JsonValue* text = p.metadata->member("kitText");
  if (name == nullptr && lines == nullptr) return out;
  out.present = true;
  if (name != nullptr && name->isString()) {
    out.name = adv::utf8ToCp1252(name->text);
    // A name stands on one line: one with a line break is not the kit's.
    if (out.name.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      out.name.clear();
      return out;
    }
    out.hasName = true;
  }
  if (lines == nullptr) {
    out.current = out.hasName;
    return out;
  }
  if (!lines->isString() || text == nullptr || !text->isString() || text->text != textFingerprint(p.text)) return out;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = lines->text.find('\n', at);
    out.lines.push_back(adv::utf8ToCp1252(lines->text.substr(at, end == std::string::npos ? end : end - at)));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // Lines the editor never writes inside a record (a line break or NUL in a line, a
  // header, a start or end line) are not the kit's: the passage is read from its text.
  for (const std::string& line : out.lines)
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos || adv::isRecordHeader(line) ||
        adv::isStartLine(line) || adv::isEndLine(line))
      return out;
  out.current = out.hasLines = true;
  return out;
}

std::string noMark(std::string name, char mark, char instead) {
  for (char& c : name)
    if (c == mark) c = instead;
  return name;
}

// A name or title stands on one line of the story file: a line break in it (a Twine HTML
// attribute may hold one) becomes a blank. True when there was one.
bool breaksToBlanks(std::string& text) {
  bool changed = false;
  for (char& c : text) {
    if (c != '\r' && c != '\n') continue;
    c = ' ';
    changed = true;
  }
  return changed;
}

constexpr const char* kLineBreakWhy = "a line break cannot stand in it and is written as a blank";

}  // namespace

std::string kitText(const std::string& utf8, std::size_t line, std::vector<Message>& messages, const std::string& where) {
  bool lossless = true;
  std::string out = adv::utf8ToCp1252(utf8, &lossless);
  if (!lossless)
    messages.push_back({line, where + ": characters that Windows-1252 lacks are written as \"?\"", MessageKind::Naming});
  return out;
}

std::string NameMapper::paragraph(const std::string& utf8, std::size_t line) {
  if (const auto it = paragraphs_.find(utf8); it != paragraphs_.end()) return it->second;
  bool lossless = true;
  std::string name = adv::utf8ToCp1252(utf8, &lossless);
  std::string why;
  if (!lossless) why = "characters that Windows-1252 lacks are written as \"?\"";
  if (name.find(adv::kConditionMark) != std::string::npos) {
    name = noMark(name, adv::kConditionMark, '-');
    why += std::string(why.empty() ? "" : "; ") + "\"~\" cannot stand in a paragraph name and is written as \"-\"";
  }
  if (breaksToBlanks(name)) why += std::string(why.empty() ? "" : "; ") + kLineBreakWhy;
  if (name == "(none)") {
    name = "none";
    why = "\"(none)\" means no paragraph in the editor";
  }
  if (!why.empty())
    messages_.push_back({line, "the name " + quoted(utf8) + " is written " + quoted(name) + ": " + why, MessageKind::Naming});
  paragraphs_.emplace(utf8, name);
  return name;
}

std::string NameMapper::objectName(const std::string& utf8) const {
  if (const auto it = objects_.find(utf8); it != objects_.end()) return it->second;
  std::string name = adv::toUpper(adv::utf8ToCp1252(utf8));
  for (const char mark : {adv::kConditionMark, adv::kLinkMark}) {
    if (name.find(mark) != std::string::npos) name = noMark(name, mark, '-');
  }
  return name;
}

std::string NameMapper::object(const std::string& utf8, std::size_t line) {
  if (const auto it = objects_.find(utf8); it != objects_.end()) return it->second;
  bool lossless = true;
  std::string name = adv::toUpper(adv::utf8ToCp1252(utf8, &lossless));
  std::string why;
  if (!lossless) why = "characters that Windows-1252 lacks are written as \"?\"";
  for (const char mark : {adv::kConditionMark, adv::kLinkMark}) {
    if (name.find(mark) == std::string::npos) continue;
    name = noMark(name, mark, '-');
    why += std::string(why.empty() ? "" : "; ") + "\"" + mark + "\" cannot stand in an object name";
  }
  if (breaksToBlanks(name)) why += std::string(why.empty() ? "" : "; ") + kLineBreakWhy;
  if (!why.empty())
    messages_.push_back({line, "the object " + quoted(utf8) + " is written " + quoted(name) + ": " + why, MessageKind::Naming});
  objects_.emplace(utf8, name);
  return name;
}

namespace {

// The tags that make a passage with no way on a loss; any other ending is a win.
bool tagsLoss(const Passage& p) {
  for (const char* tag : {"lose", "loss", "die", "death", "dead", "bad-ending", "badending", "bad_ending", "game-over",
                          "gameover", "fail", "failure"})
    if (p.hasTag(tag)) return true;
  return false;
}

// A paragraph name no other paragraph has.
std::string freshName(const std::string& wanted, const std::unordered_set<std::string>& used) {
  std::string name = wanted;
  for (int n = 2; used.count(name) > 0; ++n) name = wanted + " " + std::to_string(n);
  return name;
}

}  // namespace

KitRecord toRecord(const ReadPassage& read, const std::string& kitName, const Passage& passage, NameMapper& names,
                   std::vector<Message>& messages, std::vector<KitRecord>* added, std::unordered_set<std::string>* used) {
  KitRecord record;
  record.name = kitName;
  std::vector<std::string> paragraphs;
  for (std::size_t i = 0; i < read.paragraphs.size(); ++i)
    paragraphs.push_back(kitText(read.paragraphs[i], read.paragraphLines[i], messages, "the text"));
  record.text = joinParagraphs(paragraphs);
  for (const std::string& o : read.pickUps) record.pickUps.push_back(names.object(o, passage.headerLine));
  for (const std::string& o : read.drops) record.drops.push_back(names.object(o, passage.headerLine));

  record.flag = read.flag;
  record.divertTarget = read.flag == KitFlag::Div ? names.paragraph(read.divertTarget, read.flagLine) : "";
  const bool win = passage.hasTag("win");
  const bool lose = passage.hasTag("lose") || passage.hasTag("die");
  if (win || lose) {
    if (record.flag != KitFlag::None)
      messages.push_back({read.flagLine, "the passage is tagged to end the game: where it moves on is left out",
                          MessageKind::Ending});
    record.flag = win ? KitFlag::Win : KitFlag::Die;
    record.divertTarget.clear();
  }
  if (record.flag != KitFlag::None) {
    const std::size_t links = read.options.size() + read.uses.size();
    if (links > 0)
      messages.push_back({read.options.empty() ? read.uses.front().line : read.options.front().line,
                          std::string(record.flag == KitFlag::Win || record.flag == KitFlag::Die ? "the passage ends the game"
                                                                                                 : "the passage moves on at once") +
                              ": its " + std::to_string(links) + (links == 1 ? " link is" : " links are") + " left out",
                          MessageKind::Link});
    return record;
  }

  // A link under a condition the kit cannot test stays closed, unless closing them all
  // would leave the passage with no way on: then they are all offered.
  std::vector<std::size_t> staying;  // the added paragraphs of links that stay in the passage
  const bool allUntestable =
      read.uses.empty() && !read.options.empty() &&
      std::all_of(read.options.begin(), read.options.end(), [](const ReadChoice& c) { return !c.untestable.empty(); });
  for (const ReadChoice& choice : read.options) {
    if (record.options.size() == kOptionRows) {
      messages.push_back({choice.line, "link " + quoted(choice.text) + " is left out: the editor holds 12 options",
                          MessageKind::Link});
      continue;
    }
    KitOption option;
    option.text = kitText(choice.text, choice.line, messages, "the text of link " + quoted(choice.text));
    if (option.text.find(adv::kOptionMark) != std::string::npos) {
      option.text = noMark(option.text, adv::kOptionMark, '&');
      messages.push_back({choice.line, "\"+\" cannot stand in an option's text: link " + quoted(choice.text) +
                                           " is written with \"&\"",
                          MessageKind::Naming});
    }
    option.target = names.paragraph(choice.target, choice.line);
    if (option.text.find_first_not_of(' ') == std::string::npos) {
      option.text = option.target;
      messages.push_back({choice.line, "a link without text is written with its passage's name", MessageKind::Link});
    }
    for (const Literal& l : choice.conditions) {
      option.condition += std::string(option.hasCondition ? "~" : "") + (l.carried ? "" : "@") +
                          names.object(l.object, choice.line);
      option.hasCondition = true;
    }
    if (!choice.untestable.empty()) {
      if (allUntestable) {
        messages.push_back({choice.line, "link " + quoted(choice.text) + " stands under " + choice.untestable +
                                             ", which the kit cannot test: it is offered whatever holds, as every way "
                                             "on of the passage stands under such a condition",
                            MessageKind::GatedOption});
      } else {
        // An object no paragraph moves is never carried: as the last condition it closes the option.
        option.condition += std::string(option.hasCondition ? "~" : "") + kUntestedFlag;
        option.hasCondition = true;
        messages.push_back({choice.line, "link " + quoted(choice.text) + " stands under " + choice.untestable +
                                             ", which the kit cannot test: it is closed, offered only with " +
                                             kUntestedFlag + ", which no paragraph gives",
                            MessageKind::GatedOption});
      }
    }
    // What following the link picks up or drops, or shows where it stands, is done by a
    // paragraph of its own on the way.
    if ((!choice.pickUps.empty() || !choice.drops.empty() || choice.stays) && added != nullptr && used != nullptr) {
      KitRecord step;
      step.name = freshName(kitName + " > " + option.text, *used);
      used->insert(step.name);
      step.text = kitText(choice.shown, choice.line, messages, "the text of link " + quoted(choice.text));
      for (const std::string& o : choice.pickUps) step.pickUps.push_back(names.object(o, choice.line));
      for (const std::string& o : choice.drops) step.drops.push_back(names.object(o, choice.line));
      step.flag = KitFlag::Div;
      step.divertTarget = option.target;
      messages.push_back({choice.line, choice.stays
                                           ? "link " + quoted(choice.text) + " shows more or changes what is carried "
                                                 "where it stands: the paragraph " + quoted(adv::cp1252ToUtf8(step.name)) +
                                                 " does it and comes back to " + quoted(adv::cp1252ToUtf8(option.target))
                                           : "link " + quoted(choice.text) + " also changes what is carried: the paragraph " +
                                                 quoted(adv::cp1252ToUtf8(step.name)) + " does it and moves on to " +
                                                 quoted(adv::cp1252ToUtf8(option.target)),
                          MessageKind::Effect});
      option.target = step.name;
      if (choice.stays) staying.push_back(added->size());
      added->push_back(std::move(step));
    }
    record.options.push_back(std::move(option));
  }
  for (const ReadUse& use : read.uses) {
    if (record.links.size() == kObjectRows) {
      messages.push_back({use.line, "the use of " + use.object + " is left out: the editor holds 4 usable objects",
                          MessageKind::Link});
      continue;
    }
    record.links.push_back({names.object(use.object, use.line), names.paragraph(use.target, use.line)});
  }
  // Coming back into a passage that picks up or drops would do it again: the paragraph of a
  // link that stays there offers the passage's other options itself.
  if (!record.pickUps.empty() || !record.drops.empty()) {
    for (const std::size_t i : staying) {
      KitRecord& step = (*added)[i];
      step.flag = KitFlag::None;
      step.divertTarget.clear();
      for (const KitOption& o : record.options)
        if (o.target != step.name) step.options.push_back(o);
      step.links = record.links;
    }
  }
  // A link back to where the player came from: a paragraph with nothing else to offer
  // returns there once its text is shown; one with options cannot.
  if (read.backLine != 0 && added != nullptr) {
    if (record.options.empty() && record.links.empty()) {
      record.flag = KitFlag::Ret;
      messages.push_back({read.backLine, "the link back to the passage the player came from is the only way on: the "
                                         "paragraph returns there once its text is shown",
                          MessageKind::Link});
      return record;
    }
    messages.push_back({read.backLine, "the link back to the passage the player came from is left out: the kit "
                                       "returns only from a paragraph with no options",
                        MessageKind::Link});
  }
  // A passage with no way on is where a Twine story ends.
  if (record.options.empty() && record.links.empty() && !passage.hasTag(kDeadEndTag) && added != nullptr) {
    const bool loss = tagsLoss(passage);
    record.flag = loss ? KitFlag::Die : KitFlag::Win;
    messages.push_back({passage.headerLine, loss ? "the passage has no way on: it loses the game, as its tags say"
                                                 : "the passage has no way on: it wins the game (no tag says it is lost)",
                        MessageKind::Ending});
  }
  return record;
}

StoryFormat storyFormat(const TweeStory& story, std::vector<Message>& messages) {
  const std::string format = adv::toLower(story.format);
  if (format.rfind("harlowe", 0) == 0) return StoryFormat::Harlowe;
  if (format.rfind("sugarcube", 0) == 0) return StoryFormat::SugarCube;
  if (format.empty()) {
    for (const Passage& p : story.passages)
      if (p.text.find("<<") != std::string::npos && p.text.find(">>") != std::string::npos) return StoryFormat::SugarCube;
    return StoryFormat::Harlowe;
  }
  messages.push_back({story.storyDataLine, "the story format \"" + story.format +
                                               "\" is neither Harlowe nor SugarCube: only its links and plain text are read"});
  return StoryFormat::SugarCube;
}

ImportResult importStory(std::string_view bytes) {
  ImportResult result;
  TweeStory twine;
  result.read = looksLikeHtml(bytes) ? readTwineHtml(bytes, twine, result.messages) : readTwee(bytes, twine, result.messages);
  if (!result.read.ok) return result;
  std::vector<Message>& messages = result.messages;
  const StoryFormat format = storyFormat(twine, messages);
  NameMapper names(messages);
  KitStory& story = result.story;

  std::unordered_set<std::string> used;  // kit names of the paragraphs so far
  std::vector<std::string> passageNames;  // the Twine name of each record
  // Every name a passage takes, so that paragraphs added on the way take none of them.
  std::unordered_set<std::string> taken;
  for (const Passage& p : twine.passages) taken.insert(adv::utf8ToCp1252(p.name));
  std::vector<VariantSource> variants;  // passages whose text depends on what is carried
  // Every passage read as a story passage is read first, all at once; the loop below then
  // takes each reading in turn.
  std::vector<KitLines> kits;
  std::vector<ReadJob> jobs;
  std::vector<std::size_t> jobOf(twine.passages.size(), SIZE_MAX);
  kits.reserve(twine.passages.size());
  for (std::size_t i = 0; i < twine.passages.size(); ++i) {
    const Passage& p = twine.passages[i];
    kits.push_back(kitLines(p));
    if (!specialPassage(p).empty() || isStartupPassage(p) || (kits.back().current && kits.back().hasLines)) continue;
    jobOf[i] = jobs.size();
    jobs.push_back({p.text, PassageContext{p.name, format, p.textLine, false, p.hasTag("nobr")}});
  }
  std::vector<ReadPassage> reads = readPassages(jobs);
  for (std::size_t index = 0; index < twine.passages.size(); ++index) {
    const Passage& p = twine.passages[index];
    if (const std::string why = specialPassage(p); !why.empty()) {
      messages.push_back({p.headerLine, why + ", " + quoted(p.name) + ", is left out",
                          p.hasTag("script") || p.hasTag("stylesheet") ? MessageKind::Style : MessageKind::Structure});
      continue;
    }
    if (isStartupPassage(p)) {
      PassageContext context{p.name, format, p.textLine, true};
      ReadPassage read = readPassage(p.text, context);
      for (Message& m : read.messages) messages.push_back(std::move(m));
      continue;
    }
    const KitLines& kit = kits[index];
    std::string name = kit.hasName ? kit.name : names.paragraph(p.name, p.headerLine);
    if (!used.insert(name).second) {
      messages.push_back({p.headerLine, "passage " + quoted(p.name) + " has the name of an earlier paragraph, " +
                                            quoted(adv::cp1252ToUtf8(name)) + ": it is left out"});
      continue;
    }
    if (kit.present && !kit.current)
      messages.push_back({p.headerLine, "passage " + quoted(p.name) +
                                            " was changed after the kit wrote it: it is read from its text"});
    if (kit.current && kit.hasLines) {
      std::vector<std::string> file = {"#start", "* " + name};
      file.insert(file.end(), kit.lines.begin(), kit.lines.end());
      KitStory one;
      readKitStory(file, one);
      KitRecord record = std::move(one.records.front());
      record.fileLine = p.headerLine;
      story.records.push_back(std::move(record));
      passageNames.push_back(p.name);
      continue;
    }
    const PassageContext& context = jobs[jobOf[index]].context;
    ReadPassage& read = reads[jobOf[index]];
    for (Message& m : read.messages) messages.push_back(std::move(m));
    std::vector<KitRecord> added;
    KitRecord record = toRecord(read, name, p, names, messages, &added, &taken);
    if (!read.textTests.empty()) variants.push_back({story.records.size(), &p, context, read.textTests});
    story.records.push_back(std::move(record));
    passageNames.push_back(p.name);
    for (KitRecord& step : added) {
      story.records.push_back(std::move(step));
      passageNames.emplace_back();
    }
  }
  addTextVariants(story, variants, names, messages);

  // A Twine variable no passage sets is false, an item no passage puts in a list is not in
  // it: the test that it is not carried always holds. The interpreter meets such a test
  // only for objects the story moves, so it is left out where nothing moves the object.
  const std::vector<std::string> table = objectTable(story);
  const std::unordered_set<std::string> moved(table.begin(), table.end());
  for (KitRecord& record : story.records) {
    if (record.fileLine != 0) continue;  // the kit's own lines, kept as they were
    for (KitOption& option : record.options) {
      if (!option.hasCondition) continue;
      std::string kept;
      for (std::string_view rest = option.condition;;) {
        const std::size_t tilde = rest.find(adv::kConditionMark);
        const std::string_view test = rest.substr(0, tilde);
        const bool alwaysHolds = !test.empty() && test.front() == adv::kNotCarriedMark &&
                                 moved.count(adv::toUpper(test.substr(1))) == 0;
        if (!alwaysHolds) kept += (kept.empty() ? "" : "~") + std::string(test);
        if (tilde == std::string_view::npos) break;
        rest.remove_prefix(tilde + 1);
      }
      option.condition = kept;
      option.hasCondition = !kept.empty();
    }
  }
  if (story.records.empty()) {
    result.read.ok = false;
    result.read.refusal = "no passages to make paragraphs of";
    return result;
  }

  // The start: StoryData's (or the start node), else the passage named Start, else the first.
  std::size_t startIndex = story.records.size();
  const std::string wanted = twine.start.value_or("Start");
  for (std::size_t i = 0; i < passageNames.size(); ++i)
    if (passageNames[i] == wanted) startIndex = i;
  if (startIndex == story.records.size()) {
    startIndex = 0;
    messages.push_back({twine.start ? twine.startLine : 0,
                        (twine.start ? "the start passage " + quoted(*twine.start) + " is not a paragraph"
                                     : std::string("no start passage is named")) +
                            ": the first paragraph, " + quoted(passageNames.front()) + ", is the start"});
  }
  story.start = story.records[startIndex].name;
  if (twine.title) {
    story.title = kitText(*twine.title, 0, messages, "the title");
    if (breaksToBlanks(story.title)) messages.push_back({0, std::string("the title: ") + kLineBreakWhy});
  }

  // The kit's own export keeps a title or start that Twine cannot hold.
  if (twine.kitData) {
    const JsonValue* check = twine.kitData->member("check");
    if (check != nullptr && check->isString() &&
        check->text == textFingerprint(twine.title.value_or("") + "\n" + twine.start.value_or(""))) {
      if (const JsonValue* t = twine.kitData->member("title"); t != nullptr && t->isString())
        story.title = adv::utf8ToCp1252(t->text);
      if (const JsonValue* s = twine.kitData->member("start"); s != nullptr && s->isString())
        story.start = adv::utf8ToCp1252(s->text);
      breaksToBlanks(story.title);
      breaksToBlanks(story.start);
    }
  }
  return result;
}

}  // namespace twee
