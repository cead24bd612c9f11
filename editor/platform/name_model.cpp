// Sorted insertion and first-equal search by binary search over the sorted part.
#include "name_model.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace scrivano {

namespace {

// Qt's combo box moves its current entry and rewrites its typing field when rows come and
// go; the editor's lists never do, so each attached combo is put back as it was.
class KeepCombos {
 public:
  KeepCombos(const QList<QPointer<QComboBox>>& combos, int removedRow) {
    for (const auto& combo : combos) {
      if (!combo) continue;
      Saved s{combo, combo->currentText(), combo->signalsBlocked(), false};
      combo->blockSignals(true);
      if (QLineEdit* edit = combo->lineEdit()) s.editBlocked = edit->blockSignals(true);
      if (removedRow >= 0 && combo->currentIndex() == removedRow) combo->setCurrentIndex(-1);
      saved_.push_back(s);
    }
  }
  ~KeepCombos() {
    for (const auto& s : saved_) {
      if (!s.combo) continue;
      if (QLineEdit* edit = s.combo->lineEdit()) {
        if (edit->text() != s.text) edit->setText(s.text);
        edit->blockSignals(s.editBlocked);
      }
      s.combo->blockSignals(s.blocked);
    }
  }
  KeepCombos(const KeepCombos&) = delete;
  KeepCombos& operator=(const KeepCombos&) = delete;

 private:
  struct Saved {
    QPointer<QComboBox> combo;
    QString text;
    bool blocked;
    bool editBlocked;
  };
  std::vector<Saved> saved_;
};

}  // namespace

NameModel::NameModel(Order order, QObject* parent) : QAbstractListModel(parent), order_(order) {}

int NameModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant NameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return names_[index.row()];
  return {};
}

int NameModel::firstEqual(const QString& text) const {
  if (order_ == Order::AsAdded) return static_cast<int>(names_.indexOf(text));
  for (int i = 0; i < leading_; ++i)
    if (names_[i] == text) return i;
  const auto begin = names_.cbegin() + leading_;
  const auto it = std::lower_bound(begin, names_.cend(), text, nameLess);
  if (it != names_.cend() && *it == text) return static_cast<int>(it - names_.cbegin());
  return -1;
}

int NameModel::add(const QString& text) {
  int row = count();
  if (order_ == Order::Sorted)
    row = static_cast<int>(std::upper_bound(names_.cbegin() + leading_, names_.cend(), text, nameLess) -
                           names_.cbegin());
  KeepCombos keep(combos_, -1);
  beginInsertRows({}, row, row);
  names_.insert(row, text);
  endInsertRows();
  return row;
}

int NameModel::addLeading(const QString& text) {
  const int row = leading_;
  KeepCombos keep(combos_, -1);
  beginInsertRows({}, row, row);
  names_.insert(row, text);
  ++leading_;
  endInsertRows();
  return row;
}

void NameModel::removeAt(int row) {
  if (row < 0 || row >= count()) return;
  KeepCombos keep(combos_, row);
  beginRemoveRows({}, row, row);
  names_.removeAt(row);
  if (row < leading_) --leading_;
  endRemoveRows();
}

void NameModel::insertAt(int row, const QString& text) {
  row = std::clamp(row, leading_, count());
  KeepCombos keep(combos_, -1);
  beginInsertRows({}, row, row);
  names_.insert(row, text);
  endInsertRows();
}

void NameModel::setAt(int row, const QString& text) {
  if (row < 0 || row >= count()) return;
  KeepCombos keep(combos_, -1);
  names_[row] = text;
  emit dataChanged(index(row), index(row));
}

void NameModel::setNames(QStringList names) {
  KeepCombos keep(combos_, -1);
  beginResetModel();
  names_.erase(names_.begin() + leading_, names_.end());
  names_.append(std::move(names));
  endResetModel();
}

void NameModel::attach(QComboBox* combo) { combos_.push_back(combo); }

void NameModel::clear() {
  beginResetModel();
  names_.clear();
  leading_ = 0;
  endResetModel();
}

}  // namespace scrivano
