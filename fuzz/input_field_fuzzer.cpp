// Fuzz target: the console's line editor and the plain-mode line reader.
// Input: two bytes giving the cursor's row and column, then key presses (see
// fuzz::pressKeys) for InputField on the screen console, read until the keys run out.
// The same bytes are then read as standard input in plain mode.
#include <cstdio>
#include <cstdlib>

#include "console.h"
#include "fuzz_support.h"
#include "plain_frontend.h"
#include "scripted_frontend.h"
#include "text_codec.h"

namespace {

using pagelot::Console;
using pagelot::Key;
using pagelot::VirtualScreen;

constexpr std::size_t kMaxLine = 255;
constexpr std::string_view kPrompt = "Name:";

void require(bool ok) {
  if (!ok) std::abort();
}

// The line the editor should hold after these keys: characters up to 255, Backspace and
// the left arrow remove the last one, Escape all of them. Also the longest it got.
struct EditedLine {
  std::string text;
  std::size_t longest = 0;
  bool ended = false;
};

EditedLine expectedLine(const std::deque<Key>& keys, std::size_t& next) {
  EditedLine line;
  for (; next < keys.size() && !line.ended; ++next) {
    const Key& key = keys[next];
    switch (key.kind) {
      case Key::Char:
        if (line.text.size() < kMaxLine) line.text += key.ch;
        break;
      case Key::Backspace:
      case Key::Left:
        if (!line.text.empty()) line.text.pop_back();
        break;
      case Key::Escape: line.text.clear(); break;
      case Key::Enter: line.ended = true; break;
      case Key::Other: break;
    }
    line.longest = std::max(line.longest, line.text.size());
  }
  return line;
}

void onScreen(std::string_view input) {
  pagelot::ScriptedFrontend frontend;
  fuzz::pressKeys(frontend, input.substr(std::min<std::size_t>(2, input.size())), 4000);
  // The keys as the editor will get them, for the expected lines.
  std::deque<Key> keys;
  {
    pagelot::ScriptedFrontend copy = frontend;
    while (auto key = copy.readKey()) keys.push_back(*key);
  }
  Console console(frontend);
  console.InitScreen();
  const int row = input.size() > 0 ? 1 + static_cast<unsigned char>(input[0]) % VirtualScreen::kRows : 1;
  const int column = input.size() > 1 ? 1 + static_cast<unsigned char>(input[1]) % VirtualScreen::kColumns : 1;
  console.moveCursor(row, column);
  std::size_t next = 0;
  for (;;) {
    const int startRow = console.row();
    const int startColumn = console.column();
    const EditedLine expected = expectedLine(keys, next);
    std::string got;
    try {
      got = console.InputField(kPrompt);
    } catch (const pagelot::EndOfInput&) {
      require(!expected.ended);
      return;
    }
    require(expected.ended);
    require(got == pagelot::firstField(expected.text));
    require(got.size() <= kMaxLine);
    require(console.row() >= 1 && console.row() <= VirtualScreen::kRows && console.column() == 1);
    // Where nothing scrolled, the screen shows the prompt and the line as edited, and
    // blanks where erased characters stood.
    const std::size_t start = static_cast<std::size_t>((startRow - 1) * VirtualScreen::kColumns + startColumn - 1);
    const std::size_t cells = kPrompt.size() + expected.longest;
    if (start + cells + 1 < static_cast<std::size_t>((VirtualScreen::kRows - 1) * VirtualScreen::kColumns)) {
      const std::string shown = std::string(kPrompt) + expected.text;
      for (std::size_t i = 0; i < cells; ++i) {
        const std::size_t at = start + i;
        const char ch = console.screen()
                            .cell(static_cast<int>(at / VirtualScreen::kColumns) + 1,
                                  static_cast<int>(at % VirtualScreen::kColumns) + 1)
                            .ch;
        require(ch == (i < shown.size() ? shown[i] : ' '));
      }
    }
    if (console.row() == VirtualScreen::kRows) console.moveCursor(1, 1);
  }
}

// Plain mode: the bytes as standard input, every line read until it ends.
void onPipe(std::string_view input) {
  std::string bytes(input);
  std::FILE* in = ::fmemopen(bytes.data(), bytes.size(), "r");
  char* printed = nullptr;
  std::size_t printedSize = 0;
  std::FILE* out = ::open_memstream(&printed, &printedSize);
  if (!in || !out) std::abort();
  {
    pagelot::PlainFrontend frontend(in, out);
    Console console(frontend);
    console.InitScreen();
    try {
      for (;;) require(console.InputField(kPrompt).size() <= kMaxLine);
    } catch (const pagelot::EndOfInput&) {
    }
    frontend.shutdown();
  }
  std::fclose(in);
  std::fclose(out);
  // What plain mode prints is always valid UTF-8 that reads back as Windows-1252.
  bool lossless = true;
  (void)adv::utf8ToCp1252(std::string_view(printed, printedSize), &lossless);
  std::free(printed);
  require(lossless);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::asText(data, size);
  onScreen(input);
  if (!input.empty()) onPipe(input);
  return 0;
}
