// The desktop programs' own words in the system's language: the kit's translations (Qt
// Linguist's .qm files, made from editor/translations/*.ts, which hold the editor's words
// and the Open a Game File dialog ludovan shares) and Qt's own for the dialogs' buttons.
#pragma once

#include <QString>

class QCoreApplication;

namespace scrivano {

// Installs the translators for the first language of the system's locale (LANGUAGE,
// then LC_ALL, LC_MESSAGES, LANG) that the kit has: "scrivano_de.qm" from folder
// (the kit's data folder when empty) and Qt's "qtbase_de.qm". English, the editor's own
// wording, needs none. Returns the language installed ("" for English).
QString installTranslations(QCoreApplication& app, const QString& folder = QString());

// The folder the kit's translations lie in: beside the program, else the kit's data folder.
QString kitTranslationsFolder();

}  // namespace scrivano
