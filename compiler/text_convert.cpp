// The text conversion routines of the story compiler.
#include "text_convert.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace compiler {
namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool changedByReplace(char c, bool lineMode) {
  return c == '~' || c == '"' || (!lineMode && (c == '@' || c == '\\'));
}

// Sixteen bytes at once, in the compiler's vector type (SSE2 on x86-64, NEON on ARM).
using Block = unsigned char __attribute__((vector_size(16)));
constexpr std::ptrdiff_t kBlock = sizeof(Block);

bool blockHoldsChanged(const char* p, bool lineMode) {
  Block bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  auto hits = (bytes == '~') | (bytes == '"');
  if (!lineMode) hits |= (bytes == '@') | (bytes == '\\');
  std::uint64_t halves[2];
  std::memcpy(halves, &hits, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The first byte from p on that FNreplace changes, or end. Stories hold few of them, so
// the text is tested a block at a time and only a block that holds one is looked at
// byte by byte. The last block of a longer text ends at end, overlapping the one before.
const char* nextChanged(const char* p, const char* end, bool lineMode) {
  if (p == end) return end;
  if (end - p < kBlock) {  // a short text: one block, padded with bytes that stay
    char padded[kBlock] = {};
    std::memcpy(padded, p, static_cast<std::size_t>(end - p));
    if (!blockHoldsChanged(padded, lineMode)) return end;
  } else {
    while (end - p > kBlock && !blockHoldsChanged(p, lineMode)) p += kBlock;
    if (end - p <= kBlock && !blockHoldsChanged(end - kBlock, lineMode)) return end;
  }
  while (p < end && !changedByReplace(*p, lineMode)) ++p;
  return p;
}

// What FNreplace writes for a character it changes.
char* writeReplacement(char* out, char c) {
  switch (c) {
    case '~': *out++ = '#'; return out;
    case '"': *out++ = '~'; return out;
    case '@': std::memcpy(out, "@@64", 4); return out + 4;
    default: std::memcpy(out, "@@92", 4); return out + 4;
  }
}

}  // namespace

std::string FNlowercase(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = lowered(c);
  return out;
}

std::string FNConvertPara(const std::string& text) {
  std::string out;
  appendFNConvertPara(out, text);
  return out;
}

std::string FNConvOpt(std::string& text) {
  std::string out;
  appendFNConvOpt(out, text);
  text = out;
  return out;
}

std::string FNConvOpt(const std::string& text) {
  std::string out;
  appendFNConvOpt(out, text);
  return out;
}

std::string FNreplace(std::string& text) {
  std::string out;
  appendFNreplace(out, text, selectsLineMode(text));
  text = out;
  return out;
}

std::string FNreplace(const std::string& text) {
  std::string copy = text;
  return FNreplace(copy);
}

bool selectsLineMode(std::string_view text) {
  return !text.empty() && (text[0] == '*' || text[0] == '#' || text[0] == ':' || text[0] == '+');
}

bool changedByFNreplace(std::string_view text, bool lineMode) {
  return nextChanged(text.data(), text.data() + text.size(), lineMode) != text.data() + text.size();
}

char* writeFNreplace(char* out, std::string_view text, bool lineMode) {
  const char* p = text.data();
  const char* const end = p + text.size();
  for (;;) {
    const char* const hit = nextChanged(p, end, lineMode);
    if (hit != p) std::memcpy(out, p, static_cast<std::size_t>(hit - p));
    out += hit - p;
    if (hit == end) return out;
    out = writeReplacement(out, *hit);
    p = hit + 1;
    // Inform reads every digit after "@@" as part of the code: digits right behind an
    // escape are escaped too, or "5\\6" would print character 926.
    if (*hit == '@' || *hit == '\\') {
      for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        *out++ = '@';
        *out++ = '@';
        *out++ = static_cast<char>('0' + (*p - '0' + 48) / 10);
        *out++ = static_cast<char>('0' + (*p - '0' + 48) % 10);
      }
    }
  }
}

void appendFNreplace(std::string& out, std::string_view text, bool lineMode) {
  const std::size_t start = out.size();
  out.resize(start + kMaxReplaceGrowth * text.size());
  const char* const end = writeFNreplace(out.data() + start, text, lineMode);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

void appendFNConvertPara(std::string& out, std::string_view text) {
  out.append(text);
  char* const end = out.data() + out.size();
  for (char* p = end - text.size(); p != end; ++p) *p = identifierChar(*p);
}

void appendFNConvOpt(std::string& out, std::string_view text) {
  if (!text.empty() && text[0] == '-') {
    out += "__";
    text.remove_prefix(1);
  }
  out.append(text);
  char* const end = out.data() + out.size();
  for (char* p = end - text.size(); p != end; ++p) *p = lowered(*p);
}

std::string_view Fnco(std::string_view name) { return name; }

void writename(const std::string& name, std::vector<std::string>& out) {
  out.push_back(" with name '" + name + "'");
  out.push_back(", label \"" + name + "\";");
}

}  // namespace compiler
