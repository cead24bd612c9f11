// The packer's job: one program that plays a story, made of the kit's player and the
// story file as last saved, written beside the story.
#pragma once

#include <optional>
#include <string>

#include "messages.h"

namespace packer {

inline constexpr const char* kPlayerName = "pagelot-player";

struct PackResult {
  bool ok = false;
  std::string program;  // the program's path, as it was written (or would have been)
  std::string message;  // what happened, in one sentence
};

// The program's name for a Z-code path: the path without its ".z5" ("books/quest.z5"
// gives "books/quest"); "" when that leaves no file name.
std::string programPathFor(const std::string& zcodePath);

// The story file that goes with a Z-code path when none is named: ".z5" becomes ".adv".
std::string storyPathFor(const std::string& zcodePath);

// Packs storyPath into the program named after zcodePath. The Z-code story must be
// there (the compiler made it, so the story compiled); the story must be one the player
// plays. The program replaces an older one only once it is written whole.
// The program speaks the language given, else the one the story's settings name.
PackResult packStory(const std::string& zcodePath, const std::string& storyPath, const std::string& playerPath,
                     std::optional<pagelot::Language> language = std::nullopt);

// Packs the story as it is saved, with no Z-code build: the program is named after the
// story ("books/quest.adv" gives "books/quest"). Any story the player plays, of any size.
PackResult packStoryAlone(const std::string& storyPath, const std::string& playerPath,
                          std::optional<pagelot::Language> language = std::nullopt);

// The kit's player: beside the running program (the build tree, or a packer installed in
// the same folder), else in the kit's folder for programs of its install prefix.
std::string kitPlayerPath();

}  // namespace packer
