// Loading a story into memory with pagelot's line rules and start-up checks.
#include "story_model.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_set>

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

void NameSet::build(const std::vector<std::string_view>& names) {
  std::size_t size = 16;
  while (size < names.size() * 2) size *= 2;
  slots_.assign(size, Slot{});
  mask_ = size - 1;
  arena_.clear();
  for (std::size_t r = 0; r < names.size(); ++r) {
    const std::string_view name = names[r];
    const auto h = static_cast<std::uint32_t>(nameHash(name));
    for (std::size_t i = nameHash(name) >> 32 & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (slot.size == kEmpty) {
        slot = Slot{h, static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(name.size()),
                    static_cast<std::uint32_t>(r)};
        arena_.append(name);
        break;
      }
      if (slot.hash == h && std::string_view(arena_).substr(slot.offset, slot.size) == name) break;
    }
  }
}

std::uint32_t NameSet::find(std::string_view name) const {
  if (slots_.empty()) return kEmpty;
  const std::uint64_t full = nameHash(name);
  const auto h = static_cast<std::uint32_t>(full);
  for (std::size_t i = full >> 32 & mask_;; i = (i + 1) & mask_) {
    const Slot& slot = slots_[i];
    if (slot.size == kEmpty) return kEmpty;
    if (slot.hash == h && slot.size == name.size() && std::memcmp(arena_.data() + slot.offset, name.data(), name.size()) == 0) {
      return slot.record;
    }
  }
}

std::vector<Piece> splitReaderLines(std::string_view bytes) {
  std::vector<Piece> pieces;
  pieces.reserve(bytes.size() / 32 + 1);
  const char* data = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t pos = 0;
  std::uint32_t fileLine = 1;
  while (pos < n) {
    // The line runs to the next CR or LF; a read takes at most 255 characters of it.
    const std::size_t limit = pos + std::min(kMaxRead, n - pos);
    // The first CR, and an LF before it (files are CR LF, so the second search is short).
    const void* cr = std::memchr(data + pos, '\r', limit - pos);
    std::size_t stop = cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : limit;
    if (const void* lf = std::memchr(data + pos, '\n', stop - pos)) {
      stop = static_cast<std::size_t>(static_cast<const char*>(lf) - data);
    }
    pieces.push_back(Piece{static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(stop - pos), fileLine});
    pos = stop;
    if (pos < n && (data[pos] == '\r' || data[pos] == '\n')) {
      // A line end: a CR takes the LFs right after it; an LF alone ends a line too.
      // Editors count lines by their LFs, so a lone CR starts no line of theirs and
      // each LF after a CR does.
      const char first = data[pos++];
      if (first == '\r') {
        while (pos < n && data[pos] == '\n') {
          ++pos;
          ++fileLine;
        }
      } else {
        ++fileLine;
      }
    }
  }
  return pieces;
}

std::string loadStory(const std::string& path, StoryModel& story) {
  story = StoryModel{};
  story.path = path;
  {
    // The reader's own open decides what pagelot refuses (missing, not a plain file).
    pagelot::StoryReader reader;
    if (const int code = reader.open(path); code != 0) {
      return code == pagelot::kFileNotFound ? "No such file exists." : errorLine(code);
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return errno == ENOENT ? "No such file exists." : errorLine(pagelot::failureCodeFromErrno(errno));
  // One read of the whole file where its size is known.
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long size = std::ftell(f);
    if (size > 0) story.bytes.reserve(static_cast<std::size_t>(size));
    std::rewind(f);
  }
  char buffer[1 << 16];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;) story.bytes.append(buffer, got);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return errorLine(pagelot::failureCodeFromErrno(EIO));
  if (story.bytes.size() >= 0xFFFFFFFFu) return errorLine(pagelot::failureCodeFromErrno(EFBIG));

  story.pieces = splitReaderLines(story.bytes);
  if (story.pieces.empty()) return errorLine(pagelot::kReadPastEnd);
  const std::string_view first = story.piece(0);
  if (!adv::isStartLine(first)) return "File not in correct format.";
  if (first == adv::kStartPrefix) return "Error: No starting paragraph given.";
  story.startName = adv::startParagraph(first);

  // Nothing behind the first end line is ever read.
  std::uint32_t end = kNone;
  for (std::uint32_t i = 1; i < story.pieces.size(); ++i) {
    const std::string_view p = story.piece(i);
    if (!p.empty() && p.front() == '#' && adv::isEndLine(p)) {
      end = i;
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
  story.recordNames.build(names);
  // Records of one name, chained in file order.
  std::vector<std::uint32_t> lastOfName(story.records.size(), kNone);  // by first record
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    const std::uint32_t firstOfName = story.recordNames.find(story.records[r].name);
    if (firstOfName == r) {
      lastOfName[r] = r;
      continue;
    }
    story.records[lastOfName[firstOfName]].nextSameName = r;
    lastOfName[firstOfName] = r;
  }
  return "";
}

}  // namespace storycheck
