// The spelling entries of a field's context menu for a wrong word: the dictionary's
// guesses, "Add to Story Dictionary" and "Ignore in This Story", above the field's own.
#pragma once

#include <QString>
#include <functional>

class QMenu;

namespace spelling {

class SpellingSession;

// How many guesses the menu offers.
inline constexpr int kMenuSuggestions = 6;

// Puts the entries at the top of `menu`; choosing a guess calls replace with it.
void addSpellingActions(QMenu& menu, SpellingSession& session, const QString& word,
                        std::function<void(const QString&)> replace);

}  // namespace spelling
