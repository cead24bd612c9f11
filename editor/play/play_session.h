// A play of the story being written, as pagelot plays it: start-up on the story's bytes,
// then one typed line at a time through the kit's play rules, with what pagelot shows for
// each (paragraphs, lettered options, messages, the end), what is carried and the
// paragraphs passed. The inputs are kept, so that the same play can be replayed on the
// story's next bytes; a replay stops at the first input that no longer does what it did.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play_state.h"
#include "player_input.h"
#include "story_model.h"

namespace playpane {

// One thing shown, in the order pagelot shows it. Texts are Windows-1252.
struct Shown {
  enum class Kind {
    Paragraph,  // lines: the text lines as stored; options: the option texts, lettered in order
    Line,       // lines[0]: a message
    Question,   // lines[0]: QUIT's or RESTART's question, answered at the next input
    Help,       // lines: the title screen with the command summary
    End,        // the game is won, lost or quit
    Restart,    // the game starts again from its start-up
    Refusal,    // lines[0]: why the story cannot be played
    Input,      // lines[0]: the line typed at the prompt
  };
  Kind kind = Kind::Line;
  std::vector<std::string> lines;
  std::vector<std::string> options;
  std::string paragraph;  // Paragraph: the name of the record shown
};

// What an input did when it was played, so that a replay can tell whether it still does.
struct PlayedInput {
  std::string typed;  // the line as typed (Windows-1252)
  enum class Did { Other, Option, Link } did = Did::Other;
  std::string optionText;  // Option: the text of the option it chose
  std::string target;      // Option, Link: where it went
  std::string at;          // the paragraph at whose prompt it was typed
};

// Where a replay stopped: the input (counted from 1) and why.
struct ReplayStop {
  std::size_t step = 0;
  std::string why;  // Windows-1252
};

enum class Waiting { Command, Confirmation, Nothing };

// The pane's own answer to SAVE and RESTORE.
inline constexpr std::string_view kNoSavesHere =
    "The play pane keeps no saved games: test the story in pagelot to save and restore.";

class PlaySession {
 public:
  PlaySession();
  ~PlaySession();

  // A new play on these bytes from the start (or, with `startAt`, entering that paragraph
  // first with nothing carried).
  void start(std::string_view storyBytes, const std::string& startAt = {});
  // The story's language, which pagelot's words in the play are in (from the next start).
  void setLanguage(pagelot::Language language) { language_ = language; }
  // A typed line, taken as pagelot's prompt of the moment takes it; what it showed.
  std::vector<Shown> answer(const std::string& typed);
  // The inputs of this play again on new bytes, the same way in (start or startAt).
  // Inputs not replayed last time are tried again, so an undone change gives the play
  // back. nullopt when every input did what it did before.
  std::optional<ReplayStop> replay(std::string_view storyBytes);
  // One input back: the play without its last input.
  void back();
  // The play from its start again, with no inputs.
  void restart();
  // A paragraph renamed in the story: the play's way in and its inputs follow the name.
  void renamed(const std::string& from, const std::string& to);

  // Everything shown since the play began, inputs included.
  const std::vector<Shown>& transcript() const { return transcript_; }
  // Inputs played so far, and all those kept (a stopped replay keeps the rest).
  std::vector<std::string> inputs() const;
  std::size_t playedCount() const { return played_; }
  const std::vector<PlayedInput>& keptInputs() const { return kept_; }
  const std::optional<ReplayStop>& stopped() const { return stop_; }
  const std::string& startAt() const { return startAt_; }

  Waiting waiting() const { return waiting_; }
  // The paragraph at whose prompt the game waits ("" when it waits for none).
  const std::string& shownParagraph() const { return shown_; }
  // The options the player can choose now.
  std::vector<std::string> options() const;
  // The object table's carried entries (flags, beginning with "-", too), in its order.
  std::vector<std::string> carried() const;
  // The paragraphs entered since the start-up, in order (diverts and returns included).
  const std::vector<std::string>& path() const { return path_; }
  int gamestate() const { return play_.gamestate; }

 private:
  void startUp();
  pagelot::Language language_ = pagelot::Language::En;
  void enter();
  void play(const std::string& typed, PlayedInput* record);
  bool replayOne(PlayedInput& input, std::string& why);

  struct Reader;
  std::unique_ptr<storycheck::StoryModel> story_;
  std::unique_ptr<Reader> reader_;
  std::string refusal_;
  pagelot::PlayState play_;
  std::string startAt_;
  bool fromHere_ = false;  // the next start-up enters startAt_
  Waiting waiting_ = Waiting::Nothing;
  pagelot::Command asking_ = pagelot::Command::None;
  std::string shown_;
  std::vector<Shown> transcript_;
  std::vector<std::string> path_;
  std::vector<PlayedInput> kept_;
  std::size_t played_ = 0;
  std::optional<ReplayStop> stop_;
};

// The transcript as pagelot prints it in plain mode after its title screen: each
// start-up as "[start]", paragraphs, "A) " and the option, messages, the prompt ">" with
// the line typed, "Press any key to exit." at the end; and the unanswered prompt last.
std::vector<std::string> plainTranscript(const PlaySession& session);
// The same for the items from `from` on, without the first "[start]".
std::vector<std::string> plainLines(const std::vector<Shown>& items, std::size_t from, Waiting waiting);

}  // namespace playpane
