// The parts of Harlowe and SugarCube expressions the import understands: conditions that
// are conjunctions of tests on true/false variables and on carried lists, and assignments
// of true, false, or a list with a name added or taken away.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twee {

struct Token {
  enum class Kind { String, Variable, Temp, Word, Number, MacroOpen, Punct, End };
  Kind kind = Kind::End;
  std::string text;  // a string's value, a variable's or macro's name, a word in lower case, the punctuation
};

std::vector<Token> tokenize(std::string_view expression);

// One test of a condition: a variable ("rope" for $rope) that is true, or a list that
// holds a name; carried false for the negated test.
struct Test {
  bool onVariable = true;
  std::string name;  // the variable's name, or the name the list holds
  bool carried = true;
  bool operator==(const Test&) const = default;
};

// A condition read as a conjunction of tests. `always`/`never` for true and false alone.
struct Condition {
  bool understood = false;
  bool never = false;
  std::vector<Test> tests;  // all must hold; empty (and understood) means always
};

// The condition of (if:), <<if>>, <<elseif>>; negated: the condition of (unless:), which
// may be a disjunction of tests (the negation is their conjunction).
Condition readCondition(std::string_view expression, bool negated = false);

// An assignment of (set:), (put:) or <<set>>.
struct Assignment {
  enum class Kind { Flag, ListAdd, ListRemove, Initial, Back, Other } kind = Kind::Other;
  std::string variable;          // without "$"
  bool value = false;            // Flag
  std::vector<std::string> names;  // ListAdd, ListRemove: the names added or taken away
  std::string text;              // Back: the string assigned to $back; Other: the assignment
};

// The assignments of one (set:)/<<set>> (put: true for (put:), whose order is reversed).
std::vector<Assignment> readAssignments(std::string_view arguments, bool put);

// One move of Harlowe's (move:), which takes a value out of where it was and puts it
// elsewhere: the thing moved where the kit can name it (a string, or a data structure's
// member named by a string), and whether it comes out of a data structure ($inv's 1st) or
// goes into one ($bag's last).
struct Move {
  std::optional<std::string> name;
  bool outOfList = false;
  bool intoList = false;
  std::string list;  // the data structure it comes out of or goes into, without "$"
  std::string text;  // the move as written
};

// The moves of one (move:).
std::vector<Move> readMoves(std::string_view arguments);

// The string literals a macro is given, or nullopt when any argument is something else.
std::optional<std::vector<std::string>> stringArguments(std::string_view arguments);

// Whether the expression is the previous passage: (history:)'s last, $back, previous().
bool namesPreviousPassage(std::string_view expression);

}  // namespace twee
