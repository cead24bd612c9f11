// "File > Story Settings...": the dialog for the settings file beside the story file.
#include <QCoreApplication>
#include "dialog/story_settings_dialog.h"
#include "message_box.h"
#include "spelling/spelling_session.h"
#include "window/main_window.h"

namespace scrivano {

void WriteitWriteit::onStorySettingsClicked() {
  if (s_.FILENAME.isEmpty()) {
    messageBox(QCoreApplication::translate("Messages", "The story has no file yet: save it first."), Buttons::Ok,
               QCoreApplication::translate("Messages", "Story Settings"), this);
    return;
  }
  StorySettingsDialog dialog(s_.FILENAME, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The spelling language may have changed: the underlines follow it at once.
  if (spelling_->storyPath() != s_.FILENAME) return;
  const QString problem = spelling_->chooseDictionary();
  if (!problem.isEmpty()) messageBox(problem, Buttons::Ok, QCoreApplication::translate("Messages", "Check Spelling"), this);
}

}  // namespace scrivano
