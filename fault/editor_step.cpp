// editor_step: one of the editor's writes as a program of its own, for the fault-injection
// tests. The real window (offscreen) and the real routines; every message box is printed
// (and answered Ok, or Yes), then what came of the step.
//   editor_step store NAME TEXT              the working file in the current folder as it is:
//                                            its names registered as a story load does, NAME
//                                            loaded, given TEXT and stored (SetDownFields)
//   editor_step save STORY NAME TEXT         STORY opened, NAME given TEXT, then Save
//   editor_step saveas STORY NEW NAME TEXT   the same, then Save As with NEW chosen
//   editor_step delete NAME                  the working file as for store: NAME shown and
//                                            deleted with "Delete Paragraph"
//   editor_step gone HOW STORY NAME TEXT     STORY opened, NAME given TEXT, then the story
//                                            taken away (HOW: "removed", "folder" for
//                                            replaced by a folder), then Save
//   editor_step session STORY [NAME TEXT]   the editor as the program starts it (the folder
//                                            taken, the work of a dead editor brought back or
//                                            STORY opened, SIGTERM and SIGHUP caught); NAME
//                                            shown and TEXT typed into it key by key; then
//                                            "ready" and the event loop, until a signal
//   editor_step restart STORY               the same start, then the window told (its
//                                            caption, paragraph and text) and Save
// Just before the step itself it calls access("step-begins"), so that a test can tell the
// step's system calls from those of start-up.
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "open_dialog.h"
#include "platform/folder_session.h"
#include "window/app.h"
#include "window/main_window.h"
#include "platform/help_command.h"
#include "platform/list_ops.h"
#include "message_box.h"
#include "platform/story_text.h"

namespace {

using namespace scrivano;

// Registers the working file's names and titles as a story load does.
void registerWorkingFile(WriteitWriteit& window) {
  std::ifstream in(kWorkingFile, std::ios::binary);
  std::string line, first, last;
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    if (first.empty()) first = line;
    if (line.starts_with("#end")) last = line;
    if (line.starts_with("* ")) {
      window.LoadInPar(window.controls().Headings, fromStory(line.substr(2)));
      window.AddToWrit(fromStory(line.substr(2)), 0);
    }
  }
  if (first.size() > 6) setComboText(window.controls().Starting, fromStory(first.substr(6)));
  if (last.size() > 4) window.controls().Text1->setText(fromStory(last.substr(4)));
}

// Shows the paragraph and gives it the text, as the author would.
void edit(WriteitWriteit& window, const char* name, const char* text) {
  setComboText(window.controls().Headings, QString::fromUtf8(name));
  window.SetUpFields();
  window.setParagraphText(QString::fromUtf8(text));
  window.noteChange();
}

int usage() {
  std::fprintf(stderr, "usage: editor_step store NAME TEXT | delete NAME | save STORY NAME TEXT | saveas STORY NEW NAME TEXT | "
               "gone HOW STORY NAME TEXT | session STORY [NAME TEXT] | restart STORY\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string step = argv[1];
  if (!((step == "store" && argc == 4) || (step == "delete" && argc == 3) || (step == "save" && argc == 5) || (step == "saveas" && argc == 6) ||
        (step == "gone" && argc == 6) || (step == "session" && (argc == 3 || argc == 5)) ||
        (step == "restart" && argc == 3)))
    return usage();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  setMessageAnswerer([](const MessageRequest& r) {
    std::printf("message: %s\n", r.text.toUtf8().constData());
    return r.buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
  });
  setProcessStarter([](const QString&, const QStringList&) { return false; });
  // The one dialog of a Save As chooses NEW.
  const QString chosen = step == "saveas" ? QString::fromUtf8(argv[3]) : QString();
  OpenForm::setModalRunner([chosen](OpenForm& form) {
    if (chosen.isEmpty()) return;
    // Chosen as the author would: the folder in the folder list, the name typed.
    const QFileInfo file(chosen);
    if (chosen.contains(QLatin1Char('/'))) form.setDirPath(file.absolutePath());
    form.controls().Text1->setText(file.fileName());
    form.controls().Command2->click();
  });

  WriteitWriteit window;
  bool ok = false;
  if (step == "session" || step == "restart") {
    FolderLock lock;
    Recovery recovery;
    if (!takeFolder(lock, &recovery)) return 3;
    endOnSignals(window, lock);
    if (!startSession(window, recovery, QString::fromUtf8(argv[2]), false)) return 3;
    if (step == "restart") {
      std::printf("caption: %s\nshown: %s\ntext: %s\n", window.windowTitle().toUtf8().constData(),
                  window.state().SETUPPAR.toUtf8().constData(),
                  window.controls().ParagraphText->toPlainText().toUtf8().constData());
      window.Save();
      std::printf("saved caption: %s\n", window.windowTitle().toUtf8().constData());
      ok = window.state().Compiledflag == 0;
      window.Exit();
      lock.release();
    } else {
      if (argc == 5) {
        window.openParagraph(QString::fromUtf8(argv[3]));
        window.controls().ParagraphText->setFocus();
        window.controls().ParagraphText->moveCursor(QTextCursor::End);
        QTest::keyClicks(window.controls().ParagraphText, QString::fromUtf8(argv[4]));
      }
      std::printf("ready\n");
      std::fflush(stdout);
      const int status = QApplication::exec();
      std::printf("ended %d\n", status);
      lock.release();
      return status;
    }
  } else if (step == "delete") {
    window.setUpWindowState();
    registerWorkingFile(window);
    setComboText(window.controls().Headings, QString::fromUtf8(argv[2]));
    window.SetUpFields();
    (void)::access("step-begins", F_OK);
    window.controls().Remove->click();
    ok = window.Locate(QString::fromUtf8(argv[2])) == -1;
  } else if (step == "store") {
    window.setUpWindowState();
    registerWorkingFile(window);
    edit(window, argv[2], argv[3]);
    (void)::access("step-begins", F_OK);
    ok = window.SetDownFields();
  } else {
    const char* story = step == "gone" ? argv[3] : argv[2];
    if (!window.formLoad(QString::fromUtf8(story))) {
      std::printf("not opened\n");
      return 3;
    }
    window.SetDownFields();  // the paragraph shown after loading, stored as it is
    edit(window, argv[argc - 2], argv[argc - 1]);
    (void)::access("step-begins", F_OK);
    if (step == "gone") {
      std::filesystem::remove(story);
      if (std::strcmp(argv[2], "folder") == 0) std::filesystem::create_directory(story);
      window.Save();
    } else if (step == "save") {
      window.Save();
    } else {
      window.SaveAs();
    }
    ok = window.state().Compiledflag == 0;
  }
  std::printf("%s\n", ok ? "done" : "not done");
  return ok ? 0 : 1;
}
