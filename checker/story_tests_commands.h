// "scrivano --test STORY [--tests FILE] [--coverage]" and "scrivano --random-play N STORY
// [--seed S] [--max-inputs M]": the story's tests and random plays from the command line.
#pragma once

namespace storytests {

// argv[1] is "--test" or "--random-play"; the exit status: 0 all passed (or the plays were
// reported), 1 a test failed or the tests file is damaged, 2 a usage error or a story
// pagelot refuses.
int storyTestsFromCommandLine(int argc, char** argv);

inline constexpr const char* kTestUsage = "STORY [--tests FILE] [--coverage]";
inline constexpr const char* kRandomPlayUsage = "N STORY [--seed S] [--max-inputs M]";

}  // namespace storytests
