// The findings window of "Check Story".
#include "check/check_window.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "story/paragraph_navigator.h"

namespace scrivano {

CheckWindow::CheckWindow(ParagraphNavigator& navigator, QWidget* parent)
    : QDialog(parent), findings_(new QListWidget(this)), summary_(new QLabel(this)) {
  setObjectName(QStringLiteral("CheckWindow"));
  setWindowTitle(QStringLiteral("Check Story"));
  setModal(false);
  findings_->setObjectName(QStringLiteral("CheckFindings"));
  summary_->setObjectName(QStringLiteral("CheckSummary"));
  summary_->setWordWrap(true);
  findings_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(findings_);
  layout->addWidget(summary_);
  resize(900, 360);
  connect(findings_, &QListWidget::itemDoubleClicked, this, [this, &navigator](QListWidgetItem* item) {
    const QString paragraph = item->data(Qt::UserRole).toString();
    if (paragraph.isEmpty() || !navigator.openParagraph(paragraph)) return;
    // The paragraph is in the main window's fields: they come to the front.
    if (QWidget* editor = parentWidget() ? parentWidget()->window() : nullptr) {
      editor->raise();
      editor->activateWindow();
    }
  });
}

void CheckWindow::showFindings(const QStringList& lines, const QStringList& paragraphs, const QString& summary) {
  findings_->clear();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    auto* item = new QListWidgetItem(lines[i], findings_);
    const QString paragraph = i < paragraphs.size() ? paragraphs[i] : QString();
    item->setData(Qt::UserRole, paragraph);
    if (!paragraph.isEmpty()) item->setToolTip(QStringLiteral("Double-click to open \"%1\"").arg(paragraph));
  }
  summary_->setText(summary);
}

}  // namespace scrivano
