// "scrivano --test STORY [--tests FILE] [--coverage]" and "scrivano --random-play N STORY
// [--seed S] [--max-inputs M]": the story's tests and random plays from the command line.
#pragma once

namespace storytests {

// argv[1] is "--test" or "--random-play"; the exit status: 0 all passed (or the plays were
// reported), 1 a test failed or the tests file is damaged, 2 a usage error or a story
// pagelot refuses.
int storyTestsFromCommandLine(int argc, char** argv);

inline constexpr const char* kTestSummary = "Plays the story's tests (STORY.tests) and prints each failure.";
inline constexpr const char* kRandomPlaySummary =
    "Plays N random games and tells what they reach, where they get stuck, and what no game reaches.";

}  // namespace storytests
