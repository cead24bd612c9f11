// A5 is 148 x 210 mm; 6 x 9 in is the common trade size for gamebooks; US Letter (8.5 x
// 11 in) is the paper of American home printers.
#include "page_size.h"

#include "text_codec.h"

namespace print {

namespace {
constexpr double kMillimetre = 72.0 / 25.4;
constexpr double kInch = 72.0;
}  // namespace

PageGeometry geometryOf(PageSize size) {
  PageGeometry g;
  if (size == PageSize::A5) {
    g.width = 148 * kMillimetre;
    g.height = 210 * kMillimetre;
    g.top = 17 * kMillimetre;
    g.bottom = 18 * kMillimetre;
    g.inner = 19 * kMillimetre;
    g.outer = 14 * kMillimetre;
    g.bodySize = 10.5;
  } else if (size == PageSize::Letter) {
    g.width = 8.5 * kInch;
    g.height = 11 * kInch;
    g.top = 0.9 * kInch;
    g.bottom = 0.95 * kInch;
    g.inner = 1.1 * kInch;
    g.outer = 0.9 * kInch;
    g.bodySize = 12;
  } else {
    g.width = 6 * kInch;
    g.height = 9 * kInch;
    g.top = 0.75 * kInch;
    g.bottom = 0.8 * kInch;
    g.inner = 0.875 * kInch;
    g.outer = 0.625 * kInch;
    g.bodySize = 11;
  }
  return g;
}

std::optional<PageSize> pageSizeNamed(const std::string& name) {
  const std::string lower = adv::toLower(name);
  if (lower == "a5") return PageSize::A5;
  if (lower == "6x9") return PageSize::SixByNine;
  if (lower == "letter") return PageSize::Letter;
  return std::nullopt;
}

const char* pageSizeName(PageSize size) {
  return size == PageSize::A5 ? "a5" : size == PageSize::Letter ? "letter" : "6x9";
}
const char* pageSizeLabel(PageSize size) {
  return size == PageSize::A5 ? "A5 (148 x 210 mm)" : size == PageSize::Letter ? "US Letter (8.5 x 11 in)" : "6 x 9 in";
}

}  // namespace print
