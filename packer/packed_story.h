// A story packed into a program: the player's own bytes, then the story file's bytes
// unchanged, then a trailer of fixed size that says where the story starts, how long it
// is and its checksum. The packer writes it; the player finds its story by it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace packer {

inline constexpr std::size_t kTrailerSize = 32;

// Where the story lies in the program's file, and the language it speaks: the packer
// puts kLanguageMark and the two-letter code just before the story ("" without them,
// as in a program packed before stories had languages: English).
struct PackedStory {
  std::int64_t offset = 0;
  std::int64_t length = 0;
  std::string language;
};
inline constexpr std::string_view kLanguageMark = "GBKLANG:";
// The bytes that stand before the story for a language code ("de").
std::string languageBlock(std::string_view code);

// CRC-32 (the one of zip and PNG) of bytes, continued from crc.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

// The trailer for a story of these bytes that starts at offset.
std::string makeTrailer(std::int64_t offset, std::string_view story);

// True when the file ends in a trailer: the bare player does not, a packed program does.
bool hasTrailer(std::string_view fileEnd);

// Looks for the story in the program file at path and checks it whole. "" and the
// story's place when it is sound; otherwise what is wrong, in words for the player.
std::string findPackedStory(const std::string& path, PackedStory& story);

}  // namespace packer
