// Loading a story into memory with pagelot's line rules and start-up checks.
#include "story_model.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <unordered_set>

#include "identifier_check.h"
#include "line_scan.h"
#include "play_rules.h"
#include "story_lines.h"
#include "story_reader.h"

namespace storycheck {

namespace {

constexpr std::size_t kMaxRead = 255;

std::string errorLine(int code) {
  // pagelot's number form: a blank, the digits, a blank.
  return " ERROR:  " + std::to_string(code) + " ";
}

std::uint64_t nameHash(std::string_view s) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a, then mixed
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 32);
}

}  // namespace

void NameSet::build(const std::vector<std::string_view>& names, std::vector<std::uint32_t>& firstOf) {
  firstOf.resize(names.size());
  std::size_t size = 16;
  while (size < names.size() * 2) size *= 2;
  slots_.assign(size, Slot{});
  mask_ = size - 1;
  arena_.clear();
  for (std::size_t r = 0; r < names.size(); ++r) {
    const std::string_view name = names[r];
    const std::uint64_t full = nameHash(name);
    const auto h = static_cast<std::uint32_t>(full);
    for (std::size_t i = full >> 32 & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (slot.size == kEmpty) {
        slot = Slot{h, static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(name.size()),
                    static_cast<std::uint32_t>(r)};
        arena_.append(name);
        firstOf[r] = static_cast<std::uint32_t>(r);
        break;
      }
      if (slot.hash == h && std::string_view(arena_).substr(slot.offset, slot.size) == name) {
        firstOf[r] = slot.record;
        break;
      }
    }
  }
}

std::uint32_t NameSet::find(std::string_view name) const {
  if (slots_.empty()) return kEmpty;
  return findHashed(name, nameHash(name));
}

std::uint32_t NameSet::findHashed(std::string_view name, std::uint64_t full) const {
  const auto h = static_cast<std::uint32_t>(full);
  for (std::size_t i = full >> 32 & mask_;; i = (i + 1) & mask_) {
    const Slot& slot = slots_[i];
    if (slot.size == kEmpty) return kEmpty;
    if (slot.hash == h && slot.size == name.size() && std::memcmp(arena_.data() + slot.offset, name.data(), name.size()) == 0) {
      return slot.record;
    }
  }
}

void NameSet::findMany(const std::vector<std::string_view>& names, std::vector<std::uint32_t>& records) const {
  records.assign(names.size(), kEmpty);
  if (slots_.empty()) return;
  constexpr std::size_t kAhead = 8;  // the distance of each stage from the next
  constexpr std::size_t kRing = 4 * kAhead;
  std::uint64_t hashes[kRing];
  for (std::size_t i = 0; i < names.size() + 2 * kAhead; ++i) {
    if (i < names.size()) {  // stage 1: the slot
      hashes[i % kRing] = nameHash(names[i]);
      __builtin_prefetch(&slots_[hashes[i % kRing] >> 32 & mask_]);
    }
    if (i >= kAhead && i - kAhead < names.size()) {  // stage 2: the name in the slot
      const Slot& slot = slots_[hashes[(i - kAhead) % kRing] >> 32 & mask_];
      if (slot.size != kEmpty) __builtin_prefetch(arena_.data() + slot.offset);
    }
    if (i >= 2 * kAhead) {  // stage 3: the comparison
      const std::size_t j = i - 2 * kAhead;
      records[j] = findHashed(names[j], hashes[j % kRing]);
    }
  }
}

namespace {

// The reader's lines of bytes[begin, end), where a line begins at begin with no CR
// before it pending, into pieces; file lines are counted from firstLine. Whatever follows
// the last line end is a line only when end is the end of the file.
std::uint32_t splitRange(std::string_view bytes, std::size_t begin, std::size_t end, std::uint32_t firstLine,
                         std::vector<Piece>& pieces) {
  std::size_t pos = begin;  // where the current line begins
  std::uint32_t fileLine = firstLine;
  // A read takes at most 255 characters of a line; the rest comes in further reads.
  const auto emit = [&](std::size_t lineEnd) {
    for (; lineEnd - pos > kMaxRead; pos += kMaxRead) {
      pieces.push_back(Piece{static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(kMaxRead), fileLine});
    }
    pieces.push_back(Piece{static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(lineEnd - pos), fileLine});
  };
  // A line runs to the next CR or LF. A CR takes the LFs right after it; an LF alone
  // ends a line too. Editors count lines by their LFs, so a lone CR starts no line of
  // theirs and each LF after a CR does.
  bool afterCR = false;
  adv::forEachLineEndByte(bytes.substr(begin, end - begin), true, [&](std::size_t rel) {
    const std::size_t at = begin + rel;
    const char c = bytes[at];
    if (afterCR && c == '\n' && at == pos) {
      ++fileLine;
      pos = at + 1;
      return;
    }
    emit(at);
    pos = at + 1;
    afterCR = c == '\r';
    if (!afterCR) ++fileLine;
  });
  if (end == bytes.size() && pos < end) emit(end);
  return fileLine;
}

// Where the file may be cut for splitting its parts apart: right after an LF and before
// a byte that is no LF. The reader then stands at the start of a line, and the CR
// before, if any, matters only to an LF right there.
std::size_t cutAfter(std::string_view bytes, std::size_t from) {
  for (std::size_t i = std::max<std::size_t>(from, 1); i < bytes.size(); ++i) {
    if (bytes[i - 1] == '\n' && bytes[i] != '\n') return i;
  }
  return bytes.size();
}

// Reads bytes [begin, end) of the file at their offsets into buffer; 0 or an errno.
int readRange(int fd, char* buffer, std::size_t begin, std::size_t end) {
  while (begin < end) {
    const ssize_t got = ::pread(fd, buffer + begin, end - begin, static_cast<off_t>(begin));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return EIO;  // shorter than it was a moment ago
    begin += static_cast<std::size_t>(got);
  }
  return 0;
}

// The whole file into story.storage and story.bytes; 0 or an errno. The size is known,
// so the bytes go straight into one buffer, left unset before (a 50 MB story's pages
// cost more to clear than to fill), in parts on several threads.
int readWhole(int fd, StoryModel& story) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  const auto size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  if (size >= 0xFFFFFFFFu) return EFBIG;
  const auto n = static_cast<std::size_t>(size);
  std::unique_ptr<char[]> buffer(new char[n + 1]);
  constexpr std::size_t kPartBytes = 4u << 20;
  const std::size_t parts = std::min<std::size_t>(n / kPartBytes + 1, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<int> codes(parts, 0);
  std::vector<std::thread> threads;
  for (std::size_t k = 1; k < parts; ++k) {
    threads.emplace_back([&, k] { codes[k] = readRange(fd, buffer.get(), n * k / parts, n * (k + 1) / parts); });
  }
  codes[0] = readRange(fd, buffer.get(), 0, n / parts);
  for (std::thread& t : threads) t.join();
  for (const int code : codes) {
    if (code != 0) return code;
  }
  // A file still growing (or with no size known) is read on to its end.
  std::string more;
  char block[1 << 16];
  for (;;) {
    const ssize_t got = ::pread(fd, block, sizeof block, static_cast<off_t>(n + more.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    more.append(block, static_cast<std::size_t>(got));
    if (n + more.size() >= 0xFFFFFFFFu) return EFBIG;
  }
  if (!more.empty()) {
    std::unique_ptr<char[]> whole(new char[n + more.size()]);
    std::memcpy(whole.get(), buffer.get(), n);
    std::memcpy(whole.get() + n, more.data(), more.size());
    buffer = std::move(whole);
  }
  story.bytes = std::string_view(buffer.get(), n + more.size());
  story.storage = std::move(buffer);
  return 0;
}

}  // namespace

std::vector<Piece> splitReaderLines(std::string_view bytes, std::size_t parts) {
  // The cuts between parts fall where the reader is at rest, so the pieces are the
  // same for any number of parts.
  constexpr std::size_t kPartBytes = 4u << 20;
  if (parts == 0) {
    parts = std::min<std::size_t>(bytes.size() / kPartBytes + 1, std::max(1u, std::thread::hardware_concurrency()));
  }
  std::vector<std::size_t> cuts{0};
  for (std::size_t k = 1; k < parts; ++k) cuts.push_back(std::max(cuts.back(), cutAfter(bytes, bytes.size() * k / parts)));
  cuts.push_back(bytes.size());
  std::vector<Piece> pieces;
  if (cuts.size() == 2) {
    pieces.reserve(bytes.size() / 32 + 1);
    splitRange(bytes, 0, bytes.size(), 1, pieces);
    return pieces;
  }
  const std::size_t n = cuts.size() - 1;
  std::vector<std::vector<Piece>> partPieces(n);
  std::vector<std::uint32_t> partLines(n);  // the LFs of each part
  {
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < n; ++k) {
      threads.emplace_back([&, k] {
        partPieces[k].reserve((cuts[k + 1] - cuts[k]) / 32 + 1);
        partLines[k] = splitRange(bytes, cuts[k], cuts[k + 1], 0, partPieces[k]);
      });
    }
    for (std::thread& t : threads) t.join();
  }
  std::size_t total = 0;
  for (const std::vector<Piece>& part : partPieces) total += part.size();
  pieces.resize(total);
  std::vector<std::thread> threads;
  std::size_t at = 0;
  std::uint32_t firstLine = 1;
  for (std::size_t k = 0; k < n; ++k) {
    threads.emplace_back([&pieces, &part = partPieces[k], at, firstLine] {
      for (std::size_t i = 0; i < part.size(); ++i) {
        pieces[at + i] = part[i];
        pieces[at + i].fileLine += firstLine;
      }
    });
    at += partPieces[k].size();
    firstLine += partLines[k];
  }
  for (std::thread& t : threads) t.join();
  return pieces;
}

namespace {
// The pieces, records, names and object table of the bytes in story.bytes.
std::string modelOfBytes(StoryModel& story);
}  // namespace

std::string loadStory(const std::string& path, StoryModel& story, bool withNameChecks) {
  story = StoryModel{};
  story.path = path;
  {
    // The reader's own open decides what pagelot refuses (missing, not a plain file).
    pagelot::StoryReader reader;
    if (const int code = reader.open(path); code != 0) {
      return code == pagelot::kFileNotFound ? "No such file exists." : errorLine(code);
    }
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? "No such file exists." : errorLine(pagelot::failureCodeFromErrno(errno));
  const int code = readWhole(fd, story);
  ::close(fd);
  if (code != 0) return errorLine(pagelot::failureCodeFromErrno(code));
  if (withNameChecks) {
    story.nameProblems = std::async(std::launch::async, [storage = story.storage, bytes = story.bytes] {
                           return compiler::findNameProblems(bytes);
                         }).share();
  }
  return modelOfBytes(story);
}

std::string refusalInWords(const StoryModel& story, const std::string& refusal) {
  // pagelot's refusal of these is a bare " ERROR:  62 ": it read past the end of the file.
  if (refusal != errorLine(pagelot::kReadPastEnd)) return refusal;
  if (story.bytes.empty()) return "The story file is empty, so pagelot stops with error 62.";
  return "The story file ends before its \"#end\" line, so pagelot stops with error 62.";
}

std::string loadStoryBytes(std::string_view bytes, StoryModel& story) {
  story = StoryModel{};
  std::unique_ptr<char[]> buffer(new char[bytes.size() + 1]);
  std::memcpy(buffer.get(), bytes.data(), bytes.size());
  story.bytes = std::string_view(buffer.get(), bytes.size());
  story.storage = std::move(buffer);
  return modelOfBytes(story);
}

namespace {

std::string modelOfBytes(StoryModel& story) {
  if (story.bytes.size() >= 0xFFFFFFFFu) return errorLine(pagelot::failureCodeFromErrno(EFBIG));

  story.pieces = splitReaderLines(story.bytes);
  if (story.pieces.empty()) return errorLine(pagelot::kReadPastEnd);
  const std::string_view first = story.piece(0);
  if (!adv::isStartLine(first)) return "File not in correct format.";
  if (first == adv::kStartPrefix) return "Error: No starting paragraph given.";
  story.startName = adv::startParagraph(first);

  // Nothing behind the first end line is ever read.
  // It is mostly the last line: the pieces are searched in parts on several threads,
  // the first part's end line, if any, taken first.
  const auto count = static_cast<std::uint32_t>(story.pieces.size());
  const std::size_t parts = std::min<std::size_t>(count / 65536 + 1, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::uint32_t> ends(parts, kNone);
  const auto search = [&](std::size_t k) {
    const auto from = static_cast<std::uint32_t>(1 + std::size_t{count - 1} * k / parts);
    const auto to = static_cast<std::uint32_t>(1 + std::size_t{count - 1} * (k + 1) / parts);
    for (std::uint32_t i = from; i < to; ++i) {
      const std::string_view p = story.piece(i);
      if (!p.empty() && p.front() == '#' && adv::isEndLine(p)) {
        ends[k] = i;
        return;
      }
    }
  };
  {
    std::vector<std::thread> threads;
    for (std::size_t k = 1; k < parts; ++k) threads.emplace_back(search, k);
    search(0);
    for (std::thread& t : threads) t.join();
  }
  std::uint32_t end = kNone;
  for (const std::uint32_t at : ends) {
    if (at != kNone) {
      end = at;
      break;
    }
  }
  if (end == kNone) return errorLine(pagelot::kReadPastEnd);
  story.endPiece = end;
  story.pieces.resize(end + 1);

  story.recordOfPiece.assign(story.pieces.size(), kNone);
  std::unordered_set<std::string> known;
  std::uint32_t current = kNone;
  for (std::uint32_t i = 1; i < end; ++i) {
    const std::string_view p = story.piece(i);
    const char kind = adv::firstChar(p);
    if (kind == '*') {
      // Any "*" line ends a record; only "* " + name begins one that can be found.
      if (current != kNone) story.records[current].end = i;
      current = kNone;
      if (adv::isRecordHeader(p)) {
        current = static_cast<std::uint32_t>(story.records.size());
        story.records.push_back(Record{i, end, p.substr(adv::kHeaderPrefix.size())});
      }
    } else if (kind == adv::kPickUpMark || kind == adv::kDropMark) {
      const std::size_t before = story.objtable.size();
      pagelot::scanObjectLine(story.objtable, known, p);
      if (story.objtable.size() > before) story.objectFirstPiece.push_back(i);
    }
    story.recordOfPiece[i] = current;
  }
  if (current != kNone) story.records[current].end = end;
  std::vector<std::string_view> names;
  names.reserve(story.records.size());
  for (const Record& rec : story.records) names.push_back(rec.name);
  std::vector<std::uint32_t> firstOf;
  story.recordNames.build(names, firstOf);
  // Records of one name, chained in file order.
  std::vector<std::uint32_t> lastOfName(story.records.size(), kNone);  // by first record
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    const std::uint32_t firstOfName = firstOf[r];
    story.records[r].firstOfName = firstOfName;
    if (firstOfName == r) {
      lastOfName[r] = r;
      continue;
    }
    story.records[lastOfName[firstOfName]].nextSameName = r;
    lastOfName[firstOfName] = r;
  }
  return "";
}

}  // namespace

}  // namespace storycheck
