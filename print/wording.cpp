// The sentences, word for word as gamebooks put them, in the book's language.
#include "wording.h"

#include <string_view>

#include "story_lines.h"
#include "text_codec.h"

namespace print {

namespace {

using pagelot::Msg;

std::string words(Language language, Msg key) { return bookWords(language, key); }
std::string words(Language language, Msg key, std::initializer_list<std::string_view> values) {
  return pagelot::fill(pagelot::messageUtf8(language, key), values);
}

std::string the(const ShownObject& o, Language language) {
  return words(language, o.codeword ? Msg::PrintTheCodeword : Msg::PrintTheObject, {o.name});
}

std::string clause(const Condition& c, Language language) {
  return words(language, c.carried ? Msg::PrintHave : Msg::PrintNotHave, {the(shownObject(c.object), language)});
}

// "a", "a and b", "a, b and c".
std::string joined(const std::vector<std::string>& parts, Language language) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += words(language, i + 1 == parts.size() ? Msg::PrintListAnd : Msg::PrintListComma);
    out += parts[i];
  }
  return out;
}

bool isUpper(char c) { return adv::lowerChar(c) != c; }
bool isLower(char c) { return adv::upperChar(c) != c; }

// An option's text as the end of "If you wish to ...": trimmed, without a closing full
// stop, and (in English, where the words run on in the sentence) with a small first
// letter unless the first word is "I" or in capitals. The other languages quote the
// words as they stand.
std::string wishClause(const std::string& optionText, Language language) {
  std::size_t begin = 0, end = optionText.size();
  while (begin < end && (optionText[begin] == ' ' || optionText[begin] == '\t')) ++begin;
  while (end > begin && (optionText[end - 1] == ' ' || optionText[end - 1] == '\t' || optionText[end - 1] == '.')) --end;
  std::string text = optionText.substr(begin, end - begin);
  if (text.empty()) return "";
  if (language == Language::En) {
    std::size_t word = 0;
    while (word < text.size() && text[word] != ' ') ++word;
    bool capitals = word > 1;
    for (std::size_t i = 0; i < word && capitals; ++i) capitals = !isLower(text[i]);
    const bool pronounI = text[0] == 'I' && (word == 1 || text[1] == '\'');
    if (!capitals && !pronounI && isUpper(text[0])) text[0] = adv::lowerChar(text[0]);
  }
  return words(language, Msg::PrintWishChoice, {readerText(text)});
}

// Words that begin an English option which is not an order to oneself: answers, speech,
// sentences about oneself or the world, places and things named. "If you wish to ..."
// would break on them ("If you wish to yes, of course"), so they get a choice line. (The
// other languages quote the option's words as they stand, which reads whatever they are,
// unless they hold quotes of their own: those get a choice line too.)
constexpr std::string_view kNotAVerb[] = {
    "yes", "no", "not", "never", "maybe", "perhaps", "ok", "okay", "sure", "certainly", "of", "the", "a", "an",
    "this", "that", "these", "those", "my", "your", "his", "her", "its", "our", "their", "i", "i'm", "i'll", "i've",
    "i'd", "we", "we'll", "you", "he", "she", "it", "it's", "they", "there", "here", "why", "what", "who", "whom",
    "whose", "where", "when", "how", "which", "nothing", "none", "nobody", "both", "either", "neither", "all",
    "some", "any", "thank", "thanks", "please", "hello", "hi", "goodbye", "farewell", "well", "oh", "ah", "alas",
    "later", "now", "then", "because", "if", "and", "but", "or", "so", "with", "without", "to", "for", "in", "on",
    "at", "by", "from", "into", "onto", "up", "down", "north", "south", "east", "west", "left", "right", "back",
    "again", "one", "two", "three", "another", "every", "each", "more", "less", "too", "very", "only", "just",
    "still", "even", "once", "let's", "don't", "can't", "won't", "is", "are", "was", "were", "am", "be"};

// The option's text without the blanks around it.
std::string trimmed(const std::string& optionText) {
  std::size_t begin = 0, end = optionText.size();
  while (begin < end && (optionText[begin] == ' ' || optionText[begin] == '\t')) ++begin;
  while (end > begin && (optionText[end - 1] == ' ' || optionText[end - 1] == '\t')) --end;
  return optionText.substr(begin, end - begin);
}

// Whether an English option's text reads as what the reader would do, as in "If you wish
// to cast off": it begins with a word that can be an order (not one of kNotAVerb, nor a
// word ending in -ing or -ly), and is neither a question, an exclamation nor speech.
bool readsAsAction(const std::string& text) {
  if (text.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(text.front());
  if (!isUpper(text.front()) && !isLower(text.front())) return false;  // a quote, a digit, a dash
  if (first >= 0x80) return false;
  for (const char mark : {'?', '!', '"', '\x93', '\x94', ':', ';'})
    if (text.find(mark) != std::string::npos) return false;
  std::size_t end = 0;
  while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '.') ++end;
  const std::string word = adv::toLower(text.substr(0, end));
  for (std::string_view other : kNotAVerb)
    if (word == other) return false;
  const auto endsIn = [&](std::string_view tail) { return word.size() > tail.size() + 2 && word.ends_with(tail); };
  if (endsIn("ing") || endsIn("ly")) return false;
  // A sentence of several clauses ("The door is open. You go in.") ends as one.
  return text.find(". ") == std::string::npos;
}

// The choice line: the option's text as it stands, first letter in capitals, then the way
// on ("Yes, of course: turn to 2."; after a sentence's own end, "Who are you? Turn to 5."),
// behind the conditions ("If you have the ROPE: ...").
Instruction choiceLine(const std::vector<std::string>& conditionClauses, const std::string& text, int target,
                       Language language) {
  std::string shown = text;
  if (isLower(shown.front())) shown[0] = adv::upperChar(shown[0]);
  // A sentence ends with its stop, or with the closing quote after one (German closes
  // with \x93, French, Italian and Spanish with \xBB, French after a blank).
  const auto stop = [](char c) { return c == '.' || c == '?' || c == '!'; };
  const char last = shown.back();
  const bool quoteEnds = last == '"' || last == '\x94' || last == '\'' ||
                         (language != Language::En && (last == '\x93' || last == '\xBB'));
  std::size_t before = shown.size() - 1;
  if (quoteEnds && language != Language::En)
    while (before > 0 && (shown[before - 1] == ' ' || shown[before - 1] == '\xA0')) --before;
  const bool ended = stop(last) || (quoteEnds && before > 0 && stop(shown[before - 1]));
  std::string lead;
  if (!conditionClauses.empty())
    lead = words(language, Msg::PrintChoiceLineConditions, {joined(conditionClauses, language)});
  std::vector<Run> runs =
      linkedRuns(pagelot::messageUtf8(language, ended ? Msg::PrintChoiceLineAfterStop : Msg::PrintChoiceLine), target,
                 {readerText(shown), std::to_string(target)});
  if (!lead.empty()) runs.front().text = lead + runs.front().text;
  return Instruction{InstructionKind::Choice, std::move(runs)};
}

// Whether an option's text holds quotation marks of its own, which quoting it again in
// "Wenn du „...“ wählst" would nest.
bool holdsQuotes(const std::string& text) {
  for (const char mark : {'"', '\x84', '\x93', '\x94', '\xAB', '\xBB', '\x8B', '\x9B'})
    if (text.find(mark) != std::string::npos) return true;
  return false;
}

Instruction ifSentence(InstructionKind kind, const std::vector<std::string>& clauses, int target, Language language) {
  const std::string number = std::to_string(target);
  if (clauses.empty()) return Instruction{kind, linkedRuns(pagelot::messageUtf8(language, Msg::PrintTurnTo), target, {number})};
  return Instruction{kind, linkedRuns(pagelot::messageUtf8(language, Msg::PrintIfTurnTo), target,
                                      {joined(clauses, language), number})};
}

Instruction plain(InstructionKind kind, std::string text) { return Instruction{kind, {Run{std::move(text), 0}}}; }

}  // namespace

std::vector<Run> linkedRuns(std::string_view text, int target, std::initializer_list<std::string_view> values) {
  std::vector<Run> runs;
  const std::size_t open = text.find('[');
  const std::size_t close = open == std::string_view::npos ? std::string_view::npos : text.find(']', open);
  const auto add = [&](std::string_view part, int to) {
    if (!part.empty()) runs.push_back(Run{pagelot::fill(part, values), to});
  };
  if (close == std::string_view::npos) {
    add(text, 0);
    return runs;
  }
  add(text.substr(0, open), 0);
  add(text.substr(open + 1, close - open - 1), target);
  add(text.substr(close + 1), 0);
  return runs;
}

ShownObject shownObject(const std::string& cp1252Name) {
  const std::string upper = adv::toUpper(cp1252Name);
  ShownObject shown;
  shown.codeword = !upper.empty() && upper.front() == adv::kFlagObjectMark;
  shown.name = readerText(shown.codeword ? upper.substr(1) : upper);
  return shown;
}

Instruction noteSentence(const std::string& object, Language language) {
  const ShownObject o = shownObject(object);
  return plain(InstructionKind::Note, words(language, o.codeword ? Msg::PrintNoteCodeword : Msg::PrintNoteItem, {o.name}));
}

Instruction crossOffSentence(const std::string& object, Language language) {
  return plain(InstructionKind::CrossOff, words(language, Msg::PrintCrossOff, {the(shownObject(object), language)}));
}

Instruction choiceSentence(const std::vector<Condition>& conditions, const std::string& optionText, int target,
                           Language language) {
  std::vector<std::string> clauses;
  for (const Condition& c : conditions) clauses.push_back(clause(c, language));
  if (const std::string text = trimmed(optionText);
      !text.empty() && (language == Language::En ? !readsAsAction(text) : holdsQuotes(text)))
    return choiceLine(clauses, text, target, language);
  if (std::string wish = wishClause(optionText, language); !wish.empty()) clauses.push_back(std::move(wish));
  return ifSentence(InstructionKind::Choice, clauses, target, language);
}

Instruction useSentence(const std::string& object, bool knownObject, const std::vector<Condition>& conditions,
                        int target, Language language) {
  std::vector<std::string> clauses;
  if (knownObject) clauses.push_back(clause(Condition{true, adv::toUpper(object)}, language));
  for (const Condition& c : conditions) clauses.push_back(clause(c, language));
  const bool onlyHaving = knownObject && conditions.empty();
  clauses.push_back(onlyHaving ? words(language, Msg::PrintWishUseIt)
                               : words(language, Msg::PrintWishUse, {the(shownObject(object), language)}));
  return ifSentence(InstructionKind::Use, clauses, target, language);
}

Instruction divertSentence(int target, Language language) {
  return ifSentence(InstructionKind::Divert, {}, target, language);
}
Instruction returnSentence(Language language) { return plain(InstructionKind::Return, words(language, Msg::PrintReturn)); }
Instruction loseSentence(Language language) { return plain(InstructionKind::Lose, words(language, Msg::PrintLose)); }
Instruction winSentence(Language language) { return plain(InstructionKind::Win, words(language, Msg::PrintTheEnd)); }

std::string plainText(const Instruction& instruction) {
  std::string out;
  for (const Run& r : instruction.runs) out += r.text;
  return out;
}

std::string readerText(const std::string& cp1252) {
  std::string clean;
  clean.reserve(cp1252.size());
  for (const char ch : cp1252) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == '\t') {
      clean += ' ';
    } else if (byte >= 0x20 || byte == 4) {  // 4 is the kit's diamond
      clean += ch;
    }
  }
  std::string utf8 = adv::cp1252ToUtf8(clean);
  // The five bytes Windows-1252 leaves undefined come out as C1 controls: no reader's
  // font has them.
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      ++i;
      continue;
    }
    out += utf8[i];
  }
  return out;
}

}  // namespace print
