// Runs of the story's tests in the background, and the changes of the tests file.
#include "story_tests/story_tests_runner.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtConcurrent/QtConcurrentRun>

#include <cstring>
#include <filesystem>

#include "line_file.h"
#include "platform/story_text.h"
#include "story/story_document.h"
#include "whole_file.h"

namespace scrivano {

namespace {

std::shared_ptr<StoryTestsOutcome> play(const std::string& workingFile, const std::string& testsPath) {
  auto outcome = std::make_shared<StoryTestsOutcome>();
  outcome->testsPath = testsPath;
  if (!adv::readWholeFile(testsPath, outcome->testsBytes)) {
    outcome->read = storytests::readStoryTests(testsPath);  // missing, or why it cannot be read
    return outcome;
  }
  outcome->read = storytests::parseStoryTests(outcome->testsBytes, testsPath);
  auto story = std::make_shared<storycheck::StoryModel>();
  outcome->refusal = storycheck::loadStory(workingFile, *story);
  if (!outcome->refusal.empty()) return outcome;
  outcome->report = storytests::runStoryTests(*story, outcome->read.file.tests);
  outcome->story = std::move(story);
  return outcome;
}

// The tests file as it was and as a step leaves it; undo and redo write it whole.
class TestsFileStep : public QUndoCommand {
 public:
  TestsFileStep(StoryTestsRunner& runner, const QString& text, std::string before, std::string after)
      : QUndoCommand(text), runner_(runner), before_(std::move(before)), after_(std::move(after)) {}
  void undo() override { put(before_); }
  void redo() override {
    if (first_) {
      first_ = false;  // made already
      return;
    }
    put(after_);
  }

 private:
  StoryTestsRunner& runner_;
  std::string before_, after_;
  bool first_ = true;
  void put(const std::string& bytes) {
    if (const QString error = runner_.writeTestsFile(bytes); !error.isEmpty()) emit runner_.testsFileNote(error);
  }
};

QString utf8(const std::string& s) { return QString::fromUtf8(s); }

}  // namespace

StoryTestsRunner::StoryTestsRunner(StoryDocument& document, std::string workingFile, QObject* parent)
    : QObject(parent), document_(document), workingFile_(std::move(workingFile)) {
  connect(&watcher_, &QFutureWatcherBase::finished, this, &StoryTestsRunner::ended);
}

StoryTestsRunner::~StoryTestsRunner() { watcher_.waitForFinished(); }

void StoryTestsRunner::setStoryFile(const QString& storyFile) {
  const std::string path = storyFile.isEmpty() ? std::string() : storytests::testsPathFor(storyFile.toStdString());
  if (path == testsPath_) return;
  testsPath_ = path;
  outcome_.reset();
}

QString StoryTestsRunner::testsFile() const { return QString::fromStdString(testsPath_); }

void StoryTestsRunner::run() {
  if (testsPath_.empty()) {
    outcome_.reset();
    emit finished();
    return;
  }
  if (watcher_.isRunning()) {
    again_ = true;
    return;
  }
  // A story without a tests file has nothing to run: no thread is started for it, so
  // opening and saving such a story does no more than it did before story tests.
  std::error_code error;
  if (!std::filesystem::exists(testsPath_, error) && !error) {
    outcome_ = std::make_shared<StoryTestsOutcome>();
    outcome_->testsPath = testsPath_;
    emit finished();
    return;
  }
  start();
}

void StoryTestsRunner::start() {
  again_ = false;
  watcher_.setFuture(QtConcurrent::run(play, workingFile_, testsPath_));
}

void StoryTestsRunner::ended() {
  std::shared_ptr<StoryTestsOutcome> outcome = watcher_.result();
  // A run for a tests file no longer the story's is of no use.
  if (outcome->testsPath == testsPath_) outcome_ = std::move(outcome);
  if (again_) {
    start();
    return;
  }
  emit finished();
}

QString StoryTestsRunner::statusText() const {
  if (testsPath_.empty() || outcome_ == nullptr) return QString();
  const StoryTestsOutcome& o = *outcome_;
  if (!o.read.exists) return QCoreApplication::translate("StoryTests", "Tests: none");
  if (!o.refusal.empty()) return QCoreApplication::translate("StoryTests", "Tests: the story cannot be played");
  const std::size_t failed = o.report.failed + o.read.damagedTests;
  const QString counts = utf8(storytests::countsText(o.report.passed, failed));
  return o.read.damaged() ? QCoreApplication::translate("StoryTests", "Tests: %1 (the tests file has problems)").arg(counts)
                          : QCoreApplication::translate("StoryTests", "Tests: %1").arg(counts);
}

std::vector<StoryTestsEntry> StoryTestsRunner::entries() const {
  std::vector<StoryTestsEntry> list;
  if (outcome_ == nullptr) return list;
  const StoryTestsOutcome& o = *outcome_;
  for (const std::string& p : o.read.problems) list.push_back({utf8(p), QString(), -1});
  if (!o.refusal.empty()) list.push_back({QCoreApplication::translate("StoryTests", "The story cannot be played: %1").arg(fromStory(o.refusal)), {}, -1});
  for (std::size_t i = 0; i < o.report.results.size(); ++i) {
    const storytests::TestResult& r = o.report.results[i];
    if (r.passed) continue;
    // The file's own name, as the story's is: the author knows where it lies.
    const std::string name = std::filesystem::path(o.testsPath).filename().string();
    list.push_back({utf8(storytests::failureLine(name, o.read.file.tests[i], r.failure)),
                    fromStory(r.failure.paragraph), static_cast<int>(i)});
  }
  return list;
}

QString StoryTestsRunner::writeTestsFile(const std::string& bytes) {
  if (testsPath_.empty()) return QCoreApplication::translate("StoryTests", "The story has no tests file.");
  adv::AtomicLineWriter out(testsPath_);
  if (out.open()) out.write(bytes);
  if (!out.commit()) return QCoreApplication::translate("StoryTests", "The tests file \"%1\" could not be written: %2.").arg(testsFile(), utf8(std::strerror(out.error())));
  run();
  return QString();
}

QString StoryTestsRunner::acceptNewResult(int test) {
  if (outcome_ == nullptr || outcome_->story == nullptr || test < 0 ||
      static_cast<std::size_t>(test) >= outcome_->read.file.tests.size())
    return QCoreApplication::translate("StoryTests", "There is no result to accept: run the tests first.");
  // The result shown may be of the story before the edit the running tests are playing.
  if (running()) return QCoreApplication::translate("StoryTests", "The tests are running again; accept once they have ended.");
  const StoryTestsOutcome& o = *outcome_;
  std::string now;
  if (!adv::readWholeFile(o.testsPath, now) || now != o.testsBytes)
    return QCoreApplication::translate("StoryTests", "The tests file changed since the tests ran: run them again first.");
  if (o.read.damaged())
    return QCoreApplication::translate("StoryTests", "The tests file has problems; mend them first (it is not rewritten meanwhile).");
  const storytests::StoryTest& t = o.read.file.tests[static_cast<std::size_t>(test)];
  std::vector<std::string> lines;
  std::string error;
  if (!storytests::acceptedLines(*o.story, o.read.file, t, lines, error)) return utf8(error);
  storytests::TestsFile changed = o.read.file;
  storytests::putTest(changed, t.name, lines);
  const std::string after = storytests::testsText(changed);
  if (const QString failed = writeTestsFile(after); !failed.isEmpty()) return failed;
  document_.undoStack()->push(
      new TestsFileStep(*this, QStringLiteral("Accept New Result of \"%1\"").arg(fromStory(t.name)), o.testsBytes, after));
  return QString();
}

void StoryTestsRunner::followRenames(const QMap<QString, QString>& oldToNew) {
  if (testsPath_.empty()) return;
  storytests::TestsRead read = storytests::readStoryTests(testsPath_);
  if (!read.exists) return;
  std::vector<std::pair<std::string, std::string>> renames;
  for (auto it = oldToNew.begin(); it != oldToNew.end(); ++it) renames.emplace_back(toStory(it.key()), toStory(it.value()));
  if (read.damaged()) {
    emit testsFileNote(QCoreApplication::translate("StoryTests", "The tests file \"%1\" has problems, so the rename was not carried into it.").arg(testsFile()));
    return;
  }
  if (storytests::renameParagraphs(read.file, renames) == 0) return;
  // The lines as they were read, only the renamed values changed: the rest stands as the author wrote it.
  if (const QString error = writeTestsFile(storytests::testsText(read.file)); !error.isEmpty()) emit testsFileNote(error);
}

}  // namespace scrivano
