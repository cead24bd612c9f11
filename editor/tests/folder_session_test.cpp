// One editor per folder, and the rescue of the work an editor that died left behind.
#include <QDir>
#include <QRegularExpression>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "window/app.h"
#include "platform/folder_session.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

using FolderSession = WindowTest;

QStringList recoveredFiles() {
  return QDir::current().entryList({QStringLiteral("wqr-recovered-*.adv")}, QDir::Files);
}

TEST_F(FolderSession, ASecondEditorInTheFolderIsRefusedAndTouchesNothing) {
  FolderLock first;
  ASSERT_EQ(first.acquire(), FolderLock::Result::Taken);
  const std::string work = crlf({"#startHall", "* Hall", "   Unsaved.", "#endQuest"});
  writeBytes(kWorkingFile, work);
  const QStringList before = QDir::current().entryList(QDir::Files);

  FolderLock second;
  EXPECT_FALSE(takeFolder(second));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].text.startsWith("Another scrivano is already working in the folder "));
  EXPECT_EQ(asked[0].title, "scrivano");
  EXPECT_EQ(readBytes(kWorkingFile), work);
  EXPECT_EQ(QDir::current().entryList(QDir::Files), before);

  first.release();
  EXPECT_FALSE(QFile::exists(kLockFile));
}

// An editor killed while it held the folder: the next one starts, and keeps its work.
TEST_F(FolderSession, ADeadEditorBlocksNothingAndItsWorkIsKept) {
  writeBytes(kWorkingFile, crlf({"#startHall", "* Hall", "   Old.", "%% Yard", "   Gone.", "#endQuest", "* Hall",
                                 "   New."}));
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = ::open(kLockFile, O_RDWR | O_CREAT, 0666);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    if (::write(ready[1], "x", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char got = 0;
  ASSERT_EQ(::read(ready[0], &got, 1), 1);
  {
    FolderLock blocked;
    EXPECT_EQ(blocked.acquire(), FolderLock::Result::HeldByAnother);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);

  FolderLock lock;
  ASSERT_TRUE(takeFolder(lock));
  const QStringList kept = recoveredFiles();
  ASSERT_EQ(kept.size(), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^wqr-recovered-\\d{8}-\\d{6}\\.adv$")).match(kept[0]).hasMatch());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].text.contains("\"" + kept[0] + "\""));
  // "Hall" still stands before the end line: its store had not finished, so it is kept as it was.
  EXPECT_EQ(readBytes(kept[0].toStdString()), crlf({"#startHall", "* Hall", "   Old.", "#endQuest"}));
  lock.release();
}

TEST_F(FolderSession, NothingIsRecoveredFromAnAnswerOrAnEmptyFolder) {
  for (const std::string& content : {std::string(), std::string("\\\r\n"), crlf({"/home/a/b.adv", "\\"})}) {
    writeBytes(kWorkingFile, content);
    FolderLock lock;
    ASSERT_TRUE(takeFolder(lock));
    lock.release();
  }
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(recoveredFiles().isEmpty());
}

TEST_F(FolderSession, WorkWaitingInTheScratchCopyIsKept) {
  // An editor that died inside "Save As": its dialog had emptied the working file.
  writeBytes(kWorkingFile, "");
  writeBytes(kScratchFile, crlf({"#startHall", "* Hall", "#endQuest"}));
  FolderLock lock;
  ASSERT_TRUE(takeFolder(lock));
  ASSERT_EQ(recoveredFiles().size(), 1);
  EXPECT_EQ(readBytes(recoveredFiles()[0].toStdString()), crlf({"#startHall", "* Hall", "#endQuest"}));
  EXPECT_FALSE(QFile::exists(kScratchFile));
}

TEST(CleanWorkingCopy, ErasedRecordsGoAndTheEndLineComesLast) {
  struct Row {
    std::string working;
    std::string clean;
  };
  const Row rows[] = {
      {crlf({"#startA", "* A", "#endT"}), crlf({"#startA", "* A", "#endT"})},
      {crlf({"#start", "%% A", "   x", "* B", "#endT", "#defq"}), crlf({"#start", "* B", "#endT"})},
      {"#startA\n* A\n#endT\n* C\n   c", crlf({"#startA", "* A", "* C", "   c", "#endT"})},
      {crlf({"#startA", "* A"}), crlf({"#startA", "* A", "#end"})},
      // A store that died before its compaction: the paragraph as it was, not twice.
      {crlf({"#startA", "* A", "   old", "#endT", "* A", "   new but cu"}), crlf({"#startA", "* A", "   old", "#endT"})},
      {crlf({"#startA", "%% A", "   old", "#endT", "* A", "   new"}), crlf({"#startA", "* A", "   new", "#endT"})},
  };
  for (const Row& row : rows) EXPECT_EQ(cleanWorkingCopy(row.working), row.clean) << row.working;
}

}  // namespace
}  // namespace scrivano::test
