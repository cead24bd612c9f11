// Reading and writing the tests file, line by line, keeping every line as written.
#include "story_tests_file.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "line_file.h"
#include "text_codec.h"
#include "whole_file.h"

namespace storytests {

namespace {

// Turns the text of a tests file into tests and back, with the lines as the master copy. partsOf
// sorts one line into its kind and finds where its value stands; parseStoryTests runs through the
// lines with one test open at a time, hangs each expectation on the input before it, and gathers
// problems instead of stopping at the first. Edits such as renameParagraphs and putTest change
// file.lines and then call reparse, because the tests hold line numbers that an edit can shift.
// testsText and writeStoryTests write the lines, not the tests, so comments and unknown lines
// survive.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

struct KindWord {
  std::string_view word;
  std::optional<Expectation::Kind> kind;  // nullopt: "test"
};
// Words stand in lower case with single blanks, the form partsOf brings a line's word to before
// comparing.
constexpr KindWord kKinds[] = {
    {"test", std::nullopt},
    {"paragraph", Expectation::Kind::Paragraph},
    {"carrying", Expectation::Kind::Carrying},
    {"not carrying", Expectation::Kind::NotCarrying},
    {"ends", Expectation::Kind::Ends},
    {"shows", Expectation::Kind::Shows},
};

// One line taken apart: what kind it is and where its value stands in it.
struct LineParts {
  enum class What { Blank, Comment, Input, Test, Expect, Unknown } what = What::Blank;
  Expectation::Kind kind = Expectation::Kind::Paragraph;
  // Offsets instead of a copy of the value let renameParagraphs replace it in place; a line
  // without a value keeps 0 and 0, which gives an empty string.
  std::size_t valueBegin = 0, valueEnd = 0;  // in the line
};

// The first character that is not blank decides before any colon is looked for, so "> say: hello"
// is an input. A line such as "  Not   Carrying : lamp" has its word brought to "not carrying" and
// its value range set around "lamp".
LineParts partsOf(std::string_view line) {
  LineParts parts;
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  if (i == line.size()) return parts;
  // Trims the rest of the line by moving both ends: for "> go north " the scan starts at 1 and
  // leaves 2 to 10, "go north". With nothing but blanks left, both ends meet and the value is
  // empty.
  const auto setValue = [&](std::size_t from) {
    std::size_t b = from, e = line.size();
    while (b < e && isBlank(line[b])) ++b;
    while (e > b && isBlank(line[e - 1])) --e;
    parts.valueBegin = b;
    parts.valueEnd = e;
  };
  if (line[i] == '#') {
    parts.what = LineParts::What::Comment;
    return parts;
  }
  if (line[i] == '>') {
    parts.what = LineParts::What::Input;
    setValue(i + 1);
    return parts;
  }
  const std::size_t colon = line.find(':', i);
  if (colon != std::string_view::npos) {
    // The word before the colon, with single blanks between its parts, in any case.
    std::string word;
    for (std::size_t k = i; k < colon; ++k) {
      const char c = line[k];
      if (isBlank(c)) {
        if (!word.empty() && word.back() != ' ') word += ' ';
      } else {
        word += adv::lowerChar(c);
      }
    }
    if (!word.empty() && word.back() == ' ') word.pop_back();
    for (const KindWord& k : kKinds) {
      if (word != k.word) continue;
      parts.what = k.kind ? LineParts::What::Expect : LineParts::What::Test;
      if (k.kind) parts.kind = *k.kind;
      setValue(colon + 1);
      return parts;
    }
  }
  parts.what = LineParts::What::Unknown;
  return parts;
}

std::string quoted(std::string_view cp1252) { return "\"" + adv::cp1252ToUtf8(cp1252) + "\""; }

// An expectation's value as written: in double quotes it is taken as it stands between
// them, so that a name beginning or ending with a blank (or with a quote) can be named.
std::string valueOf(std::string_view written) {
  if (written.size() >= 2 && written.front() == '"' && written.back() == '"') written = written.substr(1, written.size() - 2);
  return std::string(written);
}

}  // namespace

// The reverse of valueOf: quotes go around an empty value, and where reading would otherwise drop
// blanks at an end or the value's own quotes. A value that is itself "x" in quotes is written
// ""x"", and valueOf takes off one pair.
std::string writtenValue(std::string_view value) {
  const bool inQuotes = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  const bool plain = !value.empty() && !isBlank(value.front()) && !isBlank(value.back()) && !inQuotes;
  return plain ? std::string(value) : "\"" + std::string(value) + "\"";
}

std::string testsPathFor(std::string_view storyPath) {
  std::string path(storyPath);
  // The ending is matched in any case, so "Cave.ADV" gives "Cave.tests"; "cave.txt" keeps its
  // ending and gives "cave.txt.tests".
  if (path.size() > 4 && adv::toLower(std::string_view(path).substr(path.size() - 4)) == ".adv") path.resize(path.size() - 4);
  return path + ".tests";
}

std::string_view kindWord(Expectation::Kind kind) {
  for (const KindWord& k : kKinds)
    if (k.kind == kind) return k.word;
  return "";
}

// Rebuilds the tests from the edited lines. The lines are moved out and put back as they were, so
// the parse cannot alter them, and its problems are dropped. A line must hold no line feed, or it
// would be split and the line numbers would no longer fit file.lines.
void reparse(TestsFile& file) {
  std::vector<std::string> lines = std::move(file.lines);
  std::string bytes;
  for (const std::string& l : lines) (bytes += l) += '\n';
  TestsRead read = parseStoryTests(bytes, "");
  file.tests = std::move(read.file.tests);
  file.lines = std::move(lines);
}

TestsRead parseStoryTests(std::string_view bytes, std::string_view fileName) {
  TestsRead read;
  read.exists = true;
  TestsFile& file = read.file;
  // Lines end at LF; a CR before it belongs to the line end.
  for (std::size_t pos = 0; pos < bytes.size();) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    file.lines.emplace_back(line);
    pos = end + 1;
  }

  std::optional<StoryTest> current;
  bool currentDamaged = false;
  const auto problem = [&](std::size_t line, const std::string& message) {
    read.problems.push_back(std::string(fileName) + ":" + std::to_string(line) + ": " + message);
  };
  // Closes the open test, if there is one: a damaged test is counted, a whole one is stored. A
  // test without inputs becomes damaged here, since this is known once its lines are over.
  const auto finish = [&] {
    if (!current) return;
    if (!currentDamaged && current->inputs.empty()) {
      problem(current->line, "test " + quoted(current->name) + " has no inputs (\"> \" lines)");
      currentDamaged = true;
    }
    if (currentDamaged) {
      ++read.damagedTests;
    } else {
      file.tests.push_back(std::move(*current));
    }
    current.reset();
  };
  std::vector<std::pair<std::string, std::size_t>> names;  // every test's name and line, damaged ones too
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const std::size_t n = i + 1;
    const std::string_view line = file.lines[i];
    const LineParts parts = partsOf(line);
    const std::string value(line.substr(parts.valueBegin, parts.valueEnd - parts.valueBegin));
    switch (parts.what) {
      case LineParts::What::Blank:
      case LineParts::What::Comment:
        continue;
      case LineParts::What::Test: {
        // The previous test must be stored first, as emplace() would discard it.
        finish();
        current.emplace();
        current->name = value;
        current->line = n;
        current->lastLine = n;
        currentDamaged = false;
        if (value.empty()) {
          problem(n, "a test needs a name after \"test:\"");
          currentDamaged = true;
        }
        for (const auto& [name, at] : names) {
          if (name != value || value.empty()) continue;
          problem(n, "a second test named " + quoted(value) + " (the first is at line " + std::to_string(at) + ")");
          currentDamaged = true;
          break;
        }
        names.emplace_back(value, n);
        continue;
      }
      case LineParts::What::Unknown:
        problem(n, "a line of no known kind: " + quoted(trimmed(line)) +
                       " (a line is \"test:\", \"> \" and an input, \"paragraph:\", \"carrying:\", \"not carrying:\", "
                       "\"ends:\", \"shows:\", a \"#\" comment or blank)");
        if (current) currentDamaged = true;
        continue;
      case LineParts::What::Input:
      case LineParts::What::Expect:
        break;
    }
    if (!current) {
      problem(n, std::string(parts.what == LineParts::What::Input ? "an input" : "an expectation") +
                     " before the first \"test:\" line");
      continue;
    }
    // Blank lines and comments do not move lastLine, so those after a test's last input or
    // expectation stay outside it when putTest replaces the test.
    current->lastLine = n;
    if (parts.what == LineParts::What::Input) {
      // Quotes are not taken off here as they are for expectations: they are part of what is
      // typed.
      current->inputs.push_back(TestInput{value, n, {}});
      continue;
    }
    Expectation e{parts.kind, valueOf(value), n};
    if (e.value.empty()) {
      problem(n, "\"" + std::string(kindWord(parts.kind)) + ":\" needs " +
                     (parts.kind == Expectation::Kind::Paragraph ? "a paragraph's name"
                      : parts.kind == Expectation::Kind::Shows   ? "the text that must appear"
                      : parts.kind == Expectation::Kind::Ends    ? "\"won\" or \"lost\""
                                                                 : "an object's name"));
      currentDamaged = true;
      continue;
    }
    if (parts.kind == Expectation::Kind::Ends) {
      e.value = adv::toLower(e.value);
      if (e.value != "won" && e.value != "lost") {
        problem(n, "\"ends:\" is followed by \"won\" or \"lost\", not " + quoted(value));
        currentDamaged = true;
        continue;
      }
    }
    (current->inputs.empty() ? current->atStart : current->inputs.back().expect).push_back(std::move(e));
  }
  finish();
  return read;
}

TestsRead readStoryTests(const std::string& path) {
  std::string bytes;
  if (!adv::readWholeFile(path, bytes)) {
    // Copied at once, because later library calls may change errno.
    const int error = errno;
    TestsRead read;
    if (error == ENOENT) return read;
    read.exists = true;
    read.problems.push_back(path + ": cannot be read (" + std::strerror(error) + ")");
    return read;
  }
  return parseStoryTests(bytes, path);
}

std::string testsText(const TestsFile& file) {
  std::string text;
  for (const std::string& line : file.lines) (text += line) += "\r\n";
  return text;
}

std::string writeStoryTests(const std::string& path, const TestsFile& file) {
  adv::AtomicLineWriter out(path);
  if (out.open()) out.write(testsText(file));
  if (!out.commit()) return path + ": cannot be written (" + std::strerror(out.error()) + ")";
  return "";
}

std::string testLine(std::string_view name) { return "test: " + std::string(name); }
std::string inputLine(std::string_view typed) { return "> " + std::string(typed); }
std::string expectationLine(Expectation::Kind kind, std::string_view value) {
  return "  " + std::string(kindWord(kind)) + ": " + writtenValue(value);
}

std::size_t renameParagraph(TestsFile& file, std::string_view from, std::string_view to) {
  return renameParagraphs(file, {{std::string(from), std::string(to)}});
}

std::size_t renameParagraphs(TestsFile& file, const std::vector<std::pair<std::string, std::string>>& renames) {
  std::size_t changed = 0;
  // An empty name is none (a line without one stays as the author left it), and a name
  // with a line break cannot stand in a line.
  const auto writable = [](const std::string& name) {
    return !name.empty() && name.find_first_of("\r\n") == std::string::npos;
  };
  for (std::string& line : file.lines) {
    const LineParts parts = partsOf(line);
    if (parts.what != LineParts::What::Expect || parts.kind != Expectation::Kind::Paragraph) continue;
    const std::string value = valueOf(std::string_view(line).substr(parts.valueBegin, parts.valueEnd - parts.valueBegin));
    // At most one rename applies to a line, so names can be swapped: with A to B and B to A, a
    // line naming A becomes B and is not turned back.
    for (const auto& [from, to] : renames) {
      if (value != from || !writable(from) || !writable(to)) continue;
      line.replace(parts.valueBegin, parts.valueEnd - parts.valueBegin, writtenValue(to));
      ++changed;
      break;
    }
  }
  if (changed > 0) reparse(file);
  return changed;
}

bool putTest(TestsFile& file, std::string_view name, const std::vector<std::string>& testLines) {
  for (const StoryTest& t : file.tests) {
    if (t.name != name) continue;
    const auto first = file.lines.begin() + static_cast<std::ptrdiff_t>(t.line - 1);
    const auto last = file.lines.begin() + static_cast<std::ptrdiff_t>(t.lastLine);
    file.lines.insert(file.lines.erase(first, last), testLines.begin(), testLines.end());
    // reparse replaces file.tests, so t and the loop over it must not be used afterwards.
    reparse(file);
    return true;
  }
  // A blank line parts the new test from what stands before it, unless the file is empty or
  // already ends in one.
  if (!file.lines.empty() && !trimmed(file.lines.back()).empty()) file.lines.emplace_back();
  file.lines.insert(file.lines.end(), testLines.begin(), testLines.end());
  reparse(file);
  return false;
}

}  // namespace storytests
