// "Compilation > Check Story": the shown paragraph is stored, the working file checked,
// and the findings listed; a finding about a paragraph opens it in the window.
#include <QApplication>
#include <QCursor>
#include <QString>
#include <QStringList>

#include "check_window.h"
#include "editor_state.h"
#include "main_window.h"
#include "platform/list_ops.h"
#include "platform/story_text.h"
#include "story_tools.h"

namespace scrivano {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void WriteitWriteit::onCheckStoryClicked() {
  // The check reads the working file, so the fields go there first (as for a test run).
  if (SetDownFields()) SetUpFields();

  QStringList lines, paragraphs;
  QString summary;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  storycheck::StoryModel story;
  const std::string refusal = storycheck::loadStory(kWorkingFile, story);
  if (!refusal.empty()) {
    summary = QStringLiteral("The story cannot be played: %1").arg(fromStory(refusal).trimmed());
  } else {
    const storycheck::CheckReport report = storycheck::checkStory(story, storycheck::CheckOptions{});
    for (const storycheck::Finding& f : report.findings) {
      lines << fromUtf8(storycheck::formatFinding(kWorkingFile, f));
      paragraphs << fromStory(f.paragraph);
    }
    summary = fromStory(report.summary);
  }
  QApplication::restoreOverrideCursor();

  if (checkWindow_ == nullptr) {
    checkWindow_ = new CheckWindow(this);
    connect(checkWindow_, &CheckWindow::paragraphChosen, this, [this](const QString& name) { openCheckedParagraph(name); });
  }
  checkWindow_->showFindings(lines, paragraphs, summary);
  checkWindow_->show();
  checkWindow_->raise();
  checkWindow_->activateWindow();
}

void WriteitWriteit::openCheckedParagraph(const QString& name) {
  // As selecting it would: the shown paragraph is stored, the name goes into the selector
  // and is loaded. A paragraph that could not be stored stays, so its fields are not lost.
  if (!SetDownFields()) return;
  setComboText(c_.Headings, name);
  SetUpFields();
}

}  // namespace scrivano
