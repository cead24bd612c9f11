// A tokenizer for Harlowe and SugarCube expressions and the few patterns read from them.
#include "expression.h"

namespace twee {

namespace {

using Kind = Token::Kind;
using Tokens = std::vector<Token>;
using Span = std::pair<std::size_t, std::size_t>;  // [begin, end) into tokens

bool nameChar(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80; }
bool letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

bool isWord(const Token& t, std::string_view w) { return t.kind == Kind::Word && t.text == w; }
bool isPunct(const Token& t, std::string_view p) { return t.kind == Kind::Punct && t.text == p; }

// Splits [b, e) at top-level tokens for which `at` holds.
template <typename F>
std::vector<Span> splitAt(const Tokens& t, std::size_t b, std::size_t e, F at) {
  std::vector<Span> parts;
  int depth = 0;
  std::size_t from = b;
  for (std::size_t i = b; i < e; ++i) {
    if (t[i].kind == Kind::MacroOpen || isPunct(t[i], "(") || isPunct(t[i], "[")) ++depth;
    else if (isPunct(t[i], ")") || isPunct(t[i], "]")) --depth;
    else if (depth == 0 && at(t[i])) {
      parts.emplace_back(from, i);
      from = i + 1;
    }
  }
  parts.emplace_back(from, e);
  return parts;
}

// Removes parentheses that enclose the whole span.
Span unwrap(const Tokens& t, Span s) {
  while (s.second - s.first >= 2 && isPunct(t[s.first], "(") && isPunct(t[s.second - 1], ")")) {
    int depth = 0;
    bool encloses = true;
    for (std::size_t i = s.first; i < s.second; ++i) {
      if (t[i].kind == Kind::MacroOpen || isPunct(t[i], "(")) ++depth;
      else if (isPunct(t[i], ")")) --depth;
      if (depth == 0 && i + 1 < s.second) {
        encloses = false;
        break;
      }
    }
    if (!encloses) break;
    s = {s.first + 1, s.second - 1};
  }
  return s;
}

enum class Truth { Unknown, True, False };

Truth booleanWord(const Token& t) {
  if (isWord(t, "true")) return Truth::True;
  if (isWord(t, "false")) return Truth::False;
  return Truth::Unknown;
}

// One test; `always`/`never` for the words true and false.
struct Literal {
  bool understood = false;
  bool always = false;
  bool never = false;
  Test test;
};

Literal readLiteral(const Tokens& t, Span s) {
  Literal out;
  bool negated = false;
  for (;;) {
    s = unwrap(t, s);
    if (s.first < s.second && (isWord(t[s.first], "not") || isPunct(t[s.first], "!"))) {
      negated = !negated;
      ++s.first;
      continue;
    }
    break;
  }
  const std::size_t n = s.second - s.first;
  const Token* a = &t[s.first];
  auto finish = [&](Test test) {
    out.understood = true;
    test.carried = test.carried != negated;
    out.test = std::move(test);
    return out;
  };
  if (n == 1 && booleanWord(a[0]) != Truth::Unknown) {
    out.understood = true;
    const bool value = (booleanWord(a[0]) == Truth::True) != negated;
    out.always = value;
    out.never = !value;
    return out;
  }
  if (n >= 1 && a[0].kind == Kind::Variable) {
    if (n == 1) return finish({true, a[0].text, true});
    // $x is true, $x is not false, $x == true, $x != false, $x eq true ...
    std::size_t k = 1;
    bool equal = true;
    if (isWord(a[k], "is") || isWord(a[k], "eq") || isPunct(a[k], "==") || isPunct(a[k], "===")) {
      ++k;
      if (k < n && isWord(a[k], "not")) {
        equal = false;
        ++k;
      }
    } else if (isWord(a[k], "neq") || isPunct(a[k], "!=") || isPunct(a[k], "!==")) {
      equal = false;
      ++k;
    } else if (isWord(a[k], "contains") && n == 3 && a[2].kind == Kind::String) {
      return finish({false, a[2].text, true});
    } else if (n == 6 && isPunct(a[1], ".") && isWord(a[2], "includes") && isPunct(a[3], "(") &&
               a[4].kind == Kind::String && isPunct(a[5], ")")) {
      return finish({false, a[4].text, true});
    } else {
      return out;
    }
    if (k + 1 != n || booleanWord(a[k]) == Truth::Unknown) return out;
    const bool isTrue = (booleanWord(a[k]) == Truth::True) == equal;
    return finish({true, a[0].text, isTrue});
  }
  // "LAMP" is in $carried
  if (n == 4 && a[0].kind == Kind::String && isWord(a[1], "is") && isWord(a[2], "in") && a[3].kind == Kind::Variable)
    return finish({false, a[0].text, true});
  return out;
}

// A span of tokens written out again for a message: "$inv's 1st into $held".
std::string spelled(const Tokens& t, Span s) {
  std::string out;
  bool glue = true;
  for (std::size_t i = s.first; i < s.second; ++i) {
    const Token& k = t[i];
    const bool ordinal = k.kind == Kind::Word && i > s.first && t[i - 1].kind == Kind::Number &&
                         (k.text.rfind("st", 0) == 0 || k.text.rfind("nd", 0) == 0 || k.text.rfind("rd", 0) == 0 ||
                          k.text.rfind("th", 0) == 0);
    const bool closing = isPunct(k, ")") || isPunct(k, "'s") || isPunct(k, ",") || isPunct(k, ".") ||
                         (i > s.first && isPunct(t[i - 1], "."));
    if (!glue && !ordinal && !closing) out += ' ';
    if (k.kind == Kind::String) out += '"' + k.text + '"';
    else if (k.kind == Kind::Variable) out += '$' + k.text;
    else if (k.kind == Kind::Temp) out += '_' + k.text;
    else if (k.kind == Kind::MacroOpen) out += '(' + k.text + ':';
    else out += k.text;
    glue = isPunct(k, "(") || isPunct(k, "[");
  }
  return out;
}

bool isListMacro(const Token& t) {
  return t.kind == Kind::MacroOpen && (t.text == "ds" || t.text == "a" || t.text == "dataset" || t.text == "array");
}

}  // namespace

Tokens tokenize(std::string_view s) {
  Tokens out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++i;
      continue;
    }
    Token tok;
    if (c == '\'' && i + 1 < s.size() && s[i + 1] == 's' && !out.empty() &&
        (out.back().kind == Kind::Variable || out.back().kind == Kind::Temp || isPunct(out.back(), ")")) &&
        (i + 2 >= s.size() || !nameChar(static_cast<unsigned char>(s[i + 2])))) {
      tok = {Kind::Punct, "'s"};
      i += 2;
    } else if (c == '"' || c == '\'') {
      tok.kind = Kind::String;
      ++i;
      while (i < s.size() && s[i] != static_cast<char>(c)) {
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        tok.text += s[i++];
      }
      ++i;
    } else if ((c == '$' || c == '_') && i + 1 < s.size() && nameChar(static_cast<unsigned char>(s[i + 1]))) {
      tok.kind = c == '$' ? Kind::Variable : Kind::Temp;
      ++i;
      while (i < s.size() && nameChar(static_cast<unsigned char>(s[i]))) tok.text += s[i++];
    } else if (c == '(') {
      std::size_t k = i + 1;
      while (k < s.size() && (nameChar(static_cast<unsigned char>(s[k])) || s[k] == '-')) ++k;
      if (k > i + 1 && k < s.size() && s[k] == ':') {
        tok.kind = Kind::MacroOpen;
        for (std::size_t m = i + 1; m < k; ++m)
          if (s[m] != '-' && s[m] != '_') tok.text += static_cast<char>(s[m] >= 'A' && s[m] <= 'Z' ? s[m] + 32 : s[m]);
        i = k + 1;
      } else {
        tok = {Kind::Punct, "("};
        ++i;
      }
    } else if (letter(c)) {
      tok.kind = Kind::Word;
      const std::size_t b = i;
      while (i < s.size() && (letter(static_cast<unsigned char>(s[i])) || digit(static_cast<unsigned char>(s[i])))) ++i;
      tok.text = lower(s.substr(b, i - b));
    } else if (digit(c)) {
      tok.kind = Kind::Number;
      const std::size_t b = i;
      while (i < s.size() && (digit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
      tok.text = std::string(s.substr(b, i - b));
    } else {
      tok.kind = Kind::Punct;
      for (const std::string_view p : {"===", "!==", "==", "!=", "&&", "||", "+=", "-="}) {
        if (s.substr(i, p.size()) == p) {
          tok.text = std::string(p);
          break;
        }
      }
      if (tok.text.empty()) tok.text = std::string(1, static_cast<char>(c));
      i += tok.text.size();
    }
    out.push_back(std::move(tok));
  }
  return out;
}

Condition readCondition(std::string_view expression, bool negated) {
  const Tokens t = tokenize(expression);
  Condition out;
  if (t.empty()) return out;
  const Span all = unwrap(t, {0, t.size()});
  const auto isOr = [](const Token& k) { return isWord(k, "or") || isPunct(k, "||"); };
  const auto isAnd = [](const Token& k) { return isWord(k, "and") || isPunct(k, "&&"); };
  const std::vector<Span> disjuncts = splitAt(t, all.first, all.second, isOr);
  std::vector<Span> conjuncts;
  if (negated) {
    // not (A or B or ...) is (not A) and (not B) ...; not (A and B) is no conjunction.
    if (disjuncts.size() == 1 && splitAt(t, all.first, all.second, isAnd).size() > 1) return out;
    conjuncts = disjuncts;
  } else {
    if (disjuncts.size() > 1) return out;
    conjuncts = splitAt(t, all.first, all.second, isAnd);
  }
  for (const Span& part : conjuncts) {
    if (part.first >= part.second) return out;
    Literal literal = readLiteral(t, part);
    if (!literal.understood) return out;
    if (negated) {
      std::swap(literal.always, literal.never);
      literal.test.carried = !literal.test.carried;
    }
    if (literal.never) out.never = true;
    if (literal.always || literal.never) continue;
    out.tests.push_back(literal.test);
  }
  out.understood = true;
  return out;
}

std::vector<Assignment> readAssignments(std::string_view arguments, bool put) {
  const Tokens t = tokenize(arguments);
  std::vector<Assignment> out;
  const auto separator = [](const Token& k) { return isPunct(k, ",") || isPunct(k, ";"); };
  for (const Span& part : splitAt(t, 0, t.size(), separator)) {
    if (part.first >= part.second) continue;
    Assignment a;
    a.text = spelled(t, part);
    // The operator: "to" for (set:), "into" for (put:), "=" or "to" for <<set>>.
    std::size_t op = part.second;
    for (std::size_t i = part.first; i < part.second; ++i) {
      if (isWord(t[i], put ? "into" : "to") || (!put && isPunct(t[i], "="))) {
        op = i;
        break;
      }
    }
    if (op == part.second) {
      // SugarCube's carried lists: $bag.push("lamp"), .pushUnique(...), .delete(...).
      const std::size_t n = part.second - part.first;
      const Token* v = &t[part.first];
      if (n >= 5 && v[0].kind == Kind::Variable && isPunct(v[1], ".") &&
          (isWord(v[2], "push") || isWord(v[2], "pushunique") || isWord(v[2], "delete")) && isPunct(v[3], "(") &&
          isPunct(v[n - 1], ")")) {
        std::vector<std::string> names;
        bool strings = true;
        for (std::size_t k = 4; k + 1 < n; ++k) {
          if (v[k].kind == Kind::String && (k == 4 || isPunct(v[k - 1], ","))) names.push_back(v[k].text);
          else if (!isPunct(v[k], ",")) strings = false;
        }
        if (strings && !names.empty()) {
          a.variable = v[0].text;
          a.kind = isWord(v[2], "delete") ? Assignment::Kind::ListRemove : Assignment::Kind::ListAdd;
          a.names = std::move(names);
        }
      }
      out.push_back(a);
      continue;
    }
    Span target = put ? Span{op + 1, part.second} : Span{part.first, op};
    Span value = put ? Span{part.first, op} : Span{op + 1, part.second};
    if (target.second - target.first != 1 || t[target.first].kind != Kind::Variable) {
      out.push_back(a);
      continue;
    }
    a.variable = t[target.first].text;
    const std::size_t n = value.second - value.first;
    const Token* v = n > 0 ? &t[value.first] : nullptr;
    if (n == 1 && booleanWord(v[0]) != Truth::Unknown) {
      a.kind = Assignment::Kind::Flag;
      a.value = booleanWord(v[0]) == Truth::True;
    } else if (n == 1 && v[0].kind == Kind::String && a.variable == "back") {
      a.kind = Assignment::Kind::Back;
      a.text = v[0].text;
    } else if (n == 2 && isListMacro(v[0]) && isPunct(v[1], ")")) {
      a.kind = Assignment::Kind::Initial;
    } else if (n >= 4 && (isWord(v[0], "it") || (v[0].kind == Kind::Variable && v[0].text == a.variable)) &&
               (isPunct(v[1], "+") || isPunct(v[1], "-")) && isListMacro(v[2]) && isPunct(v[n - 1], ")")) {
      bool strings = true;
      std::vector<std::string> names;
      for (std::size_t k = 3; k + 1 < n; ++k) {
        if (v[k].kind == Kind::String && (k == 3 || isPunct(v[k - 1], ","))) names.push_back(v[k].text);
        else if (!isPunct(v[k], ",")) strings = false;
      }
      if (strings && !names.empty()) {
        a.kind = isPunct(v[1], "+") ? Assignment::Kind::ListAdd : Assignment::Kind::ListRemove;
        a.names = std::move(names);
      }
    }
    out.push_back(std::move(a));
  }
  return out;
}

std::vector<Move> readMoves(std::string_view arguments) {
  const Tokens t = tokenize(arguments);
  std::vector<Move> out;
  const auto member = [&](Span s) {
    return s.second - s.first >= 3 && (t[s.first].kind == Kind::Variable || t[s.first].kind == Kind::Temp) &&
           isPunct(t[s.first + 1], "'s");
  };
  for (const Span& part : splitAt(t, 0, t.size(), [](const Token& k) { return isPunct(k, ","); })) {
    if (part.first >= part.second) continue;
    Move m;
    m.text = spelled(t, part);
    std::size_t op = part.second;
    for (std::size_t i = part.first; i < part.second && op == part.second; ++i)
      if (isWord(t[i], "into")) op = i;
    if (op == part.second) {
      out.push_back(std::move(m));
      continue;
    }
    const Span from{part.first, op};
    const Span into{op + 1, part.second};
    if (from.second - from.first == 1 && t[from.first].kind == Kind::String) {
      m.name = t[from.first].text;
    } else if (member(from)) {
      m.outOfList = true;
      m.list = t[from.first].text;
      if (from.second - from.first == 3 && t[from.first + 2].kind == Kind::String) m.name = t[from.first + 2].text;
    }
    if (member(into)) {
      m.intoList = true;
      m.list = t[into.first].text;
    }
    out.push_back(std::move(m));
  }
  return out;
}

std::optional<std::vector<std::string>> stringArguments(std::string_view arguments) {
  const Tokens t = tokenize(arguments);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i % 2 == 0 && t[i].kind == Kind::String) out.push_back(t[i].text);
    else if (i % 2 == 1 && isPunct(t[i], ",")) continue;
    else return std::nullopt;
  }
  if (!t.empty() && t.size() % 2 == 0) return std::nullopt;  // a comma at the end
  return out;
}

bool namesPreviousPassage(std::string_view expression) {
  const Tokens t = tokenize(expression);
  if (t.size() == 1 && t[0].kind == Kind::Variable && t[0].text == "back") return true;
  if (t.size() == 4 && t[0].kind == Kind::MacroOpen && t[0].text == "history" && isPunct(t[1], ")") &&
      isPunct(t[2], "'s") && isWord(t[3], "last"))
    return true;
  return t.size() == 3 && isWord(t[0], "previous") && isPunct(t[1], "(") && isPunct(t[2], ")");
}

}  // namespace twee
