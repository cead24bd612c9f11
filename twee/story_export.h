// A kit story as a Twee 3 file for Twine and Harlowe 3: StoryTitle, StoryData, a
// start-up passage for the objects, and a passage per record. A passage whose record
// Harlowe cannot say exactly (text broken otherwise than the editor breaks it,
// conditions on objects no paragraph moves, names as typed in small letters, lines the
// editor does not write) carries the record's lines in its metadata, so that importing
// the file again gives back every record as it was.
#pragma once

#include <string>
#include <vector>

#include "kit_story.h"
#include "messages.h"
#include "twee_story.h"

namespace twee {

inline constexpr const char* kHarloweVersion = "3.3.9";

struct ExportResult {
  bool ok = false;
  std::string refusal;
  std::string twee;  // UTF-8
  std::vector<Message> messages;
};

// fileLines: the story file's lines; storyName: the story file's name without its folder
// and extension (the title when the story has none, and the IFID's seed).
ExportResult exportStory(const std::vector<std::string>& fileLines, const std::string& storyName,
                         pagelot::Language language = pagelot::Language::En);

}  // namespace twee
