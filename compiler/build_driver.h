// The build step: writes "advgame.h" (and "exer.bat"), decides what to start, and
// turns the outcome of the outside tools into messages for the author.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "build_values.h"
#include "inform_source.h"
#include "messages.h"

namespace compiler {

inline constexpr const char* kZ5Message =
    "Compilation to Z-Code completed. Note this based on your last saved copy.";
inline constexpr const char* kZ5Title = "Compilation Complete";
inline constexpr const char* kExeMessage = "Compilation to EXE completed.";
inline constexpr const char* kExeTitle = "Compilation Finished";
inline constexpr const char* kGlulxMessage =
    "Compilation to Glulx completed. Note this based on your last saved copy.";
// The game source written beside an older kit's "maingame.if", which has no Glulx part.
inline constexpr const char* kKitGameSourceCopy = "maingame-kit.if";

struct BuildPlan {
  bool ready = false;          // false: nothing is to be started; error says why
  std::string error;
  bool exe = false;
  bool packerMissing = false;  // exe build with neither "Jzexe" nor the kit's packer: only the compiler runs
  std::string packedProgram;   // exe build by the kit's packer: the program it writes (full path)
  bool packOnly = false;       // exe build by the kit's packer: it alone runs, on the story as saved
  std::vector<std::string> command;  // the argument vector to start
  BuildValues values;
  std::string storyBytes;  // the story file as read, to explain a failed compile
  GeneratedInclude include;
  std::vector<std::string> notes;  // things worth telling an author who builds from a script
};

// Generates "advgame.h" in currentDir from the story file as saved; for an exe build
// also writes "exer.bat" there. kitGameSource is the kit's own "maingame.if", copied
// into currentDir when that has none, because the compiler is given the game source by
// its bare name and its Include of ">advgame.h" reads the file beside it. A Glulx build
// whose "maingame.if" there is an older kit's, without the Glulx part, builds the kit's
// own instead, copied beside it as kKitGameSourceCopy.
// The game speaks the language given, else the one the story's settings name: the
// include file of a story that is not in English ends with the game's words in its
// language.
BuildPlan prepareBuild(const std::string& storyPath, int exeflag, const std::string& currentDir,
                       const std::string& kitGameSource, BuildTarget target = BuildTarget::Z5,
                       std::optional<pagelot::Language> language = std::nullopt);

// Whether an Inform game source holds the Glulx part the kit's game has.
bool hasGlulxPart(const std::string& gameSourceBytes);

// What to tell the author once the started command has ended: "" when the build
// succeeded and there is nothing to add. exitCode is the exit status, 128 + the
// signal number when the tool was killed, or -1 when it crashed for a reason unknown.
// With quoteOutput the tool's own words are part of the message (for a message box);
// a caller that prints them itself leaves them out.
std::string buildOutcome(const BuildPlan& plan, int exitCode, const std::string& toolOutput,
                         bool quoteOutput = true);

// The compiler's words as the author sees them: without Inform 6.41's notes that the
// settings the kit's command line gives ($MAX_INDIV_PROP_TABLE_SIZE, $MAX_OBJECTS, which
// older compilers need) are no longer needed.
std::string withoutWithdrawnSettingNotes(const std::string& toolOutput);

// What to add once a build has succeeded: where the kit's packer put the program; ""
// for a Z5 build or one packed by Jzexe, whose output is its own.
std::string buildSuccess(const BuildPlan& plan);

// The message when the command could not be started at all (errno in error).
std::string startFailure(const BuildPlan& plan, int error);

// Lines that name the story's paragraphs and names behind Inform's error messages.
std::vector<std::string> explainCompilerErrors(const BuildPlan& plan, const std::string& toolOutput);

// Lines for a Z5 build that failed on what the Z-machine cannot hold: a story too large
// for it, or Latin-1 signs outside its character table. Each names the Glulx build.
std::vector<std::string> explainZ5Limits(const BuildPlan& plan, const std::string& toolOutput);

// Writes a generated file in one write (errno in error on failure).
bool writeGeneratedFile(const std::string& path, const std::string& bytes, int& error);

// The kit's "maingame.if": beside the running program, else where the kit is installed.
std::string kitGameSourcePath();

// True when name is an executable file in one of the PATH directories.
bool programOnPath(const std::string& name);

// The first executable file called name in the PATH directories, or "".
std::string findOnPath(const std::string& name);

// The kit's packer "pagelot-pack": beside the running program, else on PATH; "" when
// there is none.
std::string kitPackerPath();

std::string currentDirectory();

}  // namespace compiler
