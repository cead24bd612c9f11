// Reading and writing the numbers file. A file that cannot be read as a whole list of
// numbers is damage to report, never a reason to number afresh: the author decides.
#include "numbers_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <map>

#include "line_scan.h"
#include "text_codec.h"

namespace print {

namespace {

std::string quotedName(const std::string& name) { return "\"" + adv::cp1252ToUtf8(name) + "\""; }

}  // namespace

std::string numbersPathFor(const std::string& storyPath) {
  const std::size_t slash = storyPath.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  if (storyPath.size() >= nameStart + 5) {
    const std::string ext = adv::toLower(storyPath.substr(storyPath.size() - 4));
    if (ext == ".adv") return storyPath.substr(0, storyPath.size() - 4) + ".numbers";
  }
  return storyPath + ".numbers";
}

NumbersFileRead parseNumbers(const std::string& bytes) {
  NumbersFileRead read;
  read.exists = true;
  if (bytes.empty()) {
    read.damage.push_back("the file is empty");
    return read;
  }
  if (bytes.back() != '\n' && bytes.back() != '\r') read.damage.push_back("the last line has no line end: the file may be cut short");
  std::map<int, std::size_t> lineOfNumber;
  std::map<std::string, std::size_t> lineOfName;
  adv::LineCursor lines(bytes);
  for (std::string_view view; lines.next(view);) {
    const std::size_t lineNo = lines.number();
    const std::string line(view);
    if (line.empty()) continue;
    const std::string at = std::to_string(lineNo) + ": ";
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 0 || digits > 6 || digits >= line.size() || line[digits] != ' ') {
      read.damage.push_back(at + "not a section number, a blank and a paragraph name");
      continue;
    }
    const int number = std::stoi(line.substr(0, digits));
    if (number < 1) {
      read.damage.push_back(at + "section number 0");
      continue;
    }
    NumberEntry entry{number, line.substr(digits + 1)};
    if (const auto it = lineOfNumber.find(number); it != lineOfNumber.end()) {
      read.damage.push_back(at + "section " + std::to_string(number) + " is given twice (also on line " +
                            std::to_string(it->second) + ")");
      continue;
    }
    if (const auto it = lineOfName.find(entry.name); it != lineOfName.end()) {
      read.damage.push_back(at + "paragraph " + quotedName(entry.name) + " is numbered twice (also on line " +
                            std::to_string(it->second) + ")");
      continue;
    }
    lineOfNumber[number] = lineNo;
    lineOfName[entry.name] = lineNo;
    read.entries.push_back(std::move(entry));
  }
  if (read.entries.empty() && read.damage.empty()) read.damage.push_back("the file holds no numbers");
  return read;
}

NumbersFileRead readNumbersFile(const std::string& path) {
  NumbersFileRead read;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return read;
    read.exists = true;
    read.damage.push_back(std::string("cannot be read (") + std::strerror(errno) + ")");
    return read;
  }
  std::string bytes;
  struct stat st {};
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    error = EISDIR;
  } else {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error = errno;
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  if (error != 0) {
    read.exists = true;
    read.damage.push_back(std::string("cannot be read (") + std::strerror(error) + ")");
    return read;
  }
  return parseNumbers(bytes);
}

std::string formatNumbers(std::vector<NumberEntry> entries) {
  std::sort(entries.begin(), entries.end(), [](const NumberEntry& a, const NumberEntry& b) { return a.number < b.number; });
  std::string out;
  for (const NumberEntry& e : entries) out += std::to_string(e.number) + " " + e.name + "\r\n";
  return out;
}

}  // namespace print
