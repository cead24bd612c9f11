// The "Check Story" window: the story checker's findings on the working file, one a
// line, wrapped to the window's width; double-clicking a finding about a paragraph asks the
// navigator for that paragraph. One window, listing the last check: once the story changes
// it says so, and another story clears it.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;

namespace scrivano {

class ParagraphNavigator;
class StoryDocument;

class CheckWindow : public QDialog {
  Q_OBJECT

 public:
  CheckWindow(StoryDocument& document, ParagraphNavigator& navigator, QWidget* parent);

  // lines[i] is a finding as the checker prints it, paragraphs[i] the paragraph it is
  // about ("" for none).
  void showFindings(const QStringList& lines, const QStringList& paragraphs, const QString& summary);

  QListWidget* findings() const { return findings_; }
  QLabel* summary() const { return summary_; }

 private:
  QListWidget* findings_;
  QLabel* summary_;
  QString checked_;  // the summary of the check listed; empty when none is
};

}  // namespace scrivano
