// The story map on stories from gen_story (100, 1,000 and 5,000 paragraphs): the layout
// alone (the engine the map picks), the whole picture as the worker thread makes it (the
// working file read, checked within the map's budget, the graph, the findings, the
// layout), and, in the window with the map open on 1,000 paragraphs, the time from a
// store to the map drawn again.
#include <QAction>
#include <QPlainTextEdit>
#include <QProcess>
#include <QString>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "bench_story.h"
#include "graph_layout.h"
#include "line_file.h"
#include "window/main_window.h"
#include "map/map_model.h"
#include "map/map_window.h"
#include "platform/list_ops.h"
#include "story_tools.h"

namespace {

scrivano::MapPicture picture(int paragraphs) {
  scrivano::MapRequest request;
  request.bytes = bench::storyBytes(paragraphs);
  return scrivano::makeMapPicture(request);
}

void BM_MapLayout(benchmark::State& state) {
  const scrivano::MapPicture p = picture(static_cast<int>(state.range(0)));
  const graphs::Engine engine = graphs::quickEngine(p.drawn);
  for (auto _ : state) {
    benchmark::DoNotOptimize(graphs::layOut(p.drawn, engine).width);
  }
  state.SetLabel(graphs::engineName(engine));
  state.counters["boxes"] = static_cast<double>(p.drawn.nodes.size());
  state.counters["arrows"] = static_cast<double>(p.drawn.edges.size());
  state.counters["dot_cost"] = static_cast<double>(graphs::dotCost(p.drawn));
}
BENCHMARK(BM_MapLayout)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MapPicture(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench::storyBytes(n);
  bool checked = false;
  for (auto _ : state) {
    const scrivano::MapPicture p = picture(n);
    checked = p.checked;
    benchmark::DoNotOptimize(p.layout.width);
  }
  state.SetLabel(checked ? "checked" : "over the check budget");
}
BENCHMARK(BM_MapPicture)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A paragraph stored in the window (its text changed each time) until the open map has
// drawn the story again.
void BM_StoreToMapDrawn(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  scrivano::WriteitWriteit w;
  bench::openInWindow(w, n);
  w.controls().mapmenu->trigger();
  scrivano::MapWindow* map = w.mapWindow();
  map->waitForPicture();
  scrivano::setComboText(w.controls().Headings, QStringLiteral("Para10"));
  w.SetUpFields();
  int round = 0;
  double drawn = 0;
  for (auto _ : state) {
    w.controls().ParagraphText->setPlainText(QStringLiteral("Changed %1.").arg(++round));
    w.SetDownFields();
    map->waitForPicture();
    drawn += map->drawSeconds();
    state.PauseTiming();
    w.SetUpFields();
    map->waitForPicture();
    state.ResumeTiming();
  }
  state.counters["draw_ms"] = drawn * 1000 / static_cast<double>(state.iterations());
  state.SetLabel(map->picture() == nullptr ? "no picture" : map->picture()->refusal.empty() ? map->picture()->scope : map->picture()->refusal);
}
BENCHMARK(BM_StoreToMapDrawn)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv, {}); }
