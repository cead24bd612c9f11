// The story's spelling in the window: the session that follows the open story, the
// underlines of the paragraph text and the option texts, and "Check Spelling...", whose
// replacements are steps of Find and Replace.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "window/main_window.h"
#include "message_box.h"
#include "platform/story_text.h"
#include "spelling/check_spelling_dialog.h"
#include "spelling/spell_line_edit.h"
#include "spelling/spell_text_edit.h"
#include "spelling/spelling_session.h"
#include "spelling/story_prose.h"
#include "story/story_document.h"

namespace scrivano {

namespace {

QString spellingTitle() { return QCoreApplication::translate("Messages", "Check Spelling"); }

}  // namespace

// What the spelling check asks of the window.
class WindowSpellingHost : public QObject, public spelling::SpellingHost {
 public:
  explicit WindowSpellingHost(WriteitWriteit& window) : QObject(&window), window_(window) {}

  bool storeShownParagraph() override { return window_.settle(); }

  void showPlace(const spelling::SpellingPlace& place) override {
    const QString name = fromStory(place.paragraph);
    WindowControls& c = window_.controls();
    const bool inForm = place.row < static_cast<int>(c.OptionBox.size());
    if (!window_.openParagraphField(name, place.row < 0 ? ParagraphField::Text : ParagraphField::OptionText,
                                    inForm ? place.row : -1))
      return;
    if (place.row < 0) {
      // The field shows a line break where the record holds CR LF.
      const std::string_view before = std::string_view(place.fieldText).substr(0, place.at);
      const int at = static_cast<int>(place.at - static_cast<std::size_t>(std::count(before.begin(), before.end(), '\r')));
      QTextCursor cursor(c.ParagraphText->document());
      cursor.setPosition(at);
      cursor.setPosition(at + static_cast<int>(place.word.size()), QTextCursor::KeepAnchor);
      c.ParagraphText->setTextCursor(cursor);
      c.ParagraphText->ensureCursorVisible();
    } else if (inForm) {
      c.OptionBox[static_cast<std::size_t>(place.row)]->setSelection(static_cast<int>(place.at),
                                                                      static_cast<int>(place.word.size()));
    }
  }

  bool replaceAt(const spelling::SpellingPlace& place, const QString& with) override {
    const SearchHit hit{place.paragraph, place.row < 0 ? SearchField::Text : SearchField::Option, place.row, place.at,
                        place.fieldText};
    return window_.replaceInStory(query(fromStory(place.word), place.row < 0, place.row >= 0), with, {hit}) > 0;
  }

  int replaceEverywhere(const QString& word, const QString& with) override {
    return window_.replaceInStory(query(word, true, true), with);
  }

 private:
  // The word as Find and Replace finds it: whole, in this case, in texts and option texts only.
  static SearchQuery query(const QString& word, bool texts, bool options) {
    SearchQuery q;
    q.text = toStory(word);
    q.inTexts = texts;
    q.inOptions = options;
    q.inNames = false;
    q.inObjects = false;
    q.matchCase = true;
    q.wholeWords = true;
    return q;
  }

  WriteitWriteit& window_;
};

void WriteitWriteit::setUpSpelling() {
  spelling_ = new spelling::SpellingSession(this);
  spellingHost_ = new WindowSpellingHost(*this);
  spelling::attachSpelling(c_.ParagraphText, spelling_);
  for (QLineEdit* box : c_.OptionBox)
    if (auto* field = qobject_cast<spelling::SpellLineEdit*>(box)) field->setSession(spelling_);
  spellingNames_ = new QTimer(this);
  spellingNames_->setSingleShot(true);
  spellingNames_->setInterval(300);
  connect(spellingNames_, &QTimer::timeout, this, &WriteitWriteit::spellingTakesNames);
  // Another story: its dictionary is read once the window has shown it, so that opening
  // does not wait for it (a dictionary takes 40 to 130 ms to read); the same story's names
  // a moment after its last change.
  connect(doc_, &StoryDocument::storyChanged, this, [this] {
    if (spelling_->storyPath() == s_.FILENAME) return spellingNames_->start();
    if (spellingFollowPending_) return;
    spellingFollowPending_ = true;
    QTimer::singleShot(0, this, [this] {
      spellingFollowPending_ = false;
      spellingFollowsStory();
    });
  });
}

void WriteitWriteit::spellingFollowsStory() {
  // Another story as a whole: a check of the one before has nothing left to walk.
  if (spellDialog_ != nullptr) spellDialog_->close();
  if (spelling_->storyPath() != s_.FILENAME || !spelling_->isOn()) {
    const bool reopened = spelling_->storyPath() == s_.FILENAME;
    const QString problem = spelling_->openStory(s_.FILENAME);
    // Said once a story, and again only when the author asks for a check.
    if (!problem.isEmpty() && !reopened) messageBox(problem, Buttons::Ok, spellingTitle(), this);
  }
  spellingTakesNames();
}

void WriteitWriteit::spellingTakesNames() {
  spellingNames_->stop();
  std::string held;
  if (doc_->read(held) != 0) return;
  // The paragraph names from the index, the objects from the file.
  std::vector<std::string> names = doc_->names().storyNames();
  std::vector<std::string> objects = spelling::objectNames(held);
  names.insert(names.end(), std::make_move_iterator(objects.begin()), std::make_move_iterator(objects.end()));
  spelling_->setStoryNames(std::move(names));
}

void WriteitWriteit::spellingFollowsSaveAs() {
  QString error;
  if (spelling_->storyPath().isEmpty() || spelling_->moveStory(s_.FILENAME, &error)) return;
  messageBox(QCoreApplication::translate("Messages", "The story's word list could not be written beside \"%1\": %2").arg(s_.FILENAME, error),
             Buttons::Ok, spellingTitle(), this);
}

void WriteitWriteit::onCheckSpelling() {
  if (spelling_->storyPath() != s_.FILENAME || !spelling_->isOn()) spelling_->openStory(s_.FILENAME);
  if (!spelling_->isOn()) {
    messageBox(spelling_->problem(), Buttons::Ok, spellingTitle(), this);
    return;
  }
  if (!settle()) return;
  spellingTakesNames();
  if (spellDialog_ == nullptr)
    spellDialog_ = new spelling::CheckSpellingDialog(*spelling_, *doc_, *spellingHost_, this);
  spellDialog_->show();
  spellDialog_->raise();
  spellDialog_->activateWindow();
  spellDialog_->start();
}

}  // namespace scrivano
