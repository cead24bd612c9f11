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

// The Inform compiler's name checks on the story's names, as the build makes them. Only
// the compiled games refuse such names (pagelot and the web page play them), so they are
// errors only for a check made for a compiled target.
void informNameFindings(const StoryModel& story, std::vector<Finding>& findings,
                        Severity severity = Severity::Warning);

// Both of the above, the name checks on a second thread (they read only the file's
// bytes), their findings after the structural ones.
void findingsWithoutPlay(const StoryModel& story, std::vector<Finding>& findings,
                         Severity nameSeverity = Severity::Warning);

// Whether any record holds a "#win" line.
bool hasWinningParagraph(const StoryModel& story);

}  // namespace storycheck
