// What a screen reader and the keyboard make of the form: every control named as its
// label says (never by its value alone), the tips as descriptions, labels as buddies with
// their Alt+letter, and a Tab order that follows a paragraph as it is written.
#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "main_window.h"
#include "play_rules.h"

namespace scrivano {

namespace {

QString optionLetter(int i) { return QString(QChar(pagelot::kLetters[static_cast<std::size_t>(i)])); }

void name(QWidget* widget, const QString& text) {
  widget->setAccessibleName(text);
  if (!widget->toolTip().isEmpty()) widget->setAccessibleDescription(widget->toolTip());
  // A combo box's typing field takes the focus: it answers to the same name.
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr) {
    if (combo->lineEdit() != nullptr) {
      combo->lineEdit()->setAccessibleName(text);
      combo->lineEdit()->setAccessibleDescription(widget->accessibleDescription());
    }
    // Its open list of choices (Space or Alt+Down) is read under the same name.
    combo->view()->setAccessibleName(text);
  }
}

// A label's text with its mnemonic, and the field it names.
void buddy(QLabel* label, const QString& text, QWidget* field) {
  label->setText(text);
  label->setBuddy(field);
}

}  // namespace

void WriteitWriteit::nameControls() {
  name(c_.Headings, QCoreApplication::translate("Form", "Paragraph name"));
  buddy(c_.Label1[0], QCoreApplication::translate("Form", "&Paragraph"), c_.Headings);
  name(c_.ParagraphText, QCoreApplication::translate("Form", "Paragraph text"));
  name(c_.GameFlags, QCoreApplication::translate("Form", "Game flag"));
  buddy(c_.Label1[5], QCoreApplication::translate("Form", "&Game Flags"), c_.GameFlags);
  name(c_.Topar3, QCoreApplication::translate("Form", "Divert to paragraph"));
  name(c_.Text2, QCoreApplication::translate("Form", "Object name for the list"));
  buddy(c_.Label1[6], QCoreApplication::translate("Form", "Changes to O&bject List:"), c_.Text2);
  name(c_.ObjectList[0], QCoreApplication::translate("Form", "Pick-up list"));
  name(c_.ObjectList[1], QCoreApplication::translate("Form", "Drop list"));
  for (int i = 0; i < 12; ++i) {
    const auto k = static_cast<std::size_t>(i);
    name(c_.OptionBox[k], QCoreApplication::translate("Form", "Option %1 text").arg(optionLetter(i)));
    name(c_.Topar[k], QCoreApplication::translate("Form", "Option %1 leads to").arg(optionLetter(i)));
    name(c_.ifblock[k], QCoreApplication::translate("Form", "Option %1 condition").arg(optionLetter(i)));
  }
  buddy(c_.Label1[2], QCoreApplication::translate("Form", "Choice of &action"), c_.OptionBox[0]);
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    name(c_.Obopt[k], QCoreApplication::translate("Form", "Usable object %1").arg(i + 1));
    name(c_.Topar2[k], QCoreApplication::translate("Form", "Usable object %1 leads to").arg(i + 1));
  }
  buddy(c_.Label1[7], QCoreApplication::translate("Form", "&Usable Object"), c_.Obopt[0]);
  name(c_.Text1, QCoreApplication::translate("Form", "Game title"));
  buddy(c_.Label1[11], QCoreApplication::translate("Form", "GAME T&ITLE: "), c_.Text1);
  name(c_.Starting, QCoreApplication::translate("Form", "Start point"));
  buddy(c_.Label1[9], QCoreApplication::translate("Form", "Start Poi&nt:"), c_.Starting);
  name(c_.WrittenPar[0], QCoreApplication::translate("Form", "Written paragraphs"));
  name(c_.WrittenPar[1], QCoreApplication::translate("Form", "Unwritten paragraphs"));

  // Buttons are named by their captions; each caption has its letter.
  const std::pair<QAbstractButton*, const char*> captions[] = {
      {c_.Restart, QT_TRANSLATE_NOOP("Form", "&Restart Paragraph")},
      {c_.Remove, QT_TRANSLATE_NOOP("Form", "&Delete Paragraph")},
      {c_.Option1[0], QT_TRANSLATE_NOOP("Form", "Edit \"Pic&k-Up\" List")},
      {c_.Option1[1], QT_TRANSLATE_NOOP("Form", "Edit \"Dr&op\" List")},
      {c_.Command2[0], QT_TRANSLATE_NOOP("Form", "Add entr&y to list")},
      {c_.Command2[1], QT_TRANSLATE_NOOP("Form", "Re&move entry from list")},
      {c_.TOZCODE, QT_TRANSLATE_NOOP("Form", "Compile &Z5 file")},
      {c_.TOEXE, QT_TRANSLATE_NOOP("Form", "Compile E&XE file")},
      {c_.Test[1], QT_TRANSLATE_NOOP("Form", "&Test Current Version")},
      {c_.Test[0], QT_TRANSLATE_NOOP("Form", "Test &Last Saved Version")},
      //: A button: save the story.
      {c_.Compile, QT_TRANSLATE_NOOP("Form", "&Save")},
      //: A button: a new story.
      {c_.Command1, QT_TRANSLATE_NOOP("Form", "Ne&w")},
      {c_.Quit, QT_TRANSLATE_NOOP("Form", "&Quit")},
  };
  for (const auto& [button, caption] : captions) {
    button->setText(QCoreApplication::translate("Form", caption));
    if (!button->toolTip().isEmpty()) button->setAccessibleDescription(button->toolTip());
  }

  // The order in which a paragraph is written: its name and text, what happens there,
  // what is picked up and dropped, its options and usable objects; then the story's
  // title and start, the lists of paragraphs, and the commands.
  std::vector<QWidget*> order = {c_.Headings, c_.Restart,    c_.Remove,      c_.ParagraphText, c_.GameFlags,
                                 c_.Topar3,   c_.Text2,      c_.ObjectList[0], c_.ObjectList[1], c_.Option1[0],
                                 c_.Option1[1], c_.Command2[0], c_.Command2[1]};
  for (std::size_t k = 0; k < 12; ++k) order.insert(order.end(), {c_.OptionBox[k], c_.Topar[k], c_.ifblock[k]});
  for (std::size_t k = 0; k < 4; ++k) order.insert(order.end(), {c_.Obopt[k], c_.Topar2[k]});
  order.insert(order.end(), {c_.Text1, c_.Starting, c_.TOZCODE, c_.TOEXE, c_.WrittenPar[0], c_.WrittenPar[1],
                             c_.Test[1], c_.Test[0], c_.Compile, c_.Command1, c_.Quit});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // A target box's context menu opens the paragraph it leads to, as Ctrl+Enter does.
  std::vector<QComboBox*> targets(c_.Topar.begin(), c_.Topar.end());
  targets.insert(targets.end(), c_.Topar2.begin(), c_.Topar2.end());
  for (QComboBox* box : targets) {
    QLineEdit* edit = box->lineEdit();
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this, box, edit](const QPoint& at) {
      QMenu* menu = edit->createStandardContextMenu();
      QAction* open = new QAction(QCoreApplication::translate("Menus", "Open &Target Paragraph"), menu);
      open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
      const QString target = box->currentText();
      open->setEnabled(!target.isEmpty() && target != QStringLiteral("(none)"));
      connect(open, &QAction::triggered, this, [this, box] { openTargetOf(box); });
      menu->insertAction(menu->actions().value(0), open);
      menu->insertSeparator(menu->actions().value(1));
      menu->exec(edit->mapToGlobal(at));
      delete menu;
    });
  }
}

}  // namespace scrivano
