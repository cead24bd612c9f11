// What a pane asks of the editor to bring a paragraph before the author: "show this
// paragraph", or show it with one of its fields (an option row, the text, ...) focused.
// The main window answers; panes hold only this interface and the story document, never
// the window itself.
#pragma once

#include <QString>

namespace scrivano {

// A field of the paragraph form. Rows count from 0: the option row, the usable-object row.
enum class ParagraphField {
  Name,            // the paragraph selector
  Text,            // the running text
  OptionText,      // row
  OptionTarget,    // row
  OptionCondition, // row
  PickUp,          // the pick-up list (row: its entry, -1 for none)
  Drop,            // the drop list (row as above)
  UsableObject,    // row
  UsableTarget,    // row
  GameFlag,
  Divert,
  GameTitle,
  StartPoint,
};

class ParagraphNavigator {
 public:
  virtual ~ParagraphNavigator() = default;
  // The paragraph's fields shown (the shown one stored first, as the selector does); false
  // when it could not be shown (the shown paragraph could not be stored, or no such name).
  // The form gets the keyboard, but no window is raised: a pane standing alone (the map)
  // stays in front; a pane that wants the form in front raises it itself.
  virtual bool openParagraph(const QString& name) = 0;
  // The same, then the field given the keyboard focus (a row beyond the form's rows focuses
  // the paragraph's name).
  virtual bool openParagraphField(const QString& name, ParagraphField field, int row = -1) = 0;
  // A play that stands at the paragraph in a state a player can reach, in the play pane;
  // false when the editor has no play pane.
  virtual bool playFromHere(const QString& name) {
    (void)name;
    return false;
  }
};

}  // namespace scrivano
