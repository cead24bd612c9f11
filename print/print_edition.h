// Printing a story as a gamebook: which paragraphs a player can reach (the checker),
// their section numbers (kept in STORY.numbers), the sentences of each section, and the
// PDF or EPUB written whole and then put in place. The command line and the editor's
// "Print Edition..." dialog both come here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages.h"
#include "page_size.h"

namespace print {

enum class Format { Pdf, Epub };

// How many play states the checker may explore to find the reachable paragraphs. Past
// it, only paragraphs that no choice leads to at all are left out.
inline constexpr std::size_t kPrintMaxStates = 50000;

struct PrintRequest {
  std::string story;   // path of the story file
  std::string output;  // "" for the story's name with ".pdf" or ".epub"
  Format format = Format::Pdf;
  PageSize pageSize = PageSize::A5;
  std::uint64_t seed = 1;
  bool seedGiven = false;  // the author asked for this seed (the command line's --seed)
  bool renumber = false;   // number every section afresh, as if there were no numbers file
  std::string title;   // UTF-8; "" for the game title (or the file's name when that is empty)
  std::string author;  // UTF-8
  std::size_t maxStates = kPrintMaxStates;
  // The book's own words: this language, else the one the story's settings name.
  std::optional<pagelot::Language> language;
};

struct PrintResult {
  bool written = false;
  std::string error;                // why nothing was written (UTF-8)
  std::vector<std::string> errors;  // more about it, one line each (a damaged numbers file)
  std::string output;               // the file written
  std::string numbersFile;
  std::vector<std::string> report;  // what the author should know, one line each (UTF-8)
  std::size_t sections = 0, leftOut = 0, pages = 0, newNumbers = 0;
  std::string summary;              // one line (UTF-8)
};

// "STORY.pdf" or "STORY.epub" beside the story.
std::string defaultOutput(const std::string& story, Format format);

PrintResult printEdition(const PrintRequest& request);

}  // namespace print
