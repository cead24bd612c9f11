// The editor's open dialog: the file picker that tests the chosen story and answers the
// main window through the working file.
#pragma once

#include <QString>
#include <cstdio>
#include <string>

#include "open_dialog.h"

namespace scrivano {

// Why the editor could not use path as its story file (open it for reading and writing,
// or create it empty when it does not exist), or empty when it can. A missing file is
// created by the check.
QString unusableStoryReason(const QString& path);

class StoryOpenDialog : public OpenForm {
  Q_OBJECT
 public:
  // The answer goes to workingFile: emptied when the dialog loads; then the accepted full
  // path, if any, and a line "\" when it goes, each line ended with CR LF.
  explicit StoryOpenDialog(QWidget* parent = nullptr, std::string workingFile = "wqr.ppp");
  ~StoryOpenDialog() override;

  // Save As: the dialog is titled and labelled for saving, and a chosen file that exists
  // and is not openStory (the story being saved) is replaced only once the author agrees.
  void forSaveAs(const QString& openStory);

  // The "Load" checks on a full path, as if it had been typed: true when it was accepted,
  // written to the working file and the dialog has gone. A refused path has been told to
  // the user and leaves the dialog as it was.
  bool tryPath(const QString& path);

 protected:
  void formLoad() override;
  void formUnload() override;
  void loadClicked() override;

 private:
  std::string workingFile_;
  bool savingAs_ = false;
  QString openStory_;
  // Save As onto a file that holds something and is another story: true when the author
  // agrees to replace it.
  bool mayReplace(const QString& path);
  std::FILE* answer_ = nullptr;
  int answerError_ = 0;
};

}  // namespace scrivano
