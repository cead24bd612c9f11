// The context menu's spelling entries.
#include "spelling_menu.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>

#include "message_box.h"
#include "spelling_session.h"

namespace spelling {

// Builds the entries for one wrong word as a single block and puts it above whatever the menu
// already holds. The actions belong to the menu and the handlers are tied to it, so both go when
// the menu is destroyed. The handlers run after this function has returned: they keep copies of
// the word, the guess and the callback, but only a reference to the session, which must therefore
// outlive the menu.
void addSpellingActions(QMenu& menu, SpellingSession& session, const QString& word,
                        std::function<void(const QString&)> replace) {
  // Taken before anything is inserted, since the block goes in front of this action. On an empty
  // menu it is null, and insertActions() then appends.
  QAction* first = menu.actions().isEmpty() ? nullptr : menu.actions().first();
  QList<QAction*> added;
  const QStringList guesses = session.suggestions(word).mid(0, kMenuSuggestions);
  for (const QString& guess : guesses) {
    auto* action = new QAction(guess, &menu);
    action->setObjectName(QStringLiteral("spellingSuggestion"));
    QFont bold = action->font();
    bold.setBold(true);
    action->setFont(bold);
    QObject::connect(action, &QAction::triggered, &menu, [replace, guess] { replace(guess); });
    added << action;
  }
  // Also the case while spelling is off, as the session then gives no guesses.
  if (guesses.isEmpty()) {
    auto* none = new QAction(QCoreApplication::translate("SpellingMenu", "(No Suggestions)"), &menu);
    none->setEnabled(false);
    added << none;
  }
  auto* add = new QAction(QCoreApplication::translate("SpellingMenu", "&Add to Story Dictionary"), &menu);
  add->setObjectName(QStringLiteral("addToStoryDictionary"));
  QObject::connect(add, &QAction::triggered, &menu, [&session, word, &menu] {
    QString error;
    if (!session.addToDictionary(word, &error))
      scrivano::messageBox(QCoreApplication::translate("SpellingMenu", "The word \"%1\" is known until the story is closed, but the story's word "
                                          "list could not be written: %2")
                               .arg(word, error),
                           scrivano::Buttons::Ok, QCoreApplication::translate("SpellingMenu", "Spelling"), menu.parentWidget());
  });
  auto* ignore = new QAction(QCoreApplication::translate("SpellingMenu", "&Ignore in This Story"), &menu);
  ignore->setObjectName(QStringLiteral("ignoreInThisStory"));
  QObject::connect(ignore, &QAction::triggered, &menu, [&session, word] { session.ignore(word); });
  added << add << ignore;
  auto* line = new QAction(&menu);
  line->setSeparator(true);
  added << line;
  menu.insertActions(first, added);
}

}  // namespace spelling
