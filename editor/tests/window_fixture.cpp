// The window fixture: temporary current directory, answered message boxes, recorded processes.
#include "window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <fstream>
#include <sstream>

#include "platform/list_ops.h"
#include "platform/story_text.h"

namespace scrivano::test {

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

void WindowTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  oldDir_ = QDir::currentPath();
  QDir::setCurrent(dir_.path());
  setMessageAnswerer([this](const MessageRequest& r) {
    asked.push_back(r);
    if (!answers.empty()) {
      const Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return r.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  });
  setProcessStarter([this](const QString& program, const QStringList& arguments) {
    started.push_back(QStringList{program} + arguments);
    return true;
  });
  window = std::make_unique<WriteitWriteit>();
  window->setUpWindowState();
}

void WindowTest::resetWindow() {
  window.reset();
  asked.clear();
  answers.clear();
  started.clear();
  window = std::make_unique<WriteitWriteit>();
  window->setUpWindowState();
}

void WindowTest::TearDown() {
  window.reset();
  setMessageAnswerer({});
  setProcessStarter({});
  setFileFault({});
  QDir::setCurrent(oldDir_);
}

void WindowTest::loadWorkingFile(std::initializer_list<std::string> lines) {
  writeBytes(kWorkingFile, crlf(lines));
  for (const std::string& line : lines) {
    if (line.starts_with("* ")) {
      window->LoadInPar(c().Headings, fromStory(line.substr(2)));
      window->AddToWrit(fromStory(line.substr(2)), 0);
    } else if (line.starts_with('+') || line.starts_with(':')) {
      const std::size_t mark = line.find(line[0], 1);
      if (mark == std::string::npos) continue;
      std::string target = line.substr(mark + 1);
      target = target.substr(0, target.find('~'));
      window->LoadInPar(c().Headings, fromStory(target));
    } else if (line.starts_with("#div")) {
      window->LoadInPar(c().Headings, fromStory(line.substr(4)));
    }
  }
  const std::string& first = *lines.begin();
  if (first.size() > 6) setComboText(c().Starting, fromStory(first.substr(6)));
  const std::string& last = *(lines.end() - 1);
  c().Text1->setText(fromStory(last.substr(4)));
}

void WindowTest::selectParagraph(const QString& name) {
  {
    // The test stores and loads by itself: the selector's change handler stays out of it.
    const QSignalBlocker quiet(c().Headings->lineEdit());
    setComboText(c().Headings, name);
  }
  window->SetUpFields();
}

}  // namespace scrivano::test
