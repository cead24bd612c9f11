// "View > Play Pane" and "Play from Here": the play pane, a row of the pane table docked
// beside the form, and Play from Here from the menu, the selector's context menu and the
// map's box menu.
#include <QCoreApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "play/play_pane.h"
#include "story_language.h"
#include "window/main_window.h"

namespace scrivano {

namespace {

// The play speaks the language the story's settings name (the story as last saved).
void speakStorysLanguage(PlayPane& pane, const QString& story) {
  pane.setLanguage(story.isEmpty() ? pagelot::Language::En
                                             : pagelot::storyLanguage(QFile::encodeName(story).toStdString()));
}

}  // namespace

PlayPane* WriteitWriteit::playPane() const { return qobject_cast<PlayPane*>(pane(QStringLiteral("PlayPane"))); }

void WriteitWriteit::onPlayPaneClicked() {
  const bool opening = playPane() == nullptr || paneDock(QStringLiteral("PlayPane"))->isHidden();
  QDockWidget* dock = showPane(QStringLiteral("PlayPane"));
  if (dock == nullptr) return;
  speakStorysLanguage(*playPane(), s_.FILENAME);
  if (opening && playPane()->session().transcript().empty()) playPane()->startPlay();
  if (dock->isFloating()) dock->activateWindow();
  playPane()->focusPlay();
}

bool WriteitWriteit::playFromHere(const QString& name) {
  if (name.isEmpty()) return false;
  QDockWidget* dock = showPane(QStringLiteral("PlayPane"));
  if (dock == nullptr) return false;
  activateWindow();
  if (dock->isFloating()) dock->activateWindow();
  speakStorysLanguage(*playPane(), s_.FILENAME);
  playPane()->playFromHere(name);
  playPane()->focusPlay();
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
    QAction* here = menu->addAction(QCoreApplication::translate("Menus", "Play from Here"), this, [this, name] { playFromHere(name); });
    here->setObjectName(QStringLiteral("selectorplayhere"));
    here->setEnabled(!name.isEmpty());
    menu->exec(edit->mapToGlobal(at));
  });
}

}  // namespace scrivano
