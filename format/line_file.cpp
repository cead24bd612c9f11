// Buffered line reading and whole-file replacement for CR LF text files.
#include "line_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace adv {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

LineReader::LineReader(std::FILE* file) : file_(file), buffer_(kBufferSize) {}

bool LineReader::fill() {
  if (!file_) return false;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  pos_ = 0;
  return end_ > 0;
}

bool LineReader::next(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    if (pos_ == end_ && !fill()) break;
    any = true;
    const char* start = buffer_.data() + pos_;
    const void* lf = std::memchr(start, '\n', end_ - pos_);
    if (lf) {
      const auto len = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
      line.append(start, len);
      pos_ += len + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    line.append(start, end_ - pos_);
    pos_ = end_;
  }
  return any;
}

bool readAllLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  LineReader reader(file);
  std::string line;
  while (reader.next(line)) lines.push_back(line);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

AtomicLineWriter::AtomicLineWriter(std::string path) : path_(std::move(path)) {}

AtomicLineWriter::~AtomicLineWriter() {
  if (file_) std::fclose(file_);
  if (!committed_ && !tempPath_.empty()) ::unlink(tempPath_.c_str());
}

bool AtomicLineWriter::open() {
  std::string pattern = path_ + ".tmp-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error_ = errno;
    return false;
  }
  tempPath_ = pattern;
  // The new file keeps the old one's permissions (mkstemp makes it owner-only).
  struct stat old {};
  const mode_t mode = ::stat(path_.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~currentUmask());
  ::fchmod(fd, mode);
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    error_ = errno;
    ::close(fd);
    return false;
  }
  return true;
}

mode_t AtomicLineWriter::currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

void AtomicLineWriter::write(std::string_view bytes) {
  if (!file_ || error_) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) error_ = errno ? errno : EIO;
}

void AtomicLineWriter::writeLine(std::string_view line) {
  write(line);
  write("\r\n");
}

bool AtomicLineWriter::commit() {
  if (!file_) {
    if (!error_) error_ = EBADF;
    return false;
  }
  if (!error_ && std::fflush(file_) != 0) error_ = errno;
  if (!error_ && ::fsync(::fileno(file_)) != 0) error_ = errno;
  if (std::fclose(file_) != 0 && !error_) error_ = errno;
  file_ = nullptr;
  if (error_) return false;
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
    error_ = errno;
    return false;
  }
  committed_ = true;
  return true;
}

bool writeAllLines(const std::string& path, const std::vector<std::string>& lines, int* error) {
  AtomicLineWriter writer(path);
  bool ok = writer.open();
  if (ok) {
    for (const auto& line : lines) writer.writeLine(line);
    ok = writer.commit();
  }
  if (error) *error = writer.error();
  return ok;
}

}  // namespace adv
