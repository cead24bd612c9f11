// The text conversion routines of the story compiler: paragraph names to Inform
// identifiers, object names to lower-case keys, free text to string-literal bodies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace compiler {

// Every routine works on single bytes; letters and digits are the ASCII ranges only.

// A to Z become a to z; every other byte is copied.
std::string FNlowercase(const std::string& text);

// Letters and digits are kept, every other byte becomes "_"; the length is kept.
std::string FNConvertPara(const std::string& text);

// A leading "-" becomes "__", then the whole is lower-cased. The result replaces the
// argument and is returned.
std::string FNConvOpt(std::string& text);
std::string FNConvOpt(const std::string& text);  // same result, argument left alone

// Makes text fit inside an Inform string literal. A first character of "*", "#", ":"
// or "+" selects line mode (a structural story line), anything else text mode.
// Both modes turn "~" into "#" and a double quote into "~"; text mode also turns "@"
// into "@@64" and "\" into "@@92". The result replaces the argument and is returned.
std::string FNreplace(std::string& text);
std::string FNreplace(const std::string& text);  // same result, argument left alone

// The same conversions for the generator's hot path, written into its buffers.
bool selectsLineMode(std::string_view text);  // FNreplace's line mode: "*", "#", ":" or "+" first
// Text mode makes at most four bytes of one, line mode keeps the length.
inline constexpr std::size_t kMaxReplaceGrowth = 4;
// Writes FNreplace of text at out, which has room for kMaxReplaceGrowth * text.size()
// bytes; returns the end of what it wrote.
char* writeFNreplace(char* out, std::string_view text, bool lineMode);
// Whether FNreplace in that mode changes anything in text.
bool changedByFNreplace(std::string_view text, bool lineMode);
void appendFNreplace(std::string& out, std::string_view text, bool lineMode);
void appendFNConvertPara(std::string& out, std::string_view text);
void appendFNConvOpt(std::string& out, std::string_view text);

// The byte FNConvertPara makes of c.
inline char identifierChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
  return keep ? c : '_';
}

// The object name as it is: the one place to change how names enter identifiers.
// The result views the argument.
std::string_view Fnco(std::string_view name);

// The two-line name block of an object whose name is already lower-cased.
void writename(const std::string& name, std::vector<std::string>& out);

}  // namespace compiler
