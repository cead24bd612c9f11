// The findings window of "Check Story".
#include "check/check_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "story/paragraph_navigator.h"
#include "story/story_document.h"

namespace scrivano {

CheckWindow::CheckWindow(StoryDocument& document, ParagraphNavigator& navigator, QWidget* parent)
    : QDialog(parent), findings_(new QListWidget(this)), summary_(new QLabel(this)) {
  setObjectName(QStringLiteral("CheckWindow"));
  setWindowTitle(QCoreApplication::translate("CheckWindow", "Check Story"));
  setModal(false);
  findings_->setObjectName(QStringLiteral("CheckFindings"));
  summary_->setObjectName(QStringLiteral("CheckSummary"));
  findings_->setAccessibleName(QCoreApplication::translate("CheckWindow", "Findings"));
  summary_->setWordWrap(true);
  // A finding is a sentence: it wraps at the window's edge rather than running off it.
  findings_->setWordWrap(true);
  findings_->setTextElideMode(Qt::ElideNone);
  findings_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  findings_->setResizeMode(QListView::Adjust);
  findings_->setSpacing(2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(findings_);
  layout->addWidget(summary_);
  resize(640, 360);
  connect(&document, &StoryDocument::storyChanged, this, [this] {
    if (checked_.isEmpty()) return;
    summary_->setText(QCoreApplication::translate("CheckWindow", "%1\nThe story has changed since this check: check it again to see the findings "
                                     "as they are now.")
                          .arg(checked_));
  });
  connect(&document, &StoryDocument::reloaded, this, [this] {
    findings_->clear();
    checked_.clear();
    summary_->setText(QCoreApplication::translate("CheckWindow", "Another story is open: Check Story lists its findings."));
  });
  // A double-click or Enter opens the finding's paragraph.
  const auto open = [this, &navigator](QListWidgetItem* item) {
    const QString paragraph = item->data(Qt::UserRole).toString();
    if (paragraph.isEmpty() || !navigator.openParagraph(paragraph)) return;
    // The paragraph is in the main window's fields: they come to the front.
    if (QWidget* editor = parentWidget() ? parentWidget()->window() : nullptr) {
      editor->raise();
      editor->activateWindow();
    }
  };
  connect(findings_, &QListWidget::itemDoubleClicked, this, open);
  connect(findings_, &QListWidget::itemActivated, this, open);
}

void CheckWindow::showFindings(const QStringList& lines, const QStringList& paragraphs, const QString& summary) {
  findings_->clear();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    auto* item = new QListWidgetItem(lines[i], findings_);
    const QString paragraph = i < paragraphs.size() ? paragraphs[i] : QString();
    item->setData(Qt::UserRole, paragraph);
    if (!paragraph.isEmpty()) item->setToolTip(QCoreApplication::translate("CheckWindow", "Double-click to open \"%1\"").arg(paragraph));
  }
  checked_ = summary;
  summary_->setText(summary);
}

}  // namespace scrivano
