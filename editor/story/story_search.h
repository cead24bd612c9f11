// Finding text in a story's fields and replacing it there, on the working file's bytes
// (Windows-1252): paragraph texts, option texts, paragraph names and object names.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "story/paragraph_record.h"

namespace scrivano {

enum class SearchField { Name, Text, Option, PickUp, Drop, UsableObject, Condition };

struct SearchQuery {
  std::string text;  // what is looked for
  bool inTexts = true;
  bool inOptions = true;
  bool inNames = true;
  bool inObjects = true;  // pick-up and drop lists, usable objects, option conditions
  bool matchCase = false;
  bool wholeWords = false;
  // Without matchCase, a replacement takes the letter case of each match it replaces:
  // "Quay" becomes "Wharf", "QUAY" "WHARF".
  bool keepCase = true;
};

struct SearchHit {
  std::string paragraph;  // the paragraph's name
  SearchField field = SearchField::Text;
  int row = -1;           // the option, link or list entry; -1 for the text and the name
  std::size_t at = 0;     // where the match begins in the field's text
  std::string fieldText;  // the field's whole text, as the window shows it
  bool operator==(const SearchHit&) const = default;
};

// Every match, paragraph by paragraph in file order: its name (names without a record,
// from `names`, after those that have one), then its text, options, objects. At most
// `limit` hits.
std::vector<SearchHit> searchStory(std::string_view bytes, const std::vector<std::string>& names,
                                   const SearchQuery& query, std::size_t limit = 100000);

// The places in `field` where the query matches.
std::vector<std::size_t> matchesIn(std::string_view field, const SearchQuery& query);

// `field` with the matches at `places` (as matchesIn found them) replaced; with
// `caseOfMatch` each in the letter case of the text it replaces (see casedLike).
std::string replaceAt(std::string_view field, const std::vector<std::size_t>& places, std::size_t length,
                      std::string_view replacement, bool caseOfMatch = false);

// The replacement in the case of the match: all capitals when the match has no small
// letter and more than one capital; a capital first when the match begins with one; as
// written otherwise. Letters as the kit cases them (a to z and the seven accented ones).
std::string casedLike(std::string_view match, std::string_view replacement);

// The record's fields with the matches of the query replaced, in the fields the query
// names (only those of `only` when given); the number replaced. Object names come out in
// capitals. A field the replacement would break (an option text emptied or given a "+",
// an object name emptied or given a "~", a usable object given a ":") is left as it was,
// and `refusal` (when empty) names the first such field.
int replaceInRecord(ParagraphRecord& record, const SearchQuery& query, std::string_view replacement,
                     const std::vector<SearchHit>* only, std::string_view paragraph, std::string* refusal);

// The field's name as the results list shows it: "text", "option 3", "pick-up", ...
std::string fieldLabel(SearchField field, int row);

}  // namespace scrivano
