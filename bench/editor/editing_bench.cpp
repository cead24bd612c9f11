// Editing-command benchmarks on a generated story of 10,000 paragraphs (gen_story 10000 1),
// driven through the real selector and buttons: one key typed into the selector while a
// name is typed (goal: at most 5 ms), switching to another paragraph by typing its full
// name (at most 50 ms), and the link scan of "Delete Paragraph" (at most 100 ms).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "bench_story.h"
#include "line_file.h"
#include "window/main_window.h"
#include "platform/list_ops.h"
#include "message_box.h"
#include "platform/story_text.h"

namespace {

constexpr int kParagraphs = 10000;
scrivano::Answer gAnswer = scrivano::Answer::Ok;  // what every message box answers

// A window on the story: the working file written, every name registered as loading does.
std::unique_ptr<scrivano::WriteitWriteit> openStory() {
  auto w = std::make_unique<scrivano::WriteitWriteit>();
  w->setUpWindowState();
  adv::writeAllLines(scrivano::kWorkingFile, bench::storyLines(kParagraphs));
  bench::registerNames(*w, bench::storyLines(kParagraphs));
  scrivano::setComboText(w->controls().Starting, QStringLiteral("Para1"));
  return w;
}

// Shows a paragraph the way the author does: its full name typed, then the timer.
void typeFullName(scrivano::WriteitWriteit& w, const QString& name) {
  QComboBox* headings = w.controls().Headings;
  headings->lineEdit()->selectAll();
  QTest::keyClicks(headings, name);
  while (w.state().SETUPPAR != name) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// One key typed while a name is being typed: no paragraph is shown any more (the first
// key stored it), so the key handler looks the candidate up and the change handler finds
// nothing to store. "Para99" is no paragraph, and every key after it keeps it none.
void BM_SelectorKey(benchmark::State& state) {
  auto w = openStory();
  QComboBox* headings = w->controls().Headings;
  typeFullName(*w, QStringLiteral("Para5000"));
  QTest::keyClicks(headings, QStringLiteral("x"));  // the first key: stores Para5000
  headings->lineEdit()->setText(QStringLiteral("Para99"));
  for (auto _ : state) {
    QTest::keyClick(headings, Qt::Key_X);
    state.PauseTiming();
    headings->lineEdit()->backspace();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectorKey)->Unit(benchmark::kMicrosecond);

// The first key typed over a shown paragraph: the change handler stores it.
void BM_SelectorFirstKey(benchmark::State& state) {
  auto w = openStory();
  QComboBox* headings = w->controls().Headings;
  for (auto _ : state) {
    state.PauseTiming();
    typeFullName(*w, QStringLiteral("Para5000"));
    headings->lineEdit()->selectAll();
    state.ResumeTiming();
    QTest::keyClick(headings, Qt::Key_X);
  }
}
BENCHMARK(BM_SelectorFirstKey)->Unit(benchmark::kMillisecond);

// From a paragraph near the start to one near the end and back, each by typing its full
// name: every key, the store of the shown paragraph, the timer and the load.
void BM_SwitchByTypingTheFullName(benchmark::State& state) {
  auto w = openStory();
  const QString names[] = {QStringLiteral("Para20"), QStringLiteral("Para9980")};
  int next = 0;
  typeFullName(*w, names[next]);
  for (auto _ : state) {
    next = 1 - next;
    typeFullName(*w, names[next]);
  }
  state.counters["file_bytes"] = static_cast<double>(QFileInfo(QString::fromLatin1(scrivano::kWorkingFile)).size());
}
BENCHMARK(BM_SwitchByTypingTheFullName)->Unit(benchmark::kMillisecond);

// "Delete Paragraph" on a name that nothing leads to: the whole working file is scanned
// for links and diverts; the question that follows is answered Cancel.
void BM_DeleteLinkScan(benchmark::State& state) {
  auto w = openStory();
  w->Addin(QStringLiteral("Nowhere"));
  scrivano::setComboText(w->controls().Headings, QStringLiteral("Nowhere"));
  gAnswer = scrivano::Answer::Cancel;
  for (auto _ : state) w->controls().Remove->click();
  gAnswer = scrivano::Answer::Ok;
}
BENCHMARK(BM_DeleteLinkScan)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, [](const scrivano::MessageRequest&) { return gAnswer; });
}
