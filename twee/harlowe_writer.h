// A paragraph record as a passage of Harlowe 3, Twine's default story format: its text
// shown as written, pick-ups and drops as (set:), options as links under (if:) and
// (unless:) hooks, usable objects as links in a hook named "use", a divert as (display:)
// of its target and a return as (display:) of the passage the last choice was made in.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "kit_story.h"
#include "messages.h"

namespace twee {

// What a passage's code depends on beyond its record.
struct HarloweContext {
  std::unordered_set<std::string> known;  // the object table: names in capitals
  bool tracksBack = false;                // the story returns: prompting passages remember themselves
  pagelot::Language language = pagelot::Language::En;  // the story's: the words of its use links
};

inline constexpr std::string_view kUseHook = "use";
// A use link's text in a language ("Use ROPE", "SEIL benutzen"), and the object a use
// link's text names in any of the languages (the text itself when none fits).
std::string useLinkText(std::string_view objectUtf8, pagelot::Language language);
std::string useLinkObject(const std::string& textUtf8);
// The variables of the exported code: the carried objects, and the passage to return to.
inline constexpr std::string_view kCarriedVariable = "$carried";
inline constexpr std::string_view kBackVariable = "$back";

// A Harlowe string literal for UTF-8 text.
std::string harloweString(std::string_view utf8);

// A flag ("-" and a word of capitals, digits and "_") kept in a boolean variable of its
// own: "-SEEN" is $seen. Every other object is a member of the dataset $carried.
bool isVariableFlag(std::string_view name);
std::string flagVariable(std::string_view name);  // "-SEEN" -> "$seen"

// The test "carried" and the (set:) that picks up (carried) or drops an object (a name in
// capitals, Windows-1252).
std::string carriedTest(std::string_view name);
std::string carriedSet(std::string_view name, bool carried);

// One line of the author's text (UTF-8) as Harlowe prose that shows exactly that text:
// a line that holds anything Harlowe or Twee would read as markup is shown verbatim, in
// grave marks, with each grave mark itself written as "&#96;".
std::string proseLine(std::string_view utf8);

// The condition of an option as a Harlowe condition macro ("(if: ...)" or "(unless: ...)"),
// by the interpreter's rule: conditions on objects the story never moves are unmet, and
// the last condition decides. "(if: false)" when the option can never be offered; "" when
// it has no condition.
std::string conditionMacro(std::string_view condition, bool hasCondition, const HarloweContext& context);

// The passage's source (UTF-8, "\n" between lines).
std::string passageSource(const KitRecord& record, const HarloweContext& context);

}  // namespace twee
