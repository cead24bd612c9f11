// The generated story of the editor benchmarks, the registration of its names, their main.
#include "bench_story.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string_view>

#include "line_file.h"
#include "platform/list_ops.h"
#include "whole_file.h"
#include "window/main_window.h"
#include "platform/story_text.h"

namespace bench {

const std::vector<std::string>& storyLines(int paragraphs) {
  static const std::vector<std::string> lines = [paragraphs] {
    std::vector<std::string> out;
    const int rc = QProcess::execute(QStringLiteral(GEN_STORY_PATH),
                                     {QString::number(paragraphs), QStringLiteral("1"), QStringLiteral("story.adv")});
    if (rc != 0 || !adv::readAllLines("story.adv", out)) {
      std::fprintf(stderr, "gen_story failed\n");
      std::exit(1);
    }
    return out;
  }();
  return lines;
}

const std::string& storyBytes(int paragraphs) {
  static std::map<int, std::string> stories;
  if (const auto it = stories.find(paragraphs); it != stories.end()) return it->second;
  const QString file = QStringLiteral("generated%1.adv").arg(paragraphs);
  std::string bytes;
  if (QProcess::execute(QStringLiteral(GEN_STORY_PATH), {QString::number(paragraphs), QStringLiteral("1"), file}) != 0 ||
      !adv::readWholeFile(file.toStdString(), bytes)) {
    std::fprintf(stderr, "gen_story failed\n");
    std::exit(1);
  }
  return stories[paragraphs] = std::move(bytes);
}

void openInWindow(scrivano::WriteitWriteit& w, int paragraphs) {
  std::vector<std::string> lines;
  {
    std::ofstream(scrivano::kWorkingFile, std::ios::binary) << storyBytes(paragraphs);
    adv::readAllLines(scrivano::kWorkingFile, lines);
  }
  w.setUpWindowState();
  registerNames(w, lines);
  scrivano::setComboText(w.controls().Starting, QStringLiteral("Para1"));
  w.show();
}

void registerNames(scrivano::WriteitWriteit& w, const std::vector<std::string>& lines) {
  using scrivano::fromStory;
  QComboBox* headings = w.controls().Headings;
  for (const std::string& line : lines) {
    if (line.starts_with("* ")) {
      const QString name = fromStory(std::string_view(line).substr(2));
      w.LoadInPar(headings, name);
      w.AddToWrit(name, 0);
    } else if (line.starts_with('+') || line.starts_with(':')) {
      const std::size_t mark = line.find(line[0], 1);
      if (mark == std::string::npos) continue;
      const std::string target = line.substr(mark + 1);
      w.LoadInPar(headings, fromStory(target.substr(0, target.find('~'))));
    } else if (line.starts_with("#div")) {
      w.LoadInPar(headings, fromStory(std::string_view(line).substr(4)));
    }
  }
}

int runBenchmarks(int argc, char** argv, scrivano::MessageAnswerer answerer) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  scrivano::setMessageAnswerer(std::move(answerer));
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
