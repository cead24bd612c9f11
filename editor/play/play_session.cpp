// The play: pagelot's start-up, turns and commands over the story in memory, one typed
// line at a time, and the replay of its inputs on the story's next bytes.
#include "play_session.h"

#include <QCoreApplication>
#include <QString>

#include <array>

#include "model_source.h"
#include "option_wrap.h"
#include "paragraph_play.h"
#include "play_rules.h"
#include "story_lines.h"
#include "text_codec.h"
#include "title_screen.h"
#include "typed_line.h"

namespace playpane {

using pagelot::Command;
using pagelot::InputAnswer;

namespace {

Shown line(std::string_view text) { return Shown{Shown::Kind::Line, {std::string(text)}, {}, {}}; }

// Only the first kMaxTypedLine characters count, and the cut comes before the field is taken.
// play() and replayOne() both go through here, so a replay reads a line just as the first play
// did.
std::string fieldOf(const std::string& typed) {
  return pagelot::firstField(std::string_view(typed).substr(0, pagelot::kMaxTypedLine));
}

// What the rules showed while paragraphs were entered.
class Collect : public pagelot::PlayEvents {
 public:
  Collect(const ModelSource& source, std::vector<Shown>& out) : source_(source), out_(out) {}
  void show(pagelot::PlayState& play) override {
    // A paragraph with neither text nor options adds nothing to the transcript. Its place in path_
    // does not depend on this, since enter() takes the names from the source.
    if (play.textlines.empty() && play.options.empty()) return;
    Shown item{Shown::Kind::Paragraph, play.textlines, {}, source_.current()};
    for (const pagelot::Choice& option : play.options) item.options.push_back(option.text);
    out_.push_back(std::move(item));
  }
  void printLine(std::string_view text) override { out_.push_back(line(text)); }

 private:
  const ModelSource& source_;
  std::vector<Shown>& out_;
};

// The pane's own words in the editor's language, with their places filled from
// Windows-1252 texts, as Windows-1252.
template <typename... Places>
std::string paneSays(const char* text, const Places&... places) {
  const QString words = QCoreApplication::translate("PlayPane", text);
  if constexpr (sizeof...(places) == 0) {
    return adv::utf8ToCp1252(words.toStdString());
  } else {
    // The places go to arg() together, so a typed line that itself contains "%2" is not taken for
    // a place to fill.
    return adv::utf8ToCp1252(words.arg(QString::fromStdString(adv::cp1252ToUtf8(places))...).toStdString());
  }
}

// The answer to SAVE and RESTORE as the translations know it; the check keeps it the
// header's.
constexpr const char* kNoSavesText = QT_TRANSLATE_NOOP("PlayPane", "The play pane keeps no saved games: test the story in pagelot to save and restore.");
// Qt's translation tools collect only literals, so the text has to be written out again here.
// Changing one copy without the other stops the build.
static_assert(std::string_view(kNoSavesText) == kNoSavesHere);

}  // namespace

// The reader's place is kept from move to move, as pagelot's story file stays open.
struct PlaySession::Reader {
  explicit Reader(const storycheck::StoryModel& story) : source(story) {}
  ModelSource source;
};

// Both are defined here because Reader is complete only in this file, and unique_ptr needs the
// complete type to delete it.
PlaySession::PlaySession() = default;
PlaySession::~PlaySession() = default;

void PlaySession::start(std::string_view storyBytes, const std::string& startAt) {
  story_ = std::make_unique<storycheck::StoryModel>();
  refusal_ = storycheck::loadStoryBytes(storyBytes, *story_);
  startAt_ = startAt;
  kept_.clear();
  played_ = 0;
  stop_.reset();
  transcript_.clear();
  fromHere_ = !startAt_.empty();
  startUp();
}

// Puts the game's state back to its beginning but leaves transcript_ alone: a confirmed RESTART
// comes through here too, and what was shown before it must stay. Callers that begin a new
// transcript clear it themselves.
void PlaySession::startUp() {
  play_ = pagelot::PlayState{};
  play_.language = language_;
  pagelot::fillLetters(play_);
  path_.clear();
  shown_.clear();
  asking_ = Command::None;
  waiting_ = Waiting::Nothing;
  reader_.reset();
  // A refused story leaves waiting_ at Nothing and no reader. answer() and replayOne() both turn
  // back on Nothing, so enter() is not reached without a reader.
  if (!refusal_.empty()) {
    transcript_.push_back(Shown{Shown::Kind::Refusal, {refusal_}, {}, {}});
    return;
  }
  reader_ = std::make_unique<Reader>(*story_);
  play_.objtable = story_->objtable;
  // The flag serves one start-up only. In a play begun at Attic, a typed and confirmed RESTART
  // goes to the story's own start, while restart(), back() and replay() set the flag again and
  // return to Attic.
  play_.nextpara = fromHere_ ? startAt_ : story_->startName;
  fromHere_ = false;
  enter();
}

// Enters play_.nextpara, which the caller must have set. One call can pass several paragraphs
// through diverts, so it may add more than one name to path_. A gamestate other than 0 ends the
// play; otherwise prevpara is the paragraph whose prompt now waits.
void PlaySession::enter() {
  Collect events(reader_->source, transcript_);
  pagelot::playParagraph(play_, reader_->source, events);
  for (std::string& name : reader_->source.takeEntered()) path_.push_back(std::move(name));
  if (play_.gamestate != 0) {
    transcript_.push_back(Shown{Shown::Kind::End, {}, {}, {}});
    waiting_ = Waiting::Nothing;
    shown_.clear();
  } else {
    waiting_ = Waiting::Command;
    shown_ = play_.prevpara;
  }
}

// Plays one new line and keeps it. If a replay stopped at input 4 of 6, played_ is 3: the three
// unplayed inputs are dropped, and the new one makes kept_ four long. With the game over or the
// story refused, the line is neither shown nor kept.
std::vector<Shown> PlaySession::answer(const std::string& typed) {
  if (waiting_ == Waiting::Nothing) return {};
  // This index stays valid through the whole input because play() only appends to the transcript,
  // even when it restarts the game.
  const std::size_t before = transcript_.size();
  // A new input takes the place of those a stopped replay kept.
  kept_.resize(played_);
  stop_.reset();
  PlayedInput input;
  input.typed = typed;
  play(typed, &input);
  kept_.push_back(std::move(input));
  ++played_;
  return std::vector<Shown>(transcript_.begin() + static_cast<std::ptrdiff_t>(before), transcript_.end());
}

// Carries out one line and writes into the record what it did this time. A replay passes the kept
// input itself, so its record is brought up to date for the replay after it.
void PlaySession::play(const std::string& typed, PlayedInput* record) {
  transcript_.push_back(Shown{Shown::Kind::Input, {typed}, {}, {}});
  const std::string field = fieldOf(typed);
  if (record != nullptr) {
    // Taken before anything is played, since enter() moves shown_ on to the next paragraph.
    record->at = shown_;
    record->did = PlayedInput::Did::Other;
  }
  // While a question is open the line is only an answer to it: "A" chooses no option here. An
  // answer that is neither yes nor no asks again and leaves waiting_ as it is.
  if (waiting_ == Waiting::Confirmation) {
    switch (pagelot::confirmation(field, language_)) {
      case pagelot::Confirmation::No:
        waiting_ = Waiting::Command;
        break;
      case pagelot::Confirmation::Yes:
        if (asking_ == Command::Restart) {
          transcript_.push_back(Shown{Shown::Kind::Restart, {}, {}, {}});
          startUp();
        } else {
          // Quitting sets 2, apart from the 1 of a won game, which replayOne() tells by its own
          // message.
          play_.gamestate = 2;
          transcript_.push_back(Shown{Shown::Kind::End, {}, {}, {}});
          waiting_ = Waiting::Nothing;
          shown_.clear();
        }
        break;
      case pagelot::Confirmation::Neither:
        transcript_.push_back(Shown{Shown::Kind::Question, {pagelot::yesOrNo(language_)}, {}, {}});
        break;
    }
    return;
  }
  const std::string inputline = adv::toUpper(field);
  const InputAnswer answer = pagelot::interpretInput(play_, inputline);
  switch (answer.kind) {
    case InputAnswer::Kind::Target: {
      // The record is filled before enter(), which replaces the options and links it is compared
      // with.
      if (record != nullptr) {
        record->target = answer.target;
        record->did = PlayedInput::Did::Link;
        // An option letter, unless a usable object of that name took the line first.
        const std::size_t letter = inputline.size() == 1 ? pagelot::kLetters.find(inputline[0]) : std::string::npos;
        // With a usable object called "A", typing "a" follows the object and stays a Link, even if
        // option A leads to the same target. A line that is no letter gives npos, which fails the
        // range test below.
        bool named = false;
        for (const pagelot::Choice& link : play_.links) named = named || adv::toUpper(link.text) == inputline;
        if (!named && letter < play_.options.size() && play_.options[letter].target == answer.target) {
          record->did = PlayedInput::Did::Option;
          record->optionText = play_.options[letter].text;
        }
      }
      play_.nextpara = answer.target;
      enter();
      return;
    }
    case InputAnswer::Kind::Message:
      transcript_.push_back(line(answer.message));
      return;
    case InputAnswer::Kind::Nothing:
      return;
    case InputAnswer::Kind::Command:
      break;
  }
  switch (answer.command) {
    case Command::Save:
    case Command::Restore:
      transcript_.push_back(line(paneSays(kNoSavesText)));
      break;
    case Command::Quit:
    case Command::Restart:
      transcript_.push_back(Shown{Shown::Kind::Question, {pagelot::confirmQuestion(answer.command, language_)}, {}, {}});
      // The next input is a bare yes or no, so the command it confirms has to be remembered.
      asking_ = answer.command;
      waiting_ = Waiting::Confirmation;
      break;
    case Command::Look:
      // The paragraph is entered again from the story, so its lines take effect again.
      play_.nextpara = play_.prevpara;
      if (!play_.nextpara.empty()) enter();
      break;
    case Command::Help: {
      Shown help{Shown::Kind::Help, {}, {}, {}};
      help.lines = pagelot::titleScreenLines(play_.language);
      transcript_.push_back(std::move(help));
      break;
    }
    case Command::Inventory:
      for (const std::string& text : pagelot::inventoryLines(play_.objtable, language_)) transcript_.push_back(line(text));
      break;
    case Command::None:
      break;
  }
}

// Decides first whether the input still does what it did, and only then plays it. On false nothing
// was played: the session stands at the prompt before the input, and `why` holds the reason.
bool PlaySession::replayOne(PlayedInput& input, std::string& why) {
  if (waiting_ == Waiting::Nothing) {
    why = play_.gamestate == 1 ? paneSays(QT_TRANSLATE_NOOP("PlayPane", "the game is won before it")) : paneSays(QT_TRANSLATE_NOOP("PlayPane", "the game is over before it"));
    return false;
  }
  // Commands, lines that only gave a message, and anything typed at an open question are played
  // without a check, as they had no target to lose.
  if (input.did == PlayedInput::Did::Other || waiting_ != Waiting::Command) {
    play(input.typed, &input);
    return true;
  }
  const std::string inputline = adv::toUpper(fieldOf(input.typed));
  const InputAnswer answer = pagelot::interpretInput(play_, inputline);
  // A link need only lead somewhere. If the object now goes to another paragraph the replay
  // follows it, and play() records the new target.
  if (input.did == PlayedInput::Did::Link) {
    if (answer.kind == InputAnswer::Kind::Target) {
      play(input.typed, &input);
      return true;
    }
    why = answer.message == pagelot::message(language_, pagelot::Msg::NoUseHere)
              ? paneSays(QT_TRANSLATE_NOOP("PlayPane", "\"%1\" is of no use in \"%2\" any more"), input.typed, shown_)
              : paneSays(QT_TRANSLATE_NOOP("PlayPane", "\"%1\" is not carried in \"%2\" any more"), input.typed, shown_);
    return false;
  }
  // An option: the same letter while it offers the same option (its text or its target
  // kept), else the option of that text under another letter.
  const std::size_t letter = inputline.size() == 1 ? pagelot::kLetters.find(inputline[0]) : std::string::npos;
  // Either half is enough: an option reworded but with its old target still matches, and so does
  // one with its old text and a new target.
  const auto same = [&](const pagelot::Choice& option) {
    return option.text == input.optionText || option.target == input.target;
  };
  if (answer.kind == InputAnswer::Kind::Target && letter < play_.options.size() && same(play_.options[letter])) {
    play(input.typed, &input);
    return true;
  }
  // Here only the text counts, and the first option with that text wins. If the option moved from
  // B to C, the kept input becomes "C", so inputs() and later replays use the new letter.
  for (std::size_t i = 0; i < play_.options.size(); ++i) {
    if (play_.options[i].text == input.optionText) {
      input.typed = std::string(1, pagelot::kLetters[i]);
      play(input.typed, &input);
      return true;
    }
  }
  why = paneSays(QT_TRANSLATE_NOOP("PlayPane", "option %1 \"%2\" is no longer offered in \"%3\""), inputline, input.optionText, shown_);
  return false;
}

std::optional<ReplayStop> PlaySession::replay(std::string_view storyBytes) {
  auto story = std::make_unique<storycheck::StoryModel>();
  refusal_ = storycheck::loadStoryBytes(storyBytes, *story);
  // The reader was built on the old model, so it goes before that model is replaced.
  reader_.reset();
  story_ = std::move(story);
  played_ = 0;
  stop_.reset();
  transcript_.clear();
  fromHere_ = !startAt_.empty();
  startUp();
  // kept_ is left whole when the loop stops, which lets a later replay go further. After three
  // inputs played, the stop names step 4. With no inputs kept the result is nullopt even for a
  // refused story; the refusal is then only in the transcript.
  for (PlayedInput& input : kept_) {
    std::string why;
    if (!replayOne(input, why)) {
      stop_ = ReplayStop{played_ + 1, why};
      break;
    }
    ++played_;
  }
  return stop_;
}

// Drops the last played input and any a stopped replay kept beyond it, then replays the rest from
// the start, since no earlier states are stored.
void PlaySession::back() {
  if (played_ == 0 || !story_) return;
  kept_.resize(played_ - 1);
  // A copy, because replay() lets go of the model that holds these bytes.
  const std::string bytes(story_->bytes);
  replay(bytes);
}

void PlaySession::restart() {
  kept_.clear();
  played_ = 0;
  stop_.reset();
  transcript_.clear();
  if (!story_) return;
  fromHere_ = !startAt_.empty();
  startUp();
}

// Keeps the target comparison in replayOne() and the way in working after a rename. play_, shown_
// and path_ keep the old name until the next replay.
void PlaySession::renamed(const std::string& from, const std::string& to) {
  if (startAt_ == from) startAt_ = to;
  for (PlayedInput& input : kept_) {
    if (input.target == from) input.target = to;
    if (input.at == from) input.at = to;
  }
}

std::vector<std::string> PlaySession::inputs() const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < played_; ++i) lines.push_back(kept_[i].typed);
  return lines;
}

std::vector<std::string> PlaySession::options() const {
  std::vector<std::string> texts;
  if (waiting_ != Waiting::Command) return texts;
  for (const pagelot::Choice& option : play_.options) texts.push_back(option.text);
  return texts;
}

std::vector<std::string> PlaySession::carried() const {
  std::vector<std::string> names;
  for (const std::string& entry : play_.objtable) {
    // Objects not carried stay in the table behind a mark. The empty test comes first because
    // front() needs at least one character.
    if (!entry.empty() && entry.front() != adv::kNotCarriedMark) names.push_back(entry);
  }
  return names;
}

std::vector<std::string> plainTranscript(const PlaySession& session) {
  // The first start-up leaves no item of its own in the transcript, so its "[start]" is added
  // here; later ones come from Restart items.
  std::vector<std::string> out{"[start]"};
  std::vector<std::string> rest = plainLines(session.transcript(), 0, session.waiting());
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

std::vector<std::string> plainLines(const std::vector<Shown>& items, std::size_t from, Waiting waiting) {
  std::vector<std::string> out;
  std::string question;  // the answer's prompt follows it on its line
  bool asked = false;
  for (std::size_t k = from; k < items.size(); ++k) {
    const Shown& item = items[k];
    switch (item.kind) {
      case Shown::Kind::Paragraph:
        out.insert(out.end(), item.lines.begin(), item.lines.end());
        out.emplace_back();
        for (std::size_t i = 0; i < item.options.size(); ++i) {
          // As pagelot's screen has it: long options broken onto indented lines.
          std::array<std::string, pagelot::kMaxWrappedLines> wrapped;
          const int n = pagelot::FNWrap(item.options[i], wrapped);
          out.push_back(std::string(1, pagelot::kLetters[i]) + ") " + wrapped[0]);
          for (int j = 1; j < n; ++j) out.push_back(wrapped[static_cast<std::size_t>(j)]);
        }
        break;
      case Shown::Kind::Line:
      case Shown::Kind::Help:
      case Shown::Kind::Refusal:
        out.insert(out.end(), item.lines.begin(), item.lines.end());
        break;
      case Shown::Kind::Question:
        // Held back until the answer is known, so that question and answer share a line: the
        // question, then ">n". Other inputs get an empty line and a ">" line of their own.
        question = item.lines[0];
        asked = true;
        break;
      case Shown::Kind::End:
        out.emplace_back("Press any key to exit.");
        break;
      case Shown::Kind::Restart:
        out.emplace_back("[start]");
        break;
      case Shown::Kind::Input:
        if (asked) {
          out.push_back(question + ">" + item.lines[0]);
          asked = false;
        } else {
          out.emplace_back();
          out.push_back(">" + item.lines[0]);
        }
        break;
    }
  }
  if (waiting == Waiting::Confirmation && asked) {
    out.push_back(question + ">");
  } else if (waiting == Waiting::Command) {
    out.emplace_back();
    out.emplace_back(">");
  }
  return out;
}

}  // namespace playpane
