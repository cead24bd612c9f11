// Starts the Qt application: the folder lock, the rescue of unsaved work, the main window.
#include "window/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "window/main_window.h"
#include "platform/end_signals.h"
#include "platform/folder_session.h"
#include "accessible_combo.h"
#include "translations.h"
#include "message_box.h"

namespace scrivano {

namespace {

// Written to stderr as well as shown in a box. The box has no parent, because takeFolder runs
// before there is a window.
void tell(const QString& text) {
  std::fprintf(stderr, "scrivano: %s\n", text.toLocal8Bit().constData());
  messageBox(text, Buttons::Ok, kProgramName);
}

}  // namespace

// The lock comes first: only its holder may treat a working file as left by a dead editor, since a
// live one's looks the same. On true the lock stays held and the caller releases it; on false it
// is not held.
bool takeFolder(FolderLock& lock, Recovery* recovery) {
  const QString here = QDir::toNativeSeparators(QDir::currentPath());
  switch (lock.acquire()) {
    case FolderLock::Result::Taken: break;
    case FolderLock::Result::HeldByAnother:
      tell(QCoreApplication::translate("Messages", "Another scrivano is already working in the folder %1, and its working file \"%2\" holds "
                          "that editor's unsaved work. Use that editor, or start scrivano in another folder.")
               .arg(here, QLatin1String(kWorkingFile)));
      return false;
    case FolderLock::Result::Failed:
      tell(QCoreApplication::translate("Messages", "scrivano cannot work in the folder %1: its lock file \"%2\" cannot be made (%3).")
               .arg(here, QLatin1String(kLockFile), QString::fromLocal8Bit(std::strerror(lock.error()))));
      return false;
  }
  Recovery found = recoverSession();
  if (found.error != 0) {
    // The open dialog would empty the working file: leave it be.
    tell(QCoreApplication::translate("Messages", "The last scrivano in this folder ended without closing, and its unsaved work in \"%1\" "
                        "could not be kept (%2). scrivano leaves the file as it is and ends.")
             .arg(QLatin1String(kWorkingFile), QString::fromLocal8Bit(std::strerror(found.error))));
    // runEditor returns at once on false without releasing, so the lock is given up here.
    lock.release();
    return false;
  }
  if (found.work.empty()) return true;
  // Both are needed: a caller that wants the work, and a story to bring it back into. Nothing is
  // said in this case, because startSession tells the author once it knows whether bringing back
  // worked.
  if (recovery && !found.story.isEmpty()) {
    *recovery = std::move(found);
    return true;
  }
  tell(QCoreApplication::translate("Messages", "The last scrivano in this folder ended without closing. Its unsaved work is kept as the "
                      "story \"%1\" in this folder; open it to go on with that work.")
           .arg(found.copy));
  return true;
}

// There are three ways through: the work is brought back, or bringing it back fails and the author
// is told of the copy before the open dialog's turn, or there was no such work and formLoad runs
// directly. The window is shown only when one of them gave it a story.
bool startSession(WriteitWriteit& window, const Recovery& recovery, const QString& story, bool remembered) {
  const bool broughtBack = !recovery.work.empty() && window.bringBack(recovery);
  if (!broughtBack && !recovery.work.empty()) {
    window.blankout();  // the window as before the attempt
    tell(QCoreApplication::translate("Messages", "The last scrivano in this folder ended without closing. Its unsaved work is kept as the "
                        "story \"%1\" in this folder; open it to go on with that work.")
             .arg(recovery.copy));
  }
  if (!broughtBack && !window.formLoad(story)) {
    std::remove(kWorkingFile);  // it holds only the dialog's "\"
    return false;
  }
  // Done before show, so that the window first appears with its panes in place.
  if (remembered) window.restorePanes();  // the panes open when the last session ended
  window.show();
  if (broughtBack) {
    const QString name = QFileInfo(recovery.story).fileName();
    // Read after bringBack has set it; it is empty when no paragraph was being shown, and the
    // message then leaves the paragraph out.
    const QString shown = window.state().SETUPPAR;
    const QString what =
        shown.isEmpty()
            ? QCoreApplication::translate("Messages", "The story \"%1\" is open again as it was, with the changes "
                                                      "that were not saved.")
                  .arg(name)
            : QCoreApplication::translate("Messages", "The story \"%1\" is open again as it was, with the changes "
                                                      "that were not saved, and paragraph '%2' as it was being "
                                                      "written.")
                  .arg(name, shown);
    messageBox(QCoreApplication::translate("Messages", "The last scrivano in this folder ended without saving. %1 Save "
                                                       "writes them to the story; a copy of this work is kept as "
                                                       "\"%2\" in this folder.")
                   .arg(what, recovery.copy),
               Buttons::Ok, kProgramName, &window);
  }
  return true;
}

// The handler keeps references to both arguments, so the lock must outlive the window. The
// EndSignals object is the window's child and goes with it.
void endOnSignals(WriteitWriteit& window, FolderLock& lock) {
  auto* caught = new EndSignals(&window);
  QObject::connect(caught, &EndSignals::ended, &window, [&window, &lock](int signal) {
    // This must come before the ways out below: it settles whether the working files stay or go,
    // and both ways rely on that.
    const bool kept = window.endSession();
    // sigabbrev_np gives "TERM" for SIGTERM and null for a number it does not know, hence the
    // second choice.
    std::fprintf(stderr, "scrivano: ended by %s; %s\n", sigabbrev_np(signal) ? sigabbrev_np(signal) : "a signal",
                 kept ? "the unsaved work stays in the working files for the next start to bring back"
                      : "nothing was unsaved");
    // A dialog's own event loop would go on after the window closed: the program ends here,
    // its files as they must be.
    if (QApplication::activeModalWidget() || !window.isVisible()) {
      // _exit runs no destructors and flushes no streams, so both are seen to by hand. A window
      // not yet visible comes here too: exec has not started then, and QApplication::exit would
      // have no loop to end.
      lock.release();
      std::fflush(nullptr);
      ::_exit(0);
    }
    // The normal way out: exit(0) makes exec return 0 in runEditor, which then destroys the window
    // and releases the lock.
    window.close();
    QApplication::exit(0);
  });
}

// Returns 0 after a normal session and also when no story was chosen, 1 when the folder could not
// be taken or the picture not written, and 2 for wrong arguments.
int runEditor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("scrivano"));
  installAccessibleComboBoxes();
  // Installed before a window is made, because translate looks a text up at the moment it is
  // called.
  installTranslations(app);
  const QStringList args = QApplication::arguments();
  const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
  // Index 0 is the program's own name and -1 means the option is absent.
  if (shot > 0) {
    if (shot + 1 >= args.size()) {
      std::fputs("scrivano: --screenshot needs a file name\n", stderr);
      return 2;
    }
    // The picture needs no story, so this branch takes no folder lock and calls setUpWindowState
    // in place of formLoad, which would open a dialog.
    WriteitWriteit window;
    window.setUpWindowState();
    window.show();
    // Lets the events that show has queued be handled before the window is grabbed.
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
  Recovery recovery;
  if (!takeFolder(lock, &recovery)) return 1;
  int status = 0;
  {
    // The inner block destroys the window while the folder is still locked, so its last work
    // cannot meet another editor's.
    WriteitWriteit window;
    // Connected before startSession, so that a signal arriving during the open dialog is handled
    // too.
    endOnSignals(window, lock);
    if (startSession(window, recovery, story, true)) status = QApplication::exec();
  }
  lock.release();
  return status;
}

}  // namespace scrivano
