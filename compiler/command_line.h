// "scrivano --compile STORY" and "scrivano --compile-exe STORY": the build without a window.
#pragma once

namespace compiler {

// When argv[1] is "--compile" or "--compile-exe", runs the build for argv[2], prints
// the messages, sets handled and returns the exit status; otherwise leaves handled
// false and returns 0.
int compileFromCommandLine(int argc, char** argv, bool& handled);

}  // namespace compiler
