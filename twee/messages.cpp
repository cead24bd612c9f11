// The summary of an import's messages, counted by what they are about.
#include <algorithm>
#include <array>
#include <utility>

#include "twee_story.h"

namespace twee {

namespace {

struct KindWords {
  const char* one;
  const char* many;
};

// In the order of MessageKind.
constexpr std::array<KindWords, 11> kKindWords = {{
    {"passage or story data", "passages and story data"},
    {"variable that is not a carried thing", "variables that are not carried things"},
    {"style, script or HTML", "styles, scripts and HTML"},
    {"text or change shown only under a condition", "texts and changes shown only under conditions"},
    {"option under a condition the kit cannot test", "options under conditions the kit cannot test"},
    {"macro the kit has no form for", "macros the kit has no form for"},
    {"link", "links"},
    {"paragraph added for what a link does", "paragraphs added for what links do"},
    {"ending chosen", "endings chosen"},
    {"name or character changed", "names and characters changed"},
    {"thing moved that the kit cannot name", "things moved that the kit cannot name"},
}};

}  // namespace

std::string messageSummary(const std::vector<Message>& messages) {
  if (messages.empty()) return "";
  std::array<std::size_t, kKindWords.size()> counts{};
  for (const Message& m : messages) ++counts[static_cast<std::size_t>(m.kind)];
  std::vector<std::pair<std::size_t, std::size_t>> order;  // count, kind
  for (std::size_t k = 0; k < counts.size(); ++k)
    if (counts[k] > 0) order.emplace_back(counts[k], k);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string out = std::to_string(messages.size()) + (messages.size() == 1 ? " warning: " : " warnings: ");
  for (std::size_t i = 0; i < order.size(); ++i) {
    const KindWords& words = kKindWords[order[i].second];
    out += (i ? ", " : "") + std::to_string(order[i].first) + " " + (order[i].first == 1 ? words.one : words.many);
  }
  return out;
}

}  // namespace twee
