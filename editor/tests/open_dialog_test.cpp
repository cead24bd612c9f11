// The open dialog, shown offscreen: its controls, its lists, and what "Load" accepts.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "dialog/story_dialog.h"
#include "message_box.h"
#include "permissions.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Drives the open dialog offscreen with mouse and key events, and checks its controls, its lists
// and what it writes to the working file wqr.ppp. The fixture makes a temporary folder the current
// one before it builds the dialog, so the dialog starts there and the tests' relative names land
// there. Messages go to an answerer that records them in asked and replies Ok, so a refusal never
// waits for a user. An accepted file turns isLoaded() false and leaves its path and a backslash in
// wqr.ppp; a refused one keeps the dialog loaded and wqr.ppp empty.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    oldDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    // Read back from the system instead of taken from dir_: when the temporary folder is reached
    // through a symbolic link the two spellings differ, and the tests compare this one with the
    // dialog's paths.
    here = QDir::currentPath();
    // Installed before the dialog is built, so a message raised while it is built or shown is
    // recorded too.
    setMessageAnswerer([this](const MessageRequest& r) {
      asked.push_back(r);
      return Answer::Ok;
    });
    dialog = std::make_unique<StoryOpenDialog>();
    dialog->show();
  }
  void TearDown() override {
    // The dialog goes first, while its folder and the answerer are still in place. The answerer
    // holds this fixture's address and must not outlive it, and the current folder is put back
    // before dir_ deletes the temporary one.
    dialog.reset();
    setMessageAnswerer({});
    QDir::setCurrent(oldDir_);
  }
  OpenFormControls& c() { return dialog->controls(); }
  QStringList files() const { return entries(dialog->controls().File1); }
  // The name must match exactly one row. The click is sent to the viewport because
  // visualItemRect() gives viewport coordinates. A failed ASSERT here leaves only this helper; the
  // calling test runs on.
  void clickFile(const QString& name, bool twice = false) {
    const QList<QListWidgetItem*> found = c().File1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    const QPoint at = c().File1->visualItemRect(found[0]).center();
    // A real double-click: a click, then the second press arriving as a double-click.
    QTest::mouseClick(c().File1->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(c().File1->viewport(), Qt::LeftButton, {}, at);
  }

  QString here;
  std::vector<MessageRequest> asked;
  // Held by pointer so that a test can destroy the dialog and build a new one in the same folder.
  std::unique_ptr<StoryOpenDialog> dialog;

 private:
  QTemporaryDir dir_;
  QString oldDir_;
};

TEST_F(DialogTest, ControlsHaveTheirNamesPlacesTextsAndStates) {
  struct Row {
    const char* name;
    const char* kind;
    QRect place;
    const char* text;
    bool enabled;
  };
  const Row rows[] = {
      {"Label1", "QLabel", {0, 16, 185, 17}, "Please select a path and &file name:", true},
      {"Text1", "QLineEdit", {16, 40, 113, 19}, "*.adv", true},
      {"File1", "QListWidget", {16, 72, 113, 110}, "", true},
      {"Dir1", "QListWidget", {144, 40, 153, 111}, "", true},
      {"Drive1", "QComboBox", {216, 160, 81, 21}, "/", true},
      {"Command2", "QPushButton", {32, 200, 105, 25}, "&Load", false},
      {"Command1", "QPushButton", {176, 200, 105, 25}, "&Quit", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* w = dialog->findChild<QWidget*>(QLatin1String(row.name));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), row.kind);
    EXPECT_EQ(w->geometry(), row.place);
    EXPECT_EQ(w->isEnabled(), row.enabled);
    // Stays empty for the two lists, which have no text of their own; their rows expect "" and the
    // width check then compares 0.
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) text = button->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->itemText(0);
    EXPECT_EQ(text, QLatin1String(row.text));
    // The & only marks the Alt letter and takes no room, so "&Load" is measured as "Load". The
    // copy is needed because remove() changes the string in place.
    EXPECT_LE(w->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))), w->width());  // the text fits its place
  }
  EXPECT_EQ(dialog->objectName(), QLatin1String("Form2"));
  EXPECT_EQ(dialog->windowTitle(), QLatin1String("Open a Game File"));
  EXPECT_EQ(dialog->size(), QSize(305, 238));
  // Equal limits mean the user cannot resize the dialog.
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog->pattern(), QLatin1String("*.adv"));
  EXPECT_EQ(dialog->filePath(), here);
  EXPECT_EQ(c().Dir1->currentItem()->data(Qt::UserRole).toString(), here);
}

// The form's geometry is given in units of which 15 make a pixel: a width of 4470 becomes 298, and
// Dir1's 2400, 600, 1815, 1665 become 160, 40, 121, 111.
TEST(OpenFormGeometryTest, ALauncherFormTakesItsOwnPlaces) {
  OpenFormGeometry launcher;
  launcher.formWidth = 4470;
  launcher.Dir1 = {2400, 600, 1815, 1665};
  launcher.Command2 = {480, 3000, 1335, 375};
  OpenForm form(launcher);
  EXPECT_EQ(form.width(), 298);
  EXPECT_EQ(form.controls().Dir1->geometry(), QRect(160, 40, 121, 111));
  EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("Command2"))->geometry(), QRect(32, 200, 89, 25));
}

TEST(PatternTest, WildcardsMatchWithoutRegardToCase) {
  struct Row {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // The whole name has to match, so "book.adv.bak" fails "*.adv"; a semicolon separates
  // alternatives; ? stands for exactly one character, so "b12.adv" fails "b?.adv"; an empty
  // pattern matches; and brackets are plain characters, not a set.
  const Row rows[] = {
      {"book.adv", "*.adv", true},  {"BOOK.ADV", "*.adv", true},   {"book.adv.bak", "*.adv", false},
      {"a.txt", "*.adv;*.txt", true}, {"b1.adv", "b?.adv", true},    {"b12.adv", "b?.adv", false},
      {"mybook.adv", "MyBook.adv", true}, {"x", "", true},         {"[1].adv", "[1].adv", true},
  };
  for (const Row& row : rows)
    EXPECT_EQ(matchesPattern(QLatin1String(row.name), QLatin1String(row.pattern)), row.matches)
        << row.name << " " << row.pattern;
}

TEST_F(DialogTest, ListsFollowTheFoldersAndThePatternInNameOrder) {
  for (const char* name : {"b.adv", "A.ADV", "c.txt", "a.adv"}) writeBytes(name, "");
  QDir().mkdir(QStringLiteral("sub"));
  writeBytes("sub/inner.adv", "");
  dialog->setDirPath(here);  // the lists show what is there now

  EXPECT_EQ(files(), (QStringList{"A.ADV", "a.adv", "b.adv"}));
  c().Text1->setText(QStringLiteral("*.TXT"));
  EXPECT_EQ(files(), QStringList{"c.txt"});
  EXPECT_TRUE(c().Command2->isEnabled());

  // Into the folder with Enter, and up again.
  QListWidgetItem* sub = c().Dir1->findItems(QStringLiteral("sub"), Qt::MatchEndsWith).value(0);
  // value(0) yields null when no row matches, so a missing folder ends the test here instead of
  // reading past an empty list.
  ASSERT_NE(sub, nullptr);
  c().Dir1->setCurrentItem(sub);
  QTest::keyClick(c().Dir1, Qt::Key_Return);
  EXPECT_EQ(dialog->filePath(), here + QStringLiteral("/sub"));
  c().Text1->setText(QStringLiteral("*.adv"));
  EXPECT_EQ(files(), QStringList{"inner.adv"});
  // The folder list shows the parent in the row directly above the current folder, so one row up
  // from "sub" is the folder the test began in.
  const int parentRow = c().Dir1->currentRow() - 1;
  c().Dir1->setCurrentRow(parentRow);
  QTest::keyClick(c().Dir1, Qt::Key_Return);
  EXPECT_EQ(dialog->filePath(), here);

  // Choosing the first drive shows the root.
  c().Drive1->setCurrentIndex(0);
  // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the test
  // emits it itself.
  emit c().Drive1->activated(0);
  EXPECT_EQ(dialog->filePath(), QLatin1String("/"));
  // The root already ends in a slash; joining with another would give "//x.adv".
  EXPECT_EQ(dialog->fullPath(QStringLiteral("x.adv")), QLatin1String("/x.adv"));
}

TEST_F(DialogTest, AClickTakesTheNameAndADoubleClickLoadsIt) {
  writeBytes("hall.adv", crlf({"#startHall", "* Hall", "#end"}));
  writeBytes("other.adv", "");
  dialog->setDirPath(here);
  clickFile(QStringLiteral("hall.adv"));
  EXPECT_EQ(c().Text1->text(), QLatin1String("hall.adv"));
  EXPECT_TRUE(c().Command2->isEnabled());
  // Had the clicked name become the pattern, the list would have shrunk to hall.adv and the next
  // click would find no other.adv.
  EXPECT_EQ(files(), (QStringList{"hall.adv", "other.adv"}));  // the pattern stays
  clickFile(QStringLiteral("other.adv"), true);
  EXPECT_FALSE(dialog->isLoaded());
  // The double-clicked file is empty and still accepted: the full path is the first line, a lone
  // backslash the second.
  EXPECT_EQ(readBytes("wqr.ppp"), crlf({(here + "/other.adv").toStdString(), "\\"}));
}

// What "Load" does with the name in the box.
struct LoadCase {
  const char* label;
  // No value means there is no such file; an empty string means a file of zero bytes.
  std::optional<std::string> existing;  // the file's content before, if it exists
  const char* typed;
  const char* message;  // nullptr when the name is accepted
};

class LoadTest : public DialogTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, LoadAcceptsOrRefuses) {
  const LoadCase& k = GetParam();
  const std::string name = std::string(k.typed);
  if (k.existing) writeBytes(name, *k.existing);
  if (name != "*.adv") c().Text1->setText(QString::fromStdString(name));
  // click() does nothing on a disabled button, and in the "*.adv" case the box is never changed,
  // so Load would still be disabled.
  c().Command2->setEnabled(true);  // as the first change of the box does
  c().Command2->click();
  if (k.message) {
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QLatin1String(k.message));
    EXPECT_EQ(asked[0].title, QLatin1String("Load Error"));
    EXPECT_TRUE(dialog->isLoaded());
    EXPECT_EQ(c().Text1->text(), QString::fromStdString(name));
    EXPECT_EQ(readBytes("wqr.ppp"), "");
    EXPECT_EQ(readBytes(name), k.existing.value_or(""));
  } else {
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(readBytes("wqr.ppp"), crlf({(here + "/" + QString::fromStdString(name)).toStdString(), "\\"}));
    // Holds for the new name too: accepting "mybook.adv", which did not exist, creates it empty.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(name)));
    EXPECT_EQ(readBytes(name), k.existing.value_or(""));
  }
}

// A file with content is accepted when its first line begins with "#start" in the first column and
// in lower case, whatever follows: "#startHall" passes, while " #start", "#Start" and a blank line
// before it are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadTest,
    ::testing::Values(LoadCase{"asterisks", std::nullopt, "*.adv", "Filenames cannot contain asterisks."},
                      LoadCase{"new name", std::nullopt, "mybook.adv", nullptr},
                      LoadCase{"existing empty", std::string(), "empty.adv", nullptr},
                      LoadCase{"start with name", crlf({"#startHall", "* Hall", "#end"}), "hall.adv", nullptr},
                      LoadCase{"start alone", crlf({"#start", "#end"}), "plain.adv", nullptr},
                      LoadCase{"leading blank", crlf({" #start", "#end"}), "blank.adv", "File not in correct format"},
                      LoadCase{"capital S", crlf({"#Start", "#end"}), "caps.adv", "File not in correct format"},
                      LoadCase{"blank first line", crlf({"", "#start"}), "gap.adv", "File not in correct format"}),
    [](const auto& row) {
      // GoogleTest allows no blanks in test names, so "capital S" becomes "capital_S".
      std::string n = row.param.label;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(DialogTest, TheCloseBoxLeavesOnlyTheBackslash) {
  writeBytes("wqr.ppp", crlf({"#startHall", "* Hall", "#end"}));
  // Destroyed before its successor is built; the assignment alone would build the new dialog while
  // the old one still existed.
  dialog.reset();
  dialog = std::make_unique<StoryOpenDialog>();
  dialog->show();  // loading empties the working file
  EXPECT_EQ(readBytes("wqr.ppp"), "");
  dialog->close();
  EXPECT_EQ(readBytes("wqr.ppp"), "\\\r\n");
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DialogTest, QuitLeavesOnlyTheBackslash) {
  c().Command1->click();
  EXPECT_EQ(readBytes("wqr.ppp"), "\\\r\n");
  EXPECT_FALSE(dialog->isLoaded());
}

// Names the editor could not open for writing are refused, naming the file and the reason.
TEST_F(DialogTest, APathThatCannotBeUsedIsRefused) {
  QDir().mkdir(QStringLiteral("sub"));
  writeBytes("plain.adv", "");
  struct Row {
    const char* typed;
    const char* reason;
  };
  // An empty name resolves to the current folder itself, hence the folder message, and
  // "plain.adv/x.adv" uses a file as if it were a folder.
  std::vector<Row> rows = {
      {"sub", "it is a folder, not a file"},
      {"", "it is a folder, not a file"},
      {"nosuch/x.adv", "No such file or directory"},
      {"plain.adv/x.adv", "Not a directory"},
  };
  // Its content is in the accepted form, so only the missing write permission can cause the
  // refusal.
  writeBytes("locked.adv", crlf({"#start", "#end"}));
  ::chmod("locked.adv", 0444);
  QDir().mkdir(QStringLiteral("shut"));
  writeBytes("shut/old.adv", "");
  ::chmod("shut", 0555);
  PermissionsBind binding;
  // Root is not held back by permission bits, so these rows are added only where the bits take
  // effect; elsewhere the test fails openly instead of passing with fewer cases.
  if (PermissionsBind::effective("shut")) {
    rows.push_back({"locked.adv", "Permission denied"});
    rows.push_back({"shut/new.adv", "its folder cannot be written (Permission denied)"});
    rows.push_back({"shut/old.adv", "its folder cannot be written (Permission denied)"});
  } else {
    ADD_FAILURE() << "file permissions do not bind this test; the read-only cases are left out";
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    // Emptied for each row, so that the count of one below means one message for this name.
    asked.clear();
    c().Text1->setText(QLatin1String(row.typed));
    c().Command2->click();
    ASSERT_EQ(asked.size(), 1u);
    const QString path = here + QLatin1Char('/') + QLatin1String(row.typed);
    EXPECT_EQ(asked[0].text, QStringLiteral("The file \"%1\" cannot be used: %2.").arg(path, QLatin1String(row.reason)));
    EXPECT_EQ(asked[0].title, QLatin1String("Load Error"));
    EXPECT_TRUE(dialog->isLoaded());
  }
  ::chmod("shut", 0755);
  // The folder is writable again by now, because old.adv cannot be removed from it otherwise when
  // the temporary folder is deleted.
  EXPECT_EQ(readBytes("wqr.ppp"), "");
  // A refused new name must not leave an empty file behind.
  EXPECT_FALSE(QFile::exists(QStringLiteral("shut/new.adv")));
}

// "/tmp" is an existing folder, so Load refuses it and the message shows the joined path: "/tmp",
// not "//tmp".
TEST_F(DialogTest, AtTheRootTheNameFollowsASingleSlash) {
  dialog->setDirPath(QStringLiteral("/"));
  c().Text1->setText(QStringLiteral("tmp"));
  c().Command2->click();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QLatin1String("The file \"/tmp\" cannot be used: it is a folder, not a file."));
}

}  // namespace
}  // namespace scrivano::test
