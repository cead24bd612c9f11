// The start line's checks, the object scan, and the refusals of pagelot's start-up.
#include "story_start.h"

#include <unordered_set>

#include "play_rules.h"
#include "story_lines.h"

namespace pagelot {

StartLine checkStartLine(std::string_view first, std::string& nextpara) {
  if (!adv::isStartLine(first)) return StartLine::NotInFormat;
  if (first == adv::kStartPrefix) return StartLine::NoStartingParagraph;
  nextpara = adv::startParagraph(first);
  return StartLine::Good;
}

int ScanObjects(StoryReader& reader, std::vector<std::string>& objtable, std::string& savename) {
  // Names already entered, so that a long story is not compared line by line against
  // the whole table.
  std::unordered_set<std::string> known(objtable.begin(), objtable.end());
  std::string line;
  for (;;) {
    // Only pick-up, drop and end lines matter here; the reader skips the rest unread.
    bool atEnd = false;
    if (const int code = reader.skipToObjectLine(atEnd); code != 0) return code;
    if (const int code = reader.readLine(line); code != 0) return code;
    const char kind = adv::firstChar(line);
    if (kind == adv::kPickUpMark || kind == adv::kDropMark) {
      scanObjectLine(objtable, known, line);
    } else if (kind == '#' && adv::isEndLine(line)) {
      savename = line == adv::kEndPrefix ? std::string("savegame.sav") : adv::endTitle(line);
      return 0;
    }
  }
}

std::string startStory(StoryReader& reader, PlayState& play, std::string& savename) {
  std::string first;
  if (const int code = reader.readLine(first); code != 0) return errorLine(code);
  switch (checkStartLine(first, play.nextpara)) {
    case StartLine::NotInFormat:
      return message(play.language, Msg::NotInFormat);
    case StartLine::NoStartingParagraph:
      return message(play.language, Msg::NoStartingParagraph);
    case StartLine::Good:
      break;
  }
  if (const int code = ScanObjects(reader, play.objtable, savename); code != 0) return errorLine(code);
  if (const int code = reader.rewind(); code != 0) return errorLine(code);
  return {};
}

std::string numberForm(long long n) {
  std::string s = n < 0 ? "-" : " ";
  s += std::to_string(n < 0 ? -n : n);
  s += ' ';
  return s;
}

std::string errorLine(int code) { return " ERROR: " + numberForm(code); }

std::string refusalForAuthor(const std::string& refusal) {
  return refusal == errorLine(kReadPastEnd) ? std::string(kNoEndLine) : refusal;
}

}  // namespace pagelot
