// The findings pane's widgets, its worker thread and where its rows lead.
#include "findings/findings_pane.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "line_file.h"
#include "platform/story_text.h"
#include "story/paragraph_navigator.h"
#include "story/story_document.h"

namespace scrivano {

namespace {

// The three roles carry a row's FormPlace on its list item: checked() and fill() store them and
// open() reads them back. An item without them has an empty paragraph name, which open() ignores.
constexpr int kParagraphRole = Qt::UserRole;
constexpr int kFieldRole = Qt::UserRole + 1;
constexpr int kRowRole = Qt::UserRole + 2;

// For the result's texts, which are UTF-8. Paragraph names are Windows-1252 and go through
// fromStory and toStory instead.
QString utf8(const std::string& text) { return QString::fromStdString(text); }

// The headings have no Alt+letter: docked, the pane shares the main window, whose form and
// menus hold every letter the headings could take. F8 brings the keyboard to the findings.
QLabel* heading(const QString& text, QWidget* buddy, QVBoxLayout* layout) {
  // The label and its widget are made without a parent; adding them to the pane's layout gives
  // them one. They are added in the order of the calls, which sets the order down the pane.
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  layout->addWidget(label);
  layout->addWidget(buddy);
  return label;
}

// Each item adds itself to the list, which owns it, and clear() deletes the earlier ones, so no
// item pointer may be kept across a check.
void fill(QListWidget* list, const std::vector<LeadRow>& rows, const QString& none) {
  list->clear();
  for (const LeadRow& row : rows) {
    auto* item = new QListWidgetItem(utf8(row.text), list);
    item->setData(kParagraphRole, fromStory(row.place.paragraph));
    item->setData(kFieldRole, static_cast<int>(row.place.field));
    item->setData(kRowRole, row.place.row);
  }
  if (rows.empty()) {
    auto* item = new QListWidgetItem(none, list);
    // Enabled but not selectable: the line is a message, not a lead to choose.
    item->setFlags(Qt::ItemIsEnabled);
  }
}

}  // namespace

// Builds the widgets from top to bottom and connects the signals; no check starts here. The first
// one comes when the pane is shown. The pane goes on using `story` and `navigator`, so both must
// outlive it.
FindingsPane::FindingsPane(StoryDocument& story, ParagraphNavigator& navigator, QWidget* parent)
    : QWidget(parent), story_(story), navigator_(navigator) {
  setObjectName(QStringLiteral("findingsPane"));
  setAccessibleName(QCoreApplication::translate("FindingsPane", "Findings"));
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(QCoreApplication::translate("FindingsPane", "Checking the story..."));
  summary_->setObjectName(QStringLiteral("findingsSummary"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(summary_);
  findings_ = new QListWidget;
  findings_->setObjectName(QStringLiteral("findingsList"));
  findings_->setAccessibleName(QCoreApplication::translate("FindingsPane", "Findings"));
  findings_->setWordWrap(true);
  heading(QCoreApplication::translate("FindingsPane", "Findings"), findings_, layout);
  // setStretchFactor works only on a widget already in the layout, so it has to follow heading(),
  // which adds the list.
  layout->setStretchFactor(findings_, 3);

  paragraph_ = new QLabel;
  paragraph_->setObjectName(QStringLiteral("findingsParagraph"));
  paragraph_->setWordWrap(true);
  layout->addWidget(paragraph_);
  words_ = new QLabel;
  words_->setObjectName(QStringLiteral("findingsWords"));
  words_->setWordWrap(true);
  layout->addWidget(words_);
  leadsHere_ = new QListWidget;
  leadsHere_->setObjectName(QStringLiteral("leadsHereList"));
  leadsHere_->setAccessibleName(QCoreApplication::translate("FindingsPane", "Leads here"));
  leadsHere_->setWordWrap(true);
  heading(QCoreApplication::translate("FindingsPane", "Leads here"), leadsHere_, layout);
  leadsTo_ = new QListWidget;
  leadsTo_->setObjectName(QStringLiteral("leadsToList"));
  leadsTo_->setAccessibleName(QCoreApplication::translate("FindingsPane", "Leads to"));
  leadsTo_->setWordWrap(true);
  heading(QCoreApplication::translate("FindingsPane", "Leads to"), leadsTo_, layout);
  reached_ = new QPlainTextEdit;
  reached_->setObjectName(QStringLiteral("reachedWithView"));
  reached_->setAccessibleName(QCoreApplication::translate("FindingsPane", "Reached with"));
  reached_->setReadOnly(true);
  heading(QCoreApplication::translate("FindingsPane", "Reached with"), reached_, layout);
  storyCounts_ = new QLabel;
  storyCounts_->setObjectName(QStringLiteral("storyCounts"));
  storyCounts_->setWordWrap(true);
  layout->addWidget(storyCounts_);

  // The click serves the mouse, and activation the Enter key.
  for (QListWidget* list : {findings_, leadsHere_, leadsTo_}) {
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { open(item); });
    connect(list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { open(item); });
  }
  // The watcher delivers this in the pane's own thread, so checked() may touch the widgets though
  // the check ran elsewhere.
  connect(&watcher_, &QFutureWatcherBase::finished, this, &FindingsPane::checked);
  // A change of the story always asks for a new check. Showing a paragraph does so only if it is
  // not the one last checked, so showing the same one again costs nothing.
  connect(&story_, &StoryDocument::storyChanged, this, &FindingsPane::recheck);
  connect(&story_, &StoryDocument::paragraphShown, this, [this](const QString& name) {
    if (name != checkedShown_) recheck();
  });
}

// A task started by QtConcurrent::run cannot be cancelled, so a check still under way is waited
// for.
FindingsPane::~FindingsPane() { watcher_.waitForFinished(); }

void FindingsPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // recheck() turned away every request while the pane was hidden, so this one catches up. Qt has
  // marked the widget visible by now, which lets it pass the test there.
  recheck();
}

void FindingsPane::recheck() {
  // A hidden pane checks nothing; showing it checks the story as it is then.
  if (!isVisible()) return;
  // Only one check runs at a time. Requests made meanwhile fold into one flag, so five edits
  // during a check lead to one more check, not five.
  if (running_) {
    pending_ = true;
    return;
  }
  start();
}

// The two belong together: `report` must be the check of `story`. They are kept for later checks
// too, until start() finds that the working file's bytes differ.
void FindingsPane::useCheck(std::shared_ptr<const storycheck::StoryModel> story,
                            std::shared_ptr<const storycheck::CheckReport> report) {
  checkedStory_ = std::move(story);
  checkedReport_ = std::move(report);
  recheck();
}

// With a target other than None, checkForPane makes its own check even when a Check Story of the
// same bytes is at hand.
void FindingsPane::setTarget(storycheck::BuildTarget target) {
  if (target == target_) return;
  target_ = target;
  recheck();
}

void FindingsPane::start() {
  // Cleared first, because the file is read just below: the run starting now covers whatever the
  // waiting request was for.
  pending_ = false;
  FindingsRequest request;
  // Anything but 0 means the read failed. running_ is still false here, so the next request tries
  // again and waitForCheck() does not wait for a check that never began.
  if (story_.read(request.bytes) != 0) {
    summary_->setText(QCoreApplication::translate("FindingsPane", "The working file cannot be read."));
    return;
  }
  // Set before the future is handed over, since checked() ignores a finished signal while this is
  // false.
  running_ = true;
  // Remembered because the form may move on during the check: checked() labels the result with
  // this name, and the paragraphShown handler compares against it.
  checkedShown_ = story_.shownParagraph();
  request.shown = toStory(checkedShown_);
  request.maxStates = budget_;
  request.target = target_;
  // Check Story's findings are of the file it checked: once that has changed they go.
  if (checkedStory_ != nullptr && checkedStory_->bytes != request.bytes) {
    checkedStory_.reset();
    checkedReport_.reset();
  }
  // The request shares ownership, so the worker's model and report stay alive even if useCheck()
  // replaces the pane's own meanwhile.
  request.checkedStory = checkedStory_;
  request.checkedReport = checkedReport_;
  // The request moves into the task, which then shares no changing state with the pane. The result
  // comes back behind a shared pointer, so taking it from the future copies no lists.
  watcher_.setFuture(QtConcurrent::run([request = std::move(request)] {
    return std::make_shared<FindingsResult>(checkForPane(request));
  }));
}

// Takes over a finished check: findings first, then the shown paragraph, then the story's counts.
// It is reached from the watcher's signal or straight from waitForCheck(), and running_ makes sure
// that one check is taken once.
void FindingsPane::checked() {
  if (!running_) return;  // taken already by waitForCheck
  running_ = false;
  result_ = watcher_.result();
  const FindingsResult& r = *result_;
  // Noted before clear() loses it, and set again below if the new list is long enough. It is the
  // row number that is kept, not the finding: row 4 stays current only if there are at least five
  // rows.
  const int current = findings_->currentRow();
  findings_->clear();
  QString counts;
  if (!r.refusal.empty()) {
    summary_->setText(QCoreApplication::translate("FindingsPane", "The story cannot be played: %1").arg(utf8(r.refusal).trimmed()));
    counts = QCoreApplication::translate("FindingsPane", "The story cannot be played");
  } else {
    // "1 warning", "2 warnings": each count with its own word, then the sentence around them.
    const auto count = [](std::size_t n, const char* one, const char* many) {
      return n == 1 ? QCoreApplication::translate("FindingsPane", one)
                    : QCoreApplication::translate("FindingsPane", many).arg(n);
    };
    const QString tallied = count(r.errors, QT_TRANSLATE_NOOP("FindingsPane", "1 error"), QT_TRANSLATE_NOOP("FindingsPane", "%1 errors")) +
                            QStringLiteral(", ") +
                            count(r.warnings, QT_TRANSLATE_NOOP("FindingsPane", "1 warning"), QT_TRANSLATE_NOOP("FindingsPane", "%1 warnings")) +
                            QStringLiteral(", ") +
                            count(r.notes, QT_TRANSLATE_NOOP("FindingsPane", "1 note"), QT_TRANSLATE_NOOP("FindingsPane", "%1 notes"));
    const auto tally = [&tallied](const char* text) { return QCoreApplication::translate("FindingsPane", text).arg(tallied); };
    counts = r.cutShort ? tally(QT_TRANSLATE_NOOP("FindingsPane", "%1 (cut short)")) : tallied;
    QString summary;
    // The sentence depends on whose findings these are and whether the budget was enough. Only a
    // complete check may claim every reachable state.
    if (r.fromCheckStory) {
      summary = r.cutShort ? tally(QT_TRANSLATE_NOOP("FindingsPane", "%1; the findings of Check Story, cut short by its budget."))
                           : tally(QT_TRANSLATE_NOOP("FindingsPane", "%1; the findings of Check Story, every reachable state checked."));
    } else if (r.cutShort) {
      // tally() has filled %1 by now, so this arg() goes to the lowest place left, which is %2.
      summary = tally(QT_TRANSLATE_NOOP("FindingsPane", "%1. Checked within %2 states, not all of them: what cannot happen "
                                                        "is not certain (Compilation > Check Story checks it all)."))
                    .arg(r.budget);
    } else {
      summary = tally(QT_TRANSLATE_NOOP("FindingsPane", "%1; every reachable state checked (%2)."))
                    .arg(r.states);
    }
    if (target_ != storycheck::BuildTarget::None) {
      const char* game = target_ == storycheck::BuildTarget::Z5 ? "Z5" : target_ == storycheck::BuildTarget::Glulx ? "Glulx" : "EXE";
      summary += QLatin1Char(' ') +
                 QCoreApplication::translate("FindingsPane", "Checked for the %1 game, as last compiled: names its build "
                                                             "refuses are errors.")
                     .arg(QLatin1String(game));
    }
    summary_->setText(summary);
    for (const FindingRow& row : r.findings) {
      auto* item = new QListWidgetItem(utf8(row.text), findings_);
      item->setData(kParagraphRole, fromStory(row.place.paragraph));
      item->setData(kFieldRole, static_cast<int>(row.place.field));
      item->setData(kRowRole, row.place.row);
    }
    // This item carries no place, so a click on it opens nothing.
    if (r.findings.empty()) new QListWidgetItem(QCoreApplication::translate("FindingsPane", "Nothing found."), findings_);
    if (current >= 0 && current < findings_->count()) findings_->setCurrentRow(current);
  }
  const QString& shown = checkedShown_;
  // With no record to describe, the lists and the text are emptied, or they would still show the
  // paragraph of the check before.
  if (!r.shownExists) {
    paragraph_->setText(shown.isEmpty() ? QCoreApplication::translate("FindingsPane", "No paragraph shown.")
                                        : QCoreApplication::translate("FindingsPane", "Paragraph \"%1\" has no record yet.").arg(shown));
    words_->clear();
    leadsHere_->clear();
    leadsTo_->clear();
    reached_->clear();
  } else {
    paragraph_->setText(QCoreApplication::translate("FindingsPane", "Paragraph \"%1\"").arg(shown));
    words_->setText(QCoreApplication::translate("FindingsPane", "%1 words here; %2 in the story").arg(r.paragraphWords).arg(r.storyWords));
    fill(leadsHere_, r.leadsHere, QCoreApplication::translate("FindingsPane", "Nothing leads here."));
    fill(leadsTo_, r.leadsTo, QCoreApplication::translate("FindingsPane", "It leads nowhere."));
    QStringList lines;
    for (const std::string& line : r.reachedWith) lines << utf8(line);
    reached_->setPlainText(lines.join(QLatin1Char('\n')));
  }
  storyCounts_->setText(utf8(r.storyCounts));
  // Comes after the summary and the list are filled, since it reads its lines back from those
  // widgets.
  writeForScripts();
  announce(summary_);
  emit countsChanged(counts);
  // Last, so that the finished result is fully shown and reported before the next check begins.
  if (pending_) start();
}

void FindingsPane::writeForScripts() const {
  // For scripts that drive the window under X: the summary and the findings one a line,
  // when SCRIVANO_FINDINGS_LOG names a file.
  const QByteArray file = qgetenv("SCRIVANO_FINDINGS_LOG");
  // With the variable unset or empty, nothing is written.
  if (file.isEmpty()) return;
  std::string lines = summary_->text().toStdString() + '\n';
  // The lines are the items as shown, so a check without findings logs "Nothing found." below the
  // summary, and a refused story logs the summary alone.
  for (int i = 0; i < findings_->count(); ++i) lines += findings_->item(i)->text().toStdString() + '\n';
  adv::AtomicLineWriter out(file.toStdString());
  if (out.open()) out.write(lines);
  out.commit();
}

void FindingsPane::announce(QLabel* label) {
  // Screen readers hear a label's new text when its name changes; the same text again
  // after a check that found the same is not said twice.
  if (label->accessibleName() == label->text()) return;
  // The name is set before the event goes out, so a reader that asks for it in reply gets the new
  // text.
  label->setAccessibleName(label->text());
  QAccessibleEvent event(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

// The item's place decides: an empty name opens nothing, the Name field opens the paragraph as a
// whole, and any other field is opened with its row, which is -1 where the field has none.
void FindingsPane::open(const QListWidgetItem* item) {
  const QString name = item->data(kParagraphRole).toString();
  if (name.isEmpty()) return;
  const auto field = static_cast<ParagraphField>(item->data(kFieldRole).toInt());
  const int row = item->data(kRowRole).toInt();
  if (field == ParagraphField::Name) {
    navigator_.openParagraph(name);
  } else {
    navigator_.openParagraphField(name, field, row);
  }
}

// Returns once no check is running or waiting. With one running and one pending it takes at least
// two rounds, since checked() starts the second when it takes the first.
void FindingsPane::waitForCheck() {
  while (running_ || pending_) {
    watcher_.waitForFinished();
    QEventLoop loop;
    // Waiting for the future does not run the watcher's slots; its finished signal arrives through
    // the event loop, so events are processed here.
    loop.processEvents();
    // If the signal has not come through yet, the result is taken directly. When it does arrive,
    // checked() finds running_ false and returns.
    if (running_ && watcher_.isFinished()) checked();
  }
}

}  // namespace scrivano
