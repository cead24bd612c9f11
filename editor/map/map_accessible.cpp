// The map view's accessible interface and one for each box. A box is no widget: its
// interface is registered with Qt's accessibility cache under the paragraph's name and
// finds its item in the scene whenever it is asked, since a new picture replaces the items.
#include "map/map_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <map>

#include "map/map_scene.h"
#include "map/map_view.h"

namespace scrivano {

namespace {

// The boxes in the order a reader meets them: top to bottom, then left to right.
QList<QGraphicsItem*> boxesOf(const QGraphicsView* view) {
  // A view without a scene has no boxes, so callers get an empty list and count zero children.
  QList<QGraphicsItem*> boxes;
  if (view->scene() == nullptr) return boxes;
  // Only the kind "box" passes: arrows, text children and the start node carry other kinds. A box
  // without a tooltip is left out because the tooltip holds the name it is found by.
  for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder))
    if (item->data(kMapKindRole).toString() == QLatin1String("box") && !item->toolTip().isEmpty()) boxes << item;
  // Centres at (80, 10), (20, 40) and (50, 10) come out as (50, 10), (80, 10), (20, 40): x decides
  // only where y is exactly equal.
  std::sort(boxes.begin(), boxes.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
    const QPointF pa = a->sceneBoundingRect().center(), pb = b->sceneBoundingRect().center();
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  return boxes;
}

// Relies on drawMapScene writing the paragraph's name as the first line of the tooltip.
QString paragraphOf(const QGraphicsItem* box) { return box->toolTip().section(QLatin1Char('\n'), 0, 0); }

// Keeps the name and never the item, so it outlives a redraw. The price is that each question
// collects and sorts the boxes again through item().
class MapBoxAccessible : public QAccessibleInterface {
 public:
  MapBoxAccessible(QGraphicsView* view, QString paragraph) : view_(view), paragraph_(std::move(paragraph)) {}

  // Becomes false while the paragraph is not drawn and true again when a later picture has it; the
  // registered interface stays the same.
  bool isValid() const override { return item() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }

  QString text(QAccessible::Text t) const override {
    const QGraphicsItem* box = item();
    if (box == nullptr) return {};
    if (t == QAccessible::Name) return paragraph_;
    // The lines after the name: the findings, then the count of arrows left out, where there are
    // any.
    if (t == QAccessible::Description) return box->toolTip().section(QLatin1Char('\n'), 1);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const QGraphicsItem* box = item();
    if (box == nullptr) return {};
    // The scene rectangle becomes a polygon in viewport coordinates; its bounding rectangle is
    // then moved to screen coordinates, with its size kept.
    const QRect inView = view_->mapFromScene(box->sceneBoundingRect()).boundingRect();
    return QRect(view_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
  }

  QAccessible::State state() const override {
    QAccessible::State st;
    const QGraphicsItem* box = item();
    if (box == nullptr) {
      st.invalid = true;
      return st;
    }
    st.selectable = true;
    st.selected = box->isSelected();
    // A box scrolled wholly out of the viewport still exists and stays a child; it is only
    // reported as invisible and offscreen.
    st.invisible = !view_->viewport()->rect().intersects(view_->mapFromScene(box->sceneBoundingRect()).boundingRect());
    st.offscreen = st.invisible;
    return st;
  }

 private:
  QGraphicsItem* item() const {
    if (!view_) return nullptr;
    for (QGraphicsItem* box : boxesOf(view_))
      if (paragraphOf(box) == paragraph_) return box;
    return nullptr;
  }

  // Becomes null when the view is destroyed, and the methods above then answer as for a missing
  // box.
  QPointer<QGraphicsView> view_;
  QString paragraph_;
};

// Numbers its children by their place in the present picture but keeps their interfaces by name,
// so a paragraph that moves from third to fifth keeps its interface.
class MapViewAccessible : public QAccessibleWidget {
 public:
  explicit MapViewAccessible(QGraphicsView* view) : QAccessibleWidget(view, QAccessible::List) {}
  ~MapViewAccessible() override {
    // The cache owns the registered boxes, so they are deleted through it by id, not with delete.
    for (const auto& [name, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(boxesOf(view()).size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QGraphicsItem*> boxes = boxesOf(view());
    if (index < 0 || index >= boxes.size()) return nullptr;
    const QString name = paragraphOf(boxes[index]);
    auto it = ids_.find(name);
    if (it == ids_.end()) {
      auto* box = new MapBoxAccessible(view(), name);
      // Registered on first request only; later requests for the name find the id in the map.
      it = ids_.emplace(name, QAccessible::registerAccessibleInterface(box)).first;
    }
    return QAccessible::accessibleInterface(it->second);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || child->role() != QAccessible::ListItem) return -1;
    const QList<QGraphicsItem*> boxes = boxesOf(view());
    const QString name = child->text(QAccessible::Name);
    for (int i = 0; i < boxes.size(); ++i)
      if (paragraphOf(boxes[i]) == name) return i;
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // The point is in screen coordinates, as rect() is. Where boxes overlap, the first in reading
    // order wins.
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* box = child(i);
      if (box != nullptr && box->rect().contains(x, y)) return box;
    }
    return nullptr;
  }

 private:
  QGraphicsView* view() const { return static_cast<QGraphicsView*>(widget()); }
  // Mutable because child() is const yet adds the id of a box on first request.
  mutable std::map<QString, QAccessible::Id> ids_;
};

QAccessibleInterface* mapViewFactory(const QString& className, QObject* object) {
  // For other classes the null answer leaves the object to Qt's other factories.
  if (className == QLatin1String("scrivano::MapView") && object != nullptr && object->isWidgetType())
    return new MapViewAccessible(static_cast<QGraphicsView*>(object));
  return nullptr;
}

}  // namespace

void installAccessibleMapView() {
  // The static's initialiser runs once, so further calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(mapViewFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace scrivano
