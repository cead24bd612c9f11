// The story map's view of its scene.
#pragma once

#include <QGraphicsView>
#include <QPoint>

namespace scrivano {

// The view: the wheel (and Ctrl+plus, Ctrl+minus) zooms, dragging pans, a click on a box
// or its context menu names the box's node.
class MapView : public QGraphicsView {
  Q_OBJECT
 public:
  explicit MapView(QWidget* parent);
  void zoomBy(double factor);
  // The node of the box at a point of the view, or -1.
  int nodeAt(const QPoint& point) const;

 signals:
  void boxClicked(int node);
  void boxMenuAsked(int node, const QPoint& globalPos);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QPoint pressedAt_;
  bool pressed_ = false;
};

}  // namespace scrivano
