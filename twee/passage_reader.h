// Reading one passage's source (Harlowe 3, or SugarCube 2's commonest macros) for what a
// paragraph record can hold: the prose as the browser shows it, with link markup turned
// into plain words; the links in all their forms, as options, under the (if:) or <<if>>
// conditions on true/false variables and carried objects that enclose them; true/false
// (set:)s and carried lists as pick-ups and drops; (go-to:) and a lone (display:) as a
// divert; (undo:) and a display of the previous passage as a return. Of the branches of
// an if-chain, the text of one is kept: the one shown while nothing is carried, or the
// (else:) when the kit cannot test the chain. What the kit has no form for is left out,
// each with a message at its line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit_story.h"
#include "twee_story.h"

namespace twee {

enum class StoryFormat { Harlowe, SugarCube };

// An object condition: the object's name as the kit writes it ("-ROPE" for the variable
// $rope, "LAMP" for a member of a carried list), carried or not.
struct Literal {
  std::string object;
  bool carried = true;
  bool operator==(const Literal&) const = default;
};

struct ReadChoice {
  std::string text;
  std::string target;
  std::vector<Literal> conditions;
  std::size_t line = 0;
  // A condition around the link that the kit cannot test ("(if: $coins > 0)"), or "".
  std::string untestable;
  // What following the link picks up and drops (a (set:) in its hook, a SugarCube setter).
  std::vector<std::string> pickUps;
  std::vector<std::string> drops;
  // A link that stays in its passage: the text its hook shows (it leads back to the passage).
  std::string shown;
  bool stays = false;
};

struct ReadUse {
  std::string object;
  std::string target;
  std::size_t line = 0;
};

// All text UTF-8.
struct ReadPassage {
  std::vector<std::string> paragraphs;
  std::vector<std::size_t> paragraphLines;
  std::vector<std::string> pickUps;
  std::vector<std::string> drops;
  KitFlag flag = KitFlag::None;
  std::string divertTarget;
  std::size_t flagLine = 0;
  std::vector<ReadChoice> options;
  std::vector<ReadUse> uses;
  std::size_t backLine = 0;  // the line of a link back to the passage the player came from, or 0
  std::vector<Message> messages;
  // The objects (as Literal names) the text depends on: those that conditions the kit can
  // test ask about, around text; in order of first use.
  std::vector<std::string> textTests;
};

struct PassageContext {
  PassageContext() = default;
  PassageContext(std::string passageName, StoryFormat storyFormat, std::size_t first, bool startUp, bool nobr = false)
      : name(std::move(passageName)), format(storyFormat), firstLine(first), startup(startUp), noBreaks(nobr) {}
  std::string name;      // the passage's own name (the exported code remembers it)
  StoryFormat format = StoryFormat::Harlowe;
  std::size_t firstLine = 1;  // the input line of the source's first line
  bool startup = false;  // a start-up passage: variables set to false or empty are expected
  bool noBreaks = false;  // SugarCube's nobr tag: line breaks are blanks
  // The objects (as Literal names) taken as carried when choosing which branch's text to
  // keep; every other one is taken as not carried, but for what the passage itself picks up.
  std::vector<std::string> carried;
};

ReadPassage readPassage(std::string_view source, const PassageContext& context);

// Harlowe prose as plain text: verbatim marks, HTML character references and the
// emphasis marks taken out. Used for link texts; what proseLine writes comes back whole.
std::string plainProse(std::string_view source);

}  // namespace twee
