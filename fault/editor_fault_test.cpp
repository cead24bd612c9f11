// Faults while the editor stores a paragraph (append, erase, compaction through
// "wqr.qqq"): killed at every step, and a full disk. The store runs in a process of its
// own (store_paragraph), on the real working file.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <map>

#include "child.h"

namespace fault {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const std::string kWorking = "wqr.ppp";
const std::string kBefore =
    "#startHall\r\n"
    "* Hall\r\n   You stand in a hall.\r\n+Go down+Cellar\r\n"
    "* Cellar\r\n   A damp cellar.\r\n+Back up+Hall\r\n"
    "* Attic\r\n   Dusty.\r\n"
    "#endGame\r\n";
const std::vector<std::string> kStore = {STORE_PARAGRAPH_PATH, "Cellar", "A dry cellar now."};

// What the editor finds in a working file: the start line and, for every name, the first
// record of that name before the end line; erased records ("%" lines) are not found.
struct Readable {
  std::string start;
  std::map<std::string, std::vector<std::string>> records;
  bool operator==(const Readable&) const = default;
};

Readable readable(const std::string& bytes) {
  Readable out;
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

TEST(EditorStore, KilledAtAnyStepTheWorkingFileReadsAsBeforeOrAsAfter) {
  if (!canInjectFaults()) GTEST_SKIP() << "strace cannot inject faults here";
  std::string after;
  {
    Folder dir;
    writeFile(dir / kWorking, kBefore);
    const Finished run = runToEnd(dir.path(), kStore, "");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    after = readFile(dir / kWorking);
  }
  const Readable before = readable(kBefore), stored = readable(after);
  ASSERT_NE(before, stored);
  int asBefore = 0, asAfter = 0;
  const std::vector<std::string> calls = {"openat", "write", "pwrite64", "lseek", "fsync", "close", "rename",
                                          "ftruncate", "truncate", "unlink"};
  std::map<std::string, int> startUp;
  {
    Folder dir;
    writeFile(dir / kWorking, kBefore);
    startUp = callsBefore(dir.path(), kStore, "store-begins", calls);
  }
  for (const std::string& call : calls) {
    for (int n = startUp[call] + 1; n < startUp[call] + 500; ++n) {
      Folder dir;
      writeFile(dir / kWorking, kBefore);
      const Finished run = runToEnd(dir.path(), killedAt(call, n, kStore), "");
      if (run.status != kKilled) {
        EXPECT_EQ(run.status, 0) << call << " " << n << run.out;
        break;
      }
      const std::string bytes = readFile(dir / kWorking);
      const Readable found = readable(bytes);
      ASSERT_TRUE(found == before || found == stored) << "killed at " << call << " #" << n << ":\n" << bytes;
      (found == stored ? asAfter : asBefore)++;
    }
  }
  EXPECT_GT(asBefore, 0);
  EXPECT_GT(asAfter, 0);
}

TEST(EditorStore, AFullDiskLeavesTheWorkingFileAsItWasAndSaysSo) {
  SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small filesystem here";
  writeFile(disk.path() / kWorking, kBefore);
  disk.fill("filler");
  const Finished run = runToEnd(disk.path(), kStore, "");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr("message: Paragraph 'Cellar' was not stored"));
  EXPECT_THAT(run.out, HasSubstr("not stored\n"));
  EXPECT_EQ(readFile(disk.path() / kWorking), kBefore);
  EXPECT_EQ(namesIn(disk.path()), (std::set<std::string>{"filler", kWorking}));
}

}  // namespace
}  // namespace fault
