// The panes beside the form: a docked pane grows the window and leaves the form as it is;
// with none docked the window is the form's size again; a pane standing alone stands beside
// the window; which panes are open and where comes back in the next session.
#include <QDockWidget>
#include <QMainWindow>
#include <QSettings>
#include <QTest>

#include "map/map_window.h"
#include "window/pane_placement.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

class WindowPanes : public WindowTest {
 protected:
  QWidget* form() { return window->centralWidget(); }
  void expectFormAsSpecified() {
    EXPECT_EQ(form()->size(), QSize(WriteitWriteit::kClientWidth, WriteitWriteit::kClientHeight));
    EXPECT_EQ(form()->pos().x(), 0);
  }
  void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
};

TEST_F(WindowPanes, ADockedPaneGrowsTheWindowAndTheFormKeepsItsSize) {
  loadWorkingFile({"#startHall", "* Hall", "   A hall.", "#endq"});
  window->show();
  const QSize formSize = window->formSize();
  EXPECT_EQ(window->size(), formSize);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // fixed

  c().mapmenu->trigger();
  QDockWidget* dock = window->paneDock(QStringLiteral("StoryMap"));
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->isFloating());  // the map stands alone first
  EXPECT_EQ(window->size(), formSize);
  EXPECT_EQ(window->mapWindow()->window(), dock);

  dock->setFloating(false);
  settle();
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_GT(window->width(), formSize.width() + 200);
  EXPECT_EQ(window->height(), formSize.height());
  expectFormAsSpecified();
  EXPECT_GE(dock->geometry().left(), WriteitWriteit::kClientWidth);
  // Made wider by the author, the pane takes the width; the form does not stretch.
  window->resize(window->width() + 150, window->height() + 40);
  settle();
  expectFormAsSpecified();

  // Below the form, the window grows downwards instead.
  window->addDockWidget(Qt::BottomDockWidgetArea, dock);
  settle();
  expectFormAsSpecified();
  EXPECT_GT(window->height(), formSize.height() + 100);

  dock->close();
  settle();
  EXPECT_EQ(window->size(), formSize);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  expectFormAsSpecified();
  // Shown again, it comes back where it was.
  c().mapmenu->trigger();
  settle();
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
  EXPECT_FALSE(dock->isFloating());
}

// Two panes docked on one side share it as tabs, the one shown last in front, rather than
// being stacked over one another beside the fixed form.
TEST_F(WindowPanes, PanesOnOneSideShareItAsTabs) {
  loadWorkingFile({"#startHall", "* Hall", "   A hall.", "#endq"});
  window->show();
  c().findingsmenu->trigger();
  window->onPlayPaneClicked();
  settle();
  QDockWidget* findings = window->paneDock(QStringLiteral("Findings"));
  QDockWidget* play = window->paneDock(QStringLiteral("PlayPane"));
  ASSERT_NE(findings, nullptr);
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(window->tabifiedDockWidgets(findings).contains(play));
  EXPECT_TRUE(findings->visibleRegion().isEmpty());  // behind its tab, not stacked below
  EXPECT_FALSE(play->visibleRegion().isEmpty());
  expectFormAsSpecified();
}

TEST_F(WindowPanes, ThePanesComeBackInTheNextSession) {
  loadWorkingFile({"#startHall", "* Hall", "   A hall.", "#endq"});
  window->restorePanes();  // nothing remembered yet: no pane
  window->show();
  EXPECT_EQ(window->paneDock(QStringLiteral("StoryMap")), nullptr);
  c().mapmenu->trigger();
  QDockWidget* dock = window->paneDock(QStringLiteral("StoryMap"));
  dock->setFloating(false);
  window->addDockWidget(Qt::LeftDockWidgetArea, dock);
  settle();
  const int width = window->width();
  answers.push_back(Answer::No);  // nothing to save, should it ask
  window->Exit();

  resetWindow();
  loadWorkingFile({"#startHall", "* Hall", "   A hall.", "#endq"});
  window->restorePanes();
  window->show();
  settle();
  dock = window->paneDock(QStringLiteral("StoryMap"));
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->isVisible());
  EXPECT_FALSE(dock->isFloating());
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
  EXPECT_EQ(window->width(), width);
  EXPECT_NE(window->mapWindow(), nullptr);

  // Closed before the end, it stays closed next time; a window that did not restore the
  // panes (a test's, a second window's) writes nothing.
  dock->close();
  window->savePanes();
  resetWindow();
  window->restorePanes();
  EXPECT_EQ(window->paneDock(QStringLiteral("StoryMap")), nullptr);
  EXPECT_EQ(window->size(), window->formSize());
  resetWindow();
  window->show();
  c().mapmenu->trigger();
  window->savePanes();
  resetWindow();
  window->restorePanes();
  EXPECT_EQ(window->paneDock(QStringLiteral("StoryMap")), nullptr);
}

TEST(PanePlacement, APaneStandingAloneGoesBesideTheWindowNeverOverIt) {
  struct Case {
    const char* what;
    QRect screen, window;
    int least, wanted;
    QRect pane;
    QPoint windowAt;
  };
  const QRect wide(0, 0, 1920, 1080), laptop(0, 0, 1280, 800), small(0, 0, 1024, 768);
  const Case cases[] = {
      {"room on the right", wide, {559, 253, 802, 574}, 460, 700, {1369, 253, 551, 574}, {559, 253}},
      {"the room it wants", wide, {100, 253, 802, 574}, 460, 700, {910, 253, 700, 574}, {100, 253}},
      {"room on the left only", wide, {1100, 253, 802, 574}, 460, 700, {392, 253, 700, 574}, {1100, 253}},
      // Centred on a 1280-pixel screen neither side has room: the window moves left.
      {"the window moves over", laptop, {239, 113, 802, 574}, 460, 700, {810, 113, 470, 574}, {0, 113}},
      {"only as far as needed", laptop, {239, 113, 802, 574}, 400, 400, {880, 113, 400, 574}, {70, 113}},
      // A screen too narrow for both: the pane keeps what it needs, at the screen's right.
      {"too narrow", small, {111, 97, 802, 574}, 460, 700, {564, 97, 460, 574}, {0, 97}},
      {"taller than the screen", laptop, {0, 300, 802, 574}, 460, 700, {810, 226, 470, 574}, {0, 300}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const BesidePlacement place = placeBeside(k.screen, k.window, k.least, k.wanted, k.window.height());
    EXPECT_EQ(place.pane, k.pane);
    EXPECT_EQ(place.windowAt, k.windowAt);
    const QRect moved(place.windowAt, k.window.size());
    if (k.screen.width() >= k.window.width() + k.least + 8) {
      EXPECT_FALSE(place.pane.intersects(moved));
    }
    EXPECT_TRUE(k.screen.contains(place.pane));
  }
}

}  // namespace
}  // namespace scrivano::test
