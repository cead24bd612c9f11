// Reads and searches over the story's pieces.
#include "model_source.h"

#include "story_lines.h"

namespace playpane {

bool ModelSource::findHeader(const std::string& header) {
  if (!adv::isRecordHeader(header)) {
    // No record begins otherwise: the reader would go round twice and stand at the start.
    pos_ = 0;
    return false;
  }
  const std::string_view name = std::string_view(header).substr(adv::kHeaderPrefix.size());
  std::uint32_t r = story_.firstRecord(name);
  if (r == storycheck::kNone) {
    pos_ = 0;
    return false;
  }
  // The first record of the name at or behind the reader; else, round past the end line,
  // the first of all.
  const std::uint32_t first = r;
  while (r != storycheck::kNone && story_.records[r].header < pos_) r = story_.records[r].nextSameName;
  if (r == storycheck::kNone) r = first;
  pos_ = story_.records[r].header + 1;
  current_.assign(name);
  entered_.push_back(current_);
  return true;
}

void ModelSource::readLine(std::string& line) {
  // The record reads stop at the end line and rewind there, so nothing behind it is read.
  if (pos_ > story_.endPiece) pos_ = story_.endPiece;
  line.assign(story_.piece(pos_));
  ++pos_;
}

std::vector<std::string> ModelSource::takeEntered() {
  std::vector<std::string> taken;
  taken.swap(entered_);
  return taken;
}

}  // namespace playpane
