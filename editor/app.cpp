// Starts the Qt application and the main window.
#include "app.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <cstdio>

#include "main_window.h"

namespace scrivano {

int runEditor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("scrivano"));
  const QStringList args = QApplication::arguments();
  WriteitWriteit window;
  const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
  if (shot > 0) {
    if (shot + 1 >= args.size()) {
      std::fputs("scrivano: --screenshot needs a file name\n", stderr);
      return 2;
    }
    window.setUpWindowState();
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(args[shot + 1]);
    if (!saved) std::fprintf(stderr, "scrivano: cannot write %s\n", qPrintable(args[shot + 1]));
    return saved ? 0 : 1;
  }
  if (!window.formLoad()) return 0;
  window.show();
  return QApplication::exec();
}

}  // namespace scrivano
