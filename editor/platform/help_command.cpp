// QProcess::startDetached with an argument list, never a command line for a shell.
#include "help_command.h"

#include <QDir>
#include <QProcess>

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

void startHelp() { startDetached(QStringLiteral("xdg-open"), {QDir::currentPath() + QLatin1Char('/') + kHelpFile}); }

}  // namespace scrivano
