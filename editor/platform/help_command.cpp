// QProcess::startDetached with an argument list, never a command line for a shell.
#include "help_command.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "kit_files.h"

namespace scrivano {

namespace {
ProcessStarter& starter() {
  static ProcessStarter instance;
  return instance;
}
}  // namespace

bool startDetached(const QString& program, const QStringList& arguments) {
  if (starter()) return starter()(program, arguments);
  return QProcess::startDetached(program, arguments);
}

void setProcessStarter(ProcessStarter s) { starter() = std::move(s); }

QString helpFilePath() {
  const QString here = QDir::currentPath() + QLatin1Char('/') + kHelpFile;
  if (QFileInfo(here).isFile()) return here;
  const QString kits = QString::fromStdString(adv::findKitFile(kHelpFile.toStdString()));
  return QFileInfo(kits).isFile() ? kits : here;
}

void startHelp() { startDetached(QStringLiteral("xdg-open"), {helpFilePath()}); }

}  // namespace scrivano
