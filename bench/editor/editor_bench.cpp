// Editor benchmarks on a generated story of 5,000 paragraphs (gen_story 5000 1): every
// name registered in the window's lists (goal: at most 1 s), and one paragraph stored and
// another loaded (goal: at most 50 ms). On one of 10,000 paragraphs (gen_story 10000 1):
// opening it (goal: at most 1 s) and saving it (goal: at most 100 ms).
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "bench_story.h"
#include "line_file.h"
#include "window/main_window.h"
#include "platform/list_ops.h"
#include "message_box.h"
#include "platform/story_text.h"
#include "platform/editor_files.h"

namespace {

constexpr int kParagraphs = 5000;

const std::vector<std::string>& storyLines() { return bench::storyLines(kParagraphs); }

void registerNames(scrivano::WriteitWriteit& w) { bench::registerNames(w, storyLines()); }

void BM_RegisterAllNames(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<scrivano::WriteitWriteit>();
    w->setUpWindowState();
    state.ResumeTiming();
    registerNames(*w);
    benchmark::DoNotOptimize(w->controls().Headings->count());
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RegisterAllNames)->Unit(benchmark::kMillisecond)->Iterations(5);

// Switches between a paragraph near the start and one near the end of the working file.
void BM_StoreOneLoadAnother(benchmark::State& state) {
  scrivano::WriteitWriteit w;
  w.setUpWindowState();
  registerNames(w);
  adv::writeAllLines(scrivano::kWorkingFile, storyLines());
  const QString names[] = {QStringLiteral("Para10"), QStringLiteral("Para4990")};
  int next = 0;
  scrivano::setComboText(w.controls().Headings, names[next]);
  w.SetUpFields();
  for (auto _ : state) {
    w.SetDownFields();
    next = 1 - next;
    scrivano::setComboText(w.controls().Headings, names[next]);
    w.SetUpFields();
  }
  state.counters["file_bytes"] = static_cast<double>(QFileInfo(QString::fromLatin1(scrivano::kWorkingFile)).size());
}
BENCHMARK(BM_StoreOneLoadAnother)->Unit(benchmark::kMillisecond);

// The 10,000-paragraph story, generated once; its full path.
const QString& bigStory() {
  static const QString path = [] {
    const QString name = QDir::current().absoluteFilePath(QStringLiteral("big.adv"));
    if (QProcess::execute(QStringLiteral(GEN_STORY_PATH), {QStringLiteral("10000"), QStringLiteral("1"), name}) != 0) {
      std::fprintf(stderr, "editor_bench: gen_story failed\n");
      std::exit(1);
    }
    return name;
  }();
  return path;
}

// Window load with the story named as on the command line: the dialog's checks, the copy
// into the working file, and every name registered in all the lists.
void BM_OpenStory(benchmark::State& state) {
  const QString story = bigStory();
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<scrivano::WriteitWriteit>();
    state.ResumeTiming();
    if (!w->formLoad(story)) state.SkipWithError("the story did not open");
    benchmark::DoNotOptimize(w->controls().Headings->count());
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  state.counters["paragraphs"] = 10000;
}
BENCHMARK(BM_OpenStory)->Unit(benchmark::kMillisecond)->Iterations(5);

// Save with a paragraph shown: it is stored (the working file compacted), then the story
// file and the working file are written whole, synced and renamed into place.
void BM_SaveStory(benchmark::State& state) {
  scrivano::WriteitWriteit w;
  if (!w.formLoad(bigStory())) {
    state.SkipWithError("the story did not open");
    return;
  }
  scrivano::setComboText(w.controls().Headings, QStringLiteral("Para5000"));
  w.SetUpFields();
  for (auto _ : state) {
    w.Save();
    if (w.state().Compiledflag != 0) state.SkipWithError("the save failed");
  }
  state.counters["file_bytes"] = static_cast<double>(QFileInfo(bigStory()).size());
}
BENCHMARK(BM_SaveStory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, [](const scrivano::MessageRequest&) { return scrivano::Answer::Ok; });
}
