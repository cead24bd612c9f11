// Faults while the editor writes: a paragraph's store (append, compaction through
// "wqr.qqq"), Save and Save As, each killed at every step and each on a full disk. The
// step runs in a process of its own (editor_step: the real window offscreen and the real
// routines) on real files.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <functional>
#include <iostream>
#include <map>
#include <thread>

#include <signal.h>

#include "child.h"
#include "platform/folder_session.h"
#include "platform/session_draft.h"

namespace fault {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kWorking = "wqr.ppp";
const std::string kScratch = "wqr.qqq";
const std::string kBefore =
    "#startHall\r\n"
    "* Hall\r\n   You stand in a hall.\r\n+Go down+Cellar\r\n"
    "* Cellar\r\n   A damp cellar.\r\n+Back up+Hall\r\n"
    "* Attic\r\n   Dusty.\r\n"
    "#endGame\r\n";
const std::vector<std::string> kEdit = {"Cellar", "A dry cellar now."};

std::vector<std::string> step(std::vector<std::string> args) {
  const bool edits = args.front() != "delete";
  args.insert(args.begin(), EDITOR_STEP_PATH);
  if (edits) args.insert(args.end(), kEdit.begin(), kEdit.end());
  return args;
}

// What the editor finds in a working file or a story: the start line and, for every name,
// the first record of that name before the end line; erased records ("%" lines) are not
// found. Empty (no start line) for anything that is no story.
struct Readable {
  std::string start;
  std::map<std::string, std::vector<std::string>> records;
  bool operator==(const Readable&) const = default;
};

Readable readable(const std::string& bytes) {
  Readable out;
  if (!bytes.starts_with("#start")) return out;
  std::vector<std::string>* record = nullptr;
  bool first = true;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(at, end - at);
    at = end + 2;
    if (first) {
      out.start = line;
      first = false;
      continue;
    }
    if (line.starts_with("#end")) break;
    if (line.starts_with('%')) {
      record = nullptr;
    } else if (line.starts_with('*')) {
      record = out.records.contains(line) ? nullptr : &out.records[line];
    } else if (record) {
      record->push_back(line);
    }
  }
  return out;
}

// The work an editor that died left in a folder: the working file, or the scratch copy of
// a Save As when the working file holds none, cleaned as the next editor rescues it.
Readable leftWork(const fs::path& dir) {
  std::string bytes = readFile(dir / kWorking);
  if (!bytes.starts_with("#start")) bytes = readFile(dir / kScratch);
  std::string work = scrivano::cleanWorkingCopy(bytes);
  // The session draft holds what the window showed; the next editor puts it in.
  scrivano::SessionDraft draft;
  if (scrivano::parseDraft(readFile(dir / scrivano::kDraftFile), draft)) work = scrivano::mergeDraft(work, draft);
  return readable(work);
}

struct Scene {
  const char* label;
  std::vector<std::string> args;  // editor_step's, before the paragraph and its text
  std::string workingFile;        // the working file the step finds ("" for none)
  bool storyFile;                 // "book.adv" holds kBefore
};

// Runs the scene's step once for every kill point: on entry to every call of each of
// these system calls after the step began. check sees each killed run's folder.
void killAtEveryStep(const Scene& scene, const std::function<void(const fs::path&, const std::string&)>& check) {
  const std::vector<std::string> calls = {"openat", "write", "lseek", "fsync", "close", "rename", "ftruncate",
                                          "truncate", "unlink", "renameat2"};
  auto lay = [&scene](const Folder& dir) {
    if (!scene.workingFile.empty()) writeFile(dir / kWorking, scene.workingFile);
    if (scene.storyFile) writeFile(dir / "book.adv", kBefore);
  };
  std::map<std::string, int> startUp;
  {
    Folder dir;
    lay(dir);
    startUp = callsBefore(dir.path(), step(scene.args), "step-begins", calls);
  }
  int killed = 0;
  for (const std::string& call : calls) {
    for (int n = startUp[call] + 1; n < startUp[call] + 1000; ++n) {
      Folder dir;
      lay(dir);
      const Finished run = runToEnd(dir.path(), killedAt(call, n, step(scene.args)), "");
      if (run.status != kKilled) {
        EXPECT_EQ(run.status, 0) << call << " #" << n << "\n" << run.out << run.err;
        break;
      }
      ++killed;
      check(dir.path(), call + " #" + std::to_string(n));
    }
  }
  EXPECT_GT(killed, 0);
  std::cout << scene.label << ": " << killed << " kill points\n";
}

const Scene kStore{"store", {"store"}, kBefore, false};
const Scene kDelete{"delete", {"delete", "Attic"}, kBefore, false};
const Scene kSave{"save", {"save", "book.adv"}, "", true};
const Scene kSaveAs{"save as", {"saveas", "book.adv", "new.adv"}, "", true};

// Each step's files as it leaves them when nothing goes wrong.
struct Outcome {
  std::string working, story, newStory;
};
Outcome unharmed(const Scene& scene) {
  Folder dir;
  if (!scene.workingFile.empty()) writeFile(dir / kWorking, scene.workingFile);
  if (scene.storyFile) writeFile(dir / "book.adv", kBefore);
  const Finished run = runToEnd(dir.path(), step(scene.args), "");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  return {readFile(dir / kWorking), readFile(dir / "book.adv"), readFile(dir / "new.adv")};
}

// Kills the scene's step at every point: the working file must then read as before or as
// after the step, with both seen, and the next editor must rescue just that from it.
void expectWorkingFileAsBeforeOrAsAfter(const Scene& scene, const Readable& before, const Readable& after) {
  int asBefore = 0, asAfter = 0;
  killAtEveryStep(scene, [&](const fs::path& dir, const std::string& where) {
    const Readable found = readable(readFile(dir / kWorking));
    ASSERT_TRUE(found == before || found == after) << where << ":\n" << readFile(dir / kWorking);
    (found == after ? asAfter : asBefore)++;
    EXPECT_TRUE(leftWork(dir) == found) << where;
  });
  EXPECT_GT(asBefore, 0);
  EXPECT_GT(asAfter, 0);
  std::cout << "working file: " << asBefore << " as before, " << asAfter << " as after\n";
}

TEST(EditorKilled, StoringAParagraphLeavesTheWorkAsBeforeOrAsAfter) {
  if (!canInjectFaults()) GTEST_SKIP() << "strace cannot inject faults here";
  const Readable before = readable(kBefore), after = readable(unharmed(kStore).working);
  ASSERT_NE(before, after);
  expectWorkingFileAsBeforeOrAsAfter(kStore, before, after);
}

TEST(EditorKilled, DeletingAParagraphLeavesTheWorkAsBeforeOrAsAfter) {
  if (!canInjectFaults()) GTEST_SKIP() << "strace cannot inject faults here";
  const Readable before = readable(kBefore), after = readable(unharmed(kDelete).working);
  ASSERT_FALSE(after.records.contains("* Attic"));
  expectWorkingFileAsBeforeOrAsAfter(kDelete, before, after);
}

TEST(EditorKilled, SavingLeavesTheStoryAndTheWorkAsBeforeOrAsAfter) {
  if (!canInjectFaults()) GTEST_SKIP() << "strace cannot inject faults here";
  const Outcome done = unharmed(kSave);
  const Readable before = readable(kBefore), after = readable(done.story);
  ASSERT_NE(before, after);
  ASSERT_EQ(readable(done.working), after);
  int savedBefore = 0, savedAfter = 0;
  killAtEveryStep(kSave, [&](const fs::path& dir, const std::string& where) {
    const std::string story = readFile(dir / "book.adv");
    ASSERT_TRUE(story == kBefore || story == done.story) << where << ":\n" << story;
    (story == kBefore ? savedBefore : savedAfter)++;
    const Readable work = leftWork(dir);
    EXPECT_TRUE(work == before || work == after) << where << ":\n" << readFile(dir / kWorking);
  });
  EXPECT_GT(savedBefore, 0);
  EXPECT_GT(savedAfter, 0);
  std::cout << "story file: " << savedBefore << " as before, " << savedAfter << " as after\n";
}

TEST(EditorKilled, SaveAsLeavesTheOldStoryTheNewOneWholeOrAbsentAndTheWork) {
  if (!canInjectFaults()) GTEST_SKIP() << "strace cannot inject faults here";
  const Outcome done = unharmed(kSaveAs);
  ASSERT_EQ(done.story, kBefore);
  const Readable before = readable(kBefore), after = readable(done.newStory);
  ASSERT_NE(before, after);
  int written = 0;
  killAtEveryStep(kSaveAs, [&](const fs::path& dir, const std::string& where) {
    EXPECT_EQ(readFile(dir / "book.adv"), kBefore) << where;
    if (fs::exists(dir / "new.adv")) {
      const std::string created = readFile(dir / "new.adv");
      // The dialog's check that the name can be written leaves it an empty file until the
      // save replaces it whole.
      ASSERT_TRUE(created == done.newStory || created.empty()) << where << ":\n" << created;
      written += created == done.newStory;
    }
    const Readable work = leftWork(dir);
    EXPECT_TRUE(work == before || work == after) << where << ":\n" << readFile(dir / kWorking);
  });
  EXPECT_GT(written, 0);
  std::cout << "new story whole after " << written << " of them\n";
}

TEST(EditorFullDisk, EachWriteSaysSoAndLosesNothing) {
  struct Case {
    const char* label;
    std::vector<std::string> args;  // with STORY for the story on the full disk
    bool storyOnDisk;               // else the working folder is the full disk
    const char* message;
  };
  const Case cases[] = {
      {"store", {"store"}, false, "message: Paragraph 'Cellar' was not stored"},
      {"save", {"save", "STORY"}, true, "could not be written"},
      {"save as", {"saveas", "book.adv", "STORY"}, true, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SmallDisk disk(64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small filesystem here";
    Folder normal;
    const fs::path work = c.storyOnDisk ? normal.path() : disk.path();
    const fs::path story = c.storyOnDisk ? disk.path() / "book.adv" : work / "book.adv";
    writeFile(story, kBefore);
    if (c.label == std::string("store")) writeFile(work / kWorking, kBefore);
    if (c.label == std::string("save as")) writeFile(work / "book.adv", kBefore);
    std::vector<std::string> args = c.args;
    for (std::string& a : args)
      if (a == "STORY") a = c.label == std::string("save as") ? (disk.path() / "new.adv").string() : story.string();
    disk.fill("filler");
    const Finished run = runToEnd(work, step(args), "");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr(c.message));
    EXPECT_THAT(run.out, HasSubstr("not done\n"));
    std::cout << c.label << ": " << run.out;
    EXPECT_EQ(readFile(story), kBefore);
    // The paragraph is not lost: the working file holds it stored, or as it was with the
    // window still showing the edit (the store's own message says so).
    Readable left = readable(readFile(work / kWorking));
    const std::vector<std::string> edited = {"   A dry cellar now.", "+Back up+Hall"};
    EXPECT_TRUE(left == readable(kBefore) || left.records["* Cellar"] == edited) << readFile(work / kWorking);
    // Nothing half-written is left on the full disk; the new name of a Save As stays the
    // empty file that the dialog's check made.
    for (const std::string& name : namesIn(disk.path()))
      EXPECT_TRUE(name == "filler" || name == "book.adv" || name == kWorking || name == "new.adv") << name;
    EXPECT_EQ(readFile(disk.path() / "new.adv"), "");
  }
}

// The story file taken away while the editor has it open: Save says what it could not do,
// or writes the story anew; the work is never lost.
TEST(EditorStoryGone, SaveSaysSoOrWritesItAnewAndTheWorkStays) {
  struct Case {
    const char* how;
    int status;
    const char* message;  // "" for none
  };
  const Case cases[] = {
      {"removed", 0, ""},
      {"folder", 1, "could not be written: Is a directory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Folder dir;
    writeFile(dir / "book.adv", kBefore);
    const Finished run = runToEnd(dir.path(), step({"gone", c.how, "book.adv"}), "");
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr(c.message));
    const std::vector<std::string> edited = {"   A dry cellar now.", "+Back up+Hall"};
    EXPECT_EQ(readable(readFile(dir / kWorking)).records["* Cellar"], edited) << run.out;
    if (c.status == 0) {
      EXPECT_EQ(readable(readFile(dir / "book.adv")).records["* Cellar"], edited);
    }
  }
}

// The editor as the program runs it, killed or ended by a signal, and started again in the
// same folder.
std::vector<std::string> session(std::vector<std::string> args) {
  args.insert(args.begin(), EDITOR_STEP_PATH);
  return args;
}

std::vector<std::string> recoveredCopies(const fs::path& dir) {
  std::vector<std::string> copies;
  for (const std::string& name : namesIn(dir))
    if (name.starts_with("wqr-recovered-")) copies.push_back(name);
  return copies;
}

bool waitForFileHolding(const fs::path& file, const std::string& text, int tenths) {
  for (int i = 0; i < tenths; ++i) {
    if (readFile(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

const std::vector<std::string> kTyped = {"   A damp cellar. Water drips.", "+Back up+Hall"};

// The restart brings back the form: the story, the paragraph with what was typed, marked
// unsaved, and Save writes it.
void expectBroughtBack(const fs::path& dir) {
  const Finished again = runToEnd(dir, session({"restart", "book.adv"}), "");
  EXPECT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_THAT(again.out, HasSubstr("message: The last scrivano in this folder ended without saving. The story "
                                   "\"book.adv\" is open again as it was, with the changes that were not saved, and "
                                   "paragraph 'Cellar' as it was being written."));
  EXPECT_THAT(again.out, HasSubstr("caption: book.adv* - scrivano\nshown: Cellar\ntext: A damp cellar. Water drips.\n"));
  EXPECT_THAT(again.out, HasSubstr("saved caption: book.adv - scrivano\ndone\n"));
  EXPECT_EQ(readable(readFile(dir / "book.adv")).records["* Cellar"], kTyped);
  // The safety net: one copy of the work, as it was brought back.
  const std::vector<std::string> copies = recoveredCopies(dir);
  ASSERT_EQ(copies.size(), 1u) << again.out;
  EXPECT_EQ(readable(readFile(dir / copies[0])).records["* Cellar"], kTyped);
  EXPECT_FALSE(fs::exists(dir / kWorking));
  EXPECT_FALSE(fs::exists(dir / scrivano::kDraftFile));
}

TEST(EditorSession, KilledWhileTypingTheTypedTextComesBackInTheForm) {
  Folder dir;
  writeFile(dir / "book.adv", kBefore);
  {
    Child editor(dir.path(), session({"session", "book.adv", "Cellar", " Water drips."}));
    ASSERT_TRUE(editor.waitForOutput("ready\n")) << editor.out() << editor.err();
    // Typing paused: within a few seconds the draft holds it.
    ASSERT_TRUE(waitForFileHolding(dir / scrivano::kDraftFile, "Water drips.", 60)) << editor.err();
    editor.signal(SIGKILL);
    EXPECT_EQ(editor.finish(), kKilled);
  }
  // The working file does not hold the typing: only the draft does.
  EXPECT_EQ(readable(readFile(dir / kWorking)), readable(kBefore));
  expectBroughtBack(dir.path());
}

TEST(EditorSession, ASignalEndsTheEditorCleanlyKeepingUnsavedWorkForTheNextStart) {
  for (const int number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(number);
    Folder dir;
    writeFile(dir / "book.adv", kBefore);
    {
      // The signal comes at once, before the typing has paused long enough for the draft.
      Child editor(dir.path(), session({"session", "book.adv", "Cellar", " Water drips."}));
      ASSERT_TRUE(editor.waitForOutput("ready\n")) << editor.out() << editor.err();
      editor.signal(number);
      EXPECT_EQ(editor.finish(), 0) << editor.out() << editor.err();
      EXPECT_THAT(editor.out(), HasSubstr("ended 0\n"));
      EXPECT_THAT(editor.err(), HasSubstr("the unsaved work stays in the working files"));
    }
    EXPECT_EQ(readFile(dir / "book.adv"), kBefore);
    EXPECT_TRUE(fs::exists(dir / kWorking));
    EXPECT_FALSE(fs::exists(dir / "wqr.lck"));
    expectBroughtBack(dir.path());
  }
}

// Nothing unsaved: SIGTERM ends cleanly and leaves nothing; kill -9 leaves the working
// files, and the next start says nothing and keeps no copy.
TEST(EditorSession, WithNothingUnsavedNoSignalLeavesAMessageOrACopy) {
  for (const int number : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(number);
    Folder dir;
    writeFile(dir / "book.adv", kBefore);
    {
      Child editor(dir.path(), session({"session", "book.adv"}));
      ASSERT_TRUE(editor.waitForOutput("ready\n")) << editor.out() << editor.err();
      editor.signal(number);
      EXPECT_EQ(editor.finish(), number == SIGKILL ? kKilled : 0) << editor.out() << editor.err();
    }
    if (number == SIGTERM) {
      EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"book.adv"});
    } else {
      EXPECT_TRUE(fs::exists(dir / kWorking));
    }
    const Finished again = runToEnd(dir.path(), session({"restart", "book.adv"}), "");
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_THAT(again.out, Not(HasSubstr("message:")));
    EXPECT_THAT(again.out, HasSubstr("caption: book.adv - scrivano\n"));
    EXPECT_TRUE(recoveredCopies(dir.path()).empty());
    EXPECT_EQ(readFile(dir / "book.adv"), kBefore);
  }
}

}  // namespace
}  // namespace fault
