// The search of a story's fields and the replacement in one record's fields.
#include "story/story_search.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/story_text.h"
#include "story/story_bytes.h"
#include "text_codec.h"

namespace scrivano {

namespace {

// Per Windows-1252 byte: its case-folded byte, and whether it belongs to a word.
struct ByteClasses {
  // Starts as the byte itself and changes only where folding gives exactly one byte again, so text
  // and match always have the same length.
  std::array<unsigned char, 256> folded{};
  std::array<bool, 256> word{};
  // Each byte goes to a QString, is folded there and comes back: 'Q' (0x51) ends up as 'q' (0x71).
  ByteClasses() {
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const QString shown = fromStory(std::string_view(&byte, 1));
      folded[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
      // A byte that does not show as exactly one character keeps its own value and counts as no
      // part of a word.
      if (shown.size() != 1) continue;
      const std::string back = toStory(shown.toCaseFolded());
      if (back.size() == 1) folded[static_cast<std::size_t>(b)] = static_cast<unsigned char>(back[0]);
      // Letters, digits and the underscore make up words, so a hyphen or an apostrophe ends one.
      word[static_cast<std::size_t>(b)] = shown[0].isLetterOrNumber() || shown[0] == QLatin1Char('_');
    }
  }
};

const ByteClasses& classes() {
  // Built on first use and then shared, so the 256 conversions run once.
  static const ByteClasses instance;
  return instance;
}

// The caller must make sure that `at + text.size()` lies within the field, since the folded
// comparison indexes it directly. The casts to unsigned char keep bytes above 127 from becoming
// negative indexes.
bool sameAt(std::string_view field, std::size_t at, std::string_view text, bool matchCase) {
  if (matchCase) return field.compare(at, text.size(), text) == 0;
  const auto& fold = classes().folded;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (fold[static_cast<unsigned char>(field[at + i])] != fold[static_cast<unsigned char>(text[i])]) return false;
  return true;
}

bool isWordByte(std::string_view field, std::size_t at) {
  return classes().word[static_cast<unsigned char>(field[at])];
}

void addHits(std::vector<SearchHit>& out, std::size_t limit, std::string_view paragraph, SearchField field, int row,
             std::string_view text, const SearchQuery& query) {
  for (std::size_t at : matchesIn(text, query)) {
    // `out` is shared by all fields of a search, so the limit counts the hits of the whole story,
    // not of one field.
    if (out.size() >= limit) return;
    out.push_back({std::string(paragraph), field, row, at, std::string(text)});
  }
}

}  // namespace

std::vector<std::size_t> matchesIn(std::string_view field, const SearchQuery& query) {
  std::vector<std::size_t> out;
  const std::string_view text = query.text;
  // An empty text would match everywhere and advance by nothing, so it is turned away before the
  // loop.
  if (text.empty() || text.size() > field.size()) return out;
  for (std::size_t at = 0; at + text.size() <= field.size();) {
    // The field's ends count as word boundaries. Searching whole words for "quay" in "quayside
    // quay" rejects place 0, where 's' follows, and accepts place 9.
    const bool whole = !query.wholeWords ||
                       ((at == 0 || !isWordByte(field, at - 1)) &&
                        (at + text.size() == field.size() || !isWordByte(field, at + text.size())));
    if (whole && sameAt(field, at, text, query.matchCase)) {
      out.push_back(at);
      // Matches never overlap: "aa" in "aaaa" is found at 0 and 2. replaceAt relies on that and on
      // the ascending order.
      at += text.size();
    } else {
      ++at;
    }
  }
  return out;
}

std::string casedLike(std::string_view match, std::string_view replacement) {
  // A character is a capital if lowering changes it and small if raising does. Digits and
  // punctuation are neither, so they don't affect the result.
  const auto isUpper = [](char c) { return adv::lowerChar(c) != c; };
  const auto isLower = [](char c) { return adv::upperChar(c) != c; };
  std::size_t capitals = 0;
  bool small = false;
  for (char c : match) {
    if (isUpper(c)) ++capitals;
    if (isLower(c)) small = true;
  }
  // "QUAY" has four capitals and no small letter, so "wharf" becomes "WHARF". A lone "Q" is not
  // enough and only gives a leading capital below.
  if (capitals > 1 && !small) return adv::toUpper(replacement);
  const auto firstLetter = std::find_if(match.begin(), match.end(), [&](char c) { return isUpper(c) || isLower(c); });
  std::string out(replacement);
  // Leading characters that are not letters are skipped on both sides, so the first letter decides
  // and the first letter is raised. The rest of the replacement stays as written.
  if (firstLetter != match.end() && isUpper(*firstLetter)) {
    const auto at = std::find_if(out.begin(), out.end(), [&](char c) { return isUpper(c) || isLower(c); });
    if (at != out.end()) *at = adv::upperChar(*at);
  }
  return out;
}

// `places` must be ascending and without overlap, and `length` is that of the searched text. For
// "a quay, a quay" with places 2 and 10, length 4 and "pier", it copies "a ", adds "pier", copies
// ", a " from 6 and adds "pier" again.
std::string replaceAt(std::string_view field, const std::vector<std::size_t>& places, std::size_t length,
                      std::string_view replacement, bool caseOfMatch) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t at : places) {
    out.append(field.substr(copied, at - copied));
    // The case is taken from the original field, match by match, so one field can receive both
    // "Wharf" and "WHARF".
    out.append(caseOfMatch ? casedLike(field.substr(at, length), replacement) : std::string(replacement));
    copied = at + length;
  }
  out.append(field.substr(copied));
  return out;
}

std::vector<SearchHit> searchStory(std::string_view bytes, const std::vector<std::string>& names,
                                   const SearchQuery& query, std::size_t limit) {
  std::vector<SearchHit> out;
  if (query.text.empty()) return out;
  // When only names are searched, the records need not be parsed.
  const bool fields = query.inTexts || query.inOptions || query.inObjects;
  // Holds views into `bytes`, which must therefore outlive the search. It keeps the names that
  // have a record from being searched a second time at the end.
  std::unordered_set<std::string_view> recorded;
  for (const RecordSpan& span : recordsOf(bytes)) {
    recorded.insert(span.name);
    if (query.inNames) addHits(out, limit, span.name, SearchField::Name, -1, span.name, query);
    if (!fields) continue;
    const ParagraphRecord r = parseRecord(bytes.substr(span.content, span.end - span.content));
    if (query.inTexts) addHits(out, limit, span.name, SearchField::Text, -1, r.text, query);
    for (std::size_t i = 0; i < r.options.size(); ++i) {
      const int row = static_cast<int>(i);
      if (query.inOptions) addHits(out, limit, span.name, SearchField::Option, row, r.options[i].text, query);
      // kOptionalCondition is a marker and not an object name, so it is not offered as a hit.
      // replaceInRecord skips it too.
      if (query.inObjects && r.options[i].condition != kOptionalCondition)
        addHits(out, limit, span.name, SearchField::Condition, row, r.options[i].condition, query);
    }
    if (!query.inObjects) continue;
    for (std::size_t i = 0; i < r.pickups.size(); ++i)
      addHits(out, limit, span.name, SearchField::PickUp, static_cast<int>(i), r.pickups[i], query);
    for (std::size_t i = 0; i < r.drops.size(); ++i)
      addHits(out, limit, span.name, SearchField::Drop, static_cast<int>(i), r.drops[i], query);
    for (std::size_t i = 0; i < r.links.size(); ++i)
      addHits(out, limit, span.name, SearchField::UsableObject, static_cast<int>(i), r.links[i].object, query);
  }
  if (query.inNames)
    for (const std::string& name : names)
      if (!recorded.contains(name)) addHits(out, limit, name, SearchField::Name, -1, name, query);
  return out;
}

// Goes through the fields with the same kinds and row numbers that searchStory gives its hits, so
// that chosen hits can be matched to them. The query's inNames has no effect here, as a
// paragraph's name is not part of the record's fields.
int replaceInRecord(ParagraphRecord& record, const SearchQuery& query, std::string_view replacement,
                    const std::vector<SearchHit>* only, std::string_view paragraph, std::string* refusal) {
  int replaced = 0;
  // Handles one field: finds the matches, narrows them to the chosen ones, builds the result and
  // stores it only if it passes the checks. `object` marks fields whose result is put in capitals.
  const auto field = [&](std::string& text, SearchField kind, int row, bool object) {
    std::vector<std::size_t> places = matchesIn(text, query);
    if (only != nullptr) {
      std::vector<std::size_t> chosen;
      // The outer loop runs over the places, which keeps them ascending for replaceAt. Since a hit
      // must also carry the field's present text, one found before the field changed is ignored.
      for (std::size_t at : places)
        for (const SearchHit& hit : *only)
          if (hit.paragraph == paragraph && hit.field == kind && hit.row == row && hit.at == at && hit.fieldText == text)
            chosen.push_back(at);
      places = std::move(chosen);
    }
    if (places.empty()) return;
    // The searched text's length fits every match, because folding works byte by byte.
    std::string result = replaceAt(text, places, query.text.size(), replacement, query.keepCase && !query.matchCase);
    if (object) result = adv::toUpper(result);
    // A replacement must not change how the line reads.
    const bool breaks = (kind == SearchField::Option && (result.empty() || result.find('+') != std::string::npos)) ||
                        (kind == SearchField::UsableObject && result.find(':') != std::string::npos) ||
                        ((kind == SearchField::PickUp || kind == SearchField::Drop || kind == SearchField::UsableObject) &&
                         (result.empty() || result.find('~') != std::string::npos));
    if (breaks) {
      // Only the first refused field is reported. The others are still processed, so a call can
      // both replace matches and set a refusal.
      if (refusal && refusal->empty()) *refusal = "the " + fieldLabel(kind, row) + " of paragraph '" + std::string(paragraph) + "'";
      return;
    }
    text = std::move(result);
    // Counts matches, not fields. A refused field adds nothing.
    replaced += static_cast<int>(places.size());
  };
  if (query.inTexts) field(record.text, SearchField::Text, -1, false);
  for (std::size_t i = 0; i < record.options.size(); ++i) {
    if (query.inOptions) field(record.options[i].text, SearchField::Option, static_cast<int>(i), false);
    if (query.inObjects && record.options[i].condition != kOptionalCondition)
      field(record.options[i].condition, SearchField::Condition, static_cast<int>(i), true);
  }
  if (query.inObjects) {
    for (std::size_t i = 0; i < record.pickups.size(); ++i)
      field(record.pickups[i], SearchField::PickUp, static_cast<int>(i), true);
    for (std::size_t i = 0; i < record.drops.size(); ++i)
      field(record.drops[i], SearchField::Drop, static_cast<int>(i), true);
    for (std::size_t i = 0; i < record.links.size(); ++i)
      field(record.links[i].object, SearchField::UsableObject, static_cast<int>(i), true);
  }
  return replaced;
}

std::string fieldLabel(SearchField field, int row) {
  // Rows count from 0 and labels from 1, so row 2 of the options reads "option 3". The name and
  // the text carry row -1, and their labels leave the number out.
  const std::string n = std::to_string(row + 1);
  switch (field) {
    case SearchField::Name: return "name";
    case SearchField::Text: return "text";
    case SearchField::Option: return "option " + n;
    case SearchField::PickUp: return "pick-up " + n;
    case SearchField::Drop: return "drop " + n;
    case SearchField::UsableObject: return "usable object " + n;
    case SearchField::Condition: return "condition " + n;
  }
  return {};
}

}  // namespace scrivano
