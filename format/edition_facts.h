// The title and author of a published edition (web page, printed book, EPUB), kept in the
// story's settings so that the author types them once.
#pragma once

#include <string>

namespace adv {

// title and author: as given on the command line ("" when not given). Those given are
// stored in the story's settings; those not given are taken from them. Returns "" or a
// line for the author when the settings could not be read or kept.
std::string rememberTitleAndAuthor(const std::string& storyPath, std::string& title, std::string& author);

}  // namespace adv
