// scrivano: the gamebook editor. The commands of the table below work on a story without
// a window (and need no display); with no command, or a story name, the window opens.
#include <cstring>
#include <string>
#include <string_view>

#include "window/app.h"
#include "command_line.h"
#include "command_options.h"
#include "print_command.h"
#include "story_tools.h"
#include "twee_files.h"
#include "web_command.h"

namespace {

struct HeadlessCommand {
  const char* option;
  const char* usage;  // the arguments after the option, for the usage text
  int (*run)(int argc, char** argv);
};

// Each part of the kit that works from the command line answers its own options.
constexpr HeadlessCommand kCommands[] = {
    {"--compile", "STORY", [](int argc, char** argv) {
       bool handled = false;
       return compiler::compileFromCommandLine(argc, argv, handled);
     }},
    {"--compile-exe", "STORY", [](int argc, char** argv) {
       bool handled = false;
       return compiler::compileFromCommandLine(argc, argv, handled);
     }},
    {"--compile-glulx", "STORY", [](int argc, char** argv) {
       bool handled = false;
       return compiler::compileFromCommandLine(argc, argv, handled);
     }},
    {"--web", "STORY [--output FILE]", [](int argc, char** argv) { return webpage::webFromCommandLine(argc, argv); }},
    {"--check", "STORY [--max-states N] [--threads N] [--random N] [--seed N]", [](int argc, char** argv) {
       bool handled = false;
       return storycheck::storyToolsFromCommandLine(argc, argv, handled);
     }},
    {"--walkthrough", "STORY [PARAGRAPH] [--max-states N] [--threads N]", [](int argc, char** argv) {
       bool handled = false;
       return storycheck::storyToolsFromCommandLine(argc, argv, handled);
     }},
    {"--map", "STORY [OUTPUT.dot|.svg|.png] [--max-states N] [--threads N]", [](int argc, char** argv) {
       bool handled = false;
       return storycheck::storyToolsFromCommandLine(argc, argv, handled);
     }},
    {"--stats", "STORY [--max-states N] [--threads N]", [](int argc, char** argv) {
       bool handled = false;
       return storycheck::storyToolsFromCommandLine(argc, argv, handled);
     }},
    {"--print", print::kPrintUsage, print::printFromCommandLine},
    {"--epub", print::kEpubUsage, print::printFromCommandLine},
    {"--import-twee", "FILE.twee|FILE.html [--output STORY.adv] [--force]", twee::tweeFromCommandLine},
    {"--export-twee", "STORY [--output FILE.twee] [--force]", twee::tweeFromCommandLine},
};

std::string usageText() {
  std::string text = "usage: scrivano [STORY]             edit a story in the window\n";
  for (const HeadlessCommand& command : kCommands)
    text += std::string("       scrivano ") + command.option + " " + command.usage + "\n";
  text += "       scrivano --help | --version\n";
  return text;
}

const HeadlessCommand* findCommand(std::string_view option) {
  for (const HeadlessCommand& command : kCommands)
    if (option == command.option) return &command;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    const std::string_view first = argv[1];
    const HeadlessCommand* command = findCommand(first);
    if (command != nullptr) return command->run(argc, argv);
    // The window's own option, for the manual's pictures.
    const bool windowOption = first == "--screenshot";
    const adv::CommonOption answer = adv::answerCommonOption("scrivano", usageText(), first, windowOption);
    if (answer != adv::CommonOption::None) return adv::commonOptionStatus(answer);
  }
  return scrivano::runEditor(argc, argv);
}
