// Harlowe 3 code for a record. The forms written here are the ones the passage reader
// takes back, so that a record survives the trip through Twee unchanged.
#include "harlowe_writer.h"

#include <algorithm>
#include <vector>

#include "story_lines.h"
#include "text_codec.h"

namespace twee {

namespace {

bool isWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '$' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Whether Harlowe (or a Twee reader, for a line beginning "::") could read anything in
// the line as other than plain text.
bool needsVerbatim(std::string_view line) {
  if (line.empty()) return false;
  if (line.find_first_not_of(" \t") == std::string_view::npos) return true;  // a blank line would vanish
  const std::size_t first = line.find_first_not_of(" \t");
  if (std::string_view("#*-=:0+>").find(line[first]) != std::string_view::npos) return true;
  if (line.find_first_of("`<>&[]{}|$_\\*\t") != std::string_view::npos) return true;
  // A browser shows runs of blanks, and blanks at either end, as one blank or none.
  if (line.front() == ' ' || line.back() == ' ' || line.find("  ") != std::string_view::npos) return true;
  for (const std::string_view pair : {"''", "//", "**", "~~", "^^", "@@", "==", "/*", "/%"})
    if (line.find(pair) != std::string_view::npos) return true;
  // A macro call: "(" then a name and ":".
  for (std::size_t i = line.find('('); i != std::string_view::npos; i = line.find('(', i + 1)) {
    std::size_t k = i + 1;
    while (k < line.size() && isWordChar(line[k])) ++k;
    if (k > i + 1 && k < line.size() && line[k] == ':') return true;
  }
  return false;
}

// Link markup for a choice: [[text->target]] where Harlowe reads it back unchanged,
// otherwise (link-goto:) with two strings.
std::string linkMarkup(std::string_view text, std::string_view target) {
  const std::string shown = proseLine(text);
  auto plain = [](std::string_view s) {
    return !s.empty() && s.find_first_of("[]|") == std::string_view::npos && s.find("<-") == std::string_view::npos &&
           s.front() != ' ' && s.back() != ' ';
  };
  if (plain(shown) && plain(target) && target.find("->") == std::string_view::npos)
    return "[[" + shown + "->" + std::string(target) + "]]";
  return "(link-goto: " + harloweString(shown) + ", " + harloweString(target) + ")";
}

std::string utf8(std::string_view cp1252) { return adv::cp1252ToUtf8(cp1252); }

}  // namespace

std::string useLinkText(std::string_view objectUtf8, pagelot::Language language) {
  return pagelot::fill(pagelot::messageUtf8(language, pagelot::Msg::TweeUseLink), {objectUtf8});
}

std::string useLinkObject(const std::string& textUtf8) {
  for (const pagelot::Language language : pagelot::kLanguages) {
    const std::string_view pattern = pagelot::messageUtf8(language, pagelot::Msg::TweeUseLink);
    const std::size_t place = pattern.find("%1");
    const std::string_view before = pattern.substr(0, place), after = pattern.substr(place + 2);
    if (textUtf8.size() > before.size() + after.size() && textUtf8.starts_with(before) && textUtf8.ends_with(after))
      return textUtf8.substr(before.size(), textUtf8.size() - before.size() - after.size());
  }
  return textUtf8;
}

std::string harloweString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

bool isVariableFlag(std::string_view name) {
  if (name.size() < 2 || name[0] != adv::kFlagObjectMark || !(name[1] >= 'A' && name[1] <= 'Z')) return false;
  for (const char c : name.substr(2))
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  // The exported code's own variables keep their meaning.
  const std::string variable = flagVariable(name);
  return variable != kCarriedVariable && variable != kBackVariable;
}

std::string flagVariable(std::string_view name) { return "$" + adv::toLower(name.substr(1)); }

std::string carriedTest(std::string_view name) {
  if (isVariableFlag(name)) return flagVariable(name);
  return std::string(kCarriedVariable) + " contains " + harloweString(utf8(name));
}

std::string carriedSet(std::string_view name, bool carried) {
  if (isVariableFlag(name)) return "(set: " + flagVariable(name) + (carried ? " to true)" : " to false)");
  return "(set: " + std::string(kCarriedVariable) + (carried ? " to it + (ds: " : " to it - (ds: ") +
         harloweString(utf8(name)) + "))";
}

std::string proseLine(std::string_view line) {
  if (!needsVerbatim(line)) return std::string(line);
  std::string out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t grave = line.find('`', from);
    const std::string_view run = line.substr(from, grave == std::string_view::npos ? line.npos : grave - from);
    if (!run.empty()) out += "`" + std::string(run) + "`";
    if (grave == std::string_view::npos) return out;
    out += "&#96;";
    from = grave + 1;
  }
}

std::string conditionMacro(std::string_view condition, bool hasCondition, const HarloweContext& context) {
  if (!hasCondition) return "";
  std::vector<std::string> positive, negative;
  bool lastKnown = false;
  for (std::string_view rest = condition;;) {
    const std::size_t tilde = rest.find(adv::kConditionMark);
    std::string token = adv::toUpper(rest.substr(0, tilde));
    const bool notCarried = !token.empty() && token.front() == adv::kNotCarriedMark;
    if (notCarried) token.erase(0, 1);
    lastKnown = !token.empty() && context.known.count(token) > 0;
    if (lastKnown) {
      std::vector<std::string>& side = notCarried ? negative : positive;
      if (std::find(side.begin(), side.end(), token) == side.end()) side.push_back(token);
    }
    if (tilde == std::string_view::npos) break;
    rest.remove_prefix(tilde + 1);
  }
  if (!lastKnown) return "(if: false)";
  std::string out;
  if (negative.empty()) {
    out = "(if: ";
    for (std::size_t i = 0; i < positive.size(); ++i) out += (i ? " and " : "") + carriedTest(positive[i]);
  } else if (positive.empty()) {
    out = "(unless: ";
    for (std::size_t i = 0; i < negative.size(); ++i) out += (i ? " or " : "") + carriedTest(negative[i]);
  } else {
    out = "(if: ";
    for (std::size_t i = 0; i < positive.size(); ++i) out += (i ? " and " : "") + carriedTest(positive[i]);
    for (const std::string& n : negative) out += " and not (" + carriedTest(n) + ")";
  }
  return out + ")";
}

std::string passageSource(const KitRecord& record, const HarloweContext& context) {
  std::vector<std::string> code;  // lines joined to what follows by an escaped line break
  if (context.tracksBack && record.flag == KitFlag::None)
    code.push_back("(set: " + std::string(kBackVariable) + " to " + harloweString(utf8(record.name)) + ")");
  for (const std::string& name : record.pickUps) code.push_back(carriedSet(adv::toUpper(name), true));
  for (const std::string& name : record.drops) code.push_back(carriedSet(adv::toUpper(name), false));

  std::vector<std::string> lines;
  for (const std::string& paragraph : textParagraphs(record.text)) lines.push_back(proseLine(utf8(paragraph)));
  switch (record.flag) {
    case KitFlag::Ret: lines.push_back("(display: " + std::string(kBackVariable) + ")"); break;
    case KitFlag::Div: lines.push_back("(display: " + harloweString(utf8(record.divertTarget)) + ")"); break;
    case KitFlag::Win:
    case KitFlag::Die: break;
    case KitFlag::None:
      for (const KitOption& option : record.options) {
        const std::string link = linkMarkup(utf8(option.text), utf8(option.target));
        const std::string macro = conditionMacro(option.condition, option.hasCondition, context);
        lines.push_back(macro.empty() ? link : macro + "[" + link + "]");
      }
      for (const KitLink& link : record.links) {
        const std::string object = adv::toUpper(link.object);
        std::string markup = linkMarkup(useLinkText(utf8(link.object), context.language), utf8(link.target));
        if (context.known.count(object) > 0) markup = "(if: " + carriedTest(object) + ")[" + markup + "]";
        lines.push_back("|" + std::string(kUseHook) + ">[" + markup + "]");
      }
      break;
  }

  std::string out;
  for (std::size_t i = 0; i < code.size(); ++i) {
    out += code[i];
    // The code shows nothing: its line break is taken out, unless nothing follows.
    out += i + 1 < code.size() || !lines.empty() ? "\\\n" : "";
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace twee
