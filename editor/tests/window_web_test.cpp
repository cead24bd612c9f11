// "Compilation > Publish Web Page": the page of the story as last saved, written beside
// it with the kit's template; a story pagelot refuses, and one never saved, get no page.
#include <QAction>
#include <QDir>
#include <QFile>
#include <string>

#include "web_page.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Each test puts a story file on disk, or none, triggers the menu action and then checks the
// message boxes collected in `asked` and the files of the current folder.
class WindowWeb : public WindowTest {
 protected:
  // Nothing is loaded into the window's fields here: the file and FILENAME alone lead the command
  // to the story.
  void saved(const std::string& bytes) {
    writeBytes("quest.adv", bytes);
    s().FILENAME = QDir::current().absoluteFilePath(QStringLiteral("quest.adv"));
  }
};

TEST_F(WindowWeb, PublishWebPageWritesThePageBesideTheSavedStoryAndSaysWhere) {
  // The bytes 0x93 and 0x94 are Windows-1252 quotation marks and not valid UTF-8, so a detour
  // through UTF-8 on the way into the page would change them and fail the search below.
  const std::string story = crlf({"#startHall", "* Hall", "   A hall with a \x93quoted\x94 sign.", "+Out+Hall", "#endq"});
  saved(story);
  c().webmenu->trigger();
  const QString page = QDir::current().absoluteFilePath(QStringLiteral("quest.html"));
  // An ASSERT, because asked[0] must not be read when no message came.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, QStringLiteral("Web Page Published"));
  EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("The web page is ") + page)) << asked[0].text.toStdString();
  const std::string html = readBytes("quest.html");
  // The page holds the story compressed and then written as base85 text, so the same steps over
  // the same bytes must give a string found in it whole.
  EXPECT_NE(html.find(webpage::base85(webpage::deflated(story))), std::string::npos);
  EXPECT_NE(html.find("createGamebookEngine"), std::string::npos);
}

TEST_F(WindowWeb, AStoryPagelotRefusesGetsItsWordsAndNoPage) {
  saved(crlf({"* Hall", "   A hall.", "#end"}));
  c().webmenu->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, QStringLiteral("Publishing Failed"));
  EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("File not in correct format.\n"))) << asked[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(QStringLiteral("quest.html")));
}

TEST_F(WindowWeb, AStoryNeverSavedIsNotPublished) {
  s().FILENAME.clear();
  c().webmenu->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("The story has not been saved yet: save it, then publish it."));
  // With FILENAME empty there is no page name to look for, so no HTML file of whatever name may be
  // there.
  EXPECT_TRUE(QDir::current().entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace scrivano::test
