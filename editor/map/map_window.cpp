// The story map window: the picture drawn from a layout with Qt's graphics view.
#include "map/map_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainterPath>
#include <QPen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "exploration.h"
#include "line_file.h"
#include "map/map_scene.h"
#include "platform/story_text.h"
#include "story/paragraph_navigator.h"
#include "story/story_document.h"

namespace scrivano {
namespace {

QString utf8(std::string_view text) { return utf8Text(text); }

}  // namespace

MapWindow::MapWindow(StoryDocument& story, ParagraphNavigator& navigator, QWidget* parent)
    : QWidget(parent),
      story_(story),
      navigator_(navigator),
      view_(new MapView(this)),
      scene_(new QGraphicsScene(this)),
      nameBox_(new QLineEdit(this)),
      steps_(new QSpinBox(this)),
      status_(new QLabel(this)),
      walkthrough_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("MapWindow"));
  setWindowTitle(QCoreApplication::translate("MapWindow", "Story Map"));
  view_->setScene(scene_);

  nameBox_->setObjectName(QStringLiteral("MapNameBox"));
  nameBox_->setPlaceholderText(QCoreApplication::translate("MapWindow", "Go to paragraph..."));
  nameBox_->setClearButtonEnabled(true);
  nameBox_->setAccessibleName(QCoreApplication::translate("MapWindow", "Go to paragraph"));
  view_->setAccessibleName(QCoreApplication::translate("MapWindow", "Story map"));
  view_->viewport()->setAccessibleName(QCoreApplication::translate("MapWindow", "Story map"));
  auto* completer = new QCompleter(new QStringListModel(this), this);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchContains);
  nameBox_->setCompleter(completer);
  steps_->setObjectName(QStringLiteral("MapSteps"));
  steps_->setRange(0, 50);
  steps_->setSpecialValueText(QCoreApplication::translate("MapWindow", "whole story"));
  // "1 step out", "2 steps out".
  const auto stepsSuffix = [this](int n) {
    steps_->setSuffix(n == 1 ? QCoreApplication::translate("MapWindow", " step out")
                             : QCoreApplication::translate("MapWindow", " steps out"));
  };
  stepsSuffix(steps_->value());
  connect(steps_, &QSpinBox::valueChanged, this, stepsSuffix);
  steps_->setToolTip(QCoreApplication::translate("MapWindow", "Draw only the paragraphs this many arrows away from the shown one"));
  steps_->setAccessibleName(QCoreApplication::translate("MapWindow", "Steps out"));
  steps_->setAccessibleDescription(steps_->toolTip());
  status_->setObjectName(QStringLiteral("MapStatus"));
  status_->setWordWrap(true);
  walkthrough_->setObjectName(QStringLiteral("MapWalkthrough"));
  walkthrough_->setReadOnly(true);
  walkthrough_->setMaximumHeight(110);
  walkthrough_->hide();

  auto button = [this](const char* text, const char* name, const QString& tip) {
    auto* b = new QPushButton(QCoreApplication::translate("MapWindow", text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setAccessibleDescription(tip);
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* zoomIn = button("+", "MapZoomIn", QCoreApplication::translate("MapWindow", "Zoom in (Ctrl+plus)"));
  QPushButton* zoomOut = button("-", "MapZoomOut", QCoreApplication::translate("MapWindow", "Zoom out (Ctrl+minus)"));
  zoomIn->setAccessibleName(QCoreApplication::translate("MapWindow", "Zoom in"));
  zoomOut->setAccessibleName(QCoreApplication::translate("MapWindow", "Zoom out"));
  // No Alt letters: docked, the map shares the window's, and the form and the menus leave
  // none free. Fit has Ctrl+0; Tab reaches both.
  QPushButton* fit = button(QT_TRANSLATE_NOOP("MapWindow", "Fit"), "MapFit", QCoreApplication::translate("MapWindow", "The whole picture in the window (Ctrl+0)"));
  QPushButton* exportButton = button(QT_TRANSLATE_NOOP("MapWindow", "Export Picture..."), "MapExport", QCoreApplication::translate("MapWindow", "Write the map as SVG or PNG"));

  auto* bar = new QHBoxLayout;
  // Narrow enough for the map to stand beside the form on a 1280-pixel screen.
  nameBox_->setMinimumWidth(60);
  for (QPushButton* b : {zoomIn, zoomOut}) b->setFixedWidth(32);
  bar->addWidget(nameBox_, 1);
  bar->addWidget(steps_);
  bar->addWidget(zoomOut);
  bar->addWidget(zoomIn);
  bar->addWidget(fit);
  bar->addWidget(exportButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(view_, 1);
  layout->addWidget(walkthrough_);
  layout->addWidget(status_);
  resize(900, 640);

  auto shortcut = [this](const QList<QKeySequence>& keys, auto run) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    // Docked, the map shares the main window: its keys work while it has the focus.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
  };
  shortcut({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { view_->zoomBy(1.25); });
  shortcut({QKeySequence::ZoomOut}, [this] { view_->zoomBy(0.8); });
  shortcut({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { fitToWindow(); });
  shortcut({QKeySequence::Find}, [this] {
    nameBox_->setFocus();
    nameBox_->selectAll();
  });
  connect(zoomIn, &QPushButton::clicked, this, [this] { view_->zoomBy(1.25); });
  connect(zoomOut, &QPushButton::clicked, this, [this] { view_->zoomBy(0.8); });
  connect(fit, &QPushButton::clicked, this, &MapWindow::fitToWindow);
  connect(exportButton, &QPushButton::clicked, this, &MapWindow::onExportClicked);
  connect(nameBox_, &QLineEdit::returnPressed, this, [this] {
    if (!findParagraph(nameBox_->text().trimmed())) {
      status_->setText(QCoreApplication::translate("MapWindow", "No box on the map is called \"%1\".").arg(nameBox_->text().trimmed()));
    }
  });
  connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
          [this](const QString& name) { findParagraph(name); });
  connect(steps_, &QSpinBox::valueChanged, this, [this] { startPicture(); });
  connect(view_, &MapView::boxClicked, this, [this](int node) {
    const QString name = nodeName(node);
    if (!name.isEmpty()) navigator_.openParagraph(name);
  });
  connect(view_, &MapView::boxMenuAsked, this, &MapWindow::onBoxMenu);
  connect(&watcher_, &QFutureWatcherBase::finished, this, &MapWindow::pictureReady);
  connect(&story_, &StoryDocument::storyChanged, this, &MapWindow::redraw);
  connect(&story_, &StoryDocument::paragraphShown, this, &MapWindow::showParagraph);
  showParagraph(story_.shownParagraph());
}

MapWindow::~MapWindow() = default;

void MapWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  writePlaces();
}

void MapWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown the first time without being asked to draw (a pane the last session left open).
  if (picture_ == nullptr && !running_) redraw();
}

void MapWindow::redraw() {
  std::ifstream in(story_.workingFile(), std::ios::binary);
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Check Story's findings are of the file it checked: once that has changed they go.
  if (checkedStory_ != nullptr && checkedStory_->bytes != bytes_) {
    checkedStory_.reset();
    checkedReport_.reset();
  }
  startPicture();
}

void MapWindow::useCheck(std::shared_ptr<const storycheck::StoryModel> story,
                         std::shared_ptr<const storycheck::CheckReport> report) {
  checkedStory_ = std::move(story);
  checkedReport_ = std::move(report);
  startPicture();
}

void MapWindow::showParagraph(const QString& name) {
  if (name == shown_) return;
  shown_ = name;
  clearWalkthrough();
  // A neighbourhood is drawn round the shown paragraph: it moves with it.
  if (steps_->value() > 0) startPicture();
  highlightShown();
}

void MapWindow::startPicture() {
  // A hidden map makes no pictures; "Story Map" reads the working file again when it shows it.
  if (!isVisible()) return;
  if (running_) {
    pending_ = true;
    return;
  }
  running_ = true;
  MapRequest request;
  request.bytes = bytes_;
  request.shown = toStory(shown_);
  request.steps = steps_->value();
  request.checkedStory = checkedStory_;
  request.checkedReport = checkedReport_;
  if (picture_ == nullptr) status_->setText(QCoreApplication::translate("MapWindow", "Laying the map out..."));
  watcher_.setFuture(QtConcurrent::run([request = std::move(request)] {
    return std::make_shared<MapPicture>(makeMapPicture(request));
  }));
}

void MapWindow::pictureReady() {
  running_ = false;
  picture_ = watcher_.result();
  drawPicture();
  if (pending_) {
    pending_ = false;
    startPicture();
  }
  emit pictureDrawn();
}

void MapWindow::waitForPicture() {
  while (running_) {
    watcher_.waitForFinished();
    QCoreApplication::processEvents();
  }
}

QString MapWindow::nodeName(int node) const {
  if (picture_ == nullptr || node < 0 || static_cast<std::size_t>(node) >= picture_->nodes.size()) return {};
  const std::size_t whole = picture_->nodes[static_cast<std::size_t>(node)];
  if (whole == picture_->map.startNode) return {};
  return fromStory(picture_->map.paragraphs[whole]);
}

QGraphicsPathItem* MapWindow::boxOf(const QString& name) const {
  if (picture_ == nullptr) return nullptr;
  const std::size_t n = drawnNodeOf(*picture_, toStory(name));
  return n < boxes_.size() ? boxes_[n] : nullptr;
}

void MapWindow::drawPicture() {
  QElapsedTimer timer;
  timer.start();
  struct Timed {
    QElapsedTimer& timer;
    double& seconds;
    ~Timed() { seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9; }
  } timed{timer, drawSeconds_};
  // The place the view looks at is kept when the picture changes.
  const QPointF looking = view_->mapToScene(view_->viewport()->rect().center());
  scene_->clear();
  boxes_.clear();
  arrows_.clear();
  path_.clear();
  halo_ = nullptr;
  const MapPicture& p = *picture_;
  if (!p.refusal.empty()) {
    status_->setText(QCoreApplication::translate("MapWindow", "The story cannot be played: %1").arg(fromStory(p.refusal).trimmed()));
    return;
  }
  if (!p.layout.error.empty()) {
    status_->setText(QCoreApplication::translate("MapWindow", "Graphviz could not lay the map out: %1").arg(utf8(p.layout.error)));
    return;
  }
  const graphs::Graph& g = p.drawn;
  MapScene drawn = drawMapScene(*scene_, p);
  boxes_ = std::move(drawn.boxes);
  arrows_ = std::move(drawn.arrows);
  QStringList& names = drawn.names;
  scene_->setSceneRect(QRectF(-20, -20, p.layout.width + 40, p.layout.height + 40));
  names.sort(Qt::CaseInsensitive);
  static_cast<QStringListModel*>(nameBox_->completer()->model())->setStringList(names);
  status_->setText(QCoreApplication::translate("MapWindow", "%1: %2 boxes, %3 arrows, %4 s")
                       .arg(utf8(p.scope))
                       .arg(g.nodes.size() - (p.nodes.empty() || p.nodes[0] != p.map.startNode ? 0 : 1))
                       .arg(g.edges.size())
                       .arg(p.seconds, 0, 'f', 2));
  highlightShown();
  if (firstPicture_) {
    firstPicture_ = false;
    fitToWindow();
  } else if (steps_->value() > 0 && boxOf(shown_) != nullptr) {
    view_->centerOn(boxOf(shown_));
  } else {
    view_->centerOn(looking);
  }
  writePlaces();
}

void MapWindow::writePlaces() const {
  // For programs that drive the window from outside (the end-to-end test): each box's
  // name and centre in its window's coordinates, one a line, when SCRIVANO_MAP_PLACES
  // names a file.
  const QByteArray file = qgetenv("SCRIVANO_MAP_PLACES");
  if (file.isEmpty() || picture_ == nullptr) return;
  std::string lines;
  for (std::size_t n = 0; n < boxes_.size(); ++n) {
    const QString name = nodeName(static_cast<int>(n));
    if (name.isEmpty()) continue;
    const QPoint inView = view_->mapFromScene(boxes_[n]->boundingRect().center());
    // In the coordinates of the window the map stands in: its own when it stands alone (a
    // floating dock, title bar included), the main window's when docked.
    const QPoint inWindow = view_->viewport()->mapTo(window(), inView);
    lines += toStory(name) + '\t' + std::to_string(inWindow.x()) + '\t' + std::to_string(inWindow.y()) + '\n';
  }
  adv::AtomicLineWriter out(file.toStdString());
  if (out.open()) out.write(lines);
  out.commit();
}

void MapWindow::highlightShown() {
  delete halo_;
  halo_ = nullptr;
  QGraphicsPathItem* box = boxOf(shown_);
  if (box == nullptr) return;
  QPainterPath path;
  path.addRoundedRect(box->boundingRect().adjusted(-7, -7, 7, 7), 12, 12);
  halo_ = scene_->addPath(path, QPen(QColor(0xf5, 0x7c, 0x00), 3), QColor(0xff, 0xd5, 0x4f));
  halo_->setZValue(0.5);
  halo_->setData(kKindRole, QStringLiteral("halo"));
}

void MapWindow::fitToWindow() {
  if (scene_->items().isEmpty()) return;
  view_->fitInView(scene_->sceneRect(), Qt::KeepAspectRatio);
  // A small story is not blown up past its natural size.
  if (view_->transform().m11() > 1.5) view_->zoomBy(1.5 / view_->transform().m11());
  writePlaces();
}

bool MapWindow::findParagraph(const QString& name) {
  QGraphicsPathItem* box = boxOf(name);
  if (box == nullptr) {
    // Names as typed, whatever their case.
    if (picture_ != nullptr) {
      for (std::size_t n = 0; n < picture_->nodes.size(); ++n) {
        if (nodeName(static_cast<int>(n)).compare(name, Qt::CaseInsensitive) == 0) box = boxes_[n];
      }
    }
    if (box == nullptr) return false;
  }
  if (view_->transform().m11() < 0.6) view_->zoomBy(0.8 / view_->transform().m11());
  view_->centerOn(box);
  scene_->clearSelection();
  box->setFlag(QGraphicsItem::ItemIsSelectable);
  box->setSelected(true);
  return true;
}

void MapWindow::clearWalkthrough() {
  for (QGraphicsPathItem* item : path_) delete item;
  path_.clear();
  walkthrough_->hide();
}

QStringList MapWindow::walkthroughTo(const QString& name) {
  clearWalkthrough();
  QStringList inputs;
  if (picture_ == nullptr || !picture_->refusal.empty()) return inputs;
  const MapPicture& p = *picture_;
  const storycheck::StoryModel& story = *p.story;
  const storycheck::Exploration& ex = p.report->exploration;
  const std::string wanted = toStory(name);
  // Of the paragraph's records, the one reached by the fewest inputs.
  std::uint32_t best = storycheck::kNone;
  std::size_t bestLength = 0;
  std::vector<std::string> lines;
  for (std::uint32_t r = story.firstRecord(wanted); r != storycheck::kNone; r = story.records[r].nextSameName) {
    if (r >= ex.recordReached.size() || !ex.recordReached[r]) continue;
    std::vector<std::string> way = storycheck::walkthrough(story, ex, ex.firstEntry[r]);
    if (best == storycheck::kNone || way.size() < bestLength) {
      best = r;
      bestLength = way.size();
      lines = std::move(way);
    }
  }
  walkthrough_->show();
  if (!p.checked) {
    walkthrough_->setPlainText(
        QCoreApplication::translate("MapWindow", "The story has too many states to find the way in a moment: Check Story or "
                       "\"scrivano --walkthrough\" finds it."));
    return inputs;
  }
  if (best == storycheck::kNone) {
    walkthrough_->setPlainText(QCoreApplication::translate("MapWindow", "No sequence of inputs from the start reaches \"%1\".").arg(name));
    return inputs;
  }
  for (const std::string& line : lines) inputs << fromStory(line);
  walkthrough_->setPlainText(
      inputs.isEmpty() ? QCoreApplication::translate("MapWindow", "\"%1\" is where the story starts: no input is needed.").arg(name)
      : inputs.size() == 1
          ? QCoreApplication::translate("MapWindow", "The shortest way to \"%1\", 1 input: %2").arg(name, inputs.front())
          : QCoreApplication::translate("MapWindow", "The shortest way to \"%1\", %2 inputs: %3")
                .arg(name, QString::number(inputs.size()), inputs.join(QStringLiteral(", "))));

  // Its boxes and the arrows between them, from the start mark on.
  std::vector<std::size_t> way{p.map.startNode};
  for (std::uint32_t r : storycheck::walkthroughRecords(story, ex, ex.firstEntry[best])) {
    const std::size_t n = p.map.nodeOf(story.records[r].name);
    if (n != way.back()) way.push_back(n);
  }
  std::vector<std::size_t> drawnOf(p.map.graph.nodes.size(), std::string_view::npos);
  for (std::size_t n = 0; n < p.nodes.size(); ++n) drawnOf[p.nodes[n]] = n;
  const QPen pathPen(QColor(0x2e, 0x9d, 0x3a, 0xb0), 7, Qt::SolidLine, Qt::RoundCap);
  for (std::size_t k = 0; k < way.size(); ++k) {
    const std::size_t n = way[k] < drawnOf.size() ? drawnOf[way[k]] : std::string_view::npos;
    if (n == std::string_view::npos) continue;
    QPainterPath ring;
    ring.addRoundedRect(boxes_[n]->boundingRect().adjusted(-5, -5, 5, 5), 10, 10);
    QGraphicsPathItem* mark = scene_->addPath(ring, pathPen);
    mark->setZValue(0.6);
    path_.push_back(mark);
    if (k == 0) continue;
    const std::size_t from = way[k - 1] < drawnOf.size() ? drawnOf[way[k - 1]] : std::string_view::npos;
    for (std::size_t e = 0; e < p.drawn.edges.size(); ++e) {
      if (p.drawn.edges[e].tail == from && p.drawn.edges[e].head == n) {
        QGraphicsPathItem* line = scene_->addPath(arrows_[e]->path(), pathPen);
        line->setZValue(0.6);
        path_.push_back(line);
        break;
      }
    }
  }
  for (QGraphicsPathItem* item : path_) item->setData(kKindRole, QStringLiteral("way"));
  return inputs;
}

void MapWindow::onBoxMenu(int node, const QPoint& globalPos) {
  const QString name = nodeName(node);
  if (name.isEmpty()) return;
  QMenu menu(this);
  menu.addAction(QCoreApplication::translate("MapWindow", "Open \"%1\"").arg(name), this, [this, name] { navigator_.openParagraph(name); });
  menu.addAction(QCoreApplication::translate("MapWindow", "Walkthrough to Here"), this, [this, name] { walkthroughTo(name); });
  menu.addAction(QCoreApplication::translate("MapWindow", "Play from Here"), this, [this, name] { navigator_.playFromHere(name); });
  menu.exec(globalPos);
}

QString MapWindow::exportPicture(const QString& path) {
  if (picture_ == nullptr || !picture_->refusal.empty() || !picture_->layout.error.empty()) {
    return QCoreApplication::translate("MapWindow", "There is no picture to export yet.");
  }
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix != QLatin1String("svg") && suffix != QLatin1String("png")) {
    return QCoreApplication::translate("MapWindow", "The picture is written as .svg or .png.");
  }
  std::string error;
  const std::string bytes = graphs::render(picture_->drawn, picture_->layout, suffix.toStdString(), error);
  if (!error.empty()) return QCoreApplication::translate("MapWindow", "Graphviz could not draw the picture: %1").arg(utf8(error));
  adv::AtomicLineWriter file(QFile::encodeName(path).toStdString());
  if (file.open()) file.write(bytes);
  if (!file.commit()) {
    return QCoreApplication::translate("MapWindow", "\"%1\" cannot be written: %2").arg(path, QString::fromLocal8Bit(std::strerror(file.error())));
  }
  return {};
}

void MapWindow::onExportClicked() {
  QString chosen;
  const QString path = QFileDialog::getSaveFileName(this, QCoreApplication::translate("MapWindow", "Export Picture"), QStringLiteral("map.svg"),
                                                    //: Keep "(*.svg)", "(*.png)" and ";;": the choice is known by them.
                                                    QCoreApplication::translate("MapWindow", "SVG picture (*.svg);;PNG picture (*.png)"), &chosen);
  if (path.isEmpty()) return;
  QString file = path;
  if (QFileInfo(file).suffix().isEmpty()) file += chosen.contains(QLatin1String("png")) ? ".png" : ".svg";
  const QString error = exportPicture(file);
  status_->setText(error.isEmpty() ? QCoreApplication::translate("MapWindow", "The map is written to \"%1\".").arg(file) : error);
}

}  // namespace scrivano
