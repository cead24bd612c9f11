// The gamebook's sentences for what a paragraph does: objects noted and crossed off,
// choices under their conditions, object uses, diverts, returns, losing and winning.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "edition.h"

namespace print {

// An object or codeword as the reader sees it: capitals, a codeword without its "-".
struct ShownObject {
  bool codeword = false;
  std::string name;  // UTF-8
};
ShownObject shownObject(const std::string& cp1252Name);

// A condition as the reader checks it: carried or not, and what.
struct Condition {
  bool carried = true;
  std::string object;  // Windows-1252, in capitals, without "@"
};

// Each sentence is in the book's language (English when not given).
using pagelot::Language;
Instruction noteSentence(const std::string& object, Language language = Language::En);
Instruction crossOffSentence(const std::string& object, Language language = Language::En);
// "If you have the ROPE and wish to cast off, turn to 47." In the other languages the
// option's words are quoted as the reader saw them in play: "Wenn du den Gegenstand SEIL
// hast und „Ablegen“ wählst, lies weiter bei 47." An option that is not an order to oneself
// (in English) or that holds quotes of its own (in the others) gets a choice line instead:
// "„Wer bist du?“, fragst du. Lies weiter bei 5."
Instruction choiceSentence(const std::vector<Condition>& conditions, const std::string& optionText, int target,
                           Language language = Language::En);
// "If you have the KEY and wish to use it, turn to 5."; an object no paragraph moves is
// always at hand in play, so its use is open to every reader: "If you wish to use the KEY, ...".
Instruction useSentence(const std::string& object, bool knownObject, const std::vector<Condition>& conditions,
                        int target, Language language = Language::En);
Instruction divertSentence(int target, Language language = Language::En);
Instruction returnSentence(Language language = Language::En);
Instruction loseSentence(Language language = Language::En);
Instruction winSentence(Language language = Language::En);

// A text of the table as runs: the words between "[" and "]" are the link to target,
// and the places are filled after the cut, so that no value can make a link.
std::vector<Run> linkedRuns(std::string_view text, int target, std::initializer_list<std::string_view> values);

// An instruction as one line of plain text.
std::string plainText(const Instruction& instruction);

// Story text for a reader: Windows-1252 to UTF-8, without control characters.
std::string readerText(const std::string& cp1252);

}  // namespace print
