// How an option's text stands on pagelot's 80-column screen behind its label "A) ": long
// texts broken at blanks onto indented lines. pagelot's display prints these lines; the
// editor's play pane lays its transcript out the same way.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pagelot {

// Most lines one option may take on screen.
inline constexpr int kMaxWrappedLines = 12;

// Fits an option text behind its three-character label into 80 columns: fills
// wrapped[0..n-1] and returns n (1 to 12). A word too long for a line is cut at the
// line's end; lines beyond the twelfth are dropped.
int FNWrap(std::string_view text, std::array<std::string, kMaxWrappedLines>& wrapped);

}  // namespace pagelot
