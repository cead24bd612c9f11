// A main window in a fresh current directory, with message boxes answered by the test and
// started programs recorded instead of run.
#pragma once

#include <QDir>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "window/main_window.h"
#include "platform/editor_files.h"
#include "platform/help_command.h"
#include "message_box.h"

// QString and QStringList in gtest's messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
  *out << '{';
  for (qsizetype i = 0; i < list.size(); ++i) *out << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
  *out << '}';
}

namespace scrivano::test {

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
// Lines joined with CR LF, each line ended.
std::string crlf(std::initializer_list<std::string> lines);

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The answers the next message boxes get, in order; Ok (or Cancel) once they run out.
  std::deque<Answer> answers;
  std::vector<MessageRequest> asked;
  std::vector<QStringList> started;  // program, then its arguments

  std::unique_ptr<WriteitWriteit> window;
  WindowControls& c() { return window->controls(); }
  EditorState& s() { return window->state(); }

  // A new window, the messages and started programs forgotten.
  void resetWindow();
  // A working file holding these lines, with every record header and target registered as
  // a story load would register them; the start line's paragraph is selected in Starting
  // and the end line's title put in the game title field.
  void loadWorkingFile(std::initializer_list<std::string> lines);
  // Shows a paragraph as selecting it would: its name in the selector (without the change
  // handler's store), then SetUpFields.
  void selectParagraph(const QString& name);

 private:
  QTemporaryDir dir_;
  QString oldDir_;
};

// The texts of a list's entries, in order.
inline QStringList entries(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace scrivano::test
