// Fuzz target: the editor's working file. The input is the working file; its paragraph
// names are registered as a story load registers them, the first paragraph is loaded
// into the window's fields and stored back, then loaded and stored once more. The first
// store may change the record on purpose (capitals, text reflowed, rows the window
// cannot hold, compaction); the second must leave the file byte for byte as the first
// left it (but for empty lines), unless the text holds a word too long for a line. Qt runs offscreen; message boxes are answered with their first button.
#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "fuzz_support.h"
#include "window/main_window.h"
#include "platform/help_command.h"
#include "platform/list_ops.h"
#include "message_box.h"
#include "platform/story_text.h"

namespace {

std::string readWorkingFile() {
  std::ifstream in(scrivano::kWorkingFile, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Loads the paragraph into the fields and stores it again. True when its text, as loaded,
// can be stored without cutting a word: a run of more than 77 characters without a blank
// is cut hard, and a cut comes back as a blank, so such a text changes at every store.
bool loadAndStore(scrivano::WriteitWriteit& window, const QString& name) {
  scrivano::setComboText(window.controls().Headings, name);
  window.SetUpFields();
  const QString text = window.paragraphText();
  qsizetype run = 0;
  bool cutsWords = false;
  for (const QChar c : text) {
    run = c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ? 0 : run + 1;
    cutsWords = cutsWords || run > 77;
  }
  window.SetDownFields();
  return !cutsWords;
}

// The file without its empty lines, which every reader skips: a text whose last line
// breaks at a trailing blank leaves one, and the blank is gone when the text is loaded.
std::string withoutEmptyLines(const std::string& file) {
  std::string out;
  for (std::size_t at = 0; at < file.size();) {
    std::size_t end = file.find("\r\n", at);
    end = end == std::string::npos ? file.size() : end + 2;
    if (end - at != 2) out.append(file, at, end - at);
    at = end;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  scrivano::setMessageAnswerer([](const scrivano::MessageRequest& r) {
    switch (r.buttons) {
      case scrivano::Buttons::Ok:
      case scrivano::Buttons::OkCancel: return scrivano::Answer::Ok;
      case scrivano::Buttons::YesNoCancel: return scrivano::Answer::Yes;
      case scrivano::Buttons::YesNo: return scrivano::Answer::No;
      case scrivano::Buttons::RetryCancel: return scrivano::Answer::Cancel;
    }
    return scrivano::Answer::Cancel;
  });
  scrivano::setProcessStarter([](const QString&, const QStringList&) { return false; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  fuzz::ScratchDir& dir = fuzz::ScratchDir::enter();
  dir.clear();
  dir.write(scrivano::kWorkingFile, bytes);

  auto window = std::make_unique<scrivano::WriteitWriteit>();
  window->setUpWindowState();
  QString first;
  QStringList headers;
  // The names a story load registers: record headers and the targets of options,
  // usable-object links and diverts.
  for (std::string_view line : fuzz::scriptLines(bytes, 5000)) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    QString name;
    if (line.starts_with("* ")) {
      name = scrivano::fromStory(line.substr(2));
      if (first.isEmpty()) first = name;
      // Two records of one name are no file the editor writes: the second is never found.
      if (headers.contains(name)) return 0;
      headers << name;
      window->LoadInPar(window->controls().Headings, name);
      window->AddToWrit(name, 0);
    } else if (line.starts_with('+') || line.starts_with(':')) {
      const std::size_t mark = line.find(line[0], 1);
      if (mark == std::string_view::npos) continue;
      std::string_view target = line.substr(mark + 1);
      target = target.substr(0, target.find('~'));
      window->LoadInPar(window->controls().Headings, scrivano::fromStory(target));
    } else if (line.starts_with("#div")) {
      window->LoadInPar(window->controls().Headings, scrivano::fromStory(line.substr(4)));
    }
  }
  if (first.isEmpty()) return 0;

  const bool keptWords = loadAndStore(*window, first);
  const std::string once = readWorkingFile();
  const bool keepsWords = loadAndStore(*window, first) && keptWords;
  const std::string twice = readWorkingFile();
  // Qt's text fields do not keep NUL characters, so a record holding one is not compared.
  const bool plainText = bytes.find('\0') == std::string_view::npos;
  if (keepsWords && plainText && withoutEmptyLines(twice) != withoutEmptyLines(once)) {
    std::fprintf(stderr, "--- stored once:\n");
    std::fwrite(once.data(), 1, once.size(), stderr);
    std::fprintf(stderr, "\n--- stored twice:\n");
    std::fwrite(twice.data(), 1, twice.size(), stderr);
    std::fprintf(stderr, "\n---\n");
    std::abort();
  }
  return 0;
}
