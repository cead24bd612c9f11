// The files the editor works on beside the story: the working file holds the story being
// edited; a new working file is written as the scratch copy and renamed into place.
#pragma once

namespace scrivano {

inline constexpr const char* kWorkingFile = "wqr.ppp";
inline constexpr const char* kScratchFile = "wqr.qqq";
// How many changes of the story can be undone.
inline constexpr int kUndoSteps = 500;

}  // namespace scrivano
