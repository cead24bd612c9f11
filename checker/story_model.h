// A story file held in memory the way pagelot reads it: the same lines (ended at CR or
// LF, at most 255 characters a read) up to the end line, the records, the header index
// and the object table that start-up builds.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inform_source.h"

namespace storycheck {

// One read of pagelot's story reader.
struct Piece {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  std::uint32_t fileLine = 0;  // 1-based line of the file it comes from, counted by LFs as editors do
};

// The lines of a file as pagelot's story reader returns them, one read after another,
// split in parts on several threads (by default as many as the size and the cores make
// worth it); the pieces are the same for any number of parts.
std::vector<Piece> splitReaderLines(std::string_view bytes, std::size_t parts = 0);

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;

struct Record {
  std::uint32_t header = 0;  // the piece "* " + name
  std::uint32_t end = 0;     // the piece that ends it (next "*" line or the end line)
  std::string_view name;
  std::uint32_t nextSameName = 0xFFFFFFFFu;  // the next record of this name, in file order
  std::uint32_t firstOfName = 0;             // the first record of this name (itself when it is)
};

// The record names, asked for every target and every move: open addressing over the
// names' hashes, each name with the first record of that name.
class NameSet {
 public:
  // names[i] is the name of record i; a name's first record is the one kept, and
  // firstOf[i] is the first record of the name of record i.
  void build(const std::vector<std::string_view>& names, std::vector<std::uint32_t>& firstOf);
  // The first record of that name, or 0xFFFFFFFF.
  std::uint32_t find(std::string_view name) const;
  // find of each name, into records: a batch of lookups fetches the slots and names of
  // those ahead while it compares the current one, instead of waiting on each in turn.
  void findMany(const std::vector<std::string_view>& names, std::vector<std::uint32_t>& records) const;

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t offset = 0;  // into arena_
    std::uint32_t size = kEmpty;
    std::uint32_t record = 0;
  };
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
  std::uint32_t findHashed(std::string_view name, std::uint64_t hash) const;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  // The names themselves, side by side: the comparisons then stay in the cache instead of
  // reaching into the whole story's text.
  std::string arena_;
};

struct StoryModel {
  std::string path;   // as given
  std::shared_ptr<const char[]> storage;  // holds the file's bytes
  std::string_view bytes;                 // the whole file
  std::vector<Piece> pieces;  // up to and including the end line
  std::uint32_t endPiece = 0;
  std::string startName;
  std::vector<Record> records;                  // in file order
  std::vector<std::uint32_t> recordOfPiece;     // record index of each piece, or kNone
  std::vector<std::string> objtable;            // as start-up leaves it: "@" + name
  std::vector<std::uint32_t> objectFirstPiece;  // where each entry's name first occurs

  std::string_view piece(std::uint32_t i) const {
    return bytes.substr(pieces[i].offset, pieces[i].length);
  }
  std::uint32_t fileLine(std::uint32_t i) const { return pieces[i].fileLine; }
  // The record of a header piece.
  std::uint32_t recordAt(std::uint32_t headerPiece) const { return recordOfPiece[headerPiece]; }
  NameSet recordNames;
  // The Inform name checks of the file's bytes, when loadStory was asked to start them.
  std::shared_future<std::vector<compiler::NameProblem>> nameProblems;
  bool hasRecord(std::string_view name) const { return recordNames.find(name) != kNone; }
  // The first record of a name, or kNone; the others follow by Record::nextSameName.
  std::uint32_t firstRecord(std::string_view name) const { return recordNames.find(name); }
};

// Reads and checks a story as pagelot's start-up does. "" when it plays, otherwise
// pagelot's refusal ("No such file exists.", "File not in correct format.", ...).
// withNameChecks starts the Inform name checks as soon as the bytes are read, on a
// thread of their own beside the rest of the loading (they need nothing else), for
// informNameFindings to take.
std::string loadStory(const std::string& path, StoryModel& story, bool withNameChecks = false);
// A refusal of loadStory in words an author can act on: where pagelot says no more than a
// failure code (" ERROR:  62 " for a file that is empty or ends before its "#end" line),
// what it means; any other refusal as it stands.
std::string refusalInWords(const StoryModel& story, const std::string& refusal);
// The same for a story's bytes held in memory (a copy is kept): what pagelot would make
// of a file holding them.
std::string loadStoryBytes(std::string_view bytes, StoryModel& story);

}  // namespace storycheck
