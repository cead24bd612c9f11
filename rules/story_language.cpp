// The story's language from the command line or the story's settings.
#include "story_language.h"

#include "story_settings.h"

namespace pagelot {

Language storyLanguage(const std::string& storyPath, std::optional<Language> chosen) {
  if (chosen) return *chosen;
  const adv::SettingsRead read = adv::readStorySettings(adv::settingsPathFor(storyPath));
  if (!read.exists || read.damaged) return Language::En;
  return languageNamed(read.settings.valueOr(adv::kSettingLanguage, "en")).value_or(Language::En);
}

}  // namespace pagelot
