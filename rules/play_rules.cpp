// The rules that decide a move: objects, conditions, offered options and links, letters.
#include "play_rules.h"

#include <algorithm>

#include "story_lines.h"
#include "text_codec.h"

namespace pagelot {

namespace {

std::vector<std::string>::iterator findEntry(std::vector<std::string>& table, const std::string& entry) {
  return std::find(table.begin(), table.end(), entry);
}

}  // namespace

void fillLetters(PlayState& play) {
  for (std::size_t i = 0; i < play.letters.size(); ++i) play.letters[i] = std::string(1, kLetters[i]);
}

bool conditionsMet(const std::vector<std::string>& objtable, const std::vector<std::string>& conditions) {
  enum { None, Unmet, Met } state = None;
  std::string toggled;
  for (const std::string& condition : conditions) {
    state = Unmet;
    if (!condition.empty() && condition.front() == adv::kNotCarriedMark) {
      toggled = condition.substr(1);
    } else {
      toggled = adv::kNotCarriedMark + condition;
    }
    for (const std::string& entry : objtable) {
      if (entry == condition) {
        state = Met;
        break;
      }
      if (entry == toggled) return false;
    }
  }
  return state == Met;
}

void pickUp(std::vector<std::string>& objtable, std::string_view rest) {
  const std::string name = adv::toUpper(rest);
  if (auto it = findEntry(objtable, adv::kNotCarriedMark + name); it != objtable.end()) *it = name;
}

void drop(std::vector<std::string>& objtable, std::string_view rest) {
  const std::string name = adv::toUpper(rest);
  if (auto it = findEntry(objtable, name); it != objtable.end()) *it = adv::kNotCarriedMark + name;
}

void addChoice(PlayState& play, std::string_view text, std::uint32_t line) {
  std::vector<Choice>& list = text.front() == adv::kOptionMark ? play.options : play.links;
  const auto parts = adv::splitMarkedLine(text);
  if (!parts || list.size() >= kMaxChoices) return;  // no second marker, or the surplus
  adv::TargetAndConditions tc = adv::splitTarget(parts->rest);
  if (tc.hasConditions) {
    for (std::string& c : tc.conditions) c = adv::toUpper(c);
    if (!conditionsMet(play.objtable, tc.conditions)) return;
  }
  list.push_back(Choice{parts->text, std::move(tc.target), line});
}

void scanObjectLine(std::vector<std::string>& objtable, std::unordered_set<std::string>& known, std::string_view line) {
  if (objtable.size() >= kMaxObjects) return;  // the surplus is dropped
  std::string name(1, adv::kNotCarriedMark);
  for (std::size_t i = 1; i < line.size(); ++i) name += adv::upperChar(line[i]);
  if (known.insert(name).second) objtable.push_back(std::move(name));
}

std::optional<std::string> chosenTarget(const PlayState& play, const std::string& input) {
  if (const Choice* choice = chosenChoice(play, input)) return choice->target;
  return std::nullopt;
}

const Choice* chosenChoice(const PlayState& play, const std::string& input) {
  // 1. Object use.
  for (const Choice& link : play.links) {
    if (input != adv::toUpper(link.text)) continue;
    if (std::find(play.objtable.begin(), play.objtable.end(), adv::kNotCarriedMark + input) != play.objtable.end()) {
      continue;
    }
    return &link;
  }
  // 2. Option letter.
  for (std::size_t i = 0; i < play.options.size(); ++i) {
    if (input == play.letters[i]) return &play.options[i];
  }
  return nullptr;
}

std::string missingParagraphLine(std::string_view name, Language language) {
  return say(language, Msg::MissingParagraph, {name});
}

}  // namespace pagelot
