// One change of the story as an undo step: the working file's splices, the changes to the
// name index, and the paragraph the window showed before and after. The window runs every
// change of the story through such a step, and undo and redo replay it through whoever
// shows the story (a StepReplayer: the main window).
#pragma once

#include <QString>
#include <QStringList>
#include <QUndoCommand>
#include <vector>

#include "story/story_bytes.h"

namespace scrivano {

struct StepContent;

// Puts a step's change back (forward false) or makes it again: the working file, the name
// index and what shows them. False when the file could not be read or written or is not
// the one the step was made on; nothing has changed then.
class StepReplayer {
 public:
  virtual ~StepReplayer() = default;
  virtual bool replayStep(const StepContent& step, bool forward) = 0;
};

// One change to the name index, in the order made; undone in the reverse order.
struct NameEdit {
  enum class Kind { Add, Remove, Rename };
  Kind kind = Kind::Add;
  QString name;     // the name added or removed; the old name of a rename
  QString renamed;  // the new name of a rename
  int startingRow = -1;  // where a removed name stood in the starting-paragraph list
};

struct StepContent {
  Splices splices;
  std::vector<NameEdit> names;
  QStringList touched;  // names whose record the splices change
  QString shownBefore;  // the paragraph the window showed before the change (empty: none)
  QString shownAfter;
};

class StoryStep : public QUndoCommand {
 public:
  // A step whose change is already made: the stack's first redo does nothing.
  StoryStep(StepReplayer& replayer, const QString& text, StepContent content);

  void undo() override;
  void redo() override;

  const StepContent& content() const { return content_; }

 private:
  StepReplayer& replayer_;
  StepContent content_;
  // Set when the change stands as it is and the next replay must leave it so: after the
  // push, and after a replay that failed (the stack is then moved back).
  bool skipNext_ = true;
};

}  // namespace scrivano
