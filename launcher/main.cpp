// ludovan: pick a story file and play it in pagelot, in a terminal window.
#include <QApplication>

#include "accessible_combo.h"
#include "command_parser.h"
#include "launcher_form.h"
#include "translations.h"

int main(int argc, char** argv) {
  // Answered before the toolkit starts, so that they need no display.
  adv::CommandParser parser("ludovan", "", "Lets you choose a story file and plays it in pagelot, in a terminal window.");
  parser.version();
  if (const auto status = parser.parse(argc, argv, 1)) return *status;
  QApplication app(argc, argv);
  // The Open a Game File dialog, and Qt's buttons, in the system's language, as in the editor.
  scrivano::installTranslations(app);
  scrivano::installAccessibleComboBoxes();
  ludovan::LauncherForm form;
  form.show();
  return app.exec();
}
