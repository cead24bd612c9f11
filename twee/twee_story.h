// A Twine story as Twee 3 and Twine 2 HTML hold it: the story's data and its passages,
// in UTF-8, with the lines they came from; and the messages a reader has about its input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "json.h"

namespace twee {

// What a message is about, for the summary that counts them by kind.
enum class MessageKind {
  Structure,   // passages, story data, the Twee or HTML around them
  Variable,    // variables that are not carried things, shown or set
  Style,       // styles, scripts and HTML
  Condition,   // text and changes shown only under a condition
  GatedOption, // options under conditions the kit cannot test
  Macro,       // macros the kit has no form for
  Link,        // links left out or changed
  Effect,      // paragraphs added to carry what a link does
  Ending,      // endings chosen for passages with no way on
  Naming,      // names and characters changed to fit the story file
  Moved,       // things (move:) takes or puts by their place, which the kit cannot name
};

// A message about the input, at a 1-based line (0: the file as a whole).
struct Message {
  std::size_t line = 0;
  std::string text;
  MessageKind kind = MessageKind::Structure;
};

// "412 warnings: 180 variables that are not carried things, 96 styles, scripts and HTML, ...",
// the kinds in order of their counts; "" when there are none.
std::string messageSummary(const std::vector<Message>& messages);

struct Passage {
  std::string name;
  std::vector<std::string> tags;
  std::optional<JsonValue> metadata;  // absent, or left out when it did not parse
  std::string text;                   // line ends as "\n"; no trailing blank lines
  std::size_t headerLine = 0;         // where the passage begins
  std::size_t textLine = 0;           // the line of the text's first line
  bool hasTag(std::string_view tag) const;
};

struct TweeStory {
  std::optional<std::string> title;  // StoryTitle, or the story element's name
  std::string ifid;
  std::string format;
  std::string formatVersion;
  std::optional<std::string> start;  // the start passage's name, when the input names one
  std::size_t startLine = 0;
  std::optional<JsonValue> kitData;  // StoryData's "kit" member, for the kit's own exports
  std::size_t storyDataLine = 0;
  std::vector<Passage> passages;     // every other passage, in the input's order
};

// Whether an input could be read at all, and why not.
struct ReadResult {
  bool ok = false;
  std::string refusal;  // when not ok: what the input is not
  std::size_t refusalLine = 0;
};

}  // namespace twee
