// "scrivano --compile STORY", "scrivano --compile-exe STORY" and "scrivano --compile-glulx STORY".
#include "command_line.h"

#include <cstdio>
#include <optional>
#include <string>

#include "build_driver.h"
#include "process_run.h"
#include "story_language.h"

namespace compiler {

int compileFromCommandLine(int argc, char** argv, bool& handled) {
  handled = false;
  if (argc < 2) return 0;
  const std::string option = argv[1];
  if (option != "--compile" && option != "--compile-exe" && option != "--compile-glulx") return 0;
  handled = true;
  std::string story;
  std::optional<pagelot::Language> language;
  bool wrong = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--language" && i + 1 < argc && !language) {
      std::string error;
      language = pagelot::languageOption(argv[++i], error);
      if (!language) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 2;
      }
    } else if (story.empty() && !arg.empty() && arg.rfind("--", 0) != 0) {
      story = arg;
    } else {
      wrong = true;
    }
  }
  if (wrong || story.empty()) {
    std::fprintf(stderr, "usage: %s %s STORY [--language LL]\n", argv[0], option.c_str());
    return 2;
  }
  const int exeflag = option == "--compile-exe" ? 1 : 0;
  const BuildTarget target = option == "--compile-glulx" ? BuildTarget::Glulx : BuildTarget::Z5;
  const BuildPlan plan = prepareBuild(story, exeflag, currentDirectory(), kitGameSourcePath(), target, language);
  for (const std::string& note : plan.notes) std::printf("%s\n", note.c_str());
  if (!plan.ready) {
    std::fprintf(stderr, "%s\n", plan.error.c_str());
    return 1;
  }
  const RunResult run = runAndWait(plan.command);
  if (!run.started) {
    std::fprintf(stderr, "%s\n", startFailure(plan, run.error).c_str());
    return 1;
  }
  std::fputs(run.output.c_str(), stdout);
  std::fflush(stdout);
  const std::string outcome = buildOutcome(plan, run.exitCode, run.output, false);
  if (outcome.empty()) {
    std::printf("%s\n", target == BuildTarget::Glulx ? kGlulxMessage : exeflag ? kExeMessage : kZ5Message);
    if (const std::string success = buildSuccess(plan); !success.empty()) std::printf("%s\n", success.c_str());
    return 0;
  }
  std::fprintf(stderr, "%s\n", outcome.c_str());
  return run.exitCode != 0 ? run.exitCode : 1;
}

}  // namespace compiler
