// The editor's own words in the system's language: its translations (Qt Linguist's .qm
// files, made from editor/translations/*.ts) and Qt's own for its dialogs' buttons.
#pragma once

#include <QString>

class QCoreApplication;

namespace scrivano {

// Installs the translators for the first language of the system's locale (LANGUAGE,
// then LC_ALL, LC_MESSAGES, LANG) that the editor has: "scrivano_de.qm" from folder
// (the kit's data folder when empty) and Qt's "qtbase_de.qm". English, the editor's own
// wording, needs none. Returns the language installed ("" for English).
QString installTranslations(QCoreApplication& app, const QString& folder = QString());

// The folder the kit's translations lie in: beside the program, else the kit's data folder.
QString kitTranslationsFolder();

}  // namespace scrivano
