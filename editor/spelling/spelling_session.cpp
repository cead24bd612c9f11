// The open story's spelling.
#include "spelling_session.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

#include "dictionary_choice.h"
#include "story_dictionary.h"
#include "story_prose.h"
#include "story_settings.h"
#include "text_codec.h"

namespace spelling {

namespace {

// Holds the open story's dictionary and its own words, and turns the window's questions into
// questions about story bytes. Opening a story empties the words, reads its list and then chooses
// the dictionary; a SpellChecker is built over both only when a dictionary could be opened, so a
// null checker means spelling is off. Texts go in through storyBytesOf(), which keeps positions,
// so the spans that come back fit the window text unchanged. Changes to the words or the
// dictionary end in wordsChanged().
std::string path(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString fromStoryBytes(std::string_view bytes) { return QString::fromStdString(adv::cp1252ToUtf8(bytes)); }

}  // namespace

// Each UTF-16 unit gives exactly one byte, so "a→b" becomes "a?b" and a character stored as a
// surrogate pair takes two bytes. Skipping or widening a character would shift every span after
// it.
std::string storyBytesOf(const QString& text) {
  std::string out(static_cast<std::size_t>(text.size()), '?');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int byte = adv::codePointToCp1252(text[i].unicode());
    if (byte >= 0) out[static_cast<std::size_t>(i)] = static_cast<char>(byte);
  }
  return out;
}

SpellingSession::SpellingSession(QObject* parent) : QObject(parent) {}
SpellingSession::~SpellingSession() = default;

QString SpellingSession::openStory(const QString& storyPath, const std::optional<std::string>& language) {
  storyPath_ = storyPath;
  checker_.reset();
  // Replacing the whole object also drops the ignored words, which no setter clears.
  words_ = StoryWords();
  // Without this, a new story with the same names as the last would look unchanged to
  // setStoryNames(), and its names would stay unknown in the emptied words_.
  names_.clear();
  listed_.clear();
  if (!storyPath.isEmpty()) listed_ = readWordList(wordsPathFor(path(storyPath))).words;
  words_.setListed(listed_);
  return chooseDictionary(language);
}

QString SpellingSession::chooseDictionary(const std::optional<std::string>& language) {
  // The checker holds a reference to the speller, so it goes first.
  checker_.reset();
  speller_.reset();
  problem_.clear();
  const adv::SettingsRead settings = adv::readStorySettings(adv::settingsPathFor(path(storyPath_)));
  const DictionaryChoice choice =
      spelling::chooseDictionary(language, settings.settings, dictionaryFolders(), systemLanguage());
  std::string error = choice.problem;
  if (choice.files) speller_ = Speller::open(*choice.files, error);
  if (speller_)
    checker_ = std::make_unique<SpellChecker>(*speller_, words_);
  else
    problem_ = QCoreApplication::translate("SpellingSession", "Spelling is off: %1.").arg(QString::fromStdString(error));
  emit wordsChanged();
  return problem_;
}

bool SpellingSession::moveStory(const QString& storyPath, QString* error) {
  if (storyPath == storyPath_) return true;
  storyPath_ = storyPath;
  if (listed_.empty() || storyPath.isEmpty()) return true;
  const std::string to = wordsPathFor(path(storyPath));
  const WordListRead there = readWordList(to);
  std::string why;
  // A list that is there but cannot be read is not overwritten. readWordList() adds a problem
  // whenever it clears `readable`, so front() exists.
  if (!there.readable) {
    why = there.problems.front();
  } else {
    std::vector<std::string> all = there.words;
    all.insert(all.end(), listed_.begin(), listed_.end());
    if (writeWordList(to, all, why)) {
      // Taken over only once written; after a failure the known words are as before, though
      // storyPath_ already names the new place.
      listed_ = std::move(all);
      words_.setListed(listed_);
      emit wordsChanged();
      return true;
    }
  }
  if (error != nullptr) *error = QString::fromStdString(why);
  return false;
}

void SpellingSession::setStoryNames(std::vector<std::string> names) {
  // The same story gives its names in the same order: unchanged, nothing is drawn again.
  if (names == names_) return;
  names_ = std::move(names);
  words_.setNames(names_);
  emit wordsChanged();
}

QString SpellingSession::language() const {
  return speller_ ? QString::fromStdString(speller_->language()) : QString();
}

QVector<TextSpan> SpellingSession::misspelled(const QString& text) {
  QVector<TextSpan> out;
  if (!checker_) return out;
  for (const WordSpan& span : checker_->misspelled(storyBytesOf(text)))
    out.push_back({static_cast<int>(span.at), static_cast<int>(span.length)});
  return out;
}

bool SpellingSession::isRight(const QString& word) { return !checker_ || checker_->isRight(storyBytesOf(word)); }

QStringList SpellingSession::suggestions(const QString& word) {
  QStringList out;
  if (!checker_) return out;
  for (const std::string& guess : checker_->suggestions(storyBytesOf(word))) out << fromStoryBytes(guess);
  return out;
}

bool SpellingSession::addToDictionary(const QString& word, QString* error) {
  if (word.isEmpty()) return true;
  // Known in memory before the file is touched, so a failed write still leaves the word accepted.
  // words_ takes story bytes, while listed_ keeps the UTF-8 that goes to the file.
  words_.addListed(storyBytesOf(word));
  listed_.push_back(word.toStdString());
  bool written = true;
  if (!storyPath_.isEmpty()) {
    // Entries another program added since the story was opened are kept.
    const WordListRead onDisk = readWordList(wordsPathFor(path(storyPath_)));
    std::vector<std::string> all = onDisk.words;
    all.insert(all.end(), listed_.begin(), listed_.end());
    std::string why;
    // An unreadable list stops here before any write and leaves `why` empty, which is how the
    // message below tells the two failures apart.
    written = onDisk.readable && writeWordList(wordsPathFor(path(storyPath_)), all, why);
    if (!written && error != nullptr)
      *error = QString::fromStdString(why.empty() ? onDisk.problems.front() : why);
  }
  emit wordsChanged();
  return written;
}

void SpellingSession::ignore(const QString& word) {
  words_.ignore(storyBytesOf(word));
  emit wordsChanged();
}

}  // namespace spelling
