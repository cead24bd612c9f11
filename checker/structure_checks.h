// The findings that need no play: missing targets, duplicate records, limits, names
// the Z-machine build refuses, objects never used or never picked up, and what the
// compiled game cannot keep of a record.
#pragma once

#include <vector>

#include "findings.h"
#include "story_model.h"

namespace storycheck {

// Most option and link rows the editor shows for a paragraph.
inline constexpr std::size_t kEditorOptionRows = 12;
inline constexpr std::size_t kEditorLinkRows = 4;

void structuralFindings(const StoryModel& story, std::vector<Finding>& findings);

// The Inform compiler's name checks, by the kit's include file generator.
void informNameFindings(const StoryModel& story, std::vector<Finding>& findings);

// Whether any record holds a "#win" line.
bool hasWinningParagraph(const StoryModel& story);

}  // namespace storycheck
