// WriteitWriteit, the editor's main window: its controls, the editor's state and the
// routines that keep the name index and move paragraphs between window and working file.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "dialog/print_dialog.h"
#include "platform/editor_files.h"
#include "platform/folder_session.h"
#include "story/paragraph_navigator.h"
#include "story/paragraph_record.h"
#include "story/story_document.h"
#include "story/story_search.h"
#include "story/story_step.h"
#include "window/editor_state.h"

class QAction;
class QComboBox;
class QDockWidget;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QUndoStack;

namespace storycheck {
enum class BuildTarget;
}

namespace spelling {
class CheckSpellingDialog;
class SpellingHost;
class SpellingSession;
}  // namespace spelling

namespace scrivano {

class CheckWindow;
class FindDialog;
class MapWindow;
class FindingsPane;
class PlayPane;
class NameModel;
class StoryTestsRunner;
class StoryTestsPane;

// Every control of the window. Control arrays are indexed from 0 and their objectName is
// the array's name with the index in brackets, e.g. "Topar(3)", "Label1(5)", "WrittenPar(1)".
struct WindowControls {
  QLabel* Label2 = nullptr;  // banner
  std::array<QLabel*, 12> Label1{};
  std::array<QLabel*, 2> Label3{};
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QComboBox* Headings = nullptr;
  QPushButton* Restart = nullptr;
  QPushButton* Remove = nullptr;
  QComboBox* GameFlags = nullptr;
  QComboBox* Topar3 = nullptr;
  QLineEdit* Text2 = nullptr;
  std::array<QListWidget*, 2> ObjectList{};
  std::array<QRadioButton*, 2> Option1{};
  std::array<QPushButton*, 2> Command2{};
  std::array<QLineEdit*, 12> OptionBox{};
  std::array<QComboBox*, 12> Topar{};
  std::array<QLineEdit*, 12> ifblock{};
  QLineEdit* Text1 = nullptr;
  QComboBox* Starting = nullptr;
  QPlainTextEdit* ParagraphText = nullptr;
  std::array<QLineEdit*, 4> Obopt{};
  std::array<QComboBox*, 4> Topar2{};
  QPushButton* TOZCODE = nullptr;
  QPushButton* TOEXE = nullptr;
  std::array<QListWidget*, 2> WrittenPar{};
  std::array<QPushButton*, 2> Test{};
  QPushButton* Compile = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Quit = nullptr;
  QTimer* Timer1 = nullptr;
  std::array<QAction*, 6> filemenu{};  // New, Open, Revert to Saved, Save, Save As, Exit
  // Undo, Redo, Find and Replace..., Rename Paragraph..., Go to Paragraph...
  std::array<QAction*, 5> editmenu{};
  std::array<QAction*, 2> compmenu{};  // indexes 2 and 3
  QAction* glulxmenu = nullptr;        // Compile to Glulx file, after the two compmenu entries
  QAction* webmenu = nullptr;          // Publish Web Page
  QAction* checkmenu = nullptr;        // Check Story, after the two build entries
  QAction* tweeimportmenu = nullptr;   // Import Twee or Twine Story..., in the File menu
  QAction* tweeexportmenu = nullptr;   // Export Twee Story..., after it
  QAction* printmenu = nullptr;        // Print Edition..., in the File menu
  QAction* settingsmenu = nullptr;     // Story Settings..., after it
  QAction* helpmenu = nullptr;         // Contents, F1
  QAction* mapmenu = nullptr;          // View > Story Map, Ctrl+M
  QAction* storytestsmenu = nullptr;   // Compilation > Run Story Tests, Ctrl+T
  QAction* saveplaytestmenu = nullptr; // Compilation > Save Play as Test..., after it
  QAction* findingsmenu = nullptr;     // View > Findings, F8
  QAction* spellmenu = nullptr;        // Edit > Check Spelling..., F7
};

class WriteitWriteit : public QMainWindow, public ParagraphNavigator, public StepReplayer {
  Q_OBJECT
 public:
  explicit WriteitWriteit(QWidget* parent = nullptr);
  ~WriteitWriteit() override;

  WindowControls& controls() { return c_; }
  EditorState& state() { return s_; }
  EditorFiles& files() { return files_; }
  // The open story: panes read it and follow its signals.
  StoryDocument* document() const { return doc_; }

  // "Show this paragraph" for panes (window_navigator.cpp): the shown paragraph stored
  // first, then this one shown.
  bool openParagraph(const QString& name) override;
  bool openParagraphField(const QString& name, ParagraphField field, int row = -1) override;
  bool playFromHere(const QString& name) override;  // window_play.cpp

  // The client area's size: every control of the layout lies within it.
  static constexpr int kClientWidth = 802;
  static constexpr int kClientHeight = 535;
  // The status bar below it (the story tests' count); the end-to-end scripts know it too
  // (tests/support/x_session.sh).
  static constexpr int kStatusBarHeight = 24;

  // Window load (window_story.cpp): the open dialog, then the chosen story. A story
  // named here (the command line's) goes through the dialog's checks first; the dialog is
  // shown when it is refused. False means nothing was chosen: the program ends.
  bool formLoad(const QString& story = {});
  // The part of window load that sets up the window's state: game title, SETUPPAR,
  // the caption line, flagword and listmark, FIELDFLAG, the "(none)" entries.
  void setUpWindowState();

  // The name index.
  void Addin(const QString& Txt);
  void AddToWrit(const QString& parnum, int flag);
  void RubIt(const QString& par);
  void RemoveIt(const QString& para, QComboBox* Box);
  void markShownInLists();
  void Findindex();
  std::int64_t Locate(const QString& parnm);
  void EraseIt(std::int64_t pointer);
  void Init();

  // Paragraph records in the working file.
  void SetUpFields();
  // False when the paragraph was not stored: the fields still show it, so the caller must
  // not load another paragraph over them.
  bool SetDownFields();
  void WriteInDes(const QString& des);
  void LoadInPar(QComboBox* Box, const QString& parnum);
  // Confirms the name in the selector (window_editing.cpp): loads a known paragraph, or
  // makes a new name the current paragraph and registers it.
  void SetInStone();
  // The copy-out routine. False when it did not complete (the author chose Cancel, or a
  // file could not be read or written); the working file is then as it was.
  // A store passes where its new record begins (storedFrom, behind the end line) and the
  // record it replaces (replacedAt, -1 for none): that record is left out as if erased,
  // and lines behind the end line before storedFrom (left by a store that was cut short)
  // are dropped, so the working file itself changes only in the one final replacement.
  bool CompileIt(const QString& makefile, std::int64_t storedFrom = -1, std::int64_t replacedAt = -1);

  // The window's texts as the story file holds them, and back.
  std::string storyText(const QString& text);
  QString paragraphText() const;  // ParagraphText with CR LF line breaks
  void setParagraphText(const QString& crlfText);

  // The life of a story (window_story.cpp).
  void startitup();
  // The work a dead editor left brought back into the window (window_draft.cpp): its story,
  // the working file as recovered, the paragraph it showed; marked unsaved. False (with a
  // message) when the working file could not be written.
  bool bringBack(const Recovery& recovery);
  // The session draft written now (the timer's wait cut short); nothing without a story.
  void writeDraft();
  // SIGTERM or the end of the desktop session, with nobody to answer a question: unsaved
  // work stays in the working file and the draft for the next start to bring back (true),
  // else the working files go (false). The window may then close at once.
  bool endSession();
  void blankout();
  void Save();
  void SaveAs();
  void NewStory();  // New and Open
  void RevertToSaved();
  void Exit();
  // Marks the story changed (Compiledflag -1) and shows it in the caption; does nothing
  // while FIELDFLAG says the window is being filled. Every change the author makes in the
  // window comes here.
  void noteChange();
  // The caption: the story's file name, "*" while it is changed, " - scrivano".
  void updateCaption();
  // True once the window has been told to go for good (Exit, or no story chosen).
  bool ending() const { return ending_; }

  // The one list that the option and link target boxes Topar(0..11) and Topar2(0..3)
  // all show.
  NameModel* targetNames() const { return targetNames_; }

  // The build commands (window_compile.cpp): the buttons TOZCODE and TOEXE, and the
  // "Compilation" menu, whose entries carry the indexes 2 and 3.
  void onTozcodeClicked();
  void onToexeClicked();
  void onCompmenuClicked(int index);
  // "Compile to Glulx file": the same build for the Glulx machine, a game of any size.
  void onGlulxClicked();

  // "Publish Web Page" (window_web.cpp): the story as last saved made into its web page
  // beside it; a message tells where the page went.
  void onPublishWebPageClicked();

  // "Check Story" (window_check.cpp): the findings on the working file in a window of
  // their own; a finding about a paragraph opens it here.
  void onCheckStoryClicked();
  void openCheckedParagraph(const QString& name);

  // "View > Story Map" (window_map.cpp): the story map beside the window, following the
  // working file and the shown paragraph; a click on a box opens its paragraph here.
  void onStoryMapClicked();
  MapWindow* mapWindow() const;
  // "View > Play Pane" (F6): the play pane docked beside the form, opened or focused; and
  // "View > Play from Here" (Shift+F6) for the shown paragraph (window_play.cpp).
  void onPlayPaneClicked();
  void onPlayFromHereClicked();
  PlayPane* playPane() const;

  // "View > Findings" (window_findings.cpp): the findings pane docked beside the form, and
  // its counts in the status bar while it is shown; the entry shows it, or hides it again.
  void onFindingsClicked();
  FindingsPane* findingsPane() const;
  // The Compile entries (window_compile.cpp): the pane checks for the game compiled.
  void checkFindingsFor(storycheck::BuildTarget target);

  // The panes beside the form (window_panes.cpp). Each has a row in the pane table
  // (paneRows) and is made on first use, in a dock of this window; the form keeps its size
  // and place, and the window grows by the docked panes and goes back to the form's size
  // when none is docked. A View menu row shows its pane with showPane.
  QDockWidget* showPane(const QString& id);
  void hidePane(const QString& id);
  QDockWidget* paneDock(const QString& id) const;  // null until made
  QWidget* pane(const QString& id) const;
  // The size the window has with no pane: the form, the menu bar and the status bar.
  QSize formSize() const;
  // Which panes are open and where, into the settings and back. Only a window that
  // restored them (the program's, not a test's) writes them when it goes.
  void restorePanes();
  void savePanes() const;

  // "Compilation > Run Story Tests" (window_story_tests.cpp): the story's tests played on
  // the working file off the main thread, again after every save and every undo or redo;
  // "Tests: 12 passed, 1 failed" in the status bar, the failures in a window of their own.
  void onRunStoryTestsClicked();
  void rerunStoryTests();
  // "Compilation > Save Play as Test...": the play pane's play (from the start) kept in
  // the tests file as the test `name` (asked for by the menu's handler), with the paragraph
  // and what is carried after each input; false, having said why, when it cannot be.
  void onSavePlayAsTestClicked();
  bool savePlayAsTest(const QString& name);
  StoryTestsRunner* storyTests() const { return storyTests_; }
  // The failures' pane, once made (the pane table's "StoryTests").
  StoryTestsPane* storyTestsPane() const;

  // The changes of the story as undo steps (window_steps.cpp). Every change the window
  // makes to the story (a store that changes a record, Restart Paragraph, Delete
  // Paragraph, a rename, a replacement, the game title, the start point) is one step on
  // this stack; undo and redo write the working file as a store does.
  QUndoStack* undoStack() const { return doc_->undoStack(); }
  // The Edit menu's Undo and Redo: the shown paragraph's edits are stored first (as a step
  // of their own), then the last step is taken back or the next one made again.
  void undoStep();
  void redoStep();
  // Stores the shown paragraph and reloads it, or, with none shown, the game title and
  // the start point; false when the working file could not take them.
  bool settle();
  // True when the shown paragraph's fields differ from its record as loaded or stored.
  bool fieldsChanged();
  // The game title and start point into the working file, as a step when they changed.
  bool storeStoryLines();
  // Empties the fields and shows this paragraph (none for an empty name).
  void showParagraph(const QString& name);
  // Called by a step's undo and redo: the working file, the lists and the shown paragraph
  // as they are before (forward false) or after the step. False when the file could not be
  // read or written or is not the one the step was made on; nothing has changed then.
  bool replayStep(const StepContent& step, bool forward) override;

  // "Rename Paragraph..." (window_rename.cpp): the dialog for the shown paragraph, and the
  // rename itself. renameParagraphs renames several at once (as Replace All does) and is
  // refused whole, with a message, when any new name is refused.
  void onRenameParagraph();
  bool renameParagraph(const QString& from, const QString& to);
  // Why `to` cannot be the new name of `from` (empty when it can): refusedNewName's
  // reasons, or a name the story already uses (saying by what).
  QString refusedRename(const QString& from, const QString& to);
  // Why `to` can name no paragraph at all: empty, a "~", "(none)", characters a story file
  // cannot hold.
  static QString refusedNewName(const QString& to);
  // "Find and Replace..." and "Go to Paragraph..." (window_find.cpp).
  void onFindAndReplace();
  bool replaceAllAgreed(const SearchQuery& query, const QString& replacement);
  void onGoToParagraph();
  // Every match of the query in the working file (the shown paragraph stored first).
  std::vector<SearchHit> findInStory(const SearchQuery& query);
  // Replaces the matches (all of them when `only` is empty, else those of `only` that are
  // still there) by the replacement, as one step. The number replaced; -1 when refused.
  int replaceInStory(const SearchQuery& query, const QString& replacement, const std::vector<SearchHit>& only = {});
  // Every name of the index, as the story file holds it.
  std::vector<std::string> indexNames() const;
  // Spelling (window_spelling.cpp): the underlines in the paragraph text and the option
  // texts, their context menus, and "Edit > Check Spelling..." (F7), whose Replace and
  // Replace All go through replaceInStory as Find and Replace does.
  spelling::SpellingSession* spelling() const { return spelling_; }
  void onCheckSpelling();
  spelling::CheckSpellingDialog* checkSpellingDialog() const { return spellDialog_; }
  // "File > Print Edition..." (window_print.cpp): the story file as a PDF or EPUB gamebook.
  void onPrintEditionClicked();
  // "File > Story Settings..." (window_settings.cpp): the settings file beside the story.
  void onStorySettingsClicked();
  // "File > Import Twee or Twine Story..." and "File > Export Twee Story..."
  // (window_twee.cpp): a Twine story made into a story beside it, which the editor may
  // then open; the story as last saved written as Twee beside it.
  void onImportTweeClicked();
  void onExportTweeClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handlers of the wiring table (window_editing.cpp, window_handlers.cpp, window_compile.cpp).
  void onHeadingsTextChanged(const QString& text);
  void onHeadingsKeyTyped(int key, const QString& typed);
  void onHeadingsChosen(int index);
  void onHeadingsFocusLost();
  void onHeadingsScrolled();
  void onWrittenParDoubleClicked(int list, const QString& name);
  void onGameFlagsChosen(int choice);
  void onTopar3FocusLost();
  void onToparFocusLost(int row);
  void onTopar2FocusLost(int row);
  // The one rule of every target box: a name the story file could not hold as a target
  // is refused with a message; true when one of the shown paragraph's boxes holds one.
  bool targetRefused();
  void onText2Clicked();
  void onText2KeyTyped(int key);
  void onObjectListClicked(int list, const QString& entry);
  void onCommand2Clicked(int index);
  void onRestartClicked();
  void onRemoveClicked();
  void onText1FocusLost();
  void onTimer1();
  void onCompileClicked();
  void onCommand1Clicked();
  void onQuitClicked();
  void onTestClicked(int index);
  QString startTestRun(int index);  // window_test_run.cpp
  void onFilemenuClicked(int index);
  void onEditmenuClicked(int index);
  void onHelpmenuClicked(int index);
  void onWindowClosing(QCloseEvent* event);

  void watchForChanges();  // window_story.cpp
  // Offers to save before the editor goes; false when it must stay open.
  bool settleBeforeLeaving();
  void removeWorkingFiles();
  void endProgram();
  // The working file as a story load leaves it; false (with a message) when it cannot be written.
  bool writeLoadedStory(const std::string& working);
  // A loaded story's names into every list, and filed as written or not (window_load.cpp).
  // A story's bytes into the name index and the working file (startitup's load, shared
  // with bringBack), and the load's last steps.
  bool loadStoryBytes(std::string_view bytes, QString& assumed);
  void finishLoad(const QString& assumed);
  void registerLoadedNames(const std::vector<std::string_view>& names, const std::vector<bool>& written);

  friend class WindowSpellingHost;
  void setUpSpelling();  // window_spelling.cpp
  // The story's spelling follows the working file: another story's settings and word list
  // at once, its names a moment after the last change (a scan of the whole file, which a
  // store should not wait for).
  void spellingFollowsStory();
  void spellingTakesNames();
  // Save As: the story's word list goes with it to its new name.
  void spellingFollowsSaveAs();

  void buildControls();  // window_layout.cpp
  void nameControls();   // window_accessibility.cpp
  // The paragraph the option or usable-object row holding the focus leads to, opened (a
  // name not written yet becomes a new paragraph); false when the focus is in no such row.
  bool openTargetOfFocusedRow();
  void openTargetOf(QComboBox* box);
  // A field of the form by the View menu's keys.
  void focusArea(QWidget* field);
  void buildMenus();
  void buildStoryTests();  // window_story_tests.cpp
  void wireHandlers();  // window_wiring.cpp
  // False when a key the Edit menu's Undo or Redo uses should reach it rather than the field.
  bool keepsUndoKey(QObject* watched, QKeyEvent* key) const;
  // Files the failure of a copy-out step: true when the author asks to retry.
  bool copyOutFailed(const std::string& path, int error, bool reading);
  void warnIfLossy();
  // The working file read whole; false (with a message) when it cannot be.
  bool readWorkingFile(std::string& bytes);
  // The working file replaced whole by `content` through the scratch copy (written, synced,
  // renamed into place); false (with the copy-out's messages) when that failed, and the
  // working file is then as it was.
  bool writeWorkingFile(const std::string& content);
  // The splices that put the window's starting paragraph and game title into the start
  // and end lines of `held`.
  void storyLineSplices(std::string_view held, Splices& splices);
  // The working file with the splices over `held` written, into `after`; false when it
  // could not be written (the file is then as it was).
  bool writeStep(const std::string& held, const Splices& splices, std::string& after);
  // The change written by writeStep made a step: the names it touched filed again, the step
  // pushed, the story marked changed, the change announced by the document.
  void pushStep(const QString& text, StepContent step, std::string_view after);
  // "Game Title" or "Start Point", for a step that changes only those lines of `held`.
  QString storyLinesStepText(std::string_view held);
  // SetDownFields with the text its step gets ("%1" the paragraph).
  bool storeFields(const QString& stepText);
  // Files a name as written when its record has content in `bytes`, else as unwritten.
  void refile(const QString& name, std::string_view bytes);
  // refile for many names at once (the step's touched records and its names).
  void refileAll(const QStringList& names, std::string_view bytes);
  static QStringList refiled(const StepContent& step);
  void applyNameEdit(const NameEdit& edit, bool forward);
  // Removes a name from every list, logged for the step being made.
  void removeName(const QString& name);
  void renameName(const QString& from, const QString& to);
  // Compiledflag from the undo stack's clean state and the fields' unstored edits.
  void updateChangedFlag();
  // No step of the story stands between the stack's place and its clean place.
  bool storyAsSaved() const;
  // The record the fields hold, as the store writes it; targets typed into the rows are
  // registered when `registerTargets` is set.
  ParagraphRecord fieldsRecord(bool registerTargets);
  // The game title as the end line holds it (with the message when characters are lost).
  std::string storedTitle();

  // The document first: the members after it use its files.
  StoryDocument* doc_;
  WindowControls c_;
  EditorState s_;
  CheckWindow* checkWindow_ = nullptr;
  StoryTestsRunner* storyTests_ = nullptr;
  QLabel* storyTestsStatus_ = nullptr;
  void addSelectorPlayMenu();  // window_play.cpp
  // A row of the pane table: its id (the dock's objectName is id + "Dock"), its title, where
  // it docks first, whether it stands alone first, and how it is made.
  struct PaneRow {
    const char* id;
    const char* title;
    Qt::DockWidgetArea area;
    bool floating;
    std::function<QWidget*()> make;
  };
  std::vector<PaneRow> paneRows();
  QWidget* makeFindingsPane();
  void showFindingsCounts();  // the status bar while the findings pane is shown
  QLabel* findingsCounts_ = nullptr;
  QDockWidget* makePane(const QString& id);
  void fitToPanes();
  std::map<QString, QDockWidget*> docks_;
  QStringList dockedPanes_;  // docked and shown at the last fit
  bool remembersPanes_ = false;
  PrintChoices printChoices_;
  bool printChoicesRead_ = false;  // from the story's settings, once a session
  EditorFiles& files_;  // the document's
  NameModel* headingNames_ = nullptr;
  NameModel* targetNames_ = nullptr;
  NameModel* divertNames_ = nullptr;
  NameModel* startingNames_ = nullptr;
  bool lossy_ = false;  // a text lost characters on its way into the file
  bool ending_ = false;
  QUndoStack* undo_ = nullptr;  // the document's
  FindDialog* findDialog_ = nullptr;
  spelling::SpellingSession* spelling_ = nullptr;
  spelling::SpellingHost* spellingHost_ = nullptr;  // a child QObject of the window
  spelling::CheckSpellingDialog* spellDialog_ = nullptr;
  QTimer* spellingNames_ = nullptr;
  bool spellingFollowPending_ = false;
  // The record as the fields showed it when loaded or last stored, and its paragraph: a
  // store of fields equal to it changes nothing.
  std::string loadedRecord_;
  QString loadedFor_;
  bool fieldsEdited_ = false;
  // The session draft is written once typing pauses this long.
  QTimer* draftTimer_ = nullptr;
  QString keptCopy_;  // the recovered copy of the work brought back, named in the draft  // the author changed a field since the last load or store
  // The name edits of the step being made, when one is.
  std::vector<NameEdit>* nameLog_ = nullptr;
  bool replayFailed_ = false;
  // messageBoxesShown() when the author last typed in the selector.
  int boxesAtSelectorTyping_ = 0;
};

}  // namespace scrivano
