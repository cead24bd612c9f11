// The play pane's widgets over the play session, and its following of the story.
#include "play_pane.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "play_from_here.h"
#include "play_rules.h"
#include "typed_line.h"
#include "platform/story_text.h"
#include "story/paragraph_navigator.h"
#include "story/story_document.h"

namespace scrivano {

namespace {

// The session speaks Windows-1252 bytes and the widgets QString. What comes out of the session
// passes through here, and what goes into it passes through toStory.
QString shownText(const std::string& cp1252) { return fromStory(cp1252); }

// One line of names for a label or a choice; an empty list gives `none`, so that "Carried:" is
// followed by a word and not by a blank.
QString joined(const std::vector<std::string>& names, const QString& none) {
  if (names.empty()) return none;
  QStringList list;
  for (const std::string& name : names) list << shownText(name);
  return list.join(QStringLiteral(", "));
}

// The name goes in twice, under two escapes: percent-encoded in the href, where a quote in it
// cannot end the attribute, and HTML-escaped as the words shown. The inn "A & B" gives href
// "A%20%26%20B" and text "A &amp; B". Both places must be filled by one arg call, since a second
// one would take the "%20" of the first for a place of its own. The linkActivated handlers undo
// the percent encoding.
QString link(const std::string& name) {
  const QString text = shownText(name);
  return QStringLiteral("<a href=\"%1\">%2</a>")
      .arg(QString::fromLatin1(QUrl::toPercentEncoding(text)), text.toHtmlEscaped());
}

}  // namespace

// Builds the controls from top to bottom and connects them, but starts no play: that waits for
// play, playFromHere or a replay that finds started_ false. The option buttons are missing here
// because showOptions makes them as paragraphs need them. The widgets belong to the pane through
// Qt's parent, so nothing here is deleted by hand.
PlayPane::PlayPane(StoryDocument& story, ParagraphNavigator& navigator, QWidget* parent)
    : QWidget(parent), story_(story), navigator_(navigator) {
  setObjectName(QStringLiteral("PlayPane"));
  setAccessibleName(QCoreApplication::translate("PlayPane", "Play pane"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);

  where_ = new QLabel(this);
  where_->setObjectName(QStringLiteral("PlayWhere"));
  where_->setTextFormat(Qt::RichText);
  where_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // Decodes what link() encoded, so the navigator gets the paragraph's name as the window spells
  // it.
  connect(where_, &QLabel::linkActivated, this,
          [this](const QString& href) { navigator_.openParagraph(QUrl::fromPercentEncoding(href.toLatin1())); });
  layout->addWidget(where_);

  notice_ = new QLabel(this);
  notice_->setObjectName(QStringLiteral("PlayNotice"));
  notice_->setWordWrap(true);
  notice_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
  notice_->hide();
  layout->addWidget(notice_);
  // Offered when playFromHere finds no way in, and hidden again by setNotice as soon as the notice
  // is emptied.
  startHere_ = new QPushButton(QCoreApplication::translate("PlayPane", "Start There with Nothing Carried"), this);
  startHere_->setObjectName(QStringLiteral("PlayStartHere"));
  startHere_->hide();
  connect(startHere_, &QPushButton::clicked, this, &PlayPane::startHere);
  layout->addWidget(startHere_);

  auto* arrivalRow = new QHBoxLayout;
  arrivalLabel_ = new QLabel(QCoreApplication::translate("PlayPane", "Arrive carrying:"), this);
  arrivalBox_ = new QComboBox(this);
  arrivalBox_->setObjectName(QStringLiteral("PlayArrival"));
  arrivalBox_->setAccessibleName(QCoreApplication::translate("PlayPane", "Arrive carrying"));
  arrivalLabel_->setBuddy(arrivalBox_);
  // activated comes from the user's choice alone. With currentIndexChanged, the filling and
  // setting of the box inside chooseArrival would call chooseArrival again.
  connect(arrivalBox_, &QComboBox::activated, this, &PlayPane::chooseArrival);
  arrivalRow->addWidget(arrivalLabel_);
  arrivalRow->addWidget(arrivalBox_, 1);
  layout->addLayout(arrivalRow);
  wayToggle_ = new QToolButton(this);
  wayToggle_->setObjectName(QStringLiteral("PlayWayToggle"));
  wayToggle_->setCheckable(true);
  wayToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  wayToggle_->setArrowType(Qt::RightArrow);
  wayInputs_ = new QLabel(this);
  wayInputs_->setObjectName(QStringLiteral("PlayWayInputs"));
  wayInputs_->setWordWrap(true);
  wayInputs_->hide();
  // Opens and closes the list of inputs between redraws; redrawPlay reads the toggle's state, so a
  // way left open stays open after the next move.
  connect(wayToggle_, &QToolButton::toggled, this, [this](bool open) {
    wayToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    wayInputs_->setVisible(open);
  });
  layout->addWidget(wayToggle_);
  layout->addWidget(wayInputs_);

  transcript_ = new QTextBrowser(this);
  transcript_->setObjectName(QStringLiteral("PlayTranscript"));
  transcript_->setAccessibleName(QCoreApplication::translate("PlayPane", "Play transcript"));
  transcript_->setOpenLinks(false);
  // The transcript must be able to take the keyboard, since eventFilter plays option letters typed
  // there.
  transcript_->setFocusPolicy(Qt::StrongFocus);
  QFont mono(QStringLiteral("Monospace"));
  mono.setStyleHint(QFont::TypeWriter);
  transcript_->setFont(mono);
  // pagelot's lines as pagelot shows them: 80 columns, never wrapped again.
  transcript_->setLineWrapMode(QTextEdit::NoWrap);
  // Comes after setFont, because transcriptWidth measures with the transcript's own font.
  transcript_->setMinimumWidth(transcriptWidth());
  transcript_->installEventFilter(this);
  layout->addWidget(transcript_, 1);

  news_ = new QLabel(this);
  news_->setObjectName(QStringLiteral("PlayNews"));
  news_->setAccessibleName(QCoreApplication::translate("PlayPane", "Just shown"));
  news_->setMaximumHeight(0);  // heard, not seen: the transcript shows the same text

  optionArea_ = new QWidget(this);
  optionArea_->setObjectName(QStringLiteral("PlayOptions"));
  optionArea_->setAccessibleName(QCoreApplication::translate("PlayPane", "Options"));
  optionLayout_ = new QVBoxLayout(optionArea_);
  optionLayout_->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(optionArea_);

  auto* lineRow = new QHBoxLayout;
  auto* lineLabel = new QLabel(QCoreApplication::translate("PlayPane", "Type:"), this);
  line_ = new QLineEdit(this);
  line_->setObjectName(QStringLiteral("PlayLine"));
  line_->setAccessibleName(QCoreApplication::translate("PlayPane", "Type at the prompt"));
  //: LOOK, INVENTORY, HELP, RESTART and QUIT are the play's English commands, which always work.
  line_->setToolTip(QCoreApplication::translate("PlayPane", "An option letter, an object's name, LOOK, INVENTORY, HELP, RESTART or QUIT"));
  line_->setMaxLength(static_cast<int>(pagelot::kMaxTypedLine));
  lineLabel->setBuddy(line_);
  connect(line_, &QLineEdit::returnPressed, this, [this] {
    // The text is copied before the line is cleared, and the line is cleared before play, which
    // redraws the pane and may disable the line.
    const QString typed = line_->text();
    line_->clear();
    play(typed);
  });
  lineRow->addWidget(lineLabel);
  lineRow->addWidget(line_, 1);
  layout->addLayout(lineRow);

  carried_ = new QLabel(this);
  carried_->setObjectName(QStringLiteral("PlayCarried"));
  carried_->setWordWrap(true);
  carried_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(carried_);
  path_ = new QLabel(this);
  path_->setObjectName(QStringLiteral("PlayPath"));
  path_->setWordWrap(true);
  path_->setTextFormat(Qt::RichText);
  path_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  connect(path_, &QLabel::linkActivated, this,
          [this](const QString& href) { navigator_.openParagraph(QUrl::fromPercentEncoding(href.toLatin1())); });
  layout->addWidget(path_);

  auto* buttons = new QHBoxLayout;
  backButton_ = new QPushButton(QCoreApplication::translate("PlayPane", "Back"), this);
  backButton_->setObjectName(QStringLiteral("PlayBack"));
  backButton_->setToolTip(QCoreApplication::translate("PlayPane", "One move back"));
  connect(backButton_, &QPushButton::clicked, this, &PlayPane::back);
  restartButton_ = new QPushButton(QCoreApplication::translate("PlayPane", "Restart"), this);
  restartButton_->setObjectName(QStringLiteral("PlayRestart"));
  connect(restartButton_, &QPushButton::clicked, this, &PlayPane::restart);
  follow_ = new QCheckBox(QCoreApplication::translate("PlayPane", "Follow the play"), this);
  follow_->setObjectName(QStringLiteral("PlayFollow"));
  follow_->setToolTip(QCoreApplication::translate("PlayPane", "The form shows the paragraph the play stands at"));
  // Ticking the box brings the form to the play's paragraph at once, not at the next move.
  // setFollowsPlay comes through here too when it changes the state.
  connect(follow_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) follow();
  });
  buttons->addWidget(backButton_);
  buttons->addWidget(restartButton_);
  buttons->addStretch(1);
  buttons->addWidget(follow_);
  layout->addLayout(buttons);

  // The pane's controls have no Alt+letters: the form and the menus use them all. Tab
  // reaches each, and F6 brings the keyboard to the pane.
  if (const QByteArray log = qgetenv("SCRIVANO_PLAY_LOG"); !log.isEmpty()) logPath_ = QString::fromLocal8Bit(log);
  // Connected last, when every widget that these handlers redraw exists.
  connect(&story_, &StoryDocument::namesRenamed, this, &PlayPane::namesRenamed);
  connect(&story_, &StoryDocument::reloaded, this, &PlayPane::storyReloaded);
  connect(&story_, &StoryDocument::storyChanged, this, &PlayPane::storyChanged);
}

// Reads the working file whole. On failure it puts up the notice and returns false; callers then
// return before they touch the session, so the play on screen stays as it was.
bool PlayPane::readStory(std::string& bytes) {
  if (story_.read(bytes) == 0) return true;
  setNotice(QCoreApplication::translate("PlayPane", "The working file cannot be read, so the play cannot go on."));
  return false;
}

// A play from the story's beginning. The read comes first, so a failure leaves the old play and
// its way in alone. The marks of an earlier Play from Here must be gone before redrawPlay, which
// would otherwise fold away the first inputs of the new play.
void PlayPane::startPlay() {
  std::string bytes;
  if (!readStory(bytes)) return;
  fromHere_.clear();
  arrivals_.clear();
  arrivalInputs_ = 0;
  session_.start(bytes);
  started_ = true;
  setNotice({});
  redrawPlay();
}

// Asks waysHere for the ways in, starts the session on the same bytes, and then plays a way or
// says why there is none. The session is started for every verdict, so that where no way is played
// the pane still shows the story from its start under the notice.
void PlayPane::playFromHere(const QString& paragraph) {
  std::string bytes;
  if (paragraph.isEmpty() || !readStory(bytes)) return;
  const playpane::WaysHere ways = playpane::waysHere(bytes, toStory(paragraph));
  fromHere_ = paragraph;
  arrivals_.clear();
  arrivalInputs_ = 0;
  // Without this, the next change to the story would go to startPlay and lose the way in, where a
  // replay keeps it.
  started_ = true;
  session_.start(bytes);
  switch (ways.verdict) {
    case playpane::WaysHere::Verdict::Shown: {
      arrivals_ = ways.arrivals;
      // Reads the story and starts the session again, then plays the first way; it also clears the
      // notice and redraws.
      chooseArrival(0);
      return;
    }
    case playpane::WaysHere::Verdict::PassedOnly:
      for (const std::string& input : ways.passing) session_.answer(input);
      // These inputs now count as the way in: redrawPlay folds them under the toggle and starts
      // the transcript behind them.
      arrivalInputs_ = ways.passing.size();
      setNotice(QCoreApplication::translate("PlayPane", "\"%1\" is passed on the way, but play never stops there: the shortest way through it "
                               "is played.")
                    .arg(paragraph));
      redrawPlay();
      return;
    case playpane::WaysHere::Verdict::Unreachable:
      // Only a complete exploration proves that no way exists. When the budget ran out, the notice
      // claims no more than that none was found among the states explored.
      setNotice(ways.complete ? QCoreApplication::translate("PlayPane", "No player can reach \"%1\".").arg(paragraph)
                              : QCoreApplication::translate("PlayPane", "No way to \"%1\" was found among the first %2 states of the story.")
                                    .arg(paragraph)
                                    .arg(playpane::kFromHereStates));
      startHere_->show();
      redrawPlay();
      return;
    case playpane::WaysHere::Verdict::NoParagraph:
      setNotice(QCoreApplication::translate("PlayPane", "\"%1\" has no record in the story yet: store it first.").arg(paragraph));
      redrawPlay();
      return;
    case playpane::WaysHere::Verdict::Refused:
      redrawPlay();
      return;
  }
}

// Plays one of the ways found by playFromHere, from a fresh start so that nothing of the way
// chosen before remains. Answering the inputs one by one brings the session to the state a player
// would have there, objects included. An index outside arrivals_, such as the -1 of an empty box,
// does nothing.
void PlayPane::chooseArrival(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= arrivals_.size()) return;
  std::string bytes;
  if (!readStory(bytes)) return;
  session_.start(bytes);
  const storycheck::Arrival& arrival = arrivals_[static_cast<std::size_t>(index)];
  for (const std::string& input : arrival.inputs) session_.answer(input);
  // Set once all inputs are answered, so it equals the number played and the transcript begins at
  // the arrival.
  arrivalInputs_ = arrival.inputs.size();
  setNotice({});
  if (arrivalBox_->currentIndex() != index) {
    arrivalBox_->clear();
    arrivalBox_->addItems(arrivalChoices());
    arrivalBox_->setCurrentIndex(index);
  }
  redrawPlay();
}

QStringList PlayPane::arrivalChoices() const {
  QStringList choices;
  // With one way, or none, there is nothing to choose; the empty list makes redrawPlay hide the
  // label and the box.
  if (arrivals_.size() < 2) return choices;
  for (const storycheck::Arrival& arrival : arrivals_) choices << joined(arrival.carried, QCoreApplication::translate("PlayPane", "nothing"));
  return choices;
}

// Starts directly at the paragraph that playFromHere could not reach, without a way in, so
// arrivalInputs_ is 0 and the whole transcript shows.
void PlayPane::startHere() {
  std::string bytes;
  if (fromHere_.isEmpty() || !readStory(bytes)) return;
  arrivals_.clear();
  arrivalInputs_ = 0;
  session_.start(bytes, toStory(fromHere_));
  setNotice({});
  redrawPlay();
}

// Every typed line, option button and option letter ends here. The first of them starts the play
// when none is running. Once the session waits for nothing, input is dropped and the transcript
// stays as it is.
void PlayPane::play(const QString& typed) {
  if (!started_) startPlay();
  if (session_.waiting() == playpane::Waiting::Nothing) return;
  session_.answer(toStory(typed));
  setNotice({});
  redrawPlay();
  follow();
}

// Keeps arrivalInputs_ no larger than the number of inputs played, on which redrawPlay relies.
// With a way of 5 inputs and 7 played, one step back leaves 6 and the way stays 5. At 5 played, a
// step back shortens the way to 4, and the transcript then begins behind the fourth input.
void PlayPane::back() {
  if (session_.playedCount() <= arrivalInputs_ && arrivalInputs_ > 0) arrivalInputs_ = session_.playedCount() - 1;
  session_.back();
  // Catches a step that takes back more than one input.
  if (session_.playedCount() < arrivalInputs_) arrivalInputs_ = session_.playedCount();
  setNotice({});
  redrawPlay();
  follow();
}

// Goes back to the start within the session, without reading the working file again as startPlay
// does. The way in is dropped, since its inputs are no longer played.
void PlayPane::restart() {
  arrivals_.clear();
  arrivalInputs_ = 0;
  session_.restart();
  setNotice({});
  redrawPlay();
  follow();
}

// Option buttons are hidden and kept, not deleted, so a non-empty list does not mean there is an
// option now; visibility decides. Without options the keyboard goes to the line.
void PlayPane::focusPlay() {
  if (!optionButtons_.empty() && optionButtons_.front()->isVisible()) {
    optionButtons_.front()->setFocus(Qt::ShortcutFocusReason);
  } else {
    line_->setFocus(Qt::ShortcutFocusReason);
  }
}

// One column more than the 80 of a line, with the scroll bar, both frame edges and 8 pixels to
// spare. At 8 pixels a letter, the text part is 81 * 8 = 648.
int PlayPane::transcriptWidth() const {
  const QFontMetrics metrics(transcript_->font());
  return metrics.horizontalAdvance(QString(81, QLatin1Char('M'))) + transcript_->verticalScrollBar()->sizeHint().width() +
         2 * transcript_->frameWidth() + 8;
}

bool PlayPane::followsPlay() const { return follow_->isChecked(); }
void PlayPane::setFollowsPlay(bool on) { follow_->setChecked(on); }
// isVisible is also false while the pane itself is closed, so the notice then reads as empty even
// when one is set.
QString PlayPane::notice() const { return notice_->isVisible() ? notice_->text() : QString(); }

void PlayPane::setNotice(const QString& text) {
  notice_->setText(text);
  notice_->setVisible(!text.isEmpty());
  // The start button belongs to the notice that no way was found, so whatever clears the notice
  // takes the button away with it.
  if (text.isEmpty()) startHere_->hide();
}

// The inputs and the play's place are kept through a rename. fromHere_ must change too, as
// startHere starts at it and the way's caption prints it.
void PlayPane::namesRenamed(const QMap<QString, QString>& oldToNew) {
  for (auto it = oldToNew.begin(); it != oldToNew.end(); ++it) {
    session_.renamed(toStory(it.key()), toStory(it.value()));
    if (fromHere_ == it.key()) fromHere_ = it.value();
  }
}

// Only marks are reset here. The old transcript stays on screen until startPlay runs, which play
// and replayPending call on finding started_ false.
void PlayPane::storyReloaded() {
  // Another story: its play begins afresh.
  started_ = false;
  arrivals_.clear();
  arrivalInputs_ = 0;
}

void PlayPane::storyChanged() {
  // Replayed once the change's handlers are done, and once for a burst of changes.
  if (pending_) return;
  pending_ = true;
  // The delay of 0 runs the replay from the event loop, after the current handlers have returned.
  // With the pane as context, Qt drops the call if the pane is destroyed first.
  QTimer::singleShot(0, this, &PlayPane::replayPending);
}

void PlayPane::replayPending() {
  // Two calls can be queued, one by storyChanged and one by showEvent. The first does the work,
  // and the second finds pending_ false and leaves.
  if (!pending_) return;
  pending_ = false;
  // A closed pane plays nothing; it catches up when it is shown again.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  if (!started_) {
    startPlay();
    return;
  }
  std::string bytes;
  if (!readStory(bytes)) return;
  // Plays the kept inputs against the changed story, so the play stays where it was as far as the
  // change allows. A stop names the input at which that failed.
  const std::optional<playpane::ReplayStop> stop = session_.replay(bytes);
  // A way of 5 inputs of which only 3 could be replayed counts 3 from now on; otherwise redrawPlay
  // would reach past the end of the inputs.
  if (session_.playedCount() < arrivalInputs_) arrivalInputs_ = session_.playedCount();
  if (stop) {
    // step counts from 1, hence the - 1 into keptInputs. The places are filled in one call, with
    // the numbers as strings, because the typed text may itself hold something like "%4", which a
    // further arg would replace.
    setNotice(QCoreApplication::translate("PlayPane", "The replay stopped at input %1 of %2 (\"%3\"): %4.")
                  .arg(QString::number(stop->step), QString::number(session_.keptInputs().size()),
                       shownText(session_.keptInputs()[stop->step - 1].typed), shownText(stop->why)));
  } else {
    setNotice({});
  }
  redrawPlay();
}

void PlayPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) {
    // Set by hand, since replayPending does nothing without it; the change that made the play
    // stale has already used up its own mark.
    pending_ = true;
    QTimer::singleShot(0, this, &PlayPane::replayPending);
  }
}

// Brings every widget in line with the session and is called after each change to it. It changes
// nothing in the session, so it may be called again at will. It needs arrivalInputs_ to be no
// larger than the number of inputs.
void PlayPane::redrawPlay() {
  // The way in of a Play from Here stands collapsed above what followed it.
  const std::vector<playpane::Shown>& items = session_.transcript();
  std::size_t from = 0;
  if (arrivalInputs_ > 0) {
    std::size_t inputs = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (items[k].kind != playpane::Shown::Kind::Input) continue;
      // from is the item behind the last input of the way. With arrivalInputs_ 2 and the items
      // text, input, text, input, text, the second input is item 3 and from becomes 4. If the
      // transcript holds fewer inputs, from stays 0 and everything shows.
      if (++inputs == arrivalInputs_) {
        from = k + 1;
        break;
      }
    }
  }
  const std::vector<std::string> lines = playpane::plainLines(items, from, playpane::Waiting::Nothing);
  QString text;
  for (const std::string& line : lines) {
    text += shownText(line) + QLatin1Char('\n');
  }
  // Compared before setPlainText replaces the old text. An empty transcript is the beginning of
  // any text, so the first text of a play counts as added.
  const bool grew = text.startsWith(transcript_->toPlainText()) && text.size() > transcript_->toPlainText().size();
  const QString before = transcript_->toPlainText();
  transcript_->setPlainText(text);
  transcript_->verticalScrollBar()->setValue(transcript_->verticalScrollBar()->maximum());
  if (text != before) {
    // Screen readers hear what was added, as text inserted at the end of the transcript.
    if (grew) {
      QAccessibleTextInsertEvent inserted(transcript_, static_cast<int>(before.size()), text.mid(before.size()));
      QAccessible::updateAccessibility(&inserted);
    } else {
      QAccessibleTextUpdateEvent updated(transcript_, 0, before, text);
      QAccessible::updateAccessibility(&updated);
    }
    // After a move only the new part is read out; after a step back or a restart, where the old
    // text no longer leads, the whole is. An unchanged redraw says nothing.
    announce(grew ? text.mid(before.size()) : text);
  }

  const std::vector<std::string> way = session_.inputs();
  wayToggle_->setVisible(arrivalInputs_ > 0);
  wayInputs_->setVisible(arrivalInputs_ > 0 && wayToggle_->isChecked());
  if (arrivalInputs_ > 0) {
    wayToggle_->setText(arrivalInputs_ == 1
                            ? QCoreApplication::translate("PlayPane", "The way to \"%1\": 1 input").arg(fromHere_)
                            : QCoreApplication::translate("PlayPane", "The way to \"%1\": %2 inputs").arg(fromHere_).arg(arrivalInputs_));
    // The iterator arithmetic is valid only while arrivalInputs_ stays within the inputs, which
    // back and replayPending see to.
    std::vector<std::string> replayed(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(arrivalInputs_));
    wayInputs_->setText(joined(replayed, {}));
  }
  const QStringList choices = arrivalChoices();
  arrivalLabel_->setVisible(!choices.isEmpty());
  arrivalBox_->setVisible(!choices.isEmpty());

  const std::string& at = session_.shownParagraph();
  // With no paragraph shown, the tests go from the special to the general: a win is named first,
  // so that a won game that waits for nothing is not called merely over.
  if (!at.empty()) {
    where_->setText(QCoreApplication::translate("PlayPane", "At %1").arg(link(at)));
  } else if (session_.gamestate() == 1) {
    where_->setText(QCoreApplication::translate("PlayPane", "The game is won."));
  } else if (session_.waiting() == playpane::Waiting::Nothing) {
    where_->setText(QCoreApplication::translate("PlayPane", "The game is over."));
  } else {
    where_->setText(QCoreApplication::translate("PlayPane", "A question waits for its answer."));
  }
  carried_->setText(QCoreApplication::translate("PlayPane", "Carried: %1").arg(joined(session_.carried(), QCoreApplication::translate("PlayPane", "nothing"))));
  QStringList passed;
  // link escapes each name, so the arrows between them are the only markup added here.
  for (const std::string& name : session_.path()) passed << link(name);
  path_->setText(QCoreApplication::translate("PlayPane", "Path: %1").arg(passed.join(QStringLiteral(" &rarr; "))));
  backButton_->setEnabled(session_.playedCount() > 0);
  // Done before showOptions, which may hand the keyboard to the line; Qt gives no focus to a
  // disabled widget.
  line_->setEnabled(session_.waiting() != playpane::Waiting::Nothing);
  showOptions();
  writeLog(text);
  // Sent last, when listeners find all widgets up to date.
  emit playChanged();
}

// Writes the state of the pane after each redraw when SCRIVANO_PLAY_LOG names a file. QSaveFile
// puts the new file in place at commit, so a reader does not meet a half-written one. The text is
// the transcript as shown, without the folded way in.
void PlayPane::writeLog(const QString& text) {
  if (logPath_.isEmpty()) return;
  QSaveFile file(logPath_);
  if (!file.open(QIODevice::WriteOnly)) return;
  QString head = QStringLiteral("at: %1\ncarried: %2\ninputs: %3\nnotice: %4\n--\n")
                     .arg(shownText(session_.shownParagraph()), joined(session_.carried(), {}))
                     .arg(session_.playedCount())
                     .arg(notice());
  file.write((head + text).toUtf8());
  file.commit();
}

// Keeps a row of buttons that grows to the largest number of options met and hides those not
// needed. They are not deleted, because a click leads through play back into this method while the
// clicked button is still sending its signal.
void PlayPane::showOptions() {
  const std::vector<std::string> options = session_.options();
  while (optionButtons_.size() < options.size()) {
    auto* button = new QPushButton(optionArea_);
    button->setObjectName(QStringLiteral("PlayOption%1").arg(optionButtons_.size()));
    button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; }"));
    button->installEventFilter(this);
    // Captured by value: a button keeps its place in the row for good, and with it its letter,
    // while its caption changes from paragraph to paragraph.
    const std::size_t i = optionButtons_.size();
    connect(button, &QPushButton::clicked, this, [this, i] { play(QString(QLatin1Char(pagelot::kLetters[i]))); });
    optionLayout_->addWidget(button);
    optionButtons_.push_back(button);
  }
  bool hadFocus = false;
  for (std::size_t i = 0; i < optionButtons_.size(); ++i) {
    QPushButton* button = optionButtons_[i];
    // Asked before the button is hidden, since hiding takes the focus away.
    hadFocus = hadFocus || button->hasFocus();
    if (i >= options.size()) {
      button->hide();
      continue;
    }
    const QChar letter = QLatin1Char(pagelot::kLetters[i]);
    const QString text = shownText(options[i]);
    // The letter is the key; no "&" mnemonic, which would clash with the pane's own.
    QString caption = text;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    button->setText(QStringLiteral("%1) %2").arg(letter, caption));
    // Uses the text without the doubled "&", which is meant for the button's drawing and not for a
    // screen reader.
    button->setAccessibleName(QCoreApplication::translate("PlayPane", "Option %1: %2").arg(letter, text));
    button->show();
  }
  // The keyboard was on an option of the paragraph just left, so it moves to the first option of
  // the new one, or to the line when there is none.
  if (hadFocus) focusPlay();
}

// Screen readers are told through the name of the news_ label, cut to its first 2000 characters so
// that a long replay is not read out in full.
void PlayPane::announce(const QString& text) {
  news_->setText(text);
  news_->setAccessibleName(text.trimmed().left(2000));
  QAccessibleEvent event(news_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

// Opens the play's paragraph in the form. Nothing happens when the play shows no paragraph, as at
// a question or the end, or when the form already shows it.
void PlayPane::follow() {
  if (!follow_->isChecked()) return;
  const QString at = shownText(session_.shownParagraph());
  if (at.isEmpty() || at == story_.shownParagraph()) return;
  // Remembered before openParagraph, which may move the focus to the form.
  QWidget* focus = focusWidget();
  navigator_.openParagraph(at);
  // The play keeps the keyboard: the form only shows where it stands.
  if (focus != nullptr) {
    window()->activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
  }
}

// Watches the transcript and the option buttons. Letters count in either case through toUpper, but
// only without a modifier key, so Ctrl+C still copies from the transcript. A letter with no option
// behind it goes on to the widget, and one that is played is used up here.
bool PlayPane::eventFilter(QObject* watched, QEvent* event) {
  // An option's letter typed while the transcript or an option button has the focus plays it.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text().toUpper();
    if (key->modifiers() == Qt::NoModifier && typed.size() == 1) {
      const auto letter = pagelot::kLetters.find(static_cast<char>(typed.at(0).toLatin1()));
      if (letter != std::string_view::npos && letter < session_.options().size()) {
        play(typed);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace scrivano
