// store_paragraph: the editor's store of one paragraph as a program of its own, for the
// fault-injection tests. In the current directory's working file it registers every name
// as a story load does, loads paragraph NAME into the window's fields (offscreen), gives it
// TEXT and stores it: the real SetDownFields with its compaction. Every message box is
// printed (and answered with its first button); then "stored" or "not stored".
//   store_paragraph NAME TEXT
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "main_window.h"
#include "platform/help_command.h"
#include "platform/list_ops.h"
#include "platform/message_box.h"
#include "platform/story_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: store_paragraph NAME TEXT\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  using namespace scrivano;
  setMessageAnswerer([](const MessageRequest& r) {
    std::printf("message: %s\n", r.text.toUtf8().constData());
    return r.buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
  });
  setProcessStarter([](const QString&, const QStringList&) { return false; });

  WriteitWriteit window;
  window.setUpWindowState();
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

  setComboText(window.controls().Headings, QString::fromUtf8(argv[1]));
  window.SetUpFields();
  window.setParagraphText(QString::fromUtf8(argv[2]));
  // Marks where the store begins, for the tests that kill it at each of its steps.
  (void)::access("store-begins", F_OK);
  const bool stored = window.SetDownFields();
  std::printf("%s\n", stored ? "stored" : "not stored");
  return stored ? 0 : 1;
}
