// The Twine 2 HTML reader over libxml2's forgiving HTML parser.
#include "twine_html_reader.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <memory>
#include <unordered_set>

#include "twee_reader.h"

namespace twee {

namespace {

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string out(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return out;
}

bool hasAttribute(xmlNode* node, const char* name) { return xmlHasProp(node, reinterpret_cast<const xmlChar*>(name)) != nullptr; }

std::string content(xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  if (value == nullptr) return {};
  std::string out(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return out;
}

bool named(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

void collect(xmlNode* node, const char* name, std::vector<xmlNode*>& found) {
  for (xmlNode* n = node; n != nullptr; n = n->next) {
    if (named(n, name)) found.push_back(n);
    else collect(n->children, name, found);
  }
}

std::size_t lineOf(xmlNode* node) {
  const long line = xmlGetLineNo(node);
  return line > 0 ? static_cast<std::size_t>(line) : 0;
}

}  // namespace

bool looksLikeHtml(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && bytes[first] == '<') return true;
  // A story element may follow other text only in HTML; one after a Twee header is a
  // passage's text or name (the kit's export of a Twine story keeps both as they were).
  std::string_view head = bytes.substr(0, 1 << 16);
  const std::size_t header = head.starts_with("::") ? 0 : head.find("\n::");
  if (header != std::string_view::npos) head = head.substr(0, header);
  for (std::size_t i = head.find('<'); i != std::string_view::npos; i = head.find('<', i + 1)) {
    std::string word;
    for (std::size_t k = i + 1; k < head.size() && word.size() < 12; ++k)
      word += static_cast<char>(head[k] >= 'A' && head[k] <= 'Z' ? head[k] + 32 : head[k]);
    if (word == "tw-storydata") return true;
  }
  return false;
}

ReadResult readTwineHtml(std::string_view bytes, TweeStory& story, std::vector<Message>& messages) {
  story = TweeStory();
  std::string text;
  ReadResult result = decodeText(bytes, text, messages);
  if (!result.ok) return result;
  result.ok = false;
  const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                      HTML_PARSE_NOIMPLIED | XML_PARSE_BIG_LINES;
  std::unique_ptr<xmlDoc, DocFree> doc(
      htmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", options));
  if (!doc) {
    result.refusal = "not a Twine story: the HTML cannot be read";
    return result;
  }
  std::vector<xmlNode*> stories;
  collect(xmlDocGetRootElement(doc.get()), "tw-storydata", stories);
  if (stories.empty()) {
    std::vector<xmlNode*> tiddlers;
    collect(xmlDocGetRootElement(doc.get()), "div", tiddlers);
    bool twine1 = false;
    for (xmlNode* n : tiddlers) twine1 = twine1 || hasAttribute(n, "tiddler");
    result.refusal = twine1 ? "a Twine 1 story, not a Twine 2 story: open it in Twine 2 and save it again"
                            : "not a Twine 2 story: no <tw-storydata> element";
    return result;
  }
  xmlNode* root = stories.front();
  if (stories.size() > 1)
    messages.push_back({lineOf(stories[1]), "the file holds " + std::to_string(stories.size()) +
                                                " stories: only the first, \"" + attribute(root, "name") +
                                                "\", is read"});
  if (hasAttribute(root, "name")) story.title = attribute(root, "name");
  story.ifid = attribute(root, "ifid");
  story.format = attribute(root, "format");
  story.formatVersion = attribute(root, "format-version");
  story.storyDataLine = lineOf(root);
  const std::string startNode = attribute(root, "startnode");

  std::unordered_set<std::string> seen;
  for (xmlNode* n = root->children; n != nullptr; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (named(n, "style") || named(n, "script")) {
      if (!normalizedText(content(n)).empty())
        messages.push_back({lineOf(n), named(n, "style") ? "the story's style sheet is left out"
                                                         : "the story's JavaScript is left out", MessageKind::Style});
      continue;
    }
    if (!named(n, "tw-passagedata")) continue;
    Passage p;
    p.name = attribute(n, "name");
    p.headerLine = p.textLine = lineOf(n);
    if (p.name.empty()) {
      messages.push_back({p.headerLine, "a passage without a name is left out"});
      continue;
    }
    if (!seen.insert(p.name).second) {
      messages.push_back({p.headerLine, "a second passage named \"" + p.name + "\" is left out"});
      continue;
    }
    std::string tags = attribute(n, "tags");
    for (std::size_t at = 0; at < tags.size();) {
      const std::size_t space = tags.find(' ', at);
      const std::string tag = tags.substr(at, space == std::string::npos ? std::string::npos : space - at);
      if (!tag.empty()) p.tags.push_back(tag);
      if (space == std::string::npos) break;
      at = space + 1;
    }
    p.text = normalizedText(content(n));
    if (!startNode.empty() && attribute(n, "pid") == startNode) {
      story.start = p.name;
      story.startLine = p.headerLine;
    }
    story.passages.push_back(std::move(p));
  }
  if (!startNode.empty() && !story.start)
    messages.push_back({story.storyDataLine, "the start node " + startNode + " is no passage"});
  result.ok = true;
  return result;
}

}  // namespace twee
