// A text written as a JSON string, for what the kit hands to its web page.
#pragma once

#include <string>
#include <string_view>

namespace adv {

// Appends `utf8` as a JSON string, its quotes included. Control characters, and < > &
// (so that the JSON can stand inside a page's script element), are written as \u escapes.
void appendJsonString(std::string& out, std::string_view utf8);

}  // namespace adv
