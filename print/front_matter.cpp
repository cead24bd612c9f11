// The front matter's text, in the book's language. The rules are told in the order a
// reader meets them.
#include "front_matter.h"

#include "wording.h"

namespace print {

namespace {

using pagelot::Msg;

std::vector<Run> text(std::string words) { return {Run{std::move(words), 0}}; }

}  // namespace

std::vector<std::vector<Run>> howToPlay(const Edition& edition, Medium medium) {
  const pagelot::Language language = edition.language;
  const auto words = [&](Msg key) { return bookWords(language, key); };
  std::vector<std::vector<Run>> out;
  out.push_back(text(words(Msg::PrintHowToChoose)));
  if (edition.hasItems || !edition.codewords.empty()) out.push_back(text(words(Msg::PrintHowToSheet)));
  if (!edition.codewords.empty()) out.push_back(text(words(Msg::PrintHowToCodewords)));
  out.push_back(text(words(Msg::PrintHowToStraightOn)));
  if (edition.hasReturns) out.push_back(text(words(Msg::PrintHowToReturns)));
  out.push_back(text(pagelot::fill(words(Msg::PrintHowToEnds), {words(Msg::PrintLose), words(Msg::PrintTheEnd)})));
  out.push_back(text(words(medium == Medium::Screen ? Msg::PrintHowToScreen : Msg::PrintHowToPaper)));
  out.push_back(linkedRuns(pagelot::messageUtf8(language, Msg::PrintHowToBegin), 1, {"1"}));
  return out;
}

std::string sectionsLine(const Edition& edition) {
  const std::size_t n = edition.sections.size();
  return pagelot::fill(pagelot::messageUtf8(edition.language, n == 1 ? Msg::PrintSectionsOne : Msg::PrintSectionsMany),
                       {std::to_string(n)});
}

}  // namespace print
