// The story map: a window beside the main one drawing the working file's story as boxes
// and arrows, laid out by Graphviz on a worker thread (the old picture stays until the
// new one is ready), with the checker's findings drawn on it. A click on a box asks for
// that paragraph; the shown paragraph is highlighted. It follows the story document and
// asks the navigator for paragraphs.
#pragma once

#include <QFutureWatcher>
#include <QGraphicsView>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>

#include "map/map_model.h"
#include "map/map_scene.h"
#include "map/map_view.h"

class QGraphicsPathItem;
class QGraphicsScene;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace scrivano {

class ParagraphNavigator;
class StoryDocument;

class MapWindow : public QWidget {
  Q_OBJECT
 public:
  // The data role of a box item holding its drawn node, and of every item its kind.
  static constexpr int kNodeRole = kMapNodeRole;
  static constexpr int kKindRole = kMapKindRole;  // as the scene's, and "halo", "way"

  MapWindow(StoryDocument& story, ParagraphNavigator& navigator, QWidget* parent);
  ~MapWindow() override;

  // The working file is read again and a new picture made (the document's storyChanged
  // comes here).
  void redraw();
  // The story and findings of a Check Story just run on the working file: drawn until the
  // working file changes.
  void useCheck(std::shared_ptr<const storycheck::StoryModel> story, std::shared_ptr<const storycheck::CheckReport> report);
  // The main window shows this paragraph now ("" for none).
  void showParagraph(const QString& name);

  // The picture drawn, null before the first.
  const MapPicture* picture() const { return picture_.get(); }
  QGraphicsScene* scene() const { return scene_; }
  MapView* view() const { return view_; }
  // The box of a paragraph in the scene, or null.
  QGraphicsPathItem* boxOf(const QString& name) const;
  // Waits for the pictures asked for so far to be drawn (tests, benches).
  void waitForPicture();
  bool busy() const { return running_; }
  // How long the last picture took to draw into the scene, in seconds.
  double drawSeconds() const { return drawSeconds_; }

  void fitToWindow();
  // Centres on the paragraph typed in the name box; false when the map has no such box.
  bool findParagraph(const QString& name);
  // The picture as SVG or PNG, by the file's extension; "" or the reason it failed.
  QString exportPicture(const QString& path);
  // The shortest way from the start to a paragraph highlighted, its inputs listed.
  QStringList walkthroughTo(const QString& name);

 signals:
  // A new picture is drawn.
  void pictureDrawn();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void startPicture();
  void pictureReady();
  void drawPicture();
  void highlightShown();
  void writePlaces() const;
  void clearWalkthrough();
  void onExportClicked();
  void onBoxMenu(int node, const QPoint& globalPos);
  QString nodeName(int node) const;

  StoryDocument& story_;
  ParagraphNavigator& navigator_;
  MapView* view_;
  QGraphicsScene* scene_;
  QLineEdit* nameBox_;
  QSpinBox* steps_;
  QLabel* status_;
  QPlainTextEdit* walkthrough_;
  QFutureWatcher<std::shared_ptr<MapPicture>> watcher_;
  std::shared_ptr<MapPicture> picture_;
  std::string bytes_;     // the working file last read
  std::shared_ptr<const storycheck::StoryModel> checkedStory_;
  std::shared_ptr<const storycheck::CheckReport> checkedReport_;
  QString shown_;         // the paragraph the main window shows
  bool running_ = false;  // a picture is being made
  bool pending_ = false;  // and another one is wanted after it
  bool firstPicture_ = true;
  double drawSeconds_ = 0;
  std::vector<QGraphicsPathItem*> boxes_;   // per drawn node
  std::vector<QGraphicsPathItem*> arrows_;  // per drawn edge
  QGraphicsPathItem* halo_ = nullptr;       // round the shown paragraph's box
  std::vector<QGraphicsPathItem*> path_;    // the walkthrough's highlights
};

}  // namespace scrivano
