// Entering a paragraph: the record search, the record's lines, diverts, returns and the
// fall-back for a missing paragraph.
#include "paragraph_play.h"

#include <unordered_set>

#include "play_rules.h"
#include "story_lines.h"

namespace pagelot {

namespace {

void clearRecord(PlayState& play) {
  play.textlines.clear();
  play.options.clear();
  play.links.clear();
}

bool searchHeader(ParagraphSource& source, const std::string& name) {
  std::string header(adv::kHeaderPrefix);
  header += name;
  return source.findHeader(header);
}

}  // namespace

bool FindPara(PlayState& play, ParagraphSource& source, PlayEvents& events) {
  clearRecord(play);
  if (searchHeader(source, play.nextpara)) return true;

  events.printLine(missingParagraphLine(play.nextpara, play.language));
  // The fall-back is the paragraph shown at the last prompt. Without one, or when it is
  // missing as well, there is nowhere to go: the game ends instead of searching for ever.
  if (play.prevpara.empty() || play.prevpara == play.nextpara) {
    play.gamestate = 2;
    return false;
  }
  play.nextpara = play.prevpara;
  if (searchHeader(source, play.nextpara)) return true;
  events.printLine(missingParagraphLine(play.nextpara, play.language));
  play.gamestate = 2;
  return false;
}

void ReadPara(PlayState& play, ParagraphSource& source, PlayEvents& events) {
  // Paragraphs entered since the last prompt: a divert or return that comes back to one
  // of them would go round for ever.
  std::unordered_set<std::string> entered{play.nextpara};
  std::string line;
  char kind = '\0';
  while (kind != '*' && play.gamestate == 0) {
    source.readLine(line);
    kind = adv::firstChar(line);
    switch (kind) {
      case '*':
        break;
      case adv::kPickUpMark:
        pickUp(play.objtable, std::string_view(line).substr(1));
        break;
      case adv::kDropMark:
        drop(play.objtable, std::string_view(line).substr(1));
        break;
      case adv::kOptionMark:
      case adv::kLinkMark:
        addChoice(play, line, source.lineNumber());
        break;
      case '#': {
        const adv::FlagWord word = adv::flagWord(line);
        switch (word) {
          case adv::FlagWord::End:
            kind = '*';
            source.rewind();
            continue;
          case adv::FlagWord::None:
            continue;  // not a flag this program knows: ignored
          case adv::FlagWord::Win:
            play.gamestate = 1;
            break;
          case adv::FlagWord::Die:
            play.gamestate = 2;
            break;
          case adv::FlagWord::Ret:
            play.nextpara = play.prevpara;
            break;
          case adv::FlagWord::Div:
            play.nextpara = adv::divertTarget(line);
            break;
        }
        events.show(play);
        // A won or lost game reads no further line, so the search that would follow only
        // empties what was shown: skipping it saves a pass over a long story.
        if (play.gamestate != 0) {
          clearRecord(play);
          return;
        }
        if (!FindPara(play, source, events)) return;
        if (play.gamestate == 0 && !entered.insert(play.nextpara).second) {
          events.printLine(divertLoopLine(play.language));
          clearRecord(play);
          return;
        }
        break;
      }
      default:
        if (!adv::isTextLine(line)) break;
        if (play.textlines.size() < kMaxTextLines) play.textlines.push_back(line);
        break;
    }
  }
}

void playParagraph(PlayState& play, ParagraphSource& source, PlayEvents& events) {
  FindPara(play, source, events);
  ReadPara(play, source, events);
  events.show(play);
  play.prevpara = play.nextpara;
  play.nextpara.clear();
}

}  // namespace pagelot
