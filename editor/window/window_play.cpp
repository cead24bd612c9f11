// "View > Play Pane" and "Play from Here": the play pane docked beside the form (the
// window grows by the pane's width while it is open, the form keeping its size), and Play
// from Here from the menu, the selector's context menu and the map's box menu.
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "play/play_pane.h"
#include "window/main_window.h"

namespace scrivano {

namespace {
// Wide enough for pagelot's 80 columns in the pane's fixed-width font.
int playPaneWidth(const PlayPane& pane) { return pane.transcriptWidth() + 24; }
}  // namespace

void WriteitWriteit::makePlayPane() {
  if (playPane_ != nullptr) return;
  playDock_ = new QDockWidget(QStringLiteral("Play"), this);
  playDock_->setObjectName(QStringLiteral("PlayDock"));
  playDock_->setFeatures(QDockWidget::DockWidgetClosable);
  playDock_->setAllowedAreas(Qt::RightDockWidgetArea);
  playPane_ = new PlayPane(*doc_, *this, playDock_);
  playDock_->setWidget(playPane_);
  playDock_->setFixedWidth(playPaneWidth(*playPane_));
  addDockWidget(Qt::RightDockWidgetArea, playDock_);
  playDock_->hide();
  connect(playDock_, &QDockWidget::visibilityChanged, this, [this](bool) {
    const int pane = playDock_->isHidden() ? 0 : playDock_->width();
    // The height stays: the pane is as tall as the form and its menu bar.
    setFixedSize(kClientWidth + pane, height());
    // A window grown past the screen's edge moves back onto it.
    if (const QScreen* screen = this->screen()) {
      const QRect free = screen->availableGeometry();
      const int over = frameGeometry().right() - free.right();
      if (over > 0) move(std::max(free.left(), x() - over), y());
    }
  });
}

void WriteitWriteit::onPlayPaneClicked() {
  makePlayPane();
  if (playDock_->isHidden()) {
    playDock_->show();
    if (playPane_->session().transcript().empty()) playPane_->startPlay();
  }
  playPane_->focusPlay();
}

bool WriteitWriteit::playFromHere(const QString& name) {
  if (name.isEmpty()) return false;
  makePlayPane();
  playDock_->show();
  raise();
  activateWindow();
  playPane_->playFromHere(name);
  playPane_->focusPlay();
  return true;
}

void WriteitWriteit::onPlayFromHereClicked() {
  // The shown paragraph is stored first when its fields were changed, so the play meets
  // it as the form shows it.
  const QString name = doc_->shownParagraph();
  if (name.isEmpty()) {
    onPlayPaneClicked();
    return;
  }
  if (!settle()) return;
  playFromHere(name);
}

// The selector's context menu: the line editor's own entries, then Play from Here for the
// paragraph it names.
void WriteitWriteit::addSelectorPlayMenu() {
  QLineEdit* edit = c_.Headings->lineEdit();
  if (edit == nullptr) return;
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    menu->addSeparator();
    const QString name = edit->text();
    QAction* here = menu->addAction(QStringLiteral("Play from Here"), this, [this, name] { playFromHere(name); });
    here->setObjectName(QStringLiteral("selectorplayhere"));
    here->setEnabled(!name.isEmpty());
    menu->exec(edit->mapToGlobal(at));
  });
}

}  // namespace scrivano
