// Turns the story's records into the edition's sections, once every printed paragraph
// has its number, and notes what print words differently from play.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "edition.h"
#include "story_records.h"

namespace print {

struct EditionNotes {
  std::vector<std::string> lines;  // UTF-8, each about one paragraph
};

// numberOf: the section number of every paragraph printed. The book's own words are in
// the language given.
Edition buildEdition(const StoryRecords& story, const std::unordered_map<std::string, int>& numberOf,
                     EditionNotes& notes, pagelot::Language language = pagelot::Language::En);

}  // namespace print
