// "File > Import Twee or Twine Story..." and "File > Export Twee Story...": the story
// made beside the chosen file and opened on request (after the current one is offered a
// save), the story as last saved written as Twee beside it, an existing file replaced
// only when the author agrees, and bad input told with no file made.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <string>

#include "dialog/story_dialog.h"
#include "window_fixture.h"
#include "window/window_twee.h"

namespace scrivano::test {
namespace {

const std::string kTwee =
    ":: StoryTitle\n"
    "The Well\n"
    "\n"
    ":: StoryData\n"
    "{\"ifid\": \"0C8C4E4A-5C2E-4F7E-9B0A-3D7E1E0F2A11\", \"format\": \"Harlowe\", \"start\": \"Top\"}\n"
    "\n"
    ":: Top\n"
    "You stand by the well. (set: $rope to true)\n"
    "[[Climb down->Bottom]]\n"
    "[[Walk away|Road]]\n"
    "\n"
    ":: Bottom\n"
    "Dark and (print: \"cold\").\n";

class WindowTwee : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    setTweeFileChooser([this](QWidget*, const QString& folder) {
      chooserFolder = folder;
      return chosen;
    });
  }
  void TearDown() override {
    setTweeFileChooser({});
    OpenForm::setModalRunner({});
    WindowTest::TearDown();
  }
  QString path(const char* name) const { return QDir::current().absoluteFilePath(QLatin1String(name)); }
  void saved(const std::string& bytes) {
    writeBytes("quest.adv", bytes);
    s().FILENAME = path("quest.adv");
  }
  QString chosen;
  QString chooserFolder;
};

TEST_F(WindowTwee, ImportWritesTheStoryBesideTheFileAndListsWhatWasLeftOut) {
  saved(crlf({"#startHall", "* Hall", "#endq"}));
  writeBytes("well.twee", kTwee);
  chosen = path("well.twee");
  answers = {Answer::No};  // do not open it
  c().tweeimportmenu->trigger();
  EXPECT_EQ(chooserFolder, QDir::currentPath());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, QStringLiteral("Story Imported"));
  EXPECT_EQ(asked[0].buttons, Buttons::YesNoCancel);
  const QString& text = asked[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("The story is %1 (2 paragraphs).").arg(path("well.adv")))) << text.toStdString();
  // The printed macro on the passage's second text line, by file and line; the question last.
  EXPECT_TRUE(text.contains(QStringLiteral("\nwell.twee:13: warning: "))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nOpen it in the editor now?"))) << text.toStdString();
  const std::string story = readBytes("well.adv");
  EXPECT_TRUE(story.starts_with("#startTop\r\n")) << story;
  EXPECT_NE(story.find("\r\n* Bottom\r\n"), std::string::npos) << story;
  EXPECT_NE(story.find("#endThe Well"), std::string::npos) << story;
  // The current story stays in the window.
  EXPECT_EQ(s().FILENAME, path("quest.adv"));
}

TEST_F(WindowTwee, AnExistingStoryIsReplacedOnlyWhenTheAuthorAgrees) {
  saved(crlf({"#startHall", "* Hall", "#endq"}));
  writeBytes("well.twee", kTwee);
  writeBytes("well.adv", "the author's own\r\n");
  chosen = path("well.twee");
  answers = {Answer::Cancel};
  c().tweeimportmenu->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("The story \"%1\" already exists. Replace it?").arg(path("well.adv")));
  EXPECT_EQ(readBytes("well.adv"), "the author's own\r\n");

  asked.clear();
  answers = {Answer::Ok, Answer::No};
  c().tweeimportmenu->trigger();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].title, QStringLiteral("Story Imported"));
  EXPECT_TRUE(readBytes("well.adv").starts_with("#startTop\r\n"));

  // The story open in the editor is never the one replaced: its Save would undo the import.
  s().FILENAME = path("well.adv");
  writeBytes("well.adv", "the author's own\r\n");
  asked.clear();
  answers = {Answer::Ok, Answer::No};
  c().tweeimportmenu->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, QStringLiteral("Import Failed"));
  EXPECT_TRUE(asked[0].text.contains(QStringLiteral("the story open in the editor"))) << asked[0].text.toStdString();
  EXPECT_EQ(readBytes("well.adv"), "the author's own\r\n");
}

TEST_F(WindowTwee, BadInputIsToldAndNoStoryIsMade) {
  saved(crlf({"#startHall", "* Hall", "#endq"}));
  const std::pair<const char*, std::string> cases[] = {
      {"empty.twee", ""},
      {"binary.tw", std::string("\x7f" "ELF\0\0\x01", 7)},
      {"prose.twee", "Just some words\nwith no passage header.\n"},
      {"page.html", "<html><body><p>No story here.</p></body></html>"},
  };
  for (const auto& [name, bytes] : cases) {
    asked.clear();
    writeBytes(name, bytes);
    chosen = path(name);
    c().tweeimportmenu->trigger();
    ASSERT_EQ(asked.size(), 1u) << name;
    EXPECT_EQ(asked[0].title, QStringLiteral("Import Failed")) << name;
    EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("No story was made.\n\n%1").arg(path(name)))) << asked[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(QFileInfo(path(name)).dir().filePath(QFileInfo(name).completeBaseName() + ".adv")))
        << name;
  }
  // No file chosen: nothing happens.
  asked.clear();
  chosen.clear();
  c().tweeimportmenu->trigger();
  EXPECT_TRUE(asked.empty());
}

TEST_F(WindowTwee, OpeningTheImportedStoryOffersToSaveTheChangedOneFirst) {
  saved(crlf({"#startHall", "* Hall", "   A hall.", "#endq"}));
  loadWorkingFile({"#startHall", "* Hall", "   A hall.", "#endq"});
  s().Compiledflag = -1;  // changed since the last save
  writeBytes("well.twee", kTwee);
  chosen = path("well.twee");
  answers = {Answer::Yes, Answer::Cancel};  // open it; but do not leave the changed story
  c().tweeimportmenu->trigger();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].text, QStringLiteral("Save the changes to the current story before opening the imported one?"));
  EXPECT_EQ(s().FILENAME, path("quest.adv"));

  asked.clear();
  answers = {Answer::Ok, Answer::Yes, Answer::No};  // replace well.adv, open it, drop the changes
  c().tweeimportmenu->trigger();
  ASSERT_EQ(asked.size(), 3u) << asked.back().text.toStdString();
  EXPECT_EQ(s().FILENAME, path("well.adv"));
  EXPECT_EQ(c().Text1->text(), QStringLiteral("The Well"));
  EXPECT_EQ(c().Starting->currentText(), QStringLiteral("Top"));
  EXPECT_EQ(entries(c().WrittenPar[0]) + entries(c().WrittenPar[1]),
            (QStringList{"Bottom", "Top", "Road"}));
  EXPECT_EQ(readBytes("quest.adv"), crlf({"#startHall", "* Hall", "   A hall.", "#endq"}));
}

TEST_F(WindowTwee, ExportWritesTheSavedStoryBesideItAndImportGivesItBack) {
  const std::string story = readBytes(EXAMPLES_DIR "/lighthouse.adv");
  saved(story);
  c().tweeexportmenu->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, QStringLiteral("Twee Story Exported"));
  EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("The Twee story is %1\n\nIt holds the story as last saved (")
                                           .arg(path("quest.twee"))))
      << asked[0].text.toStdString();
  const std::string twee = readBytes("quest.twee");
  EXPECT_TRUE(twee.starts_with(":: StoryTitle\n")) << twee.substr(0, 80);

  // Changes not yet saved are not in it, and the box says so; the file is replaced only
  // when the author agrees.
  s().Compiledflag = -1;
  writeBytes("quest.twee", "kept\n");
  asked.clear();
  answers = {Answer::Cancel};
  c().tweeexportmenu->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("The Twee file \"%1\" already exists. Replace it?").arg(path("quest.twee")));
  EXPECT_EQ(readBytes("quest.twee"), "kept\n");
  asked.clear();
  answers = {Answer::Ok};
  c().tweeexportmenu->trigger();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(asked[1].text.contains(QStringLiteral("the changes not yet saved are not in it."))) << asked[1].text.toStdString();
  EXPECT_EQ(readBytes("quest.twee"), twee);

  // The Twee file imported again in the window: the story as it was, record for record.
  // (The story moved aside first: the story open in the editor is never replaced.)
  QFile::rename(QStringLiteral("quest.adv"), QStringLiteral("original.adv"));
  s().FILENAME = path("original.adv");
  chosen = path("quest.twee");
  asked.clear();
  answers = {Answer::No};
  c().tweeimportmenu->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].text.contains(QStringLiteral("Everything was brought in."))) << asked[0].text.toStdString();
  EXPECT_EQ(readBytes("quest.adv"), story);
}

TEST_F(WindowTwee, AStoryNeverSavedIsNotExported) {
  s().FILENAME.clear();
  c().tweeexportmenu->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("The story has not been saved yet: save it, then export it."));
  EXPECT_TRUE(QDir::current().entryList({QStringLiteral("*.twee")}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace scrivano::test
