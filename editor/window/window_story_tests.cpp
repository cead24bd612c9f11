// "Compilation > Run Story Tests": the story's tests (STORY.tests beside it) played on the
// working file off the main thread, again after every save and every undo or redo; their
// count in the status bar, their failures in a pane (the pane table's "StoryTests").
#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QStatusBar>


#include "message_box.h"
#include "platform/story_text.h"
#include "play/play_pane.h"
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
  storyTestsStatus_->setAccessibleDescription(QCoreApplication::translate("Messages", "The story tests, played after every save"));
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

void WriteitWriteit::onSavePlayAsTestClicked() {
  bool ok = false;
  const QString name = QInputDialog::getText(this, QCoreApplication::translate("Messages", "Save Play as Test"), QCoreApplication::translate("Messages", "&Name of the test:"),
                                             //: The name a new test is offered.
                                             QLineEdit::Normal, QCoreApplication::translate("Messages", "Play"), &ok);
  if (ok) savePlayAsTest(name);
}

bool WriteitWriteit::savePlayAsTest(const QString& name) {
  const auto* play = qobject_cast<const PlayPane*>(pane(QStringLiteral("PlayPane")));
  const auto refuse = [this](const QString& why) {
    messageBox(why, Buttons::Ok, kProgramName, this);
    return false;
  };
  if (play == nullptr || play->session().inputs().empty())
    return refuse(QCoreApplication::translate("Messages", "Play the story in the play pane first (View > Play Pane): its inputs become the test."));
  // A test plays from the story's start.
  if (!play->session().startAt().empty())
    return refuse(QCoreApplication::translate("Messages", "This play began at paragraph '%1' (Play from Here), and a test plays from the start: "
                                 "restart the play to keep it as a test.")
                      .arg(fromStory(play->session().startAt())));
  if (s_.FILENAME.isEmpty()) return refuse(QCoreApplication::translate("Messages", "Save the story first: its tests are kept beside it."));
  if (name.trimmed().isEmpty()) return refuse(QCoreApplication::translate("Messages", "A test needs a name."));
  if (!settle()) return false;
  const std::string testsPath = storytests::testsPathFor(s_.FILENAME.toStdString());
  bool replaced = false;
  const std::string error =
      storytests::savePlayAsTest(kWorkingFile, testsPath, toStory(name), play->session().inputs(), replaced);
  if (!error.empty()) return refuse(fromStory(error));
  statusBar()->showMessage((replaced ? QCoreApplication::translate("Messages", "Test \"%1\" replaced in %2.")
                                     : QCoreApplication::translate("Messages", "Test \"%1\" added in %2."))
                               .arg(name.trimmed(), QFileInfo(QString::fromStdString(testsPath)).fileName()),
                           10000);
  rerunStoryTests();
  return true;
}

}  // namespace scrivano
