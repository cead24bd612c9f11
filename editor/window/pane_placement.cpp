/*
 * Works out the pane's frame and the window's position from the arguments alone, taking the first
 * side with enough room.
 */
#include "window/pane_placement.h"

#include <algorithm>

namespace scrivano {

namespace {
constexpr int kGap = 8;
}

BesidePlacement placeBeside(const QRect& free, const QRect& window, int least, int wanted, int height) {
  wanted = std::max(wanted, least);
  height = std::min(height, free.height());
  // bottom() is the last row inside the rectangle, hence the + 1 for the lowest top that still
  // fits.
  const int top = std::clamp(window.top(), free.top(), std::max(free.top(), free.bottom() + 1 - height));
  const int right = free.right() - window.right() - kGap;
  if (right >= least) return {QRect(window.right() + 1 + kGap, top, std::min(right, wanted), height), window.topLeft()};
  const int left = window.left() - free.left() - kGap;
  if (left >= least) {
    const int width = std::min(left, wanted);
    return {QRect(window.left() - kGap - width, top, width, height), window.topLeft()};
  }
  // Neither side: the window goes left just far enough for the least pane right of it.
  const int width = std::max(least, std::min(wanted, free.width() - window.width() - kGap));
  // With free 1366 wide from 0, window 1000, least 300 and wanted 400, width is 358, windowLeft 0
  // and paneLeft 1008.
  const int windowLeft = std::max(free.left(), free.right() + 1 - width - kGap - window.width());
  const QPoint windowAt(windowLeft, window.top());
  // The second bound keeps the pane's right edge on screen, at the cost of overlap.
  const int paneLeft = std::min(windowLeft + window.width() + kGap, free.right() + 1 - width);
  return {QRect(paneLeft, top, width, height), windowAt};
}

}  // namespace scrivano
