// The engine's entry points for the page (plain C exports: bytes and UTF-8 text in, JSON
// text out) and the browser storage the saved games go to, reached through the object
// the page hands over as Module.saveStore: names() -> [name], read(name) -> Uint8Array
// or null, write(name, Uint8Array) -> "" or why not.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "messages.h"
#include "shown_json.h"
#include "text_codec.h"
#include "web_game.h"

// clang-format off
EM_JS(char*, kit_store_names, (), {
  var names = [];
  try { names = Module.saveStore ? Module.saveStore.names() : []; } catch (e) { names = []; }
  var text = names.join("\n");
  var size = lengthBytesUTF8(text) + 1;
  var at = _malloc(size);
  stringToUTF8(text, at, size);
  return at;
});
EM_JS(int, kit_store_read, (const char* name, char** data), {
  var bytes = null;
  try { bytes = Module.saveStore ? Module.saveStore.read(UTF8ToString(name)) : null; } catch (e) { bytes = null; }
  if (!bytes) return -1;
  var at = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, at);
  HEAPU32[data >> 2] = at;
  return bytes.length;
});
EM_JS(char*, kit_store_write, (const char* name, const char* data, int length), {
  var problem = "";
  try {
    problem = Module.saveStore ? Module.saveStore.write(UTF8ToString(name), HEAPU8.slice(data, data + length))
                               : "this page keeps no saved games";
  } catch (e) {
    problem = String((e && e.message) || e);
  }
  problem = problem || "";
  var size = lengthBytesUTF8(problem) + 1;
  var at = _malloc(size);
  stringToUTF8(problem, at, size);
  return at;
});
// clang-format on

namespace {

std::string takeText(char* text) {
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

class BrowserStore : public webplay::SaveStore {
 public:
  std::vector<std::string> names() override {
    const std::string all = takeText(kit_store_names());
    std::vector<std::string> out;
    for (std::size_t at = 0; at < all.size();) {
      const std::size_t end = std::min(all.find('\n', at), all.size());
      out.push_back(adv::utf8ToCp1252(all.substr(at, end - at)));
      at = end + 1;
    }
    return out;
  }
  std::optional<std::string> read(const std::string& name) override {
    char* data = nullptr;
    const int length = kit_store_read(adv::cp1252ToUtf8(name).c_str(), &data);
    if (length < 0) return std::nullopt;
    std::string bytes(data, static_cast<std::size_t>(length));
    std::free(data);
    return bytes;
  }
  std::string write(const std::string& name, const std::string& bytes) override {
    return takeText(kit_store_write(adv::cp1252ToUtf8(name).c_str(), bytes.data(), static_cast<int>(bytes.size())));
  }
};

// Emscripten's file system starts with a umask of 0777, which would leave every file it
// makes unreadable; the usual 022 lets the save files be read back.
const bool filesSetUp = [] {
  ::umask(022);
  return true;
}();

BrowserStore store;
webplay::WebGame game(store);
std::string answer;  // the last answer, alive until the next call

const char* step(const std::vector<webplay::ShownItem>& items) {
  answer = webplay::stepJson(game, items);
  return answer.c_str();
}

}  // namespace

extern "C" {

// The story's bytes and its language ("de"; English for any other): start-up, and the
// starting paragraph.
EMSCRIPTEN_KEEPALIVE const char* kit_load(const char* bytes, int length, const char* language) {
  const pagelot::Language spoken =
      pagelot::languageNamed(language != nullptr ? language : "").value_or(pagelot::Language::En);
  return step(game.load(std::string(bytes, static_cast<std::size_t>(length)), spoken));
}

// One line the player typed, as UTF-8.
EMSCRIPTEN_KEEPALIVE const char* kit_answer(const char* typed) { return step(game.answer(typed)); }

// The game from its start-up again, without the question.
EMSCRIPTEN_KEEPALIVE const char* kit_restart() { return step(game.restart()); }

// A save file the player picked.
EMSCRIPTEN_KEEPALIVE const char* kit_restore_file(const char* name, const char* bytes, int length) {
  return step(game.restoreFile(name, std::string(bytes, static_cast<std::size_t>(length))));
}

// {"name": the name offered, "bytes": the save file} for the game in progress, or null.
EMSCRIPTEN_KEEPALIVE const char* kit_save_file() {
  const std::optional<std::string> bytes = game.saveFile();
  if (!bytes) return "null";
  answer = "{\"name\":";
  webplay::appendJsonText(answer, game.saveName());
  answer += ",\"bytes\":";
  webplay::appendJsonBytes(answer, *bytes);
  answer += '}';
  return answer.c_str();
}

}  // extern "C"
