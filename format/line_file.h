// Line-by-line reading and writing of CR LF text files, for the editor and the compiler.
// The interpreter has a story reader of its own with the console's line rule.
#pragma once

#include <cstdio>
#include <sys/types.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace adv {

// Reads lines through a buffer. A line ends at LF; a CR just before that LF belongs to
// the line end. A lone CR anywhere else stays in the line. A last line without a line
// end is returned as it is.
class LineReader {
 public:
  explicit LineReader(std::FILE* file);  // not owned
  // False once nothing is left.
  bool next(std::string& line);

 private:
  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool fill();
};

// Every line of a file, or false when it cannot be opened or read.
bool readAllLines(const std::string& path, std::vector<std::string>& lines);

// Writes a file whole, then puts it in place of the old one: the lines go to a
// temporary file beside the target, which is flushed, synced and renamed over the
// target by commit(). Until commit() succeeds the old file is untouched; a writer
// destroyed without commit() removes its temporary file.
class AtomicLineWriter {
 public:
  explicit AtomicLineWriter(std::string path);
  ~AtomicLineWriter();
  AtomicLineWriter(const AtomicLineWriter&) = delete;
  AtomicLineWriter& operator=(const AtomicLineWriter&) = delete;

  bool open();                       // false (errno set) when the temporary file cannot be made
  void writeLine(std::string_view line);  // the line and CR LF
  void write(std::string_view bytes);     // bytes as they are
  bool commit();                     // false (errno set) when any step failed
  int error() const { return error_; }  // errno of the first failure, 0 if none

 private:
  std::string path_;
  std::string tempPath_;
  std::FILE* file_ = nullptr;
  int error_ = 0;
  bool committed_ = false;
  static mode_t currentUmask();
};

// Writes the lines with CR LF, replacing the file only once the new content is complete.
bool writeAllLines(const std::string& path, const std::vector<std::string>& lines, int* error = nullptr);

}  // namespace adv
