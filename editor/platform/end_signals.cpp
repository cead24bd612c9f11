// The self-pipe behind EndSignals: in the handler, only write(2), which is safe there.
#include "platform/end_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace scrivano {

namespace {

int endPipe[2] = {-1, -1};
constexpr int kCaught[] = {SIGTERM, SIGHUP};

void onEndSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t n = ::write(endPipe[1], &number, 1);
  errno = saved;
}

void setAction(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kCaught) ::sigaction(signal, &action, nullptr);
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
  if (endPipe[0] >= 0 || ::pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::readPipe);
  setAction(onEndSignal);
}

EndSignals::~EndSignals() {
  if (!notifier_) return;
  setAction(SIG_DFL);
  delete notifier_;
  ::close(endPipe[0]);
  ::close(endPipe[1]);
  endPipe[0] = endPipe[1] = -1;
}

void EndSignals::readPipe() {
  unsigned char number = 0;
  if (::read(endPipe[0], &number, 1) != 1) return;
  emit ended(number);
}

}  // namespace scrivano
