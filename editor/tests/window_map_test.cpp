// "View > Story Map": the scene drawn from the working file (a box for every paragraph and
// missing target, an arrow for every option, link and divert), the checker's findings on
// it, a click on a box opening its paragraph, the map following stores, deletes, renames
// and undo, the walkthrough to a box, the neighbourhood of the shown paragraph and the
// exported picture.
#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "map/map_model.h"
#include "map/map_window.h"
#include "platform/list_ops.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Hall: an option never offered (its condition never holds), a dead end, a missing
// target, a win, a link and, behind it, a divert; Attic is never reached.
const std::initializer_list<std::string> kStory = {
    "#startHall", "* Hall",    "   Hall.", ">LAMP",   "+Grope+Pit~@LAMP", "+Sit+Pit", "+Go+Yard", "+Win+End~LAMP",
    ":LAMP:Tower", "* Pit",     "   Dark.", "* Tower", "   High.",          "#divEnd",  "* Attic",  "   Dust.",
    "+Back+Hall",  "* End",     "   End.",  "#win",    "#endt"};

class WindowMap : public WindowTest {
 protected:
  MapWindow* openMap() {
    window->show();
    c().mapmenu->trigger();
    MapWindow* map = window->mapWindow();
    EXPECT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    map->waitForPicture();
    return map;
  }
  static QList<QGraphicsItem*> itemsOfKind(const MapWindow* map, const char* kind) {
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* item : map->scene()->items()) {
      if (item->data(MapWindow::kKindRole).toString() == QLatin1String(kind)) out << item;
    }
    return out;
  }
  static QStringList boxNames(const MapWindow* map) {
    QStringList names;
    for (QGraphicsItem* item : itemsOfKind(map, "box")) names << item->toolTip().section(QLatin1Char('\n'), 0, 0);
    names.sort();
    return names;
  }
};

TEST_F(WindowMap, DrawsEveryParagraphOptionLinkAndDivertWithTheFindings) {
  loadWorkingFile(kStory);
  MapWindow* map = openMap();
  EXPECT_EQ(c().mapmenu->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
  EXPECT_EQ(boxNames(map), (QStringList{"Attic", "End", "Hall", "Pit", "Tower", "Yard"}));
  // Four options and a link from Hall, the divert, Attic's option and the start's arrow.
  EXPECT_EQ(itemsOfKind(map, "arrow").size(), 8);
  EXPECT_EQ(itemsOfKind(map, "start").size(), 1);
  EXPECT_TRUE(map->findChild<QLabel*>(QStringLiteral("MapStatus"))->text().contains(QLatin1String("laid out by dot")));

  struct Case {
    const char* name;
    const char* pen;        // the outline's colour
    const char* finding;    // in the tooltip, "" for none
  };
  const Case cases[] = {
      {"Hall", "#000000", "[never-offered]"},
      {"Attic", "#8c8c8c", "[unreachable]"},
      {"Pit", "#ff0000", "[dead-end]"},
      {"Yard", "#ff0000", "no paragraph has this name"},
      {"End", "#000000", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    QGraphicsPathItem* box = map->boxOf(QString::fromLatin1(k.name));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pen().color().name(), QLatin1String(k.pen));
    if (*k.finding) EXPECT_TRUE(box->toolTip().contains(QLatin1String(k.finding))) << box->toolTip().toStdString();
    else EXPECT_EQ(box->toolTip(), QString::fromLatin1(k.name));
  }
  EXPECT_EQ(map->boxOf(QStringLiteral("End"))->brush().color(), QColor("palegreen"));

  // Of the arrows, only Grope's is never offered: red and dashed.
  int red = 0;
  for (QGraphicsItem* item : itemsOfKind(map, "arrow")) {
    const QPen pen = static_cast<QGraphicsPathItem*>(item)->pen();
    if (pen.color() != Qt::red) continue;
    ++red;
    EXPECT_EQ(pen.style(), Qt::DashLine);
    EXPECT_EQ(item->toolTip(), QStringLiteral("never offered"));
  }
  EXPECT_EQ(red, 1);
}

TEST_F(WindowMap, AClickOnABoxStoresTheShownParagraphAndOpensTheBoxs) {
  loadWorkingFile(kStory);
  selectParagraph(QStringLiteral("Hall"));
  c().ParagraphText->setPlainText(QStringLiteral("Hall, swept."));
  MapWindow* map = openMap();
  QGraphicsPathItem* hall = map->boxOf(QStringLiteral("Hall"));
  ASSERT_NE(hall, nullptr);
  auto halo = [&] {
    const QList<QGraphicsItem*> halos = itemsOfKind(map, "halo");
    return halos.size() == 1 ? halos[0]->sceneBoundingRect() : QRectF();
  };
  EXPECT_TRUE(halo().contains(hall->sceneBoundingRect()));

  // A real click on the box of Pit, where the view shows it.
  QGraphicsPathItem* pit = map->boxOf(QStringLiteral("Pit"));
  ASSERT_NE(pit, nullptr);
  map->view()->centerOn(pit);
  const QPoint at = map->view()->mapFromScene(pit->sceneBoundingRect().center());
  QTest::mouseClick(map->view()->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(comboText(c().Headings), QStringLiteral("Pit"));
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Pit"));
  EXPECT_EQ(c().ParagraphText->toPlainText(), QStringLiteral("Dark."));
  EXPECT_NE(readBytes(kWorkingFile).find("Hall, swept."), std::string::npos);  // stored first
  map->waitForPicture();
  EXPECT_TRUE(halo().contains(map->boxOf(QStringLiteral("Pit"))->sceneBoundingRect()));
  // A drag pans the view and opens nothing.
  QTest::mousePress(map->view()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseMove(map->view()->viewport(), at + QPoint(40, 30));
  QTest::mouseRelease(map->view()->viewport(), Qt::LeftButton, {}, at + QPoint(40, 30));
  EXPECT_EQ(s().SETUPPAR, QStringLiteral("Pit"));
}

TEST_F(WindowMap, FollowsAStoreAndADelete) {
  loadWorkingFile(kStory);
  MapWindow* map = openMap();
  selectParagraph(QStringLiteral("Pit"));
  c().OptionBox[0]->setText(QStringLiteral("Climb"));
  setComboText(c().Topar[0], QStringLiteral("Roof"));
  ASSERT_TRUE(window->SetDownFields());
  map->waitForPicture();
  ASSERT_NE(map->boxOf(QStringLiteral("Roof")), nullptr);
  EXPECT_TRUE(map->boxOf(QStringLiteral("Roof"))->toolTip().contains(QLatin1String("no paragraph has this name")));
  EXPECT_EQ(itemsOfKind(map, "arrow").size(), 9);

  selectParagraph(QStringLiteral("Attic"));
  answers.push_back(Answer::Ok);  // "Delete paragraph okay?"
  c().Remove->click();
  map->waitForPicture();
  EXPECT_EQ(map->boxOf(QStringLiteral("Attic")), nullptr);
  EXPECT_EQ(boxNames(map), (QStringList{"End", "Hall", "Pit", "Roof", "Tower", "Yard"}));
  EXPECT_TRUE(itemsOfKind(map, "halo").isEmpty());  // nothing is shown now
}

TEST_F(WindowMap, FollowsARenameAnUndoAndARedo) {
  loadWorkingFile(kStory);
  selectParagraph(QStringLiteral("Hall"));
  MapWindow* map = openMap();
  ASSERT_TRUE(window->renameParagraph(QStringLiteral("Pit"), QStringLiteral("Cave")));
  map->waitForPicture();
  EXPECT_EQ(boxNames(map), (QStringList{"Attic", "Cave", "End", "Hall", "Tower", "Yard"}));
  EXPECT_EQ(itemsOfKind(map, "arrow").size(), 8);
  window->undoStep();
  map->waitForPicture();
  EXPECT_EQ(boxNames(map), (QStringList{"Attic", "End", "Hall", "Pit", "Tower", "Yard"}));
  window->redoStep();
  map->waitForPicture();
  EXPECT_NE(map->boxOf(QStringLiteral("Cave")), nullptr);
}

TEST_F(WindowMap, AHiddenMapCatchesUpWhenShownAgain) {
  loadWorkingFile(kStory);
  MapWindow* map = openMap();
  map->hide();
  selectParagraph(QStringLiteral("Pit"));
  c().OptionBox[0]->setText(QStringLiteral("Climb"));
  setComboText(c().Topar[0], QStringLiteral("Roof"));
  ASSERT_TRUE(window->SetDownFields());
  EXPECT_FALSE(map->busy());
  EXPECT_EQ(map->boxOf(QStringLiteral("Roof")), nullptr);
  c().mapmenu->trigger();
  map->waitForPicture();
  EXPECT_NE(map->boxOf(QStringLiteral("Roof")), nullptr);
}

TEST_F(WindowMap, WalkthroughToHereListsTheInputsAndMarksTheWay) {
  loadWorkingFile(kStory);
  MapWindow* map = openMap();
  EXPECT_EQ(map->walkthroughTo(QStringLiteral("Tower")), QStringList{"LAMP"});
  auto* text = map->findChild<QPlainTextEdit*>(QStringLiteral("MapWalkthrough"));
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(text->toPlainText().contains(QLatin1String("LAMP")));
  // Rings round the start, Hall, Tower and End (Tower diverts), and the three arrows between.
  EXPECT_EQ(itemsOfKind(map, "way").size(), 7);

  EXPECT_EQ(map->walkthroughTo(QStringLiteral("Attic")), QStringList());
  EXPECT_TRUE(text->toPlainText().contains(QLatin1String("No sequence of inputs")));
  EXPECT_TRUE(itemsOfKind(map, "way").isEmpty());
  EXPECT_EQ(map->walkthroughTo(QStringLiteral("Hall")), QStringList());
  EXPECT_TRUE(text->toPlainText().contains(QLatin1String("where the story starts")));
}

TEST_F(WindowMap, TheNeighbourhoodOfTheShownParagraphAndTheNameBox) {
  loadWorkingFile(kStory);
  selectParagraph(QStringLiteral("Tower"));
  MapWindow* map = openMap();
  map->findChild<QSpinBox*>(QStringLiteral("MapSteps"))->setValue(1);
  map->waitForPicture();
  EXPECT_EQ(boxNames(map), (QStringList{"End", "Hall", "Tower"}));
  EXPECT_TRUE(map->findChild<QLabel*>(QStringLiteral("MapStatus"))->text().contains(QLatin1String("within 1 step of")));
  // The neighbourhood moves with the shown paragraph.
  selectParagraph(QStringLiteral("Attic"));
  map->waitForPicture();
  EXPECT_EQ(boxNames(map), (QStringList{"Attic", "Hall"}));

  auto* name = map->findChild<QLineEdit*>(QStringLiteral("MapNameBox"));
  name->setText(QStringLiteral("hall"));
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_TRUE(map->boxOf(QStringLiteral("Hall"))->isSelected());
  // Zoom by the keys, and fit to the window.
  const double before = map->view()->transform().m11();
  QTest::keyClick(map, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_GT(map->view()->transform().m11(), before * 1.2);
  QTest::keyClick(map, Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(map, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_LT(map->view()->transform().m11(), before);
  map->fitToWindow();
  const QRectF seen = map->view()->mapToScene(map->view()->viewport()->rect()).boundingRect();
  EXPECT_TRUE(seen.adjusted(-1, -1, 1, 1).contains(map->scene()->sceneRect()) ||
              map->view()->transform().m11() >= 1.49);  // a small picture is not blown up
  name->setText(QStringLiteral("Nowhere"));
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_TRUE(map->findChild<QLabel*>(QStringLiteral("MapStatus"))->text().contains(QLatin1String("No box")));
}

TEST_F(WindowMap, ExportsThePictureAsSvgOrPng) {
  loadWorkingFile(kStory);
  MapWindow* map = openMap();
  EXPECT_EQ(map->exportPicture(QStringLiteral("map.svg")), QString());
  const std::string svg = readBytes("map.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("Tower"), std::string::npos);
  EXPECT_NE(svg.find("offers no option and no usable link"), std::string::npos);  // the findings as tooltips
  EXPECT_EQ(map->exportPicture(QStringLiteral("map.png")), QString());
  EXPECT_EQ(readBytes("map.png").substr(0, 4), "\x89PNG");
  EXPECT_EQ(map->exportPicture(QStringLiteral("map.gif")), QStringLiteral("The picture is written as .svg or .png."));
  EXPECT_FALSE(map->exportPicture(QStringLiteral("no/such/folder/map.svg")).isEmpty());
}

TEST_F(WindowMap, AStoryThatCannotBePlayedIsSaidSo) {
  loadWorkingFile({"#startHall", "* Hall", "   Hall."});  // no end line
  MapWindow* map = openMap();
  EXPECT_TRUE(itemsOfKind(map, "box").isEmpty());
  EXPECT_TRUE(map->findChild<QLabel*>(QStringLiteral("MapStatus"))->text().startsWith(QLatin1String("The story cannot")));
}

TEST_F(WindowMap, DrawsTheFindingsOfCheckStoryUntilTheStoryChanges) {
  loadWorkingFile(kStory);
  MapWindow* map = openMap();
  auto* status = map->findChild<QLabel*>(QStringLiteral("MapStatus"));
  EXPECT_FALSE(status->text().contains(QLatin1String("Check Story")));
  c().checkmenu->trigger();
  map->waitForPicture();
  EXPECT_TRUE(status->text().contains(QLatin1String("the findings of Check Story"))) << status->text().toStdString();
  EXPECT_EQ(map->boxOf(QStringLiteral("Pit"))->pen().color(), Qt::red);
  selectParagraph(QStringLiteral("Pit"));
  c().ParagraphText->setPlainText(QStringLiteral("Darker."));
  ASSERT_TRUE(window->SetDownFields());
  map->waitForPicture();
  EXPECT_FALSE(status->text().contains(QLatin1String("Check Story"))) << status->text().toStdString();
}

// The picture without the window: past the map's budget of states nothing is greyed or
// marked but the missing target; a complete check handed in is drawn instead.
TEST(MapPicture, DrawsFindingsOnlyFromACompleteCheck) {
  MapRequest request;
  request.bytes = crlf(kStory);
  request.checkStates = 1;
  const MapPicture over = makeMapPicture(request);
  ASSERT_EQ(over.refusal, "");
  EXPECT_FALSE(over.checked);
  EXPECT_NE(over.scope.find("no findings drawn: more than 1 states"), std::string::npos) << over.scope;
  std::vector<unsigned char> marks;
  for (const char* name : {"Attic", "Pit", "Yard"}) marks.push_back(over.map.marks[over.map.nodeOf(name)]);
  EXPECT_EQ(marks, (std::vector<unsigned char>{0, 0, storycheck::StoryGraph::Missing}));

  request.checkedStory = over.story;
  storycheck::CheckOptions full;
  request.checkedReport = std::make_shared<storycheck::CheckReport>(storycheck::checkStory(*over.story, full));
  const MapPicture checked = makeMapPicture(request);
  EXPECT_TRUE(checked.checked);
  EXPECT_TRUE(checked.fromCheckStory);
  EXPECT_EQ(checked.map.marks[checked.map.nodeOf("Attic")], storycheck::StoryGraph::Unreachable);
  EXPECT_EQ(checked.map.marks[checked.map.nodeOf("Pit")], storycheck::StoryGraph::DeadEnd | storycheck::StoryGraph::Trap);
  // Another working file: the check handed in is not of it.
  request.bytes += "\r\n";
  EXPECT_FALSE(makeMapPicture(request).fromCheckStory);
}

}  // namespace
}  // namespace scrivano::test
