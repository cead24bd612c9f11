// What keeps the author's work when the editor does not end by Exit: the session draft
// (the shown paragraph as it is being typed, beside the working file), the work a dead
// editor left brought back into the window, and the end by a signal.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QUndoStack>
#include <cstdio>
#include <cstring>

#include "window/main_window.h"
#include "platform/list_ops.h"
#include "platform/session_draft.h"
#include "platform/story_text.h"
#include "story/story_bytes.h"

namespace scrivano {

void WriteitWriteit::writeDraft() {
  if (draftTimer_) draftTimer_->stop();
  // While the window is being filled its fields are neither the old paragraph nor the new.
  if (s_.FILENAME.isEmpty() || s_.FIELDFLAG == -1) return;
  SessionDraft draft;
  draft.story = QFile::encodeName(s_.FILENAME).toStdString();
  draft.shown = toStory(s_.SETUPPAR);
  draft.start = toStory(comboText(c_.Starting));
  draft.title = toStory(c_.Text1->text());
  draft.kept = QFile::encodeName(keptCopy_).toStdString();
  if (!s_.SETUPPAR.isEmpty()) {
    const bool lossy = lossy_;  // the store tells of lost characters, not the draft
    draft.record = recordBytes(draft.shown, fieldsRecord(false));
    lossy_ = lossy;
    std::string held;
    if (doc_->read(held) != 0) return;  // without the record it was typed over, no draft
    const RecordSpan span = findRecord(held, draft.shown);
    if (span.found()) draft.base = held.substr(span.header, span.end - span.header);
  }
  ReplacingFile out(kDraftFile);
  if (out.open()) out.write(draftBytes(draft));
  if (!out.commit())
    std::fprintf(stderr, "scrivano: the draft \"%s\" could not be written: %s\n", kDraftFile, std::strerror(out.error()));
}

bool WriteitWriteit::bringBack(const Recovery& recovery) {
  s_.FILENAME = recovery.story;
  keptCopy_ = recovery.copy;
  setUpWindowState();
  updateCaption();
  undo_->clear();
  QString assumed;
  if (!loadStoryBytes(recovery.work, assumed)) return false;
  finishLoad(assumed);
  // The story file does not hold this work: it counts as changed until saved.
  undo_->resetClean();
  showParagraph(firstEqual(c_.Headings, recovery.shown) >= 0 ? recovery.shown : QString());
  updateChangedFlag();
  return true;
}

bool WriteitWriteit::endSession() {
  const bool unsaved = !s_.FILENAME.isEmpty() && (s_.Compiledflag == -1 || fieldsChanged());
  if (unsaved) {
    writeDraft();
  } else {
    removeWorkingFiles();
    std::remove(kScratchFile);  // a "Save As" dialog may have held the work there
  }
  savePanes();
  ending_ = true;
  return unsaved;
}

}  // namespace scrivano
