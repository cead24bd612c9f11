// The story's tests for the editor, without any widget: played off the main thread on the
// working file as it stands, their results kept for the window, the tests file following
// renames, and "Accept New Result" as one undo step on the document's stack.
#pragma once

#include <QFutureWatcher>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "story_model.h"
#include "story_tests_file.h"
#include "story_tests_run.h"

namespace scrivano {

class StoryDocument;

// One run: what the tests file held, the story it was played on, and the results.
struct StoryTestsOutcome {
  std::string testsPath;
  std::string testsBytes;  // the file as read
  std::string refusal;     // why the story cannot be played ("" when it can)
  storytests::TestsRead read;
  std::shared_ptr<const storycheck::StoryModel> story;
  storytests::RunReport report;
};

// A failure or a problem as the window lists it.
struct StoryTestsEntry {
  QString text;       // UTF-8 line, as `scrivano --test` prints it
  QString paragraph;  // the paragraph to open ("" for none)
  int test = -1;      // index into the outcome's tests, -1 for a problem of the file
};

class StoryTestsRunner : public QObject {
  Q_OBJECT
 public:
  // `workingFile`: the story as the editor holds it, played by each run.
  StoryTestsRunner(StoryDocument& document, std::string workingFile, QObject* parent = nullptr);
  ~StoryTestsRunner() override;

  // The story's tests file is the one beside this story file; "" for none (an unsaved story).
  void setStoryFile(const QString& storyFile);
  QString testsFile() const;
  // Plays the tests again; a run under way is followed by one more once it ends.
  void run();
  bool running() const { return watcher_.isRunning(); }

  // The last run's results (none before the first run ends).
  const StoryTestsOutcome* outcome() const { return outcome_.get(); }
  // "Tests: 12 passed, 1 failed", "Tests: none" without a tests file, or a word on a
  // damaged file or a story that cannot be played; "" with no story file.
  QString statusText() const;
  std::vector<StoryTestsEntry> entries() const;

  // The failing test's expectations made what the story does now, as an undo step; ""
  // or why not.
  QString acceptNewResult(int test);
  // The tests file's "paragraph:" lines follow the story's renames (and their undoing).
  void followRenames(const QMap<QString, QString>& oldToNew);
  // The tests file replaced by `bytes`; "" or why not. Runs the tests again.
  QString writeTestsFile(const std::string& bytes);

 signals:
  // A run ended: outcome() and statusText() tell its results.
  void finished();
  // The tests file was changed by a rename or a step; `message` tells a change refused
  // (a damaged tests file is left alone).
  void testsFileNote(const QString& message);

 private:
  StoryDocument& document_;
  std::string workingFile_;
  std::string testsPath_;
  QFutureWatcher<std::shared_ptr<StoryTestsOutcome>> watcher_;
  std::shared_ptr<StoryTestsOutcome> outcome_;
  bool again_ = false;

  void start();
  void ended();
};

}  // namespace scrivano
