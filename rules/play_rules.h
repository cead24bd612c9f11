// The rules that decide a move, line by line and input by input: pick-ups and drops,
// conditions tested left to right against the object table, the options and links a
// record offers, the option letters, and which target a typed line chooses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "play_state.h"

namespace pagelot {

// The option letter table: A to J, then L before K, then M to Z.
inline constexpr std::string_view kLetters = "ABCDEFGHIJLKMNOPQRSTUVWXYZ";
void fillLetters(PlayState& play);

// Whether an option or link with these conditions is offered, given the object table
// as it stands: conditions in capitals, "@" for not carried, left to right.
bool conditionsMet(const std::vector<std::string>& objtable, const std::vector<std::string>& conditions);

// A pick-up (">" + rest) or drop ("<" + rest) line applied to the object table.
void pickUp(std::vector<std::string>& objtable, std::string_view rest);
void drop(std::vector<std::string>& objtable, std::string_view rest);

// An option ("+") or link (":") line: appended to the options or links when its
// conditions hold and the list has room. `line` is stored with the entry.
void addChoice(PlayState& play, std::string_view text, std::uint32_t line = 0);

// The start-up object scan's step for one pick-up or drop line: enters "@" + the name in
// capitals once, while the table has room. `known` holds the entries already made.
void scanObjectLine(std::vector<std::string>& objtable, std::unordered_set<std::string>& known, std::string_view line);

// The first two passes over the player's line (in capitals): a usable object's link,
// then an option letter. The chosen target, or nullopt when neither matched. An object
// that no pick-up or drop line names counts as carried.
std::optional<std::string> chosenTarget(const PlayState& play, const std::string& input);
// The option or link those two passes choose, or nullptr.
const Choice* chosenChoice(const PlayState& play, const std::string& input);

// The line printed for a missing paragraph.
std::string missingParagraphLine(std::string_view name, Language language = Language::En);
// The line that stops a chain of diverts and returns that would never reach a prompt.
inline constexpr std::string_view kDivertLoopLine = "*** The paragraphs divert to each other without end! ***";
inline const std::string& divertLoopLine(Language language) { return message(language, Msg::DivertLoop); }

}  // namespace pagelot
