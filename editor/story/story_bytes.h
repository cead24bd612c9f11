// The working file's bytes: where its start line, records and end line stand, and changes
// to them as splices, which can be applied and taken back exactly.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace scrivano {

inline constexpr std::size_t kNowhere = std::string_view::npos;

// Bytes [at, at + removed.size()) of a file replaced by `inserted`.
struct Splice {
  std::size_t at = 0;
  std::string removed;
  std::string inserted;
};

// The splices of one change, sorted by place and not overlapping, all placed in the file as
// it was before the change.
using Splices = std::vector<Splice>;

// The file after the splices; false (out untouched) when a splice does not find the bytes it
// removes where it expects them, which means the file is not the one the change was made on.
bool applySplices(std::string_view before, const Splices& splices, std::string& out);
// The file before the splices, from the file after them; false as above.
bool revertSplices(std::string_view after, const Splices& splices, std::string& out);

// A record as it stands in the file: its header line's beginning, where its content begins
// (after the header's line end), where it ends, and its name.
struct RecordSpan {
  std::size_t header = kNowhere;
  std::size_t content = kNowhere;
  std::size_t end = kNowhere;
  std::string_view name;
  bool found() const { return header != kNowhere; }
};

// The line at `at` without its line end, and where the next line begins.
std::string_view lineAt(std::string_view bytes, std::size_t at, std::size_t& next);

// Where the first end line ("#end" first) begins; kNowhere when there is none.
std::size_t endLineAt(std::string_view bytes);
// The start line: the first line, without its line end.
std::string_view startLine(std::string_view bytes);
// Where the first line after the start line begins.
std::size_t afterStartLine(std::string_view bytes);

// The record of `name` as the record search finds it: the first header line equal to "* "
// + name that no end line stands before.
RecordSpan findRecord(std::string_view bytes, std::string_view name);

// Does a record's content (the bytes after its header) hold a line that readers take for
// content, one neither empty nor a lone CR?
bool hasContentLines(std::string_view content);

// Every record header before the first end line, in file order.
std::vector<RecordSpan> recordsOf(std::string_view bytes);

// The splices that rename paragraphs (old name to new, all at once): record headers, the
// targets of option lines (up to a "~"), of link lines (up to a "~") and of diverts, and
// the start line, everywhere before the first end line. `touched` gets the headers'
// (old) names of the records that change.
Splices renameSplices(std::string_view bytes, const std::map<std::string, std::string>& names,
                      std::vector<std::string>* touched = nullptr);

// The story's clean copy as the copy-out writes it: the start line `start`, every live line
// (no erased record, no "#end" or "#def" line), the end line `end`; each with CR LF.
std::string cleanStory(std::string_view held, std::string_view start, std::string_view end);

// The names a story load registers, each once, in the order it meets them: record headers
// and the targets of options, usable objects and diverts; and whether each has a record
// with content. `title` is the text of the last end line that has one.
struct LoadedNames {
  std::vector<std::string_view> names;
  std::vector<bool> written;
  std::string_view title;
  bool hasTitle = false;
};
LoadedNames namesOf(std::string_view bytes);

// A single record's bytes with its header and targets renamed as renameSplices does.
std::string renamedRecord(std::string_view record, const std::map<std::string, std::string>& names);

// Sorts the splices and joins those of one place; false when two of them overlap.
bool normalizeSplices(Splices& splices);

}  // namespace scrivano
