// The panes beside the form: each one made on first use from its row of the pane table,
// in a dock of the main window. The form keeps its size and place; the window grows by the
// docked panes and goes back to the form's size when none is docked and shown. Which panes
// are open, and where, is kept in the settings between sessions.
#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

#include "map/map_window.h"
#include "play/play_pane.h"
#include "story_tests/story_tests_pane.h"
#include "window/main_window.h"
#include "window/pane_placement.h"

namespace scrivano {

namespace {

// A pane standing alone goes beside the window, never over the form; the window moves
// over when the screen needs it to.
void standBeside(QWidget& pane, QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect frame = window.frameGeometry();
  const QSize border = pane.frameGeometry().size() - pane.size();
  const BesidePlacement place =
      placeBeside(screen->availableGeometry(), frame, pane.minimumSizeHint().width() + border.width(),
                  std::max(pane.sizeHint().width(), 700), std::max(frame.height(), 480));
  if (place.windowAt != frame.topLeft()) window.move(place.windowAt);
  pane.resize(place.pane.size() - border);
  pane.move(place.pane.topLeft());
}

QSettings paneSettings() { return QSettings(QStringLiteral("scrivano"), QStringLiteral("scrivano")); }

}  // namespace

// The pane table: one row a pane (the View menu's rows show them).
std::vector<WriteitWriteit::PaneRow> WriteitWriteit::paneRows() {
  return {
      {"StoryMap", QT_TRANSLATE_NOOP("Panes", "Story Map"), Qt::RightDockWidgetArea, true,
       [this] { return new MapWindow(*doc_, *this, nullptr); }},
      {"StoryTests", QT_TRANSLATE_NOOP("Panes", "Story Tests"), Qt::BottomDockWidgetArea, true,
       [this] { return new StoryTestsPane(*storyTests_, *this, nullptr); }},
      //: The play pane's title: where the story is played.
      {"PlayPane", QT_TRANSLATE_NOOP("Panes", "Play"), Qt::RightDockWidgetArea, false,
       [this] { return new PlayPane(*doc_, *this, nullptr); }},
      {"Findings", QT_TRANSLATE_NOOP("Panes", "Findings"), Qt::RightDockWidgetArea, false, [this] { return makeFindingsPane(); }},
  };
}

QSize WriteitWriteit::formSize() const {
  // The status bar below the form: the story tests' count, and the findings pane's while it
  // is shown.
  return {kClientWidth, kClientHeight + menuBar()->sizeHint().height() + kStatusBarHeight};
}

QDockWidget* WriteitWriteit::paneDock(const QString& id) const {
  const auto it = docks_.find(id);
  return it == docks_.end() ? nullptr : it->second;
}

QWidget* WriteitWriteit::pane(const QString& id) const {
  QDockWidget* dock = paneDock(id);
  return dock == nullptr ? nullptr : dock->widget();
}

QDockWidget* WriteitWriteit::makePane(const QString& id) {
  if (QDockWidget* made = paneDock(id)) return made;
  for (const PaneRow& row : paneRows()) {
    if (id != QLatin1String(row.id)) continue;
    auto* dock = new QDockWidget(QCoreApplication::translate("Panes", row.title), this);
    dock->setObjectName(id + QStringLiteral("Dock"));
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    QWidget* content = row.make();
    content->setParent(dock);
    dock->setWidget(content);
    // Hidden until shown: added floating or docked where the row says.
    dock->hide();
    addDockWidget(row.area, dock);
    dock->setFloating(row.floating);
    if (row.floating) standBeside(*dock, *this);
    docks_[id] = dock;
    const auto refit = [this] { QTimer::singleShot(0, this, &WriteitWriteit::fitToPanes); };
    connect(dock, &QDockWidget::visibilityChanged, this, refit);
    connect(dock, &QDockWidget::topLevelChanged, this, [this, dock](bool floating) {
      // Standing alone it goes beside the window, never over the form.
      if (floating) standBeside(*dock, *this);
      QTimer::singleShot(0, this, &WriteitWriteit::fitToPanes);
    });
    connect(dock, &QDockWidget::dockLocationChanged, this, refit);
    return dock;
  }
  return nullptr;
}

QDockWidget* WriteitWriteit::showPane(const QString& id) {
  QDockWidget* dock = makePane(id);
  if (dock == nullptr) return nullptr;
  const bool wasHidden = dock->isHidden();
  // Panes docked on one side share it as tabs: stacked, they would not fit beside the form
  // (whose height is fixed) and would be drawn over one another.
  if (wasHidden && !dock->isFloating()) {
    for (const auto& [other, shown] : docks_) {
      if (shown == dock || shown->isHidden() || shown->isFloating()) continue;
      if (dockWidgetArea(shown) != dockWidgetArea(dock) || tabifiedDockWidgets(shown).contains(dock)) continue;
      tabifyDockWidget(shown, dock);
      break;
    }
  }
  dock->show();
  dock->raise();
  if (wasHidden) fitToPanes();
  return dock;
}

void WriteitWriteit::hidePane(const QString& id) {
  if (QDockWidget* dock = paneDock(id)) dock->hide();
  fitToPanes();
}

void WriteitWriteit::fitToPanes() {
  showFindingsCounts();
  const QSize form = formSize();
  // What the docked panes take beside the form, at the least and as they are or wish: the
  // panes of one side stand side by side with those of the other.
  int wide = 0, high = 0, leastWide = 0, leastHigh = 0;
  int sideWide[2] = {0, 0}, sideLeast[2] = {0, 0};
  QStringList docked;
  for (const auto& [id, dock] : docks_) {
    if (dock->isHidden() || dock->isFloating()) continue;
    docked << id;
    // A pane newly docked has no size of its own yet: its content's wish counts.
    const QSize size = dockedPanes_.contains(id) ? dock->size() : dock->sizeHint();
    const QSize least = dock->minimumSizeHint();
    const Qt::DockWidgetArea area = dockWidgetArea(dock);
    if (area == Qt::BottomDockWidgetArea || area == Qt::TopDockWidgetArea) {
      high = std::max(high, std::max(size.height(), least.height()));
      leastHigh = std::max(leastHigh, least.height());
    } else {
      const int side = area == Qt::LeftDockWidgetArea ? 0 : 1;
      sideWide[side] = std::max(sideWide[side], std::max(size.width(), least.width()));
      sideLeast[side] = std::max(sideLeast[side], least.width());
    }
  }
  wide = sideWide[0] + sideWide[1];
  leastWide = sideLeast[0] + sideLeast[1];
  if (docked.isEmpty()) {
    // No pane docked: the window is the form again, at its specified size.
    setFixedSize(form);
    dockedPanes_.clear();
    return;
  }
  // Within the screen where it has room, never below what the panes need: the layout
  // would otherwise lay the panes over the form.
  if (const QScreen* screen = this->screen()) {
    const QSize free = screen->availableGeometry().size() - (frameGeometry().size() - size());
    wide = std::clamp(free.width() - form.width(), leastWide, std::max(wide, leastWide));
    high = std::clamp(free.height() - form.height(), leastHigh, std::max(high, leastHigh));
  }
  setMinimumSize(form + QSize(leastWide, leastHigh));
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // A pane newly docked grows the window by its size; the author's resizing stays otherwise.
  if (docked != dockedPanes_) {
    resize(form + QSize(wide, high));
    // Grown, the window stays on its screen: it moves left as far as it must.
    if (const QScreen* screen = this->screen()) {
      const QRect free = screen->availableGeometry();
      const int right = frameGeometry().left() + (frameGeometry().width() - width()) + form.width() + wide - 1;
      if (right > free.right()) move(std::max(free.left(), x() - (right - free.right())), y());
    }
  }
  dockedPanes_ = docked;
}

void WriteitWriteit::savePanes() const {
  if (!remembersPanes_) return;
  QSettings settings = paneSettings();
  QStringList open;
  for (const auto& [id, dock] : docks_)
    if (!dock->isHidden()) open << id;
  settings.setValue(QStringLiteral("panes/open"), open);
  settings.setValue(QStringLiteral("panes/state"), saveState());
  settings.setValue(QStringLiteral("panes/size"), size());
}

void WriteitWriteit::restorePanes() {
  remembersPanes_ = true;
  QSettings settings = paneSettings();
  const QStringList open = settings.value(QStringLiteral("panes/open")).toStringList();
  if (open.isEmpty()) return;
  for (const QString& id : open) makePane(id);
  restoreState(settings.value(QStringLiteral("panes/state")).toByteArray());
  for (const QString& id : open)
    if (QDockWidget* dock = paneDock(id)) dock->show();
  fitToPanes();
  const QSize size = settings.value(QStringLiteral("panes/size")).toSize();
  if (size.isValid() && minimumSize().width() <= size.width() && maximumSize().width() >= size.width()) resize(size);
}

}  // namespace scrivano
