// The platform layer: numbered files with 1-based positions, and the name lists' order.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/editor_files.h"
#include "platform/name_model.h"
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

}  // namespace
}  // namespace scrivano::test
