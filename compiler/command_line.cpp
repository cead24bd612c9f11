// "scrivano --compile STORY", "scrivano --compile-exe STORY" and "scrivano --compile-glulx STORY".
#include "command_line.h"

#include <cstdio>
#include <string>

#include "build_driver.h"
#include "command_parser.h"
#include "process_run.h"
#include "story_language.h"

namespace compiler {

int compileFromCommandLine(int argc, char** argv, bool& handled) {
  handled = false;
  if (argc < 2) return 0;
  const std::string option = argv[1];
  if (option != "--compile" && option != "--compile-exe" && option != "--compile-glulx") return 0;
  handled = true;
  const int exeflag = option == "--compile-exe" ? 1 : 0;
  const BuildTarget target = option == "--compile-glulx" ? BuildTarget::Glulx : BuildTarget::Z5;
  std::string story;
  adv::CommandParser parser("scrivano", option,
                            exeflag ? kCompileExeSummary : target == BuildTarget::Glulx ? kCompileGlulxSummary : kCompileSummary);
  parser.argument("STORY", story, "the story file (.adv)");
  std::string language;
  parser.choice("--language", language, pagelot::kLanguageOptionCodes, pagelot::kLanguageOptionHelp);
  if (const auto status = parser.parse(argc, argv, 2)) return *status;
  const BuildPlan plan = prepareBuild(story, exeflag, currentDirectory(), kitGameSourcePath(), target,
                                      pagelot::languageNamed(language));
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
  std::fputs(withoutWithdrawnSettingNotes(run.output).c_str(), stdout);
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
