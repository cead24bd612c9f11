// "scrivano --spell STORY [--language LL_CC] [--list]": the unknown words of a story's prose.
#pragma once

namespace spelling {

inline constexpr const char* kSpellSummary =
    "Spells the story's prose with Hunspell: each unknown word once, with where it stands and how often.";

// argv[1] is "--spell". Prints each unknown word once, with where it stands, how often and
// the dictionary's best guess, then a summary line (or with --list only the words, one a
// line); 0 when there is none, 1 when there are some, 2 for a usage error or a story,
// settings or dictionary that cannot be used.
int spellFromCommandLine(int argc, char** argv);

}  // namespace spelling
