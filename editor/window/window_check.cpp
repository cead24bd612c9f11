// "Compilation > Check Story": the shown paragraph is stored, the working file checked,
// and the findings listed; a finding about a paragraph opens it in the window.
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>

#include "check/check_window.h"
#include "window/editor_state.h"
#include "findings/findings_pane.h"
#include "window/main_window.h"
#include "map/map_window.h"
#include "platform/list_ops.h"
#include "platform/story_text.h"
#include "story_tools.h"

namespace scrivano {

namespace {

// Below the main window where the screen has room, so that the findings leave the
// paragraph's fields in sight; at the screen's foot otherwise.
void placeBelow(QWidget& findings, const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect free = screen->availableGeometry();
  const QRect main = window.frameGeometry();
  const int height = std::clamp(free.bottom() - main.bottom() - 8, 150, 360);
  findings.resize(std::min(findings.width(), free.width()), height);
  findings.move(std::max(free.left(), main.left()), std::min(main.bottom() + 8, free.bottom() - height));
}

// A finding as the window lists it: the story file and the paragraph it is about, rather
// than a line of the working file, whose lines are no place the author knows.
QString windowFinding(const QString& story, const storycheck::Finding& f) {
  static const char* const kSeverity[] = {QT_TRANSLATE_NOOP("CheckWindow", "error"), QT_TRANSLATE_NOOP("CheckWindow", "warning"),
                                          QT_TRANSLATE_NOOP("CheckWindow", "note")};
  const QString where =
      f.paragraph.empty() ? story : QCoreApplication::translate("CheckWindow", "%1, paragraph \"%2\"").arg(story, fromStory(f.paragraph));
  return QStringLiteral("%1: %2: %3 [%4]")
      .arg(where, QCoreApplication::translate("CheckWindow", kSeverity[static_cast<int>(f.severity)]), fromStory(f.message),
           QString::fromStdString(f.kind));
}

}  // namespace

void WriteitWriteit::onCheckStoryClicked() {
  // The check reads the working file, so the fields go there first (as for a test run);
  // a paragraph that cannot be stored leaves nothing to check but what is old.
  if (!settle()) return;
  const QString storyName = s_.FILENAME.isEmpty() ? QCoreApplication::translate("CheckWindow", "the story") : QFileInfo(s_.FILENAME).fileName();

  QStringList lines, paragraphs;
  QString summary;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  auto story = std::make_shared<storycheck::StoryModel>();
  const std::string refusal = storycheck::loadStory(kWorkingFile, *story, true);
  if (!refusal.empty()) {
    summary = QCoreApplication::translate("CheckWindow", "The story cannot be played: %1").arg(fromStory(storycheck::refusalInWords(*story, refusal)).trimmed());
  } else {
    auto report = std::make_shared<const storycheck::CheckReport>(storycheck::checkStory(*story, storycheck::CheckOptions{}));
    for (const storycheck::Finding& f : report->findings) {
      lines << windowFinding(storyName, f);
      paragraphs << fromStory(f.paragraph);
    }
    summary = fromStory(report->summary);
    // The map and the findings pane show these findings while the working file stays as
    // checked.
    if (findingsPane() != nullptr) findingsPane()->useCheck(story, report);
    if (mapWindow() != nullptr) mapWindow()->useCheck(story, std::move(report));
  }
  QApplication::restoreOverrideCursor();

  if (checkWindow_ == nullptr) {
    checkWindow_ = new CheckWindow(*doc_, *this, this);
    placeBelow(*checkWindow_, *this);
  }
  checkWindow_->showFindings(lines, paragraphs, summary);
  checkWindow_->show();
  checkWindow_->raise();
  checkWindow_->activateWindow();
}

void WriteitWriteit::openCheckedParagraph(const QString& name) {
  if (comboText(c_.Headings) == name && s_.SETUPPAR == name) return;
  // As a double-click in the written list: leaving the shown paragraph stores it, then
  // the name goes into the selector and is confirmed as the selector's Enter does.
  onHeadingsTextChanged(comboText(c_.Headings));
  // A store that failed keeps its paragraph current: its fields must not be replaced.
  if (!s_.SETUPPAR.isEmpty() && s_.grunt.isEmpty()) return;
  setComboText(c_.Headings, name);
  onHeadingsKeyTyped(Qt::Key_Return, QStringLiteral("\r"));
}

}  // namespace scrivano
