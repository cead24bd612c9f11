// ludovan: pick a story file and play it in pagelot, in a terminal window.
#include <QApplication>

#include "launcher_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ludovan::LauncherForm form;
  form.show();
  return app.exec();
}
