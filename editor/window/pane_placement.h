// Where a pane standing alone goes beside the main window, so that it never covers the form.
#pragma once

#include <QPoint>
#include <QRect>

namespace scrivano {

struct BesidePlacement {
  QRect pane;          // the pane's frame
  QPoint windowAt;     // where the main window's frame goes (where it is, unless it must move)
};

// Right of the window where the screen (`free`) has room for `wanted` pixels (at most; at
// least `least`), else left of it; where neither side has room, the window moves towards the
// screen's left edge as far as the pane needs and the pane stands right of it. Only a
// screen narrower than the window and the least pane together makes them overlap.
BesidePlacement placeBeside(const QRect& free, const QRect& window, int least, int wanted, int height);

}  // namespace scrivano
