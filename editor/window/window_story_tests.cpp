// "Compilation > Run Story Tests": the story's tests (STORY.tests beside it) played on the
// working file off the main thread, again after every save and every undo or redo; their
// count in the status bar, their failures in a pane (the pane table's "StoryTests").
#include <QLabel>
#include <QStatusBar>


#include "story_tests/story_tests_runner.h"
#include "story_tests/story_tests_pane.h"
#include "window/editor_state.h"
#include "window/main_window.h"

namespace scrivano {


void WriteitWriteit::buildStoryTests() {
  storyTests_ = new StoryTestsRunner(*doc_, kWorkingFile, this);
  storyTestsStatus_ = new QLabel(this);
  storyTestsStatus_->setObjectName(QStringLiteral("storyTestsStatus"));
  storyTestsStatus_->setContentsMargins(0, 0, 6, 0);
  // Its text ("Tests: 12 passed, 1 failed") is what a screen reader says of it.
  storyTestsStatus_->setAccessibleDescription(QStringLiteral("The story tests, played after every save"));
  statusBar()->setSizeGripEnabled(false);
  statusBar()->setFixedHeight(kStatusBarHeight);
  statusBar()->addPermanentWidget(storyTestsStatus_);
  connect(storyTests_, &StoryTestsRunner::finished, this,
          [this] { storyTestsStatus_->setText(storyTests_->statusText()); });
  connect(storyTests_, &StoryTestsRunner::testsFileNote, this,
          [this](const QString& note) { statusBar()->showMessage(note, 10000); });
  // A rename reaches the tests file at once, and so does its undo (the document tells
  // both as renames).
  connect(doc_, &StoryDocument::namesRenamed, storyTests_, &StoryTestsRunner::followRenames);
  connect(doc_, &StoryDocument::reloaded, this, [this] { rerunStoryTests(); });
  // Accept New Result is a step on the story's stack.
  connect(undo_, &QUndoStack::indexChanged, this, [this] { updateChangedFlag(); });
}

StoryTestsPane* WriteitWriteit::storyTestsPane() const {
  return qobject_cast<StoryTestsPane*>(pane(QStringLiteral("StoryTests")));
}

void WriteitWriteit::rerunStoryTests() {
  storyTests_->setStoryFile(s_.FILENAME);
  storyTests_->run();
}

void WriteitWriteit::onRunStoryTestsClicked() {
  // The tests play the working file, so the fields go there first.
  if (!settle()) return;
  rerunStoryTests();
  showPane(QStringLiteral("StoryTests"));
  if (StoryTestsPane* tests = storyTestsPane()) tests->refresh();
}

}  // namespace scrivano
