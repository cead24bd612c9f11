// The values a build derives from the story path and the current directory: the
// compiler's arguments, the game's file names and the lines of "exer.bat".
#pragma once

#include <string>
#include <vector>

namespace compiler {

// The machine a build makes a game for: the Z-machine (a ".z5" story, also packed into
// an executable) or Glulx (a ".ulx" game, of any size).
enum class BuildTarget { Z5, Glulx };

// "Z5" or "Glulx", as messages name the target.
const char* targetName(BuildTarget target);

// The longest dictionary word Inform keeps for Glulx; the game compares typed names
// with the whole word up to this length.
inline constexpr int kGlulxDictWordSize = 40;

struct BuildValues {
  BuildTarget target = BuildTarget::Z5;
  std::string maximumObjects;  // object count + 20, plain digits
  std::string storyDirectory;  // "" when the story lies in the current directory
  std::string zcodeFileName;   // the story's name without its last four characters, + ".z5"
  std::string packingPath;     // the Z-code path handed to the packer
  std::string gameFileName;    // what the compiler writes: zcodeFileName, or the name + ".ulx"
  std::string gameSource = "maingame.if";  // the Inform game source, in the current directory
  std::string programPath;     // the kit's packer's program: the full story path without its last four characters
};

// storyPath is the full path of the saved story; currentDir has no trailing "/"
// (except the root itself).
BuildValues computeBuildValues(const std::string& storyPath, const std::string& currentDir, int objectCount,
                               BuildTarget target = BuildTarget::Z5);

// Z5: "inform", the two memory settings, "maingame.if" and the output name. Glulx:
// "inform", "-G", the dictionary's word and character sizes, the game source and the
// output name.
std::vector<std::string> compilerArguments(const BuildValues& values);

// "Jzexe" and the Z-code path.
std::vector<std::string> packerArguments(const BuildValues& values);

// One argument quoted for /bin/sh: in single quotes, each ' written as '\''.
std::string shellQuote(const std::string& argument);

// The three lines of "exer.bat" (written with CR LF): the compiler, the packer, exit.
// Each line ends in " #", so the CR that ends the line on disk falls in a comment
// and /bin/sh never sees it as part of an argument.
std::vector<std::string> exerBatLines(const BuildValues& values);
// The same with another packer's argument vector on the second line.
std::vector<std::string> exerBatLines(const BuildValues& values, const std::vector<std::string>& packer);

}  // namespace compiler
