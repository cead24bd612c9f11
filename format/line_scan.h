// Finding the line ends of a whole file held in memory, sixteen bytes at a step.
#pragma once

#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace adv {

// Calls f(position) for each LF of bytes and, when withCR, each CR, in order. A story's
// lines are some thirty bytes long, so a library search called once a line spends more
// on starting than on searching; this compares sixteen bytes at once and walks the
// matches by their bits.
template <typename F>
void forEachLineEndByte(std::string_view bytes, bool withCR, F f) {
  const char* const data = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8(withCR ? '\r' : '\n');
  for (; i + 16 <= n; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
    while (mask != 0) {
      f(i + static_cast<std::size_t>(__builtin_ctz(mask)));
      mask &= mask - 1;
    }
  }
#endif
  for (; i < n; ++i) {
    if (data[i] == '\n' || (withCR && data[i] == '\r')) f(i);
  }
}

// A whole text's lines one at a time, each without its line end (LF, or CR LF), numbered
// from 1; a last line without a line end is a line too.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}
  // The next line into `line`; false once every line has been given.
  bool next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(at_, end - at_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at_ = end + 1;
    ++number_;
    return true;
  }
  std::size_t number() const { return number_; }  // of the line given last

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t number_ = 0;
};

}  // namespace adv
