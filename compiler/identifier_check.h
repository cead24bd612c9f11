// Finds the names in a generated include file that Inform will not accept, so that a
// failed build can tell the author which name to change and where it stands.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "inform_source.h"

namespace compiler {

// Inform identifiers: letters, digits and "_", not beginning with a digit, at most
// this many characters, and compared without regard to case.
inline constexpr std::size_t kMaxInformName = 32;

// Words that the Inform language or the kit's game "maingame.if" defines themselves.
bool isReservedInformName(const std::string& identifier);

class IdentifierChecks {
 public:
  // An identifier the file declares (a paragraph or an object).
  void declare(const std::string& id, const std::string& what, const std::string& name,
               const std::string& paragraph);
  // An identifier the file refers to.
  void reference(const std::string& id, const std::string& what, const std::string& name,
                 const std::string& paragraph);
  // A dictionary word of a link whose object no pick-up or drop line names.
  void word(const std::string& key, const std::string& name, const std::string& paragraph);
  void title(const std::string& title);
  // A line beginning with "#" whose word is none of win, die, ret and div.
  void flag(const std::string& line, const std::string& paragraph);
  // A name the file refers to that no paragraph of the story declares.
  void missing(const std::string& what, const std::string& name);
  void finish(std::vector<NameProblem>& problems);

 private:
  std::vector<NameProblem> found_;
  std::set<std::pair<std::string, std::string>> seen_;  // (what, name) already reported
  std::map<std::string, std::pair<std::string, std::string>> declaredFolded_;  // folded id -> (id, name)
  void add(const std::string& what, const std::string& name, const std::string& paragraph,
           const std::string& reason);
  void checkShape(const std::string& id, const std::string& what, const std::string& name,
                  const std::string& paragraph);
};

}  // namespace compiler
