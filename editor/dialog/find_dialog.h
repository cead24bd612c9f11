// "Find and Replace": what to look for and where, the results (paragraph, field and the
// text around each match), and Replace and Replace All. The window does the finding and
// the replacing; a result double-clicked (or Enter on it) opens its paragraph.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "story/story_search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace scrivano {

class FindDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FindDialog(QWidget* parent);

  SearchQuery query() const;
  QString replacement() const;
  // Lists the hits; `note` goes under them (empty: how many were found).
  void showResults(const std::vector<SearchHit>& hits, const QString& note = {});
  const std::vector<SearchHit>& results() const { return hits_; }
  // The result chosen in the list, or the first; null when there is none.
  const SearchHit* chosenResult() const;

  QLineEdit* findField() const { return find_; }
  QLineEdit* replaceField() const { return replace_; }
  QCheckBox* inTexts() const { return texts_; }
  QCheckBox* inOptions() const { return options_; }
  QCheckBox* inNames() const { return names_; }
  QCheckBox* inObjects() const { return objects_; }
  QCheckBox* matchCase() const { return case_; }
  QCheckBox* wholeWords() const { return words_; }
  QCheckBox* keepCase() const { return keepCase_; }
  QTreeWidget* resultList() const { return list_; }
  QLabel* status() const { return status_; }
  QPushButton* findButton() const { return findButton_; }
  QPushButton* replaceButton() const { return replaceButton_; }
  QPushButton* replaceAllButton() const { return replaceAllButton_; }

 signals:
  void findAsked();
  void replaceAsked(bool all);
  void paragraphChosen(const QString& name);

 private:
  QLineEdit* find_;
  QLineEdit* replace_;
  QCheckBox* texts_;
  QCheckBox* options_;
  QCheckBox* names_;
  QCheckBox* objects_;
  QCheckBox* case_;
  QCheckBox* words_;
  QCheckBox* keepCase_;
  QTreeWidget* list_;
  QLabel* status_;
  QPushButton* findButton_;
  QPushButton* replaceButton_;
  QPushButton* replaceAllButton_;
  std::vector<SearchHit> hits_;
};

}  // namespace scrivano
