// What the fuzz targets share: a scratch directory to play in, splitting an input into
// its parts, and feeding typed lines to a scripted console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend.h"
#include "scripted_frontend.h"

namespace fuzz {

// The raw input as text.
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at its first `count - 1` NUL bytes; missing parts are empty.
inline std::vector<std::string_view> splitParts(std::string_view input, std::size_t count) {
  std::vector<std::string_view> parts;
  for (std::size_t i = 1; i < count; ++i) {
    const std::size_t nul = input.find('\0');
    if (nul == std::string_view::npos) break;
    parts.push_back(input.substr(0, nul));
    input.remove_prefix(nul + 1);
  }
  parts.push_back(input);
  parts.resize(count);
  return parts;
}

// The lines of a script (separated by LF), at most `limit` of them.
inline std::vector<std::string_view> scriptLines(std::string_view script, std::size_t limit) {
  std::vector<std::string_view> lines;
  while (!script.empty() && lines.size() < limit) {
    const std::size_t lf = script.find('\n');
    lines.push_back(script.substr(0, lf));
    script.remove_prefix(lf == std::string_view::npos ? script.size() : lf + 1);
  }
  return lines;
}

// Line mode, as pagelot runs on pipes: each read takes the next line of the script;
// key waits return at once.
class LineScript : public pagelot::Frontend {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  bool lineMode() const override { return true; }
  std::optional<pagelot::Key> readKey() override { return std::nullopt; }
  bool keyWaiting() override { return false; }
  std::optional<std::string> readLine() override {
    if (next_ >= lines_.size()) return std::nullopt;
    return lines_[next_++];
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Bytes as key presses: LF is Enter, BS Backspace, ESC Escape, 0x01 the left arrow,
// 0x02 some other extended key, every other byte a character. At most `limit` keys.
inline void pressKeys(pagelot::ScriptedFrontend& keys, std::string_view bytes, std::size_t limit) {
  using pagelot::Key;
  for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
    switch (bytes[i]) {
      case '\n': keys.press(Key::Enter); break;
      case '\b': keys.press(Key::Backspace); break;
      case '\x1b': keys.press(Key::Escape); break;
      case '\x01': keys.press(Key::Left); break;
      case '\x02': keys.press(Key::Other); break;
      default: keys.type(bytes.substr(i, 1)); break;
    }
  }
}

// A typed line kept inside the scratch directory: the file-name prompt opens whatever
// is named, so "/" becomes "_".
inline std::string confined(std::string_view line) {
  std::string typed(line);
  for (char& c : typed) c = c == '/' ? '_' : c;
  return typed;
}

// A private directory, made once per process and made the current directory, emptied
// before every input so that one input's files cannot change what the next one does.
class ScratchDir {
 public:
  static ScratchDir& enter() {
    static ScratchDir dir;
    return dir;
  }
  void clear() {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
  }
  void write(const std::string& name, std::string_view bytes) {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kitfuzz.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

}  // namespace fuzz
