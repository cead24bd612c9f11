// The steps of a printing, in the order that keeps the author's files safe: nothing is
// written unless the story reads and the numbers file is sound; the numbers file is
// replaced before the edition, so that no edition ever carries numbers it did not keep.
#include "story_language.h"
#include "print_edition.h"

#include "story_start.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "edition_builder.h"
#include "epub_writer.h"
#include "line_file.h"
#include "numbering.h"
#include "pdf_writer.h"
#include "record_plan.h"
#include "story_model.h"
#include "story_records.h"
#include "story_tools.h"
#include "text_codec.h"

namespace print {

namespace {

std::string quoted(const std::string& cp1252) { return "\"" + adv::cp1252ToUtf8(cp1252) + "\""; }

std::string baseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withoutAdv(const std::string& path) {
  const std::string base = baseName(path);
  if (base.size() > 4 && adv::toLower(base.substr(base.size() - 4)) == ".adv") return path.substr(0, path.size() - 4);
  return path;
}

bool writeWhole(const std::string& path, const std::string& bytes, std::string& error) {
  adv::AtomicLineWriter writer(path);
  if (writer.open()) {
    writer.write(bytes);
    if (writer.commit()) return true;
  }
  error = std::strerror(writer.error() != 0 ? writer.error() : EIO);
  return false;
}

// The time the edition carries: SOURCE_DATE_EPOCH when set (reproducible builds), else
// the story's last change, so that printing the same story again gives the same file.
std::time_t editionTime(const std::string& story) {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
    char* end = nullptr;
    const long long value = std::strtoll(epoch, &end, 10);
    if (end != nullptr && *end == '\0' && value >= 0) return static_cast<std::time_t>(value);
  }
  struct stat st {};
  return ::stat(story.c_str(), &st) == 0 ? st.st_mtime : std::time(nullptr);
}

std::string isoDate(std::time_t t) {
  char text[32];
  std::tm utc{};
  gmtime_r(&t, &utc);
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// A name-based identifier that stays the same from one edition of a story to the next.
std::string bookIdentifier(const std::string& title, const std::string& story) {
  std::uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
  for (const char c : title + '\n' + baseName(story)) {
    a = (a ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    b = (b ^ static_cast<unsigned char>(c)) * 0x100000001b3ull + 0x9e3779b9ull;
  }
  char text[48];
  std::snprintf(text, sizeof text, "urn:uuid:%08x-%04x-8%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xfff),
                static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)),
                static_cast<unsigned long long>(b & 0xffffffffffffull));
  return text;
}

// Every paragraph a chain of choices and diverts leads to from the start, whatever their
// conditions: no player reaches any other.
std::unordered_set<std::string> ledTo(const StoryRecords& story) {
  std::unordered_set<std::string> seen{story.start};
  std::deque<std::string> queue{story.start};
  while (!queue.empty()) {
    const StoryRecord* record = story.find(queue.front());
    queue.pop_front();
    if (record == nullptr) continue;
    for (const std::string& t : planTargets(planRecord(*record)))
      if (story.find(t) != nullptr && seen.insert(t).second) queue.push_back(t);
  }
  return seen;
}

}  // namespace

std::string defaultOutput(const std::string& story, Format format) {
  return withoutAdv(story) + (format == Format::Pdf ? ".pdf" : ".epub");
}

PrintResult printEdition(const PrintRequest& request) {
  PrintResult result;
  result.output = request.output.empty() ? defaultOutput(request.story, request.format) : request.output;
  result.numbersFile = numbersPathFor(request.story);

  // The story, as pagelot would take it, and what a player can reach.
  storycheck::StoryModel model;
  if (const std::string refusal = storycheck::loadStory(request.story, model); !refusal.empty()) {
    const std::string explained = pagelot::refusalForAuthor(refusal);
    result.error = explained != refusal ? explained : "the story cannot be played: " + adv::cp1252ToUtf8(refusal);
    return result;
  }
  StoryRecords story;
  if (const std::string problem = readStoryRecords(request.story, story); !problem.empty()) {
    result.error = "the story cannot be read: " + problem;
    return result;
  }
  if (story.find(story.start) == nullptr) {
    result.error = story.start.empty() ? "the story names no starting paragraph"
                                       : "the starting paragraph " + quoted(story.start) + " has no record";
    return result;
  }
  storycheck::CheckOptions check;
  check.maxStates = request.maxStates;
  const storycheck::CheckReport report = storycheck::checkStory(model, check);
  const storycheck::Exploration& explored = report.exploration;
  std::unordered_set<std::string> printed = ledTo(story);
  if (explored.complete) {
    std::unordered_set<std::string> reached{story.start};
    for (std::size_t r = 0; r < model.records.size() && r < explored.recordReached.size(); ++r)
      if (explored.recordReached[r]) reached.insert(std::string(model.records[r].name));
    std::erase_if(printed, [&](const std::string& name) { return reached.count(name) == 0; });
  } else {
    result.report.push_back("the checker explored " + std::to_string(explored.states) +
                            " states without finishing: only paragraphs that no choice leads to are left out");
  }

  std::vector<std::string> names;  // in file order
  std::size_t start = 0;
  for (const StoryRecord& r : story.records) {
    if (printed.count(r.name) == 0) {
      ++result.leftOut;
      result.report.push_back("paragraph " + quoted(r.name) + " is left out: no player can reach it");
      continue;
    }
    if (r.name == story.start) start = names.size();
    names.push_back(r.name);
  }
  for (const std::string& d : story.duplicates)
    result.report.push_back("a second record named " + quoted(d) + " is left out: the edition prints the first");

  // The numbers: those the file keeps, new ones for the rest.
  NumbersFileRead numbersRead = readNumbersFile(result.numbersFile);
  if (request.renumber) {
    if (numbersRead.exists)
      result.report.push_back("every section is numbered afresh from seed " + std::to_string(request.seed) +
                              "; the numbers file " + result.numbersFile + " is replaced");
    numbersRead = NumbersFileRead{};
    numbersRead.exists = true;  // replaced whatever it holds
  } else if (request.seedGiven && numbersRead.exists && !numbersRead.damaged() && !numbersRead.entries.empty()) {
    result.report.push_back("the numbers file " + result.numbersFile +
                            " keeps the sections' numbers, so --seed numbers only sections new to it; "
                            "--renumber numbers every section afresh");
  }
  if (numbersRead.damaged()) {
    result.error = "the numbers file " + result.numbersFile +
                   " is damaged, so nothing was printed: mend it, or remove it to number the story afresh";
    for (const std::string& d : numbersRead.damage) {
      const bool hasLine = !d.empty() && d[0] >= '0' && d[0] <= '9';
      result.errors.push_back(result.numbersFile + (hasLine ? ":" : ": ") + d);
    }
    return result;
  }
  NumberingInput numbering;
  numbering.names = names;
  numbering.start = start;
  numbering.seed = request.seed;
  numbering.known = numbersRead.entries;
  std::unordered_map<std::string, std::size_t> indexOf;
  for (std::size_t i = 0; i < names.size(); ++i) indexOf[names[i]] = i;
  numbering.targets.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    for (const std::string& t : planTargets(planRecord(*story.find(names[i]))))
      if (const auto it = indexOf.find(t); it != indexOf.end()) numbering.targets[i].push_back(it->second);
  const Numbering numbers = numberSections(numbering);
  result.newNumbers = numbers.fresh;
  for (const std::string& c : numbers.changes) result.report.push_back(c);
  for (const NumberEntry& u : numbers.unused) {
    const bool gone = story.find(u.name) == nullptr;
    result.report.push_back("section " + std::to_string(u.number) + " stays unused: paragraph " + quoted(u.name) +
                            (gone ? " is no longer in the story" : " is left out of this edition"));
  }
  const std::string numbersBytes = formatNumbers(numbers.file);
  const std::string oldBytes = numbersRead.exists ? formatNumbers(numbersRead.entries) : std::string();
  if (!numbersRead.exists || numbersBytes != oldBytes) {
    std::string why;
    if (!writeWhole(result.numbersFile, numbersBytes, why)) {
      result.error = "the numbers file " + result.numbersFile + " cannot be written (" + why + "), so nothing was printed";
      return result;
    }
  }

  std::unordered_map<std::string, int> numberOf;
  for (std::size_t i = 0; i < names.size(); ++i) numberOf[names[i]] = numbers.numberOf[i];
  EditionNotes notes;
  Edition edition = buildEdition(story, numberOf, notes, pagelot::storyLanguage(request.story, request.language));
  edition.title = !request.title.empty() ? request.title
                  : !story.title.empty()  ? adv::cp1252ToUtf8(story.title)
                                          : adv::cp1252ToUtf8(baseName(withoutAdv(request.story)));
  edition.author = request.author;
  for (const std::string& n : notes.lines) result.report.push_back(n);
  result.sections = edition.sections.size();

  const std::time_t when = editionTime(request.story);
  std::string bytes;
  if (request.format == Format::Pdf) {
    PdfOptions options;
    options.size = request.pageSize;
    options.date = isoDate(when);
    const PdfOutcome pdf = writePdf(edition, options, bytes);
    if (!pdf.ok) {
      result.error = "the PDF could not be made: " + pdf.error;
      return result;
    }
    result.pages = pdf.pages;
  } else {
    EpubOptions options;
    options.identifier = bookIdentifier(edition.title, request.story);
    options.modified = when;
    options.language = std::string(pagelot::languageCode(edition.language));
    const EpubOutcome epub = writeEpub(edition, options, bytes);
    if (!epub.ok) {
      result.error = "the EPUB could not be made: " + epub.error;
      return result;
    }
  }
  std::string why;
  if (!writeWhole(result.output, bytes, why)) {
    result.error = result.output + " cannot be written (" + why + ")";
    return result;
  }
  result.written = true;
  result.summary = std::to_string(result.sections) + (result.sections == 1 ? " section" : " sections") + ", " +
                   std::to_string(result.leftOut) + " left out, " + std::to_string(result.newNumbers) +
                   " newly numbered" + (result.pages ? ", " + std::to_string(result.pages) + " pages" : "") +
                   "; written " + result.output;
  return result;
}

}  // namespace print
