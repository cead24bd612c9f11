// "File > Print Edition...": the edition is made from the story file, so unsaved changes
// are offered a save first; then the print dialog.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "window/main_window.h"
#include "message_box.h"
#include "dialog/print_dialog.h"
#include "story_settings.h"

namespace scrivano {

void WriteitWriteit::onPrintEditionClicked() {
  if (s_.Compiledflag == -1 || !QFileInfo(s_.FILENAME).isFile()) {
    const Answer answer = messageBox(
        QCoreApplication::translate("Messages", "The edition is printed from the story file. Save your changes first?"), Buttons::YesNoCancel,
        QCoreApplication::translate("Messages", "Print Edition"), this);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) Save();
    if (!QFileInfo(s_.FILENAME).isFile()) {
      messageBox(QCoreApplication::translate("Messages", "The story has no file yet: save it before printing."), Buttons::Ok,
                 QCoreApplication::translate("Messages", "Print Edition"), this);
      return;
    }
  }
  if (!printChoicesRead_) {
    // The first time, the story's settings give the choices (a damaged file gives none).
    printChoicesRead_ = true;
    const adv::SettingsRead read = adv::readStorySettings(adv::settingsPathFor(QFile::encodeName(s_.FILENAME).toStdString()));
    const auto setting = [&](adv::SettingKey key) { return QString::fromStdString(read.settings.valueOr(key, "")); };
    if (printChoices_.title.isEmpty()) printChoices_.title = setting(adv::kSettingTitle);
    if (printChoices_.author.isEmpty()) printChoices_.author = setting(adv::kSettingAuthor);
    printChoices_.epub = setting(adv::kSettingPrintFormat) == QLatin1String("epub");
    const QString page = setting(adv::kSettingPrintPage);
    printChoices_.pageSize = page == QLatin1String("letter") ? 2 : page == QLatin1String("6x9") ? 1 : 0;
  }
  if (printChoices_.title.isEmpty()) printChoices_.title = c_.Text1->text();
  PrintDialog dialog(s_.FILENAME, printChoices_, this);
  dialog.exec();
}

}  // namespace scrivano
