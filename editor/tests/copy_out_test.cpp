// CompileIt: the clean copy, the "in use" retry, and replacement only of complete files.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/list_ops.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Runs CompileIt on small working files and compares the story file and the working file byte for
// byte afterwards. Before each test the fixture lays down a working file with one erased record
// and an older story file, so both a replacement and its absence can be seen. Failures are
// injected through setFileFault, which picks an error by path and step. Replies to message boxes
// are queued in answers, and the boxes shown are collected in asked.
const std::string kStory = "story.adv";
const QString kInUse = QStringLiteral("File in use - please close any copies of the game running before compiling.");

class CopyOut : public WindowTest {
 protected:
  // The "%%" line marks an erased record and "junk" is its remainder, so both must be gone from
  // clean_. The working file is read back rather than spelled out, so that later checks compare
  // with the bytes really on disk.
  void SetUp() override {
    WindowTest::SetUp();
    loadWorkingFile({"#startHall", "* Hall", "   Hi.", "%%", "junk", "* Cellar", "#ret", "#endGame"});
    writeBytes(kStory, "old story\r\n");
    working_ = readBytes(kWorkingFile);
  }
  std::string working_;
  const std::string clean_ = crlf({"#startHall", "* Hall", "   Hi.", "* Cellar", "#ret", "#endGame"});

  // Only the files a test made: no temporary file is left behind.
  static QStringList filesHere() { return QDir::current().entryList(QDir::Files, QDir::Name); }
};

TEST_F(CopyOut, WritesTheStartAndEndLinesFromTheWindowAndReplacesTheWorkingFile) {
  setComboText(c().Starting, "Cellar");
  c().Text1->setText("Quest");
  EXPECT_TRUE(window->CompileIt(QString::fromStdString(kStory)));
  // The working file still says "#startHall" and "#endGame"; both lines are made anew from the two
  // window fields, and the lines between are copied.
  const std::string expected = crlf({"#startCellar", "* Hall", "   Hi.", "* Cellar", "#ret", "#endQuest"});
  EXPECT_EQ(readBytes(kStory), expected);
  EXPECT_EQ(readBytes(kWorkingFile), expected);
  EXPECT_EQ(s().Compiledflag, -1);
  EXPECT_TRUE(asked.empty());
  // A leftover temporary or scratch file would appear here as a third name.
  EXPECT_EQ(filesHere(), (QStringList{"story.adv", "wqr.ppp"}));
}

// The copy keeps every live line byte for byte, whatever its line end, and gives each one
// CR LF; a working file that already is the clean copy is left in place (same file).
TEST_F(CopyOut, CopiesLiveLinesByteForByteWhateverTheirLineEnds) {
  struct Case {
    const char* label;
    std::string working;
    std::string copy;
  };
  // The first line is always replaced by the new start line, and old end and "#def" lines are
  // dropped wherever they stand. In the fourth case "%%" starts a skip that takes " old" and ">X"
  // and ends at "* B". In the second, "   c\r\r\n" loses only its final CR LF as line end, so the
  // CR before it stays in the copy.
  const Case cases[] = {
      {"LF line ends, a #def line, no end line", "#startX\n* A\n   a\r\n#defoo\r\n* B\r\nlast",
       "#startHall\r\n* A\r\n   a\r\n* B\r\nlast\r\n#endT\r\n"},
      {"a lone CR and a CR before CR LF stay", "#start\r\n* A\r\n   a\rb\r\n   c\r\r\n#endOld\r\n",
       "#startHall\r\n* A\r\n   a\rb\r\n   c\r\r\n#endT\r\n"},
      {"an erased first record", "%%\r\n* A\r\n   a\r\n#endOld\r\n", "#startHall\r\n* A\r\n   a\r\n#endT\r\n"},
      {"an erased record between two", "#start\r\n* A\r\n%%\r\n old\r\n>X\r\n* B\r\n#endOld\r\n",
       "#startHall\r\n* A\r\n* B\r\n#endT\r\n"},
      {"an end line before the last record", "#start\r\n* A\r\n#endOld\r\n* B\r\n", "#startHall\r\n* A\r\n* B\r\n#endT\r\n"},
      {"an empty working file", "", "#startHall\r\n#endT\r\n"},
  };
  setComboText(c().Starting, "Hall");
  c().Text1->setText("T");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    // Each run replaces the working file with its copy, so every case has to write its own first.
    writeBytes(kWorkingFile, k.working);
    EXPECT_TRUE(window->CompileIt(QString::fromStdString(kStory)));
    EXPECT_EQ(readBytes(kStory), k.copy);
    EXPECT_EQ(readBytes(kWorkingFile), k.copy);
  }
  struct stat before {};
  struct stat after {};
  ::stat(kWorkingFile, &before);
  EXPECT_TRUE(window->CompileIt(QString::fromLatin1(kScratchFile)));
  ::stat(kWorkingFile, &after);
  // The last case left the working file equal to the copy now made. Putting a new file in its
  // place would change the inode number, which comparing bytes could not show.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_TRUE(asked.empty());
}

// Random working files of every kind of line, with CR LF and with LF line ends: the copy
// is what the line rule gives, line by line.
TEST_F(CopyOut, RandomWorkingFilesGiveWhatTheLineRuleGives) {
  // Some kinds are near misses: "%" alone erases like "%%", "#" and "#ret" are kept, and marks
  // inside a text line, as in "   a*b %c #end", mean nothing because only the start of a line
  // counts.
  const std::string kinds[] = {"* A", "* B", "%%", "%", "#ret", "#div*A", "#endOld", "#def", "#", "   text",
                               "   a*b %c #end", ">LAMP", "", "*", "+Go+A~%X", "a\rb"};
  window->Addin("A");
  setComboText(c().Starting, "A");
  c().Text1->setText("T");
  // The fixed seed gives the same 300 files on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> lines;
    const std::size_t count = random() % 30;
    for (std::size_t i = 0; i < count; ++i) lines.push_back(kinds[random() % std::size(kinds)]);
    std::string expected = "#startA\r\n";
    bool skip = !lines.empty() && lines[0].starts_with('%');
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      // The order matters: "*" ends a skip before its own line is judged, so the new record's
      // heading is kept, while skip is set only after the test below, where erased already leaves
      // out the "%" line itself.
      if (line.starts_with('*')) skip = false;
      const bool erased = line.starts_with('%');
      if (!skip && !erased && !line.starts_with("#end") && !line.starts_with("#def")) expected += line + "\r\n";
      if (erased) skip = true;
    }
    expected += "#endT\r\n";
    // The same expected text serves both line ends, since the copy writes CR LF whatever it read.
    for (const char* end : {"\r\n", "\n"}) {
      std::string working;
      for (const std::string& line : lines) working += line + end;
      SCOPED_TRACE(working);
      writeBytes(kWorkingFile, working);
      ASSERT_TRUE(window->CompileIt(QString::fromStdString(kStory)));
      ASSERT_EQ(readBytes(kStory), expected);
    }
  }
}

TEST_F(CopyOut, AFileInUseAsksRetryOrCancelAndRetryStartsAgain) {
  struct Case {
    int error;
    FileStep step;
    std::string path;
  };
  const Case cases[] = {{EACCES, FileStep::Open, kStory},  {EPERM, FileStep::Open, kStory},
                        {EBUSY, FileStep::Open, kStory},   {ETXTBSY, FileStep::Open, kStory},
                        {EACCES, FileStep::Commit, kStory}, {EBUSY, FileStep::Open, kWorkingFile},
                        {EPERM, FileStep::Commit, kWorkingFile}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(std::strerror(k.error)) + " on " + k.path);
    // The previous round left a clean working file, which would not need replacing, so a fault on
    // its commit would never be reached.
    writeBytes(kWorkingFile, working_);
    asked.clear();
    int failures = 1;
    setFileFault([&](const std::string& path, FileStep step) {
      // The counter is touched only when path and step both match, so other file work does not use
      // it up. The first match sees 1 and fails; the retry sees 0 and goes through.
      return path == k.path && step == k.step && failures-- > 0 ? k.error : 0;
    });
    answers = {Answer::Retry};
    EXPECT_TRUE(window->CompileIt(QString::fromStdString(kStory)));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, kInUse);
    EXPECT_EQ(asked[0].title, "Compilation Error");
    EXPECT_EQ(asked[0].buttons, Buttons::RetryCancel);
    EXPECT_EQ(readBytes(kStory), clean_);
    EXPECT_EQ(readBytes(kWorkingFile), clean_);
  }
}

TEST_F(CopyOut, CancelLeavesEveryFileAndTheChangedFlagAsTheyWere) {
  // This fault never wears off, so the retry meets it again and the second box is answered with
  // Cancel.
  setFileFault([](const std::string& path, FileStep) { return path == kStory ? EBUSY : 0; });
  answers = {Answer::Retry, Answer::Cancel};
  EXPECT_FALSE(window->CompileIt(QString::fromStdString(kStory)));
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(readBytes(kStory), "old story\r\n");
  EXPECT_EQ(readBytes(kWorkingFile), working_);
  EXPECT_EQ(s().Compiledflag, 0);
  // Giving up must also release file number 1, which later reads and stores open again.
  EXPECT_FALSE(window->files().isOpen(1));
}

TEST_F(CopyOut, AFailedReplacementLeavesThePreviousFileWholeAndSaysWhichFile) {
  struct Case {
    std::string path;
    int error;
    std::string storyAfter;
    QString message;
  };
  // The story file is replaced before the working file. A failure on the first therefore leaves
  // both old, while a failure on the second leaves a finished new story beside the old working
  // file. Neither error counts as "in use", so the box offers no retry.
  const Case cases[] = {
      {kStory, ENOSPC, "old story\r\n", "The file \"story.adv\" could not be written: No space left on device."},
      {kWorkingFile, EIO, "", "The file \"wqr.ppp\" could not be written: Input/output error."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    asked.clear();
    // Only the story file is put back between rounds; the working file is expected to survive both
    // failures unchanged.
    writeBytes(kStory, "old story\r\n");
    setFileFault([&](const std::string& path, FileStep step) {
      return path == k.path && step == FileStep::Commit ? k.error : 0;
    });
    EXPECT_FALSE(window->CompileIt(QString::fromStdString(kStory)));
    EXPECT_EQ(readBytes(kWorkingFile), working_);
    // An empty storyAfter stands for the clean copy.
    EXPECT_EQ(readBytes(kStory), k.storyAfter.empty() ? clean_ : k.storyAfter);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, k.message);
    EXPECT_EQ(asked[0].title, "Compilation Error");
    EXPECT_EQ(asked[0].buttons, Buttons::Ok);
    EXPECT_EQ(s().Compiledflag, 0);  // a save that failed still counts as not saved
    EXPECT_EQ(filesHere(), (QStringList{"story.adv", "wqr.ppp"}));
  }
}

TEST_F(CopyOut, AMissingWorkingFileIsReportedAndNothingIsWritten) {
  // With nothing to read, the run must stop before the story file is touched, so the old story is
  // expected below.
  std::filesystem::remove(kWorkingFile);
  EXPECT_FALSE(window->CompileIt(QString::fromStdString(kStory)));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "The file \"wqr.ppp\" could not be read: No such file or directory.");
  EXPECT_EQ(readBytes(kStory), "old story\r\n");
}

TEST_F(CopyOut, AReadOnlyStoryFileCountsAsInUse) {
  // Root passes over permission bits, so the mode set next would not stop the write and no box
  // would appear.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  ::chmod(kStory.c_str(), 0444);
  answers = {Answer::Cancel};
  EXPECT_FALSE(window->CompileIt(QString::fromStdString(kStory)));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, kInUse);
  EXPECT_EQ(readBytes(kStory), "old story\r\n");
}

}  // namespace
}  // namespace scrivano::test
