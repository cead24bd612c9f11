// The values a build derives from the story path and the current directory.
#include "build_values.h"

namespace compiler {
namespace {

std::string cutLastFour(const std::string& text) {
  return text.size() > 4 ? text.substr(0, text.size() - 4) : std::string();
}

std::string commandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += shellQuote(argument);
  }
  return line + " #";
}

}  // namespace

const char* targetName(BuildTarget target) { return target == BuildTarget::Glulx ? "Glulx" : "Z5"; }

BuildValues computeBuildValues(const std::string& storyPath, const std::string& currentDir, int objectCount,
                               BuildTarget target) {
  BuildValues values;
  values.target = target;
  values.maximumObjects = std::to_string(objectCount + 20);
  const std::string currentPrefix = currentDir + "/";
  const std::size_t slash = storyPath.rfind('/');
  values.storyDirectory = slash == std::string::npos ? currentPrefix : storyPath.substr(0, slash + 1);
  if (values.storyDirectory == currentPrefix) values.storyDirectory.clear();
  const std::string fileName = slash == std::string::npos ? storyPath : storyPath.substr(slash + 1);
  values.zcodeFileName = cutLastFour(fileName) + ".z5";
  values.gameFileName = target == BuildTarget::Glulx ? cutLastFour(fileName) + ".ulx" : values.zcodeFileName;
  values.programPath = cutLastFour(storyPath);
  values.packingPath = values.programPath + ".z5";
  if (values.packingPath.compare(0, currentPrefix.size(), currentPrefix) == 0)
    values.packingPath.erase(0, currentPrefix.size());
  return values;
}

std::vector<std::string> compilerArguments(const BuildValues& values) {
  const std::string output = values.storyDirectory + values.gameFileName;
  if (values.target == BuildTarget::Glulx) {
    // Glulx needs no memory settings. Its dictionary words hold Unicode (as the story's
    // Windows-1252 letters need) and are kept long enough to compare typed names whole.
    return {"inform", "-G", "$DICT_WORD_SIZE=" + std::to_string(kGlulxDictWordSize), "$DICT_CHAR_SIZE=4",
            values.gameSource, output};
  }
  return {"inform", "$MAX_INDIV_PROP_TABLE_SIZE=30000", "$MAX_OBJECTS=" + values.maximumObjects, values.gameSource,
          output};
}

std::vector<std::string> packerArguments(const BuildValues& values) { return {"Jzexe", values.packingPath}; }

std::string shellQuote(const std::string& argument) {
  std::string out = "'";
  for (char c : argument) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::vector<std::string> exerBatLines(const BuildValues& values) { return exerBatLines(values, packerArguments(values)); }

std::vector<std::string> exerBatLines(const BuildValues& values, const std::vector<std::string>& packer) {
  return {commandLine(compilerArguments(values)), commandLine(packer), "exit #"};
}

}  // namespace compiler
