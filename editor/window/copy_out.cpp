// CompileIt, the copy-out routine: a clean copy of the working file, written whole before
// anything is replaced.
#include <QCoreApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <cstring>
#include <utility>

#include "window/main_window.h"
#include "platform/editor_files.h"
#include "platform/list_ops.h"
#include "message_box.h"
#include "platform/story_text.h"
#include "story/story_bytes.h"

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

// Does every line of `bytes` end in CR LF, the last one too? Looked at 16 bytes at a time.
bool everyLineEndsInCrLf(std::string_view bytes) {
  if (bytes.empty()) return true;
  if (bytes[0] == '\n' || !bytes.ends_with("\r\n")) return false;
  using Bytes16 = unsigned char __attribute__((vector_size(16)));
  Bytes16 bare{};  // a byte set where a LF follows anything but a CR
  std::size_t i = 1;
  for (; i + 16 <= bytes.size(); i += 16) {
    Bytes16 here;
    Bytes16 before;
    std::memcpy(&here, bytes.data() + i, 16);
    std::memcpy(&before, bytes.data() + i - 1, 16);
    bare |= reinterpret_cast<Bytes16>((here == '\n') & (before != '\r'));
  }
  for (; i < bytes.size(); ++i)
    if (bytes[i] == '\n' && bytes[i - 1] != '\r') return false;
  for (int k = 0; k < 16; ++k)
    if (bare[k]) return false;
  return true;
}

// Where the first line after `from` that begins with `mark` begins; the end of `bytes` when
// there is none. `from` is where a line begins.
std::size_t nextLineBeginningWith(std::string_view bytes, char mark, std::size_t from) {
  for (std::size_t at = from;;) {
    const void* hit = std::memchr(bytes.data() + at, mark, bytes.size() - at);
    if (!hit) return bytes.size();
    at = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data());
    if (at == from || bytes[at - 1] == '\n') return at;
    ++at;
  }
}

constexpr std::size_t kNone = std::string_view::npos;

// Where the first line from `from` on that begins with `prefix` begins; kNone when none does.
std::size_t findLineBeginningWith(std::string_view bytes, std::string_view prefix, std::size_t from) {
  for (std::size_t at = from; at < bytes.size();) {
    at = nextLineBeginningWith(bytes, prefix.front(), at);
    if (at == bytes.size()) return kNone;
    if (bytes.substr(at).starts_with(prefix)) return at;
    const std::size_t lf = bytes.find('\n', at);
    if (lf == kNone) return kNone;
    at = lf + 1;
  }
  return kNone;
}

// Appends the live lines of the working file from `at` (where a line begins) on: every
// line but the erased ones ("%", and the line at `replaced`, which counts as erased) and
// those after them up to the next header ("*"), and but the end and default lines ("#end",
// "#def"); each with CR LF.
void appendLiveLines(std::string_view held, std::size_t at, bool skip, std::size_t replaced, std::string& content) {
  if (!everyLineEndsInCrLf(held.substr(at))) {
    // Line by line; lines that are copied as they stand are appended a run at a time.
    std::size_t run = at;
    while (at < held.size()) {
      const LineAt line = lineAt(held, at);
      const std::size_t next = at + line.withEnd.size();
      if (line.text.starts_with('*')) skip = false;
      const bool erased = line.text.starts_with('%') || at == replaced;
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
    return;
  }
  // Every line is copied as it stands or left out, so only the lines that begin with one
  // of the marks need to be found: the copy goes from one to the next.
  // The next erased line: one marked "%", or the replaced record's header.
  const auto nextErasedFrom = [&](std::size_t from) {
    const std::size_t marked = nextLineBeginningWith(held, '%', from);
    return replaced != kNone && replaced >= from ? std::min(marked, replaced) : marked;
  };
  std::size_t nextErased = nextErasedFrom(at);
  std::size_t nextHash = nextLineBeginningWith(held, '#', at);
  while (at < held.size()) {
    if (skip) {
      at = nextLineBeginningWith(held, '*', at);
      skip = false;
      continue;
    }
    if (nextErased < at) nextErased = nextErasedFrom(at);
    if (nextHash < at) nextHash = nextLineBeginningWith(held, '#', at);
    const std::size_t mark = std::min(nextErased, nextHash);
    if (mark == held.size()) {
      content.append(held.substr(at));
      return;
    }
    const LineAt line = lineAt(held, mark);
    const std::size_t next = mark + line.withEnd.size();
    if (mark == nextHash && !line.text.starts_with("#end") && !line.text.starts_with("#def")) {
      content.append(held.substr(at, next - at));  // a "#" line that is kept
      at = next;
      continue;
    }
    content.append(held.substr(at, mark - at));
    skip = mark == nextErased;
    at = next;
  }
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

std::string cleanStory(std::string_view held, std::string_view start, std::string_view end) {
  std::string content;
  content.reserve(held.size() + start.size() + end.size() + 4);
  content.append(start);
  content.append("\r\n");
  if (!held.empty()) {
    const LineAt first = lineAt(held, 0);
    appendLiveLines(held, first.withEnd.size(), first.text.starts_with('%'), kNone, content);
  }
  content.append(end);
  content.append("\r\n");
  return content;
}

bool WriteitWriteit::copyOutFailed(const std::string& path, int error, bool reading) {
  files_.closeAll();
  if (isInUseError(error)) {
    return messageBox(QCoreApplication::translate("Messages", "File in use - please close any copies of the game running before compiling."),
                      Buttons::RetryCancel, QCoreApplication::translate("Messages", "Compilation Error"), this) == Answer::Retry;
  }
  messageBox((reading ? QCoreApplication::translate("Messages", "The file \"%1\" could not be read: %2.")
                      : QCoreApplication::translate("Messages", "The file \"%1\" could not be written: %2."))
                 .arg(QFile::decodeName(path.c_str()), QString::fromLocal8Bit(std::strerror(error))),
             Buttons::Ok, QCoreApplication::translate("Messages", "Compilation Error"), this);
  return false;
}

bool WriteitWriteit::CompileIt(const QString& makefile, std::int64_t storedFrom, std::int64_t replacedAt) {
  const std::string target = QFile::encodeName(makefile).toStdString();
  for (;;) {
    files_.closeAll();
    const std::string title = storedTitle();  // before any file is open: it may ask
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
    // Positions count from 1; here offsets count from 0.
    const std::size_t replaced = replacedAt > 0 ? static_cast<std::size_t>(replacedAt - 1) : kNone;
    bool skip = false;
    std::size_t at = 0;
    // The old start line is replaced by the window's starting paragraph.
    if (at < held.size()) {
      const LineAt first = lineAt(held, at);
      skip = first.text.starts_with('%') || replaced == 0;
      at += first.withEnd.size();
    }
    content.append("#start" + storyText(comboText(c_.Starting)) + "\r\n");
    // Between the first end line and the record being stored stands only what a store that
    // was cut short left behind: it is dropped. The record being stored begins with its
    // header, so what is copied from there needs no state from before.
    const std::size_t storedAt = storedFrom > 0 ? static_cast<std::size_t>(storedFrom - 1) : kNone;
    const std::size_t firstEnd = storedAt == kNone ? kNone : findLineBeginningWith(held, "#end", at);
    if (firstEnd != kNone && storedAt > firstEnd && storedAt <= held.size()) {
      appendLiveLines(held.substr(0, firstEnd), at, skip, replaced, content);
      appendLiveLines(held, storedAt, false, replaced, content);
    } else {
      appendLiveLines(held, at, skip, replaced, content);
    }
    content.append("#end" + title + "\r\n");
    // After a store the working file is usually clean already: then it stays as it is.
    const bool workingIsClean = content == held;
    files_.closeAll();  // the bytes read are gone from here on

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
