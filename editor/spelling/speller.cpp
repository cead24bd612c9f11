// Hunspell behind the story's character set: words go to the dictionary in its own encoding
// (UTF-8 for most, ISO 8859-1 for the German one), through iconv where it is not UTF-8.
#include "speller.h"

#include <hunspell.hxx>
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>

#include "text_codec.h"

namespace spelling {

namespace {

// Hunspell gives up on longer words.
constexpr std::size_t kLongestWord = 100;

// Hunspell keeps a table of Unicode letters for all its dictionaries, made by the first
// and freed by the last, with a plain counter: dictionaries are made and ended one at a
// time, even when several threads each read their own.
std::mutex& lifetimeLock() {
  static std::mutex lock;
  return lock;
}

// iconv's name for an encoding as an affix file's SET line gives it.
std::string iconvName(std::string_view set) {
  if (set == "microsoft-cp1251") return "CP1251";
  if (set == "ISCII-DEVANAGARI") return "ISCII";
  return std::string(set);
}

bool convert(const std::string& from, const std::string& to, std::string_view text, std::string& out) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.assign(text.size() * 4 + 8, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* put = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(cd, &in, &inLeft, &put, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || inLeft != 0) return false;
  out.resize(out.size() - outLeft);
  return true;
}

}  // namespace

std::unique_ptr<Speller> Speller::open(const DictionaryFiles& files, std::string& error) {
  for (const std::string* path : {&files.affixPath, &files.wordsPath}) {
    std::ifstream probe(*path, std::ios::binary);
    if (!probe) {
      error = *path + ": cannot be read (" + std::strerror(errno) + ")";
      return nullptr;
    }
  }
  std::unique_ptr<Speller> speller(new Speller());
  {
    const std::lock_guard<std::mutex> hold(lifetimeLock());
    speller->hunspell_ = std::make_unique<Hunspell>(files.affixPath.c_str(), files.wordsPath.c_str());
  }
  speller->files_ = files;
  speller->encoding_ = speller->hunspell_->get_dict_encoding();
  speller->utf8_ = speller->encoding_ == "UTF-8" || speller->encoding_ == "utf-8";
  if (!speller->utf8_) {
    std::string probe;
    if (!convert("UTF-8", iconvName(speller->encoding_), "a", probe)) {
      error = files.affixPath + ": its encoding \"" + speller->encoding_ + "\" is not known here";
      return nullptr;
    }
  }
  return speller;
}

Speller::~Speller() {
  const std::lock_guard<std::mutex> hold(lifetimeLock());
  hunspell_.reset();
}

bool Speller::toDictionary(std::string_view word, std::string& out) {
  const std::string utf8 = adv::cp1252ToUtf8(word);
  if (utf8_) {
    out = utf8;
    return true;
  }
  return convert("UTF-8", iconvName(encoding_), utf8, out);
}

bool Speller::fromDictionary(std::string_view word, std::string& out) {
  std::string utf8;
  if (utf8_) {
    utf8 = std::string(word);
  } else if (!convert(iconvName(encoding_), "UTF-8", word, utf8)) {
    return false;
  }
  bool lossless = true;
  out = adv::utf8ToCp1252(utf8, &lossless);
  return lossless;
}

bool Speller::accepts(std::string_view word) {
  if (word.empty()) return true;
  const std::string key(word);
  if (const auto it = answers_.find(key); it != answers_.end()) return it->second;
  std::string asked;
  const bool known = word.size() <= kLongestWord && toDictionary(word, asked) && hunspell_->spell(asked);
  answers_.emplace(key, known);
  return known;
}

std::vector<std::string> Speller::suggestions(std::string_view word, std::size_t most) {
  std::vector<std::string> out;
  std::string asked;
  if (word.size() > kLongestWord || !toDictionary(word, asked)) return out;
  for (const std::string& guess : hunspell_->suggest(asked)) {
    std::string back;
    if (!fromDictionary(guess, back)) continue;
    out.push_back(std::move(back));
    if (out.size() >= most) break;
  }
  return out;
}

}  // namespace spelling
