// The open story, without any widget: the working file (read and replaced whole), its
// records, the name index, the undo steps and search. The main window changes the story
// through it; panes read it and follow its signals.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "platform/editor_files.h"
#include "story/paragraph_record.h"
#include "story/story_names.h"
#include "story/story_search.h"
#include "story/story_step.h"
#include "story/working_files.h"

class QUndoStack;

namespace scrivano {

class StoryDocument : public QObject {
  Q_OBJECT
 public:
  explicit StoryDocument(QObject* parent = nullptr, std::string workingFile = kWorkingFile,
                         std::string scratchFile = kScratchFile);
  ~StoryDocument() override;

  const std::string& workingFile() const { return workingFile_; }
  const std::string& scratchFile() const { return scratchFile_; }
  // The numbered open files the editor's routines read and write the working file with.
  EditorFiles& files() { return files_; }

  // The working file read whole: 0, or the errno of the failure.
  int read(std::string& bytes);
  // The working file replaced whole by `content` through the scratch copy (written, synced,
  // renamed into place): 0, or the errno of the failure, with the file that failed in
  // *failedPath. On failure the working file is as it was.
  int write(const std::string& content, std::string* failedPath = nullptr);

  // The paragraph's record as the working file holds it; none when the file cannot be read
  // or the paragraph has no record.
  std::optional<ParagraphRecord> record(const QString& name);

  // The name index: the shower of the story keeps it as its lists are.
  StoryNames& names() { return names_; }
  const StoryNames& names() const { return names_; }

  // Every match of the query in `bytes` (the working file's), names from the index.
  std::vector<SearchHit> search(std::string_view bytes, const SearchQuery& query) const;
  // The same on the working file as it stands; empty when it cannot be read.
  std::vector<SearchHit> search(const SearchQuery& query);

  // The undo steps. Steps are replayed by `replayer`, which must be set before a push.
  QUndoStack* undoStack() const { return undo_; }
  void setReplayer(StepReplayer* replayer) { replayer_ = replayer; }
  // A change already made to the working file, as a step on the stack; announced.
  void pushStep(const QString& text, StepContent step);

  // The paragraph the editor shows now (empty: none).
  const QString& shownParagraph() const { return shown_; }

  // Told by the editor: these announce what changed (each emits storyChanged() last).
  // A step made, undone or redone: the paragraphs and names it touched.
  void announceStep(const StepContent& step, bool forward = true);
  // Another story in the working file (loaded, new, reverted).
  void announceReload();
  void setShownParagraph(const QString& name);

 signals:
  // These paragraphs' records were stored, deleted or changed (names as the editor shows
  // them); names added to or removed from the index are among them.
  void paragraphsChanged(const QStringList& names);
  // Paragraphs renamed, old name to new; their records and every link to them changed.
  void namesRenamed(const QMap<QString, QString>& oldToNew);
  // The working file holds another story as a whole.
  void reloaded();
  // After any of the three above: views of the whole story follow this one.
  void storyChanged();
  // The editor shows this paragraph now (empty: none).
  void paragraphShown(const QString& name);

 private:
  std::string workingFile_;
  std::string scratchFile_;
  EditorFiles files_;
  StoryNames names_;
  QUndoStack* undo_;
  StepReplayer* replayer_ = nullptr;
  QString shown_;
};

}  // namespace scrivano
