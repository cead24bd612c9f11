// Reading and writing the story's word list.
#include "story_dictionary.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "line_file.h"
#include "line_scan.h"
#include "text_codec.h"
#include "whole_file.h"

namespace spelling {

namespace {

// Turns the word list file into a sorted vector without duplicates, and back again. Reading trims
// each line and keeps even the doubtful ones, so that a later write does not lose them. Writing
// sorts again, so callers may simply append new words to old ones and pass the lot.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

// The ending is compared in lower case: "Tale.ADV" gives "Tale.words". A name that is nothing but
// ".adv" is too short to be cut and gives ".adv.words".
std::string wordsPathFor(std::string_view storyPath) {
  std::string path(storyPath);
  if (path.size() > 4 && adv::toLower(path.substr(path.size() - 4)) == ".adv") path.resize(path.size() - 4);
  return path + ".words";
}

WordListRead parseWordList(std::string_view text, std::string_view fileName) {
  WordListRead read;
  read.exists = true;
  // A UTF-8 byte order mark would otherwise become part of the first word.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  adv::LineCursor lines(text);
  for (std::string_view raw; lines.next(raw);) {
    const std::string_view line = trimmed(raw);
    if (line.empty()) continue;
    // A word beyond Windows-1252 is still a word of the list (it spells no story, but an
    // author may share one list among stories); only bytes that are not UTF-8 are refused.
    if (!adv::isValidUtf8(line))
      read.problems.push_back(std::string(fileName) + ":" + std::to_string(lines.number()) +
                              ": not UTF-8 text; the line is kept but spells nothing");
    read.words.emplace_back(line);
  }
  // unique() removes only neighbouring duplicates, so the sort has to come first.
  std::sort(read.words.begin(), read.words.end());
  read.words.erase(std::unique(read.words.begin(), read.words.end()), read.words.end());
  return read;
}

WordListRead readWordList(const std::string& path) {
  std::string bytes;
  if (!adv::readWholeFile(path, bytes)) {
    WordListRead read;
    // A missing file is no problem: the result stays readable, empty and with `exists` false, so
    // callers can go on to write a first list.
    if (errno != ENOENT) {
      read.exists = true;
      read.readable = false;
      read.problems.push_back(path + ": cannot be read (" + std::strerror(errno) + ")");
    }
    return read;
  }
  return parseWordList(bytes, path);
}

// Takes its own copy to sort. {"b", "a", "b", ""} gives "a" and "b", each on its line.
std::string wordListText(std::vector<std::string> words) {
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::string text;
  for (const std::string& word : words) {
    if (word.empty()) continue;
    text += word;
    text += '\n';
  }
  return text;
}

bool writeWordList(const std::string& path, const std::vector<std::string>& words, std::string& error) {
  adv::AtomicLineWriter file(path);
  if (file.open()) file.write(wordListText(words));
  // Called even when open() failed, because its result alone decides between success and the error
  // message.
  if (file.commit()) return true;
  error = path + ": cannot be written (" + std::strerror(file.error()) + ")";
  return false;
}

}  // namespace spelling
