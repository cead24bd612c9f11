// The main window's menus. Each menu's entries stand in one table, in the order shown:
// the text, the object name, the value the entry carries, its shortcuts (the first is
// the one the menu shows) and what it does. The texts are the English source strings of
// the translations (context "Menus"). Every title and entry has its letter, unique within its
// menu (the titles' letters differ from the form's), in English and in each translation.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <initializer_list>
#include <vector>

#include "window/main_window.h"

namespace scrivano {

namespace {

// Turns tables of menu entries into a Qt menu bar. Each table is a list of MenuEntry rows, which
// addMenu walks once, making an action or a separator from each row, connecting the action to the
// row's callable and handing the action's pointer back through the row's slot. The rows are
// temporaries that live only until the addMenu call ends, so whatever must last is copied into the
// action or the connection. buildMenus supplies the tables, and its lambdas reach the window
// through the captured this.
struct MenuEntry {
  const char* text = nullptr;  // null: a separator line
  const char* objectName = "";
  // Stored on the action only. The callables in the tables pass their own number to the handler,
  // so a changed value here does not change what a click does.
  int data = 0;
  std::vector<QKeySequence> shortcuts;
  // Takes no arguments: the checked flag that triggered sends is dropped.
  std::function<void()> run;
  // Points at a pointer member of the window, which addMenu fills in. The entries left null are
  // still found by their object name.
  QAction** slot = nullptr;  // where the window keeps the entry, if it does
};

// The owner is the context object of each connection: once it is destroyed the callables are no
// longer run, which matters because they capture the window.
QMenu* addMenu(QMenuBar* bar, const char* title, std::initializer_list<MenuEntry> entries, QObject* owner) {
  QMenu* menu = bar->addMenu(QCoreApplication::translate("Menus", title));
  // The name comes from the English title without its letter mark, so "&File" gives "File" in
  // whatever language the menu is shown.
  menu->setObjectName(QString::fromLatin1(title).remove(QLatin1Char('&')));
  menu->menuAction()->setProperty("sourceText", QString::fromLatin1(title));  // the English, with its letter
  for (const MenuEntry& entry : entries) {
    // A row written as {} keeps its null text and ends here, before the text is translated or a
    // callable is connected.
    if (entry.text == nullptr) {
      menu->addSeparator();
      continue;
    }
    // The translation is looked up once, when the menu is built. The menu owns the action, so a
    // pointer kept through a slot is good only while the menu lives.
    QAction* action = menu->addAction(QCoreApplication::translate("Menus", entry.text));
    action->setProperty("sourceText", QString::fromLatin1(entry.text));  // the English, whatever is shown
    action->setObjectName(QString::fromLatin1(entry.objectName));
    action->setData(entry.data);
    if (!entry.shortcuts.empty()) {
      // The order is kept, as Qt takes the first sequence as the primary one. Redo therefore shows
      // Ctrl+Shift+Z and also answers to Ctrl+Y.
      action->setShortcuts(QList<QKeySequence>(entry.shortcuts.begin(), entry.shortcuts.end()));
      action->setShortcutContext(Qt::WindowShortcut);
    }
    // A click and a shortcut both arrive through triggered. The connection keeps its own copy of
    // the callable, so it outlasts the table.
    QObject::connect(action, &QAction::triggered, owner, entry.run);
    if (entry.slot != nullptr) *entry.slot = action;
  }
  return menu;
}

}  // namespace

// The order of the calls is the order of the titles on the bar. QT_TRANSLATE_NOOP only marks a
// text for extraction and yields the plain literal; the lookup happens in addMenu, so the context
// here must stay "Menus" to match it. A shortcut must be unique across all the menus, not just its
// own, since Qt triggers neither action when two in one window share a sequence.
void WriteitWriteit::buildMenus() {
  QMenuBar* bar = menuBar();
  // In the numbered entries one number stands in the object name, the data, the handler's argument
  // and the slot's index, and they must change together. It does not follow the position: Exit is
  // last but remains 5.
  addMenu(bar, QT_TRANSLATE_NOOP("Menus", "&File"),
          {
              {QT_TRANSLATE_NOOP("Menus", "&New"), "filemenu(0)", 0, {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] { onFilemenuClicked(0); },
               &c_.filemenu[0]},
              {QT_TRANSLATE_NOOP("Menus", "&Open"), "filemenu(1)", 1, {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { onFilemenuClicked(1); },
               &c_.filemenu[1]},
              {QT_TRANSLATE_NOOP("Menus", "&Revert to Saved"), "filemenu(2)", 2, {}, [this] { onFilemenuClicked(2); }, &c_.filemenu[2]},
              {QT_TRANSLATE_NOOP("Menus", "&Save"), "filemenu(3)", 3, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { onFilemenuClicked(3); },
               &c_.filemenu[3]},
              {QT_TRANSLATE_NOOP("Menus", "Save &As"), "filemenu(4)", 4, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
               [this] { onFilemenuClicked(4); }, &c_.filemenu[4]},
              {},  // a separator
              {QT_TRANSLATE_NOOP("Menus", "&Import Twee or Twine Story..."), "tweeimportmenu", 0, {}, [this] { onImportTweeClicked(); },
               &c_.tweeimportmenu},
              {QT_TRANSLATE_NOOP("Menus", "&Export Twee Story..."), "tweeexportmenu", 0, {}, [this] { onExportTweeClicked(); }, &c_.tweeexportmenu},
              {QT_TRANSLATE_NOOP("Menus", "&Print Edition..."), "printmenu", 0, {}, [this] { onPrintEditionClicked(); }, &c_.printmenu},
              {QT_TRANSLATE_NOOP("Menus", "Story Se&ttings..."), "settingsmenu", 0, {}, [this] { onStorySettingsClicked(); }, &c_.settingsmenu},
              {},  // a separator
              {QT_TRANSLATE_NOOP("Menus", "E&xit"), "filemenu(5)", 5, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { onFilemenuClicked(5); },
               &c_.filemenu[5]},
          },
          this);
  // Key_Return is the main Enter key; Qt reports the one on the keypad as Key_Enter, which this
  // shortcut does not match.
  addMenu(bar, QT_TRANSLATE_NOOP("Menus", "&Edit"),
          {
              {QT_TRANSLATE_NOOP("Menus", "&Undo"), "editmenu(0)", 0, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { onEditmenuClicked(0); },
               &c_.editmenu[0]},
              {QT_TRANSLATE_NOOP("Menus", "&Redo"), "editmenu(1)", 1,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
               [this] { onEditmenuClicked(1); }, &c_.editmenu[1]},
              {},  // a separator
              {QT_TRANSLATE_NOOP("Menus", "&Find and Replace..."), "editmenu(2)", 2,
               {QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_F)},
               [this] { onEditmenuClicked(2); }, &c_.editmenu[2]},
              {QT_TRANSLATE_NOOP("Menus", "Re&name Paragraph..."), "editmenu(3)", 3, {QKeySequence(Qt::Key_F2)}, [this] { onEditmenuClicked(3); },
               &c_.editmenu[3]},
              {QT_TRANSLATE_NOOP("Menus", "&Go to Paragraph..."), "editmenu(4)", 4, {QKeySequence(Qt::CTRL | Qt::Key_G)},
               [this] { onEditmenuClicked(4); }, &c_.editmenu[4]},
              {},  // a separator
              {QT_TRANSLATE_NOOP("Menus", "Open &Target Paragraph"), "targetmenu", 0, {QKeySequence(Qt::CTRL | Qt::Key_Return)},
               [this] { openTargetOfFocusedRow(); }},
              {QT_TRANSLATE_NOOP("Menus", "Check &Spelling..."), "spellmenu", 0, {QKeySequence(Qt::Key_F7)}, [this] { onCheckSpelling(); },
               &c_.spellmenu},
          },
          this);
  // The area entries count from 0 and their keys from 1, so areamenu(2) answers to Ctrl+3. Their
  // lambdas read the control from c_ when triggered, not when the menu is built. For the option
  // and usable object rows the first row takes the focus.
  addMenu(bar, QT_TRANSLATE_NOOP("Menus", "&View"),
          {
              {QT_TRANSLATE_NOOP("Menus", "Story &Map"), "mapmenu", 0, {QKeySequence(Qt::CTRL | Qt::Key_M)}, [this] { onStoryMapClicked(); },
               &c_.mapmenu},
              {QT_TRANSLATE_NOOP("Menus", "&Play Pane"), "playmenu", 0, {QKeySequence(Qt::Key_F6)}, [this] { onPlayPaneClicked(); }},
              {QT_TRANSLATE_NOOP("Menus", "Play from &Here"), "playheremenu", 0, {QKeySequence(Qt::SHIFT | Qt::Key_F6)},
               [this] { onPlayFromHereClicked(); }},
              {QT_TRANSLATE_NOOP("Menus", "&Findings"), "findingsmenu", 0, {QKeySequence(Qt::Key_F8)}, [this] { onFindingsClicked(); },
               &c_.findingsmenu},
              {},  // the form's areas, by Ctrl and a digit
              {QT_TRANSLATE_NOOP("Menus", "Paragraph &Name"), "areamenu(0)", 0, {QKeySequence(Qt::CTRL | Qt::Key_1)},
               [this] { focusArea(c_.Headings); }},
              {QT_TRANSLATE_NOOP("Menus", "Paragraph &Text"), "areamenu(1)", 1, {QKeySequence(Qt::CTRL | Qt::Key_2)},
               [this] { focusArea(c_.ParagraphText); }},
              {QT_TRANSLATE_NOOP("Menus", "&Options"), "areamenu(2)", 2, {QKeySequence(Qt::CTRL | Qt::Key_3)},
               [this] { focusArea(c_.OptionBox[0]); }},
              {QT_TRANSLATE_NOOP("Menus", "&Usable Objects"), "areamenu(3)", 3, {QKeySequence(Qt::CTRL | Qt::Key_4)},
               [this] { focusArea(c_.Obopt[0]); }},
              {QT_TRANSLATE_NOOP("Menus", "O&bject Lists"), "areamenu(4)", 4, {QKeySequence(Qt::CTRL | Qt::Key_5)},
               [this] { focusArea(c_.Text2); }},
              {QT_TRANSLATE_NOOP("Menus", "&Game Flags"), "areamenu(5)", 5, {QKeySequence(Qt::CTRL | Qt::Key_6)},
               [this] { focusArea(c_.GameFlags); }},
          },
          this);
  // The compile numbers start at 2 while their slots start at 0, so the entry that calls
  // onCompmenuClicked(3) is kept in compmenu[1].
  addMenu(bar, QT_TRANSLATE_NOOP("Menus", "&Compilation"),
          {
              {QT_TRANSLATE_NOOP("Menus", "Compile to &Z5 file"), "compmenu(2)", 2, {}, [this] { onCompmenuClicked(2); }, &c_.compmenu[0]},
              {QT_TRANSLATE_NOOP("Menus", "Compile to E&XE file"), "compmenu(3)", 3, {}, [this] { onCompmenuClicked(3); }, &c_.compmenu[1]},
              {QT_TRANSLATE_NOOP("Menus", "Compile to &Glulx file"), "glulxmenu", 0, {}, [this] { onGlulxClicked(); }, &c_.glulxmenu},
              {QT_TRANSLATE_NOOP("Menus", "Publish &Web Page"), "webmenu", 0, {}, [this] { onPublishWebPageClicked(); }, &c_.webmenu},
              {QT_TRANSLATE_NOOP("Menus", "&Check Story"), "checkmenu", 0, {}, [this] { onCheckStoryClicked(); }, &c_.checkmenu},
              {QT_TRANSLATE_NOOP("Menus", "Run Story &Tests"), "storytestsmenu", 0, {QKeySequence(Qt::CTRL | Qt::Key_T)},
               [this] { onRunStoryTestsClicked(); }, &c_.storytestsmenu},
              {QT_TRANSLATE_NOOP("Menus", "Save Play as Te&st..."), "saveplaytestmenu", 0, {}, [this] { onSavePlayAsTestClicked(); },
               &c_.saveplaytestmenu},
          },
          this);
  // The slot is a single pointer here, not an array element, although the object name carries an
  // index.
  addMenu(bar, QT_TRANSLATE_NOOP("Menus", "&Help"),
          {
              {QT_TRANSLATE_NOOP("Menus", "&Contents"), "helpmenu(0)", 0, {QKeySequence(Qt::Key_F1)}, [this] { onHelpmenuClicked(0); },
               &c_.helpmenu},
          },
          this);
}

}  // namespace scrivano
