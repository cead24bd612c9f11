// The printed gamebook as plain data, for the PDF and EPUB writers alike: its front
// matter facts and its sections in number order, each section's text and its
// instructions as runs of text, some of them "turn to" links to another section.
#pragma once

#include <string>
#include <vector>

#include "messages.h"

namespace print {

// A run of an instruction: plain text, or a "turn to N" reference (target > 0).
struct Run {
  std::string text;  // UTF-8
  int target = 0;
};

enum class InstructionKind { Note, CrossOff, Choice, Use, Divert, Return, Lose, Win };

struct Instruction {
  InstructionKind kind = InstructionKind::Choice;
  std::vector<Run> runs;
};

struct Section {
  int number = 0;
  std::string name;                     // the paragraph's name (Windows-1252), for reports only
  std::vector<std::string> paragraphs;  // the text, one entry per text paragraph (UTF-8)
  std::vector<Instruction> instructions;
};

struct Edition {
  std::string title;   // UTF-8
  std::string author;  // UTF-8, may be empty
  std::vector<Section> sections;       // in number order; sections[0] is section 1
  std::vector<std::string> codewords;  // every codeword the book names, sorted (UTF-8)
  bool hasItems = false;    // some instruction names an object that is not a codeword
  bool hasReturns = false;  // some section sends the reader back where they came from
  int highest = 0;          // the highest section number
  pagelot::Language language = pagelot::Language::En;  // of the book's own words
};

// One of the book's own words in its language (UTF-8).
inline std::string bookWords(pagelot::Language language, pagelot::Msg key) {
  return std::string(pagelot::messageUtf8(language, key));
}

// The words of the book that are not the story's: the win mark (in English; the
// others are in the table of messages) and the front matter.
inline constexpr const char* kTheEnd = "THE END";

}  // namespace print
