// The "Story Tests" pane: the last run's failures and the tests file's problems, one a
// line; double-clicking one opens the paragraph where it failed, and "Accept New Result"
// makes the chosen test expect what the story does now.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace scrivano {

class ParagraphNavigator;
class StoryTestsRunner;

class StoryTestsPane : public QWidget {
  Q_OBJECT

 public:
  StoryTestsPane(StoryTestsRunner& runner, ParagraphNavigator& navigator, QWidget* parent = nullptr);

  // The runner's last results shown again.
  void refresh();

  QListWidget* failures() const { return failures_; }
  QLabel* summary() const { return summary_; }
  QPushButton* acceptButton() const { return accept_; }

 private:
  StoryTestsRunner& runner_;
  ParagraphNavigator& navigator_;
  QListWidget* failures_;
  QLabel* summary_;
  QPushButton* accept_;
  QPushButton* runAgain_;

  void acceptChosen();
};

}  // namespace scrivano
