// The main window's controls and rules: names, kinds, texts, tips and places.
#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "window/main_window.h"
#include "platform/list_ops.h"
#include "platform/name_model.h"
#include "platform/wrap_button.h"
#include "spelling/spell_line_edit.h"

namespace scrivano {

namespace {

// Builds the window's client area at fixed pixel places and leaves a pointer to each control in
// c_. The area and the shared name models come first, then the labels, the left half, the right
// half, the timer and the dividing lines. Each control passes through place, which gives it its
// object name, geometry and tip, and the boxes that offer paragraph names come from nameCombo,
// which ties them to one of the models. Qt's parent links own everything: the area owns the
// controls, the window owns the models and the timer.
QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// The layout was drawn for narrow faces; condensed ones keep the texts inside their places.
QFont controlFont() {
  QFont font;
  // Qt tries the families in this order and takes the first one it finds installed.
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans Narrow"),
                    QStringLiteral("sans-serif")});
  font.setStretch(QFont::Condensed);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

QFont sectionFont(int points, bool bold) {
  QFont font;
  // Liberation Serif has the metrics of the serif face the layout was drawn for.
  font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
  font.setPointSize(points);
  font.setStyleHint(QFont::Serif);
  font.setUnderline(true);
  font.setBold(bold);
  return font;
}

// Returns the widget under the type W, so the result goes straight into a typed member. Where a
// subclass is to be kept as its base, W is named by the caller, as in place<QPushButton> for a
// WrapButton. The coordinates count from the parent's corner, and an empty tip sets none.
template <typename W>
W* place(W* widget, const QString& name, int x, int y, int w, int h, const QString& tip = {}) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  if (!tip.isEmpty()) widget->setToolTip(tip);
  return widget;
}

// The frame is 3 pixels thick and centred on the given coordinate: a vertical rule at x 384 covers
// 383 to 385. The length runs right or down from the other coordinate.
void rule(QWidget* parent, QFrame::Shape shape, int x, int y, int length) {
  auto* line = new QFrame(parent);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  if (shape == QFrame::HLine)
    line->setGeometry(x, y - 1, length, 3);
  else
    line->setGeometry(x - 1, y, 3, length);
}

// A combo holding one of the editor's name lists. Qt's own habits that a list control of
// the editor must not have are switched off: inserting typed text on Enter, completing
// typed text, picking an entry when the typing field is left, and making the first
// entry current when a list gains its first name.
QComboBox* nameCombo(QWidget* parent, NameModel* names, bool editable) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(editable);
  // The model is shared and belongs to the window, not to the combo, so a name added to it shows
  // up in every box that uses it.
  combo->setModel(names);
  names->attach(combo);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMaxVisibleItems(12);
  // The single space is not empty, and that is its purpose: Qt makes the first inserted row
  // current only while the placeholder text is empty.
  combo->setPlaceholderText(QStringLiteral(" "));
  if (editable) {
    combo->setCompleter(nullptr);
    // Only the line edit's connections to the combo itself are cut; other receivers of these
    // signals are not affected. The line edit exists only once setEditable(true) has run, so that
    // call must stay ahead of this one.
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::returnPressed, combo, nullptr);
  }
  // Setting a model that already has rows makes one of them current; this puts the box back to no
  // choice.
  combo->setCurrentIndex(-1);
  return combo;
}

}  // namespace

// Has to run before any handler uses c_, since the handlers take its pointers without a check. The
// order of creation counts as well: among overlapping siblings the later one lies on top, and Qt's
// default Tab order follows it.
void WriteitWriteit::buildControls() {
  auto* area = new QWidget(this);
  area->setObjectName(QStringLiteral("clientArea"));
  // Every place below is a plain pixel number, so the area is kept from resizing; some of the
  // rules derive their length from the same two constants.
  area->setFixedSize(kClientWidth, kClientHeight);
  // Set before the children are made; they inherit it unless they are given a font of their own.
  area->setFont(controlFont());
  setCentralWidget(area);

  headingNames_ = new NameModel(NameModel::Order::Sorted, this);
  // One model serves the twelve option targets and the four usable-object targets, so a name
  // registered from any of those boxes is offered in all sixteen.
  targetNames_ = new NameModel(NameModel::Order::Sorted, this);
  divertNames_ = new NameModel(NameModel::Order::Sorted, this);
  // Unlike the other three, this list keeps its names in the order in which they were added.
  startingNames_ = new NameModel(NameModel::Order::AsAdded, this);

  const auto label = [&](const QString& name, int x, int y, int w, int h, const QString& text) {
    return place(new QLabel(text, area), name, x, y, w, h);
  };
  const auto button = [&](const QString& name, int x, int y, int w, int h, const QString& text,
                          const QString& tip = {}) { return place<QPushButton>(new WrapButton(text, area), name, x, y, w, h, tip); };
  const auto field = [&](const QString& name, int x, int y, int w, int h, const QString& tip = {}) {
    return place(new QLineEdit(area), name, x, y, w, h, tip);
  };

  // Labels come first so that the fields they overlap lie above them.
  c_.Label2 = label(QStringLiteral("Label2"), 0, 0, 816, 25, QCoreApplication::translate("Form", "Paragraph Editor"));
  c_.Label2->setAlignment(Qt::AlignCenter);
  QFont banner = c_.Label2->font();
  banner.setBold(true);
  c_.Label2->setFont(banner);
  c_.Label2->setStyleSheet(QStringLiteral("QLabel { color: #ff0000; background-color: #000080; }"));

  // The index is the label's place in Label1 and part of its object name, not its row in the
  // table: the second row, with index 5, becomes "Label1(5)" in c_.Label1[5]. The texts are only
  // marked for translation here and are translated in the loop.
  struct LabelSpec {
    int index, x, y, w, h;
    const char* text;
  };
  static constexpr LabelSpec kLabel1[] = {
      {0, 8, 32, 113, 25, QT_TRANSLATE_NOOP("Form", "Paragraph")},          {5, 264, 32, 89, 25, QT_TRANSLATE_NOOP("Form", "Game Flags")},
      {6, 8, 104, 137, 25, QT_TRANSLATE_NOOP("Form", "Changes to Object List:")}, {2, 8, 208, 105, 25, QT_TRANSLATE_NOOP("Form", "Choice of action")},
      {3, 176, 208, 105, 25, QT_TRANSLATE_NOOP("Form", "> to paragraph")},  {4, 296, 208, 89, 25, QT_TRANSLATE_NOOP("Form", "\"if\" condition")},
      {11, 392, 32, 201, 17, QT_TRANSLATE_NOOP("Form", "GAME TITLE: ")},    {9, 608, 32, 113, 25, QT_TRANSLATE_NOOP("Form", "Start Point:")},
      {7, 424, 232, 89, 25, QT_TRANSLATE_NOOP("Form", "Usable Object")},    {8, 576, 232, 89, 25, QT_TRANSLATE_NOOP("Form", "> to paragraph")},
      {10, 704, 232, 81, 41, QT_TRANSLATE_NOOP("Form", "Compile Last Saved:")},
  };
  for (const auto& row : kLabel1) {
    QLabel* l = label(indexed("Label1", row.index), row.x, row.y, row.w, row.h, QCoreApplication::translate("Form", row.text));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Styles go by index as well: 9 and 11 are bold, while 10 is set at 11 points and wraps within
    // its place of 81 by 41 pixels.
    const bool bold = row.index == 11 || row.index == 9;
    l->setFont(sectionFont(row.index == 10 ? 11 : 10, bold));
    if (row.index == 10) l->setWordWrap(true);
    c_.Label1[static_cast<std::size_t>(row.index)] = l;
  }
  // Label1(1) has no place in the window; the array keeps its index free.
  const char* kLabel3[] = {QT_TRANSLATE_NOOP("Form", "PICK-UP"), QT_TRANSLATE_NOOP("Form", "DROP")};
  for (int i = 0; i < 2; ++i) {
    QLabel* l = label(indexed("Label3", i), i == 0 ? 160 : 264, 104, 81, 17, QCoreApplication::translate("Form", kLabel3[i]));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setStyleSheet(QStringLiteral("QLabel { color: #800080; }"));
    c_.Label3[static_cast<std::size_t>(i)] = l;
  }
  c_.Label4 = label(QStringLiteral("Label4"), 400, 368, 121, 17, QCoreApplication::translate("Form", "Written Paragraphs:"));
  c_.Label5 = label(QStringLiteral("Label5"), 608, 368, 105, 17, QCoreApplication::translate("Form", "Unwritten Paragraphs:"));
  c_.Label4->setFont(sectionFont(10, false));
  c_.Label5->setFont(sectionFont(10, false));

  // Left half: the paragraph's structure.
  c_.Headings = place(nameCombo(area, headingNames_, true), QStringLiteral("Headings"), 8, 56, 121, 21,
                      QCoreApplication::translate("Form", "This shows/selects the paragraph being edited."));
  c_.Restart = button(QStringLiteral("Restart"), 136, 32, 105, 25, QCoreApplication::translate("Form", "Restart Paragraph"),
                      QCoreApplication::translate("Form", "Delete all the current settings for this paragraph."));
  c_.Remove = button(QStringLiteral("Remove"), 136, 64, 105, 25, QCoreApplication::translate("Form", "Delete Paragraph"),
                     QCoreApplication::translate("Form", "Removes paragraph from all lists."));
  // The order of the entries is a rule: onGameFlagsChosen and targetRefused both test for index 4,
  // "Divert to:". An entry put in ahead of it would shift that index.
  c_.GameFlags = place(new QComboBox(area), QStringLiteral("GameFlags"), 264, 48, 113, 21,
                       QCoreApplication::translate("Form", "Use this for special effects: Winning or losing the game; instant diversion to "
                                      "another paragraph or an instant return to the previous paragraph."));
  //: The game flag list: the first entry, no flag.
  c_.GameFlags->addItems({QCoreApplication::translate("Form", "(none)"), QCoreApplication::translate("Form", "Win Game"), QCoreApplication::translate("Form", "Lose Game"),
                          QCoreApplication::translate("Form", "Return to Previous"), QCoreApplication::translate("Form", "Divert to:")});
  c_.GameFlags->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c_.GameFlags->setCurrentIndex(0);
  c_.Topar3 = place(nameCombo(area, divertNames_, true), QStringLiteral("Topar3"), 264, 72, 113, 21,
                    QCoreApplication::translate("Form", "If the \"Divert\" flag is set; select which paragraph to divert to here."));
  // Here the divert list gets the no-target text as an entry of its model; the option and object
  // target boxes below get it as edit text instead.
  divertNames_->addLeading(kNoTarget);
  // Matches the flag list's start at index 0; onGameFlagsChosen enables the box when "Divert to:"
  // is chosen.
  c_.Topar3->setEnabled(false);

  c_.Text2 = field(QStringLiteral("Text2"), 8, 128, 121, 19);
  // List 0 is for picking up and list 1 for dropping, under the captions of Label3 and in the
  // order of the radio buttons: onCommand2Clicked picks the list by whether Option1[0] is checked.
  for (int i = 0; i < 2; ++i) {
    auto* list = place(new QListWidget(area), indexed("ObjectList", i), i == 0 ? 136 : 256, 128, 121, 30);
    c_.ObjectList[static_cast<std::size_t>(i)] = list;
  }
  c_.Option1[0] = place(new QRadioButton(QCoreApplication::translate("Form", "Edit \"Pick-Up\" List"), area), indexed("Option1", 0), 8,
                        152, 121, 25);
  c_.Option1[1] = place(new QRadioButton(QCoreApplication::translate("Form", "Edit \"Drop\" List"), area), indexed("Option1", 1), 8, 168,
                        97, 25);
  // The two buttons share a parent, so Qt keeps them exclusive; checking one here means that a
  // list is chosen from the start.
  c_.Option1[0]->setChecked(true);
  // The index is the command: onCommand2Clicked adds for 0 and removes for 1, and Enter in Text2
  // acts as 0.
  c_.Command2[0] = button(indexed("Command2", 0), 136, 168, 113, 25, QCoreApplication::translate("Form", "Add entry to list"));
  c_.Command2[1] = button(indexed("Command2", 1), 256, 168, 121, 25, QCoreApplication::translate("Form", "Remove entry from list"));

  // Rows stand 24 pixels apart, from y 232 for row 0 to 232 + 24 * 11 = 496 for row 11. The three
  // fields of a row share one index, which openTargetOfFocusedRow relies on to get from an option
  // or condition field to its target box.
  for (int i = 0; i < 12; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int y = 232 + 24 * i;
    // Option texts are prose: their wrong words are underlined (window_spelling.cpp).
    c_.OptionBox[k] = place<QLineEdit>(new spelling::SpellLineEdit(area), indexed("OptionBox", i), 8, y, 177, 19);
    c_.Topar[k] = place(nameCombo(area, targetNames_, true), indexed("Topar", i), 200, y, 97, 21,
                        QCoreApplication::translate("Form", "Paragraph this option points to."));
    // openTargetOf compares the box's text with this constant to tell a row that leads nowhere,
    // and the handlers put it back after refusing a name.
    c_.Topar[k]->setEditText(kNoTarget);
    c_.ifblock[k] = field(indexed("ifblock", i), 312, y, 65, 19);
    c_.ifblock[k]->setText(kOptional);
  }

  // Right half: text, settings and lists.
  c_.Text1 = field(QStringLiteral("Text1"), 480, 32, 113, 19,
                   QCoreApplication::translate("Form", "Default save file. Must be 8 letters or less. The game appends a .sav during play."));
  // The same title that onText1FocusLost puts back when the field is left empty.
  c_.Text1->setText(kNewGameTitle);
  // Not editable, so the author can only pick a name that is in the list.
  c_.Starting = place(nameCombo(area, startingNames_, false), QStringLiteral("Starting"), 680, 32, 121, 21,
                      QCoreApplication::translate("Form", "Paragraph which the game starts on."));
  c_.ParagraphText = place(new QPlainTextEdit(area), QStringLiteral("ParagraphText"), 400, 88, 392, 121,
                           QCoreApplication::translate("Form", "Paragraph text."));
  // Tab moves on to the next field, as in the rest of the form, and so cannot be typed into the
  // text.
  c_.ParagraphText->setTabChangesFocus(true);
  // Row i pairs Obopt[i] with Topar2[i], at y 256 to 328; openTargetOfFocusedRow goes from one to
  // the other by this index.
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int y = 256 + 24 * i;
    c_.Obopt[k] = field(indexed("Obopt", i), 416, y, 113, 19);
    c_.Topar2[k] = place(nameCombo(area, targetNames_, true), indexed("Topar2", i), 552, y, 121, 21);
    c_.Topar2[k]->setEditText(kNoTarget);
  }
  c_.TOZCODE = button(QStringLiteral("TOZCODE"), 700, 272, 97, 33, QCoreApplication::translate("Form", "Compile Z5 file"),
                      QCoreApplication::translate("Form", "Create a Z5 file"));
  c_.TOEXE = button(QStringLiteral("TOEXE"), 700, 312, 97, 33, QCoreApplication::translate("Form", "Compile EXE file"),
                    QCoreApplication::translate("Form", "Create a self-contained EXE file"));
  const char* kWrittenTips[] = {QT_TRANSLATE_NOOP("Form", "Double-click to edit a paragraph"),
                                QT_TRANSLATE_NOOP("Form", "Double-Click to edit a paragraph")};
  // List 0 stands under "Written Paragraphs:" and list 1 under "Unwritten Paragraphs:"; swapping
  // the indexes would put the names under the wrong caption.
  for (int i = 0; i < 2; ++i) {
    auto* list = place(new QListWidget(area), indexed("WrittenPar", i), i == 0 ? 424 : 624, 384, 161, 95,
                       QCoreApplication::translate("Form", kWrittenTips[i]));
    markSorted(list);
    // Tells Qt that all rows are equally high, so it need not measure each one when a story has
    // many paragraphs.
    list->setUniformItemSizes(true);
    c_.WrittenPar[static_cast<std::size_t>(i)] = list;
  }
  // Index 1 is made first because it stands on the left, which keeps the default Tab order in line
  // with the places on screen.
  c_.Test[1] = button(indexed("Test", 1), 400, 496, 105, 33, QCoreApplication::translate("Form", "Test Current Version"));
  c_.Test[0] = button(indexed("Test", 0), 520, 496, 97, 33, QCoreApplication::translate("Form", "Test Last Saved Version"));
  //: A button: save the story.
  c_.Compile = button(QStringLiteral("Compile"), 640, 496, 49, 33, QCoreApplication::translate("Form", "Save"));
  //: A button: a new story.
  c_.Command1 = button(QStringLiteral("Command1"), 696, 496, 41, 33, QCoreApplication::translate("Form", "New"));
  c_.Quit = button(QStringLiteral("Quit"), 744, 496, 49, 33, QCoreApplication::translate("Form", "Quit"));

  c_.Timer1 = new QTimer(this);
  c_.Timer1->setObjectName(QStringLiteral("Timer1"));
  // Each start gives one timeout, and a start while it is still waiting begins the interval again,
  // so onTimer1 is not called over and over.
  c_.Timer1->setSingleShot(true);
  c_.Timer1->setInterval(2);

  // Rules: the vertical one at x 384 splits the halves.
  rule(area, QFrame::VLine, 384, 25, kClientHeight - 25);
  rule(area, QFrame::HLine, 0, 96, 384);
  rule(area, QFrame::HLine, 0, 200, 384);
  rule(area, QFrame::VLine, 256, 24, 72);
  rule(area, QFrame::HLine, 384, 56, kClientWidth - 384);
  rule(area, QFrame::HLine, 384, 224, kClientWidth - 384);
  rule(area, QFrame::HLine, 384, 360, kClientWidth - 384);
  rule(area, QFrame::HLine, 384, 488, kClientWidth - 384);
  rule(area, QFrame::VLine, 600, 24, 32);
  // Lengths are chosen so that the rules meet: this one starts at the horizontal rule at y 224
  // and, 136 pixels long, ends at the one at y 360.
  rule(area, QFrame::VLine, 688, 224, 136);
  rule(area, QFrame::VLine, 632, 488, kClientHeight - 488);
}

}  // namespace scrivano
