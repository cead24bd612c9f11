// The findings pane, docked beside the form: the checker's findings on the working file,
// checked again on a worker thread after every change of the story (within a budget of
// states, and it says when that was not enough), each opening the field it is about; and
// for the shown paragraph what leads here and where it leads, the sets of objects carried
// there and its words. It follows the story document and asks the navigator for
// paragraphs.
#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <memory>

#include "findings/findings_model.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace scrivano {

class ParagraphNavigator;
class StoryDocument;

class FindingsPane : public QWidget {
  Q_OBJECT
 public:
  FindingsPane(StoryDocument& story, ParagraphNavigator& navigator, QWidget* parent = nullptr);
  ~FindingsPane() override;

  // Checks the working file again (the document's storyChanged and paragraphShown come
  // here); a check asked for while one runs follows it.
  void recheck();
  // The story and findings of a Check Story just run on the working file: shown until the
  // working file changes.
  void useCheck(std::shared_ptr<const storycheck::StoryModel> story,
                std::shared_ptr<const storycheck::CheckReport> report);
  // The compiled game the checks are for (the Compile entries say which): names only its
  // build refuses are errors then, warnings for pagelot.
  void setTarget(storycheck::BuildTarget target);
  // The states one check may explore.
  void setBudget(std::size_t states) { budget_ = states; }

  // For tests and benches: waits until no check runs or waits; the last result (null
  // before the first); the lists.
  void waitForCheck();
  bool busy() const { return running_ || pending_; }
  const FindingsResult* result() const { return result_.get(); }
  QListWidget* findingsList() const { return findings_; }
  QListWidget* leadsHereList() const { return leadsHere_; }
  QListWidget* leadsToList() const { return leadsTo_; }
  QPlainTextEdit* reachedView() const { return reached_; }
  QLabel* summaryLabel() const { return summary_; }
  QLabel* wordsLabel() const { return words_; }

  // Wide enough for a finding's line to read in two or three lines.
  QSize sizeHint() const override { return {440, 600}; }

 signals:
  // After each check: the counts for the status bar.
  void countsChanged(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  StoryDocument& story_;
  ParagraphNavigator& navigator_;
  QLabel* summary_;
  QListWidget* findings_;
  QLabel* paragraph_;
  QLabel* words_;
  QListWidget* leadsHere_;
  QListWidget* leadsTo_;
  QPlainTextEdit* reached_;
  QLabel* storyCounts_;
  QFutureWatcher<std::shared_ptr<FindingsResult>> watcher_;
  std::shared_ptr<FindingsResult> result_;
  std::size_t budget_ = 200000;
  storycheck::BuildTarget target_ = storycheck::BuildTarget::None;
  bool running_ = false, pending_ = false;
  QString checkedShown_;
  std::shared_ptr<const storycheck::StoryModel> checkedStory_;
  std::shared_ptr<const storycheck::CheckReport> checkedReport_;

  void start();
  void checked();
  void open(const QListWidgetItem* item);
  void announce(QLabel* label);
  void writeForScripts() const;
};

}  // namespace scrivano
