// Starts the Qt application: the folder lock, the rescue of unsaved work, the main window.
#include "window/app.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "window/main_window.h"
#include "platform/folder_session.h"
#include "platform/translations.h"
#include "message_box.h"

namespace scrivano {

namespace {

void tell(const QString& text) {
  std::fprintf(stderr, "scrivano: %s\n", text.toLocal8Bit().constData());
  messageBox(text, Buttons::Ok, kProgramName);
}

}  // namespace

bool takeFolder(FolderLock& lock) {
  const QString here = QDir::toNativeSeparators(QDir::currentPath());
  switch (lock.acquire()) {
    case FolderLock::Result::Taken: break;
    case FolderLock::Result::HeldByAnother:
      tell(QStringLiteral("Another scrivano is already working in the folder %1, and its working file \"%2\" holds "
                          "that editor's unsaved work. Use that editor, or start scrivano in another folder.")
               .arg(here, QLatin1String(kWorkingFile)));
      return false;
    case FolderLock::Result::Failed:
      tell(QStringLiteral("scrivano cannot work in the folder %1: its lock file \"%2\" cannot be made (%3).")
               .arg(here, QLatin1String(kLockFile), QString::fromLocal8Bit(std::strerror(lock.error()))));
      return false;
  }
  int error = 0;
  const QString kept = recoverUnsavedWork(&error);
  if (!kept.isEmpty()) {
    tell(QStringLiteral("The last scrivano in this folder ended without closing. Its unsaved work is kept as the "
                        "story \"%1\" in this folder; open it to go on with that work.")
             .arg(kept));
  } else if (error != 0) {
    // The open dialog would empty the working file: leave it be.
    tell(QStringLiteral("The last scrivano in this folder ended without closing, and its unsaved work in \"%1\" "
                        "could not be kept (%2). scrivano leaves the file as it is and ends.")
             .arg(QLatin1String(kWorkingFile), QString::fromLocal8Bit(std::strerror(error))));
    lock.release();
    return false;
  }
  return true;
}

int runEditor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("scrivano"));
  installTranslations(app);
  const QStringList args = QApplication::arguments();
  const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
  if (shot > 0) {
    if (shot + 1 >= args.size()) {
      std::fputs("scrivano: --screenshot needs a file name\n", stderr);
      return 2;
    }
    WriteitWriteit window;
    window.setUpWindowState();
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(args[shot + 1]);
    if (!saved) std::fprintf(stderr, "scrivano: cannot write %s\n", qPrintable(args[shot + 1]));
    return saved ? 0 : 1;
  }
  if (args.size() > 2) {
    std::fputs("usage: scrivano [STORY]\n       scrivano --compile STORY | --compile-exe STORY | --compile-glulx STORY\n",
               stderr);
    return 2;
  }
  const QString story = args.size() == 2 ? args[1] : QString();

  FolderLock lock;
  if (!takeFolder(lock)) return 1;
  int status = 0;
  {
    WriteitWriteit window;
    if (window.formLoad(story)) {
      window.restorePanes();  // the panes open when the last session ended
      window.show();
      status = QApplication::exec();
    } else {
      std::remove(kWorkingFile);  // it holds only the dialog's "\"
    }
  }
  lock.release();
  return status;
}

}  // namespace scrivano
