// The main window's controls, menus and first state, checked against the layout table.
#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "platform/list_ops.h"
#include "window_fixture.h"

namespace scrivano::test {
namespace {

// Compares the main window with tables of expected values and then drives a few of its controls.
// layoutTable gives the expected controls; the first test looks up each row by object name, lets
// hasKind match its Kind to a widget class and shownText read its caption or value. The other
// tests hold their own small tables for list order, first state, fonts, dividing rules, menus and
// shortcuts. They reach the same widgets through the fixture's window, c() for controls and s()
// for state. The last test presses F1 and reads the fixture's record of started commands.
enum class Kind { Label, Text, MultiLine, Combo, ListCombo, List, Option, Button };

// One expected control. The place is relative to the central widget, which the test also requires
// to be the control's direct parent.
struct ControlRow {
  QString name;
  Kind kind;
  QRect place;
  // The caption without its "&" marks, or the current value of a field. An empty text and a null
  // one compare equal, so {} and "" mean the same here.
  QString text;
  // An empty tip is checked too: a control whose row has {} must have no tooltip.
  QString tip;
};

// Builds the object name of one control in a numbered group: at("Topar", 3) gives "Topar(3)". The
// brackets and number must match the name set on the widget, or findChild returns null.
QString at(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Lists the single controls by hand, then adds the repeating rows by arithmetic. The order of the
// rows has no effect, as each control is found by name.
std::vector<ControlRow> layoutTable() {
  // What GameFlags and the Topar and Topar2 boxes show with nothing chosen. Headings, Topar3 and
  // Starting are expected to show empty text instead.
  const QString none = QStringLiteral("(none)");
  // List rows carry {} as text because shownText returns nothing for a list.
  std::vector<ControlRow> rows = {
      {"Label2", Kind::Label, {0, 0, 816, 25}, "Paragraph Editor -- ", {}},
      {at("Label1", 0), Kind::Label, {8, 32, 113, 25}, "Paragraph", {}},
      {"Headings", Kind::Combo, {8, 56, 121, 21}, "", "This shows/selects the paragraph being edited."},
      {"Restart", Kind::Button, {136, 32, 105, 25}, "Restart Paragraph",
       "Delete all the current settings for this paragraph."},
      {"Remove", Kind::Button, {136, 64, 105, 25}, "Delete Paragraph", "Removes paragraph from all lists."},
      {at("Label1", 5), Kind::Label, {264, 32, 89, 25}, "Game Flags", {}},
      {"GameFlags", Kind::ListCombo, {264, 48, 113, 21}, none,
       "Use this for special effects: Winning or losing the game; instant diversion to another paragraph or an "
       "instant return to the previous paragraph."},
      {"Topar3", Kind::Combo, {264, 72, 113, 21}, "",
       "If the \"Divert\" flag is set; select which paragraph to divert to here."},
      {at("Label1", 6), Kind::Label, {8, 104, 137, 25}, "Changes to Object List:", {}},
      {at("Label3", 0), Kind::Label, {160, 104, 81, 17}, "PICK-UP", {}},
      {at("Label3", 1), Kind::Label, {264, 104, 81, 17}, "DROP", {}},
      {"Text2", Kind::Text, {8, 128, 121, 19}, "", {}},
      {at("ObjectList", 0), Kind::List, {136, 128, 121, 30}, {}, {}},
      {at("ObjectList", 1), Kind::List, {256, 128, 121, 30}, {}, {}},
      {at("Option1", 0), Kind::Option, {8, 152, 121, 25}, "Edit \"Pick-Up\" List", {}},
      {at("Option1", 1), Kind::Option, {8, 168, 97, 25}, "Edit \"Drop\" List", {}},
      {at("Command2", 0), Kind::Button, {136, 168, 113, 25}, "Add entry to list", {}},
      {at("Command2", 1), Kind::Button, {256, 168, 121, 25}, "Remove entry from list", {}},
      {at("Label1", 2), Kind::Label, {8, 208, 105, 25}, "Choice of action", {}},
      {at("Label1", 3), Kind::Label, {176, 208, 105, 25}, "> to paragraph", {}},
      {at("Label1", 4), Kind::Label, {296, 208, 89, 25}, "\"if\" condition", {}},
      {at("Label1", 11), Kind::Label, {392, 32, 201, 17}, "GAME TITLE: ", {}},
      {"Text1", Kind::Text, {480, 32, 113, 19}, "NewGame",
       "Default save file. Must be 8 letters or less. The game appends a .sav during play."},
      {at("Label1", 9), Kind::Label, {608, 32, 113, 25}, "Start Point:", {}},
      {"Starting", Kind::ListCombo, {680, 32, 121, 21}, "", "Paragraph which the game starts on."},
      {"ParagraphText", Kind::MultiLine, {400, 88, 392, 121}, "", "Paragraph text."},
      {at("Label1", 7), Kind::Label, {424, 232, 89, 25}, "Usable Object", {}},
      {at("Label1", 8), Kind::Label, {576, 232, 89, 25}, "> to paragraph", {}},
      {at("Label1", 10), Kind::Label, {704, 232, 81, 41}, "Compile Last Saved:", {}},
      {"TOZCODE", Kind::Button, {700, 272, 97, 33}, "Compile Z5 file", "Create a Z5 file"},
      {"TOEXE", Kind::Button, {700, 312, 97, 33}, "Compile EXE file", "Create a self-contained EXE file"},
      {"Label4", Kind::Label, {400, 368, 121, 17}, "Written Paragraphs:", {}},
      {at("WrittenPar", 0), Kind::List, {424, 384, 161, 95}, {}, "Double-click to edit a paragraph"},
      {"Label5", Kind::Label, {608, 368, 105, 17}, "Unwritten Paragraphs:", {}},
      {at("WrittenPar", 1), Kind::List, {624, 384, 161, 95}, {}, "Double-Click to edit a paragraph"},
      {at("Test", 1), Kind::Button, {400, 496, 105, 33}, "Test Current Version", {}},
      {at("Test", 0), Kind::Button, {520, 496, 97, 33}, "Test Last Saved Version", {}},
      {"Compile", Kind::Button, {640, 496, 49, 33}, "Save", {}},
      {"Command1", Kind::Button, {696, 496, 41, 33}, "New", {}},
      {"Quit", Kind::Button, {744, 496, 49, 33}, "Quit", {}},
  };
  // Twelve option rows of three controls, 24 pixels apart from y 232: row 0 is at 232, row 11 at
  // 232 + 264 = 496.
  for (int i = 0; i < 12; ++i) {
    rows.push_back({at("OptionBox", i), Kind::Text, {8, 232 + 24 * i, 177, 19}, "", {}});
    rows.push_back({at("Topar", i), Kind::Combo, {200, 232 + 24 * i, 97, 21}, none, "Paragraph this option points to."});
    rows.push_back({at("ifblock", i), Kind::Text, {312, 232 + 24 * i, 65, 19}, "[Optional]", {}});
  }
  // Four usable-object rows with the same spacing from y 256, so the last stands at 256 + 72 =
  // 328. Neither of their controls has a tip.
  for (int i = 0; i < 4; ++i) {
    rows.push_back({at("Obopt", i), Kind::Text, {416, 256 + 24 * i, 113, 19}, "", {}});
    rows.push_back({at("Topar2", i), Kind::Combo, {552, 256 + 24 * i, 121, 21}, none, {}});
  }
  return rows;
}

// A caption as a person reads it: the "&" that marks its Alt+letter is not shown.
QString withoutMnemonic(QString text) {
  // Takes "&" together with the character after it and keeps that character: "&File" becomes
  // "File", and "&&", which Qt draws as one "&", becomes "&". Deleting all "&" would lose that
  // literal one.
  static const QRegularExpression marker(QStringLiteral("&(.)"));
  // The argument is a copy, so the widget's own caption keeps its mark.
  return text.replace(marker, QStringLiteral("\\1"));
}

// Reads the text by casting to the class that belongs to kind. The casts are unchecked, so the
// kind given must match the widget.
QString shownText(QWidget* w, Kind kind) {
  switch (kind) {
    case Kind::Label: return withoutMnemonic(static_cast<QLabel*>(w)->text());
    case Kind::Text: return static_cast<QLineEdit*>(w)->text();
    case Kind::MultiLine: return static_cast<QPlainTextEdit*>(w)->toPlainText();
    // currentText serves both sorts of box: the edited text when the box is editable, the chosen
    // entry when it is not.
    case Kind::Combo:
    case Kind::ListCombo: return static_cast<QComboBox*>(w)->currentText();
    case Kind::Option:
    case Kind::Button: return withoutMnemonic(static_cast<QAbstractButton*>(w)->text());
    // A list has many entries and no single text; the null string matches the {} in its row.
    case Kind::List: return {};
  }
  // Reached just for a value outside the enumerators; the switch has no default, so a compiler can
  // warn when a new Kind is left out.
  return {};
}

// Tests the class at run time: qobject_cast gives null for a widget of another class, which
// converts to false. Subclasses of the named class pass.
bool hasKind(QWidget* w, Kind kind) {
  switch (kind) {
    case Kind::Label: return qobject_cast<QLabel*>(w);
    case Kind::Text: return qobject_cast<QLineEdit*>(w);
    case Kind::MultiLine: return qobject_cast<QPlainTextEdit*>(w);
    // Combo and ListCombo are both QComboBox and differ in whether a name can be typed. The cast
    // after && runs once the class is known.
    case Kind::Combo: return qobject_cast<QComboBox*>(w) && static_cast<QComboBox*>(w)->isEditable();
    case Kind::ListCombo: return qobject_cast<QComboBox*>(w) && !static_cast<QComboBox*>(w)->isEditable();
    case Kind::List: return qobject_cast<QListWidget*>(w);
    // Radio and push buttons are told apart here, though shownText reads both through their common
    // base QAbstractButton.
    case Kind::Option: return qobject_cast<QRadioButton*>(w);
    case Kind::Button: return qobject_cast<QPushButton*>(w);
  }
  return false;
}

using WindowLayout = WindowTest;

TEST_F(WindowLayout, EveryControlHasItsNameKindPlaceTextAndTip) {
  const QWidget* area = window->centralWidget();
  // Ends the test at once if the client area has the wrong size, before the rows are compared.
  ASSERT_EQ(area->size(), QSize(WriteitWriteit::kClientWidth, WriteitWriteit::kClientHeight));
  for (const ControlRow& row : layoutTable()) {
    // Puts the control's name into any failure message from this pass of the loop.
    SCOPED_TRACE(row.name.toStdString());
    auto* w = window->findChild<QWidget*>(row.name);
    ASSERT_NE(w, nullptr);
    // findChild searches the whole tree, so a control nested in another container would be found
    // too. geometry() is relative to the parent, so the places compare properly just for direct
    // children.
    EXPECT_EQ(w->parentWidget(), area);
    EXPECT_TRUE(hasKind(w, row.kind));
    EXPECT_EQ(w->geometry(), row.place);
    EXPECT_EQ(shownText(w, row.kind), row.text);
    EXPECT_EQ(w->toolTip(), row.tip);
  }
}

TEST_F(WindowLayout, ListsSortThemselvesExceptTheStartingList) {
  // Added out of order and in mixed case, so that sorted order and insertion order give different
  // results.
  for (const char* name : {"Tom", "anna", "Bob"}) window->Addin(QString::fromLatin1(name));
  // Sorting ignores case: by character code "anna" would come last, after "Bob" and "Tom".
  const QStringList sorted{"anna", "Bob", "Tom"};
  const auto entries = [](const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  };
  EXPECT_EQ(entries(c().Headings), sorted);
  // The target boxes hold "(none)" as their first entry, ahead of the sorted names; the selector
  // has no such entry.
  EXPECT_EQ(entries(c().Topar3), QStringList{"(none)"} + sorted);
  for (QComboBox* box : c().Topar) EXPECT_EQ(entries(box), QStringList{"(none)"} + sorted);
  for (QComboBox* box : c().Topar2) EXPECT_EQ(entries(box), QStringList{"(none)"} + sorted);
  // The starting list keeps the order in which the names were added.
  EXPECT_EQ(entries(c().Starting), (QStringList{"Tom", "anna", "Bob"}));
  // Names added without a record go to WrittenPar[1], the unwritten list.
  QStringList unwritten;
  for (int i = 0; i < c().WrittenPar[1]->count(); ++i) unwritten << c().WrittenPar[1]->item(i)->text();
  EXPECT_EQ(unwritten, sorted);
  // These entries must stay unsorted, because their positions have a meaning: index 4 is "Divert
  // to:", which the next test relies on.
  EXPECT_EQ(entries(c().GameFlags),
            (QStringList{"(none)", "Win Game", "Lose Game", "Return to Previous", "Divert to:"}));
}

TEST_F(WindowLayout, AtStartThePickUpListIsChosenTheDivertBoxIsOffAndTargetsShowNone) {
  EXPECT_TRUE(c().Option1[0]->isChecked());
  EXPECT_FALSE(c().Option1[1]->isChecked());
  EXPECT_FALSE(c().Topar3->isEnabled());
  for (QComboBox* box : c().Topar) EXPECT_EQ(box->currentText(), "(none)");
  for (QComboBox* box : c().Topar2) EXPECT_EQ(box->currentText(), "(none)");
  // Runs parallel to the GameFlags entries: index 0, "(none)", has no word, and index 4, "Divert
  // to:", has "#div". Reordering one without the other would pair a choice with the wrong word.
  EXPECT_EQ(s().flagword, (std::array<QString, 5>{"", "#win", "#die", "#ret", "#div"}));
  EXPECT_EQ(s().listmark, (std::array<QString, 2>{">", "<"}));
  // The timer must be idle until something starts it, and then fire once, after 2 milliseconds.
  EXPECT_FALSE(c().Timer1->isActive());
  EXPECT_TRUE(c().Timer1->isSingleShot());
  EXPECT_EQ(c().Timer1->interval(), 2);
  EXPECT_EQ(c().Timer1->objectName(), "Timer1");
  // Choosing "Divert to:" is what enables the box.
  c().GameFlags->setCurrentIndex(4);
  // The change signal is handled within setCurrentIndex, so the result can be read without running
  // the event loop.
  EXPECT_TRUE(c().Topar3->isEnabled());
  // Index 2 is "Lose Game"; leaving the divert choice must switch the box off again.
  c().GameFlags->setCurrentIndex(2);
  EXPECT_FALSE(c().Topar3->isEnabled());
}

TEST_F(WindowLayout, WindowIsFixedSizeWithMinimiseButNoMaximise) {
  EXPECT_EQ(window->objectName(), "WriteitWriteit");
  EXPECT_EQ(window->windowTitle(), "scrivano");  // no story open yet
  // Equal minimum and maximum sizes are what stop the window from being resized.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  // A literal number, so this check doesn't lean on kClientWidth.
  EXPECT_EQ(window->width(), 802);
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(WindowLayout, SectionLabelsAreSerifUnderlinedAndTheBannerIsBoldRedOnBlue) {
  // Serif and underline are required of all rows below, so the table holds just what varies: size
  // and weight.
  struct FontRow {
    QString name;
    int points;
    bool bold;
  };
  const FontRow rows[] = {{at("Label1", 0), 10, false},  {at("Label1", 6), 10, false}, {at("Label1", 10), 11, false},
                          {at("Label1", 11), 10, true},  {at("Label1", 9), 10, true},  {"Label4", 10, false},
                          {"Label5", 10, false}};
  for (const FontRow& row : rows) {
    SCOPED_TRACE(row.name.toStdString());
    const QFont f = window->findChild<QLabel*>(row.name)->font();
    // The style hint is compared and not the family, since which serif family is found depends on
    // the fonts installed.
    EXPECT_EQ(f.styleHint(), QFont::Serif);
    EXPECT_TRUE(f.underline());
    // pointSize() is -1 for a font sized in pixels, so this also requires a size set in points.
    EXPECT_EQ(f.pointSize(), row.points);
    EXPECT_EQ(f.bold(), row.bold);
  }
  EXPECT_TRUE(c().Label2->font().bold());
  EXPECT_TRUE(c().Label2->alignment() & Qt::AlignHCenter);
  // Matches the style sheet's exact spelling, spaces included. The blue background can't satisfy
  // this check, although "background-color: " ends in the same words.
  EXPECT_TRUE(c().Label2->styleSheet().contains("color: #ff0000"));
  EXPECT_TRUE(c().Label2->styleSheet().contains("background-color: #000080"));
}

TEST_F(WindowLayout, RulesDivideTheWindowWhereTheLayoutPutsThem) {
  // A line by its starting point and its length along its orientation; the thickness of the frame
  // is left out.
  struct Rule {
    Qt::Orientation orientation;
    int x, y, length;
    // Lets EXPECT_EQ compare whole vectors of rules.
    bool operator==(const Rule&) const = default;
  };
  const int w = WriteitWriteit::kClientWidth;
  const int h = WriteitWriteit::kClientHeight;
  // Listed in the order in which the rules are children of the central widget. Lengths such as h -
  // 25 run from the starting y to the bottom edge.
  const std::vector<Rule> expected = {
      {Qt::Vertical, 384, 25, h - 25},   {Qt::Horizontal, 0, 96, 384},      {Qt::Horizontal, 0, 200, 384},
      {Qt::Vertical, 256, 24, 72},       {Qt::Horizontal, 384, 56, w - 384}, {Qt::Horizontal, 384, 224, w - 384},
      {Qt::Horizontal, 384, 360, w - 384}, {Qt::Horizontal, 384, 488, w - 384}, {Qt::Vertical, 600, 24, 32},
      {Qt::Vertical, 688, 224, 136},     {Qt::Vertical, 632, 488, h - 488},
  };
  std::vector<Rule> found;
  for (const QFrame* f : window->centralWidget()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
    // Compares the exact class; a qobject_cast to QFrame would let the subclasses through.
    if (f->metaObject() != &QFrame::staticMetaObject) continue;  // labels and lists are frames too
    const QRect g = f->geometry();
    // The line is drawn in the middle of its frame, so the centre gives its position across: a
    // frame at y 95 with height 3 counts as a rule at 96.
    if (f->frameShape() == QFrame::HLine)
      found.push_back({Qt::Horizontal, g.x(), g.center().y(), g.width()});
    else if (f->frameShape() == QFrame::VLine)
      found.push_back({Qt::Vertical, g.center().x(), g.y(), g.height()});
  }
  // The comparison covers order and number as well, so an extra, missing or moved rule fails it.
  EXPECT_EQ(found, expected);
}

TEST_F(WindowLayout, MenusHoldTheirEntriesInOrder) {
  // Separators have an empty text and show up as "" in the expected lists, which fixes their
  // positions too.
  const auto texts = [](const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << QString(a->text()).remove(QLatin1Char('&'));
    return out;
  };
  const QList<QAction*> menus = window->menuBar()->actions();
  // Must hold before the menus are indexed below.
  ASSERT_EQ(menus.size(), 5);
  EXPECT_EQ(QString(menus[0]->text()).remove(QLatin1Char('&')), "File");
  EXPECT_EQ(texts(menus[0]->menu()),
            (QStringList{"New", "Open", "Revert to Saved", "Save", "Save As", "", "Import Twee or Twine Story...",
                         "Export Twee Story...", "Print Edition...", "Story Settings...", "", "Exit"}));
  EXPECT_EQ(QString(menus[1]->text()).remove(QLatin1Char('&')), "Edit");
  EXPECT_EQ(texts(menus[1]->menu()), (QStringList{"Undo", "Redo", "", "Find and Replace...", "Rename Paragraph...",
                                                  "Go to Paragraph...", "", "Open Target Paragraph",
                                                  "Check Spelling..."}));
  EXPECT_EQ(QString(menus[2]->text()).remove(QLatin1Char('&')), "View");
  EXPECT_EQ(texts(menus[2]->menu()), (QStringList{"Story Map", "Play Pane", "Play from Here", "Findings", "",
                                                  "Paragraph Name", "Paragraph Text", "Options", "Usable Objects",
                                                  "Object Lists", "Game Flags"}));
  EXPECT_EQ(QString(menus[3]->text()).remove(QLatin1Char('&')), "Compilation");
  EXPECT_EQ(texts(menus[3]->menu()), (QStringList{"Compile to Z5 file", "Compile to EXE file", "Compile to Glulx file",
                                                  "Publish Web Page", "Check Story", "Run Story Tests",
                                                  "Save Play as Test..."}));
  // The stored number and the object name start at 2 while the array starts at 0: compmenu[0]
  // carries 2 and compmenu[1] carries 3.
  EXPECT_EQ(c().compmenu[0]->data().toInt(), 2);
  EXPECT_EQ(c().compmenu[1]->data().toInt(), 3);
  EXPECT_EQ(c().compmenu[0]->objectName(), "compmenu(2)");
  EXPECT_EQ(QString(menus[4]->text()).remove(QLatin1Char('&')), "Help");
  EXPECT_EQ(texts(menus[4]->menu()), QStringList{"Contents"});
  // The keys of the commands, as authors expect them.
  const std::pair<QAction*, QList<QKeySequence>> keys[] = {
      {c().filemenu[0], {QKeySequence(Qt::CTRL | Qt::Key_N)}},
      {c().filemenu[1], {QKeySequence(Qt::CTRL | Qt::Key_O)}},
      {c().filemenu[3], {QKeySequence(Qt::CTRL | Qt::Key_S)}},
      {c().filemenu[4], {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {c().filemenu[5], {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
      {c().editmenu[0], {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
      {c().editmenu[1], {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
      {c().editmenu[2], {QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_F)}},
      {c().editmenu[3], {QKeySequence(Qt::Key_F2)}},
      {c().editmenu[4], {QKeySequence(Qt::CTRL | Qt::Key_G)}},
      {c().mapmenu, {QKeySequence(Qt::CTRL | Qt::Key_M)}},
      {c().storytestsmenu, {QKeySequence(Qt::CTRL | Qt::Key_T)}},
      {c().spellmenu, {QKeySequence(Qt::Key_F7)}},
  };
  // The order of the sequences counts: the first is the action's primary shortcut. Redo must have
  // Ctrl+Shift+Z first and Ctrl+Y second.
  for (const auto& [action, sequences] : keys) EXPECT_EQ(action->shortcuts(), sequences) << action->text().toStdString();
  EXPECT_EQ(c().helpmenu->shortcut(), QKeySequence(Qt::Key_F1));
}

// Every menu title and entry has a letter; no letter is given twice within a menu, and the
// titles' letters differ from those of the form's labels and buttons (all Alt+letter).
TEST_F(WindowLayout, EveryMenuEntryHasALetterOfItsOwn) {
  // Gives "Alt+F" for "&File" and an empty string for a text without a marked letter.
  const auto letter = [](const QString& text) { return QKeySequence::mnemonic(text).toString(); };
  // Maps a letter to the text that has it, so a clash can name both sides.
  QMap<QString, QString> windowLetters;
  for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (!letter(b->text()).isEmpty()) windowLetters.insert(letter(b->text()), b->text());
  // A label's letter works just when the label has a buddy to take the focus, so other labels
  // claim none.
  for (const QLabel* l : window->findChildren<QLabel*>())
    if (l->buddy() != nullptr) windowLetters.insert(letter(l->text()), l->text());
  for (const QAction* title : window->menuBar()->actions()) {
    SCOPED_TRACE(title->text().toStdString());
    ASSERT_FALSE(letter(title->text()).isEmpty());
    EXPECT_FALSE(windowLetters.contains(letter(title->text()))) << windowLetters.value(letter(title->text())).toStdString();
    // Added after its own check, so that a later title with the same letter is caught.
    windowLetters.insert(letter(title->text()), title->text());
    // Starts empty for each menu: two menus may use the same letter, as one menu is open at a
    // time.
    QMap<QString, QString> entries;
    for (const QAction* entry : title->menu()->actions()) {
      // Separators have no text and so no letter to ask for.
      if (entry->isSeparator()) continue;
      const QString key = letter(entry->text());
      EXPECT_FALSE(key.isEmpty()) << entry->text().toStdString();
      EXPECT_FALSE(entries.contains(key)) << entry->text().toStdString() << " and " << entries.value(key).toStdString();
      entries.insert(key, entry->text());
    }
  }
}

TEST_F(WindowLayout, F1OpensTheManualInTheCurrentDirectoryWithoutAShell) {
  window->show();
  window->activateWindow();
  // Key and focus handling need an active window, so the test stops here if the platform doesn't
  // activate it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  writeBytes("manulia.html", "<html></html>");
  // F1 is pressed inside a text field, which shows that the shortcut works while the author is
  // typing.
  c().OptionBox[3]->setFocus();
  QTest::keyClick(c().OptionBox[3], Qt::Key_F1);
  ASSERT_EQ(started.size(), 1u);
  // Program and path are separate list items, so a path with spaces needs no quoting.
  EXPECT_EQ(started[0], (QStringList{"xdg-open", QDir::currentPath() + "/manulia.html"}));

  // Without a manual in the current directory, the kit's own copy beside the program.
  const QString kits = QCoreApplication::applicationDirPath() + "/manulia.html";
  // A condition of the test run: a copy of the manual must lie beside the test program.
  ASSERT_TRUE(QFileInfo(kits).isFile());
  // With the local manual gone, the same key must fall back to that copy, as a second started
  // command.
  ASSERT_TRUE(QFile::remove("manulia.html"));
  QTest::keyClick(c().OptionBox[3], Qt::Key_F1);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1], (QStringList{"xdg-open", kits}));
}

}  // namespace
}  // namespace scrivano::test
