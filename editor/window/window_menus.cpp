// The main window's menus. Each menu's entries stand in one table, in the order shown:
// the text, the object name, the value the entry carries, its shortcuts (the first is
// the one the menu shows) and what it does.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <initializer_list>
#include <vector>

#include "window/main_window.h"

namespace scrivano {

namespace {

struct MenuEntry {
  const char* text = nullptr;  // null: a separator line
  const char* objectName = "";
  int data = 0;
  std::vector<QKeySequence> shortcuts;
  std::function<void()> run;
  QAction** slot = nullptr;  // where the window keeps the entry, if it does
};

QMenu* addMenu(QMenuBar* bar, const char* title, std::initializer_list<MenuEntry> entries, QObject* owner) {
  QMenu* menu = bar->addMenu(QString::fromLatin1(title));
  menu->setObjectName(QString::fromLatin1(title));
  for (const MenuEntry& entry : entries) {
    if (entry.text == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromLatin1(entry.text));
    action->setObjectName(QString::fromLatin1(entry.objectName));
    action->setData(entry.data);
    if (!entry.shortcuts.empty()) {
      action->setShortcuts(QList<QKeySequence>(entry.shortcuts.begin(), entry.shortcuts.end()));
      action->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(action, &QAction::triggered, owner, entry.run);
    if (entry.slot != nullptr) *entry.slot = action;
  }
  return menu;
}

}  // namespace

void WriteitWriteit::buildMenus() {
  QMenuBar* bar = menuBar();
  addMenu(bar, "File",
          {
              {"New", "filemenu(0)", 0, {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] { onFilemenuClicked(0); },
               &c_.filemenu[0]},
              {"Open", "filemenu(1)", 1, {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { onFilemenuClicked(1); },
               &c_.filemenu[1]},
              {"Revert to Saved", "filemenu(2)", 2, {}, [this] { onFilemenuClicked(2); }, &c_.filemenu[2]},
              {"Save", "filemenu(3)", 3, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { onFilemenuClicked(3); },
               &c_.filemenu[3]},
              {"Save As", "filemenu(4)", 4, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
               [this] { onFilemenuClicked(4); }, &c_.filemenu[4]},
              {},  // a separator
              {"Import Twee or Twine Story...", "tweeimportmenu", 0, {}, [this] { onImportTweeClicked(); },
               &c_.tweeimportmenu},
              {"Export Twee Story...", "tweeexportmenu", 0, {}, [this] { onExportTweeClicked(); }, &c_.tweeexportmenu},
              {"Print Edition...", "printmenu", 0, {}, [this] { onPrintEditionClicked(); }, &c_.printmenu},
              {"Story Settings...", "settingsmenu", 0, {}, [this] { onStorySettingsClicked(); }, &c_.settingsmenu},
              {},  // a separator
              {"Exit", "filemenu(5)", 5, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { onFilemenuClicked(5); },
               &c_.filemenu[5]},
          },
          this);
  addMenu(bar, "Edit",
          {
              {"Undo", "editmenu(0)", 0, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { onEditmenuClicked(0); },
               &c_.editmenu[0]},
              {"Redo", "editmenu(1)", 1,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
               [this] { onEditmenuClicked(1); }, &c_.editmenu[1]},
              {},  // a separator
              {"Find and Replace...", "editmenu(2)", 2,
               {QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_F)},
               [this] { onEditmenuClicked(2); }, &c_.editmenu[2]},
              {"Rename Paragraph...", "editmenu(3)", 3, {QKeySequence(Qt::Key_F2)}, [this] { onEditmenuClicked(3); },
               &c_.editmenu[3]},
              {"Go to Paragraph...", "editmenu(4)", 4, {QKeySequence(Qt::CTRL | Qt::Key_G)},
               [this] { onEditmenuClicked(4); }, &c_.editmenu[4]},
              {},  // a separator
              {"Check Spelling...", "spellmenu", 0, {QKeySequence(Qt::Key_F7)}, [this] { onCheckSpelling(); },
               &c_.spellmenu},
          },
          this);
  addMenu(bar, "View",
          {
              {"Story Map", "mapmenu", 0, {QKeySequence(Qt::CTRL | Qt::Key_M)}, [this] { onStoryMapClicked(); },
               &c_.mapmenu},
              {"Play Pane", "playmenu", 0, {QKeySequence(Qt::Key_F6)}, [this] { onPlayPaneClicked(); }},
              {"Play from Here", "playheremenu", 0, {QKeySequence(Qt::SHIFT | Qt::Key_F6)},
               [this] { onPlayFromHereClicked(); }},
          },
          this);
  addMenu(bar, "Compilation",
          {
              {"Compile to Z5 file", "compmenu(2)", 2, {}, [this] { onCompmenuClicked(2); }, &c_.compmenu[0]},
              {"Compile to EXE file", "compmenu(3)", 3, {}, [this] { onCompmenuClicked(3); }, &c_.compmenu[1]},
              {"Compile to Glulx file", "glulxmenu", 0, {}, [this] { onGlulxClicked(); }, &c_.glulxmenu},
              {"Publish Web Page", "webmenu", 0, {}, [this] { onPublishWebPageClicked(); }, &c_.webmenu},
              {"Check Story", "checkmenu", 0, {}, [this] { onCheckStoryClicked(); }, &c_.checkmenu},
          },
          this);
  addMenu(bar, "Help",
          {
              {"Contents", "helpmenu(0)", 0, {QKeySequence(Qt::Key_F1)}, [this] { onHelpmenuClicked(0); },
               &c_.helpmenu},
          },
          this);
}

}  // namespace scrivano
