// The text conversion routines of the story compiler.
#include "text_convert.h"

#include <cstring>

namespace compiler {
namespace {

bool isAsciiUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool isAsciiLetterOrDigit(unsigned char c) {
  return isAsciiUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string FNlowercase(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (isAsciiUpper(static_cast<unsigned char>(c))) c = static_cast<char>(c + 32);
  }
  return out;
}

std::string FNConvertPara(const std::string& text) {
  std::string out;
  appendFNConvertPara(out, text);
  return out;
}

std::string FNConvOpt(std::string& text) {
  std::string out = text;
  if (!out.empty() && out[0] == '-') out.replace(0, 1, "__");
  text = FNlowercase(out);
  return text;
}

std::string FNConvOpt(const std::string& text) {
  std::string copy = text;
  return FNConvOpt(copy);
}

std::string FNreplace(std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  appendFNreplace(out, text, selectsLineMode(text));
  text = std::move(out);
  return text;
}

std::string FNreplace(const std::string& text) {
  std::string copy = text;
  return FNreplace(copy);
}

bool selectsLineMode(std::string_view text) {
  return !text.empty() && (text[0] == '*' || text[0] == '#' || text[0] == ':' || text[0] == '+');
}

// FNreplace of text, appended to out: the generator's hot path. Stories have few of
// the characters it changes, so it jumps from one to the next with memchr.
void appendFNreplace(std::string& out, std::string_view text, bool lineMode) {
  static constexpr char kSpecials[4] = {'~', '"', '@', '\\'};
  const std::size_t count = lineMode ? 2 : 4;  // line mode keeps "@" and "\\"
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* next[4];
  for (std::size_t k = 0; k < count; ++k) {
    next[k] = text.empty() ? nullptr : static_cast<const char*>(std::memchr(begin, kSpecials[k], text.size()));
  }
  const char* run = begin;
  for (;;) {
    const char* hit = nullptr;
    for (std::size_t k = 0; k < count; ++k) {
      if (next[k] && (!hit || next[k] < hit)) hit = next[k];
    }
    if (!hit) break;
    out.append(run, static_cast<std::size_t>(hit - run));
    switch (*hit) {
      case '~': out += '#'; break;
      case '"': out += '~'; break;
      case '@': out += "@@64"; break;
      default: out += "@@92"; break;
    }
    run = hit + 1;
    for (std::size_t k = 0; k < count; ++k) {
      if (next[k] == hit) {
        next[k] = static_cast<const char*>(std::memchr(run, kSpecials[k], static_cast<std::size_t>(end - run)));
      }
    }
  }
  out.append(run, static_cast<std::size_t>(end - run));
}

// FNConvertPara of text, appended to out.
void appendFNConvertPara(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.append(text);
  for (std::size_t i = start; i < out.size(); ++i) {
    if (!isAsciiLetterOrDigit(static_cast<unsigned char>(out[i]))) out[i] = '_';
  }
}

std::string Fnco(const std::string& name) { return name; }

void writename(const std::string& name, std::vector<std::string>& out) {
  out.push_back(" with name '" + name + "'");
  out.push_back(", label \"" + name + "\";");
}

}  // namespace compiler
