// One editor per folder, and the rescue of the work an editor that died left behind.
#include <QDir>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "window/app.h"
#include "platform/folder_session.h"
#include "platform/session_draft.h"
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

const std::string kBook = crlf({"#startHall", "* Hall", "   A cold hall.", "+Go down+Cellar", "* Cellar", "   Damp.",
                                "#endQuest"});

// The editor as a person left it: book.adv open, Hall shown, " Wind howls." typed after its text.
void typeIntoHall(WriteitWriteit& window) {
  ASSERT_TRUE(window.formLoad(QDir::current().absoluteFilePath(QStringLiteral("book.adv"))));
  ASSERT_TRUE(window.openParagraph(QStringLiteral("Hall")));
  QPlainTextEdit* text = window.controls().ParagraphText;
  text->setFocus();
  text->moveCursor(QTextCursor::End);
  QTest::keyClicks(text, QStringLiteral(" Wind howls."));
}

// The next start in the folder, as the program makes it.
bool startAgain(FolderLock& lock, WriteitWriteit& window) {
  Recovery recovery;
  return takeFolder(lock, &recovery) && startSession(window, recovery, {}, false);
}

TEST_F(FolderSession, TypingPausedIsKeptAndTheNextStartBringsBackTheFormUnsaved) {
  writeBytes("book.adv", kBook);
  typeIntoHall(*window);
  // Kept once the typing pauses, not at every key.
  EXPECT_EQ(readBytes(kDraftFile).find("Wind howls."), std::string::npos);
  EXPECT_TRUE(QTest::qWaitFor([] { return readBytes(kDraftFile).find("Wind howls.") != std::string::npos; }, 4000));
  resetWindow();  // the editor died: nothing more of it reaches the files

  FolderLock lock;
  ASSERT_TRUE(startAgain(lock, *window));
  EXPECT_EQ(window->windowTitle(), "book.adv* - scrivano");
  EXPECT_EQ(s().SETUPPAR, "Hall");
  EXPECT_EQ(c().ParagraphText->toPlainText(), "A cold hall. Wind howls.");
  const QStringList copies = recoveredFiles();
  ASSERT_EQ(copies.size(), 1);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "The last scrivano in this folder ended without saving. The story \"book.adv\" is open "
                           "again as it was, with the changes that were not saved, and paragraph 'Hall' as it was "
                           "being written. Save writes them to the story; a copy of this work is kept as \"" +
                               copies[0] + "\" in this folder.");
  EXPECT_EQ(readBytes("book.adv"), kBook);  // not saved until Save
  window->Save();
  EXPECT_EQ(window->windowTitle(), "book.adv - scrivano");
  EXPECT_EQ(readBytes("book.adv"), crlf({"#startHall", "* Hall", "   A cold hall. Wind howls.", "+Go down+Cellar",
                                         "* Cellar", "   Damp.", "#endQuest"}));
  lock.release();
}

TEST_F(FolderSession, WorkBroughtBackAndLostAgainIsNotCopiedTwice) {
  writeBytes("book.adv", kBook);
  typeIntoHall(*window);
  window->writeDraft();  // as a store or the timer would
  resetWindow();
  for (int start = 0; start < 2; ++start) {
    FolderLock lock;
    ASSERT_TRUE(startAgain(lock, *window));
    EXPECT_EQ(c().ParagraphText->toPlainText(), "A cold hall. Wind howls.");
    resetWindow();  // killed again before any save
    lock.release();
  }
  EXPECT_EQ(recoveredFiles().size(), 1);
  EXPECT_EQ(readBytes("book.adv"), kBook);
}

TEST_F(FolderSession, WorkThatIsTheSavedStoryIsNeitherToldOfNorCopied) {
  writeBytes("book.adv", kBook);
  ASSERT_TRUE(window->formLoad(QDir::current().absoluteFilePath(QStringLiteral("book.adv"))));
  ASSERT_TRUE(window->openParagraph(QStringLiteral("Hall")));
  ASSERT_TRUE(QFile::exists(kDraftFile));
  resetWindow();  // killed with nothing unsaved

  FolderLock lock;
  Recovery recovery;
  ASSERT_TRUE(takeFolder(lock, &recovery));
  EXPECT_TRUE(recovery.work.empty());
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(recoveredFiles().isEmpty());
  EXPECT_FALSE(QFile::exists(kWorkingFile));
  EXPECT_FALSE(QFile::exists(kDraftFile));
  lock.release();
}

TEST_F(FolderSession, SessionEndWithNothingUnsavedLeavesNoWorkingFiles) {
  writeBytes("book.adv", kBook);
  ASSERT_TRUE(window->formLoad(QDir::current().absoluteFilePath(QStringLiteral("book.adv"))));
  ASSERT_TRUE(window->openParagraph(QStringLiteral("Hall")));
  EXPECT_FALSE(window->endSession());
  EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{"book.adv"});
  resetWindow();
  writeBytes("book.adv", kBook);
  typeIntoHall(*window);
  EXPECT_TRUE(window->endSession());  // no question asked: the work stays for the next start
  EXPECT_TRUE(asked.empty());
  EXPECT_NE(readBytes(kDraftFile).find("Wind howls."), std::string::npos);
  EXPECT_EQ(readBytes("book.adv"), kBook);
}

TEST(SessionDraft, ReadsBackWholeAndRefusesAFileCutShort) {
  const SessionDraft draft{"/home/a/b c.adv", "Hall", "Hall", "Quest", "wqr-recovered-1.adv",
                           "* Hall\r\n   Old.\r\n", "* Hall\r\n   record 9\r\n+a+b\r\n"};
  const std::string bytes = draftBytes(draft);
  SessionDraft read;
  ASSERT_TRUE(parseDraft(bytes, read));
  EXPECT_EQ(read, draft);
  for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(parseDraft(bytes.substr(0, n), read)) << n;
}

TEST(SessionDraft, MergesTheShownParagraphWhereTheWorkingFileStillHoldsItsBase) {
  const std::string working = crlf({"#startHall", "* Hall", "   Old.", "* Yard", "   Y.", "#endQuest"});
  struct Row {
    const char* label;
    std::string shown, base, record;
    std::string merged;
  };
  const Row rows[] = {
      {"typed over its record", "Hall", crlf({"* Hall", "   Old."}), crlf({"* Hall", "   New."}),
       crlf({"#startHall", "* Hall", "   New.", "* Yard", "   Y.", "#endTitle"})},
      {"a new paragraph", "Well", "", crlf({"* Well", "   Deep."}),
       crlf({"#startHall", "* Hall", "   Old.", "* Yard", "   Y.", "* Well", "   Deep.", "#endTitle"})},
      {"every field emptied", "Yard", crlf({"* Yard", "   Y."}), "", crlf({"#startHall", "* Hall", "   Old.", "#endTitle"})},
      // Stored since the draft was written: the working file is the newer.
      {"a store after the draft", "Hall", crlf({"* Hall", "   Older."}), crlf({"* Hall", "   Stale."}),
       crlf({"#startHall", "* Hall", "   Old.", "* Yard", "   Y.", "#endTitle"})},
      {"no paragraph shown", "", "", "", crlf({"#startHall", "* Hall", "   Old.", "* Yard", "   Y.", "#endTitle"})},
  };
  for (const Row& row : rows) {
    const SessionDraft draft{"/s.adv", row.shown, "Hall", "Title", "", row.base, row.record};
    EXPECT_EQ(mergeDraft(working, draft), row.merged) << row.label;
  }
}

}  // namespace
}  // namespace scrivano::test
