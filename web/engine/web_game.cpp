// The web page's game: start-up, the engine's turns, the commands and the saved games of
// pagelot, one typed line at a time.
#include "web_game.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "paragraph_play.h"
#include "play_rules.h"
#include "saved_game.h"
#include "story_source.h"
#include "story_start.h"
#include "text_codec.h"
#include "title_screen.h"
#include "typed_line.h"

namespace webplay {

using pagelot::Command;
using pagelot::InputAnswer;

namespace {

// The save being written or read, as a file pagelot's save-file code can work on.
constexpr const char* kSavePath = "/game.sav";

ShownItem line(std::string_view text) { return ShownItem{ShownItem::Kind::Line, {std::string(text)}, {}}; }

// What the prompt takes from a typed line: its Windows-1252 bytes, at most 255 of them,
// and of those the first field.
std::string typedField(const std::string& utf8) {
  std::string bytes = pagelot::typedToCp1252(utf8);
  if (bytes.size() > pagelot::kMaxTypedLine) bytes.resize(pagelot::kMaxTypedLine);
  return pagelot::firstField(bytes);
}

// 0 or errno.
int writeFile(const char* path, const std::string& bytes) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return errno ? errno : EIO;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const int err = written ? 0 : (errno ? errno : EIO);
  if (std::fclose(f) != 0 && err == 0) return errno ? errno : EIO;
  return err;
}

std::optional<std::string> readFile(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return std::nullopt;
  std::string bytes;
  char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) bytes.append(block, n);
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  if (!ok) return std::nullopt;
  return bytes;
}

// FNV-1a over the story's bytes, with its length: saves of one story are kept apart
// from those of every other story the browser has played.
std::string storyKeyOf(const std::string& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  char key[40];
  std::snprintf(key, sizeof key, "%zx-%016llx", bytes.size(), static_cast<unsigned long long>(h));
  return key;
}

}  // namespace

// What the play rules show while a paragraph is entered, as items for the page; and the
// story reader's failures, which end the game.
class WebGame::Output : public pagelot::StoryReaderSource, public pagelot::PlayEvents {
 public:
  Output(WebGame& game, std::vector<ShownItem>& out) : StoryReaderSource(game.reader_), game_(game), out_(out) {}

  void show(pagelot::PlayState& play) override {
    if (game_.broken_ || (play.textlines.empty() && play.options.empty())) return;
    ShownItem item{ShownItem::Kind::Paragraph, play.textlines, {}};
    for (const pagelot::Choice& option : play.options) item.options.push_back(option.text);
    out_.push_back(std::move(item));
  }
  void printLine(std::string_view text) override {
    if (!game_.broken_) out_.push_back(line(text));
  }

 protected:
  void failed(int code) override { game_.failed(code, out_); }

 private:
  WebGame& game_;
  std::vector<ShownItem>& out_;
};

WebGame::WebGame(SaveStore& store) : store_(store) {}

std::vector<ShownItem> WebGame::load(const std::string& storyBytes, pagelot::Language language) {
  std::vector<ShownItem> out;
  language_ = language;
  reader_.close();
  storyKey_ = storyKeyOf(storyBytes);
  loaded_ = false;
  started_ = false;
  if (const int err = writeFile(kStoryPath, storyBytes); err != 0) {
    out.push_back(ShownItem{ShownItem::Kind::Refusal, {pagelot::errorLine(pagelot::failureCodeFromErrno(err))}, {}});
    waiting_ = Waiting::Nothing;
    return out;
  }
  loaded_ = true;
  startUp(out);
  return out;
}

void WebGame::startUp(std::vector<ShownItem>& out) {
  play_ = pagelot::PlayState{};
  play_.language = language_;
  pagelot::fillLetters(play_);
  savename_.clear();
  broken_ = false;
  asking_ = Command::None;
  waiting_ = Waiting::Nothing;
  std::string refusal;
  if (const int code = reader_.open(kStoryPath); code != 0) {
    refusal = code == pagelot::kFileNotFound ? pagelot::message(language_, pagelot::Msg::NoSuchFile) : pagelot::errorLine(code);
  } else {
    refusal = pagelot::startStory(reader_, play_, savename_);
  }
  started_ = refusal.empty();
  if (!started_) {
    reader_.close();
    out.push_back(ShownItem{ShownItem::Kind::Refusal, {refusal}, {}});
    return;
  }
  // A bare end line gives the default save name and no title.
  title_ = savename_ == "savegame.sav" ? std::string() : savename_;
  enterParagraphs(out);
}

std::vector<ShownItem> WebGame::restart() {
  std::vector<ShownItem> out;
  if (!loaded_) return out;
  out.push_back(ShownItem{ShownItem::Kind::Restart, {}, {}});
  startUp(out);
  return out;
}

void WebGame::enterParagraphs(std::vector<ShownItem>& out) {
  Output output(*this, out);
  pagelot::playParagraph(play_, output, output);
  if (broken_) {
    waiting_ = Waiting::Nothing;
  } else if (play_.gamestate != 0) {
    out.push_back(ShownItem{ShownItem::Kind::End, {play_.gamestate == 1 ? kEndWon : kEndLost}, {}});
    waiting_ = Waiting::Nothing;
  } else {
    waiting_ = Waiting::Command;
  }
}

void WebGame::failed(int code, std::vector<ShownItem>& out) {
  if (broken_) return;
  broken_ = true;
  play_.gamestate = 2;
  out.push_back(line(pagelot::errorLine(code)));
}

std::vector<ShownItem> WebGame::answer(const std::string& typedUtf8) {
  std::vector<ShownItem> out;
  const std::string field = typedField(typedUtf8);
  switch (waiting_) {
    case Waiting::Command:
      command(adv::toUpper(field), out);
      break;
    case Waiting::Confirmation:
      confirm(field, out);
      break;
    case Waiting::SaveName:
      saveNamed(field, out);
      break;
    case Waiting::RestoreName:
      restoreNamed(field, out);
      break;
    case Waiting::Nothing:
      break;
  }
  return out;
}

void WebGame::command(const std::string& inputline, std::vector<ShownItem>& out) {
  const InputAnswer answer = pagelot::interpretInput(play_, inputline);
  switch (answer.kind) {
    case InputAnswer::Kind::Target:
      play_.nextpara = answer.target;
      enterParagraphs(out);
      return;
    case InputAnswer::Kind::Message:
      out.push_back(line(answer.message));
      return;
    case InputAnswer::Kind::Nothing:
      return;
    case InputAnswer::Kind::Command:
      break;
  }
  switch (answer.command) {
    case Command::Save:
      for (const std::string& text : pagelot::saveDialogLines(savename_, language_)) out.push_back(line(text));
      waiting_ = Waiting::SaveName;
      break;
    case Command::Restore:
      out.push_back(line(pagelot::restoreDialogLine(savename_, language_)));
      waiting_ = Waiting::RestoreName;
      break;
    case Command::Quit:
    case Command::Restart:
      out.push_back(ShownItem{ShownItem::Kind::Question, {pagelot::confirmQuestion(answer.command, language_)}, {}});
      asking_ = answer.command;
      waiting_ = Waiting::Confirmation;
      break;
    case Command::Look:
      // The paragraph is entered again from the story file, so its lines take effect again.
      play_.nextpara = play_.prevpara;
      if (!play_.nextpara.empty()) enterParagraphs(out);
      break;
    case Command::Help: {
      ShownItem help{ShownItem::Kind::Help, {}, {}};
      help.lines = pagelot::titleScreenLines(language_);
      out.push_back(std::move(help));
      break;
    }
    case Command::Inventory:
      for (const std::string& text : pagelot::inventoryLines(play_.objtable, language_)) out.push_back(line(text));
      break;
    case Command::None:
      break;
  }
}

void WebGame::confirm(const std::string& field, std::vector<ShownItem>& out) {
  switch (pagelot::confirmation(field, language_)) {
    case pagelot::Confirmation::No:
      waiting_ = Waiting::Command;
      break;
    case pagelot::Confirmation::Yes:
      if (asking_ == Command::Restart) {
        out.push_back(ShownItem{ShownItem::Kind::Restart, {}, {}});
        startUp(out);
      } else {
        play_.gamestate = 2;
        out.push_back(ShownItem{ShownItem::Kind::End, {kEndQuit}, {}});
        waiting_ = Waiting::Nothing;
      }
      break;
    case pagelot::Confirmation::Neither:
      out.push_back(ShownItem{ShownItem::Kind::Question, {pagelot::yesOrNo(language_)}, {}});
      break;
  }
}

namespace {

// "*" in either dialog: the saved games of this story, then an empty line.
void listSaves(SaveStore& store, std::vector<ShownItem>& out) {
  out.push_back(ShownItem{ShownItem::Kind::Listing, store.names(), {}});
  out.push_back(line(""));
}

bool cancels(const std::string& typed) { return adv::toUpper(typed) == pagelot::kCancelAnswer; }

}  // namespace

void WebGame::saveNamed(const std::string& typed, std::vector<ShownItem>& out) {
  if (cancels(typed)) {
    waiting_ = Waiting::Command;
    return;
  }
  if (typed == pagelot::kListAnswer) {
    listSaves(store_, out);
    for (const std::string& text : pagelot::saveDialogLines(savename_, language_)) out.push_back(line(text));
    return;
  }
  waiting_ = Waiting::Command;
  const pagelot::SaveName formed = pagelot::formSaveName(typed, savename_);
  for (int i = 0; i < formed.dots; ++i) out.push_back(line(pagelot::message(language_, pagelot::Msg::ConvertingDot)));
  // The default offered next time is the name formed now, whether or not the save works.
  savename_ = formed.name;
  if (!pagelot::staysInCurrentDirectory(savename_)) {
    out.push_back(line(pagelot::message(language_, pagelot::Msg::SaveNameInvalid)));
    return;
  }
  std::string bytes;
  const int err = writeSave(bytes);
  const std::string problem = err != 0 ? std::string(std::strerror(err)) : store_.write(savename_, bytes);
  if (!problem.empty()) {
    out.push_back(line(pagelot::say(language_, pagelot::Msg::CouldNotSave, {problem})));
    return;
  }
  out.push_back(line(pagelot::savedAsLine(savename_, language_)));
}

void WebGame::restoreNamed(const std::string& typed, std::vector<ShownItem>& out) {
  if (typed == pagelot::kListAnswer) {
    listSaves(store_, out);
    out.push_back(line(pagelot::restoreDialogLine(savename_, language_)));
    return;
  }
  waiting_ = Waiting::Command;
  if (cancels(typed)) return;
  const pagelot::SaveName formed = pagelot::formSaveName(typed, savename_);
  for (int i = 0; i < formed.dots; ++i) out.push_back(line(pagelot::message(language_, pagelot::Msg::ConvertingDot)));
  std::optional<std::string> bytes;
  if (pagelot::staysInCurrentDirectory(formed.name)) bytes = store_.read(formed.name);
  if (!bytes) {
    out.push_back(line(pagelot::message(language_, pagelot::Msg::LoadFileNotFound)));
    return;
  }
  restoreFrom(*bytes, formed.name, out);
}

std::vector<ShownItem> WebGame::restoreFile(const std::string& nameUtf8, const std::string& bytes) {
  std::vector<ShownItem> out;
  if (!started_ || broken_ || (waiting_ != Waiting::Command && waiting_ != Waiting::Nothing)) return out;
  restoreFrom(bytes, pagelot::typedToCp1252(nameUtf8), out);
  return out;
}

void WebGame::restoreFrom(const std::string& bytes, const std::string& shownName, std::vector<ShownItem>& out) {
  const Waiting before = waiting_;
  pagelot::SavedGame saved;
  pagelot::LoadResult result = pagelot::LoadResult::Unreadable;
  if (const int err = writeFile(kSavePath, bytes); err != 0) {
    saved.problem = std::strerror(err);
  } else {
    result = pagelot::loadSaveFile(kSavePath, reader_.length(), play_.objtable, saved);
  }
  std::remove(kSavePath);
  switch (result) {
    case pagelot::LoadResult::NotFound:
      out.push_back(line(pagelot::message(language_, pagelot::Msg::LoadFileNotFound)));
      return;
    case pagelot::LoadResult::Invalid:
      out.push_back(line(pagelot::message(language_, pagelot::Msg::InvalidSaveFile)));
      waiting_ = before;
      return;
    case pagelot::LoadResult::Unreadable:
      out.push_back(line(pagelot::say(language_, pagelot::Msg::CouldNotLoad, {saved.problem})));
      waiting_ = before;
      return;
    case pagelot::LoadResult::Loaded:
      break;
  }
  play_.nextpara = std::move(saved.paragraph);
  play_.objtable = std::move(saved.objects);
  play_.gamestate = 0;
  out.push_back(line(pagelot::loadedFromLine(shownName, language_)));
  out.push_back(line(""));
  enterParagraphs(out);
}

int WebGame::writeSave(std::string& bytes) {
  const int err = pagelot::writeSaveFile(kSavePath, reader_.length(), play_.prevpara, play_.objtable);
  std::optional<std::string> written = err == 0 ? readFile(kSavePath) : std::nullopt;
  std::remove(kSavePath);
  if (err != 0) return err;
  if (!written) return EIO;
  bytes = std::move(*written);
  return 0;
}

bool WebGame::canSave() const { return started_ && !broken_ && play_.gamestate == 0 && !play_.prevpara.empty(); }

std::optional<std::string> WebGame::saveFile() {
  std::string bytes;
  if (!canSave() || writeSave(bytes) != 0) return std::nullopt;
  return bytes;
}

std::string WebGame::prompt() const {
  switch (waiting_) {
    case Waiting::Command:
    case Waiting::Confirmation:
      return ">";
    case Waiting::SaveName:
    case Waiting::RestoreName:
      return pagelot::message(language_, pagelot::Msg::NamePrompt);
    case Waiting::Nothing:
      break;
  }
  return {};
}

std::vector<std::string> WebGame::choices() const {
  std::vector<std::string> texts;
  if (waiting_ != Waiting::Command) return texts;
  for (const pagelot::Choice& option : play_.options) texts.push_back(option.text);
  return texts;
}

std::vector<std::string> WebGame::carried() const { return pagelot::carriedObjects(play_.objtable); }

std::string WebGame::saveName() const { return pagelot::formSaveName("", savename_).name; }

}  // namespace webplay
