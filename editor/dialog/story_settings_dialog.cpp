/*
 * Shows a story's settings in form fields and writes them back to the settings file beside the
 * story. The constructor finds that file and reads it into read_, then fills the fields from it,
 * with a fallback for a missing key. OK runs accept(), which closes the dialog only if save()
 * gives true. save() works on a copy of read_.settings, so refused or failed saves leave read_ as
 * it was, and a successful one reads the file again. The fallbacks in the constructor and in
 * save() must agree.
 */
#include "dialog/story_settings_dialog.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "message_box.h"
#include "page_size.h"

namespace scrivano {

namespace {

// The dialog's words are in the editor's language (context "StorySettingsDialog").
QString title() { return QCoreApplication::translate("StorySettingsDialog", "Story Settings"); }

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// Trimming here means a field of blanks only counts as empty, so save() removes its key.
std::string utf8(const QString& text) { return text.trimmed().toUtf8().toStdString(); }

// The languages by their own names, as a writer of each would look for them.
struct Named {
  const char* code;
  const char* name;
};
// The name is shown and the code is what the settings file holds. The names are read with
// QString::fromUtf8, so these literals must be encoded as UTF-8.
constexpr Named kLanguages[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Fran\u00e7ais"}, {"it", "Italiano"}, {"es", "Espa\u00f1ol"}};
// The dictionaries the kit installs; any other code in the same form may be typed.
constexpr const char* kDictionaries[] = {"en_US", "en_GB", "de_DE", "fr_FR", "it_IT", "es_ES"};

// Each item is a shown text and the code kept as its data: choose() searches the data and save()
// reads it with currentData(), so the texts can be translated without touching the file. The box
// belongs to `parent`.
QComboBox* choices(QWidget* parent, const char* name, std::initializer_list<std::pair<QString, QString>> items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const auto& [text, code] : items) box->addItem(text, code);
  return box;
}

// The entry whose code is `code`, or the first.
void choose(QComboBox* box, const std::string& code) {
  // findData gives -1 for a code that is not in the list, and setting -1 would leave the box
  // blank; max turns it into row 0.
  const int row = box->findData(fromUtf8(code));
  box->setCurrentIndex(std::max(row, 0));
}

}  // namespace

// path_ must be declared before read_ in the class, as it is: members are initialized in that
// order, and read_ reads the file that path_ names. encodeName and decodeName change between Qt's
// file names and the byte strings the adv functions take.
StorySettingsDialog::StorySettingsDialog(const QString& story, QWidget* parent)
    : QDialog(parent),
      path_(QFile::decodeName(adv::settingsPathFor(QFile::encodeName(story).toStdString()).c_str())),
      read_(adv::readStorySettings(QFile::encodeName(path_).toStdString())) {
  setObjectName(QStringLiteral("StorySettingsDialog"));
  setWindowTitle(title());
  // A key that is missing shows its fallback. With no language key the box shows English, and
  // save() then finds "en" equal to its own fallback and adds nothing.
  const adv::StorySettings& settings = read_.settings;

  title_ = new QLineEdit(fromUtf8(settings.valueOr(adv::kSettingTitle, "")), this);
  title_->setObjectName(QStringLiteral("settingsTitle"));
  title_->setPlaceholderText(QCoreApplication::translate("StorySettingsDialog", "(the game title)"));
  author_ = new QLineEdit(fromUtf8(settings.valueOr(adv::kSettingAuthor, "")), this);
  author_->setObjectName(QStringLiteral("settingsAuthor"));
  author_->setPlaceholderText(QCoreApplication::translate("StorySettingsDialog", "(none)"));

  language_ = new QComboBox(this);
  language_->setObjectName(QStringLiteral("settingsLanguage"));
  // A row reads "Deutsch (de)" and carries "de" as its data.
  for (const Named& language : kLanguages)
    language_->addItem(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(language.name), QLatin1String(language.code)),
                       QLatin1String(language.code));
  choose(language_, settings.valueOr(adv::kSettingLanguage, "en"));

  spelling_ = new QComboBox(this);
  spelling_->setObjectName(QStringLiteral("settingsSpelling"));
  spelling_->setEditable(true);
  spelling_->addItem(QString());  // none: the story's language decides
  // The row's visible text is empty, so a screen reader needs words of its own for it.
  spelling_->setItemData(0, QCoreApplication::translate("StorySettingsDialog", "As the story's language"), Qt::AccessibleTextRole);
  for (const char* code : kDictionaries) spelling_->addItem(QLatin1String(code));
  // On an editable box this sets the edit text itself, so a code outside the list, such as "fr",
  // is shown as the file has it.
  spelling_->setCurrentText(fromUtf8(settings.valueOr(adv::kSettingSpellingLanguage, "")));
  // lineEdit() is null until setEditable(true), so this must stay below that call.
  spelling_->lineEdit()->setPlaceholderText(QCoreApplication::translate("StorySettingsDialog", "(as the story's language)"));
  spelling_->setAccessibleName(QCoreApplication::translate("StorySettingsDialog", "Spelling language"));
  // The inner line edit is a widget of its own and does not take over the box's accessible name.
  spelling_->lineEdit()->setAccessibleName(spelling_->accessibleName());

  form_ = choices(this, "settingsBookForm",
                  {{QCoreApplication::translate("StorySettingsDialog", "PDF, for paper"), QStringLiteral("pdf")},
                   {QCoreApplication::translate("StorySettingsDialog", "EPUB, for e-readers"), QStringLiteral("epub")}});
  choose(form_, settings.valueOr(adv::kSettingPrintFormat, "pdf"));
  // The codes "a5", "6x9" and "letter" go into the file; the labels are for display only.
  page_ = choices(this, "settingsPageSize",
                  {{QString::fromLatin1(print::pageSizeLabel(print::PageSize::A5)), QStringLiteral("a5")},
                   {QString::fromLatin1(print::pageSizeLabel(print::PageSize::SixByNine)), QStringLiteral("6x9")},
                   {QString::fromLatin1(print::pageSizeLabel(print::PageSize::Letter)), QStringLiteral("letter")}});
  choose(page_, settings.valueOr(adv::kSettingPrintPage, "a5"));

  problems_ = new QLabel(this);
  problems_->setObjectName(QStringLiteral("settingsProblems"));
  problems_->setWordWrap(true);
  problems_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
  if (read_.damaged) {
    QStringList lines;
    for (const std::string& problem : read_.problems) lines << fromUtf8(problem);
    // Both places are filled by one arg() call, so a "%1" inside a problem's text is left as it is
    // and not taken for a place.
    problems_->setText(QCoreApplication::translate("StorySettingsDialog", "The settings file \"%1\" is damaged, so the defaults are shown:\n%2\n"
                          "OK replaces the file only if you agree.")
                           .arg(QFileInfo(path_).fileName(), lines.join(QLatin1Char('\n'))));
  } else {
    // A hidden label takes no room in the layout.
    problems_->hide();
  }

  // addRow makes each label the buddy of its field, so Alt with the marked letter moves to the
  // field. The letters T, A, L, S, B and P must stay different from each other.
  auto* fields = new QFormLayout;
  fields->addRow(QCoreApplication::translate("StorySettingsDialog", "&Title:"), title_);
  fields->addRow(QCoreApplication::translate("StorySettingsDialog", "&Author:"), author_);
  fields->addRow(QCoreApplication::translate("StorySettingsDialog", "Story &language:"), language_);
  fields->addRow(QCoreApplication::translate("StorySettingsDialog", "&Spelling language:"), spelling_);
  fields->addRow(QCoreApplication::translate("StorySettingsDialog", "Printed &book:"), form_);
  fields->addRow(QCoreApplication::translate("StorySettingsDialog", "&Page size:"), page_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &StorySettingsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &StorySettingsDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(problems_);
  layout->addLayout(fields);
  layout->addWidget(new QLabel(QCoreApplication::translate("StorySettingsDialog", "Kept in %1 beside the story.").arg(QFileInfo(path_).fileName()), this));
  layout->addWidget(buttons);
}

// Each way save() gives false has already shown a message box, so nothing more is said here.
void StorySettingsDialog::accept() {
  if (save()) QDialog::accept();
}

// The steps go from harmless to final: check the spelling code, merge the fields, ask about a
// damaged file, write. A refusal at any of the first three leaves the file untouched.
bool StorySettingsDialog::save() {
  const std::string spelling = utf8(spelling_->currentText());
  // Empty is allowed and means the story's language decides; only a typed code has to pass the
  // check.
  if (!spelling.empty() && !adv::isSpellingLanguage(spelling)) {
    messageBox(QCoreApplication::translate("StorySettingsDialog", "\"%1\" is not a spelling language: use a form such as en_US, de_DE or fr.")
                   .arg(fromUtf8(spelling)),
               Buttons::Ok, title(), this);
    return false;
  }
  // What the file holds stays, keys it does not know with it; a field left at its default
  // adds no key that was not there.
  adv::StorySettings settings = read_.settings;
  // An empty value removes the key. A value equal to the fallback is written only if the key is
  // there already: if the file says "de" and the author picks English, "en" replaces it, but a
  // file without the key stays without it.
  const auto put = [&](adv::SettingKey key, const std::string& value, std::string_view fallback) {
    if (value.empty())
      settings.remove(key);
    else if (value != fallback || settings.value(key))
      settings.set(key, value);
  };
  put(adv::kSettingTitle, utf8(title_->text()), "");
  put(adv::kSettingAuthor, utf8(author_->text()), "");
  // The code comes from the row's data, since the row's text is "English (en)" and not a value for
  // the file.
  put(adv::kSettingLanguage, utf8(language_->currentData().toString()), "en");
  put(adv::kSettingSpellingLanguage, spelling, "");
  put(adv::kSettingPrintFormat, utf8(form_->currentData().toString()), "pdf");
  put(adv::kSettingPrintPage, utf8(page_->currentData().toString()), "a5");

  // Stays false unless the author agrees below, so writeStorySettings is told to replace a damaged
  // file only with that consent.
  bool replaceDamaged = false;
  if (read_.damaged) {
    const Answer answer =
        messageBox(QCoreApplication::translate("StorySettingsDialog", "The settings file \"%1\" is damaged. Replace it with these settings? What it "
                      "holds now is lost.")
                       .arg(QFileInfo(path_).fileName()),
                   Buttons::OkCancel, title(), this);
    if (answer != Answer::Ok) return false;
    replaceDamaged = true;
  }
  std::string error;
  if (!adv::writeStorySettings(QFile::encodeName(path_).toStdString(), settings, error, replaceDamaged)) {
    messageBox(QCoreApplication::translate("StorySettingsDialog", "The settings could not be written: %1").arg(fromUtf8(error)), Buttons::Ok, title(), this);
    return false;
  }
  // read_ must describe the file as it is now: a later save() merges into these settings and asks
  // about damage by this reading.
  read_ = adv::readStorySettings(QFile::encodeName(path_).toStdString());
  return true;
}

}  // namespace scrivano
