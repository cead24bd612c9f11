// The game as the web page plays it: pagelot's start-up, engine, commands and saved games
// taken one typed line at a time. Each step tells what is shown, in order, and what the
// game waits for next; the page only draws that. The rules are the kit's own (rules/);
// the story and the save being read are files of the engine's in-memory file system, so
// that pagelot's story reader and save-file code read them as they read files on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play_state.h"
#include "player_input.h"
#include "story_reader.h"

namespace webplay {

// Where the browser keeps the saved games of this story. Names and bytes are
// Windows-1252, the save files pagelot's own.
class SaveStore {
 public:
  virtual ~SaveStore() = default;
  virtual std::vector<std::string> names() = 0;
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // "" when the save is kept, otherwise why not.
  virtual std::string write(const std::string& name, const std::string& bytes) = 0;
};

// One thing shown, in the order pagelot shows it. Texts are Windows-1252.
struct ShownItem {
  enum class Kind {
    Paragraph,  // lines: the text lines as stored; options: the lettered options
    Line,       // lines[0]: a message, ended by a line break
    Question,   // lines[0]: a question; the answer's prompt follows on the same line
    Help,       // lines: the title screen with the command summary
    Listing,    // lines: the names of the saved games
    End,        // lines[0]: kEndWon, kEndLost or kEndQuit
    Restart,    // the game starts again from its start-up
    Refusal,    // lines[0]: why the story cannot be played
  };
  Kind kind;
  std::vector<std::string> lines;
  std::vector<std::string> options;  // option texts; option i is lettered pagelot::kLetters[i]
};

// How a game ended.
inline constexpr const char* kEndWon = "won";
inline constexpr const char* kEndLost = "lost";
inline constexpr const char* kEndQuit = "quit";

// What the next typed line is taken as.
enum class Waiting { Command, Confirmation, SaveName, RestoreName, Nothing };

class WebGame {
 public:
  explicit WebGame(SaveStore& store);

  // Start-up on the story's bytes: the story becomes the engine's story file, is checked
  // as pagelot checks it, and its starting paragraph is shown.
  // Everything the kit says is in the language given (the story's).
  std::vector<ShownItem> load(const std::string& storyBytes, pagelot::Language language = pagelot::Language::En);
  // A line the player typed (UTF-8, as the page has it), taken as pagelot's prompt of
  // the moment takes it.
  std::vector<ShownItem> answer(const std::string& typedUtf8);
  // RESTART without the question: the start-up again, the starting paragraph shown.
  std::vector<ShownItem> restart();
  // A save file the player picked, restored as RESTORE restores one; `name` is its file
  // name, shown in the message. Only while the game waits for a command or has ended.
  std::vector<ShownItem> restoreFile(const std::string& nameUtf8, const std::string& bytes);
  // The save file of the game in progress, as SAVE writes it; nullopt without one.
  std::optional<std::string> saveFile();
  // Whether there is a game in progress to save.
  bool canSave() const;

  Waiting waiting() const { return waiting_; }
  // The prompt of the moment: ">" or the save dialogs' name prompt.
  std::string prompt() const;
  // The options the player can choose now (texts; lettered as pagelot letters them):
  // those of the paragraph shown last, while the game waits for a command.
  std::vector<std::string> choices() const;
  // The names of the objects INVENTORY lists, in the story's order (usable or not).
  std::vector<std::string> carried() const;
  // The game title (the end line's text), "" when the story gives none.
  const std::string& title() const { return title_; }
  // The name a save is offered under: the default SAVE would use.
  std::string saveName() const;
  // Tells this story from any other, for keeping its saves apart in the browser.
  const std::string& storyKey() const { return storyKey_; }
  pagelot::Language language() const { return language_; }

 private:
  class Output;
  friend class Output;

  void startUp(std::vector<ShownItem>& out);
  void enterParagraphs(std::vector<ShownItem>& out);
  void command(const std::string& inputline, std::vector<ShownItem>& out);
  void confirm(const std::string& field, std::vector<ShownItem>& out);
  void saveNamed(const std::string& typed, std::vector<ShownItem>& out);
  void restoreNamed(const std::string& typed, std::vector<ShownItem>& out);
  void restoreFrom(const std::string& bytes, const std::string& shownName, std::vector<ShownItem>& out);
  void failed(int code, std::vector<ShownItem>& out);
  int writeSave(std::string& bytes);  // 0 or errno

  SaveStore& store_;
  pagelot::PlayState play_;
  pagelot::StoryReader reader_;
  std::string savename_;
  std::string title_;
  std::string storyKey_;
  bool loaded_ = false;   // the story file is in place
  bool started_ = false;  // and its start-up passed
  bool broken_ = false;  // the story reader failed: nothing more is shown
  pagelot::Language language_ = pagelot::Language::En;
  Waiting waiting_ = Waiting::Nothing;
  pagelot::Command asking_ = pagelot::Command::None;  // what the question is about
};

// The engine's story file in its in-memory file system.
inline constexpr const char* kStoryPath = "/story.adv";

}  // namespace webplay
