// The export: each record's Harlowe, tried against the passage reader so that what does
// not come back whole travels as lines in the passage's metadata.
#include "story_export.h"

#include <algorithm>
#include <unordered_set>

#include "harlowe_writer.h"
#include "ifid.h"
#include "json.h"
#include "passage_reader.h"
#include "story_import.h"
#include "story_lines.h"
#include "text_codec.h"
#include "twee_reader.h"

namespace twee {

namespace {

std::string utf8(std::string_view s) { return adv::cp1252ToUtf8(s); }

// A JSON string for a passage header: brackets and braces go as \u escapes.
std::string headerQuote(std::string_view text) {
  std::string out;
  for (const char c : jsonQuote(text)) {
    switch (c) {
      case '{': out += "\\u007b"; break;
      case '}': out += "\\u007d"; break;
      case '[': out += "\\u005b"; break;
      case ']': out += "\\u005d"; break;
      default: out += c;
    }
  }
  return out;
}

const char* flagTag(KitFlag flag) {
  switch (flag) {
    case KitFlag::Win: return "win";
    case KitFlag::Die: return "lose";
    case KitFlag::Ret: return "return";
    case KitFlag::Div: return "divert";
    case KitFlag::None: break;
  }
  return nullptr;
}

const char* tagColour(std::string_view tag) {
  if (tag == "win") return "green";
  if (tag == "lose") return "red";
  if (tag == "return") return "yellow";
  return "blue";
}

std::string header(const std::string& name, const std::vector<std::string>& tags, const std::string& metadata) {
  std::string out = ":: " + escapeTwee(name);
  if (!tags.empty()) {
    out += " [";
    for (std::size_t i = 0; i < tags.size(); ++i) out += (i ? " " : "") + escapeTwee(tags[i]);
    out += "]";
  }
  if (!metadata.empty()) out += " " + metadata;
  return out;
}

std::string position(std::size_t index) {
  // A grid of ten passages a row, as Twine's story map shows them.
  return std::to_string(100 + (index % 10) * 150) + "," + std::to_string(100 + (index / 10) * 150);
}

std::string uniqueName(std::string name, std::unordered_set<std::string>& used) {
  if (used.insert(name).second) return name;
  for (int n = 2;; ++n) {
    std::string candidate = name + " (" + std::to_string(n) + ")";
    if (used.insert(candidate).second) return candidate;
  }
}

}  // namespace

ExportResult exportStory(const std::vector<std::string>& fileLines, const std::string& storyName,
                         pagelot::Language language) {
  ExportResult result;
  KitStory story;
  std::vector<StrayLine> stray;
  if (!readKitStory(fileLines, story, &stray)) {
    result.refusal = "not a story file (its first line does not begin with \"#start\")";
    return result;
  }
  if (story.records.empty()) {
    result.refusal = "the story has no paragraphs to export";
    return result;
  }
  for (const StrayLine& line : stray)
    result.messages.push_back({line.fileLine, "a line of no paragraph is left out: " + utf8(line.text)});

  HarloweContext context;
  context.language = language;
  for (const std::string& name : objectTable(story)) context.known.insert(name);
  for (const KitRecord& r : story.records) context.tracksBack = context.tracksBack || r.flag == KitFlag::Ret;

  std::unordered_set<std::string> used = {"StoryTitle", "StoryData", "StoryInit"};
  for (const KitRecord& r : story.records) used.insert(utf8(r.name));
  std::unordered_set<std::string> named;
  std::string startPassage;
  std::vector<std::string> passageNames;
  std::vector<std::string> tagsUsed;
  std::string passages;
  std::vector<std::string> scratch;
  for (std::size_t i = 0; i < story.records.size(); ++i) {
    const KitRecord& record = story.records[i];
    // The first record of a name keeps it; a later one (which pagelot may never show) and
    // an empty name get a name of their own, the true one in the metadata.
    std::string name = utf8(record.name);
    const bool ownName = !name.empty() && named.insert(name).second;
    if (!ownName) name = uniqueName(name.empty() ? std::string("Unnamed") : name + " (again)", used);
    if (ownName && record.name == story.start && startPassage.empty()) startPassage = name;

    const std::string source = passageSource(record, context);
    std::vector<std::string> tags;
    if (const char* tag = flagTag(record.flag)) {
      tags.emplace_back(tag);
      if (std::find(tagsUsed.begin(), tagsUsed.end(), tag) == tagsUsed.end()) tagsUsed.emplace_back(tag);
    }
    // What an import of this passage gives back, compared with the record's own lines.
    Passage trial;
    trial.name = name;
    trial.tags = tags;
    trial.text = normalizedText(source);
    std::vector<Message> ignored;
    NameMapper names(ignored);
    const ReadPassage read = readPassage(trial.text, {name, StoryFormat::Harlowe, 1, false});
    const KitRecord back = toRecord(read, record.name, trial, names, ignored);
    // A paragraph with no way on that does not end the game says so: an import would end it.
    if (back.flag == KitFlag::None && back.options.empty() && back.links.empty()) {
      tags.emplace_back(kDeadEndTag);
      if (std::find(tagsUsed.begin(), tagsUsed.end(), kDeadEndTag) == tagsUsed.end()) tagsUsed.emplace_back(kDeadEndTag);
    }
    const std::vector<std::string>& lines = linesToWrite(record, scratch);
    const bool exact = recordLines(back) == lines && !lines.empty();

    // The kit's own data rides in flat string members with no bracket or brace written
    // as itself: Twee readers find a header's metadata by its last brace, so a nested
    // object, or a brace in the story's text, would cut it short.
    std::string metadata = "{\"position\":\"" + position(i) + "\",\"size\":\"100,100\"";
    if (!ownName) metadata += ",\"kitName\":" + headerQuote(utf8(record.name));
    if (!exact) {
      std::string joined;
      for (std::size_t k = 0; k < lines.size(); ++k) joined += (k ? "\n" : "") + utf8(lines[k]);
      metadata += ",\"kitLines\":" + headerQuote(joined) + ",\"kitText\":" + headerQuote(textFingerprint(source));
    }
    metadata += "}";
    passages += "\n" + header(name, tags, metadata) + "\n" + source + "\n";
    passageNames.push_back(name);
  }

  // Objects start not carried, as in the interpreter.
  std::vector<std::string> startup;
  bool anyListed = false;
  for (const std::string& object : objectTable(story)) {
    if (isVariableFlag(object)) startup.push_back(carriedSet(object, false));
    else anyListed = true;
  }
  if (anyListed) startup.insert(startup.begin(), "(set: " + std::string(kCarriedVariable) + " to (ds:))");
  if (!startup.empty()) {
    std::string text;
    for (std::size_t k = 0; k < startup.size(); ++k) text += startup[k] + (k + 1 < startup.size() ? "\\\n" : "");
    const std::string name = uniqueName("Startup", used);
    passages += "\n" + header(name, {"startup"}, "{\"position\":\"" + position(story.records.size()) +
                                                      "\",\"size\":\"100,100\"}") +
                "\n" + text + "\n";
  }

  // The title and start Twine holds, and the kit's own where those cannot be the same.
  const std::string title = utf8(story.title);
  auto trim = [](std::string t) {
    const std::size_t b = t.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    return t.substr(b, t.find_last_not_of(" \t") - b + 1);
  };
  std::string shownTitle = trim(title);
  if (shownTitle.empty()) shownTitle = trim(storyName);
  if (shownTitle.empty()) shownTitle = "Untitled";
  const bool startIsPassage = !startPassage.empty();
  const std::string shownStart = startIsPassage ? startPassage : passageNames.front();

  std::string data = "{\n  \"ifid\": " + jsonQuote(storyIfid(storyName + "\n" + title)) + ",\n  \"format\": \"Harlowe\",\n" +
                     "  \"format-version\": \"" + kHarloweVersion + "\",\n  \"start\": " + jsonQuote(shownStart);
  if (!tagsUsed.empty()) {
    data += ",\n  \"tag-colors\": {";
    for (std::size_t k = 0; k < tagsUsed.size(); ++k)
      data += std::string(k ? ", " : "") + jsonQuote(tagsUsed[k]) + ": \"" + tagColour(tagsUsed[k]) + "\"";
    data += "}";
  }
  data += ",\n  \"zoom\": 1";
  if (shownTitle != title || !startIsPassage) {
    data += ",\n  \"kit\": {\"title\": " + jsonQuote(title) + ", \"start\": " + jsonQuote(utf8(story.start)) +
            ", \"check\": " + jsonQuote(textFingerprint(shownTitle + "\n" + shownStart)) + "}";
  }
  data += "\n}";

  result.twee = ":: StoryTitle\n" + shownTitle + "\n\n:: StoryData\n" + data + "\n" + passages;
  result.ok = true;
  return result;
}

}  // namespace twee
