// Loading the kit's translations and Qt's.
#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "kit_files.h"

namespace scrivano {

QString kitTranslationsFolder() {
  return QFileInfo(QString::fromStdString(adv::findKitFile("scrivano_de.qm"))).absolutePath();
}

QString installTranslations(QCoreApplication& app, const QString& folder) {
  const QString from = folder.isEmpty() ? kitTranslationsFolder() : folder;
  // QLocale's own list of the user's languages, best first, which reads LANGUAGE.
  for (const QString& name : QLocale::system().uiLanguages()) {
    const QLocale locale(name);
    if (locale.language() == QLocale::English) return QString();
    auto* own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("scrivano"), QStringLiteral("_"), from)) {
      delete own;
      continue;
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
    } else {
      delete qt;
    }
    return QLocale::languageToCode(locale.language());
  }
  return QString();
}

}  // namespace scrivano
