// The story map's view: zoom, pan, and the box under a click or a context menu.
#include "map/map_view.h"

#include <QContextMenuEvent>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "map/map_accessible.h"
#include "map/map_scene.h"

namespace scrivano {

MapView::MapView(QWidget* parent) : QGraphicsView(parent) {
  setObjectName(QStringLiteral("MapView"));
  installAccessibleMapView();
  setDragMode(QGraphicsView::ScrollHandDrag);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setResizeAnchor(QGraphicsView::AnchorViewCenter);
  setBackgroundBrush(QColor(0xfa, 0xfa, 0xf7));
}

void MapView::zoomBy(double factor) {
  const double now = transform().m11();
  const double next = std::clamp(now * factor, 0.02, 8.0);
  scale(next / now, next / now);
}

int MapView::nodeAt(const QPoint& point) const {
  for (QGraphicsItem* item : items(point)) {
    for (QGraphicsItem* i = item; i != nullptr; i = i->parentItem()) {
      if (i->data(kMapKindRole).toString() == QLatin1String("box")) return i->data(kMapNodeRole).toInt();
    }
  }
  return -1;
}

void MapView::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y();
  if (steps == 0) return QGraphicsView::wheelEvent(event);
  zoomBy(std::pow(1.0015, steps));
  event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    pressedAt_ = event->position().toPoint();
  }
  QGraphicsView::mousePressEvent(event);
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  QGraphicsView::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  // A click, not a drag: the box under it is chosen.
  const QPoint p = event->position().toPoint();
  if ((p - pressedAt_).manhattanLength() > 4) return;
  const int node = nodeAt(p);
  if (node >= 0) emit boxClicked(node);
}

void MapView::contextMenuEvent(QContextMenuEvent* event) {
  const int node = nodeAt(event->pos());
  if (node >= 0) emit boxMenuAsked(node, event->globalPos());
}

}  // namespace scrivano
