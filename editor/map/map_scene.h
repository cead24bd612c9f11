// The story map's picture drawn into a graphics scene, as Graphviz's attributes on the
// graph describe it. Every item carries its kind (kMapKindRole: "box", "start", "arrow",
// "label", "text"); boxes and arrows their drawn node or edge (kMapNodeRole).
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "map/map_model.h"

class QGraphicsPathItem;
class QGraphicsScene;

namespace scrivano {

inline constexpr int kMapNodeRole = 0;
inline constexpr int kMapKindRole = 1;

struct MapScene {
  std::vector<QGraphicsPathItem*> boxes;   // per drawn node
  std::vector<QGraphicsPathItem*> arrows;  // per drawn edge
  QStringList names;                       // the paragraphs drawn
};
MapScene drawMapScene(QGraphicsScene& scene, const MapPicture& picture);

// UTF-8 bytes as a Qt string.
QString utf8Text(std::string_view text);

}  // namespace scrivano
