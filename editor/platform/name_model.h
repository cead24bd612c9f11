// The entries of a name list: sorted (the lists that sort themselves) or in the order added,
// with a few leading entries kept in front of the sorted ones, such as "(none)".
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>

#include "story/story_names.h"  // nameLess

class QComboBox;

namespace scrivano {

class NameModel : public QAbstractListModel {
  Q_OBJECT
 public:
  enum class Order { Sorted, AsAdded };
  explicit NameModel(Order order, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  Order order() const { return order_; }
  const QString& at(int row) const { return names_[row]; }
  int count() const { return static_cast<int>(names_.size()); }
  int leadingCount() const { return leading_; }

  // The first entry equal to text, or -1.
  int firstEqual(const QString& text) const;
  // Adds text in its place (after equal entries) or at the end; returns its row.
  int add(const QString& text);
  // Adds text after the leading entries; the sorted entries stay behind it.
  int addLeading(const QString& text);
  void removeAt(int row);
  // For a list in the order added: a name put back at the row it stood in, and a name
  // replaced where it stands.
  void insertAt(int row, const QString& text);
  void setAt(int row, const QString& text);
  // Every entry at once (after the leading ones), as they are given; sorted lists take
  // them sorted by nameLess.
  void setNames(QStringList names);
  // Empties the list; Qt then also empties the typing field of every combo showing it
  // (firing its text-changed signal), as emptying the whole window wants.
  void clear();

  // A combo box showing this model. Adding and removing entries leaves the text of every
  // attached combo as it was and fires none of its signals, as a list box control does;
  // a combo whose current entry is removed has no current entry afterwards.
  void attach(QComboBox* combo);

 private:
  Order order_;
  QStringList names_;
  int leading_ = 0;  // entries in front of the sorted part
  QList<QPointer<QComboBox>> combos_;
};

}  // namespace scrivano
