// A Twine story (Twee 3 or Twine 2 HTML) made into a kit story: every story passage a
// paragraph, its prose the text, its links the options, the start and the title kept;
// with a message for everything left out or changed on the way.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "kit_story.h"
#include "passage_reader.h"
#include "twee_story.h"

namespace twee {

// Paragraph and object names in Windows-1252, the same kit name for the same Twine name
// every time, with a message the first time a name has to change.
class NameMapper {
 public:
  explicit NameMapper(std::vector<Message>& messages) : messages_(messages) {}
  std::string paragraph(const std::string& utf8, std::size_t line);
  std::string object(const std::string& utf8, std::size_t line);
  // The name object() gives, without telling anything.
  std::string objectName(const std::string& utf8) const;

 private:
  std::vector<Message>& messages_;
  std::map<std::string, std::string> paragraphs_;
  std::map<std::string, std::string> objects_;
};

// Windows-1252 for prose; characters it lacks become "?" with a message at `line`.
std::string kitText(const std::string& utf8, std::size_t line, std::vector<Message>& messages, const std::string& where);

// The flag that closes a link under a condition the kit cannot test: no paragraph gives it.
inline constexpr const char* kUntestedFlag = "-NOT TESTED";
// The tag the kit's export gives a paragraph with no way on that does not end the game.
inline constexpr const char* kDeadEndTag = "dead-end";

// A read passage as the record the editor would store: options up to the editor's 12,
// usable objects up to its 4, a game flag from the tags "win" and "lose". With `added`,
// a link that changes what is carried leads through a paragraph of its own, added there
// (named apart from `used`), and a passage with no way on ends the game.
KitRecord toRecord(const ReadPassage& read, const std::string& kitName, const Passage& passage, NameMapper& names,
                   std::vector<Message>& messages, std::vector<KitRecord>* added = nullptr,
                   std::unordered_set<std::string>* used = nullptr);

struct ImportResult {
  ReadResult read;
  KitStory story;
  std::vector<Message> messages;
};

// Reads the bytes as Twine 2 HTML when they look like HTML, otherwise as Twee.
ImportResult importStory(std::string_view bytes);

// The story format the passages are written for, from the story's format name (and,
// when it names none, from whether SugarCube macros appear).
StoryFormat storyFormat(const TweeStory& story, std::vector<Message>& messages);

}  // namespace twee
