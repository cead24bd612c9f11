// "File > Story Settings...": what belongs to the story but not to its file (the title and
// author for the web page and the book, the story's language, the spelling language, the
// print edition's choices), kept in the settings file beside the story. A damaged file is
// shown with its problems and the defaults, and replaced only when the author agrees.
#pragma once

#include <QDialog>
#include <QString>

#include "story_settings.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace scrivano {

class StorySettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // story: the story file's path; its settings file is read now.
  StorySettingsDialog(const QString& story, QWidget* parent);

  QLineEdit* bookTitle() const { return title_; }
  QLineEdit* bookAuthor() const { return author_; }
  QComboBox* storyLanguage() const { return language_; }
  QComboBox* spellingLanguage() const { return spelling_; }
  QComboBox* bookForm() const { return form_; }
  QComboBox* pageSize() const { return page_; }
  QLabel* problems() const { return problems_; }
  const QString& settingsFile() const { return path_; }

  // The fields into the settings file; false (the author told why) when nothing was written.
  bool save();
  // OK: saved, then closed; refused, the dialog stays.
  void accept() override;

 private:
  QString path_;
  adv::SettingsRead read_;
  QLineEdit* title_;
  QLineEdit* author_;
  QComboBox* language_;
  QComboBox* spelling_;
  QComboBox* form_;
  QComboBox* page_;
  QLabel* problems_;
};

}  // namespace scrivano
