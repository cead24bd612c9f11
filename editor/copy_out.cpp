// CompileIt, the copy-out routine: a clean copy of the working file, written whole before
// anything is replaced.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <cstring>
#include <utility>

#include "main_window.h"
#include "platform/editor_files.h"
#include "platform/list_ops.h"
#include "platform/message_box.h"
#include "platform/story_text.h"

namespace scrivano {

namespace {

// The line that begins at `from` (without its line end: LF, or CR LF) and where the next
// one begins, as EditorFiles reads lines.
struct LineAt {
  std::string_view text;
  std::string_view withEnd;  // the bytes as they stand, line end included
};
LineAt lineAt(std::string_view bytes, std::size_t from) {
  const std::string_view rest = bytes.substr(from);
  const std::size_t lf = rest.find('\n');
  if (lf == std::string_view::npos) return {rest, rest};
  std::size_t length = lf;
  if (length > 0 && rest[length - 1] == '\r') --length;
  return {rest.substr(0, length), rest.substr(0, lf + 1)};
}

void appendLine(std::string& out, const LineAt& line) {
  out.append(line.text);
  out.append("\r\n");
}

// The buffer the copy is built in, taken over from the previous copy-out so that its
// memory is already there (a fresh one faults in a page every 4 KiB), and handed back at
// the end. A copy-out started while another waits for an answer gets a fresh one.
class CopyBuffer {
 public:
  CopyBuffer() : bytes(std::exchange(spare(), std::string())) { bytes.clear(); }
  ~CopyBuffer() {
    if (bytes.capacity() > spare().capacity()) spare() = std::move(bytes);
  }
  CopyBuffer(const CopyBuffer&) = delete;
  CopyBuffer& operator=(const CopyBuffer&) = delete;
  std::string bytes;

 private:
  static std::string& spare() {
    static std::string instance;
    return instance;
  }
};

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

bool WriteitWriteit::CompileIt(const QString& makefile) {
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

    // The working file is read whole, once, and the copy made from it in memory; it is
    // never longer than the working file and its new end line.
    std::string_view held;
    if (!files_.readRest(1, held)) {
      const int error = files_.error();
      if (copyOutFailed(kWorkingFile, error, true)) continue;
      return false;
    }
    CopyBuffer copy;
    std::string& content = copy.bytes;
    content.reserve(held.size() + 1024);
    bool skip = false;
    std::size_t at = 0;
    // The old start line is replaced by the window's starting paragraph.
    if (at < held.size()) {
      const LineAt first = lineAt(held, at);
      skip = first.text.starts_with('%');
      at += first.withEnd.size();
    }
    content.append("#start" + storyText(comboText(c_.Starting)) + "\r\n");
    // Lines that are copied as they stand (kept, and ending in CR LF already) are appended
    // a run at a time.
    std::size_t run = at;
    while (at < held.size()) {
      const LineAt line = lineAt(held, at);
      const std::size_t next = at + line.withEnd.size();
      if (line.text.starts_with('*')) skip = false;
      const bool erased = line.text.starts_with('%');
      const bool kept = !skip && !erased && !line.text.starts_with("#end") && !line.text.starts_with("#def");
      if (!kept || !line.withEnd.ends_with("\r\n")) {
        content.append(held.substr(run, at - run));
        if (kept) appendLine(content, line);
        run = next;
      }
      if (erased) skip = true;
      at = next;
    }
    content.append(held.substr(run, at - run));
    bool titleFits = true;
    const QString title = c_.Text1->text();
    content.append("#end" + toStory(title, &titleFits) + "\r\n");
    // After a store the working file is usually clean already: then it stays as it is.
    const bool workingIsClean = content == held;
    files_.closeAll();  // the bytes read are gone from here on
    if (!titleFits) {
      // Shown once: the field then holds what the file holds.
      const QString stored = storyForm(title);
      c_.Text1->setText(stored);
      messageBox(QStringLiteral("The game title '%1' holds characters that a story file cannot hold (it uses the "
                                "Windows-1252 character set); it is stored as '%2'.")
                     .arg(title, stored),
                 Buttons::Ok, kProgramName, this);
    }

    out.write(content);
    if (!out.commit()) {
      s_.Compiledflag = before;
      if (copyOutFailed(target, out.error(), false)) continue;
      return false;
    }
    if (target == kWorkingFile || workingIsClean) return true;
    if (target == kScratchFile) {
      // The scratch copy is deleted right after: rather than copied, it becomes the working
      // file. It is complete and synced by now, so the working file is replaced only by
      // its whole new content, as a copy would replace it.
      const int error = putInPlaceOf(target, kWorkingFile);
      if (error == 0) return true;
      s_.Compiledflag = before;
      if (copyOutFailed(kWorkingFile, error, false)) continue;
      return false;
    }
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
