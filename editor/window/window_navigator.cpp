// "Show this paragraph" for the panes and windows beside the form (the map, the check
// window, ...): the paragraph opened as the selector opens it, a field of it focused.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/list_ops.h"
#include "window/main_window.h"

namespace scrivano {

namespace {

template <typename Array>
QWidget* rowOf(const Array& controls, int row) {
  if (row < 0 || row >= static_cast<int>(controls.size())) return nullptr;
  return controls[static_cast<std::size_t>(row)];
}

}  // namespace

bool WriteitWriteit::openParagraph(const QString& name) {
  if (name.isEmpty()) return false;
  openCheckedParagraph(name);
  // The keyboard goes to the form, but the window stays where it is in the stack: a pane
  // standing alone (the map) stays in front of it.
  if (isVisible() && !isActiveWindow()) activateWindow();
  return s_.SETUPPAR == name;
}

bool WriteitWriteit::openParagraphField(const QString& name, ParagraphField field, int row) {
  if (!openParagraph(name)) return false;
  QWidget* focus = nullptr;
  switch (field) {
    case ParagraphField::Name: break;
    case ParagraphField::Text: focus = c_.ParagraphText; break;
    case ParagraphField::OptionText: focus = rowOf(c_.OptionBox, row); break;
    case ParagraphField::OptionTarget: focus = rowOf(c_.Topar, row); break;
    case ParagraphField::OptionCondition: focus = rowOf(c_.ifblock, row); break;
    case ParagraphField::PickUp:
    case ParagraphField::Drop: {
      QListWidget* list = c_.ObjectList[field == ParagraphField::PickUp ? 0 : 1];
      if (row >= 0 && row < list->count()) list->setCurrentRow(row);
      focus = list;
      break;
    }
    case ParagraphField::UsableObject: focus = rowOf(c_.Obopt, row); break;
    case ParagraphField::UsableTarget: focus = rowOf(c_.Topar2, row); break;
    case ParagraphField::GameFlag: focus = c_.GameFlags; break;
    case ParagraphField::Divert: focus = c_.Topar3; break;
    case ParagraphField::GameTitle: focus = c_.Text1; break;
    case ParagraphField::StartPoint: focus = c_.Starting; break;
  }
  if (focus == nullptr || !focus->isEnabled()) focus = c_.Headings;
  focus->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace scrivano
