// The kit's version, which every program's --version prints (format/command_parser.h
// answers --help, --version and unknown options for all of them).
#pragma once

#include <string_view>

namespace adv {

// The kit's version, as its package carries it.
std::string_view kitVersion();

}  // namespace adv
