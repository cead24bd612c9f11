// "View > Play Pane" and "Play from Here": the pane docked beside the form playing the
// working file, its option buttons and keys, its replay after a store, a delete, a rename
// and undo, Play from Here with the objects a player carries there, and Follow the play.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUndoStack>
#include <QToolButton>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsPathItem>
#include <QMenu>
#include <QTimer>

#include "map/map_view.h"
#include "map/map_window.h"
#include "play/play_pane.h"
#include "platform/list_ops.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// A key to pick up, a door that opens only with it, a vault the key opens, and an attic
// nothing leads to.
const std::initializer_list<std::string> kStory = {
    "#startHall",  "* Hall",  "   The hall is cold.", "+Go north+North", "+Take the key+Key Room~@KEY",
    "+Open the door+Door~KEY", "* North", "   The north room is empty.", "+Back to the hall+Hall",
    "* Key Room", "   You take the key from its nail.", ">KEY", "#ret", "* Door", "   The door swings open.",
    ":KEY:Vault", "+Back to the hall+Hall", "* Vault", "   The vault is yours.", "#win", "* Attic", "   Dust.",
    "+Down+Hall", "#endKeys"};

class WindowPlay : public WindowTest {
 protected:
  PlayPane* openPane() {
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    triggerMenu("playmenu");
    PlayPane* pane = window->playPane();
    EXPECT_NE(pane, nullptr);
    return pane;
  }
  void triggerMenu(const char* name) {
    QAction* action = window->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  static QString transcript(PlayPane* pane) {
    return pane->findChild<QTextBrowser*>(QStringLiteral("PlayTranscript"))->toPlainText();
  }
  static QString label(PlayPane* pane, const char* name) {
    return pane->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  static QPushButton* option(PlayPane* pane, int i) {
    return pane->findChild<QPushButton*>(QStringLiteral("PlayOption%1").arg(i));
  }
  static QStringList optionNames(PlayPane* pane) {
    QStringList names;
    for (int i = 0; QPushButton* button = option(pane, i); ++i) {
      if (button->isVisibleTo(pane)) names << button->accessibleName();
    }
    return names;
  }
  // The shown paragraph stored with its text changed, as the author does it.
  void storeText(const QString& paragraph, const QString& text) {
    selectParagraph(paragraph);
    c().ParagraphText->setPlainText(text);
    ASSERT_TRUE(window->SetDownFields());
  }
  static void settle(PlayPane* pane) { pane->replayPending(); }
};

TEST_F(WindowPlay, TheViewMenuDocksThePaneBesideTheFormAndItPlaysByButtonsAndKeys) {
  loadWorkingFile(kStory);
  const QSize form = window->centralWidget()->size();
  PlayPane* pane = openPane();
  auto* dock = window->findChild<QDockWidget*>(QStringLiteral("PlayPaneDock"));
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->isVisible());
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_GT(window->width(), WriteitWriteit::kClientWidth);
  EXPECT_EQ(window->centralWidget()->size(), form);

  EXPECT_TRUE(transcript(pane).contains(QLatin1String("   The hall is cold.\n\nA) Go north\nB) Take the key")));
  EXPECT_EQ(optionNames(pane), (QStringList{"Option A: Go north", "Option B: Take the key"}));
  EXPECT_TRUE(option(pane, 0)->hasFocus());
  // A letter typed while an option has the focus plays it; so does a click.
  QTest::keyClick(option(pane, 0), Qt::Key_B);
  EXPECT_EQ(label(pane, "PlayCarried"), QStringLiteral("Carried: KEY"));
  EXPECT_EQ(optionNames(pane), (QStringList{"Option A: Go north", "Option B: Open the door"}));
  option(pane, 1)->click();
  EXPECT_TRUE(label(pane, "PlayWhere").contains(QLatin1String(">Door</a>")));
  // The line field takes what pagelot's prompt takes.
  auto* line = pane->findChild<QLineEdit*>(QStringLiteral("PlayLine"));
  line->setText(QStringLiteral("inventory"));
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_TRUE(transcript(pane).endsWith(QStringLiteral(">inventory\n\u2666 KEY\n")));
  line->setText(QStringLiteral("key"));
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_TRUE(transcript(pane).endsWith(QStringLiteral("   The vault is yours.\n\nPress any key to exit.\n")));
  EXPECT_EQ(label(pane, "PlayWhere"), QStringLiteral("The game is won."));
  EXPECT_TRUE(label(pane, "PlayPath").contains(QLatin1String(">Key Room</a>")));
  // The new text is told to screen readers.
  EXPECT_TRUE(pane->findChild<QLabel*>(QStringLiteral("PlayNews"))->accessibleName().contains(QLatin1String("vault")));

  // Back takes one move back; Restart begins again.
  pane->findChild<QPushButton*>(QStringLiteral("PlayBack"))->click();
  EXPECT_TRUE(label(pane, "PlayWhere").contains(QLatin1String(">Door</a>")));
  pane->findChild<QPushButton*>(QStringLiteral("PlayRestart"))->click();
  EXPECT_EQ(pane->session().playedCount(), 0u);
  EXPECT_EQ(label(pane, "PlayCarried"), QStringLiteral("Carried: nothing"));

  // F6 again while the pane is open brings the keyboard to it.
  c().ParagraphText->setFocus();
  triggerMenu("playmenu");
  EXPECT_TRUE(pane->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(window->focusWidget(), option(pane, 0));
}

TEST_F(WindowPlay, ThePlayFollowsAStoreARemovedOptionARenameAndUndo) {
  loadWorkingFile(kStory);
  PlayPane* pane = openPane();
  pane->play(QStringLiteral("B"));
  pane->play(QStringLiteral("B"));
  ASSERT_EQ(pane->session().shownParagraph(), "Door");

  // The text of a passed paragraph changed: the play stands where it stood, with the new text.
  storeText(QStringLiteral("Hall"), QStringLiteral("The hall is warm."));
  settle(pane);
  EXPECT_TRUE(transcript(pane).contains(QLatin1String("The hall is warm.")));
  EXPECT_FALSE(transcript(pane).contains(QLatin1String("The hall is cold.")));
  EXPECT_EQ(pane->session().shownParagraph(), "Door");
  EXPECT_TRUE(pane->notice().isEmpty());

  // The option taken removed: the replay stops there and says so.
  selectParagraph(QStringLiteral("Hall"));
  c().OptionBox[2]->setText(QString());
  setComboText(c().Topar[2], QString());
  c().ifblock[2]->setText(QString());
  ASSERT_TRUE(window->SetDownFields());
  selectParagraph(QStringLiteral("Hall"));
  settle(pane);
  EXPECT_EQ(pane->notice(), QStringLiteral("The replay stopped at input 2 of 2 (\"B\"): option B \"Open the door\" is no "
                                           "longer offered in \"Hall\"."));
  EXPECT_EQ(pane->session().shownParagraph(), "Hall");

  // Undo gives the option, and the play, back.
  const int steps = window->undoStack()->index();
  window->undoStep();
  ASSERT_EQ(window->undoStack()->index(), steps - 1);
  settle(pane);
  EXPECT_TRUE(pane->notice().isEmpty()) << pane->notice().toStdString();
  EXPECT_EQ(pane->session().shownParagraph(), "Door");

  // A rename: the play follows the new name.
  ASSERT_TRUE(window->renameParagraph(QStringLiteral("Door"), QStringLiteral("Oak Door")));
  settle(pane);
  EXPECT_TRUE(pane->notice().isEmpty());
  EXPECT_EQ(pane->session().shownParagraph(), "Oak Door");
  window->undoStep();
  settle(pane);
  EXPECT_EQ(pane->session().shownParagraph(), "Door");
}

TEST_F(WindowPlay, PlayFromHereStandsThereWithWhatAPlayerCarries) {
  loadWorkingFile(kStory);
  window->show();
  selectParagraph(QStringLiteral("Door"));
  triggerMenu("playheremenu");
  PlayPane* pane = window->playPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->session().shownParagraph(), "Door");
  EXPECT_EQ(label(pane, "PlayCarried"), QStringLiteral("Carried: KEY"));
  // The inputs of the way in stand collapsed above the paragraph.
  auto* way = pane->findChild<QToolButton*>(QStringLiteral("PlayWayToggle"));
  EXPECT_TRUE(way->isVisibleTo(pane));
  EXPECT_EQ(way->text(), QStringLiteral("The way to \"Door\": 2 inputs"));
  EXPECT_TRUE(transcript(pane).startsWith(QLatin1String("   The door swings open.")));
  EXPECT_FALSE(pane->findChild<QComboBox*>(QStringLiteral("PlayArrival"))->isVisibleTo(pane));

  // North is reached with and without the key: the author chooses.
  window->playFromHere(QStringLiteral("North"));
  EXPECT_EQ(pane->arrivalChoices(), (QStringList{"nothing", "KEY"}));
  EXPECT_TRUE(pane->findChild<QComboBox*>(QStringLiteral("PlayArrival"))->isVisibleTo(pane));
  EXPECT_EQ(label(pane, "PlayCarried"), QStringLiteral("Carried: nothing"));
  pane->chooseArrival(1);
  EXPECT_EQ(pane->session().shownParagraph(), "North");
  EXPECT_EQ(label(pane, "PlayCarried"), QStringLiteral("Carried: KEY"));

  // Nothing leads to the attic: said so, with the offer to start there.
  window->playFromHere(QStringLiteral("Attic"));
  EXPECT_EQ(pane->notice(), QStringLiteral("No player can reach \"Attic\"."));
  auto* startHere = pane->findChild<QPushButton*>(QStringLiteral("PlayStartHere"));
  ASSERT_TRUE(startHere->isVisibleTo(pane));
  startHere->click();
  EXPECT_EQ(pane->session().shownParagraph(), "Attic");
  EXPECT_EQ(label(pane, "PlayCarried"), QStringLiteral("Carried: nothing"));
  EXPECT_TRUE(pane->notice().isEmpty());
}

// The entry of that text chosen in the next popup menu once it is open.
void chooseInNextMenu(const QString& text) {
  QTimer::singleShot(50, [text] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == text) {
        action->trigger();
        break;
      }
    }
    menu->close();
  });
}

TEST_F(WindowPlay, TheSelectorsAndTheMapsMenusPlayFromHere) {
  loadWorkingFile(kStory);
  window->show();
  selectParagraph(QStringLiteral("Door"));
  QLineEdit* selector = c().Headings->lineEdit();
  ASSERT_NE(selector, nullptr);
  chooseInNextMenu(QStringLiteral("Play from Here"));
  emit selector->customContextMenuRequested(QPoint(4, 4));
  ASSERT_NE(window->playPane(), nullptr);
  EXPECT_EQ(window->playPane()->session().shownParagraph(), "Door");

  window->findChild<QAction*>(QStringLiteral("mapmenu"))->trigger();
  MapWindow* map = window->mapWindow();
  map->waitForPicture();
  QGraphicsPathItem* box = map->boxOf(QStringLiteral("North"));
  ASSERT_NE(box, nullptr);
  const QPoint at = map->view()->mapFromScene(box->sceneBoundingRect().center());
  chooseInNextMenu(QStringLiteral("Play from Here"));
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, map->view()->viewport()->mapToGlobal(at));
  QApplication::sendEvent(map->view()->viewport(), &event);
  EXPECT_EQ(window->playPane()->session().shownParagraph(), "North");
}

TEST_F(WindowPlay, AClosedPaneCatchesUpWhenOpenedAgain) {
  loadWorkingFile(kStory);
  PlayPane* pane = openPane();
  pane->play(QStringLiteral("A"));
  auto* dock = window->findChild<QDockWidget*>(QStringLiteral("PlayPaneDock"));
  dock->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() == WriteitWriteit::kClientWidth; }));
  storeText(QStringLiteral("North"), QStringLiteral("The north room is cold."));
  settle(pane);
  EXPECT_TRUE(transcript(pane).contains(QLatin1String("The north room is empty.")));
  triggerMenu("playmenu");
  QTest::qWait(20);
  EXPECT_TRUE(transcript(pane).contains(QLatin1String("The north room is cold.")));
  EXPECT_EQ(pane->session().shownParagraph(), "North");
}

TEST_F(WindowPlay, TheFormFollowsThePlayWhenAskedAndAPathLinkOpensAParagraph) {
  loadWorkingFile(kStory);
  PlayPane* pane = openPane();
  pane->setFollowsPlay(true);
  pane->play(QStringLiteral("A"));
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("North"));
  pane->setFollowsPlay(false);
  pane->play(QStringLiteral("A"));
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("North"));
  emit pane->findChild<QLabel*>(QStringLiteral("PlayPath"))->linkActivated(QStringLiteral("Hall"));
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Hall"));
}

}  // namespace
}  // namespace scrivano::test
