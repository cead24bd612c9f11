// The go-to dialog and its loose matching of names.
#include "goto_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace scrivano {

namespace {

// How well a name matches: 0 the same, 1 it begins so, 2 it holds it, 3 its characters
// in order; -1 not at all.
int matchRank(const QString& name, const QString& typed) {
  if (name.compare(typed, Qt::CaseInsensitive) == 0) return 0;
  if (name.startsWith(typed, Qt::CaseInsensitive)) return 1;
  if (name.contains(typed, Qt::CaseInsensitive)) return 2;
  qsizetype at = 0;
  for (const QChar c : typed) {
    at = name.indexOf(c, at, Qt::CaseInsensitive);
    if (at < 0) return -1;
    ++at;
  }
  return 3;
}

}  // namespace

QStringList looseMatches(const QStringList& names, const QString& typed, int limit) {
  if (typed.isEmpty()) return names.mid(0, limit);
  std::vector<std::pair<int, qsizetype>> ranked;  // rank, then place in `names`
  for (qsizetype i = 0; i < names.size(); ++i) {
    const int rank = matchRank(names[i], typed);
    if (rank >= 0) ranked.emplace_back(rank, i);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList out;
  for (const auto& [rank, i] : ranked) {
    if (out.size() >= limit) break;
    out << names[i];
  }
  return out;
}

GoToDialog::GoToDialog(QStringList names, QWidget* parent)
    : QDialog(parent), names_(std::move(names)), typed_(new QLineEdit(this)), matches_(new QListWidget(this)) {
  setObjectName(QStringLiteral("GoToDialog"));
  setWindowTitle(QCoreApplication::translate("GoToDialog", "Go to Paragraph"));
  typed_->setObjectName(QStringLiteral("GoToName"));
  matches_->setObjectName(QStringLiteral("GoToMatches"));
  matches_->setUniformItemSizes(true);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QCoreApplication::translate("GoToDialog", "&Paragraph:"), this);
  label->setBuddy(typed_);
  matches_->setAccessibleName(QCoreApplication::translate("GoToDialog", "Matching paragraphs"));
  layout->addWidget(label);
  layout->addWidget(typed_);
  layout->addWidget(matches_);
  resize(320, 360);
  typed_->installEventFilter(this);
  connect(typed_, &QLineEdit::textChanged, this, &GoToDialog::refresh);
  connect(typed_, &QLineEdit::returnPressed, this, &GoToDialog::choose);
  connect(matches_, &QListWidget::itemActivated, this, &GoToDialog::choose);
  refresh();
}

void GoToDialog::refresh() {
  matches_->clear();
  matches_->addItems(looseMatches(names_, typed_->text(), 200));
  if (matches_->count() > 0) matches_->setCurrentRow(0);
}

void GoToDialog::choose() {
  const QListWidgetItem* item = matches_->currentItem();
  if (item == nullptr) return;
  const QString name = item->text();
  accept();
  emit paragraphChosen(name);
}

// Up and Down move in the list while the name field keeps the focus.
bool GoToDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == typed_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
      const int row = matches_->currentRow() + (key == Qt::Key_Down ? 1 : -1);
      if (row >= 0 && row < matches_->count()) matches_->setCurrentRow(row);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace scrivano
