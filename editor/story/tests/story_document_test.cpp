// The story document on its own, with no widget in the program: the working file, its
// records, the name index, the steps and search, and what it announces.
#include <gtest/gtest.h>

#include <QUndoStack>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "story/story_bytes.h"
#include "story/story_document.h"

namespace scrivano {
namespace {

namespace fs = std::filesystem;

class StoryDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("story_document_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    working_ = (dir_ / "wqr.ppp").string();
    doc_ = std::make_unique<StoryDocument>(nullptr, working_, (dir_ / "wqr.qqq").string());
  }
  void TearDown() override {
    doc_.reset();
    fs::remove_all(dir_);
  }
  std::string onDisk() const {
    std::ifstream in(working_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
  std::string working_;
  std::unique_ptr<StoryDocument> doc_;
};

const std::string kStory =
    "#starthall\r\n* hall\r\nA cold hall.\r\n+Go north+cellar~[Optional]\r\n* cellar\r\nDark.\r\n#win\r\n#endThe Hall\r\n";

TEST_F(StoryDocumentTest, TheWorkingFileIsReplacedWholeAndReadBack) {
  ASSERT_EQ(doc_->write(kStory), 0);
  EXPECT_EQ(onDisk(), kStory);
  EXPECT_FALSE(fs::exists(doc_->scratchFile()));  // renamed into place
  std::string bytes;
  ASSERT_EQ(doc_->read(bytes), 0);
  EXPECT_EQ(bytes, kStory);
  // A scratch copy that cannot be made leaves the working file as it was and says which file failed.
  StoryDocument elsewhere(nullptr, working_, (dir_ / "no-such-folder" / "wqr.qqq").string());
  std::string failed;
  EXPECT_NE(elsewhere.write("#start\r\n#end\r\n", &failed), 0);
  EXPECT_EQ(failed, elsewhere.scratchFile());
  EXPECT_EQ(onDisk(), kStory);
  StoryDocument missing(nullptr, (dir_ / "none.ppp").string());
  EXPECT_NE(missing.read(bytes), 0);
}

TEST_F(StoryDocumentTest, ARecordIsReadFromTheWorkingFile) {
  ASSERT_EQ(doc_->write(kStory), 0);
  const std::optional<ParagraphRecord> hall = doc_->record(QStringLiteral("hall"));
  ASSERT_TRUE(hall.has_value());
  EXPECT_EQ(hall->text, "A cold hall.");
  ASSERT_EQ(hall->options.size(), 1u);
  EXPECT_EQ(hall->options[0].target, "cellar");
  EXPECT_EQ(doc_->record(QStringLiteral("cellar"))->flag, 1);
  EXPECT_FALSE(doc_->record(QStringLiteral("attic")).has_value());
}

TEST_F(StoryDocumentTest, TheNameIndexKeepsTheSortedOrderAndTheWrittenMarks) {
  StoryNames& names = doc_->names();
  names.setNames({"hall", "Cellar", "attic", "cellar"}, {"hall"});
  EXPECT_EQ(names.all(), (QStringList{"attic", "Cellar", "cellar", "hall"}));
  names.add(QStringLiteral("Attic"));
  EXPECT_EQ(names.firstEqual(QStringLiteral("Attic")), 0);
  EXPECT_TRUE(names.isWritten(QStringLiteral("hall")));
  names.rename(QStringLiteral("hall"), QStringLiteral("Great Hall"));
  EXPECT_FALSE(names.contains(QStringLiteral("hall")));
  EXPECT_TRUE(names.isWritten(QStringLiteral("Great Hall")));
  names.remove(QStringLiteral("cellar"));
  EXPECT_EQ(names.all(), (QStringList{"Attic", "attic", "Cellar", "Great Hall"}));
  EXPECT_EQ(names.storyNames()[3], "Great Hall");
}

TEST_F(StoryDocumentTest, SearchFindsNamesWithoutRecordsAfterTheRecords) {
  ASSERT_EQ(doc_->write(kStory), 0);
  doc_->names().setNames({"hall", "cellar", "cellarway"}, {"hall", "cellar"});
  SearchQuery query;
  query.text = "cellar";
  std::vector<std::string> where;
  for (const SearchHit& hit : doc_->search(query)) where.push_back(hit.paragraph + ":" + fieldLabel(hit.field, hit.row));
  EXPECT_EQ(where, (std::vector<std::string>{"cellar:name", "cellarway:name"}));
  query.text = "cold";
  EXPECT_EQ(doc_->search(query).size(), 1u);
}

// Replays a step on the document's working file and announces it, as the window does.
class FileReplayer : public StepReplayer {
 public:
  explicit FileReplayer(StoryDocument& doc) : doc_(doc) {}
  bool replayStep(const StepContent& step, bool forward) override {
    std::string held, after;
    if (doc_.read(held) != 0) return false;
    if (!(forward ? applySplices(held, step.splices, after) : revertSplices(held, step.splices, after))) return false;
    if (doc_.write(after) != 0) return false;
    doc_.announceStep(step, forward);
    return true;
  }

 private:
  StoryDocument& doc_;
};

TEST_F(StoryDocumentTest, AStepIsAnnouncedAndUndoneOnTheWorkingFile) {
  ASSERT_EQ(doc_->write(kStory), 0);
  FileReplayer replayer(*doc_);
  doc_->setReplayer(&replayer);
  QStringList changed;
  QMap<QString, QString> renamed;
  int wholeChanges = 0;
  QObject::connect(doc_.get(), &StoryDocument::paragraphsChanged, [&](const QStringList& names) { changed = names; });
  QObject::connect(doc_.get(), &StoryDocument::namesRenamed, [&](const QMap<QString, QString>& m) { renamed = m; });
  QObject::connect(doc_.get(), &StoryDocument::storyChanged, [&] { ++wholeChanges; });

  // A rename made on the file, then pushed as a step.
  std::vector<std::string> touched;
  StepContent step;
  step.splices = renameSplices(kStory, {{"cellar", "crypt"}}, &touched);
  step.names.push_back({NameEdit::Kind::Rename, QStringLiteral("cellar"), QStringLiteral("crypt"), -1});
  for (const std::string& name : touched) step.touched << QString::fromStdString(name);
  std::string after;
  ASSERT_TRUE(applySplices(kStory, step.splices, after));
  ASSERT_EQ(doc_->write(after), 0);
  doc_->pushStep(QStringLiteral("Rename"), step);
  EXPECT_EQ(renamed, (QMap<QString, QString>{{"cellar", "crypt"}}));
  EXPECT_TRUE(changed.contains(QStringLiteral("crypt")));
  EXPECT_TRUE(changed.contains(QStringLiteral("hall")));  // its option now leads to the new name
  EXPECT_EQ(wholeChanges, 1);
  EXPECT_EQ(doc_->undoStack()->count(), 1);
  EXPECT_EQ(onDisk(), after);  // the push itself changes nothing more

  doc_->undoStack()->undo();
  EXPECT_EQ(onDisk(), kStory);
  EXPECT_EQ(renamed, (QMap<QString, QString>{{"crypt", "cellar"}}));
  doc_->undoStack()->redo();
  EXPECT_EQ(onDisk(), after);
  EXPECT_EQ(wholeChanges, 3);

  int reloads = 0;
  QObject::connect(doc_.get(), &StoryDocument::reloaded, [&] { ++reloads; });
  doc_->announceReload();
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(wholeChanges, 4);
}

TEST_F(StoryDocumentTest, TheShownParagraphIsAnnounced) {
  QString shown = QStringLiteral("-");
  QObject::connect(doc_.get(), &StoryDocument::paragraphShown, [&](const QString& name) { shown = name; });
  doc_->setShownParagraph(QStringLiteral("hall"));
  EXPECT_EQ(shown, QStringLiteral("hall"));
  EXPECT_EQ(doc_->shownParagraph(), QStringLiteral("hall"));
}

}  // namespace
}  // namespace scrivano
