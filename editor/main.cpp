// scrivano: the gamebook editor. The commands of the table below work on a story without
// a window (and need no display); with no command, or a story name, the window opens.
#include <string>
#include <string_view>
#include <vector>

#include "window/app.h"
#include "command_line.h"
#include "command_parser.h"
#include "print_command.h"
#include "spell_command.h"
#include "story_tests_commands.h"
#include "story_tools.h"
#include "twee_files.h"
#include "web_command.h"

namespace {

struct HeadlessCommand {
  const char* option;
  const char* summary;  // one line of scrivano --help; the command's own --help says more
  int (*run)(int argc, char** argv);
};

int compile(int argc, char** argv) {
  bool handled = false;
  return compiler::compileFromCommandLine(argc, argv, handled);
}

int storyTool(int argc, char** argv) {
  bool handled = false;
  return storycheck::storyToolsFromCommandLine(argc, argv, handled);
}

// Each part of the kit that works from the command line declares and answers its own
// options (see adv::CommandParser).
constexpr HeadlessCommand kCommands[] = {
    {"--compile", compiler::kCompileSummary, compile},
    {"--compile-exe", compiler::kCompileExeSummary, compile},
    {"--compile-glulx", compiler::kCompileGlulxSummary, compile},
    {"--web", webpage::kWebSummary, webpage::webFromCommandLine},
    {"--check", storycheck::kCheckSummary, storyTool},
    {"--walkthrough", storycheck::kWalkthroughSummary, storyTool},
    {"--map", storycheck::kMapSummary, storyTool},
    {"--stats", storycheck::kStatsSummary, storyTool},
    {"--test", storytests::kTestSummary, storytests::storyTestsFromCommandLine},
    {"--random-play", storytests::kRandomPlaySummary, storytests::storyTestsFromCommandLine},
    {"--reached", storycheck::kReachedSummary, storyTool},
    {"--print", print::kPrintSummary, print::printFromCommandLine},
    {"--epub", print::kEpubSummary, print::printFromCommandLine},
    {"--import-twee", twee::kImportSummary, twee::tweeFromCommandLine},
    {"--export-twee", twee::kExportSummary, twee::tweeFromCommandLine},
    {"--spell", spelling::kSpellSummary, spelling::spellFromCommandLine},
};

std::string commandList() {
  std::string text = "Commands, each without a window ('scrivano COMMAND --help' describes its options):\n";
  for (const HeadlessCommand& command : kCommands) {
    const std::string option = command.option;
    text += "  " + option + std::string(option.size() < 16 ? 16 - option.size() : 1, ' ') + command.summary + "\n";
  }
  return text;
}

const HeadlessCommand* findCommand(std::string_view option) {
  for (const HeadlessCommand& command : kCommands)
    if (option == command.option) return &command;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2)
    if (const HeadlessCommand* command = findCommand(argv[1]); command != nullptr) return command->run(argc, argv);
  // The window's own options; a story given is opened in it.
  std::vector<std::string> story;
  std::string screenshot;
  adv::CommandParser parser("scrivano", "", "Edits a gamebook story in its window; with a COMMAND, works on it without one.");
  parser.text("--screenshot", screenshot, "FILE", "saves a picture of the window and ends (for the manual)");
  parser.restOfLine(story, "STORY", "the story file to open");
  parser.version();
  parser.epilogue(commandList());
  if (const auto status = parser.parse(argc, argv, 1)) return *status;
  return scrivano::runEditor(argc, argv);
}
