// The story's own word list: "STORY.words" beside "STORY.adv", one word a line, UTF-8,
// sorted, for the author to edit and keep under version control with the story.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spelling {

// "stories/lighthouse.adv" -> "stories/lighthouse.words"; a name without ".adv" gets
// ".words" added.
std::string wordsPathFor(std::string_view storyPath);

struct WordListRead {
  std::vector<std::string> words;  // UTF-8, sorted, each once; blank lines left out
  bool exists = false;
  bool readable = true;            // false: the file is there but cannot be read
  std::vector<std::string> problems;  // "FILE:LINE: message"
};

// Reads the list. A line that is not UTF-8 is kept (so that writing the list again loses
// nothing) but named in the problems, and spells nothing.
WordListRead readWordList(const std::string& path);
WordListRead parseWordList(std::string_view text, std::string_view fileName);

// The list's text: the words sorted, each once, one a line ending with LF.
std::string wordListText(std::vector<std::string> words);

// Writes the list whole, then swaps the file in; false (error saying why) when it failed,
// and the old file is then as it was.
bool writeWordList(const std::string& path, const std::vector<std::string>& words, std::string& error);

}  // namespace spelling
