// "File > Story Settings...": the dialog for the settings file beside the story file.
#include "dialog/story_settings_dialog.h"
#include "message_box.h"
#include "window/main_window.h"

namespace scrivano {

void WriteitWriteit::onStorySettingsClicked() {
  if (s_.FILENAME.isEmpty()) {
    messageBox(QStringLiteral("The story has no file yet: save it first."), Buttons::Ok,
               QStringLiteral("Story Settings"), this);
    return;
  }
  StorySettingsDialog dialog(s_.FILENAME, this);
  dialog.exec();
}

}  // namespace scrivano
