// The trailer of a packed program, and the check a player makes of its own file.
#include "packed_story.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace packer {
namespace {

// Eight bytes no ELF program ends with by chance, and the trailer's version.
constexpr std::string_view kMagic = "GBKSTRY1";

// Trailer fields, little-endian: magic, story offset, story length, story CRC, and a CRC
// of the 28 bytes before it, so that a changed trailer is told from a changed story.
constexpr std::size_t kOffsetAt = 8, kLengthAt = 16, kStoryCrcAt = 24, kTrailerCrcAt = 28;

void putNumber(std::string& out, std::size_t at, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint64_t getNumber(std::string_view in, std::size_t at, std::size_t bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) value |= std::uint64_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
  return value;
}

// Eight tables, so that the checksum takes eight bytes a step: a player checks its whole
// story before it shows anything, and a long story should not make it wait.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

CrcTables crcTables() {
  CrcTables t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][n] = c;
  }
  for (std::size_t k = 1; k < 8; ++k) {
    for (std::size_t n = 0; n < 256; ++n) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xff];
  }
  return t;
}

std::string damaged(const std::string& reason) {
  return "the story packed into this program is damaged (" + reason +
         "), so nothing is played; pack it again from its story file.";
}

// Reads exactly size bytes at offset; false with errno on a failure or a short file.
bool readAt(int fd, char* into, std::size_t size, std::int64_t offset) {
  while (size > 0) {
    const ssize_t n = ::pread(fd, into, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    into += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

}  // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
  static const CrcTables t = crcTables();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  crc = ~crc;
  for (; n >= 8; p += 8, n -= 8) {
    const std::uint32_t low = crc ^ (std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                     std::uint32_t{p[3]} << 24);
    crc = t[7][low & 0xff] ^ t[6][(low >> 8) & 0xff] ^ t[5][(low >> 16) & 0xff] ^ t[4][low >> 24] ^ t[3][p[4]] ^
          t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
  }
  for (; n > 0; ++p, --n) crc = t[0][(crc ^ *p) & 0xff] ^ (crc >> 8);
  return ~crc;
}

std::string makeTrailer(std::int64_t offset, std::string_view story) {
  std::string trailer(kTrailerSize, '\0');
  trailer.replace(0, kMagic.size(), kMagic);
  putNumber(trailer, kOffsetAt, static_cast<std::uint64_t>(offset), 8);
  putNumber(trailer, kLengthAt, story.size(), 8);
  putNumber(trailer, kStoryCrcAt, crc32(story), 4);
  putNumber(trailer, kTrailerCrcAt, crc32(std::string_view(trailer).substr(0, kTrailerCrcAt)), 4);
  return trailer;
}

bool hasTrailer(std::string_view fileEnd) {
  return fileEnd.size() >= kTrailerSize && fileEnd.substr(fileEnd.size() - kTrailerSize, kMagic.size()) == kMagic;
}

std::string languageBlock(std::string_view code) { return std::string(kLanguageMark) + std::string(code); }

std::string findPackedStory(const std::string& path, PackedStory& story) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    return "cannot read its own file " + path + ": " + std::strerror(error) + ".";
  }
  const std::int64_t size = st.st_size;
  std::string trailer(kTrailerSize, '\0');
  if (size < static_cast<std::int64_t>(kTrailerSize) ||
      !readAt(fd, trailer.data(), kTrailerSize, size - static_cast<std::int64_t>(kTrailerSize)) ||
      !hasTrailer(trailer)) {
    ::close(fd);
    return "this program holds no story: its file does not end in a story trailer (it is the kit's bare "
           "player, or the end of a packed story was cut off), so nothing is played; pack the story again "
           "from its story file.";
  }
  if (getNumber(trailer, kTrailerCrcAt, 4) != crc32(std::string_view(trailer).substr(0, kTrailerCrcAt))) {
    ::close(fd);
    return damaged("its trailer was changed");
  }
  const std::uint64_t offset = getNumber(trailer, kOffsetAt, 8);
  const std::uint64_t length = getNumber(trailer, kLengthAt, 8);
  const std::uint64_t expected = offset + length + kTrailerSize;
  if (offset > static_cast<std::uint64_t>(size) || length > static_cast<std::uint64_t>(size) ||
      expected != static_cast<std::uint64_t>(size)) {
    ::close(fd);
    return damaged("the file holds " + std::to_string(size) + " bytes where its trailer counts " +
                   std::to_string(expected));
  }
  // The language block, when the packer left one before the story.
  std::string language(kLanguageMark.size() + 2, '\0');
  if (offset >= language.size() &&
      readAt(fd, language.data(), language.size(), static_cast<std::int64_t>(offset - language.size())) &&
      std::string_view(language).starts_with(kLanguageMark)) {
    story.language = language.substr(kLanguageMark.size());
  }
  // Read once, whole, for the checksum: play then reads the same bytes line by line.
  std::vector<char> block(64 * 1024);
  std::uint32_t crc = 0;
  for (std::uint64_t done = 0; done < length;) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), length - done));
    if (!readAt(fd, block.data(), n, static_cast<std::int64_t>(offset + done))) {
      const int error = errno;
      ::close(fd);
      return "cannot read its own file " + path + ": " + std::strerror(error) + ".";
    }
    crc = crc32(std::string_view(block.data(), n), crc);
    done += n;
  }
  ::close(fd);
  if (crc != getNumber(trailer, kStoryCrcAt, 4)) return damaged("the story's bytes do not match its checksum");
  story.offset = static_cast<std::int64_t>(offset);
  story.length = static_cast<std::int64_t>(length);
  return std::string();
}

}  // namespace packer
