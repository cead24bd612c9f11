// Reading a record's lines into a ParagraphRecord and writing one back.
#include "story/paragraph_record.h"

#include "story/story_bytes.h"
#include "text_breaking.h"
#include "text_codec.h"

namespace scrivano {

namespace {

// Turns a paragraph's lines into fields and the fields back into lines. Reading stops at the first
// line this test accepts: a header, an erased part or an end line, so "#endhall" ends a record
// while "#die" and "#divCellar" belong to it. Reading takes the lines in any order, but writing
// puts them in a fixed one: text, pick-ups, drops, then either the flag line or the options and
// links. A record read and written again can therefore differ from its source bytes.
bool endsRecord(std::string_view line) {
  if (line.empty()) return false;
  if (line[0] == '*' || line[0] == '%') return true;
  return line[0] == '#' && line.substr(1, 3) == "end";
}

void appendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

}  // namespace

std::size_t recordEnd(std::string_view bytes, std::size_t from) {
  for (std::size_t at = from; at < bytes.size();) {
    std::size_t next = 0;
    // The position of the ending line itself, so the caller can go on reading from there.
    if (endsRecord(lineAt(bytes, at, next))) return at;
    at = next;
  }
  return bytes.size();
}

ParagraphRecord parseRecord(std::string_view content) {
  ParagraphRecord r;
  for (std::size_t at = 0; at < content.size();) {
    std::size_t next = 0;
    const std::string_view line = lineAt(content, at, next);
    at = next;
    if (endsRecord(line)) break;
    const char first = line.empty() ? '\0' : line[0];
    switch (first) {
      case '>':
      case '<': {
        std::string name = adv::toUpper(line.substr(1));
        if (!name.empty()) (first == '>' ? r.pickups : r.drops).push_back(std::move(name));
        break;
      }
      case '#': {
        const std::string_view key = line.substr(0, 4);
        // Starts at 1 because the word at 0 is empty. Only the first four characters are compared,
        // and a later flag line replaces the choice of an earlier one.
        for (int choice = 1; choice <= 4; ++choice) {
          if (key != kFlagWords[choice]) continue;
          r.flag = choice;
          break;
        }
        if (key == "#div") r.divert = std::string(line.substr(4));
        break;
      }
      case '+': {
        // Searched from 1 to step over the opening "+". "+Go up+Tower~@KEY~-SEEN" gives the text
        // "Go up", the target "Tower" and the condition "@KEY~-SEEN", since only the first "~"
        // divides.
        std::size_t mark = line.find('+', 1);
        if (mark == std::string_view::npos) mark = line.size();  // no second "+": all of it is the text
        OptionRow row;
        row.text = std::string(line.substr(1, mark - 1));
        const std::string_view rest = mark < line.size() ? line.substr(mark + 1) : std::string_view();
        const std::size_t tilde = rest.find('~');
        row.target = std::string(rest.substr(0, tilde));
        // Conditions and usable objects are shown as the file holds them (play compares them
        // in capitals either way), so that what the window shows is what a store writes and
        // a change of case alone is a change.
        row.condition = tilde == std::string_view::npos ? std::string(kOptionalCondition)
                                                        : std::string(rest.substr(tilde + 1));
        r.options.push_back(std::move(row));
        break;
      }
      case ':': {
        const std::size_t mark = line.find(':', 1);
        if (mark == std::string_view::npos) break;
        r.links.push_back({std::string(line.substr(1, mark - 1)), std::string(line.substr(mark + 1))});
        break;
      }
      default: {
        // lineAt takes off a CR only before an LF, so a lone CR at the very end of the bytes
        // arrives here as a line.
        if (line.empty() || line == "\r") break;
        std::string_view text = line;
        // Three leading spaces begin a new text paragraph; any other line continues the last. "
        // The wind is", "cold.", "   Night." become "The wind is cold.", CR LF, "Night.", with
        // textLines at 3. The counter decides about the separator, not the text, which may still
        // be empty after a first line of three spaces.
        if (text.starts_with("   ")) {
          text.remove_prefix(3);
          if (r.textLines > 0) r.text += "\r\n";
        } else if (r.textLines > 0) {
          r.text += ' ';
        }
        ++r.textLines;
        r.text.append(text);
        break;
      }
    }
  }
  return r;
}

std::string contentBytes(const ParagraphRecord& r) {
  std::string out;
  for (const std::string& line : adv::breakParagraphText(r.text)) appendLine(out, line);
  for (const std::string& name : r.pickups) appendLine(out, ">" + name);
  for (const std::string& name : r.drops) appendLine(out, "<" + name);
  // A flag from 1 to 4 takes the place of options and links: with flag 2 only "#die" is written,
  // whatever rows the record holds. Any other value counts as no flag, which also keeps the index
  // into kFlagWords in range.
  if (r.flag <= 0 || r.flag > 4) {
    for (const OptionRow& o : r.options) {
      // A row without text or target is left out of the file.
      if (o.text.empty() || o.target.empty() || o.target == "(none)") continue;
      std::string line = "+" + o.text + "+" + o.target;
      // The placeholder is never written; parseRecord puts it back when it finds no "~".
      if (!o.condition.empty() && o.condition != kOptionalCondition) line += "~" + o.condition;
      appendLine(out, line);
    }
    for (const LinkRow& l : r.links) {
      if (l.object.empty() || l.target.empty() || l.target == "(none)") continue;
      appendLine(out, ":" + l.object + ":" + l.target);
    }
  } else {
    std::string line = kFlagWords[r.flag];
    // "(none)" in the divert box means no target; it is never stored as one.
    if (r.flag == 4 && r.divert != "(none)") line += r.divert;
    appendLine(out, line);
  }
  return out;
}

std::string recordBytes(std::string_view name, const ParagraphRecord& r) {
  std::string content = contentBytes(r);
  if (content.empty()) return content;
  // findRecord looks for exactly this header, "* " and the name.
  std::string out = "* ";
  out.append(name);
  out.append("\r\n");
  return out + content;
}

}  // namespace scrivano
