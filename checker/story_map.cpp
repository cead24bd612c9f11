// The story as a graph: a node a paragraph, an edge an option or link, diverts drawn apart,
// in an order that does not depend on where the records stand in the file (the editor
// moves a record to the end each time it is stored), so that a map keeps its shape.
#include <algorithm>
#include <deque>
#include <unordered_map>

#include "story_lines.h"
#include "story_tools.h"
#include "text_codec.h"

namespace storycheck {

namespace {

std::string conditionText(const std::vector<std::string>& conditions) {
  std::string s;
  for (const std::string& c : conditions) {
    if (!s.empty()) s += ' ';
    s += adv::toUpper(c);
  }
  return s;
}

// One edge of a record before its head is known.
struct Arrow {
  std::string target;
  std::uint32_t piece;
  graphs::Attributes attributes;
};

std::vector<Arrow> arrowsOf(const StoryModel& story, const Record& rec) {
  std::vector<Arrow> arrows;
  std::size_t option = 0;
  for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
    const std::string_view p = story.piece(i);
    const char kind = adv::firstChar(p);
    if (kind == adv::kOptionMark || kind == adv::kLinkMark) {
      const auto parts = adv::splitMarkedLine(p);
      if (!parts) continue;
      const adv::TargetAndConditions tc = adv::splitTarget(parts->rest);
      std::string label;
      if (kind == adv::kOptionMark) {
        label = option < 26 ? std::string(1, "ABCDEFGHIJLKMNOPQRSTUVWXYZ"[option]) : std::string("?");
        ++option;
      } else {
        label = adv::toUpper(parts->text);
      }
      if (tc.hasConditions) label += " ~ " + conditionText(tc.conditions);
      graphs::Attributes a{{"label", adv::cp1252ToUtf8(label)}};
      if (kind == adv::kLinkMark) a.emplace_back("style", "dashed");
      arrows.push_back(Arrow{tc.target, i, std::move(a)});
    } else if (kind == '#' && adv::flagWord(p) == adv::FlagWord::Div) {
      arrows.push_back(Arrow{adv::divertTarget(p), i,
                             {{"label", "divert"}, {"style", "bold"}, {"color", "blue"}, {"fontcolor", "blue"}}});
    }
  }
  return arrows;
}

}  // namespace

StoryGraph storyGraph(const StoryModel& story, const Exploration& exploration) {
  StoryGraph out;
  graphs::Graph& g = out.graph;
  g.name = "story";
  g.attributes = {{"rankdir", "LR"}};
  g.nodeDefaults = {{"shape", "box"}, {"style", "rounded,filled"}, {"fillcolor", "white"}, {"fontname", "Liberation Sans"}};
  g.edgeDefaults = {{"fontname", "Liberation Sans"}, {"fontsize", "10"}};
  if (!exploration.complete) {
    g.attributes.insert(g.attributes.end(),
                        {{"label", "Cut short by the budget of " + std::to_string(exploration.budget) +
                                       (exploration.budget == 1 ? " state" : " states") +
                                       ": a grey paragraph may still be reachable."},
                         {"labelloc", "t"}});
  }

  // The records of each name, in file order; a name is reachable when one of its records is.
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> recordsOf;
  std::vector<std::string_view> names;
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    auto& list = recordsOf[story.records[r].name];
    if (list.empty()) names.push_back(story.records[r].name);
    list.push_back(r);
  }

  // The start mark goes first, under a name no paragraph has.
  std::string startName = "start";
  for (int k = 2; recordsOf.count(startName) != 0; ++k) startName = "start " + std::to_string(k);
  out.startNode = 0;
  g.nodes.push_back(graphs::Node{startName, {{"shape", "point"}, {"width", "0.15"}}});
  out.paragraphs.emplace_back();
  out.missing.push_back(0);

  std::unordered_map<std::string, std::size_t> nodeOf;
  std::deque<std::string> queue;
  auto nodeFor = [&](const std::string& name) {
    auto [it, added] = nodeOf.emplace(name, g.nodes.size());
    if (!added) return it->second;
    const std::string label = adv::cp1252ToUtf8(name);
    graphs::Node node{adv::cp1252ToUtf8(name), {}};
    const auto records = recordsOf.find(name);
    if (records == recordsOf.end()) {
      node.attributes = {{"label", label + "\n(no record)"}, {"shape", "octagon"}, {"style", "filled,dashed"},
                         {"fillcolor", "mistyrose"}, {"color", "red"}};
    } else {
      bool reachable = false, win = false, die = false, ret = false;
      for (std::uint32_t r : records->second) {
        reachable = reachable || exploration.recordReached[r];
        const Record& rec = story.records[r];
        for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
          const std::string_view p = story.piece(i);
          if (p.empty() || p.front() != '#') continue;
          const adv::FlagWord w = adv::flagWord(p);
          win = win || w == adv::FlagWord::Win;
          die = die || w == adv::FlagWord::Die;
          ret = ret || w == adv::FlagWord::Ret;
        }
      }
      node.attributes = {{"label", ret ? label + "\n(returns)" : label}};
      auto& a = node.attributes;
      if (win) a.insert(a.end(), {{"fillcolor", "palegreen"}, {"peripheries", "2"}});
      else if (die) a.emplace_back("fillcolor", "lightpink");
      else if (ret) a.emplace_back("fillcolor", "lightyellow");
      if (name == story.startName) a.emplace_back("penwidth", "3");
      if (!reachable) a.insert(a.end(), {{"color", "#8c8c8c"}, {"fontcolor", "#8c8c8c"}, {"style", "rounded,dashed"}});
      queue.push_back(name);
    }
    g.nodes.push_back(std::move(node));
    out.paragraphs.push_back(name);
    out.missing.push_back(records == recordsOf.end());
    return it->second;
  };
  auto addEdge = [&](std::size_t tail, std::size_t head, std::uint32_t piece, graphs::Attributes attributes) {
    g.edges.push_back(graphs::Edge{tail, head, std::move(attributes)});
    out.edgePieces.push_back(piece);
  };

  // Breadth first from the start: the nodes in the order a reader meets them, then the
  // paragraphs nothing leads to, by name.
  addEdge(out.startNode, nodeFor(story.startName), kNone, {});
  std::sort(names.begin(), names.end());
  std::size_t nextUnmet = 0;
  while (true) {
    if (queue.empty()) {
      while (nextUnmet < names.size() && nodeOf.count(std::string(names[nextUnmet])) != 0) ++nextUnmet;
      if (nextUnmet == names.size()) break;
      nodeFor(std::string(names[nextUnmet]));
    }
    const std::string name = queue.front();
    queue.pop_front();
    const std::size_t tail = nodeOf.at(name);
    for (std::uint32_t r : recordsOf.at(name)) {
      for (Arrow& arrow : arrowsOf(story, story.records[r])) {
        addEdge(tail, nodeFor(arrow.target), arrow.piece, std::move(arrow.attributes));
      }
    }
  }
  return out;
}

std::size_t StoryGraph::nodeOf(std::string_view name) const {
  for (std::size_t n = 0; n < paragraphs.size(); ++n) {
    if (n != startNode && paragraphs[n] == name) return n;
  }
  return std::string_view::npos;
}

void drawFindings(StoryGraph& map, const StoryModel& story, const CheckReport& report) {
  graphs::Graph& g = map.graph;
  map.marks.assign(g.nodes.size(), 0);
  map.findings.assign(g.nodes.size(), std::string());
  map.neverOffered.assign(g.edges.size(), 0);
  std::unordered_map<std::string_view, std::size_t> nodeOf;
  for (std::size_t n = 0; n < g.nodes.size(); ++n) {
    if (n != map.startNode) nodeOf.emplace(map.paragraphs[n], n);
  }
  auto note = [&](std::size_t n, const std::string& line) {
    if (!map.findings[n].empty()) map.findings[n] += '\n';
    map.findings[n] += line;
  };
  for (std::size_t n = 0; n < g.nodes.size(); ++n) {
    if (map.missing[n] && n != map.startNode) {
      map.marks[n] |= StoryGraph::Missing;
      note(n, "no paragraph has this name");
    }
  }
  for (const Finding& f : report.findings) {
    const auto it = nodeOf.find(f.paragraph);
    if (it == nodeOf.end()) continue;
    if (f.kind == "unreachable") map.marks[it->second] |= StoryGraph::Unreachable;
    if (f.kind == "dead-end") map.marks[it->second] |= StoryGraph::DeadEnd;
    note(it->second, adv::cp1252ToUtf8(f.message) + " [" + f.kind + "]");
  }
  // A trap is told at the choice into it, and drawn on the paragraph it leads to.
  for (const Exploration::TrapEntry& entry : report.exploration.trapEntries) {
    const auto it = nodeOf.find(story.records[entry.record].name);
    if (it != nodeOf.end()) map.marks[it->second] |= StoryGraph::Trap;
  }
  for (std::size_t n = 0; n < g.nodes.size(); ++n) {
    graphs::Attributes& a = g.nodes[n].attributes;
    if (map.marks[n] & (StoryGraph::DeadEnd | StoryGraph::Trap)) {
      graphs::setAttribute(a, "color", "red");
      graphs::setAttribute(a, "penwidth", "2.5");
    }
    if (!map.findings[n].empty()) graphs::setAttribute(a, "tooltip", map.findings[n]);
  }
  // The same options and links as the checker's "never offered": on a shown paragraph,
  // offered in no state explored.
  const Exploration& ex = report.exploration;
  for (std::size_t e = 0; e < g.edges.size(); ++e) {
    const std::uint32_t piece = map.edgePieces[e];
    if (piece == kNone || piece >= ex.offered.size() || ex.offered[piece]) continue;
    const char kind = adv::firstChar(story.piece(piece));
    if (kind != adv::kOptionMark && kind != adv::kLinkMark) continue;
    const std::uint32_t rec = story.recordOfPiece[piece];
    if (rec == kNone || !ex.recordReached[rec]) continue;
    map.neverOffered[e] = 1;
    graphs::Attributes& a = g.edges[e].attributes;
    for (const auto& [name, value] : graphs::Attributes{{"color", "red"}, {"fontcolor", "red"}, {"style", "dashed"},
                                                         {"tooltip", "never offered"}}) {
      graphs::setAttribute(a, name, value);
    }
  }
}

std::string storyMap(const StoryModel& story, const Exploration& exploration) {
  return graphs::writeDot(storyGraph(story, exploration).graph);
}

}  // namespace storycheck
