// The editor's numbered open files (1-based byte positions, as every editor routine counts
// them), whole-file replacement, and the seam through which tests make file steps fail.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace adv {
class AtomicLineWriter;
}

namespace scrivano {

// A file step that a test may make fail: the fault function returns the errno to fail
// with, or 0 to let the step run.
enum class FileStep { Open, Commit };
using FileFault = std::function<int(const std::string& path, FileStep step)>;
void setFileFault(FileFault fault);

// The errors that mean a file is in use or may not be replaced.
bool isInUseError(int error);

class EditorFiles {
 public:
  EditorFiles();
  ~EditorFiles();
  EditorFiles(const EditorFiles&) = delete;
  EditorFiles& operator=(const EditorFiles&) = delete;

  // Opens for reading from the first byte.
  bool openInput(int number, const std::string& path);
  // Opens for writing (creating the file if needed) with the write position at the end;
  // seek() moves it back to overwrite bytes in place.
  bool openAppend(int number, const std::string& path);

  // The next line without its line end (LF, or CR LF); false at the end of the file.
  bool readLine(int number, std::string& line);
  // The same line without a copy: the view holds until the next read, seek or close.
  bool nextLine(int number, std::string_view& line);
  // Everything from the read position to the end of the file, in one piece; the view holds
  // until the next read, seek or close. False when reading failed (readFailed() tells so).
  bool readRest(int number, std::string_view& bytes);
  bool write(int number, std::string_view bytes);
  bool writeLine(int number, std::string_view line);  // line and CR LF

  // The position of the next byte read or written; the first byte is 1. 0 when not open.
  std::int64_t position(int number) const;
  bool seek(int number, std::int64_t position);

  // True once reading the file failed (rather than reaching its end).
  bool readFailed(int number) const;
  bool isOpen(int number) const;
  void close(int number);
  void closeAll();
  int error() const { return error_; }  // errno of the last failure

 private:
  struct ReadBuffer;
  struct OpenFile;
  std::map<int, std::unique_ptr<OpenFile>> files_;
  // The largest read buffer of a closed file, for the next file read: the working file is
  // read whole at every store, and fresh memory of its size costs more than the reading.
  std::unique_ptr<ReadBuffer> spareBuffer_;
  int error_ = 0;
  // The file last looked up: line loops ask for the same one at every line.
  mutable int lastNumber_ = 0;
  mutable OpenFile* last_ = nullptr;
  OpenFile* find(int number) const;
};

// A file written whole and then put in place of the old one (over adv::AtomicLineWriter).
// An existing file that may not be written counts as one that cannot be replaced (EACCES).
class ReplacingFile {
 public:
  explicit ReplacingFile(std::string path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  bool open();
  void write(std::string_view bytes);
  void writeLine(std::string_view line);
  bool commit();
  int error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::unique_ptr<adv::AtomicLineWriter> writer_;
  int error_ = 0;
};

// Puts the finished file `from` in place of `to` (a rename, so `from` is gone after), with
// the checks and faults of a ReplacingFile of `to`; `to` keeps its permissions. 0, or the
// errno of the failure, which leaves both files as they were.
int putInPlaceOf(const std::string& from, const std::string& to);

}  // namespace scrivano
