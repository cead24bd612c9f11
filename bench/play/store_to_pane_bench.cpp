// In the window, on 10,000 paragraphs with the play pane open and a play of 200 inputs:
// a passed paragraph stored (its text changed each time) until the pane has replayed the
// play and drawn it again; the replay and the drawing alone as a counter, since they are
// what runs at the next turn of the event loop after the store, before the next key.
#include <QAction>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench_story.h"
#include "line_file.h"
#include "platform/list_ops.h"
#include "play/play_pane.h"
#include "story/working_files.h"
#include "window/main_window.h"

namespace {

// The pane's play made 200 inputs long: the next option in turn, another when that one
// would end the game.
void playLong(scrivano::PlayPane& pane, std::size_t moves) {
  for (std::size_t step = 0; pane.session().playedCount() < moves; ++step) {
    const std::size_t options = pane.session().options().size();
    bool moved = false;
    for (std::size_t k = 0; k < options && !moved; ++k) {
      pane.play(QString(QLatin1Char("ABCDEFGHIJLKMNOPQRSTUVWXYZ"[(step + k) % options])));
      moved = pane.session().waiting() == playpane::Waiting::Command;
      if (!moved) pane.back();
    }
    if (!moved) pane.play(QStringLiteral("LOOK"));
  }
}

void BM_StoreToPaneShown(benchmark::State& state) {
  const std::vector<std::string>& lines = bench::storyLines(static_cast<int>(state.range(0)));
  adv::writeAllLines(scrivano::kWorkingFile, lines);
  scrivano::WriteitWriteit w;
  w.setUpWindowState();
  bench::registerNames(w, lines);
  scrivano::setComboText(w.controls().Starting, QStringLiteral("Para1"));
  w.show();
  w.findChild<QAction*>(QStringLiteral("playmenu"))->trigger();
  scrivano::PlayPane& pane = *w.playPane();
  playLong(pane, static_cast<std::size_t>(state.range(1)));
  const QString passed = QString::fromStdString(pane.session().path()[pane.session().path().size() / 2]);
  scrivano::setComboText(w.controls().Headings, passed);
  w.SetUpFields();
  int round = 0;
  double replayed = 0;
  for (auto _ : state) {
    w.controls().ParagraphText->setPlainText(QStringLiteral("Changed %1.").arg(++round));
    w.SetDownFields();
    QElapsedTimer clock;
    clock.start();
    pane.replayPending();
    replayed += static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (pane.session().playedCount() != static_cast<std::size_t>(state.range(1))) state.SkipWithError("the replay stopped");
    state.PauseTiming();
    w.SetUpFields();
    state.ResumeTiming();
  }
  state.counters["replay_and_draw_ms"] = replayed / static_cast<double>(state.iterations());
  state.counters["inputs"] = static_cast<double>(pane.session().playedCount());
}
BENCHMARK(BM_StoreToPaneShown)->Args({10000, 200})->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv, {}); }
