// The platform layer: numbered files with 1-based positions, and the name lists' order.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/editor_files.h"
#include "platform/name_model.h"
#include "platform/wrap_button.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

TEST(EditorFilesTest, LinesEndAtLfOrCrLfAndPositionsCountFromOne) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("f.txt").toStdString();
  writeBytes(path, "ab\r\ncd\nlone\rcr\r\nlast");
  EditorFiles files;
  ASSERT_TRUE(files.openInput(1, path));
  struct Step {
    std::int64_t position;
    std::string line;
  };
  const Step steps[] = {{1, "ab"}, {5, "cd"}, {8, "lone\rcr"}, {17, "last"}};
  std::string line;
  for (const Step& s : steps) {
    EXPECT_EQ(files.position(1), s.position);
    ASSERT_TRUE(files.readLine(1, line));
    EXPECT_EQ(line, s.line);
  }
  EXPECT_FALSE(files.readLine(1, line));
  ASSERT_TRUE(files.seek(1, 5));
  ASSERT_TRUE(files.readLine(1, line));
  EXPECT_EQ(line, "cd");
  EXPECT_FALSE(files.readFailed(1));
}

// Lines that straddle the 64 KiB read blocks, one longer than a block, a CR LF split by a
// block's end: every line and position comes out as in a short file, also when a second
// file reuses the first one's buffer, and readRest hands over exactly the unread bytes.
TEST(EditorFilesTest, LinesAcrossReadBlocksAndTheRestInOnePiece) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("f.txt").toStdString();
  std::vector<std::string> lines;
  std::string bytes;
  for (int i = 0; bytes.size() < 65000; ++i) {
    lines.push_back("line " + std::to_string(i));
    bytes += lines.back() + "\r\n";
  }
  lines.push_back(std::string(65535 - bytes.size(), 'x'));  // its CR ends the first block
  bytes += lines.back() + "\r\n";
  lines.push_back(std::string(150000, 'y'));
  bytes += lines.back() + "\n";
  lines.push_back("last");
  bytes += "last";
  writeBytes(path, bytes);

  EditorFiles files;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_TRUE(files.openInput(1, path));
    std::int64_t position = 1;
    std::string line;
    for (const std::string& expected : lines) {
      ASSERT_EQ(files.position(1), position);
      ASSERT_TRUE(files.readLine(1, line));
      ASSERT_EQ(line, expected);
      position = static_cast<std::int64_t>(bytes.find('\n', static_cast<std::size_t>(position - 1))) + 2;
    }
    EXPECT_FALSE(files.readLine(1, line));
    files.close(1);
  }

  ASSERT_TRUE(files.openInput(1, path));
  std::string_view first;
  std::string_view rest;
  ASSERT_TRUE(files.nextLine(1, first));
  EXPECT_EQ(first, "line 0");
  ASSERT_TRUE(files.readRest(1, rest));
  EXPECT_EQ(rest, std::string_view(bytes).substr(8));
  EXPECT_FALSE(files.nextLine(1, first));
  EXPECT_FALSE(files.readFailed(1));
}

TEST(EditorFilesTest, AppendWritesAtTheEndAndOverwritesInPlaceAfterASeek) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("f.txt").toStdString();
  writeBytes(path, "#start\r\n");
  EditorFiles files;
  ASSERT_TRUE(files.openAppend(1, path));
  EXPECT_EQ(files.position(1), 9);
  ASSERT_TRUE(files.writeLine(1, "* Hall"));
  EXPECT_EQ(files.position(1), 17);
  ASSERT_TRUE(files.seek(1, 1));
  ASSERT_TRUE(files.write(1, "%%"));
  files.closeAll();
  EXPECT_FALSE(files.isOpen(1));
  EXPECT_EQ(readBytes(path), "%%tart\r\n* Hall\r\n");
}

TEST(NameModelTest, SortedWithoutRegardToCaseAndLeadingEntriesStayInFront) {
  NameModel model(NameModel::Order::Sorted);
  model.addLeading("(none)");
  for (const char* n : {"b", "B", "a", "(aa)", "b"}) model.add(QString::fromLatin1(n));
  QStringList rows;
  for (int i = 0; i < model.count(); ++i) rows << model.at(i);
  EXPECT_EQ(rows, (QStringList{"(none)", "(aa)", "a", "B", "b", "b"}));
  EXPECT_EQ(model.firstEqual("b"), 4);
  EXPECT_EQ(model.firstEqual("(none)"), 0);
  EXPECT_EQ(model.firstEqual("c"), -1);
  model.removeAt(0);
  EXPECT_EQ(model.firstEqual("(none)"), -1);
  EXPECT_EQ(model.firstEqual("(aa)"), 0);
}

// Names sort as people sort them: numbers by their value, letters without regard to case.
TEST(NameModelTest, NumbersInNamesSortByTheirValue) {
  NameModel model(NameModel::Order::Sorted);
  for (const char* n : {"Para10", "Para2", "para1", "Para02", "Room 9b", "Room 10a", "Para", "2 Bells", "10 Bells"})
    model.add(QString::fromLatin1(n));
  QStringList rows;
  for (int i = 0; i < model.count(); ++i) rows << model.at(i);
  EXPECT_EQ(rows, (QStringList{"2 Bells", "10 Bells", "Para", "para1", "Para02", "Para2", "Para10", "Room 9b",
                               "Room 10a"}));
  EXPECT_EQ(model.firstEqual("Para2"), 5);
}

}  // namespace
}  // namespace scrivano::test

// A sentence typed while a button holds the focus does not press it at every blank; a
// Space on its own, after a pause, still does.
TEST(WrapButtonTest, TheSpacesOfTypingDoNotPressTheButton) {
  scrivano::WrapButton button(QStringLiteral("Test Current Version"));
  int presses = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++presses; });
  QTest::keyClicks(&button, QStringLiteral("the lamp is lit "));
  EXPECT_EQ(presses, 0);
  QTest::qWait(scrivano::WrapButton::kTypingPauseMs + 100);
  QTest::keyClick(&button, Qt::Key_Space);
  EXPECT_EQ(presses, 1);
}
