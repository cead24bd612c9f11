// One story test's game: pagelot's start, then each typed line through the prompt's
// passes, each paragraph entered by the play rules over the story in memory; and what the
// game shows and holds after each line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "paragraph_play.h"
#include "play_state.h"
#include "player_input.h"
#include "story_model.h"
#include "story_tests_run.h"

namespace storytests {

// The records as pagelot's reader finds them: a search runs from where the reader stands
// to the end line and once more round the file, here through the index of names.
class ModelSource : public pagelot::ParagraphSource {
 public:
  ModelSource(const storycheck::StoryModel& story, Coverage* coverage) : s_(story), coverage_(coverage) {}
  bool findHeader(const std::string& header) override;
  void readLine(std::string& line) override;
  void rewind() override { pos_ = 0; }
  std::uint32_t lineNumber() const override { return read_; }  // the piece read last
  std::uint32_t lastRecord() const { return last_; }

 private:
  const storycheck::StoryModel& s_;
  Coverage* coverage_;
  std::uint32_t pos_ = 0;
  std::uint32_t read_ = 0;
  std::uint32_t last_ = storycheck::kNone;
};

// What is printed, as one text with blanks and line breaks as one blank each.
class ShownText : public pagelot::PlayEvents {
 public:
  void show(pagelot::PlayState& play) override;
  void printLine(std::string_view line) override { add(line); }
  void add(std::string_view line);
  // The text since the last take.
  std::string take();

 private:
  std::string text_;
};

// Blanks and line breaks as one blank each, none at the ends.
std::string oneBlank(std::string_view s);

class TestGame {
 public:
  // Records entered and choices taken go to `coverage` when it is given.
  TestGame(const storycheck::StoryModel& story, Coverage* coverage) : s_(story), source_(story, coverage), coverage_(coverage) {}

  void start();
  // One line typed at the prompt (or as the answer to QUIT's and RESTART's question).
  void type(const std::string& typed);
  // The game as it stands, with what was shown since the last observe.
  Observation observe();

 private:
  const storycheck::StoryModel& s_;
  ModelSource source_;
  Coverage* coverage_;
  ShownText shown_;
  pagelot::PlayState play_;
  pagelot::Command pending_ = pagelot::Command::None;

  void enter() { pagelot::playParagraph(play_, source_, shown_); }
};

}  // namespace storytests
