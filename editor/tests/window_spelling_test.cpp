// Spelling in the window, offscreen, with Hunspell's real English dictionary: underlines
// that come and go as one types, the context menu's entries, the story's word list, Check
// Spelling's walk and its Replace All as one step, and a missing dictionary.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QTextBlock>
#include <QTextLayout>
#include <QUndoStack>

#include "dialog/story_settings_dialog.h"
#include "spelling/check_spelling_dialog.h"
#include "spelling/spell_line_edit.h"
#include "spelling/spelling_menu.h"
#include "spelling/spelling_session.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Every test here opens a story with openStory, then acts through the fields, a menu or the Check
// Spelling dialog, and reads the outcome from the underline ranges, the dialog's current word and
// the files on disk. The shared story places its wrong words so that each route can be told apart:
// "recieve" stands in the text of both paragraphs, "gardn" in one option only, and "Zorblax" in an
// option of Hall and in the text of Garden. openStory has to come first, since it sets the
// language and the story name that the word list follows. The tests then select a paragraph
// themselves or let the dialog's walk do it.
const std::initializer_list<std::string> kStory = {
    "#startHall",
    "* Hall",
    "   The keeper waits. You cannot recieve visitors here, she says.",
    "+Go to the gardn+Garden",
    "+Ride the Zorblax+Garden",
    "* Garden",
    "   A Zorblax grazes. You recieve a letter.",
    "+Back+Hall",
    "#endgame",
};

// Each helper that reads asks the widgets or the disk afresh, so a call after an edit or an undo
// sees the new state and nothing has to be reset in between.
class WindowSpelling : public WindowTest {
 protected:
  // The story opened as a story load leaves it: the working file, the story's name, and
  // the signal every view of the story follows.
  void openStory(std::initializer_list<std::string> lines, const std::string& settings = "",
                 const std::string& name = "story") {
    // English as the story's own choice, whatever the machine's locale says.
    writeBytes(name + ".settings", settings.empty() ? "[spelling]\nlanguage = en_US\n" : settings);
    // The settings, the story file and FILENAME are all in place before the reload is announced,
    // because the views that follow the signal read the state as it is at that moment.
    writeBytes(name + ".adv", crlf(lines));
    s().FILENAME = QDir::current().absoluteFilePath(QString::fromStdString(name + ".adv"));
    // The working file gets the same lines as the story file. It is the one that edits and undo
    // change, and the one file() reads.
    loadWorkingFile(lines);
    window->document()->announceReload();
    // The dictionary is read once the window has shown the story.
    QCoreApplication::processEvents();
  }
  // Rows count from 0: with Hall shown, option(0) is "Go to the gardn" and option(1) "Ride the
  // Zorblax". qobject_cast gives null for a box of another class, so this holds only while the
  // option boxes are SpellLineEdits.
  spelling::SpellLineEdit* option(int row) {
    return qobject_cast<spelling::SpellLineEdit*>(c().OptionBox[static_cast<std::size_t>(row)]);
  }
  // The words the paragraph text underlines now.
  QStringList underlinedText() {
    QStringList out;
    // The walk goes block by block because a format's start counts from its own block, not from
    // the document. In Hall's text "recieve" has start 29 and length 7, which mid() turns back
    // into the word. The underline style is tested so that other formats in the layout are not
    // taken for wrong words. A word that is wrong twice is listed twice, in text order.
    for (QTextBlock b = c().ParagraphText->document()->begin(); b.isValid(); b = b.next())
      for (const QTextLayout::FormatRange& r : b.layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) out << b.text().mid(r.start, r.length);
    return out;
  }
  QStringList underlinedOption(int row) {
    QStringList out;
    // An option is one line, so its ranges count from the start of the field: in "Go to the gardn"
    // the pair is 10 and 5.
    for (const auto& [at, length] : option(row)->underlined()) out << option(row)->text().mid(at, length);
    return out;
  }
  std::string file() { return readBytes(kWorkingFile); }
};

TEST_F(WindowSpelling, UnderlinesComeAndGoAsOneTypes) {
  openStory(kStory);
  selectParagraph(QStringLiteral("Hall"));
  EXPECT_EQ(underlinedText(), QStringList{QStringLiteral("recieve")});
  EXPECT_EQ(underlinedOption(0), QStringList{QStringLiteral("gardn")});
  EXPECT_EQ(underlinedOption(1), QStringList{QStringLiteral("Zorblax")});

  c().ParagraphText->setFocus();
  c().ParagraphText->moveCursor(QTextCursor::End);
  // No space follows the word, yet the underline is expected as soon as the last letter is in.
  QTest::keyClicks(c().ParagraphText, " The lanturn");
  EXPECT_EQ(underlinedText(), (QStringList{QStringLiteral("recieve"), QStringLiteral("lanturn")}));
  // Three steps back turn "lanturn" into "lant", and the "ern" typed next makes it "lantern". The
  // mark must go although the word was changed and not retyped.
  for (int i = 0; i < 3; ++i) QTest::keyClick(c().ParagraphText, Qt::Key_Backspace);
  QTest::keyClicks(c().ParagraphText, "ern is lit.");
  // Return starts a second block, so the check that follows also covers a block that did not exist
  // when the paragraph was shown.
  QTest::keyClick(c().ParagraphText, Qt::Key_Return);
  // Typed as a keyboard layout with the curly apostrophe gives it.
  c().ParagraphText->insertPlainText(QStringLiteral("It\u2019s dark, and don\u2019t forget the Garden."));
  EXPECT_EQ(underlinedText(), QStringList{QStringLiteral("recieve")});

  option(0)->setFocus();
  // The cursor goes to the end with nothing selected, so Backspace takes only the last letter:
  // "gardn" becomes "gard", and "en" completes it.
  option(0)->end(false);
  QTest::keyClick(option(0), Qt::Key_Backspace);
  QTest::keyClicks(option(0), "en");
  EXPECT_EQ(option(0)->text(), QStringLiteral("Go to the garden"));
  EXPECT_TRUE(underlinedOption(0).isEmpty());
  QTest::keyClicks(option(0), " quikcly");
  EXPECT_EQ(underlinedOption(0), QStringList{QStringLiteral("quikcly")});
}

TEST_F(WindowSpelling, ANameTheStoryGainsIsKnownAMomentAfterTheStore) {
  openStory(kStory);
  selectParagraph(QStringLiteral("Hall"));
  c().ParagraphText->moveCursor(QTextCursor::End);
  c().ParagraphText->insertPlainText(QStringLiteral(" A quorble sits here."));
  EXPECT_TRUE(underlinedText().contains(QStringLiteral("quorble")));
  // The text says "quorble" but the record is written as ">QUORBLE", so the name has to be
  // recognised whatever its letter case.
  c().Text2->setText(QStringLiteral("quorble"));
  QTest::mouseClick(c().Command2[0], Qt::LeftButton);
  // Without settle() the new object might not be in the working file yet, and the search for its
  // record would look too early.
  ASSERT_TRUE(window->settle());
  EXPECT_NE(file().find(">QUORBLE\r\n"), std::string::npos);
  // The name becomes known only after a short delay. qWait keeps the event loop running meanwhile,
  // so timers can fire and the underline can be redrawn; a plain sleep would block both.
  QTest::qWait(500);
  EXPECT_EQ(underlinedText(), QStringList{QStringLiteral("recieve")});
}

TEST_F(WindowSpelling, AddToStoryDictionaryWritesTheListAndTheUnderlineGoesEverywhere) {
  openStory(kStory);
  selectParagraph(QStringLiteral("Hall"));
  spelling::SpellingSession& session = *window->spelling();
  QMenu menu;
  QString replaced;
  // The menu is filled but never shown. Its entries are found by object name, and the callback
  // just records the word it is handed, so the field itself stays unchanged.
  spelling::addSpellingActions(menu, session, QStringLiteral("Zorblax"), [&](const QString& w) { replaced = w; });
  menu.findChild<QAction*>(QStringLiteral("addToStoryDictionary"))->trigger();
  EXPECT_EQ(readBytes("story.words"), "Zorblax\n");
  // Hall is still shown and was not selected again: the underline has to go from the open field by
  // itself.
  EXPECT_TRUE(underlinedOption(1).isEmpty());
  // In every paragraph: the walk of Check Spelling meets it no more either.
  selectParagraph(QStringLiteral("Garden"));
  EXPECT_EQ(underlinedText(), QStringList{QStringLiteral("recieve")});

  // "Ignore in This Story" knows the word but writes nothing.
  QMenu second;
  spelling::addSpellingActions(second, session, QStringLiteral("recieve"), [&](const QString& w) { replaced = w; });
  // The list is taken while the word is still wrong, and its size is asserted before the first
  // entry is used. The entry is triggered further down, after the word has been ignored, and must
  // still hand over its suggestion.
  const QList<QAction*> actions = second.actions();
  ASSERT_GE(actions.size(), 4);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("receive")) << "the best guess comes first";
  second.findChild<QAction*>(QStringLiteral("ignoreInThisStory"))->trigger();
  EXPECT_TRUE(underlinedText().isEmpty());
  EXPECT_EQ(readBytes("story.words"), "Zorblax\n");
  actions[0]->trigger();
  EXPECT_EQ(replaced, QStringLiteral("receive"));

  // Another story opened: the ignored word is wrong again, and the list is that story's.
  openStory(kStory, "", "other");
  // No word list was written for "other", so both words of Garden are wrong again, listed in the
  // order they stand in the text.
  selectParagraph(QStringLiteral("Garden"));
  EXPECT_EQ(underlinedText(), (QStringList{QStringLiteral("Zorblax"), QStringLiteral("recieve")}));
}

TEST_F(WindowSpelling, TheWordListGoesWithTheStoryToItsNewName) {
  openStory(kStory);
  spelling::SpellingSession& session = *window->spelling();
  ASSERT_TRUE(session.addToDictionary(QStringLiteral("Zorblax")));
  // Save As onto a story that has a list of its own: the two are joined.
  writeBytes("copy.words", "Thrask\n");
  const QString copy = QDir::current().absoluteFilePath(QStringLiteral("copy.adv"));
  // The list under the old name must remain as it was: the words are copied to the new name, not
  // moved away.
  ASSERT_TRUE(session.moveStory(copy));
  EXPECT_EQ(readBytes("copy.words"), "Thrask\nZorblax\n");
  EXPECT_EQ(readBytes("story.words"), "Zorblax\n");
  EXPECT_TRUE(session.isRight(QStringLiteral("Thrask")));
  // A folder where the list cannot go: said, and the words stay known.
  QString error;
  // No folder can be made under /proc, even by root, so the write fails on whatever account runs
  // the test.
  EXPECT_FALSE(session.moveStory(QStringLiteral("/proc/no-such/story.adv"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("cannot be written"))) << error.toStdString();
  EXPECT_TRUE(session.isRight(QStringLiteral("Zorblax")));
}

TEST_F(WindowSpelling, ASuggestionFromTheMenuReplacesTheWordInTheField) {
  openStory(kStory);
  selectParagraph(QStringLiteral("Hall"));
  QMenu menu;
  const QString text = c().ParagraphText->toPlainText();
  const int at = static_cast<int>(text.indexOf(QStringLiteral("recieve")));
  // As the text edit's own menu does it: the word's place in the document.
  spelling::addSpellingActions(menu, *window->spelling(), QStringLiteral("recieve"), [&](const QString& w) {
    QTextCursor cursor(c().ParagraphText->document());
    cursor.setPosition(at);
    // The seven letters of "recieve" are selected, positions 29 to 36, so that insertText replaces
    // them instead of adding to them.
    cursor.setPosition(at + 7, QTextCursor::KeepAnchor);
    cursor.insertText(w);
  });
  menu.actions().first()->trigger();
  EXPECT_EQ(c().ParagraphText->toPlainText(), QStringLiteral("The keeper waits. You cannot receive visitors here, she says."));
  EXPECT_TRUE(underlinedText().isEmpty());
}

TEST_F(WindowSpelling, CheckSpellingWalksTheStoryAndReplaceAllIsOneUndoStep) {
  openStory(kStory);
  const std::string before = file();
  window->onCheckSpelling();
  // The dialog exists only after onCheckSpelling has run, and it already stands on the first wrong
  // word with the best guess filled in.
  spelling::CheckSpellingDialog* dialog = window->checkSpellingDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->current().has_value());
  EXPECT_EQ(dialog->current()->word, "recieve");
  EXPECT_EQ(dialog->current()->paragraph, "Hall");
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Hall")) << "the paragraph is opened";
  EXPECT_EQ(c().ParagraphText->textCursor().selectedText(), QStringLiteral("recieve"));
  EXPECT_EQ(dialog->changeTo()->text(), QStringLiteral("receive"));

  // Both paragraphs contain "recieve", so a single call changes two records; the undo stack must
  // still count one step.
  dialog->replaceAll();
  EXPECT_EQ(file().find("recieve"), std::string::npos) << file();
  EXPECT_NE(file().find("You receive a letter."), std::string::npos);
  EXPECT_EQ(window->undoStack()->count(), 1);
  EXPECT_EQ(window->undoStack()->text(0), QStringLiteral("Replace All"));
  // On to the option's wrong word; Skip leaves it.
  ASSERT_TRUE(dialog->current().has_value());
  EXPECT_EQ(dialog->current()->word, "gardn");
  EXPECT_EQ(dialog->current()->row, 0);
  dialog->skip();
  ASSERT_TRUE(dialog->current().has_value());
  EXPECT_EQ(dialog->current()->word, "Zorblax");
  // Ignoring the word at the option also covers the "Zorblax" in Garden's text, which is why the
  // walk ends here and does not stop a second time.
  dialog->ignore();
  // The streamed part is evaluated only when the expectation fails, so the empty value is not read
  // on a pass.
  EXPECT_FALSE(dialog->current().has_value()) << dialog->current()->word;
  EXPECT_EQ(dialog->status()->text(), QStringLiteral("The spelling check is complete."));

  // One undo restores the file byte for byte, which also shows that Skip and Ignore left no steps
  // of their own.
  window->undoStep();
  EXPECT_EQ(file(), before);
}

TEST_F(WindowSpelling, ReplaceChangesOnlyTheWordShownAndGoesOn) {
  openStory(kStory);
  window->onCheckSpelling();
  spelling::CheckSpellingDialog* dialog = window->checkSpellingDialog();
  ASSERT_TRUE(dialog->current().has_value());
  dialog->replace();
  EXPECT_NE(file().find("You cannot receive visitors"), std::string::npos) << file();
  EXPECT_NE(file().find("You recieve a letter."), std::string::npos) << "the other paragraph is left";
  EXPECT_EQ(window->undoStack()->count(), 1);
  ASSERT_TRUE(dialog->current().has_value());
  EXPECT_EQ(dialog->current()->word, "gardn");
  // There need be no use of the suggestion: whatever stands in the field is what Replace writes.
  dialog->changeTo()->setText(QStringLiteral("garden"));
  dialog->replace();
  EXPECT_NE(file().find("+Go to the garden+Garden"), std::string::npos) << file();
  ASSERT_TRUE(dialog->current().has_value());
  // Adding the word passes over its second place, in Garden, so the next stop is "recieve" there.
  // The window has to change paragraph to show it.
  dialog->add();  // Zorblax
  ASSERT_TRUE(dialog->current().has_value());
  EXPECT_EQ(dialog->current()->paragraph, "Garden");
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Garden"));
  EXPECT_EQ(c().ParagraphText->textCursor().selectedText(), QStringLiteral("recieve"));
  dialog->skip();
  EXPECT_FALSE(dialog->current().has_value());
  EXPECT_EQ(readBytes("story.words"), "Zorblax\n");
}

TEST_F(WindowSpelling, TheSpellingLanguageChosenInStorySettingsTakesOverAtOnce) {
  openStory({"#startHall", "* Hall", "   The colour of the harbour.", "+Go+Hall", "#endgame"});
  selectParagraph(QStringLiteral("Hall"));
  EXPECT_EQ(underlinedText(), (QStringList{QStringLiteral("colour"), QStringLiteral("harbour")}));
  QTimer timer;
  timer.setSingleShot(true);
  // The timer is armed before the menu entry is triggered, as the dialog is worked on while that
  // call is still running. A failed ASSERT_NE leaves only the lambda, not the test.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = window->findChild<StorySettingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->spellingLanguage()->setCurrentText(QStringLiteral("en_GB"));
    dialog->accept();
  });
  timer.start(0);
  c().settingsmenu->trigger();
  EXPECT_NE(readBytes("story.settings").find("language = en_GB"), std::string::npos);
  EXPECT_EQ(window->spelling()->language(), QStringLiteral("en_GB"));
  // Both words are wrong in en_US and right in en_GB. The paragraph is not selected again, so the
  // new dictionary must reach the text already shown.
  EXPECT_TRUE(underlinedText().isEmpty());
}

TEST_F(WindowSpelling, AMissingDictionaryIsNamedOnceAndSpellingStaysOff) {
  openStory(kStory, "[spelling]\nlanguage = nl_NL\n");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text,
            QStringLiteral("Spelling is off: no Hunspell dictionary for \"nl_NL\" is installed: install the Debian "
                           "package hunspell-nl (spelling is off until then)."));
  selectParagraph(QStringLiteral("Hall"));
  EXPECT_TRUE(underlinedText().isEmpty());
  EXPECT_TRUE(underlinedOption(0).isEmpty());
  // Edits go on as ever: a store of the changed text is a step.
  c().ParagraphText->setFocus();
  QTest::keyClicks(c().ParagraphText, " Mroe.");
  EXPECT_TRUE(underlinedText().isEmpty());
  EXPECT_TRUE(window->settle());
  EXPECT_NE(file().find("Mroe."), std::string::npos);
  // The same story is announced a second time; the count of questions must stay at one.
  window->document()->announceReload();
  QCoreApplication::processEvents();
  EXPECT_EQ(asked.size(), 1u) << "said once a story";
  // Asking for the check outright does repeat the message, and no dialog is made.
  window->onCheckSpelling();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(asked[1].text.contains(QStringLiteral("hunspell-nl")));
  EXPECT_EQ(window->checkSpellingDialog(), nullptr);
}

}  // namespace
}  // namespace scrivano::test
