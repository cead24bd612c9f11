// "scrivano --compile STORY", "--compile-exe STORY" and "--compile-glulx STORY": the
// build without a window.
#pragma once

namespace compiler {

// When argv[1] is "--compile", "--compile-exe" or "--compile-glulx", runs the build for argv[2], prints
// the messages, sets handled and returns the exit status; otherwise leaves handled
// false and returns 0.
int compileFromCommandLine(int argc, char** argv, bool& handled);

// What each build does, in one line of help.
inline constexpr const char* kCompileSummary = "Builds the story as a Z-code game (STORY.z5) with the Inform compiler.";
inline constexpr const char* kCompileExeSummary = "Packs the story and its player into one program that plays it alone.";
inline constexpr const char* kCompileGlulxSummary = "Builds the story as a Glulx game (STORY.ulx) with the Inform compiler.";

}  // namespace compiler
