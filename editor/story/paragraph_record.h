// One paragraph as plain data: a record's lines read into the fields the window shows, and
// those fields written back as the record's lines. Everything is Windows-1252 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scrivano {

struct OptionRow {
  std::string text;
  std::string target;     // empty when the line had no second "+"
  std::string condition;  // "[Optional]" when the line has no "~"
};

struct LinkRow {
  std::string object;  // in capitals
  std::string target;
};

struct ParagraphRecord {
  std::string text;  // the running text, CR LF between the author's text paragraphs
  std::vector<std::string> pickups;  // in capitals
  std::vector<std::string> drops;
  int flag = 0;  // the game-flag choice: 0 none, 1 "#win", 2 "#die", 3 "#ret", 4 "#div"
  std::string divert;
  std::vector<OptionRow> options;  // every option line, also those beyond the window's rows
  std::vector<LinkRow> links;
  int textLines = 0;  // the text lines read (for the window's counters)
  bool operator==(const ParagraphRecord&) const = default;
};

// The flag-line keywords by choice; index 0 is empty.
inline constexpr const char* kFlagWords[5] = {"", "#win", "#die", "#ret", "#div"};
inline constexpr const char* kOptionalCondition = "[Optional]";

// Where the record whose content begins at `from` ends: the first line from there that
// begins with "*" or "%", or an end line ("#" with "end" after it); the end of `bytes` when
// none does. `from` is where a line begins.
std::size_t recordEnd(std::string_view bytes, std::size_t from);

// The content lines of a record (the bytes after its header up to recordEnd), read as the
// window loads a record: object names and conditions in capitals, continuation lines
// joined to the text with a space, empty lines skipped, a link line without a second ":"
// ignored.
ParagraphRecord parseRecord(std::string_view content);

// The record of paragraph `name` as a store writes it, each line ended by CR LF: the header,
// the text lines, the pick-up and drop lines, then the flag line or the options and the
// links. A paragraph without content has no record: the result is empty.
std::string recordBytes(std::string_view name, const ParagraphRecord& record);

// The same without the header: the content lines only.
std::string contentBytes(const ParagraphRecord& record);

}  // namespace scrivano
