// What the findings pane shows, made off the main thread from a snapshot of the working
// file: the checker's findings within a budget of states, each with the paragraph field
// it is about, and for the shown paragraph what leads here and there, the sets of objects
// carried there and the words read. No widgets: the pane only draws it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "findings.h"
#include "story_model.h"
#include "story_tools.h"
#include "story/paragraph_navigator.h"

namespace scrivano {

// Where a finding or a lead opens the form: a paragraph (Windows-1252), and a field of it.
struct FormPlace {
  std::string paragraph;  // "" for none: the row opens nothing
  ParagraphField field = ParagraphField::Name;
  int row = -1;
};

struct FindingRow {
  storycheck::Severity severity = storycheck::Severity::Warning;
  std::string text;  // UTF-8: "line 12: warning: ... [kind]"
  FormPlace place;
};

struct LeadRow {
  std::string text;  // UTF-8: "Hall, B) Go north (~LAMP)"
  FormPlace place;
};

struct FindingsRequest {
  std::string bytes;      // the working file
  std::string shown;      // the paragraph the form shows (Windows-1252), "" for none
  std::size_t maxStates = 200000;
  // A compiled game the check is for: names only its build refuses are errors then.
  storycheck::BuildTarget target = storycheck::BuildTarget::None;
  // A Check Story of the same bytes, when there is one: its findings are taken whole.
  std::shared_ptr<const storycheck::StoryModel> checkedStory;
  std::shared_ptr<const storycheck::CheckReport> checkedReport;
};

struct FindingsResult {
  std::string refusal;  // UTF-8: why pagelot refuses the story; nothing else then
  std::vector<FindingRow> findings;
  std::size_t errors = 0, warnings = 0, notes = 0;
  bool cutShort = false;  // the budget of states was not enough
  bool fromCheckStory = false;  // the findings are Check Story's
  std::size_t states = 0, budget = 0;
  std::string summary;  // UTF-8, one line
  // The shown paragraph.
  bool shownExists = false;
  std::vector<LeadRow> leadsHere, leadsTo;
  std::vector<std::string> reachedWith;  // UTF-8 lines
  std::size_t paragraphWords = 0;
  // The story.
  std::size_t storyWords = 0;
  std::string storyCounts;  // UTF-8, one line: words, reading time, endings, wins
  double seconds = 0;       // how long it took
};

FindingsResult checkForPane(const FindingsRequest& request);

// The field of a paragraph that a line of its record stands for.
FormPlace placeOfLine(const storycheck::StoryModel& story, std::uint32_t record, std::uint32_t piece);

}  // namespace scrivano
