// The player's line at the ">" prompt, taken as pagelot takes it: a usable object, an
// option letter, a command word, a carried object with no use here, or nothing known;
// what INVENTORY lists; and the question that QUIT and RESTART ask first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play_state.h"

namespace pagelot {

enum class Command { None, Save, Restore, Quit, Restart, Look, Help, Inventory };

// The command that the line (the first field, in capitals) is exactly the word or the
// one-letter form of; None for any other line. The English words and letters always
// count; a story in another language adds that language's word for each command (and
// no letter: the one-letter forms are the English ones in every language, so that the
// option letters they give way to are the same everywhere).
Command commandFor(std::string_view inputline, Language language = Language::En);

inline constexpr std::string_view kNoUseHere = "That wouldn't be much use here.";
inline constexpr std::string_view kNotAvailable = "That's not an available option.";
inline constexpr std::string_view kNotACommand = "That's not a command you can use.";
inline constexpr std::string_view kCarryingNothing = "You are not carrying anything.";

// What the line asks for, by the passes in their order: object use, option letter,
// command, carried object without a use, then the message for what matches nothing.
struct InputAnswer {
  enum class Kind { Target, Command, Message, Nothing };
  Kind kind = Kind::Nothing;
  std::string target;                 // Target: the paragraph to enter next
  Command command = Command::None;    // Command
  std::string_view message;           // Message: the line to print
};
// The messages are in the story's language (play.language).
InputAnswer interpretInput(const PlayState& play, const std::string& inputline);

// The INVENTORY lines: code 4 (a diamond on screen), a blank and the name of each carried
// object that is not a flag, in table order; or the line saying nothing is carried.
std::vector<std::string> inventoryLines(const std::vector<std::string>& objtable, Language language = Language::En);
// The objects INVENTORY lists, by name, in the story's order (flags are not objects).
std::vector<std::string> carriedObjects(const std::vector<std::string>& objtable);

// QUIT and RESTART ask "Are you sure you want to quit? (y/n) " (or restart) and insist on
// an answer beginning with y or n, or with the language's own letter for yes; another
// answer gets kYesOrNo and the question's prompt again.
std::string confirmQuestion(Command command, Language language = Language::En);
enum class Confirmation { Yes, No, Neither };
Confirmation confirmation(std::string_view answer, Language language = Language::En);
inline constexpr std::string_view kYesOrNo = "Please answer yes or no";
inline const std::string& yesOrNo(Language language) { return message(language, Msg::YesOrNo); }

}  // namespace pagelot
