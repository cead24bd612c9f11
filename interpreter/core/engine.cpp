// The paragraph engine: finding records, applying their lines, and the passes over the
// player's line.
#include "engine.h"

#include <algorithm>
#include <unordered_set>

#include "commands.h"
#include "console.h"
#include "display.h"
#include "game.h"
#include "startup.h"
#include "story_lines.h"
#include "text_codec.h"

namespace pagelot {

namespace {

void readOrFail(Game& game, std::string& line) {
  if (const int code = game.reader.readLine(line); code != 0) FailureHandler(game, code);
}

void rewindOrFail(Game& game) {
  if (const int code = game.reader.rewind(); code != 0) FailureHandler(game, code);
}

// One pass from where the reader stands, on past the end line, and once more through
// the whole file: whether the header was met.
bool searchHeader(Game& game, const std::string& name) {
  std::string header(adv::kHeaderPrefix);
  header += name;
  int wraps = 0;
  while (wraps < 2) {
    bool atEnd = false;
    if (const int code = game.reader.skipTo(header, atEnd); code != 0) {
      FailureHandler(game, code);
      return false;
    }
    if (!atEnd) return true;
    rewindOrFail(game);
    ++wraps;
  }
  return false;
}

std::vector<std::string>::iterator findEntry(std::vector<std::string>& table, const std::string& entry) {
  return std::find(table.begin(), table.end(), entry);
}

void pickUp(Game& game, std::string_view rest) {
  const std::string name = adv::toUpper(rest);
  if (auto it = findEntry(game.objtable, adv::kNotCarriedMark + name); it != game.objtable.end()) *it = name;
}

void drop(Game& game, std::string_view rest) {
  const std::string name = adv::toUpper(rest);
  if (auto it = findEntry(game.objtable, name); it != game.objtable.end()) *it = adv::kNotCarriedMark + name;
}

// An option ("+") or link (":") line: the entry is kept when its conditions hold.
void addChoice(Game& game, const std::string& line) {
  std::vector<Choice>& list = line.front() == adv::kOptionMark ? game.options : game.links;
  const auto parts = adv::splitMarkedLine(line);
  if (!parts || list.size() >= kMaxChoices) return;  // no second marker, or the surplus
  adv::TargetAndConditions tc = adv::splitTarget(parts->rest);
  if (tc.hasConditions) {
    for (std::string& c : tc.conditions) c = adv::toUpper(c);
    if (!conditionsMet(game.objtable, tc.conditions)) return;
  }
  list.push_back(Choice{parts->text, std::move(tc.target)});
}

}  // namespace

std::string missingParagraphLine(std::string_view name) {
  std::string s = "*** The paragraph ";
  s += name;
  s += " does not exist! ***";
  return s;
}

void fillLetters(Game& game) {
  static constexpr std::string_view kLetters = "ABCDEFGHIJLKMNOPQRSTUVWXYZ";
  for (std::size_t i = 0; i < game.letters.size(); ++i) game.letters[i] = std::string(1, kLetters[i]);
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

bool FindPara(Game& game) {
  game.textlines.clear();
  game.options.clear();
  game.links.clear();
  if (searchHeader(game, game.nextpara)) return true;

  game.console.printLine(missingParagraphLine(game.nextpara));
  // The fall-back is the paragraph shown at the last prompt. Without one, or when it is
  // missing as well, there is nowhere to go: the game ends instead of searching for ever.
  if (game.prevpara.empty() || game.prevpara == game.nextpara) {
    game.gamestate = 2;
    return false;
  }
  game.nextpara = game.prevpara;
  if (searchHeader(game, game.nextpara)) return true;
  game.console.printLine(missingParagraphLine(game.nextpara));
  game.gamestate = 2;
  return false;
}

void ReadPara(Game& game) {
  // Paragraphs entered since the last prompt: a divert or return that comes back to one
  // of them would go round for ever.
  std::unordered_set<std::string> entered{game.nextpara};
  std::string line;
  char kind = '\0';
  while (kind != '*' && game.gamestate == 0) {
    readOrFail(game, line);
    kind = adv::firstChar(line);
    switch (kind) {
      case '*':
        break;
      case adv::kPickUpMark:
        pickUp(game, std::string_view(line).substr(1));
        break;
      case adv::kDropMark:
        drop(game, std::string_view(line).substr(1));
        break;
      case adv::kOptionMark:
      case adv::kLinkMark:
        addChoice(game, line);
        break;
      case '#': {
        const adv::FlagWord word = adv::flagWord(line);
        switch (word) {
          case adv::FlagWord::End:
            kind = '*';
            rewindOrFail(game);
            continue;
          case adv::FlagWord::None:
            continue;  // not a flag this program knows: ignored
          case adv::FlagWord::Win:
            game.gamestate = 1;
            break;
          case adv::FlagWord::Die:
            game.gamestate = 2;
            break;
          case adv::FlagWord::Ret:
            game.nextpara = game.prevpara;
            break;
          case adv::FlagWord::Div:
            game.nextpara = adv::divertTarget(line);
            break;
        }
        ShowPara(game);
        // A won or lost game reads no further line, so the search that would follow only
        // empties what was shown: skipping it saves a pass over a long story.
        if (game.gamestate != 0) {
          game.textlines.clear();
          game.options.clear();
          game.links.clear();
          return;
        }
        if (!FindPara(game)) return;
        if (game.gamestate == 0 && !entered.insert(game.nextpara).second) {
          game.console.printLine(kDivertLoopLine);
          game.textlines.clear();
          game.options.clear();
          game.links.clear();
          return;
        }
        break;
      }
      default:
        if (line.empty() || line == "\r") break;
        if (game.textlines.size() < kMaxTextLines) game.textlines.push_back(line);
        break;
    }
  }
}

void InterpretInput(Game& game) {
  auto decided = [&game] { return !game.nextpara.empty() || game.gamestate != 0; };
  const std::string& input = game.inputline;

  // 1. Object use. An object that no pick-up or drop line names counts as carried.
  for (const Choice& link : game.links) {
    if (input != adv::toUpper(link.text)) continue;
    if (findEntry(game.objtable, adv::kNotCarriedMark + input) != game.objtable.end()) continue;
    game.nextpara = link.target;
    break;
  }
  if (decided()) return;

  // 2. Option letter.
  for (std::size_t i = 0; i < game.options.size(); ++i) {
    if (input == game.letters[i]) {
      game.nextpara = game.options[i].target;
      break;
    }
  }
  if (decided()) return;

  // 3. Player command.
  if (PlayerCommand(game) || decided()) return;

  // 4. A carried object with no use here; flags are never reported.
  for (const std::string& entry : game.objtable) {
    if (!entry.empty() && entry.front() != adv::kFlagObjectMark && entry == input) {
      game.console.printLine("That wouldn't be much use here.");
      return;
    }
  }
  if (input.empty()) return;

  // 5. Nothing known.
  const bool isLetter = std::find(game.letters.begin(), game.letters.end(), input) != game.letters.end();
  game.console.printLine(isLetter ? "That's not an available option." : "That's not a command you can use.");
}

void RunEngine(Game& game) {
  while (game.gamestate == 0) {
    FindPara(game);
    ReadPara(game);
    ShowPara(game);
    game.prevpara = game.nextpara;
    game.nextpara.clear();
    CommandPrompt(game);
  }
  game.reader.close();
  game.console.ExitScreen();
  ProgramEnd(game);
}

}  // namespace pagelot
