// List operations over QComboBox (with a NameModel or Qt's own model) and QListWidget.
#include "list_ops.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "name_model.h"

namespace scrivano {

namespace {
constexpr const char* kSortedProperty = "scrivanoSorted";
}

QString comboText(const QComboBox* combo) { return combo->currentText(); }

void setComboText(QComboBox* combo, const QString& text) {
  if (combo->isEditable()) {
    combo->setEditText(text);
    return;
  }
  combo->setCurrentIndex(firstEqual(combo, text));
}

NameModel* nameModel(const QComboBox* combo) { return qobject_cast<NameModel*>(combo->model()); }

int firstEqual(const QComboBox* combo, const QString& text) {
  if (const NameModel* names = nameModel(combo)) return names->firstEqual(text);
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i) == text) return i;
  return -1;
}

int firstEqual(const QListWidget* list, const QString& text) {
  const int n = list->count();
  if (!isSorted(list)) {
    for (int i = 0; i < n; ++i)
      if (list->item(i)->text() == text) return i;
    return -1;
  }
  int lo = 0;
  int hi = n;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (nameLess(list->item(mid)->text(), text))
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < n && list->item(lo)->text() == text ? lo : -1;
}

int currentEntry(const QComboBox* combo) { return combo->currentIndex(); }

void setCurrentEntry(QComboBox* combo, int row) {
  if (!combo->isEditable()) {
    combo->setCurrentIndex(row);
    return;
  }
  // Qt copies the entry into the typing field; the editor's selector keeps its own text.
  const QString text = combo->currentText();
  const bool blocked = combo->lineEdit()->blockSignals(true);
  combo->setCurrentIndex(row);
  if (combo->lineEdit()->text() != text) combo->lineEdit()->setText(text);
  combo->lineEdit()->blockSignals(blocked);
}

void markSorted(QListWidget* list) { list->setProperty(kSortedProperty, true); }

bool isSorted(const QListWidget* list) { return list->property(kSortedProperty).toBool(); }

int addEntry(QListWidget* list, const QString& text) {
  int row = list->count();
  if (isSorted(list)) {
    int lo = 0;
    int hi = row;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (nameLess(text, list->item(mid)->text()))
        hi = mid;
      else
        lo = mid + 1;
    }
    row = lo;
  }
  list->insertItem(row, text);
  return row;
}

bool removeFirst(QListWidget* list, const QString& text) {
  const int row = firstEqual(list, text);
  if (row < 0) return false;
  delete list->takeItem(row);
  return true;
}

}  // namespace scrivano
