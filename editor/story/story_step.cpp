// Undo and redo of a story step go to the replayer, which writes the working file and
// puts the lists and the shown paragraph back.
#include "story/story_step.h"

namespace scrivano {

StoryStep::StoryStep(StepReplayer& replayer, const QString& text, StepContent content)
    : QUndoCommand(text), replayer_(replayer), content_(std::move(content)) {}

void StoryStep::undo() {
  if (skipNext_) {
    skipNext_ = false;
    return;
  }
  if (!replayer_.replayStep(content_, false)) skipNext_ = true;
}

void StoryStep::redo() {
  if (skipNext_) {
    skipNext_ = false;
    return;
  }
  if (!replayer_.replayStep(content_, true)) skipNext_ = true;
}

}  // namespace scrivano
