// QMessageBox behind messageBox(), or the answerer a test installed.
#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace scrivano {

namespace {

MessageAnswerer& answerer() {
  static MessageAnswerer instance;
  return instance;
}

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
  }
  return QMessageBox::Ok;
}

Answer fromStandard(int button, Buttons buttons) {
  switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
  }
}

}  // namespace

namespace {
int shownBoxes = 0;
}  // namespace

int messageBoxesShown() { return shownBoxes; }

Answer messageBox(const QString& text, Buttons buttons, const QString& title, QWidget* parent) {
  ++shownBoxes;
  if (answerer()) return answerer()({text, buttons, title});
  QMessageBox box(buttons == Buttons::Ok ? QMessageBox::Information : QMessageBox::Warning, title, text,
                  standardButtons(buttons), parent ? parent : QApplication::activeWindow());
  if (buttons == Buttons::OkCancel || buttons == Buttons::RetryCancel) box.setEscapeButton(QMessageBox::Cancel);
  if (buttons == Buttons::YesNo) {
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
  }
  return fromStandard(box.exec(), buttons);
}

void setMessageAnswerer(MessageAnswerer a) { answerer() = std::move(a); }

}  // namespace scrivano
