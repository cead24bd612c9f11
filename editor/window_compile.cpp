// The build commands: the buttons TOZCODE and TOEXE and the "Compilation" menu.
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <cerrno>
#include <memory>

#include "build_driver.h"
#include "main_window.h"
#include "platform/message_box.h"

namespace scrivano {
namespace {

const QString kFailedTitle = QStringLiteral("Compilation Failed");

QString fromLocal(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())); }

// Generates "advgame.h" from the story as last saved and starts the build in the
// background; once the build has ended, tells the author if it failed. False (after
// saying why) when nothing could be started.
bool AdvtoInf(WriteitWriteit& window, int exeflag) {
  const std::string story = QFile::encodeName(window.state().FILENAME).toStdString();
  auto plan = std::make_shared<compiler::BuildPlan>(compiler::prepareBuild(
      story, exeflag, compiler::currentDirectory(), compiler::kitGameSourcePath()));
  if (!plan->ready) {
    messageBox(fromLocal(plan->error), Buttons::Ok, kFailedTitle, &window);
    return false;
  }
  auto* process = new QProcess(&window);
  process->setProcessChannelMode(QProcess::MergedChannels);
  QStringList arguments;
  for (std::size_t i = 1; i < plan->command.size(); ++i) arguments << fromLocal(plan->command[i]);
  process->setProgram(fromLocal(plan->command[0]));
  process->setArguments(arguments);
  QObject::connect(process, &QProcess::finished, &window,
                   [process, plan, &window](int exitCode, QProcess::ExitStatus status) {
                     const std::string output = process->readAll().toStdString();
                     process->deleteLater();
                     const int code = status == QProcess::CrashExit ? -1 : exitCode;
                     const std::string outcome = compiler::buildOutcome(*plan, code, output);
                     if (!outcome.empty()) messageBox(fromLocal(outcome), Buttons::Ok, kFailedTitle, &window);
                   });
  process->start();
  if (!process->waitForStarted()) {
    const int error = process->error() == QProcess::FailedToStart ? ENOENT : EIO;
    process->deleteLater();
    messageBox(fromLocal(compiler::startFailure(*plan, error)), Buttons::Ok, kFailedTitle, &window);
    return false;
  }
  return true;
}

}  // namespace

void WriteitWriteit::onTozcodeClicked() {
  if (AdvtoInf(*this, 0)) {
    messageBox(QString::fromLatin1(compiler::kZ5Message), Buttons::Ok, QString::fromLatin1(compiler::kZ5Title), this);
  }
}

void WriteitWriteit::onToexeClicked() {
  if (AdvtoInf(*this, 1)) {
    messageBox(QString::fromLatin1(compiler::kExeMessage), Buttons::Ok, QString::fromLatin1(compiler::kExeTitle),
               this);
  }
}

// The menu's entries carry the indexes 2 (Z5) and 3 (EXE).
void WriteitWriteit::onCompmenuClicked(int index) {
  if (index == 2) onTozcodeClicked();
  if (index == 3) onToexeClicked();
}

}  // namespace scrivano
