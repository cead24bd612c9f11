// The session draft: what the window holds that the working file may not yet, kept in a
// small file beside it ("wqr.drf") so that an editor that dies loses at most the last few
// seconds of typing. It names the open story and the shown paragraph, and holds that
// paragraph's fields as a record, with the record the working file held for it then.
#pragma once

#include <string>
#include <string_view>

namespace scrivano {

inline constexpr const char* kDraftFile = "wqr.drf";

struct SessionDraft {
  std::string story;   // the story file's path, as the file system names it
  std::string shown;   // the shown paragraph; empty when none
  std::string start;   // the start point and the game title the window shows
  std::string title;
  std::string kept;    // the recovered copy already written of this work; empty when none
  // The shown paragraph's record as the working file held it when the draft was written,
  // and as the fields hold it (both with their header; empty for no record).
  std::string base;
  std::string record;
  bool operator==(const SessionDraft&) const = default;
};

std::string draftBytes(const SessionDraft& draft);
// False when the bytes are no whole draft (a file cut short is no draft).
bool parseDraft(std::string_view bytes, SessionDraft& draft);

// A clean working file with the draft put in: the start and end lines it names, and its
// record for the shown paragraph where the working file still holds the record the draft
// was written over (a record stored since is newer than the draft).
std::string mergeDraft(std::string_view cleanWorking, const SessionDraft& draft);

}  // namespace scrivano
