// Numbered files over stdio with a read buffer of their own, so that a line's position is
// known without a system call per line.
#include "editor_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "line_file.h"

namespace scrivano {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

FileFault& fault() {
  static FileFault instance;
  return instance;
}

int injected(const std::string& path, FileStep step) { return fault() ? fault()(path, step) : 0; }

}  // namespace

void setFileFault(FileFault f) { fault() = std::move(f); }

bool isInUseError(int error) {
  return error == EACCES || error == EPERM || error == EBUSY || error == ETXTBSY;
}

struct EditorFiles::OpenFile {
  std::FILE* file = nullptr;
  bool input = true;
  std::vector<char> buffer;
  std::size_t pos = 0;
  std::size_t end = 0;
  std::int64_t bufferStart = 0;  // file offset (0-based) of buffer[0]
  bool readError = false;

  ~OpenFile() {
    if (file) std::fclose(file);
  }
  bool fill() {
    bufferStart += static_cast<std::int64_t>(end);
    pos = 0;
    end = std::fread(buffer.data(), 1, buffer.size(), file);
    return end > 0;
  }
};

EditorFiles::EditorFiles() = default;
EditorFiles::~EditorFiles() { closeAll(); }

EditorFiles::OpenFile* EditorFiles::find(int number) const {
  const auto it = files_.find(number);
  return it == files_.end() ? nullptr : it->second.get();
}

bool EditorFiles::openInput(int number, const std::string& path) {
  close(number);
  if (const int e = injected(path, FileStep::Open)) {
    error_ = e;
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error_ = errno;
    return false;
  }
  auto open = std::make_unique<OpenFile>();
  open->file = file;
  open->buffer.resize(kBufferSize);
  files_[number] = std::move(open);
  return true;
}

bool EditorFiles::openAppend(int number, const std::string& path) {
  close(number);
  if (const int e = injected(path, FileStep::Open)) {
    error_ = e;
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    error_ = errno;
    return false;
  }
  std::FILE* file = ::fdopen(fd, "r+b");
  if (!file) {
    error_ = errno;
    ::close(fd);
    return false;
  }
  if (std::fseek(file, 0, SEEK_END) != 0) {
    error_ = errno;
    std::fclose(file);
    return false;
  }
  auto open = std::make_unique<OpenFile>();
  open->file = file;
  open->input = false;
  files_[number] = std::move(open);
  return true;
}

bool EditorFiles::readLine(int number, std::string& line) {
  line.clear();
  OpenFile* f = find(number);
  if (!f || !f->input) return false;
  bool any = false;
  for (;;) {
    if (f->pos == f->end && !f->fill()) break;
    any = true;
    const char* start = f->buffer.data() + f->pos;
    const void* lf = std::memchr(start, '\n', f->end - f->pos);
    if (lf) {
      const auto len = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
      line.append(start, len);
      f->pos += len + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    line.append(start, f->end - f->pos);
    f->pos = f->end;
  }
  if (std::ferror(f->file)) {
    f->readError = true;
    error_ = errno ? errno : EIO;
  }
  return any;
}

bool EditorFiles::write(int number, std::string_view bytes) {
  OpenFile* f = find(number);
  if (!f || f->input) {
    error_ = EBADF;
    return false;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), f->file) != bytes.size()) {
    error_ = errno ? errno : EIO;
    return false;
  }
  return true;
}

bool EditorFiles::writeLine(int number, std::string_view line) { return write(number, line) && write(number, "\r\n"); }

std::int64_t EditorFiles::position(int number) const {
  const OpenFile* f = find(number);
  if (!f) return 0;
  if (f->input) return f->bufferStart + static_cast<std::int64_t>(f->pos) + 1;
  return static_cast<std::int64_t>(std::ftell(f->file)) + 1;
}

bool EditorFiles::seek(int number, std::int64_t position) {
  OpenFile* f = find(number);
  if (!f || position < 1) {
    error_ = EINVAL;
    return false;
  }
  if (std::fseek(f->file, static_cast<long>(position - 1), SEEK_SET) != 0) {
    error_ = errno;
    return false;
  }
  if (f->input) {
    f->bufferStart = position - 1;
    f->pos = f->end = 0;
  }
  return true;
}

bool EditorFiles::readFailed(int number) const {
  const OpenFile* f = find(number);
  return f && f->readError;
}

bool EditorFiles::isOpen(int number) const { return find(number) != nullptr; }

void EditorFiles::close(int number) {
  const auto it = files_.find(number);
  if (it == files_.end()) return;
  if (!it->second->input && std::fflush(it->second->file) != 0) error_ = errno;
  files_.erase(it);
}

void EditorFiles::closeAll() {
  while (!files_.empty()) close(files_.begin()->first);
}

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)) {}
ReplacingFile::~ReplacingFile() = default;

bool ReplacingFile::open() {
  if (const int e = injected(path_, FileStep::Open)) {
    error_ = e;
    return false;
  }
  // rename() would replace a read-only file; the author protected it, so leave it be.
  if (::access(path_.c_str(), F_OK) == 0 && ::access(path_.c_str(), W_OK) != 0) {
    error_ = EACCES;
    return false;
  }
  writer_ = std::make_unique<adv::AtomicLineWriter>(path_);
  if (!writer_->open()) {
    error_ = writer_->error();
    return false;
  }
  return true;
}

void ReplacingFile::write(std::string_view bytes) {
  if (writer_) writer_->write(bytes);
}

void ReplacingFile::writeLine(std::string_view line) {
  if (writer_) writer_->writeLine(line);
}

bool ReplacingFile::commit() {
  if (!writer_) {
    if (!error_) error_ = EBADF;
    return false;
  }
  if (const int e = injected(path_, FileStep::Commit)) {
    error_ = e;
    writer_.reset();  // removes the temporary file; the old file stays as it was
    return false;
  }
  if (!writer_->commit()) {
    error_ = writer_->error();
    return false;
  }
  return true;
}

}  // namespace scrivano
