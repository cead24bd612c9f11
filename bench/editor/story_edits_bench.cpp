// Story-wide editing on a generated story of 10,000 paragraphs (gen_story 10000 1), opened
// as the command line opens it, with a paragraph shown: a rename with every target that
// names it (goal: at most 100 ms), a search of every field (at most 50 ms), one undo step
// (at most 50 ms). And opening a story to the shown window, on 100 to 100,000 paragraphs
// (goal: 100,000 within 1.5 s, at most 2.2 times the cost per doubling).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "bench_story.h"
#include "dialog/find_dialog.h"
#include "window/main_window.h"
#include "message_box.h"
#include "platform/list_ops.h"
#include "story/story_search.h"
#include "story/story_step.h"

namespace {

constexpr int kParagraphs = 10000;
// Four options of the generated story lead to it.
const QString kRenamed = QStringLiteral("Para5000");

// gen_story PARAGRAPHS 1, generated once per count into the current directory; its path.
const QString& story(int paragraphs) {
  static std::map<int, QString> made;
  auto it = made.find(paragraphs);
  if (it == made.end()) {
    const QString name = QDir::current().absoluteFilePath(QStringLiteral("story%1.adv").arg(paragraphs));
    if (QProcess::execute(QStringLiteral(GEN_STORY_PATH), {QString::number(paragraphs), QStringLiteral("1"), name}) != 0) {
      std::fprintf(stderr, "story_edits_bench: gen_story failed\n");
      std::exit(1);
    }
    it = made.emplace(paragraphs, name).first;
  }
  return it->second;
}

// A window on the 10,000-paragraph story with `shown` on show, as after choosing it.
std::unique_ptr<scrivano::WriteitWriteit> openWindow(const QString& shown) {
  auto w = std::make_unique<scrivano::WriteitWriteit>();
  if (!w->formLoad(story(kParagraphs))) {
    std::fprintf(stderr, "story_edits_bench: the story did not open\n");
    std::exit(1);
  }
  w->showParagraph(shown);
  return w;
}

// F2's rename of the shown paragraph: the record, its four option targets, every list;
// the working file written (synced) once. Renamed back and forth, a step each.
void BM_RenameParagraph(benchmark::State& state) {
  auto w = openWindow(kRenamed);
  const QString names[] = {kRenamed, QStringLiteral("Renamed5000")};
  int at = 0;
  for (auto _ : state) {
    if (!w->renameParagraph(names[at], names[1 - at])) state.SkipWithError("the rename was refused");
    at = 1 - at;
  }
}
BENCHMARK(BM_RenameParagraph)->Unit(benchmark::kMillisecond);

// A search of every field (paragraph texts, option texts, names, objects): a word that is
// nowhere, one that names many paragraphs, and one that stands in half the records.
void BM_FindEveryField(benchmark::State& state, const char* text) {
  auto w = openWindow(kRenamed);
  scrivano::SearchQuery query;
  query.text = text;
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = w->findInStory(query).size();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK_CAPTURE(BM_FindEveryField, nowhere, "nowhere")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindEveryField, para50, "Para50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindEveryField, lantern, "lantern")->Unit(benchmark::kMillisecond);

// The dialog's list of results for "lantern": every hit with the text around it.
void BM_ListFindResults(benchmark::State& state) {
  auto w = openWindow(kRenamed);
  scrivano::SearchQuery query;
  query.text = "lantern";
  const std::vector<scrivano::SearchHit> hits = w->findInStory(query);
  scrivano::FindDialog dialog(w.get());
  dialog.findField()->setText(QStringLiteral("lantern"));
  for (auto _ : state) {
    dialog.showResults(hits);
    benchmark::DoNotOptimize(dialog.resultList()->topLevelItemCount());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_ListFindResults)->Unit(benchmark::kMillisecond);

// Undo and redo of the rename: the working file put back (and synced), the lists, the
// shown paragraph loaded again. Each is timed on its own; the other is left untimed.
void BM_UndoRedoRename(benchmark::State& state, bool timeUndo) {
  auto w = openWindow(kRenamed);
  if (!w->renameParagraph(kRenamed, QStringLiteral("Renamed5000"))) {
    state.SkipWithError("the rename was refused");
    return;
  }
  QUndoStack* steps = w->undoStack();
  for (auto _ : state) {
    if (timeUndo) {
      w->undoStep();
      state.PauseTiming();
      w->redoStep();
      state.ResumeTiming();
    } else {
      state.PauseTiming();
      w->undoStep();
      state.ResumeTiming();
      w->redoStep();
    }
  }
  if (steps->index() != 1 || w->state().SETUPPAR != QStringLiteral("Renamed5000"))
    state.SkipWithError("undo and redo did not go back and forth");
}
BENCHMARK_CAPTURE(BM_UndoRedoRename, undo, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UndoRedoRename, redo, false)->Unit(benchmark::kMillisecond);

// Undo of the largest kind of step: Replace All of a word that stands in most records.
void BM_UndoReplaceAll(benchmark::State& state) {
  auto w = openWindow(kRenamed);
  scrivano::SearchQuery query;
  query.text = "lantern";
  const int replaced = w->replaceInStory(query, QStringLiteral("torch"));
  if (replaced <= 0) {
    state.SkipWithError("nothing was replaced");
    return;
  }
  for (auto _ : state) {
    w->undoStep();
    state.PauseTiming();
    w->redoStep();
    state.ResumeTiming();
  }
  state.counters["replaced"] = replaced;
  const auto* step = static_cast<const scrivano::StoryStep*>(w->undoStack()->command(w->undoStack()->index() - 1));
  state.counters["records"] = static_cast<double>(step->content().touched.size());
}
BENCHMARK(BM_UndoReplaceAll)->Unit(benchmark::kMillisecond);

// `scrivano STORY` from the window's making to the shown, captioned window: the open
// dialog's checks, the working file written, every list filled, the window shown.
void BM_OpenToShownWindow(benchmark::State& state) {
  const int paragraphs = static_cast<int>(state.range(0));
  const QString path = story(paragraphs);
  for (auto _ : state) {
    auto w = std::make_unique<scrivano::WriteitWriteit>();
    if (!w->formLoad(path)) state.SkipWithError("the story did not open");
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) state.SkipWithError("the window was not shown");
    QApplication::processEvents();
    state.PauseTiming();
    w.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["paragraphs"] = paragraphs;
}
BENCHMARK(BM_OpenToShownWindow)
    ->Arg(100)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, [](const scrivano::MessageRequest&) { return scrivano::Answer::Ok; });
}
