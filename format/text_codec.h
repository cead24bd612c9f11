// Story text is single-byte Windows-1252 in every file; these convert at the edges
// (Qt strings, the terminal) and give the kit's upper- and lower-casing.
#pragma once

#include <string>
#include <string_view>

namespace adv {

// Windows-1252 bytes to UTF-8. Byte 4 shows as "♦" (U+2666); the five bytes that
// Windows-1252 leaves undefined map to the C1 control of the same number.
std::string cp1252ToUtf8(std::string_view bytes);

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

// Code point for one Windows-1252 byte (as above).
char32_t cp1252ToCodePoint(unsigned char byte);

// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// UTF-8 to Windows-1252. Characters with no Windows-1252 byte become '?' and
// *lossless (when given) is set to false; invalid UTF-8 counts as such a character.
std::string utf8ToCp1252(std::string_view utf8, bool* lossless = nullptr);

// The Windows-1252 byte for one code point, or -1 when there is none.
int codePointToCp1252(char32_t cp);

// a-z and the seven accented letters ä ö ü é ñ å ç (at their Windows-1252 codes)
// to their capitals, and back; every other byte is left alone.
char upperChar(char c);
char lowerChar(char c);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

}  // namespace adv
