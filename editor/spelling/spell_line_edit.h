// A single-line field that underlines its wrong words as a text edit does: a QLineEdit in
// every other way (size, frame, keys, signals), so the form keeps its layout and habits.
#pragma once

#include <QLineEdit>

namespace spelling {

class SpellingSession;

class SpellLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit SpellLineEdit(QWidget* parent = nullptr);
  // No session (the default): no underlines, no spelling in the context menu.
  void setSession(SpellingSession* session);

  // The wrong words the field underlines now: place and length of each.
  QVector<QPair<int, int>> underlined();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Where the character at `position` begins, in the widget's coordinates.
  int xOf(int position) const;

  SpellingSession* session_ = nullptr;
};

}  // namespace spelling
