// The cost of spelling as one types: one key typed in the middle of a long paragraph (2,000
// words, about 12 KB, a misspelling in every hundred words) of the form's paragraph text,
// with the spell-check underline and without it (goal: the underline adds under 2 ms a key);
// the check of the whole paragraph alone, which is what each key asks of the speller; and
// Edit > Check Spelling... walking a 10,000-paragraph story with nothing wrong in it, from
// its first paragraph to "The spelling check is complete." (goal: within 1 s).
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <memory>

#include "bench_story.h"
#include "line_file.h"
#include "spelling/check_spelling_dialog.h"
#include "story/story_document.h"
#include "window/main_window.h"
#include "spelling/spell_text_edit.h"
#include "spelling/spelling_session.h"

namespace {

constexpr int kWords = 2000;

QString longParagraph() {
  static const char* const kWordsUsed[] = {"the", "old", "keeper", "climbs", "winding", "stair", "towards", "lamp",
                                           "and", "wind", "throws", "rain", "against", "glass", "while", "gulls"};
  QStringList words;
  for (int i = 0; i < kWords; ++i)
    words << (i % 100 == 50 ? QStringLiteral("recieve") : QString::fromLatin1(kWordsUsed[(i * 7) % 16]));
  return words.join(QLatin1Char(' ')) + QLatin1Char('.');
}

spelling::SpellingSession& englishSession() {
  static spelling::SpellingSession* session = [] {
    auto* s = new spelling::SpellingSession();
    const QString problem = s->openStory(QStringLiteral("bench.adv"), std::string("en_US"));
    if (!problem.isEmpty()) qFatal("%s", qPrintable(problem));
    return s;
  }();
  return *session;
}

// A key typed in the middle of the paragraph, then taken back: two keys an iteration.
void typeInTheMiddle(benchmark::State& state, bool underlined) {
  QPlainTextEdit edit;
  edit.resize(392, 121);
  edit.show();
  if (underlined) spelling::attachSpelling(&edit, &englishSession());
  edit.setPlainText(longParagraph());
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(static_cast<int>(edit.toPlainText().size() / 2));
  edit.setTextCursor(cursor);
  QApplication::processEvents();
  const auto underlines = [&edit] { return edit.document()->firstBlock().layout()->formats().size(); };
  const qsizetype before = underlines();
  if (underlined != (before == kWords / 100)) state.SkipWithError("the underlines are not the ones expected");
  for (auto _ : state) {
    QTest::keyClick(&edit, Qt::Key_X);
    QTest::keyClick(&edit, Qt::Key_Backspace);
  }
  if (underlines() != before) state.SkipWithError("typing changed the underlines");
  state.SetItemsProcessed(state.iterations() * 2);  // keys: half the time of an iteration each
}

void BM_TypedKeyWithUnderline(benchmark::State& state) { typeInTheMiddle(state, true); }
void BM_TypedKeyWithoutUnderline(benchmark::State& state) { typeInTheMiddle(state, false); }

// What each key asks of the spelling: every word of the paragraph, known words remembered.
void BM_CheckOfTheParagraph(benchmark::State& state) {
  spelling::SpellingSession& session = englishSession();
  const QString text = longParagraph();
  for (auto _ : state) benchmark::DoNotOptimize(session.misspelled(text));
}

void BM_CheckSpellingWalksTheWholeStory(benchmark::State& state) {
  constexpr int kParagraphs = 10000;
  const std::vector<std::string>& lines = bench::storyLines(kParagraphs);
  adv::writeAllLines("story.settings", {"[spelling]", "language = en_US"});
  scrivano::WriteitWriteit w;
  w.setUpWindowState();
  adv::writeAllLines(scrivano::kWorkingFile, lines);
  bench::registerNames(w, lines);
  w.state().FILENAME = QDir::current().absoluteFilePath(QStringLiteral("story.adv"));
  w.document()->announceReload();
  for (auto _ : state) {
    w.onCheckSpelling();
    if (w.checkSpellingDialog() == nullptr || w.checkSpellingDialog()->current().has_value())
      state.SkipWithError("the check did not walk to the end");
  }
}

BENCHMARK(BM_TypedKeyWithUnderline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedKeyWithoutUnderline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckOfTheParagraph)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckSpellingWalksTheWholeStory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, [](const scrivano::MessageRequest&) { return scrivano::Answer::Ok; });
}
