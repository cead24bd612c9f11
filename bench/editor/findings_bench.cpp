// The findings pane on stories from gen_story (1,000 and 10,000 paragraphs): the pane's
// check alone as its worker thread makes it (the snapshot loaded, checked within the
// pane's budget, the leads, carried sets and counts of the shown paragraph), and, in the
// window with the pane open, the time from a store to the findings shown, the store's own
// time on the main thread, and a key typed into the text while the check runs.
#include <QAction>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QString>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "bench_story.h"
#include "findings/findings_model.h"
#include "findings/findings_pane.h"
#include "line_file.h"
#include "platform/list_ops.h"
#include "window/main_window.h"

namespace {

void BM_FindingsCheck(benchmark::State& state) {
  scrivano::FindingsRequest request;
  request.bytes = bench::storyBytes(static_cast<int>(state.range(0)));
  request.shown = "Para10";
  scrivano::FindingsResult r;
  for (auto _ : state) {
    r = scrivano::checkForPane(request);
    benchmark::DoNotOptimize(r.findings.size());
  }
  state.counters["findings"] = static_cast<double>(r.findings.size());
  state.counters["states"] = static_cast<double>(r.states);
  state.SetLabel(r.cutShort ? "cut short by the budget" : "every state checked");
}
BENCHMARK(BM_FindingsCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A paragraph stored in the window (its text changed each time) until the open pane shows
// the findings of the new working file.
void BM_StoreToFindingsShown(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  scrivano::WriteitWriteit w;
  bench::openInWindow(w, n);
  w.controls().findingsmenu->trigger();
  scrivano::FindingsPane* pane = w.findingsPane();
  pane->waitForCheck();
  scrivano::setComboText(w.controls().Headings, QStringLiteral("Para10"));
  w.SetUpFields();
  pane->waitForCheck();
  int round = 0;
  double store = 0, key = 0, worst = 0;
  std::size_t keysWhileBusy = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    w.controls().ParagraphText->setPlainText(QStringLiteral("Changed %1.").arg(++round));
    w.SetDownFields();
    store += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // A key typed while the check runs on its thread.
    QElapsedTimer typed;
    typed.start();
    QTest::keyClick(w.controls().ParagraphText, Qt::Key_X);
    const double k = static_cast<double>(typed.nsecsElapsed()) / 1e6;
    if (pane->busy()) {
      key += k;
      worst = std::max(worst, k);
      ++keysWhileBusy;
    }
    pane->waitForCheck();
    state.PauseTiming();
    w.SetUpFields();
    pane->waitForCheck();
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["store_ms"] = store / runs;
  state.counters["key_ms"] = keysWhileBusy ? key / static_cast<double>(keysWhileBusy) : 0;
  state.counters["key_worst_ms"] = worst;
  state.counters["keys_while_busy"] = static_cast<double>(keysWhileBusy);
  const scrivano::FindingsResult* r = pane->result();
  state.counters["check_ms"] = r == nullptr ? 0 : r->seconds * 1000;
  state.SetLabel(r == nullptr ? "no result" : r->cutShort ? "cut short by the budget" : "every state checked");
}
BENCHMARK(BM_StoreToFindingsShown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv, {}); }
