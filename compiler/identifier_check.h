// Finds the names of a story that Inform will not accept in the generated include file,
// so that a failed build can tell the author which name to change and where it stands,
// and the story checker can say so before any build.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "inform_source.h"

namespace compiler {

// Inform identifiers: letters, digits and "_", not beginning with a digit, at most
// this many characters, and compared without regard to case.
inline constexpr std::size_t kMaxInformName = 32;

// Words that the Inform language or the kit's game "maingame.if" defines themselves.
bool isReservedInformName(std::string_view identifier);

// The names the include file of these story lines would hold that Inform refuses, in
// the order the generator writes them, each (what, name) once. The walk takes the
// story's names as the generator turns them into identifiers, dictionary words and
// strings, without writing the file.
std::vector<NameProblem> findNameProblems(const std::vector<std::string_view>& storyLines);
// The same for a story file's bytes, taken in lines as splitStoryLines does, walked in
// parts on several threads (by default as many as the file's size and the cores make
// worth it); the problems are the same for any number of parts.
std::vector<NameProblem> findNameProblems(std::string_view storyBytes, std::size_t parts = 0);

}  // namespace compiler
