// The JSON of a step: items shown, what the game waits for, the options to choose from.
#include "shown_json.h"

#include <cstdio>

#include "json_text.h"
#include "play_rules.h"
#include "text_codec.h"

namespace webplay {

namespace {

void appendTexts(std::string& out, const std::vector<std::string>& texts) {
  out += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ',';
    appendJsonText(out, texts[i]);
  }
  out += ']';
}

// Options with their letters, as pagelot letters them.
void appendOptions(std::string& out, const std::vector<std::string>& texts) {
  out += '[';
  for (std::size_t i = 0; i < texts.size() && i < pagelot::kLetters.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"letter\":\"";
    out += pagelot::kLetters[i];
    out += "\",\"text\":";
    appendJsonText(out, texts[i]);
    out += '}';
  }
  out += ']';
}

const char* kindName(ShownItem::Kind kind) {
  switch (kind) {
    case ShownItem::Kind::Paragraph: return "paragraph";
    case ShownItem::Kind::Line: return "line";
    case ShownItem::Kind::Question: return "question";
    case ShownItem::Kind::Help: return "help";
    case ShownItem::Kind::Listing: return "listing";
    case ShownItem::Kind::End: return "end";
    case ShownItem::Kind::Restart: return "restart";
    case ShownItem::Kind::Refusal: return "refusal";
  }
  return "line";
}

const char* waitingName(Waiting waiting) {
  switch (waiting) {
    case Waiting::Command: return "command";
    case Waiting::Confirmation: return "confirmation";
    case Waiting::SaveName: return "saveName";
    case Waiting::RestoreName: return "restoreName";
    case Waiting::Nothing: return "nothing";
  }
  return "nothing";
}

}  // namespace

void appendJsonText(std::string& out, const std::string& cp1252) { adv::appendJsonString(out, adv::cp1252ToUtf8(cp1252)); }

void appendJsonBytes(std::string& out, const std::string& bytes) {
  std::string utf8;
  for (const unsigned char b : bytes) adv::appendUtf8(utf8, b);
  adv::appendJsonString(out, utf8);
}

std::string stepJson(const WebGame& game, const std::vector<ShownItem>& items) {
  std::string out = "{\"items\":[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ShownItem& item = items[i];
    if (i > 0) out += ',';
    out += "{\"kind\":\"";
    out += kindName(item.kind);
    out += "\",\"lines\":";
    appendTexts(out, item.lines);
    if (item.kind == ShownItem::Kind::Paragraph) {
      out += ",\"options\":";
      appendOptions(out, item.options);
    }
    out += '}';
  }
  out += "],\"waiting\":\"";
  out += waitingName(game.waiting());
  out += "\",\"prompt\":";
  appendJsonText(out, game.prompt());
  out += ",\"choices\":";
  appendOptions(out, game.choices());
  out += ",\"carried\":";
  appendTexts(out, game.carried());
  out += ",\"title\":";
  appendJsonText(out, game.title());
  out += ",\"saveName\":";
  appendJsonText(out, game.saveName());
  out += ",\"storyKey\":";
  appendJsonText(out, game.storyKey());
  out += ",\"canSave\":";
  out += game.canSave() ? "true" : "false";
  out += '}';
  return out;
}

}  // namespace webplay
