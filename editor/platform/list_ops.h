// Operations on the window's list controls: their text, the first entry equal to a text,
// the current entry, and adding in sorted order.
#pragma once

#include <QString>

class QComboBox;
class QListWidget;

namespace scrivano {

class NameModel;

// The text a combo shows: its typing field, or for a list-only combo the current entry
// (empty when none is current).
QString comboText(const QComboBox* combo);
// Puts text into a combo's typing field; a list-only combo makes the first equal entry
// current, or none.
void setComboText(QComboBox* combo, const QString& text);

// The combo's list when it is one of the editor's name lists, else nullptr.
NameModel* nameModel(const QComboBox* combo);

// The first entry equal to text, or -1.
int firstEqual(const QComboBox* combo, const QString& text);
int firstEqual(const QListWidget* list, const QString& text);

// The current entry (-1 when none), and making one current without touching the
// typing field's text.
int currentEntry(const QComboBox* combo);
void setCurrentEntry(QComboBox* combo, int row);

// A list box whose entries keep the sorted order of nameLess.
void markSorted(QListWidget* list);
bool isSorted(const QListWidget* list);
// Adds text in its sorted place (a sorted list) or at the end; returns its row.
int addEntry(QListWidget* list, const QString& text);
// Removes the first entry equal to text; false when there is none.
bool removeFirst(QListWidget* list, const QString& text);

}  // namespace scrivano
