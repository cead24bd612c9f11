// "Edit > Check Spelling...": the story's wrong words one after another, paragraph by
// paragraph in the order of the file (each paragraph opened in the form as its turn
// comes), with Replace, Replace All, Add, Ignore and Skip.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace scrivano {
class StoryDocument;
}

namespace spelling {

class SpellingSession;

// Where a wrong word stands: the paragraph, the field (the text, or an option's text) and
// the place in the field's text as the record holds it (Windows-1252, CR LF between the
// text's paragraphs).
struct SpellingPlace {
  std::string paragraph;
  int row = -1;  // -1: the text; else the option's row
  std::size_t at = 0;
  std::string word;
  std::string fieldText;
};

// What the dialog asks of the window, which makes every change of the story as a step.
class SpellingHost {
 public:
  virtual ~SpellingHost() = default;
  // The shown paragraph's edits stored, so that the working file holds them; false when
  // they could not be.
  virtual bool storeShownParagraph() = 0;
  // Opens the paragraph in the form and selects the word there.
  virtual void showPlace(const SpellingPlace& place) = 0;
  // The one word replaced, as one step; false when it was not.
  virtual bool replaceAt(const SpellingPlace& place, const QString& with) = 0;
  // The word replaced in every paragraph's text and options, as one step; how many.
  virtual int replaceEverywhere(const QString& word, const QString& with) = 0;
};

class CheckSpellingDialog : public QDialog {
  Q_OBJECT
 public:
  CheckSpellingDialog(SpellingSession& session, scrivano::StoryDocument& document, SpellingHost& host,
                      QWidget* parent = nullptr);

  // From the story's first paragraph again.
  void start();
  const std::optional<SpellingPlace>& current() const { return current_; }

  QLineEdit* changeTo() const { return changeTo_; }
  QListWidget* suggestionList() const { return suggestions_; }
  QLabel* status() const { return status_; }

  void replace();
  void replaceAll();
  void add();
  void ignore();
  void skip();

 private:
  // The next wrong word from the walk's place on; shows it, or says the check is done.
  void findNext();
  void showPlace(const SpellingPlace& place);
  void finish();
  // The working file as it stands, the shown paragraph's edits in it.
  bool storyBytes(std::string& bytes);

  SpellingSession& session_;
  scrivano::StoryDocument& document_;
  SpellingHost& host_;
  QStringList order_;  // the paragraphs, in the order of the file when the check began
  int paragraph_ = 0;  // the walk: which paragraph, which field (-1 the text), from where
  int row_ = -1;
  std::size_t from_ = 0;
  std::optional<SpellingPlace> current_;

  QLabel* word_ = nullptr;
  QLabel* context_ = nullptr;
  QLabel* status_ = nullptr;
  QLineEdit* changeTo_ = nullptr;
  QListWidget* suggestions_ = nullptr;
  QPushButton* replace_ = nullptr;
  QPushButton* replaceAll_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* ignore_ = nullptr;
  QPushButton* skip_ = nullptr;
};

}  // namespace spelling
