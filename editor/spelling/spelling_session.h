// The spelling of the story open in the editor: its dictionary (chosen by its settings),
// its own words (names, word list, words ignored) and the answers the window's underlines,
// context menus and "Check Spelling..." ask for, in the window's Qt strings.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "speller.h"
#include "story_spelling.h"

namespace spelling {

// A word of a window text: where it begins and its length, in the text's characters.
struct TextSpan {
  int at = 0;
  int length = 0;
  bool operator==(const TextSpan&) const = default;
};

// The story's bytes for a window text, one byte a character (a character the story's set
// cannot hold is "?"), so that places in one are places in the other.
std::string storyBytesOf(const QString& text);

class SpellingSession : public QObject {
  Q_OBJECT
 public:
  explicit SpellingSession(QObject* parent = nullptr);
  ~SpellingSession() override;

  // The spelling of the story at storyPath: the language of its settings (or `language`
  // when given), its word list beside it. Empty, or why spelling is off (no dictionary:
  // the message names the Debian package that brings one).
  QString openStory(const QString& storyPath, const std::optional<std::string>& language = {});
  // The dictionary chosen again, as the story's settings say now (after Story Settings);
  // the story's own words stay. Empty, or why spelling is off.
  QString chooseDictionary(const std::optional<std::string>& language = {});
  // The same story saved under another name (Save As): everything stays, and its word list
  // goes beside the new name too (joined with one already there). False (error saying
  // why) when that list cannot be written.
  bool moveStory(const QString& storyPath, QString* error = nullptr);
  // The story's names (Windows-1252) as they stand now.
  void setStoryNames(std::vector<std::string> names);

  bool isOn() const { return speller_ != nullptr; }
  QString storyPath() const { return storyPath_; }
  QString language() const;  // the dictionary's, "" while spelling is off
  QString problem() const { return problem_; }

  // The wrong words of a window text; none while spelling is off.
  QVector<TextSpan> misspelled(const QString& text);
  bool isRight(const QString& word);
  QStringList suggestions(const QString& word);
  // Checks the whole story's bytes (field by field) with the same rules.
  SpellChecker* checker() { return checker_.get(); }

  // "Add to Story Dictionary": the word joins the list beside the story, written at once.
  // False (error saying why) when the list cannot be written; the word is then known for
  // this session only.
  bool addToDictionary(const QString& word, QString* error = nullptr);
  // "Ignore in This Story": known until another story is opened.
  void ignore(const QString& word);

 signals:
  // The words known, or the language, changed: every underline is to be drawn again.
  void wordsChanged();

 private:
  QString storyPath_;
  QString problem_;
  std::unique_ptr<Speller> speller_;
  StoryWords words_;
  std::unique_ptr<SpellChecker> checker_;
  std::vector<std::string> listed_;  // the word list's entries, UTF-8
  std::vector<std::string> names_;
};

}  // namespace spelling
