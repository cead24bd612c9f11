// The passes over the player's line, the command words, the inventory and the question
// before QUIT and RESTART.
#include "player_input.h"

#include <algorithm>

#include "play_rules.h"
#include "story_lines.h"
#include "text_codec.h"

namespace pagelot {

namespace {

struct CommandWord {
  std::string_view word;
  Command command;
};

// The order in which the words are compared.
constexpr CommandWord kCommandWords[] = {
    {"SAVE", Command::Save},       {"S", Command::Save},
    {"LOAD", Command::Restore},    {"R", Command::Restore},  {"RESTORE", Command::Restore},
    {"QUIT", Command::Quit},       {"Q", Command::Quit},     {"RESTART", Command::Restart}, {"X", Command::Restart},
    {"LOOK", Command::Look},       {"L", Command::Look},
    {"HELP", Command::Help},       {"H", Command::Help},
    {"INVENTORY", Command::Inventory}, {"I", Command::Inventory},
};

// The words each language adds, in the same order.
struct LanguageWord {
  Msg word;
  Command command;
};
constexpr LanguageWord kLanguageWords[] = {
    {Msg::WordSave, Command::Save}, {Msg::WordRestore, Command::Restore}, {Msg::WordQuit, Command::Quit},
    {Msg::WordRestart, Command::Restart}, {Msg::WordLook, Command::Look}, {Msg::WordHelp, Command::Help},
    {Msg::WordInventory, Command::Inventory},
};

}  // namespace

Command commandFor(std::string_view inputline, Language language) {
  for (const CommandWord& c : kCommandWords) {
    if (inputline == c.word) return c.command;
  }
  if (language == Language::En) return Command::None;
  for (const LanguageWord& w : kLanguageWords) {
    const std::string& word = message(language, w.word);
    if (word.size() > 1 && inputline == word) return w.command;
  }
  return Command::None;
}

InputAnswer interpretInput(const PlayState& play, const std::string& input) {
  InputAnswer answer;
  // 1 and 2. Object use, then option letter. A choice whose target is empty chooses
  // nothing, and the line goes on to the later passes.
  if (std::optional<std::string> target = chosenTarget(play, input); target && !target->empty()) {
    answer.kind = InputAnswer::Kind::Target;
    answer.target = std::move(*target);
    return answer;
  }
  // 3. Player command.
  if (const Command command = commandFor(input, play.language); command != Command::None) {
    answer.kind = InputAnswer::Kind::Command;
    answer.command = command;
    return answer;
  }
  // 4. A carried object with no use here; flags are never reported.
  for (const std::string& entry : play.objtable) {
    if (!entry.empty() && entry.front() != adv::kFlagObjectMark && entry == input) {
      answer.kind = InputAnswer::Kind::Message;
      answer.message = message(play.language, Msg::NoUseHere);
      return answer;
    }
  }
  if (input.empty()) return answer;
  // 5. Nothing known.
  const bool isLetter = std::find(play.letters.begin(), play.letters.end(), input) != play.letters.end();
  answer.kind = InputAnswer::Kind::Message;
  answer.message = message(play.language, isLetter ? Msg::NotAvailable : Msg::NotACommand);
  return answer;
}

std::vector<std::string> carriedObjects(const std::vector<std::string>& objtable) {
  std::vector<std::string> names;
  for (const std::string& entry : objtable) {
    if (entry.empty() || entry.front() == adv::kNotCarriedMark || entry.front() == adv::kFlagObjectMark) continue;
    names.push_back(entry);
  }
  return names;
}

std::vector<std::string> inventoryLines(const std::vector<std::string>& objtable, Language language) {
  std::vector<std::string> lines;
  for (const std::string& entry : carriedObjects(objtable)) lines.push_back("\x04 " + entry);
  if (lines.empty()) lines.push_back(message(language, Msg::CarryingNothing));
  return lines;
}

std::string confirmQuestion(Command command, Language language) {
  return message(language, command == Command::Quit ? Msg::QuitQuestion : Msg::RestartQuestion);
}

Confirmation confirmation(std::string_view answer, Language language) {
  const char first = answer.empty() ? '\0' : adv::upperChar(answer.front());
  if (first == 'Y' || first == message(language, Msg::AnswerYes).front()) return Confirmation::Yes;
  if (first == 'N') return Confirmation::No;
  return Confirmation::Neither;
}

}  // namespace pagelot
