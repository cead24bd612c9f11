// The editor in the system's language (LANGUAGE=de or fr, set by the test's caller): its
// menus and a dialog in that language, with Qt's own buttons translated too; and in every
// translation, each menu's entries and the menu bar's titles have Alt letters of their
// own. Screenshots of the window, an open menu and the dialog go to SHOTS_DIR.
#include <QApplication>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dialog/find_dialog.h"
#include "dialog/print_dialog.h"
#include "open_dialog.h"
#include "dialog/rename_dialog.h"
#include "dialog/story_settings_dialog.h"
#include "translations.h"
#include "window/main_window.h"

namespace scrivano {
namespace {

std::string text(const QString& s) { return s.toStdString(); }

// The Alt letter of a text ("Ö&ffnen" -> 'F'), 0 when it has none.
QChar mnemonic(const QString& label) {
  for (qsizetype i = 0; i + 1 < label.size(); ++i) {
    if (label[i] == QLatin1Char('&')) {
      if (label[i + 1] == QLatin1Char('&')) {
        ++i;
        continue;
      }
      return label[i + 1].toUpper();
    }
  }
  return QChar();
}

struct Expected {
  QStringList titles;  // the menu bar's, in order
  QString fileMenuFirst, helpContents, renameTitle, renameLabel, cancel;  // cancel: Qt's own word
  QString findTitle, replaceAll, close, settingsTitle;
  QString openTitle, openLabel;  // the Open a Game File dialog the editor starts with
};

const std::map<QString, Expected> kExpected = {
    {QStringLiteral("de"),
     {{"&Datei", "&Bearbeiten", "&Ansicht", "&Kompilieren", "&Hilfe"}, "&Neu", "&Inhalt", "Abschnitt umbenennen",
      "Neuer Name für den Abschnitt „Keller“:", "Abbrechen", "Suchen und Ersetzen", "&Alle ersetzen",
      "Schließen", "Einstellungen der Geschichte", "Spieldatei öffnen", "Bitte Pfad und &Dateinamen wählen:"}},
    {QStringLiteral("fr"),
     {{"&Fichier", "É&dition", "Aff&ichage", "&Compilation", "&Aide"}, "&Nouveau", "&Sommaire",
      "Renommer le paragraphe", "Nouveau nom du paragraphe «\u00a0Keller\u00a0»\u00a0:", "Annuler",
      "Rechercher et remplacer", "Remplacer to&ut", "Fermer", "Paramètres de l’histoire", "Ouvrir un fichier de jeu",
      "Dossier et nom du &fichier\u00a0:"}},
};

QString shotsDir() { return QString::fromLocal8Bit(qgetenv("SHOTS_DIR")); }

class EditorLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    language = QString::fromLocal8Bit(qgetenv("LANGUAGE")).left(2);
    ASSERT_TRUE(kExpected.contains(language)) << "run with LANGUAGE=de or LANGUAGE=fr";
    ASSERT_TRUE(dir.isValid());
    old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QDir().mkpath(shotsDir());
  }
  void TearDown() override { QDir::setCurrent(old); }
  QString language;
  QTemporaryDir dir;
  QString old;
};

TEST_F(EditorLanguage, MenusAndADialogSpeakTheSystemsLanguage) {
  const Expected& want = kExpected.at(language);
  WriteitWriteit window;
  window.setUpWindowState();
  window.show();
  QApplication::processEvents();
  QStringList titles;
  for (QAction* menu : window.menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles, want.titles);
  QMenu* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("File"));
  ASSERT_NE(file, nullptr) << "the menus keep their English object names";
  EXPECT_EQ(text(file->actions().front()->text()), text(want.fileMenuFirst));
  QMenu* help = window.menuBar()->findChild<QMenu*>(QStringLiteral("Help"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(text(help->actions().front()->text()), text(want.helpContents));
  window.grab().save(shotsDir() + "/editor-" + language + "-window.png");
  file->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
  QApplication::processEvents();
  file->grab().save(shotsDir() + "/editor-" + language + "-file-menu.png");
  file->hide();

  RenameDialog rename(QStringLiteral("Keller"), nullptr, &window);
  rename.show();
  QApplication::processEvents();
  EXPECT_EQ(text(rename.windowTitle()), text(want.renameTitle));
  QLabel* label = rename.findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(text(label->text()), text(want.renameLabel));
  // Qt's own words, from Qt's translations.
  QDialogButtonBox* buttons = rename.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(text(buttons->button(QDialogButtonBox::Cancel)->text()), text(want.cancel));
  rename.grab().save(shotsDir() + "/editor-" + language + "-rename.png");

  FindDialog find(&window);
  find.show();
  QApplication::processEvents();
  EXPECT_EQ(text(find.windowTitle()), text(want.findTitle));
  QStringList shown;
  for (QAbstractButton* b : find.findChildren<QAbstractButton*>()) shown << b->text();
  EXPECT_TRUE(shown.contains(want.replaceAll)) << text(shown.join(QStringLiteral(", ")));
  EXPECT_TRUE(shown.contains(want.close)) << text(shown.join(QStringLiteral(", ")));
  find.grab().save(shotsDir() + "/editor-" + language + "-find.png");

  // The dialog where the story's language is chosen: its labels' Alt letters, one each.
  StorySettingsDialog settings(dir.filePath(QStringLiteral("turm.adv")), &window);
  settings.show();
  QApplication::processEvents();
  EXPECT_EQ(text(settings.windowTitle()), text(want.settingsTitle));
  std::set<QChar> letters;
  int labelled = 0;
  for (QLabel* named : settings.findChildren<QLabel*>()) {
    if (named->buddy() == nullptr) continue;
    ++labelled;
    EXPECT_TRUE(letters.insert(mnemonic(named->text())).second) << text(named->text()) << " shares its letter";
  }
  EXPECT_EQ(labelled, 6);
  settings.grab().save(shotsDir() + "/editor-" + language + "-settings.png");

  OpenForm open(OpenFormGeometry{}, &window);
  open.show();
  QApplication::processEvents();
  EXPECT_EQ(text(open.windowTitle()), text(want.openTitle));
  QLabel* prompt = open.findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(text(prompt->text()), text(want.openLabel));
  open.grab().save(shotsDir() + "/editor-" + language + "-open.png");
}

// Every translation: each menu's entries, and the menu bar's titles, have an Alt letter
// each, and no two share one.
TEST_F(EditorLanguage, EveryTranslationGivesEachMenuEntryItsOwnAltLetter) {
  WriteitWriteit window;  // its menus, whose entries keep their English source texts
  for (const char* each : {"de", "fr", "it", "es"}) {
    const QString code = QString::fromLatin1(each);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("scrivano_") + code, QStringLiteral(SCRIVANO_QM_DIR))) << text(code);
    std::set<QChar> titleLetters;
    for (QAction* entry : window.menuBar()->actions()) {
      QMenu* menu = entry->menu();
      ASSERT_NE(menu, nullptr);
      const QString title = translator.translate("Menus", entry->property("sourceText").toString().toUtf8().constData());
      const QChar letter = mnemonic(title);
      EXPECT_FALSE(letter.isNull()) << text(code) << ": " << text(title);
      EXPECT_TRUE(titleLetters.insert(letter).second) << text(code) << ": " << text(title) << " shares its letter";
      std::set<QChar> letters;
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString source = action->property("sourceText").toString();
        const QString translated = translator.translate("Menus", source.toUtf8().constData());
        ASSERT_FALSE(translated.isEmpty()) << text(code) << ": no translation of " << text(source);
        const QChar entryLetter = mnemonic(translated);
        EXPECT_FALSE(entryLetter.isNull()) << text(code) << ": " << text(translated);
        EXPECT_TRUE(letters.insert(entryLetter).second) << text(code) << ": " << text(translated) << " shares its letter";
      }
    }
  }
}

// The find dialog's buttons, boxes and labels: an Alt letter each, none shared, in every
// translation.
TEST_F(EditorLanguage, EveryTranslationGivesTheFindDialogsButtonsTheirOwnAltLetters) {
  const char* const controls[] = {"&Find All",       "&Replace",     "Replace A&ll", "Paragraph &texts",
                                  "&Option texts",   "Paragraph &names", "O&bject names", "&Match case",
                                  "&Whole words",    "&Keep the letter case of each match", "F&ind:",
                                  "Re&place with:"};
  for (const char* each : {"de", "fr", "it", "es"}) {
    const QString code = QString::fromLatin1(each);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("scrivano_") + code, QStringLiteral(SCRIVANO_QM_DIR)));
    std::set<QChar> letters;
    for (const char* source : controls) {
      const QString translated = translator.translate("FindDialog", source);
      const QChar letter = mnemonic(translated);
      EXPECT_FALSE(letter.isNull()) << text(code) << ": " << source;
      EXPECT_TRUE(letters.insert(letter).second) << text(code) << ": " << text(translated) << " shares its letter";
    }
  }
}

// The translators of the app, taken out while a test installs others of its own, and put
// back after it.
class OwnTranslators {
 public:
  OwnTranslators() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      installed_.push_back(t);
    }
  }
  ~OwnTranslators() {
    for (QTranslator* t : chosen_) QCoreApplication::removeTranslator(t);
    for (QTranslator* t : installed_) QCoreApplication::installTranslator(t);
  }
  // English when the code is "en"; otherwise the kit's words and Qt's own in that language.
  void choose(const QString& code) {
    for (QTranslator* t : chosen_) QCoreApplication::removeTranslator(t);
    chosen_.clear();
    if (code == QLatin1String("en")) return;
    EXPECT_TRUE(own_.load(QStringLiteral("scrivano_") + code, QStringLiteral(SCRIVANO_QM_DIR))) << text(code);
    EXPECT_TRUE(qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) << text(code);
    for (QTranslator* t : {&own_, &qt_}) {
      QCoreApplication::installTranslator(t);
      chosen_.push_back(t);
    }
  }

 private:
  std::vector<QTranslator*> installed_, chosen_;
  QTranslator own_, qt_;
};

// Where two controls of one window share an Alt letter, the letter only moves the focus
// between them: every labelled box, button and group shown in the window, and the menu
// bar's titles, each a letter of its own.
std::vector<std::string> sharedLetters(QWidget& window, const std::string& about) {
  std::map<QChar, QString> taken;
  std::vector<std::string> shared;
  const auto take = [&](const QString& label) {
    const QChar letter = mnemonic(label);
    if (letter.isNull()) return;
    const auto [at, fresh] = taken.emplace(letter, label);
    if (!fresh) shared.push_back(about + ": \"" + text(label) + "\" and \"" + text(at->second) + "\" share Alt+" + text(QString(letter)));
  };
  if (auto* bar = window.findChild<QMenuBar*>()) {
    for (QAction* menu : bar->actions()) take(menu->text());
  }
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->window() != &window) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) take(b->text());
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) take(l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) take(g->title());
  }
  return shared;
}

// In English and in every translation: the main window with each pane docked in it, the
// Print Edition dialog and the Open a Game File dialog.
TEST_F(EditorLanguage, EveryWindowsControlsHaveAltLettersOfTheirOwn) {
  OwnTranslators translators;
  std::vector<std::string> shared;
  for (const char* each : {"en", "de", "fr", "it", "es"}) {
    const QString code = QString::fromLatin1(each);
    translators.choose(code);
    WriteitWriteit window;
    window.setUpWindowState();
    for (const char* pane : {"StoryMap", "StoryTests", "PlayPane", "Findings"}) {
      QDockWidget* dock = window.showPane(QString::fromLatin1(pane));
      ASSERT_NE(dock, nullptr) << pane;
      dock->setFloating(false);
    }
    window.show();
    QApplication::processEvents();
    for (std::string& s : sharedLetters(window, std::string(each) + ", main window")) shared.push_back(std::move(s));
    PrintChoices choices;
    PrintDialog print(dir.filePath(QStringLiteral("turm.adv")), choices, &window);
    print.show();
    QApplication::processEvents();
    for (std::string& s : sharedLetters(print, std::string(each) + ", Print Edition")) shared.push_back(std::move(s));
    // The Open a Game File dialog's places are fixed: its prompt must fit in its own.
    OpenForm open(OpenFormGeometry{}, &window);
    open.show();
    QApplication::processEvents();
    for (std::string& s : sharedLetters(open, std::string(each) + ", Open a Game File")) shared.push_back(std::move(s));
    QLabel* prompt = open.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_LE(prompt->fontMetrics().horizontalAdvance(QString(prompt->text()).remove(QLatin1Char('&'))), prompt->width())
        << each << ": " << text(prompt->text());
  }
  for (const std::string& s : shared) ADD_FAILURE() << s;
}

}  // namespace
}  // namespace scrivano

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  scrivano::installTranslations(app, QStringLiteral(SCRIVANO_QM_DIR));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
