// "View > Story Map": the map window made once, beside the main window, and kept in step
// with the working file and the shown paragraph.
#include <QRect>
#include <QScreen>

#include <algorithm>

#include "window/editor_state.h"
#include "window/main_window.h"
#include "map/map_window.h"

namespace scrivano {

namespace {

// Right of the main window where the screen has room, else over its right part.
void placeBeside(QWidget& map, const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect free = screen->availableGeometry();
  const QRect main = window.frameGeometry();
  const int width = std::clamp(free.right() - main.right() - 8, map.minimumSizeHint().width(), 1000);
  map.resize(std::min(width, free.width()), std::min(std::max(main.height(), 480), free.height()));
  map.move(std::min(main.right() + 8, free.right() - map.width()), std::max(free.top(), main.top()));
}

}  // namespace

void WriteitWriteit::onStoryMapClicked() {
  if (mapWindow_ == nullptr) {
    mapWindow_ = new MapWindow(*doc_, *this, this);
    placeBeside(*mapWindow_, *this);
  }
  mapWindow_->show();
  mapWindow_->redraw();
  mapWindow_->raise();
  mapWindow_->activateWindow();
}

}  // namespace scrivano
