// The records of a story held in memory, read as pagelot's story reader reads them from
// the file: the same reads, a header search from where the reader stands on past the end
// line and once more round, the same place after each search. Searches go by the name
// index instead of line by line, so a move costs the same in a long story as in a short.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "paragraph_play.h"
#include "story_model.h"

namespace playpane {

class ModelSource : public pagelot::ParagraphSource {
 public:
  explicit ModelSource(const storycheck::StoryModel& story) : story_(story) {}

  bool findHeader(const std::string& header) override;
  void readLine(std::string& line) override;
  void rewind() override { pos_ = 0; }

  // The paragraphs whose headers the searches met, in order, since the last take.
  std::vector<std::string> takeEntered();
  // The name of the record read last.
  const std::string& current() const { return current_; }

 private:
  const storycheck::StoryModel& story_;
  std::uint32_t pos_ = 0;  // the piece the next read returns
  std::string current_;
  std::vector<std::string> entered_;
};

}  // namespace playpane
