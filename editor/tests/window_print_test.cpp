// "File > Print Edition...": the offer to save first, and the dialog printing the story
// file as PDF and EPUB, with its report.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include "dialog/print_dialog.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

class WindowPrint : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QFile::copy(QStringLiteral(EXAMPLES_DIR "/lighthouse.adv"), QStringLiteral("lighthouse.adv"));
    s().FILENAME = QDir::current().absoluteFilePath(QStringLiteral("lighthouse.adv"));
  }
  // Opens the dialog from the menu and hands it to look at, then closes it.
  QStringList openDialogFromMenu() {
    QStringList seen;
    // A timer of this call only: when no dialog opens, it never fires.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = window->findChild<PrintDialog*>();
      if (dialog == nullptr) return;
      seen << dialog->bookTitle()->text() << dialog->outputFile()->text() << dialog->pageSize()->currentText();
      dialog->reject();
    });
    timer.start(0);
    c().printmenu->trigger();
    return seen;
  }
};

TEST_F(WindowPrint, TheDialogPrintsTheStoryFileAsPdfAndEpub) {
  PrintChoices choices;
  choices.title = QStringLiteral("The Lighthouse Keeper");
  PrintDialog dialog(s().FILENAME, choices, window.get());
  EXPECT_TRUE(dialog.pdfChoice()->isChecked());
  EXPECT_EQ(dialog.outputFile()->text(), QDir::current().absoluteFilePath(QStringLiteral("lighthouse.pdf")));
  EXPECT_EQ(dialog.pageSize()->currentText(), QStringLiteral("A5 (148 x 210 mm)"));
  dialog.pageSize()->setCurrentIndex(1);
  dialog.printButton()->click();
  EXPECT_TRUE(QFile::exists(QStringLiteral("lighthouse.pdf")));
  EXPECT_TRUE(QFile::exists(QStringLiteral("lighthouse.numbers")));
  EXPECT_TRUE(dialog.report()->toPlainText().contains(
      QRegularExpression(QStringLiteral("^35 sections, 0 left out, 34 newly numbered, \\d+ pages; written .*/lighthouse.pdf\n"))))
      << dialog.report()->toPlainText().toStdString();
  EXPECT_EQ(choices.pageSize, 1);
  // As with --print, the title typed is kept in the story's settings.
  EXPECT_NE(readBytes("lighthouse.settings").find("title = The Lighthouse Keeper\r\n"), std::string::npos)
      << readBytes("lighthouse.settings");

  // The EPUB has no pages to size; the file's name follows the choice.
  dialog.epubChoice()->setChecked(true);
  EXPECT_FALSE(dialog.pageSize()->isEnabled());
  EXPECT_EQ(dialog.outputFile()->text(), QDir::current().absoluteFilePath(QStringLiteral("lighthouse.epub")));
  dialog.bookAuthor()->setText(QStringLiteral("A. Keeper"));
  EXPECT_TRUE(dialog.printNow());
  EXPECT_TRUE(QFile::exists(QStringLiteral("lighthouse.epub")));
  EXPECT_TRUE(choices.epub);
  EXPECT_EQ(choices.author, QStringLiteral("A. Keeper"));
  EXPECT_NE(readBytes("lighthouse.settings").find("author = A. Keeper\r\n"), std::string::npos) << readBytes("lighthouse.settings");

  // A damaged numbers file: nothing printed, and the report says where.
  writeBytes("lighthouse.numbers", "1 Cottage Kitchen\r\n1 The Yard\r\n");
  QFile::remove(QStringLiteral("lighthouse.epub"));
  EXPECT_FALSE(dialog.printNow());
  EXPECT_FALSE(QFile::exists(QStringLiteral("lighthouse.epub")));
  EXPECT_TRUE(dialog.report()->toPlainText().contains(QStringLiteral("lighthouse.numbers:2: section 1 is given twice")))
      << dialog.report()->toPlainText().toStdString();
}

TEST_F(WindowPrint, UnsavedChangesAreOfferedASaveFirst) {
  c().Text1->setText(QStringLiteral("keeper"));
  // Saved: the dialog opens at once, its title the game title.
  EXPECT_EQ(openDialogFromMenu(),
            (QStringList{"keeper", QDir::current().absoluteFilePath(QStringLiteral("lighthouse.pdf")), "A5 (148 x 210 mm)"}));
  EXPECT_TRUE(asked.empty());

  s().Compiledflag = -1;
  answers = {Answer::Cancel};
  EXPECT_TRUE(openDialogFromMenu().isEmpty());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("The edition is printed from the story file. Save your changes first?"));
  EXPECT_EQ(asked[0].buttons, Buttons::YesNoCancel);
  answers = {Answer::No};
  EXPECT_EQ(openDialogFromMenu().size(), 3);

  // A story never saved has no file to print.
  s().FILENAME = QDir::current().absoluteFilePath(QStringLiteral("unsaved.adv"));
  asked.clear();
  answers = {Answer::No};
  EXPECT_TRUE(openDialogFromMenu().isEmpty());
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].text, QStringLiteral("The story has no file yet: save it before printing."));
}

// The first time, the dialog takes its choices from the story's settings, every page size
// included.
TEST_F(WindowPrint, TheStorysSettingsGiveTheFirstChoices) {
  writeBytes("lighthouse.settings", "[story]\r\ntitle = The Keeper\r\n[print]\r\npage = letter\r\n");
  EXPECT_EQ(openDialogFromMenu(), (QStringList{"The Keeper", QDir::current().absoluteFilePath(QStringLiteral("lighthouse.pdf")),
                                               "US Letter (8.5 x 11 in)"}));
}

}  // namespace
}  // namespace scrivano::test
