// The build commands: the buttons TOZCODE and TOEXE and the "Compilation" menu, which
// also builds the Glulx game.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "build_driver.h"
#include "findings/findings_pane.h"
#include "window/main_window.h"
#include "message_box.h"

namespace scrivano {
namespace {

QString failedTitle() { return QCoreApplication::translate("Messages", "Compilation Failed"); }

// The compiler's own messages, which the command line prints in English, as the
// translations know them: the texts stand here for lupdate, and the checks keep them the
// compiler's.
constexpr const char* kCompilerTexts[] = {
    QT_TRANSLATE_NOOP("Compiler", "Compilation to Z-Code completed. Note this based on your last saved copy."),
    QT_TRANSLATE_NOOP("Compiler", "Compilation Complete"),
    QT_TRANSLATE_NOOP("Compiler", "Compilation to EXE completed."),
    QT_TRANSLATE_NOOP("Compiler", "Compilation Finished"),
    QT_TRANSLATE_NOOP("Compiler", "Compilation to Glulx completed. Note this based on your last saved copy."),
};
static_assert(std::string_view(kCompilerTexts[0]) == compiler::kZ5Message);
static_assert(std::string_view(kCompilerTexts[1]) == compiler::kZ5Title);
static_assert(std::string_view(kCompilerTexts[2]) == compiler::kExeMessage);
static_assert(std::string_view(kCompilerTexts[3]) == compiler::kExeTitle);
static_assert(std::string_view(kCompilerTexts[4]) == compiler::kGlulxMessage);

QString fromLocal(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())); }

// Holds the window's running builds. A build lives on after the editor closes: when the
// window goes, its builds are let go rather than deleted, since deleting a QProcess
// kills its program.
class RunningBuilds : public QObject {
 public:
  static RunningBuilds& of(QObject& window) {
    QObject* found = window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
    return found ? *static_cast<RunningBuilds*>(found) : *new RunningBuilds(window);
  }
  ~RunningBuilds() override {
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) release(*process);
  }

  // What a build's end has to say, in boxes one after the other. A box is modal and
  // events go on under it, so a second build that ends meanwhile waits its turn: the
  // author reads each outcome whole and in the order the builds ended.
  void tell(std::vector<std::pair<QString, QString>> boxes, QWidget& window) {
    for (auto& box : boxes) pending_.push_back(std::move(box));
    if (telling_) return;
    telling_ = true;
    while (!pending_.empty()) {
      const auto [text, title] = pending_.front();
      pending_.erase(pending_.begin());
      messageBox(text, Buttons::Ok, title, &window);
    }
    telling_ = false;
  }

 private:
  bool telling_ = false;
  std::vector<std::pair<QString, QString>> pending_;
  static inline const QString kName = QStringLiteral("runningBuilds");
  explicit RunningBuilds(QObject& window) : QObject(&window) { setObjectName(kName); }

  // Nothing is left to report to. The output is no longer read: the compiler's later
  // writes fail (it ignores SIGPIPE, see AdvtoInf) and it goes on to the end.
  static void release(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
      delete &process;
      return;
    }
    process.disconnect();
    process.setParent(nullptr);
    process.closeReadChannel(QProcess::StandardOutput);
    QObject::connect(&process, &QProcess::finished, &process, &QObject::deleteLater);
  }
};

// A program that was found and may be run and still did not start: the system could
// not run the file (a script whose interpreter is missing also fails "not found").
int runFailure(const QProcess& process) {
  const QString said = process.errorString();
  for (const int error : {EACCES, ETXTBSY, ENOMEM, E2BIG, ELOOP, ENAMETOOLONG}) {
    if (said.endsWith(QString::fromLocal8Bit(std::strerror(error)))) return error;
  }
  return ENOEXEC;
}

// Why program could not be started, as errno. Qt says it only in words and calls a
// program that is on PATH but not executable "not found", so the file is looked for here
// as execvp looks for it: a name with "/" as it is, any other in the PATH directories.
int startError(const QProcess& process, const std::string& program) {
  if (process.error() != QProcess::FailedToStart) return EIO;
  std::vector<std::string> candidates;
  if (program.find('/') != std::string::npos) {
    candidates.push_back(program);
  } else {
    const char* path = std::getenv("PATH");
    const std::string_view dirs = path ? path : "/bin:/usr/bin";
    std::size_t begin = 0;
    for (;;) {
      const std::size_t end = std::min(dirs.find(':', begin), dirs.size());
      const std::string_view dir = dirs.substr(begin, end - begin);
      candidates.push_back((dir.empty() ? std::string(".") : std::string(dir)) + "/" + program);
      if (end == dirs.size()) break;
      begin = end + 1;
    }
  }
  bool present = false;
  for (const std::string& candidate : candidates) {
    struct stat st {};
    if (::stat(candidate.c_str(), &st) != 0) continue;
    if (S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0) return runFailure(process);
    present = true;
  }
  return present ? EACCES : ENOENT;
}

// Generates "advgame.h" from the story as last saved and starts the build in the
// background; once the build has ended, tells the author how it went: the completed
// message (with what the packer made) when it succeeded, only the failure and its
// reason when it did not. False (after saying why) when nothing could be started.
bool AdvtoInf(WriteitWriteit& window, int exeflag, const QString& completed, const QString& completedTitle,
              compiler::BuildTarget target = compiler::BuildTarget::Z5) {
  const std::string story = QFile::encodeName(window.state().FILENAME).toStdString();
  auto plan = std::make_shared<compiler::BuildPlan>(compiler::prepareBuild(
      story, exeflag, compiler::currentDirectory(), compiler::kitGameSourcePath(), target));
  if (!plan->ready) {
    messageBox(fromLocal(plan->error), Buttons::Ok, failedTitle(), &window);
    return false;
  }
  auto* process = new QProcess(&RunningBuilds::of(window));
  process->setProcessChannelMode(QProcess::MergedChannels);
  // Once the editor has closed, nobody reads the output: a compiler that writes to the
  // closed pipe must not be killed for it. An ignored signal stays ignored across exec.
  process->setChildProcessModifier([] { std::signal(SIGPIPE, SIG_IGN); });
  QStringList arguments;
  for (std::size_t i = 1; i < plan->command.size(); ++i) arguments << fromLocal(plan->command[i]);
  process->setProgram(fromLocal(plan->command[0]));
  process->setArguments(arguments);
  QObject::connect(process, &QProcess::finished, &window,
                   [process, plan, &window, completed, completedTitle](int exitCode, QProcess::ExitStatus status) {
                     const std::string output = process->readAll().toStdString();
                     process->deleteLater();
                     const int code = status == QProcess::CrashExit ? -1 : exitCode;
                     const std::string outcome = compiler::buildOutcome(*plan, code, output);
                     std::vector<std::pair<QString, QString>> boxes;
                     if (!outcome.empty()) {
                       boxes.emplace_back(fromLocal(outcome), failedTitle());
                     } else {
                       boxes.emplace_back(completed, completedTitle);
                       if (const std::string packed = compiler::buildSuccess(*plan); !packed.empty())
                         boxes.emplace_back(fromLocal(packed), QCoreApplication::translate("Compiler", compiler::kExeTitle));
                     }
                     RunningBuilds::of(window).tell(std::move(boxes), window);
                   });
  process->start();
  if (!process->waitForStarted()) {
    const int error = startError(*process, plan->command[0]);
    process->deleteLater();
    messageBox(fromLocal(compiler::startFailure(*plan, error)), Buttons::Ok, failedTitle(), &window);
    return false;
  }
  return true;
}

}  // namespace

// Each build says it has completed once it has: a build that fails later says only that.
void WriteitWriteit::onTozcodeClicked() {
  checkFindingsFor(storycheck::BuildTarget::Z5);
  AdvtoInf(*this, 0, QCoreApplication::translate("Compiler", compiler::kZ5Message), QCoreApplication::translate("Compiler", compiler::kZ5Title));
}

void WriteitWriteit::onToexeClicked() {
  checkFindingsFor(storycheck::BuildTarget::Exe);
  AdvtoInf(*this, 1, QCoreApplication::translate("Compiler", compiler::kExeMessage), QCoreApplication::translate("Compiler", compiler::kExeTitle));
}

// The findings pane checks for the game last compiled.
void WriteitWriteit::checkFindingsFor(storycheck::BuildTarget target) {
  if (FindingsPane* findings = findingsPane()) findings->setTarget(target);
}

void WriteitWriteit::onGlulxClicked() {
  checkFindingsFor(storycheck::BuildTarget::Glulx);
  AdvtoInf(*this, 0, QCoreApplication::translate("Compiler", compiler::kGlulxMessage), QCoreApplication::translate("Compiler", compiler::kZ5Title),
           compiler::BuildTarget::Glulx);
}

// The menu's entries carry the indexes 2 (Z5) and 3 (EXE).
void WriteitWriteit::onCompmenuClicked(int index) {
  if (index == 2) onTozcodeClicked();
  if (index == 3) onToexeClicked();
}

}  // namespace scrivano
