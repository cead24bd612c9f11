// Fuzz target: the Windows-1252 / UTF-8 conversions and the kit's casing. The input is
// read both as Windows-1252 bytes and as UTF-8 text.
#include <QString>
#include <cstdlib>

#include "fuzz_support.h"
#include "plain_frontend.h"
#include "platform/story_text.h"
#include "text_codec.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);

  // Every Windows-1252 byte has a character: the way through UTF-8 (and through the
  // window's Qt strings) gives the same bytes back, without loss.
  const std::string utf8 = adv::cp1252ToUtf8(bytes);
  bool lossless = true;
  require(adv::utf8ToCp1252(utf8, &lossless) == bytes && lossless);
  require(pagelot::typedToCp1252(utf8) == bytes);
  lossless = true;
  require(scrivano::toStory(scrivano::fromStory(bytes), &lossless) == bytes && lossless);

  // UTF-8 read as Windows-1252: where nothing is lost, it comes back as it was (but for
  // U+0004, which shares byte 4 with the inventory mark "♦").
  lossless = true;
  const std::string cp = adv::utf8ToCp1252(bytes, &lossless);
  const std::string typed = pagelot::typedToCp1252(bytes);
  require(typed.size() <= cp.size());
  if (lossless) {
    require(typed == cp);
    if (bytes.find('\x04') == std::string_view::npos) require(adv::cp1252ToUtf8(cp) == bytes);
  }
  lossless = true;
  const std::string viaQt = scrivano::toStory(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())), &lossless);
  if (lossless) require(viaQt == typed);

  // Casing keeps the length, and capitals of lower case are the capitals.
  const std::string upper = adv::toUpper(bytes);
  const std::string lower = adv::toLower(bytes);
  require(upper.size() == bytes.size() && lower.size() == bytes.size());
  require(adv::toUpper(lower) == upper && adv::toLower(upper) == lower);
  require(adv::toUpper(upper) == upper);
  return 0;
}
