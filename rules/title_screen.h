// The title screen, which is also the help the HELP command shows: the program's name,
// the command summary and how options and objects are chosen, in the story's language
// (Windows-1252). The leading blanks are part of each line.
#pragma once

#include <string>
#include <vector>

#include "messages.h"

namespace pagelot {

std::vector<std::string> titleScreenLines(Language language);

}  // namespace pagelot
