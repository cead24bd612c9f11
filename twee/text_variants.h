// Text that a passage shows only while something is (or is not) carried, kept in the kit's
// terms: the passage becomes one paragraph for each text it can show, and every option
// that leads to it leads to each of them, under conditions that only one of them meets.
#pragma once

#include <string>
#include <vector>

#include "kit_story.h"
#include "passage_reader.h"
#include "story_import.h"
#include "twee_story.h"

namespace twee {

// A passage read from its code whose text depends on tests of carried objects.
struct VariantSource {
  std::size_t record = 0;          // its paragraph in the story
  const Passage* passage = nullptr;
  PassageContext context;
  std::vector<std::string> tests;  // the objects (Literal names) its text depends on
};

// At most this many objects decide a passage's text; beyond them it keeps the text shown
// while nothing is carried.
inline constexpr std::size_t kMostTextTests = 3;

// Adds the paragraphs and turns the options; objects no paragraph moves are never carried
// and decide nothing.
void addTextVariants(KitStory& story, const std::vector<VariantSource>& sources, NameMapper& names,
                     std::vector<Message>& messages);

}  // namespace twee
