// ListFiles: the names in the current directory that match a "*" pattern, four 18-column
// entries to a line, then the free bytes of the directory's file system.
#include <sys/statvfs.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "console.h"
#include "text_codec.h"

namespace pagelot {

namespace {

constexpr int kFileNotFound = 53;

struct Entry {
  std::string name;  // Windows-1252, as shown
  bool directory = false;
};

// "*" stands for any run of characters; everything else matches itself, letters without
// regard to case (both sides come upper-cased).
bool matches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t starAt = std::string_view::npos, resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<Entry> matchingEntries(std::string_view pattern) {
  const std::string wanted = adv::toUpper(pattern);
  std::vector<Entry> entries;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = adv::utf8ToCp1252(it->path().filename().string());
    if (!matches(wanted, adv::toUpper(name))) continue;
    std::error_code statError;
    entries.push_back({std::move(name), it->is_directory(statError)});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const std::string ua = adv::toUpper(a.name), ub = adv::toUpper(b.name);
    return ua != ub ? ua < ub : a.name < b.name;
  });
  return entries;
}

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Name padded to 8, then "." and the extension padded to 3 (or 4 blanks), then the
// directory mark or 6 blanks. A dot that begins or ends the name starts no extension.
std::string entryText(const Entry& entry) {
  const std::size_t dot = entry.name.rfind('.');
  std::string text;
  if (dot != std::string::npos && dot > 0 && dot + 1 < entry.name.size())
    text = padded(entry.name.substr(0, dot), 8) + "." + padded(entry.name.substr(dot + 1), 3);
  else
    text = padded(entry.name, 8) + "    ";
  return text + (entry.directory ? "<DIR> " : "      ");
}

unsigned long long freeBytes() {
  struct statvfs info {};
  if (statvfs(".", &info) != 0) return 0;
  return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
}

}  // namespace

int Console::ListFiles(std::string_view pattern) {
  printLine();
  const std::vector<Entry> entries = matchingEntries(pattern);
  if (entries.empty()) return kFileNotFound;
  for (const Entry& entry : entries) {
    if (column() >= 63) printLine();
    print(entryText(entry));
  }
  printLine();
  printLine(" " + std::to_string(freeBytes()) + " Bytes free");
  return 0;
}

}  // namespace pagelot
