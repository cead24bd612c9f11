// The session draft's file form: keyed lines, then the two records, each after its length
// in bytes, so that no record line can be taken for a key.
#include "platform/session_draft.h"

#include <charconv>

#include "story/story_bytes.h"

namespace scrivano {

namespace {

constexpr std::string_view kMagic = "#draft";

// Reads the line at `at` that begins with `key` and a blank; false when it does not.
bool keyed(std::string_view bytes, std::size_t& at, std::string_view key, std::string& value) {
  if (at >= bytes.size()) return false;
  std::size_t next = 0;
  const std::string_view line = lineAt(bytes, at, next);
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') return false;
  value = std::string(line.substr(key.size() + 1));
  at = next;
  return true;
}

bool counted(std::string_view bytes, std::size_t& at, std::string_view key, std::string& value) {
  std::string length;
  if (!keyed(bytes, at, key, length)) return false;
  std::size_t n = 0;
  const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), n);
  if (error != std::errc() || end != length.data() + length.size() || n > bytes.size() - at) return false;
  value = std::string(bytes.substr(at, n));
  at += n;
  return true;
}

}  // namespace

std::string draftBytes(const SessionDraft& d) {
  std::string out(kMagic);
  out += "\r\nstory " + d.story + "\r\nshown " + d.shown + "\r\nstart " + d.start + "\r\ntitle " + d.title +
         "\r\nkept " + d.kept + "\r\n";
  out += "base " + std::to_string(d.base.size()) + "\r\n" + d.base;
  out += "record " + std::to_string(d.record.size()) + "\r\n" + d.record;
  out += "#end\r\n";
  return out;
}

bool parseDraft(std::string_view bytes, SessionDraft& d) {
  std::size_t at = 0;
  std::size_t next = 0;
  if (lineAt(bytes, 0, next) != kMagic) return false;
  at = next;
  SessionDraft out;
  if (!keyed(bytes, at, "story", out.story) || !keyed(bytes, at, "shown", out.shown) ||
      !keyed(bytes, at, "start", out.start) || !keyed(bytes, at, "title", out.title) ||
      !keyed(bytes, at, "kept", out.kept) || !counted(bytes, at, "base", out.base) ||
      !counted(bytes, at, "record", out.record))
    return false;
  // The last line says the file was written to its end.
  if (bytes.substr(at) != "#end\r\n") return false;
  d = std::move(out);
  return true;
}

std::string mergeDraft(std::string_view cleanWorking, const SessionDraft& d) {
  Splices splices;
  const std::string_view oldStart = startLine(cleanWorking);
  const std::string start = "#start" + d.start;
  if (oldStart != start) splices.push_back({0, std::string(oldStart), start});
  if (!d.shown.empty()) {
    const RecordSpan span = findRecord(cleanWorking, d.shown);
    const std::string_view held =
        span.found() ? cleanWorking.substr(span.header, span.end - span.header) : std::string_view();
    if (held == d.base && d.base != d.record) {
      std::size_t at = span.found() ? span.header : endLineAt(cleanWorking);
      if (at == kNowhere) at = cleanWorking.size();
      splices.push_back({at, std::string(held), d.record});
    }
  }
  const std::size_t end = endLineAt(cleanWorking);
  if (end != kNowhere) {
    std::size_t next = 0;
    const std::string_view oldEnd = lineAt(cleanWorking, end, next);
    if (oldEnd != "#end" + d.title) splices.push_back({end, std::string(oldEnd), "#end" + d.title});
  }
  std::string out;
  if (!normalizeSplices(splices) || !applySplices(cleanWorking, splices, out)) return std::string(cleanWorking);
  return out;
}

}  // namespace scrivano
