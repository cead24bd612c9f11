// Title and author: given once, kept in the story's settings file beside the story.
#include "edition_facts.h"

#include "story_settings.h"

namespace adv {

// Merges the title and author passed in with those in the settings file: a non-empty one replaces
// the stored value, an empty one is filled from it. Returns an empty note when all went well. A
// damaged file is neither used nor rewritten, and both parameters stay as given.
std::string rememberTitleAndAuthor(const std::string& storyPath, std::string& title, std::string& author) {
  const std::string path = settingsPathFor(storyPath);
  SettingsRead read = readStorySettings(path);
  std::string note;
  if (read.damaged) {
    note = path + ": the settings file is damaged, so the title and author are not taken from it or kept in it";
    for (const std::string& problem : read.problems) note += "\n" + problem;
    return note;
  }
  StorySettings& settings = read.settings;
  // Compared before set(), after which no difference would show.
  const bool change = (!title.empty() && settings.valueOr(kSettingTitle, "") != title) ||
                      (!author.empty() && settings.valueOr(kSettingAuthor, "") != author);
  if (!title.empty()) settings.set(kSettingTitle, title);
  if (!author.empty()) settings.set(kSettingAuthor, author);
  title = settings.valueOr(kSettingTitle, "");
  author = settings.valueOr(kSettingAuthor, "");
  // If writing fails, the caller still has the merged values.
  if (change) {
    std::string error;
    if (!writeStorySettings(path, settings, error)) note = path + ": the title and author could not be kept: " + error;
  }
  return note;
}

}  // namespace adv
