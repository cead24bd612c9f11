// Finds the names in a generated include file that Inform will not accept.
#include "identifier_check.h"

#include <array>
#include <string_view>

#include "text_convert.h"

namespace compiler {
namespace {

// Names a paragraph cannot take: Inform's own words and what the kit's game defines
// without the "___" prefix its other names carry (all compared in lower case).
const std::array<std::string_view, 47> kReserved = {
    // the Inform language
    "true", "false", "nothing", "self", "sender", "routine", "string", "object", "class", "name",
    "description", "sw__var", "create", "destroy", "recreate", "copy", "remaining", "call", "print",
    "print_to_array", "with", "has", "private", "wordsize", "target_zcode", "dict_word_size",
    "temp_global",
    // the kit's game
    "main", "paraobject", "optobject", "objtype", "flagtype", "pickup", "drop", "tag", "tagto",
    "poscond", "negcond", "obj", "label", "wintag", "dietag", "rettag", "divtag", "story",
    "___startparagraph"};

bool isLetterDigitOrUnderscore(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

bool isReservedInformName(const std::string& identifier) {
  const std::string folded = FNlowercase(identifier);
  for (std::string_view word : kReserved) {
    if (folded == word) return true;
  }
  return false;
}

void IdentifierChecks::add(const std::string& what, const std::string& name,
                           const std::string& paragraph, const std::string& reason) {
  if (!seen_.insert({what, name}).second) return;
  found_.push_back({what, name, paragraph, reason});
}

void IdentifierChecks::checkShape(const std::string& id, const std::string& what,
                                  const std::string& name, const std::string& paragraph) {
  const bool isObject = id.size() >= 6 && id.compare(id.size() - 6, 6, "___obj") == 0;
  const std::size_t own = isObject ? id.size() - 6 : id.size();
  const std::size_t limit = isObject ? kMaxInformName - 6 : kMaxInformName;
  if (own == 0) {
    add(what, name, paragraph, "the name is empty");
    return;
  }
  for (char c : id) {
    if (!isLetterDigitOrUnderscore(static_cast<unsigned char>(c))) {
      add(what, name, paragraph,
          "it holds a blank, punctuation or an accented letter; Inform accepts only letters, digits and \"_\" here");
      return;
    }
  }
  if (id[0] >= '0' && id[0] <= '9') {
    add(what, name, paragraph, "it begins with a digit; Inform names must begin with a letter");
    return;
  }
  if (own > limit) {
    add(what, name, paragraph, "it is longer than Inform allows: at most " + std::to_string(limit) + " characters");
    return;
  }
  if (!isObject && isReservedInformName(id)) {
    add(what, name, paragraph, "Inform or the kit's game uses this word itself; choose another name");
  }
}

void IdentifierChecks::declare(const std::string& id, const std::string& what, const std::string& name,
                               const std::string& paragraph) {
  checkShape(id, what, name, paragraph);
  const std::string folded = FNlowercase(id);
  auto [it, inserted] = declaredFolded_.emplace(folded, std::make_pair(id, name));
  if (!inserted && it->second.first != id) {
    add(what, name, paragraph,
        "Inform does not tell capitals from small letters, so it clashes with " + quoted(it->second.second));
  }
}

void IdentifierChecks::reference(const std::string& id, const std::string& what, const std::string& name,
                                 const std::string& paragraph) {
  checkShape(id, what, name, paragraph);
}

void IdentifierChecks::word(const std::string& key, const std::string& name, const std::string& paragraph) {
  if (key.find('\'') != std::string::npos) {
    add("link object", name, paragraph, "it holds an apostrophe, which ends an Inform dictionary word");
  }
}

void IdentifierChecks::title(const std::string& title) {
  for (char c : title) {
    if (c == '"' || c == '~' || c == '@' || c == '\\' || c == '^') {
      add("game title", title, "", "it holds a character Inform reads specially in a string (\" ~ @ \\ ^)");
      return;
    }
  }
}

void IdentifierChecks::flag(const std::string& line, const std::string& paragraph) {
  add("flag line", line, paragraph, "a flag line reads \"#win\", \"#die\", \"#ret\" or \"#div\" and a paragraph name");
}

void IdentifierChecks::missing(const std::string& what, const std::string& name) {
  add(what, name, "", "no paragraph of the story has this name");
}

void IdentifierChecks::finish(std::vector<NameProblem>& problems) { problems = std::move(found_); }

}  // namespace compiler
