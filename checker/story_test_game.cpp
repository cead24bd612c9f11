// A story test's game, move by move, by the play rules.
#include "story_test_game.h"

#include <algorithm>

#include "play_rules.h"
#include "story_lines.h"
#include "text_codec.h"
#include "typed_line.h"

namespace storytests {

// Plays one test's game in memory: TestGame::start() sets up the play state and enters the first
// paragraph, type() takes a line through the prompt, and observe() hands out the state with the
// text gathered since the last call. Paragraphs are entered through ModelSource, whose reading
// position carries over from one search to the next, and what they print collects in ShownText.
// For duplicate names, findHeader takes the first header at or after that position, or else the
// name's first record: with headers at 10 and 50, a search from 11 gives 50 and one from 51 gives
// 10.
bool ModelSource::findHeader(const std::string& header) {
  const std::string_view name = std::string_view(header).substr(adv::kHeaderPrefix.size());
  const std::uint32_t first = s_.firstRecord(name);
  if (first == storycheck::kNone) {
    pos_ = 0;  // rewound twice
    return false;
  }
  std::uint32_t found = first;
  for (std::uint32_t r = first; r != storycheck::kNone; r = s_.records[r].nextSameName) {
    if (s_.records[r].header >= pos_) {
      found = r;
      break;
    }
  }
  pos_ = s_.records[found].header + 1;
  last_ = found;
  if (coverage_ != nullptr) coverage_->recordEntered[found] = 1;
  return true;
}

void ModelSource::readLine(std::string& line) {
  read_ = pos_;
  line.assign(s_.piece(pos_));
  // The end line is not passed, so further reads return it again and pos_ stays a valid piece
  // index.
  if (pos_ < s_.endPiece) ++pos_;
}

void ShownText::show(pagelot::PlayState& play) {
  for (const std::string& line : play.textlines) add(line);
  for (std::size_t i = 0; i < play.options.size(); ++i) add(play.letters[i] + ") " + play.options[i].text);
}

// Each call closes its text with one blank, which parts it from the next line: "a  b" and then "c"
// give "a b c ", and take() drops the last blank. Blanks before the first word are skipped.
void ShownText::add(std::string_view line) {
  for (const char c : line) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (blank) {
      if (!text_.empty() && text_.back() != ' ') text_ += ' ';
    } else {
      text_ += c;
    }
  }
  if (!text_.empty() && text_.back() != ' ') text_ += ' ';
}

std::string ShownText::take() {
  std::string t = std::move(text_);
  text_.clear();
  if (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

std::string oneBlank(std::string_view s) {
  ShownText t;
  t.add(s);
  return t.take();
}

void TestGame::start() {
  play_ = pagelot::PlayState{};
  pagelot::fillLetters(play_);
  play_.objtable = s_.objtable;
  play_.nextpara = s_.startName;
  source_.rewind();
  pending_ = pagelot::Command::None;
  enter();
}

void TestGame::type(const std::string& typed) {
  std::string field = pagelot::firstField(std::string_view(typed).substr(0, std::min(typed.size(), pagelot::kMaxTypedLine)));
  // While a question is open, the line counts as its answer and reaches neither targets nor
  // commands; an unclear answer leaves the question open.
  if (pending_ != pagelot::Command::None) {
    switch (pagelot::confirmation(field)) {
      case pagelot::Confirmation::Yes:
        if (pending_ == pagelot::Command::Quit) {
          play_.gamestate = 2;
        } else {
          start();
        }
        pending_ = pagelot::Command::None;
        return;
      case pagelot::Confirmation::No:
        pending_ = pagelot::Command::None;
        return;
      case pagelot::Confirmation::Neither:
        shown_.printLine(pagelot::kYesOrNo);
        return;
    }
  }
  const std::string input = adv::toUpper(field);
  const pagelot::InputAnswer answer = pagelot::interpretInput(play_, input);
  switch (answer.kind) {
    case pagelot::InputAnswer::Kind::Target:
      // Looked up before enter() hands play_ on to the next paragraph, as the choice is found in
      // the present play state.
      if (coverage_ != nullptr) {
        if (const pagelot::Choice* c = pagelot::chosenChoice(play_, input)) coverage_->choiceTaken[c->line] = 1;
      }
      play_.nextpara = answer.target;
      enter();
      return;
    case pagelot::InputAnswer::Kind::Message:
      shown_.printLine(answer.message);
      return;
    case pagelot::InputAnswer::Kind::Nothing:
      return;
    case pagelot::InputAnswer::Kind::Command:
      break;
  }
  switch (answer.command) {
    case pagelot::Command::Look:
      play_.nextpara = play_.prevpara;
      enter();
      return;
    case pagelot::Command::Inventory:
      for (const std::string& line : pagelot::inventoryLines(play_.objtable)) shown_.printLine(line);
      return;
    case pagelot::Command::Quit:
    case pagelot::Command::Restart:
      pending_ = answer.command;
      shown_.printLine(pagelot::confirmQuestion(answer.command));
      return;
    default:
      // HELP shows the title screen; SAVE and RESTORE need files and answers of their
      // own and are not played here: the game stays as it is.
      return;
  }
}

Observation TestGame::observe() {
  Observation o;
  o.gamestate = play_.gamestate;
  // After the game has ended, paragraph stays empty while lastEntered can still name a record.
  if (play_.gamestate == 0) o.paragraph = play_.prevpara;
  if (source_.lastRecord() != storycheck::kNone) o.lastEntered = std::string(s_.records[source_.lastRecord()].name);
  o.objtable = play_.objtable;
  o.shown = shown_.take();
  return o;
}

}  // namespace storytests
