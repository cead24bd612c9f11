// Splices over the working file's bytes, the record search and the renaming of targets.
#include "story/story_bytes.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "story/paragraph_record.h"

namespace scrivano {

namespace {

// Where the first line that begins with `start` begins, from `from` (where a line begins)
// and before `until`; kNowhere when none. The search goes from one hit of the first
// character to the next, which is rare enough (a header's "*", an end line's "#") to leave
// the line ends unread.
std::size_t lineBeginning(std::string_view bytes, std::string_view start, std::size_t from, std::size_t until) {
  while (from < until) {
    const void* hit = std::memchr(bytes.data() + from, start[0], until - from);
    if (!hit) return kNowhere;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data());
    if ((at == 0 || bytes[at - 1] == '\n') && bytes.substr(at).starts_with(start)) return at;
    from = at + 1;
  }
  return kNowhere;
}

// Where the first line equal to `line` begins (its line end LF, CR LF or the file's end).
std::size_t lineEqual(std::string_view bytes, std::string_view line, std::size_t until) {
  for (std::size_t from = 0;;) {
    const std::size_t at = lineBeginning(bytes, line, from, until);
    if (at == kNowhere) return at;
    const std::string_view after = bytes.substr(at + line.size());
    if (after.empty() || after.starts_with('\n') || after.starts_with("\r\n")) return at;
    from = at + 1;
  }
}

// Walks the splices over the source, copying what lies between them: `fromOld` says
// whether the source is the file before the splices.
bool walk(std::string_view source, const Splices& splices, bool fromOld, std::string& out) {
  std::string result;
  std::size_t size = source.size();
  for (const Splice& s : splices) size += fromOld ? s.inserted.size() - s.removed.size() : s.removed.size() - s.inserted.size();
  result.reserve(size);
  std::size_t copied = 0;  // in the source
  // In the file after the splices, each one stands moved by what the earlier ones changed.
  std::ptrdiff_t shift = 0;
  for (const Splice& s : splices) {
    const std::string& here = fromOld ? s.removed : s.inserted;
    const std::string& there = fromOld ? s.inserted : s.removed;
    const auto at = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(s.at) + shift);
    if (at < copied || at > source.size() || source.substr(at, here.size()) != here) return false;
    result.append(source.substr(copied, at - copied));
    result.append(there);
    copied = at + here.size();
    if (!fromOld) shift += static_cast<std::ptrdiff_t>(s.inserted.size()) - static_cast<std::ptrdiff_t>(s.removed.size());
  }
  result.append(source.substr(copied));
  out = std::move(result);
  return true;
}

// The target of an option or link line: from after the first mark at the second character
// or later up to the first "~" after it. {kNowhere, 0} when the line has none.
std::pair<std::size_t, std::size_t> targetOf(std::string_view line) {
  const std::size_t mark = line.find(line[0], 1);
  if (mark == std::string_view::npos) return {kNowhere, 0};
  const std::size_t from = mark + 1;
  const std::size_t tilde = line.find('~', from);
  return {from, (tilde == std::string_view::npos ? line.size() : tilde) - from};
}

}  // namespace

bool applySplices(std::string_view before, const Splices& splices, std::string& out) {
  return walk(before, splices, true, out);
}

bool revertSplices(std::string_view after, const Splices& splices, std::string& out) {
  return walk(after, splices, false, out);
}

std::string_view lineAt(std::string_view bytes, std::size_t at, std::size_t& next) {
  const std::size_t lf = bytes.find('\n', at);
  if (lf == std::string_view::npos) {
    next = bytes.size();
    return bytes.substr(at);
  }
  next = lf + 1;
  std::size_t end = lf;
  if (end > at && bytes[end - 1] == '\r') --end;
  return bytes.substr(at, end - at);
}

std::size_t endLineAt(std::string_view bytes) { return lineBeginning(bytes, "#end", 0, bytes.size()); }

std::string_view startLine(std::string_view bytes) {
  std::size_t next = 0;
  return bytes.empty() ? std::string_view() : lineAt(bytes, 0, next);
}

std::size_t afterStartLine(std::string_view bytes) {
  std::size_t next = 0;
  if (!bytes.empty()) lineAt(bytes, 0, next);
  return next;
}

RecordSpan findRecord(std::string_view bytes, std::string_view name) {
  std::string header = "* ";
  header.append(name);
  const std::size_t end = endLineAt(bytes);
  const std::size_t at = lineEqual(bytes, header, end == kNowhere ? bytes.size() : end);
  if (at == kNowhere) return {};
  RecordSpan span;
  span.header = at;
  lineAt(bytes, at, span.content);
  span.end = recordEnd(bytes, span.content);
  span.name = bytes.substr(at + 2, name.size());
  return span;
}

bool hasContentLines(std::string_view content) {
  for (std::size_t at = 0; at < content.size();) {
    std::size_t next = 0;
    const std::string_view line = lineAt(content, at, next);
    if (!line.empty() && line != "\r") return true;
    at = next;
  }
  return false;
}

std::vector<RecordSpan> recordsOf(std::string_view bytes) {
  std::vector<RecordSpan> out;
  const std::size_t end = endLineAt(bytes);
  const std::size_t until = end == kNowhere ? bytes.size() : end;
  for (std::size_t at = lineBeginning(bytes, "*", afterStartLine(bytes), until); at != kNowhere;) {
    RecordSpan span;
    span.header = at;
    const std::string_view line = lineAt(bytes, at, span.content);
    span.name = line.substr(std::min<std::size_t>(2, line.size()));
    span.end = std::min(recordEnd(bytes, span.content), until);
    out.push_back(span);
    at = lineBeginning(bytes, "*", span.end, until);
  }
  return out;
}

namespace {

// The rename splices of the record lines in [from, until); `changed` is set when any
// line changes.
void renameLines(std::string_view bytes, std::size_t from, std::size_t until,
                 const std::map<std::string, std::string>& names, Splices& out, bool& changed) {
  const auto renamed = [&](std::string_view name) -> const std::string* {
    const auto it = names.find(std::string(name));
    return it == names.end() ? nullptr : &it->second;
  };
  const auto splice = [&](std::size_t at, std::string_view old, const std::string& now) {
    out.push_back({at, std::string(old), now});
    changed = true;
  };
  for (std::size_t at = from; at < until;) {
    std::size_t next = 0;
    const std::string_view line = lineAt(bytes, at, next);
    if (line.starts_with("* ")) {
      if (const std::string* now = renamed(line.substr(2))) splice(at + 2, line.substr(2), *now);
    } else if (line.starts_with('+') || line.starts_with(':')) {
      const auto [target, length] = targetOf(line);
      if (target != kNowhere)
        if (const std::string* now = renamed(line.substr(target, length))) splice(at + target, line.substr(target, length), *now);
    } else if (line.starts_with("#div")) {
      if (const std::string* now = renamed(line.substr(4))) splice(at + 4, line.substr(4), *now);
    }
    at = next;
  }
}

}  // namespace

Splices renameSplices(std::string_view bytes, const std::map<std::string, std::string>& names,
                      std::vector<std::string>* touched) {
  Splices out;
  const std::string_view start = startLine(bytes);
  if (start.starts_with("#start")) {
    const auto it = names.find(std::string(start.substr(6)));
    if (it != names.end()) out.push_back({6, std::string(start.substr(6)), it->second});
  }
  for (const RecordSpan& span : recordsOf(bytes)) {
    bool changed = false;
    renameLines(bytes, span.header, span.end, names, out, changed);
    if (changed && touched) touched->emplace_back(span.name);
  }
  return out;
}

std::string renamedRecord(std::string_view record, const std::map<std::string, std::string>& names) {
  Splices splices;
  bool changed = false;
  renameLines(record, 0, record.size(), names, splices, changed);
  std::string out;
  if (!changed || !applySplices(record, splices, out)) return std::string(record);
  return out;
}

LoadedNames namesOf(std::string_view bytes) {
  LoadedNames out;
  std::unordered_map<std::string_view, std::size_t> seen;
  seen.reserve(bytes.size() / 64);
  const auto name = [&](std::string_view n) -> std::size_t {
    if (n.empty() || n == "(none)") return kNowhere;
    const auto [it, added] = seen.try_emplace(n, out.names.size());
    if (added) {
      out.names.push_back(n);
      out.written.push_back(false);
    }
    return it->second;
  };
  std::size_t record = kNowhere;  // the header whose content is being read
  for (std::size_t at = afterStartLine(bytes); at < bytes.size();) {
    std::size_t next = 0;
    const std::string_view line = lineAt(bytes, at, next);
    at = next;
    if (line.empty()) continue;
    const char first = line[0];
    if (first == '*') {
      record = name(line.substr(std::min<std::size_t>(2, line.size())));
      continue;
    }
    if (first == '%' || (first == '#' && line.substr(1, 3) == "end")) {
      record = kNowhere;
    } else if (record != kNowhere && line != "\r") {
      out.written[record] = true;
    }
    if (first == '+' || first == ':') {
      const auto [from, length] = targetOf(line);
      if (from != kNowhere) name(line.substr(from, length));
    } else if (line.starts_with("#div")) {
      name(line.substr(4));
    } else if (line.starts_with("#end") && line.size() > 4) {
      out.title = line.substr(4);
      out.hasTitle = true;
    }
  }
  return out;
}

bool normalizeSplices(Splices& splices) {
  std::stable_sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.at < b.at; });
  Splices joined;
  for (Splice& s : splices) {
    if (!joined.empty()) {
      Splice& last = joined.back();
      const std::size_t lastEnd = last.at + last.removed.size();
      if (s.at < lastEnd) return false;
      if (s.at == lastEnd) {
        last.removed += s.removed;
        last.inserted += s.inserted;
        continue;
      }
    }
    joined.push_back(std::move(s));
  }
  splices = std::move(joined);
  return true;
}

}  // namespace scrivano
