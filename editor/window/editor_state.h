// The editor's state variables: one set per main window.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "story/working_files.h"

namespace scrivano {

inline const QString kNoTarget = QStringLiteral("(none)");
inline const QString kOptional = QStringLiteral("[Optional]");
inline const QString kNewGameTitle = QStringLiteral("NewGame");

struct EditorState {
  QString FILENAME;  // full path of the open story file
  QString SETUPPAR;  // the paragraph the fields show; empty when none
  std::int16_t Compiledflag = 0;  // -1: changed since the last save
  std::int16_t FIELDFLAG = 0;  // -1 while SetUpFields fills the window
  QString startnum;  // starting paragraph read while a story is loaded
  std::int32_t flagone = 0;  // story file length at load; -1 for the 14-byte empty story
  QString grunt;  // name completed by typing in the selector, waiting for Timer1
  // (0) old record, -1 if none; (1) new record; (2) just after its header; (3) just after it.
  std::array<std::int64_t, 4> recpos{};
  // (0) last link row filled, (1) last option row filled, (2) text lines read minus one.
  std::array<std::int16_t, 3> fieldcount{-1, -1, -1};
  std::array<QString, 2> listmark;  // ">" pick-up, "<" drop
  std::array<QString, 5> flagword;  // "", "#win", "#die", "#ret", "#div"
};

// Holds the change handlers off while the window is filled by the program itself.
class FillingWindow {
 public:
  explicit FillingWindow(std::int16_t& flag) : flag_(flag), before_(flag) { flag_ = -1; }
  ~FillingWindow() { flag_ = before_; }
  FillingWindow(const FillingWindow&) = delete;
  FillingWindow& operator=(const FillingWindow&) = delete;

 private:
  std::int16_t& flag_;
  std::int16_t before_;
};

// Collects the name edits made while it lives into `log`, for the step being made.
template <typename Edits>
class NameLogging {
 public:
  NameLogging(Edits*& current, Edits& log) : current_(current), before_(current) { current_ = &log; }
  ~NameLogging() { current_ = before_; }
  NameLogging(const NameLogging&) = delete;
  NameLogging& operator=(const NameLogging&) = delete;

 private:
  Edits*& current_;
  Edits* before_;
};

}  // namespace scrivano
