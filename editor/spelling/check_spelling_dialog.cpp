// The spelling check's walk through the story and its dialog.
#include "check_spelling_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <unordered_map>

#include "message_box.h"
#include "spelling_session.h"
#include "story/paragraph_record.h"
#include "story/story_bytes.h"
#include "story/story_document.h"
#include "text_codec.h"

namespace spelling {

namespace {

QString shown(std::string_view bytes) { return QString::fromStdString(adv::cp1252ToUtf8(bytes)); }

// The words around the wrong one, for the dialog to show it in its place.
QString contextOf(const SpellingPlace& place) {
  constexpr std::size_t kAround = 40;
  const std::string& text = place.fieldText;
  const std::size_t from = place.at > kAround ? place.at - kAround : 0;
  const std::size_t to = std::min(text.size(), place.at + place.word.size() + kAround);
  QString before = shown(text.substr(from, place.at - from)).toHtmlEscaped();
  QString after = shown(text.substr(place.at + place.word.size(), to - place.at - place.word.size())).toHtmlEscaped();
  if (from > 0) before.prepend(QStringLiteral("..."));
  if (to < text.size()) after.append(QStringLiteral("..."));
  QString out = before + QStringLiteral("<b><u>%1</u></b>").arg(shown(place.word).toHtmlEscaped()) + after;
  // The text's own paragraphs, on the one line the dialog gives the context.
  out.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
  return out;
}

}  // namespace

CheckSpellingDialog::CheckSpellingDialog(SpellingSession& session, scrivano::StoryDocument& document,
                                         SpellingHost& host, QWidget* parent)
    : QDialog(parent), session_(session), document_(document), host_(host) {
  setObjectName(QStringLiteral("checkSpellingDialog"));
  setWindowTitle(QCoreApplication::translate("CheckSpellingDialog", "Check Spelling"));
  auto* grid = new QGridLayout(this);

  auto* wordLabel = new QLabel(QCoreApplication::translate("CheckSpellingDialog", "Not in the dictionary:"), this);
  word_ = new QLabel(this);
  word_->setObjectName(QStringLiteral("unknownWord"));
  word_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont bold = word_->font();
  bold.setBold(true);
  word_->setFont(bold);
  context_ = new QLabel(this);
  context_->setObjectName(QStringLiteral("wordContext"));
  context_->setWordWrap(true);
  context_->setTextFormat(Qt::RichText);
  context_->setMinimumWidth(360);
  auto* changeLabel = new QLabel(QCoreApplication::translate("CheckSpellingDialog", "C&hange to:"), this);
  changeTo_ = new QLineEdit(this);
  changeTo_->setObjectName(QStringLiteral("changeTo"));
  changeLabel->setBuddy(changeTo_);
  auto* guessLabel = new QLabel(QCoreApplication::translate("CheckSpellingDialog", "S&uggestions:"), this);
  suggestions_ = new QListWidget(this);
  suggestions_->setObjectName(QStringLiteral("suggestions"));
  guessLabel->setBuddy(suggestions_);
  suggestions_->setAccessibleName(QCoreApplication::translate("CheckSpellingDialog", "Suggestions"));
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("spellingStatus"));

  const auto button = [this](const char* text, const char* name) {
    auto* b = new QPushButton(QCoreApplication::translate("CheckSpellingDialog", text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  replace_ = button(QT_TRANSLATE_NOOP("CheckSpellingDialog", "&Replace"), "replaceButton");
  replaceAll_ = button(QT_TRANSLATE_NOOP("CheckSpellingDialog", "Replace &All"), "replaceAllButton");
  add_ = button(QT_TRANSLATE_NOOP("CheckSpellingDialog", "A&dd"), "addButton");
  add_->setToolTip(QCoreApplication::translate("CheckSpellingDialog", "Add the word to the story's word list"));
  ignore_ = button(QT_TRANSLATE_NOOP("CheckSpellingDialog", "&Ignore"), "ignoreButton");
  ignore_->setToolTip(QCoreApplication::translate("CheckSpellingDialog", "Take the word as right everywhere in this story until it is closed"));
  skip_ = button(QT_TRANSLATE_NOOP("CheckSpellingDialog", "&Skip"), "skipButton");
  skip_->setToolTip(QCoreApplication::translate("CheckSpellingDialog", "Leave this one as it is and go on"));
  auto* close = button(QT_TRANSLATE_NOOP("CheckSpellingDialog", "Close"), "closeButton");
  replace_->setDefault(true);

  grid->addWidget(wordLabel, 0, 0);
  grid->addWidget(word_, 0, 1);
  grid->addWidget(context_, 1, 0, 1, 2);
  grid->addWidget(changeLabel, 2, 0);
  grid->addWidget(changeTo_, 2, 1);
  grid->addWidget(guessLabel, 3, 0, Qt::AlignTop);
  grid->addWidget(suggestions_, 3, 1);
  auto* buttons = new QVBoxLayout();
  for (QPushButton* b : {replace_, replaceAll_, add_, ignore_, skip_}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(close);
  grid->addLayout(buttons, 0, 2, 5, 1);
  grid->addWidget(status_, 4, 0, 1, 2);

  connect(replace_, &QPushButton::clicked, this, &CheckSpellingDialog::replace);
  connect(replaceAll_, &QPushButton::clicked, this, &CheckSpellingDialog::replaceAll);
  connect(add_, &QPushButton::clicked, this, &CheckSpellingDialog::add);
  connect(ignore_, &QPushButton::clicked, this, &CheckSpellingDialog::ignore);
  connect(skip_, &QPushButton::clicked, this, &CheckSpellingDialog::skip);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(suggestions_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    if (!text.isEmpty()) changeTo_->setText(text);
  });
  connect(suggestions_, &QListWidget::itemDoubleClicked, this, [this] { replace(); });
  connect(changeTo_, &QLineEdit::textChanged, this, [this](const QString& text) {
    replace_->setEnabled(current_.has_value() && !text.isEmpty());
    replaceAll_->setEnabled(current_.has_value() && !text.isEmpty());
  });
}

bool CheckSpellingDialog::storyBytes(std::string& bytes) {
  return host_.storeShownParagraph() && document_.read(bytes) == 0;
}

void CheckSpellingDialog::start() {
  order_.clear();
  std::string bytes;
  if (storyBytes(bytes))
    for (const scrivano::RecordSpan& span : scrivano::recordsOf(bytes)) order_ << shown(span.name);
  order_.removeDuplicates();
  paragraph_ = 0;
  row_ = -1;
  from_ = 0;
  findNext();
}

void CheckSpellingDialog::findNext() {
  current_.reset();
  std::string bytes;
  SpellChecker* checker = session_.checker();
  if (checker == nullptr || !storyBytes(bytes)) return finish();
  // Each paragraph's record once, by name (the first of a name, as the record search
  // finds it): the walk may pass thousands of paragraphs without a wrong word.
  std::unordered_map<std::string_view, scrivano::RecordSpan> records;
  for (const scrivano::RecordSpan& span : scrivano::recordsOf(bytes)) records.emplace(span.name, span);
  for (; paragraph_ < order_.size(); ++paragraph_, row_ = -1, from_ = 0) {
    const std::string name = adv::utf8ToCp1252(order_[paragraph_].toStdString());
    const auto found = records.find(name);
    if (found == records.end()) continue;
    const scrivano::RecordSpan& span = found->second;
    const scrivano::ParagraphRecord record =
        scrivano::parseRecord(std::string_view(bytes).substr(span.content, span.end - span.content));
    for (; row_ < static_cast<int>(record.options.size()); ++row_, from_ = 0) {
      const std::string& field = row_ < 0 ? record.text : record.options[static_cast<std::size_t>(row_)].text;
      for (const WordSpan& wrong : checker->misspelled(field)) {
        if (wrong.at < from_) continue;
        current_ = SpellingPlace{name, row_, wrong.at, field.substr(wrong.at, wrong.length), field};
        return showPlace(*current_);
      }
    }
  }
  finish();
}

void CheckSpellingDialog::showPlace(const SpellingPlace& place) {
  host_.showPlace(place);
  // Opening the paragraph brings the form forward; the check goes on from here.
  if (isVisible()) {
    raise();
    activateWindow();
  }
  const QString word = shown(place.word);
  word_->setText(word);
  context_->setText(contextOf(place));
  status_->setText(place.row < 0
                       ? QCoreApplication::translate("CheckSpellingDialog", "Paragraph \"%1\", its text (%2)")
                             .arg(shown(place.paragraph), session_.language())
                       : QCoreApplication::translate("CheckSpellingDialog", "Paragraph \"%1\", option %2 (%3)")
                             .arg(shown(place.paragraph), QString::number(place.row + 1), session_.language()));
  suggestions_->clear();
  const QStringList guesses = session_.suggestions(word);
  suggestions_->addItems(guesses);
  changeTo_->setText(guesses.isEmpty() ? word : guesses.first());
  if (!guesses.isEmpty()) suggestions_->setCurrentRow(0);
  for (QPushButton* b : {add_, ignore_, skip_}) b->setEnabled(true);
  changeTo_->setEnabled(true);
  suggestions_->setEnabled(true);
  replace_->setEnabled(!changeTo_->text().isEmpty());
  replaceAll_->setEnabled(!changeTo_->text().isEmpty());
  changeTo_->setFocus();
  changeTo_->selectAll();
}

void CheckSpellingDialog::finish() {
  current_.reset();
  word_->clear();
  context_->clear();
  suggestions_->clear();
  changeTo_->clear();
  for (QPushButton* b : {replace_, replaceAll_, add_, ignore_, skip_}) b->setEnabled(false);
  changeTo_->setEnabled(false);
  suggestions_->setEnabled(false);
  status_->setText(session_.isOn() ? QCoreApplication::translate("CheckSpellingDialog", "The spelling check is complete.") : session_.problem());
}

void CheckSpellingDialog::replace() {
  if (!current_ || changeTo_->text().isEmpty()) return;
  const QString with = changeTo_->text();
  if (host_.replaceAt(*current_, with)) from_ = current_->at + storyBytesOf(with).size();
  else from_ = current_->at + current_->word.size();
  findNext();
}

void CheckSpellingDialog::replaceAll() {
  if (!current_ || changeTo_->text().isEmpty()) return;
  const QString with = changeTo_->text();
  if (host_.replaceEverywhere(shown(current_->word), with) >= 0) from_ = current_->at + storyBytesOf(with).size();
  else from_ = current_->at + current_->word.size();
  findNext();
}

void CheckSpellingDialog::add() {
  if (!current_) return;
  QString error;
  if (!session_.addToDictionary(shown(current_->word), &error))
    scrivano::messageBox(QCoreApplication::translate("CheckSpellingDialog", "The word is known until the story is closed, but the story's word list could "
                                        "not be written: %1")
                             .arg(error),
                         scrivano::Buttons::Ok, windowTitle(), this);
  findNext();
}

void CheckSpellingDialog::ignore() {
  if (!current_) return;
  session_.ignore(shown(current_->word));
  findNext();
}

void CheckSpellingDialog::skip() {
  if (!current_) return;
  from_ = current_->at + current_->word.size();
  findNext();
}

}  // namespace spelling
