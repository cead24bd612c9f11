// The game's words from the kit's table of messages, as Inform string constants.
#include "language_block.h"

#include "text_codec.h"

namespace compiler {

namespace {

using pagelot::Msg;

// The messages the game says, in the order the block lists them.
constexpr Msg kGameMessages[] = {
    Msg::TitleSubtitle, Msg::EditionWithTitle, Msg::EditionAlone, Msg::TitleCommandSummary, Msg::TitleLook,
    Msg::TitleInventory, Msg::TitleSave, Msg::TitleRestore, Msg::TitleQuit, Msg::TitleRestart, Msg::TitleHelp,
    Msg::TitleHowTo1, Msg::TitleHowTo2, Msg::PressAnyKeyToExit, Msg::DivertLoop, Msg::MissingParagraph,
    Msg::NoUseHere, Msg::NotAvailable, Msg::NotACommand, Msg::SaveNameInvalid, Msg::GameSaved,
    Msg::LoadFileNotFound, Msg::GameRestored, Msg::QuitQuestion, Msg::RestartQuestion, Msg::YesOrNo,
    Msg::CarryingNothing, Msg::AnswerYes, Msg::WordSave, Msg::WordRestore, Msg::WordQuit, Msg::WordRestart,
    Msg::WordLook, Msg::WordHelp, Msg::WordInventory,
};

// A Windows-1252 text as the body of an Inform string: its signs that ISO 8859-1 lacks
// as "@{...}" (the game's character table has them), Inform's own signs escaped.
std::string informString(const std::string& text, BuildTarget target) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0xA0) {
      // The Z-machine's table has no non-breaking blank; Glulx shows it.
      out += target == BuildTarget::Z5 ? " " : "@{00A0}";
    } else if (c == '"') {
      out += '~';
    } else if (c == '@' || c == '\\' || c == '^' || c == '~') {
      out += "@@" + std::to_string(byte);
    } else if (byte >= 0x80 && byte < 0xA0 && adv::cp1252ToCodePoint(byte) >= 0x100) {
      const char32_t cp = adv::cp1252ToCodePoint(byte);
      out += "@{";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
      out += '}';
    } else {
      out += c;
    }
  }
  return out;
}

// The message cut at its places %1, %2, ... (in the order they stand).
std::vector<std::string> pieces(const std::string& text) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      out.emplace_back();
      ++i;
      continue;
    }
    out.back() += text[i];
  }
  return out;
}

std::string block(pagelot::Language language, BuildTarget target, const char* lineEnd) {
  std::string out;
  for (const Msg key : kGameMessages) {
    std::string text = pagelot::message(language, key);
    // The game compares command words and answers in small letters.
    if (key == Msg::AnswerYes || (pagelot::messageKey(key).starts_with("Word"))) text = adv::toLower(text);
    const std::vector<std::string> parts = pieces(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      out += "Constant ___M_" + std::string(pagelot::messageKey(key)) + "_" + std::to_string(i) + " = \"" +
             informString(parts[i], target) + "\";" + lineEnd;
    }
  }
  return out;
}

}  // namespace

std::string languageBlock(pagelot::Language language, BuildTarget target) {
  return "Constant ___LANGUAGE = \"" + std::string(pagelot::languageCode(language)) + "\";\r\n" +
         block(language, target, "\r\n");
}

std::string englishDefaultsBlock() { return block(pagelot::Language::En, BuildTarget::Glulx, "\n"); }

}  // namespace compiler
