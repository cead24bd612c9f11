// CompileIt, the copy-out routine: a clean copy of the working file, written whole before
// anything is replaced.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "main_window.h"
#include "platform/editor_files.h"
#include "platform/list_ops.h"
#include "platform/message_box.h"
#include "platform/story_text.h"

namespace scrivano {

namespace {

void appendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

// Does the file hold exactly these bytes?
bool sameBytes(const char* path, const std::string& bytes) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  std::string held(bytes.size() + 1, '\0');
  const std::size_t got = std::fread(held.data(), 1, held.size(), file);
  std::fclose(file);
  return got == bytes.size() && std::memcmp(held.data(), bytes.data(), got) == 0;
}

}  // namespace

bool WriteitWriteit::copyOutFailed(const std::string& path, int error, bool reading) {
  files_.closeAll();
  if (isInUseError(error)) {
    return messageBox(QStringLiteral("File in use - please close any copies of the game running before compiling."),
                      Buttons::RetryCancel, QStringLiteral("Compilation Error"), this) == Answer::Retry;
  }
  messageBox(QStringLiteral("The file \"%1\" could not be %2: %3.")
                 .arg(QFile::decodeName(path.c_str()), reading ? QStringLiteral("read") : QStringLiteral("written"),
                      QString::fromLocal8Bit(std::strerror(error))),
             Buttons::Ok, QStringLiteral("Compilation Error"), this);
  return false;
}

bool WriteitWriteit::CompileIt(const QString& makefile, std::int64_t storedFrom, std::int64_t replacedAt) {
  const std::string target = QFile::encodeName(makefile).toStdString();
  for (;;) {
    files_.closeAll();
    const std::int16_t before = s_.Compiledflag;
    if (!files_.openInput(1, kWorkingFile)) {
      if (copyOutFailed(kWorkingFile, files_.error(), true)) continue;
      return false;
    }
    ReplacingFile out(target);
    if (!out.open()) {
      if (copyOutFailed(target, out.error(), false)) continue;
      return false;
    }
    s_.Compiledflag = -1;

    std::string content;
    std::error_code sizeUnknown;
    // The clean copy is never longer than the working file and its new end line.
    const std::uintmax_t workingSize = std::filesystem::file_size(kWorkingFile, sizeUnknown);
    if (!sizeUnknown) content.reserve(static_cast<std::size_t>(workingSize) + 1024);
    std::string line;
    bool skip = false;
    bool ended = false;  // past the first end line
    // The old start line is replaced by the window's starting paragraph.
    if (files_.readLine(1, line) && (line.starts_with('%') || replacedAt == 1)) skip = true;
    appendLine(content, "#start" + storyText(comboText(c_.Starting)));
    for (;;) {
      const std::int64_t at = files_.position(1);
      if (!files_.readLine(1, line)) break;
      if (ended && storedFrom > 0 && at < storedFrom) continue;
      if (line.starts_with('*')) skip = false;
      const bool erased = line.starts_with('%') || at == replacedAt;
      if (!skip && !erased && !line.starts_with("#end") && !line.starts_with("#def")) appendLine(content, line);
      if (erased) skip = true;
      if (line.starts_with("#end")) ended = true;
    }
    bool titleFits = true;
    const QString title = c_.Text1->text();
    appendLine(content, "#end" + toStory(title, &titleFits));
    if (!titleFits) {
      // Shown once: the field then holds what the file holds.
      const QString stored = storyForm(title);
      c_.Text1->setText(stored);
      messageBox(QStringLiteral("The game title '%1' holds characters that a story file cannot hold (it uses the "
                                "Windows-1252 character set); it is stored as '%2'.")
                     .arg(title, stored),
                 Buttons::Ok, kProgramName, this);
    }
    if (files_.readFailed(1)) {
      const int error = files_.error();
      if (copyOutFailed(kWorkingFile, error, true)) continue;
      return false;
    }
    files_.closeAll();

    out.write(content);
    if (!out.commit()) {
      s_.Compiledflag = before;
      if (copyOutFailed(target, out.error(), false)) continue;
      return false;
    }
    if (target == kWorkingFile) return true;
    // After a store the working file is usually clean already: then it stays as it is.
    if (sameBytes(kWorkingFile, content)) return true;
    ReplacingFile working(kWorkingFile);
    bool ok = working.open();
    if (ok) {
      working.write(content);
      ok = working.commit();
    }
    if (!ok) {
      s_.Compiledflag = before;
      if (copyOutFailed(kWorkingFile, working.error(), false)) continue;
      return false;
    }
    return true;
  }
}

}  // namespace scrivano
