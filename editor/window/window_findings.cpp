// "View > Findings": the findings pane docked right of the form, made once. The form keeps
// its designed size, so the window grows by the pane's width, and by the status bar that
// shows the pane's counts.
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "findings/findings_pane.h"
#include "window/editor_state.h"
#include "window/main_window.h"

namespace scrivano {

namespace {

constexpr int kFindingsWidth = 420;

}  // namespace

void WriteitWriteit::onFindingsClicked() {
  if (findingsDock_ == nullptr) {
    findingsPane_ = new FindingsPane(*doc_, *this);
    findingsDock_ = new QDockWidget(QStringLiteral("Findings"), this);
    findingsDock_->setObjectName(QStringLiteral("findingsDock"));
    findingsDock_->setFeatures(QDockWidget::DockWidgetClosable);
    findingsDock_->setWidget(findingsPane_);
    addDockWidget(Qt::RightDockWidgetArea, findingsDock_);
    findingsCounts_ = new QLabel;
    findingsCounts_->setObjectName(QStringLiteral("findingsCounts"));
    statusBar()->addPermanentWidget(findingsCounts_);
    connect(findingsPane_, &FindingsPane::countsChanged, findingsCounts_, &QLabel::setText);
    connect(findingsDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
      const int pane = visible ? kFindingsWidth : 0;
      setFixedSize(kClientWidth + pane, kClientHeight + menuBar()->sizeHint().height() +
                                            (visible ? statusBar()->sizeHint().height() : 0));
      statusBar()->setVisible(visible);
    });
    findingsDock_->show();
    findingsPane_->recheck();
    return;
  }
  findingsDock_->setVisible(!findingsDock_->isVisible());
}

}  // namespace scrivano
