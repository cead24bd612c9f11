// "View > Findings": the findings pane, a row of the pane table, docked right of the form;
// while it is shown the status bar below the form holds its counts.
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>

#include "findings/findings_pane.h"
#include "window/main_window.h"

namespace scrivano {

FindingsPane* WriteitWriteit::findingsPane() const {
  return qobject_cast<FindingsPane*>(pane(QStringLiteral("Findings")));
}

QWidget* WriteitWriteit::makeFindingsPane() {
  auto* findings = new FindingsPane(*doc_, *this, nullptr);
  findingsCounts_ = new QLabel;
  findingsCounts_->setObjectName(QStringLiteral("findingsCounts"));
  statusBar()->addPermanentWidget(findingsCounts_);
  findingsCounts_->hide();
  connect(findings, &FindingsPane::countsChanged, findingsCounts_, &QLabel::setText);
  return findings;
}

void WriteitWriteit::showFindingsCounts() {
  if (findingsCounts_ == nullptr) return;
  const QDockWidget* dock = paneDock(QStringLiteral("Findings"));
  // The status bar stays (it holds the story tests' count too); only the counts come and go.
  findingsCounts_->setVisible(dock != nullptr && !dock->isHidden());
}

void WriteitWriteit::onFindingsClicked() {
  const QDockWidget* dock = paneDock(QStringLiteral("Findings"));
  if (dock != nullptr && !dock->isHidden()) {
    hidePane(QStringLiteral("Findings"));
    return;
  }
  showPane(QStringLiteral("Findings"));
  findingsPane()->recheck();
  findingsPane()->findingsList()->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace scrivano
