/*
 * Gives the story's working file to the rest of the editor: whole reads, whole replacements, and
 * signals about what changed. No copy of the bytes is kept here, so record lookups and searches by
 * query read the file afresh. A change is expected to be in the file before its step comes to
 * pushStep, which puts it on the undo stack and then has announceStep emit the signals.
 */
#include "story/story_document.h"

#include <QUndoStack>
#include <cerrno>
#include <cstdio>

#include "platform/story_text.h"
#include "story/story_bytes.h"
#include "whole_file.h"

namespace scrivano {

StoryDocument::StoryDocument(QObject* parent, std::string workingFile, std::string scratchFile)
    : QObject(parent), workingFile_(std::move(workingFile)), scratchFile_(std::move(scratchFile)),
      undo_(new QUndoStack(this)) {
  // QUndoStack accepts a limit only while it is empty, so this stands before any push.
  undo_->setUndoLimit(kUndoSteps);
}

StoryDocument::~StoryDocument() = default;

int StoryDocument::read(std::string& bytes) {
  files_.closeAll();
  std::string_view view;
  if (files_.openInput(1, workingFile_) && files_.readRest(1, view)) {
    // Copied before closeAll, so the result does not depend on the view once the file is closed. A
    // failed read leaves `bytes` as the caller passed it.
    bytes.assign(view);
    files_.closeAll();
    return 0;
  }
  // Fetched before closeAll. EIO stands in for a zero, so a failure can never be taken for
  // success.
  const int error = files_.error() != 0 ? files_.error() : EIO;
  files_.closeAll();
  return error;
}

int StoryDocument::write(const std::string& content, std::string* failedPath) {
  files_.closeAll();
  const auto failed = [&](const std::string& path, int error) {
    if (failedPath) *failedPath = path;
    return error != 0 ? error : EIO;
  };
  ReplacingFile scratch(scratchFile_);
  if (!scratch.open()) return failed(scratchFile_, scratch.error());
  scratch.write(content);
  if (!scratch.commit()) {
    std::remove(scratchFile_.c_str());
    return failed(scratchFile_, scratch.error());
  }
  // The scratch copy is complete and synced: renamed, it replaces the working file whole.
  const int error = putInPlaceOf(scratchFile_, workingFile_);
  if (error == 0) return 0;
  std::remove(scratchFile_.c_str());
  return failed(workingFile_, error);
}

std::optional<ParagraphRecord> StoryDocument::record(const QString& name) {
  std::string bytes;
  if (read(bytes) != 0) return std::nullopt;
  // The span holds offsets into `bytes`, and its name is a view of them, so both are used only
  // while this local string lives.
  const RecordSpan span = findRecord(bytes, toStory(name));
  if (!span.found()) return std::nullopt;
  return parseRecord(std::string_view(bytes).substr(span.content, span.end - span.content));
}

std::vector<SearchHit> StoryDocument::search(std::string_view bytes, const SearchQuery& query) const {
  return searchStory(bytes, names_.storyNames(), query);
}

std::vector<SearchHit> StoryDocument::search(const SearchQuery& query) {
  std::string bytes;
  // An empty query is answered without touching the file.
  if (query.text.empty() || read(bytes) != 0) return {};
  return search(bytes, query);
}

void StoryDocument::pushStep(const QString& text, StepContent step) {
  auto* command = new StoryStep(*replayer_, text, std::move(step));
  undo_->push(command);  // the first redo does nothing: the change is made
  // `step` was moved into the command, so what is announced is read back from there.
  announceStep(command->content());
}

void StoryDocument::announceStep(const StepContent& step, bool forward) {
  QStringList changed = step.touched;
  QMap<QString, QString> renamed;
  for (const NameEdit& edit : step.names) {
    if (edit.kind != NameEdit::Kind::Rename) {
      changed << edit.name;
      continue;
    }
    // Undoing a rename of A to B reports B to A. `changed` gets the name that holds after the
    // step, B going forward and A going back.
    const QString& from = forward ? edit.name : edit.renamed;
    const QString& to = forward ? edit.renamed : edit.name;
    renamed.insert(from, to);
    changed << to;
  }
  changed.removeDuplicates();
  changed.removeAll(QString());
  // Renames go out first, so a listener already knows the new names when paragraphsChanged lists
  // them. storyChanged follows even when both collections are empty.
  if (!renamed.isEmpty()) emit namesRenamed(renamed);
  if (!changed.isEmpty()) emit paragraphsChanged(changed);
  emit storyChanged();
}

void StoryDocument::announceReload() {
  emit reloaded();
  emit storyChanged();
}

void StoryDocument::setShownParagraph(const QString& name) {
  shown_ = name;
  emit paragraphShown(name);
}

}  // namespace scrivano
