// Plain mode output and line input.
#include "plain_frontend.h"

#include <cstdlib>
#include <sys/types.h>

#include "text_codec.h"

namespace pagelot {

void PlainFrontend::printed(std::string_view text) {
  const std::string utf8 = adv::cp1252ToUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), out_);
}

std::optional<std::string> PlainFrontend::readLine() {
  std::fflush(out_);  // the prompt must be out before a script or player answers it
  char* buffer = nullptr;
  std::size_t capacity = 0;
  const ssize_t length = getline(&buffer, &capacity, in_);
  std::optional<std::string> line;
  if (length >= 0) {
    std::string_view text(buffer, static_cast<std::size_t>(length));
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    line = typedToCp1252(text);
  }
  std::free(buffer);
  return line;
}

std::string typedToCp1252(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t expected = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    // A sequence cut short ends before the first byte that cannot continue it.
    std::size_t length = 1;
    while (length < expected && i + length < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
      ++length;
    bool lossless = true;
    const std::string one = adv::utf8ToCp1252(utf8.substr(i, length), &lossless);
    if (lossless) bytes += one;
    i += length;
  }
  return bytes;
}

}  // namespace pagelot
