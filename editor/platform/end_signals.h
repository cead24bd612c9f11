// SIGTERM and SIGHUP (a plain kill, the end of the desktop session) turned into a Qt signal:
// the handler only writes the signal's number to a pipe, and a socket notifier reads it in
// the event loop, where the editor may do what it must.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace scrivano {

class EndSignals : public QObject {
  Q_OBJECT
 public:
  // Catches the signals from now on, for as long as it lives; one at a time.
  explicit EndSignals(QObject* parent = nullptr);
  ~EndSignals() override;  // the signals' default actions back
  bool installed() const { return notifier_ != nullptr; }

 signals:
  void ended(int signal);

 private:
  void readPipe();
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace scrivano
