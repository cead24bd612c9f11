// "File > Print Edition...": the edition is made from the story file, so unsaved changes
// are offered a save first; then the print dialog.
#include <QFileInfo>
#include <QLineEdit>

#include "window/main_window.h"
#include "message_box.h"
#include "dialog/print_dialog.h"

namespace scrivano {

void WriteitWriteit::onPrintEditionClicked() {
  if (s_.Compiledflag == -1 || !QFileInfo(s_.FILENAME).isFile()) {
    const Answer answer = messageBox(
        QStringLiteral("The edition is printed from the story file. Save your changes first?"), Buttons::YesNoCancel,
        QStringLiteral("Print Edition"), this);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) Save();
    if (!QFileInfo(s_.FILENAME).isFile()) {
      messageBox(QStringLiteral("The story has no file yet: save it before printing."), Buttons::Ok,
                 QStringLiteral("Print Edition"), this);
      return;
    }
  }
  if (printChoices_.title.isEmpty()) printChoices_.title = c_.Text1->text();
  PrintDialog dialog(s_.FILENAME, printChoices_, this);
  dialog.exec();
}

}  // namespace scrivano
