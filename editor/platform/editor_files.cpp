// Numbered files over stdio with a read buffer of their own, so that a line's position is
// known without a system call per line.
#include "editor_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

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

// Bytes read ahead of the lines handed out. Not zeroed: only what was read is looked at.
struct EditorFiles::ReadBuffer {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  // Room for at least `wanted` bytes, keeping the first `keep`.
  void reserve(std::size_t wanted, std::size_t keep) {
    if (wanted <= size) return;
    auto grown = std::unique_ptr<char[]>(new char[wanted]);
    if (keep > 0) std::memcpy(grown.get(), bytes.get(), keep);
    bytes = std::move(grown);
    size = wanted;
  }
};

struct EditorFiles::OpenFile {
  std::FILE* file = nullptr;
  bool input = true;
  ReadBuffer buffer;
  std::size_t pos = 0;
  std::size_t end = 0;
  std::int64_t bufferStart = 0;  // file offset (0-based) of buffer.bytes[0]
  bool readError = false;

  ~OpenFile() {
    if (file) std::fclose(file);
  }
  const char* at(std::size_t offset) const { return buffer.bytes.get() + offset; }
  // Moves the unread bytes to the front, so that reading can go on behind them.
  void keepUnread() {
    if (pos == 0) return;
    std::memmove(buffer.bytes.get(), at(pos), end - pos);
    bufferStart += static_cast<std::int64_t>(pos);
    end -= pos;
    pos = 0;
  }
  // Reads more behind the unread bytes; the buffer grows when one line fills it. False
  // when nothing more could be read.
  bool fill() {
    keepUnread();
    if (end == buffer.size) buffer.reserve(buffer.size * 2, end);
    const std::size_t got = std::fread(buffer.bytes.get() + end, 1, buffer.size - end, file);
    end += got;
    return got > 0;
  }
  void noteReadError(int& error) {
    if (!std::ferror(file)) return;
    readError = true;
    error = errno ? errno : EIO;
  }
};

EditorFiles::EditorFiles() = default;
EditorFiles::~EditorFiles() { closeAll(); }

EditorFiles::OpenFile* EditorFiles::find(int number) const {
  if (last_ && lastNumber_ == number) return last_;
  const auto it = files_.find(number);
  if (it == files_.end()) return nullptr;
  lastNumber_ = number;
  last_ = it->second.get();
  return last_;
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
  // The buffer of a file read before, so that reading a large file again does not fault
  // in fresh memory.
  if (spareBuffer_) {
    open->buffer = std::move(*spareBuffer_);
    spareBuffer_.reset();
  }
  open->buffer.reserve(kBufferSize, 0);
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
  std::string_view view;
  const bool any = nextLine(number, view);
  line.assign(view);
  return any;
}

bool EditorFiles::nextLine(int number, std::string_view& line) {
  line = {};
  OpenFile* f = find(number);
  if (!f || !f->input) return false;
  std::size_t searched = 0;  // bytes after pos already known to hold no LF
  for (;;) {
    const char* start = f->at(f->pos);
    const std::size_t held = f->end - f->pos;
    if (const void* lf = std::memchr(start + searched, '\n', held - searched)) {
      auto len = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
      f->pos += len + 1;
      if (len > 0 && start[len - 1] == '\r') --len;
      line = std::string_view(start, len);
      return true;
    }
    searched = held;
    if (!f->fill()) break;
  }
  f->noteReadError(error_);
  // A last line without a line end.
  const std::size_t held = f->end - f->pos;
  if (held == 0) return false;
  line = std::string_view(f->at(f->pos), held);
  f->pos = f->end;
  return true;
}

bool EditorFiles::readRest(int number, std::string_view& bytes) {
  bytes = {};
  OpenFile* f = find(number);
  if (!f || !f->input) {
    error_ = EBADF;
    return false;
  }
  f->keepUnread();
  // Room for what the file's size says is left (and one byte more, to see its end in one
  // read), then on until the end if it grew meanwhile.
  struct stat info {};
  const long offset = std::ftell(f->file);
  if (offset >= 0 && ::fstat(::fileno(f->file), &info) == 0 && info.st_size > offset)
    f->buffer.reserve(f->end + static_cast<std::size_t>(info.st_size - offset) + 1, f->end);
  for (;;) {
    const std::size_t room = f->buffer.size - f->end;
    const std::size_t got = std::fread(f->buffer.bytes.get() + f->end, 1, room, f->file);
    f->end += got;
    if (got < room) break;
    f->buffer.reserve(f->buffer.size * 2, f->end);
  }
  f->noteReadError(error_);
  bytes = std::string_view(f->at(0), f->end);
  f->pos = f->end;
  return !f->readError;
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
  last_ = nullptr;
  if (!it->second->input && std::fflush(it->second->file) != 0) error_ = errno;
  if (it->second->input && (!spareBuffer_ || it->second->buffer.size > spareBuffer_->size))
    spareBuffer_ = std::make_unique<ReadBuffer>(std::move(it->second->buffer));
  files_.erase(it);
}

void EditorFiles::closeAll() {
  while (!files_.empty()) close(files_.begin()->first);
}

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)) {}
ReplacingFile::~ReplacingFile() = default;

namespace {

// 0 when the file may be replaced, or the errno that says why not.
int replaceable(const std::string& path) {
  if (const int e = injected(path, FileStep::Open)) return e;
  // rename() would replace a read-only file; the author protected it, so leave it be.
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) return EACCES;
  return 0;
}

}  // namespace

int putInPlaceOf(const std::string& from, const std::string& to) {
  if (const int e = replaceable(to)) return e;
  if (const int e = injected(to, FileStep::Commit)) return e;
  struct stat old {};
  if (::stat(to.c_str(), &old) == 0 && ::chmod(from.c_str(), old.st_mode & 07777) != 0) return errno;
  // The file replaced is freed when its last name and its last open descriptor are gone;
  // for a file of megabytes that takes milliseconds. Held open across the rename, it is
  // freed by closing it on a thread of its own, where the window does not wait for it.
  const int replaced = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
  const int error = ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  if (replaced >= 0) {
    try {
      std::thread([replaced] { ::close(replaced); }).detach();
    } catch (const std::system_error&) {
      ::close(replaced);  // no thread to be had: free it here
    }
  }
  return error;
}

bool ReplacingFile::open() {
  if (const int e = replaceable(path_)) {
    error_ = e;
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
