// "View > Story Map": the map pane, made once, standing alone beside the main window or
// docked beside the form; it follows the document by itself.
#include <QDockWidget>

#include "map/map_window.h"
#include "window/main_window.h"

namespace scrivano {

MapWindow* WriteitWriteit::mapWindow() const { return qobject_cast<MapWindow*>(pane(QStringLiteral("StoryMap"))); }

void WriteitWriteit::onStoryMapClicked() {
  QDockWidget* dock = showPane(QStringLiteral("StoryMap"));
  mapWindow()->show();
  mapWindow()->redraw();
  if (dock->isFloating()) dock->activateWindow();
}

}  // namespace scrivano
