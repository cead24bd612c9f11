// "File > Story Settings...": the dialog shows the settings file beside the story, writes
// what the author sets and keeps what it does not know; a damaged file shows its problems
// and is replaced only when the author agrees; a spelling language the kit cannot use is
// refused; the print dialog starts from the settings.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "dialog/print_dialog.h"
#include "dialog/story_settings_dialog.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

class WindowSettings : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeBytes("quest.adv", crlf({"#startHall", "* Hall", "   A hall.", "#win", "#endQuest"}));
    s().FILENAME = QDir::current().absoluteFilePath(QStringLiteral("quest.adv"));
  }
  // Opens the dialog from the menu, lets `look` work on it, then closes it with OK.
  void throughMenu(const std::function<void(StorySettingsDialog&)>& look) {
    QTimer timer;
    timer.setSingleShot(true);
    bool opened = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = window->findChild<StorySettingsDialog*>();
      if (dialog == nullptr) return;
      opened = true;
      look(*dialog);
      dialog->accept();
      if (dialog->isVisible()) dialog->reject();  // refused: nothing more to do
    });
    timer.start(0);
    c().settingsmenu->trigger();
    EXPECT_TRUE(opened);
  }
};

TEST_F(WindowSettings, TheDialogWritesTheSettingsAndKeepsWhatItDoesNotKnow) {
  writeBytes("quest.settings", "# my notes\r\n[story]\r\ntitle = Old\r\n[web]\r\ntheme = dark\r\n");
  throughMenu([](StorySettingsDialog& dialog) {
    EXPECT_EQ(dialog.bookTitle()->text(), QStringLiteral("Old"));
    EXPECT_EQ(dialog.storyLanguage()->currentData().toString(), QStringLiteral("en"));
    EXPECT_FALSE(dialog.problems()->isVisibleTo(&dialog));
    dialog.bookTitle()->setText(QStringLiteral("Caf\u00e9 of the Moon"));
    dialog.bookAuthor()->setText(QStringLiteral("A. Keeper"));
    dialog.storyLanguage()->setCurrentIndex(dialog.storyLanguage()->findData(QStringLiteral("fr")));
    dialog.spellingLanguage()->setCurrentText(QStringLiteral("fr_FR"));
    dialog.bookForm()->setCurrentIndex(1);
  });
  EXPECT_EQ(readBytes("quest.settings"),
            "# my notes\r\n[story]\r\ntitle = Caf\xc3\xa9 of the Moon\r\nauthor = A. Keeper\r\nlanguage = fr\r\n"
            "[web]\r\ntheme = dark\r\n\r\n[spelling]\r\nlanguage = fr_FR\r\n\r\n[print]\r\nformat = epub\r\n");
  EXPECT_TRUE(asked.empty());

  // Emptied and put back to the defaults, the keys go; nothing else changes.
  throughMenu([](StorySettingsDialog& dialog) {
    EXPECT_EQ(dialog.bookTitle()->text(), QStringLiteral("Caf\u00e9 of the Moon"));
    EXPECT_EQ(dialog.spellingLanguage()->currentText(), QStringLiteral("fr_FR"));
    dialog.bookTitle()->clear();
    dialog.spellingLanguage()->setCurrentText(QString());
  });
  EXPECT_EQ(readBytes("quest.settings"),
            "# my notes\r\n[story]\r\nauthor = A. Keeper\r\nlanguage = fr\r\n[web]\r\ntheme = dark\r\n\r\n"
            "[spelling]\r\n\r\n[print]\r\nformat = epub\r\n");

  // The print dialog starts from them.
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = window->findChild<PrintDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->bookAuthor()->text(), QStringLiteral("A. Keeper"));
    EXPECT_TRUE(dialog->epubChoice()->isChecked());
    dialog->reject();
  });
  timer.start(0);
  c().printmenu->trigger();
}

TEST_F(WindowSettings, ADamagedFileIsShownAndReplacedOnlyWhenTheAuthorAgrees) {
  const std::string damaged = "[story]\r\ntitle = Mine\r\nwords the author wrote\r\n";
  writeBytes("quest.settings", damaged);
  answers = {Answer::Cancel};
  throughMenu([](StorySettingsDialog& dialog) {
    EXPECT_TRUE(dialog.problems()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.problems()->text().contains(QLatin1String("quest.settings:3: not a setting")))
        << dialog.problems()->text().toStdString();
    EXPECT_TRUE(dialog.bookTitle()->text().isEmpty());  // the defaults
    dialog.bookAuthor()->setText(QStringLiteral("A. Keeper"));
  });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].text.contains(QLatin1String("is damaged. Replace it")));
  EXPECT_EQ(readBytes("quest.settings"), damaged);

  answers = {Answer::Ok};
  throughMenu([](StorySettingsDialog& dialog) { dialog.bookAuthor()->setText(QStringLiteral("A. Keeper")); });
  EXPECT_EQ(readBytes("quest.settings"), "[story]\r\nauthor = A. Keeper\r\n");
}

TEST_F(WindowSettings, ASpellingLanguageTheKitCannotUseIsRefused) {
  throughMenu([](StorySettingsDialog& dialog) { dialog.spellingLanguage()->setCurrentText(QStringLiteral("english")); });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].text.contains(QLatin1String("\"english\" is not a spelling language")));
  EXPECT_FALSE(QFile::exists(QStringLiteral("quest.settings")));
}

}  // namespace
}  // namespace scrivano::test
