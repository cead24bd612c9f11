// The map's picture: read, check, graph, findings, layout.
#include "map/map_model.h"

#include <QCoreApplication>
#include <QString>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "exploration.h"
#include "text_codec.h"
#include "platform/translated_text.h"

namespace scrivano {

namespace {

// The bytes in a private file of their own for the checker's reader, removed again.
class Snapshot {
 public:
  // Failure shows only through ok(): without a file the path stays empty, and after a short write
  // the path is kept so that the destructor still removes the file.
  explicit Snapshot(const std::string& bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "scrivano-map-XXXXXX").string();
    // mkstemp writes the chosen name over the six X's, so it needs the string's own writable
    // buffer.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return;
    path_ = pattern;
    std::size_t done = 0;
    // One write may take only part of the bytes. Of 5000, a first write of 4096 leaves 904 for the
    // next, starting at offset 4096.
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done != bytes.size()) error_ = true;
  }
  ~Snapshot() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  // A copy would remove the same file a second time, or while the other still needs it.
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  const std::string& path() const { return path_; }
  bool ok() const { return !path_.empty() && !error_; }

 private:
  std::string path_;
  bool error_ = false;
};

// A text of the map's status in the editor's language with its places filled, as UTF-8.
template <typename... Places>
std::string said(const char* text, const Places&... places) {
  return translatedUtf8("MapWindow", text, places...);
}

std::string plural(std::size_t n, const char* one, const char* many) { return translatedCount("MapWindow", n, one, many); }

}  // namespace

// On a refusal it returns early: story and report stay null, the graph and layout empty and the
// seconds 0, so a caller looks at the refusal first.
MapPicture makeMapPicture(const MapRequest& request) {
  const auto begun = std::chrono::steady_clock::now();
  MapPicture out;
  // The bytes are compared whole, so a change of a single byte since Check Story leads to a check
  // of the map's own.
  if (request.checkedStory != nullptr && request.checkedReport != nullptr && request.checkedStory->bytes == request.bytes) {
    out.story = request.checkedStory;
    out.report = request.checkedReport;
    out.fromCheckStory = true;
  } else {
    auto story = std::make_shared<storycheck::StoryModel>();
    {
      // The block ends once the story is loaded, so the temporary file is gone before the check
      // and the layout begin.
      Snapshot snapshot(request.bytes);
      if (!snapshot.ok()) {
        out.refusal = said(QT_TRANSLATE_NOOP("MapWindow", "the working file could not be copied for the map"));
        return out;
      }
      out.refusal = storycheck::loadStory(snapshot.path(), *story);
    }
    if (!out.refusal.empty()) return out;
    storycheck::CheckOptions options;
    options.maxStates = request.checkStates;
    out.report = std::make_shared<storycheck::CheckReport>(storycheck::checkStory(*story, options));
    out.story = std::move(story);
  }
  const storycheck::StoryModel& story = *out.story;
  // Check Story's report can be incomplete too, so this is asked of both kinds of report.
  out.checked = out.report->exploration.complete;
  if (out.checked) {
    out.map = storycheck::storyGraph(story, out.report->exploration);
    storycheck::drawFindings(out.map, story, *out.report);
  } else {
    // Not certain: nothing greyed, nothing marked but the targets without a record.
    storycheck::CheckReport none;
    // One flag for each record and each piece, all set: the graph then takes everything as reached
    // and offered. The incomplete report itself stays in out.report.
    none.exploration.recordReached.assign(story.records.size(), 1);
    none.exploration.offered.assign(story.pieces.size(), 1);
    out.map = storycheck::storyGraph(story, none.exploration);
    storycheck::drawFindings(out.map, story, none);
  }

  const graphs::Graph& whole = out.map.graph;
  // With no shown paragraph, or a name the graph does not have, this is npos and the whole story
  // is drawn even if steps were asked for.
  const std::size_t shown = request.shown.empty() ? std::string_view::npos : out.map.nodeOf(request.shown);
  std::string scope;
  if (request.steps > 0 && shown != std::string_view::npos) {
    // The part numbers its nodes and edges afresh; nodes and edges lead back to the whole graph.
    // If nodes[2] is 17, the third drawn box is node 17 of out.map.
    graphs::Subgraph part = graphs::neighbourhood(whole, shown, request.steps);
    out.drawn = std::move(part.graph);
    out.nodes = std::move(part.nodes);
    out.edges = std::move(part.edges);
    out.hidden = std::move(part.hidden);
    // For example: 12 boxes within 2 steps of "Cave". The name is converted because the request
    // holds Windows-1252 and the status is UTF-8.
    scope = said(QT_TRANSLATE_NOOP("MapWindow", "%1 within %2 of \"%3\""), plural(out.nodes.size(), QT_TRANSLATE_NOOP("MapWindow", "%1 box"), QT_TRANSLATE_NOOP("MapWindow", "%1 boxes")),
                 plural(request.steps, QT_TRANSLATE_NOOP("MapWindow", "%1 step"), QT_TRANSLATE_NOOP("MapWindow", "%1 steps")), adv::cp1252ToUtf8(request.shown));
  } else {
    out.drawn = whole;
    // Each index maps to itself here, so readers can go through nodes and edges without asking
    // which kind of picture it is.
    for (std::size_t n = 0; n < whole.nodes.size(); ++n) out.nodes.push_back(n);
    for (std::size_t e = 0; e < whole.edges.size(); ++e) out.edges.push_back(e);
    out.hidden.assign(whole.nodes.size(), 0);
    scope = said(QT_TRANSLATE_NOOP("MapWindow", "the whole story"));
  }
  // Chosen by the drawn part, not the whole story, so the choice can change with the number of
  // steps.
  const graphs::Engine engine = graphs::quickEngine(out.drawn);
  out.layout = graphs::layOut(out.drawn, engine);
  // The status's clauses: what is drawn, how it is laid out, and what of the findings.
  scope += ", " + (engine == graphs::Engine::Dot
                       ? said(QT_TRANSLATE_NOOP("MapWindow", "laid out by dot"))
                       : said(QT_TRANSLATE_NOOP("MapWindow", "laid out by sfdp (too large for dot in a moment: straight arrows)")));
  // A complete check of the map's own adds no clause; only an incomplete check or Check Story's
  // findings are mentioned.
  if (!out.checked) {
    scope += "; " + (out.fromCheckStory
                         ? said(QT_TRANSLATE_NOOP("MapWindow", "no findings drawn: Check Story's budget of states was not enough"))
                         : said(QT_TRANSLATE_NOOP("MapWindow", "no findings drawn: more than %1 states to check (Check Story checks it all)"),
                                std::to_string(request.checkStates)));
  } else if (out.fromCheckStory) {
    scope += "; " + said(QT_TRANSLATE_NOOP("MapWindow", "the findings of Check Story"));
  }
  out.scope = scope;
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  return out;
}

std::size_t drawnNodeOf(const MapPicture& picture, std::string_view name) {
  const std::size_t whole = picture.map.nodeOf(name);
  if (whole == std::string_view::npos) return whole;
  // Turns the index in the whole graph into a drawn one: with nodes 4, 9, 17, the whole index 9
  // gives 1. A paragraph that exists but lies outside the neighbourhood gives npos, like an
  // unknown name.
  for (std::size_t n = 0; n < picture.nodes.size(); ++n) {
    if (picture.nodes[n] == whole) return n;
  }
  return std::string_view::npos;
}

}  // namespace scrivano
