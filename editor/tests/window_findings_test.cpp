// "View > Findings": the pane's findings follow stores and undo, a click on one opens the
// field it names, Leads here and Leads to open their paragraphs, Reached with and the word
// counts for the shown paragraph, the counts in the status bar.
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include "findings/findings_model.h"
#include "story_tools.h"
#include "findings/findings_pane.h"
#include "platform/list_ops.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Hall leads to Yard and, past a lamp, to End; Cellar sets a flag on the way to Yard,
// which End takes away.
const std::initializer_list<std::string> kStory = {
    "#startHall", "* Hall",    "   The hall, dim and cold.", ">LAMP", "+Go down+Cellar", "+Go out+Yard",
    "+Win+End~LAMP", "* Cellar", "   Damp.", ">-WET", "+Up+Yard", "* Yard", "   The yard.", "+Back+Hall",
    "* End", "   Out at last.", "<-WET", "#win", "#endt"};

class WindowFindings : public WindowTest {
 protected:
  FindingsPane* openPane() {
    window->show();
    c().findingsmenu->trigger();
    FindingsPane* pane = window->findingsPane();
    EXPECT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    pane->waitForCheck();
    return pane;
  }
  static QStringList kinds(const FindingsPane* pane, const char* kind) {
    QStringList out;
    for (const QString& line : entries(pane->findingsList())) {
      if (line.contains(QStringLiteral("[%1]").arg(QLatin1String(kind)))) out << line;
    }
    return out;
  }
  QString statusCounts() const {
    auto* label = window->findChild<QLabel*>(QStringLiteral("findingsCounts"));
    return label == nullptr ? QString() : label->text();
  }
};

TEST_F(WindowFindings, FollowADeadEndMadeByAStoreAndMendedByTheNextAndByUndo) {
  loadWorkingFile(kStory);
  FindingsPane* pane = openPane();
  EXPECT_EQ(c().findingsmenu->shortcut(), QKeySequence(Qt::Key_F8));
  EXPECT_EQ(entries(pane->findingsList()), QStringList{"Nothing found."});
  EXPECT_EQ(statusCounts(), QStringLiteral("0 errors, 0 warnings, 0 notes"));
  EXPECT_TRUE(window->findChild<QDockWidget*>(QStringLiteral("FindingsDock"))->isVisible());

  // Yard loses its one option: a dead end.
  selectParagraph(QStringLiteral("Yard"));
  c().OptionBox[0]->clear();
  setComboText(c().Topar[0], QString());
  ASSERT_TRUE(window->settle());
  pane->waitForCheck();
  EXPECT_EQ(kinds(pane, "dead-end").size(), 1) << entries(pane->findingsList()).join('\n').toStdString();
  EXPECT_TRUE(kinds(pane, "dead-end").value(0).contains(QLatin1String("\"Yard\"")));
  // Both ways to Yard lead into a trap now, told at Hall's two options: the counts say so.
  EXPECT_EQ(kinds(pane, "trap").size(), 2);
  EXPECT_EQ(statusCounts(), QStringLiteral("0 errors, 3 warnings, 0 notes"));

  window->undoStep();
  pane->waitForCheck();
  EXPECT_TRUE(kinds(pane, "dead-end").isEmpty());

  window->redoStep();
  pane->waitForCheck();
  EXPECT_EQ(kinds(pane, "dead-end").size(), 1);

  // Mended by a store: an option back.
  selectParagraph(QStringLiteral("Yard"));
  c().OptionBox[0]->setText(QStringLiteral("Back"));
  setComboText(c().Topar[0], QStringLiteral("Hall"));
  ASSERT_TRUE(window->settle());
  pane->waitForCheck();
  EXPECT_TRUE(kinds(pane, "dead-end").isEmpty());
  EXPECT_EQ(entries(pane->findingsList()), QStringList{"Nothing found."});
}

TEST_F(WindowFindings, AClickOnAFindingOpensItsParagraphWithTheRowFocused) {
  loadWorkingFile(kStory);
  // Yard's second option leads nowhere: a finding on its option row 1.
  FindingsPane* pane = openPane();
  selectParagraph(QStringLiteral("Yard"));
  c().OptionBox[1]->setText(QStringLiteral("Climb"));
  setComboText(c().Topar[1], QStringLiteral("Roof"));
  ASSERT_TRUE(window->settle());
  selectParagraph(QStringLiteral("Hall"));
  pane->waitForCheck();
  const QStringList missing = kinds(pane, "missing");
  ASSERT_EQ(missing.size(), 1) << entries(pane->findingsList()).join('\n').toStdString();
  EXPECT_TRUE(missing[0].startsWith(QLatin1String("line 15: error: option \"Climb\" leads to \"Roof\"")))
      << missing[0].toStdString();
  QListWidget* list = pane->findingsList();
  const int row = static_cast<int>(entries(list).indexOf(missing[0]));
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Yard"));
  EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(c().OptionBox[1]));
}

TEST_F(WindowFindings, ShowLeadsReachedWithAndWordsForTheShownParagraph) {
  loadWorkingFile(kStory);
  selectParagraph(QStringLiteral("Yard"));
  FindingsPane* pane = openPane();
  EXPECT_EQ(entries(pane->leadsHereList()), (QStringList{"Hall, B) Go out", "Cellar, A) Up"}));
  EXPECT_EQ(entries(pane->leadsToList()), QStringList{"A) Back \xE2\x86\x92 Hall"});
  EXPECT_EQ(pane->reachedView()->toPlainText(),
            QStringLiteral("2 sets of objects and flags carried here:\n  LAMP\n  LAMP, -WET\nalways carried: LAMP\n"
                           "sometimes carried: -WET\nnever carried: nothing"));
  EXPECT_EQ(pane->wordsLabel()->text(), QStringLiteral("3 words here; 18 in the story"));

  // A lead opens the paragraph it stands in, its option row focused.
  QListWidget* here = pane->leadsHereList();
  QTest::mouseClick(here->viewport(), Qt::LeftButton, {}, here->visualItemRect(here->item(1)).center());
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Cellar"));
  EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(c().OptionBox[0]));
  pane->waitForCheck();
  EXPECT_EQ(entries(pane->leadsHereList()), QStringList{"Hall, A) Go down"});
  EXPECT_EQ(pane->reachedView()->toPlainText(),
            QStringLiteral("1 set of objects and flags carried here:\n  LAMP, -WET\nalways carried: LAMP, -WET\n"
                           "sometimes carried: nothing\nnever carried: nothing"));

  // Leads to opens where it leads.
  QListWidget* to = pane->leadsToList();
  QTest::mouseClick(to->viewport(), Qt::LeftButton, {}, to->visualItemRect(to->item(0)).center());
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Yard"));
  pane->waitForCheck();
  // Back in Hall: the story starts there, which opens the start point.
  to = pane->leadsToList();
  QTest::mouseClick(to->viewport(), Qt::LeftButton, {}, to->visualItemRect(to->item(0)).center());
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Hall"));
  pane->waitForCheck();
  here = pane->leadsHereList();
  EXPECT_EQ(entries(here), (QStringList{"the story starts here", "Yard, A) Back"}));
  QTest::mouseClick(here->viewport(), Qt::LeftButton, {}, here->visualItemRect(here->item(0)).center());
  EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(c().Starting));
}

TEST_F(WindowFindings, SayWhenTheBudgetCutTheCheckShortAndTakeCheckStorysWhole) {
  loadWorkingFile(kStory);
  window->show();
  c().findingsmenu->trigger();
  FindingsPane* pane = window->findingsPane();
  pane->waitForCheck();
  pane->setBudget(1);
  pane->recheck();
  pane->waitForCheck();
  EXPECT_TRUE(pane->summaryLabel()->text().contains(QLatin1String("Checked within 1 states, not all of them")))
      << pane->summaryLabel()->text().toStdString();
  EXPECT_TRUE(statusCounts().endsWith(QLatin1String("(cut short)")));
  // The summary is the label's accessible name: screen readers hear it change.
  EXPECT_EQ(pane->summaryLabel()->accessibleName(), pane->summaryLabel()->text());

  // Check Story's whole check fills in, until the working file changes.
  answers.push_back(Answer::Ok);
  c().checkmenu->trigger();
  pane->waitForCheck();
  EXPECT_TRUE(pane->summaryLabel()->text().contains(QLatin1String("the findings of Check Story, every reachable state")))
      << pane->summaryLabel()->text().toStdString();
  EXPECT_EQ(statusCounts(), QStringLiteral("0 errors, 0 warnings, 0 notes"));
  selectParagraph(QStringLiteral("Yard"));
  c().ParagraphText->setPlainText(QStringLiteral("The yard, wet."));
  ASSERT_TRUE(window->settle());
  pane->waitForCheck();
  EXPECT_TRUE(statusCounts().endsWith(QLatin1String("(cut short)")));

  // The entry hides the pane and shows it again; the window grows and shrinks with it.
  const int wide = window->width();
  c().findingsmenu->trigger();
  EXPECT_FALSE(pane->isVisible());
  EXPECT_LT(window->width(), wide);
  c().findingsmenu->trigger();
  EXPECT_TRUE(pane->isVisible());
  EXPECT_EQ(window->width(), wide);
}

// Names only the Inform builds refuse: warnings for pagelot, errors once a Compile entry
// says which game the story is for.
TEST_F(WindowFindings, CheckForTheGameLastCompiled) {
  loadWorkingFile({"#startHall", "* Hall", "   Hall.", ">OLD-LAMP", "+Win+End~OLD-LAMP", "* End", "   End.", "#win",
                   "#endt"});
  FindingsPane* pane = openPane();
  EXPECT_EQ(statusCounts(), QStringLiteral("0 errors, 2 warnings, 0 notes"));
  window->checkFindingsFor(storycheck::BuildTarget::Z5);
  pane->waitForCheck();
  EXPECT_EQ(statusCounts(), QStringLiteral("2 errors, 0 warnings, 0 notes"));
  EXPECT_TRUE(pane->summaryLabel()->text().contains(QLatin1String("Checked for the Z5 game")));
  EXPECT_TRUE(entries(pane->findingsList()).value(0).contains(QLatin1String("error: paragraph \"Hall\": object")));
}

// The field a finding names, from the line of its record.
TEST(FindingsModel, PlacesEveryKindOfLine) {
  const std::string bytes = crlf({"#startHall", "* Hall", "   Text.", ">LAMP", ">ROPE", "<KEY", "+A+End", "+B+Nowhere",
                                  ":ROPE:Gone", "* End", "#win", "* Div", "#divNowhere", "#endt"});
  FindingsRequest request;
  request.bytes = bytes;
  request.shown = "Hall";
  const FindingsResult r = checkForPane(request);
  ASSERT_EQ(r.refusal, "");
  struct Case {
    const char* kind;
    const char* paragraph;
    ParagraphField field;
    int row;
  };
  const Case cases[] = {
      {"option \"B\" leads to", "Hall", ParagraphField::OptionText, 1},
      {"link \"ROPE\" leads to", "Hall", ParagraphField::UsableObject, 0},
      {"diverts to", "Div", ParagraphField::Divert, -1},
      {"paragraph \"Div\" is never shown", "Div", ParagraphField::Name, -1},
      {"object \"LAMP\" is picked up", "Hall", ParagraphField::PickUp, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    const auto row = std::find_if(r.findings.begin(), r.findings.end(),
                                  [&](const FindingRow& f) { return f.text.find(k.kind) != std::string::npos; });
    ASSERT_NE(row, r.findings.end());
    EXPECT_EQ(row->place.paragraph, k.paragraph);
    EXPECT_EQ(row->place.field, k.field);
    EXPECT_EQ(row->place.row, k.row);
  }
  FindingsRequest refused;
  refused.bytes = crlf({"#startHall", "* Hall"});
  EXPECT_EQ(checkForPane(refused).refusal, "The story file ends before its \"#end\" line, so pagelot stops with error 62.");
}

}  // namespace
}  // namespace scrivano::test
