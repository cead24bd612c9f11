// The EPUB's XHTML, CSS, navigation document and package document.
#include <algorithm>
#include <map>
#include <string_view>

#include "epub_writer.h"
#include "front_matter.h"

namespace print {

namespace {

constexpr std::size_t kSectionsPerFile = 50;

std::string escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string page(const std::string& title, const std::string& language, const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
         "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" lang=\"" +
         language + "\" xml:lang=\"" + language +
         "\">\n<head>\n<meta charset=\"UTF-8\"/>\n<title>" + escaped(title) +
         "</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>\n</head>\n<body>\n" + body +
         "</body>\n</html>\n";
}

class Pages {
 public:
  Pages(const Edition& edition, const EpubOptions& options) : edition_(edition), options_(options) {
    for (std::size_t i = 0; i < edition.sections.size(); ++i)
      fileOf_[edition.sections[i].number] = sectionFile(i / kSectionsPerFile);
  }

  std::vector<EpubFile> all() {
    std::vector<EpubFile> files;
    files.push_back({"style.css", css()});
    files.push_back({"title.xhtml", titlePage()});
    files.push_back({"play.xhtml", playPage()});
    files.push_back({"sheet.xhtml", sheetPage()});
    const std::size_t chunks = (edition_.sections.size() + kSectionsPerFile - 1) / kSectionsPerFile;
    for (std::size_t c = 0; c < chunks; ++c) files.push_back({sectionFile(c), sectionsPage(c)});
    files.push_back({"nav.xhtml", nav()});
    files.push_back({"package.opf", package(chunks)});
    return files;
  }

 private:
  const Edition& edition_;
  const EpubOptions& options_;
  std::map<int, std::string> fileOf_;

  static std::string sectionFile(std::size_t chunk) { return "sections-" + std::to_string(chunk + 1) + ".xhtml"; }
  std::string href(int section) const { return fileOf_.at(section) + "#s" + std::to_string(section); }

  std::string runs(const std::vector<Run>& rs) const {
    std::string out;
    for (const Run& r : rs) {
      if (r.target > 0 && fileOf_.count(r.target)) {
        out += "<a href=\"" + href(r.target) + "\">" + escaped(r.text) + "</a>";
      } else {
        out += escaped(r.text);
      }
    }
    return out;
  }

  std::string css() const {
    return "body { font-family: serif; line-height: 1.4; margin: 0 5%; }\n"
           "h1 { text-align: center; font-size: 1.5em; margin: 1.5em 0 1em; }\n"
           "h2.number { text-align: center; font-size: 1.3em; margin: 2em 0 0.6em; page-break-after: avoid; }\n"
           "section.section { page-break-inside: avoid; }\n"
           "p { margin: 0; text-indent: 1.5em; text-align: justify; }\n"
           "p.first, .title p, .play p, .sheet p { text-indent: 0; }\n"
           ".play p { margin-bottom: 0.6em; }\n"
           "p.note { text-indent: 0; font-style: italic; margin-top: 0.4em; }\n"
           "p.choice { text-indent: -0.8em; margin: 0.4em 0 0 1.5em; text-align: left; }\n"
           "p.lose { text-indent: 0; text-align: center; font-weight: bold; font-style: italic; margin-top: 1em; }\n"
           "p.the-end { text-indent: 0; text-align: center; font-weight: bold; letter-spacing: 0.25em; margin-top: 1.2em; }\n"
           "a { text-decoration: none; font-weight: bold; }\n"
           ".title h1 { font-size: 2.2em; margin-top: 30%; }\n"
           ".title p { text-align: center; font-style: italic; font-size: 1.2em; }\n"
           ".title p.author { font-style: normal; margin-top: 3em; }\n"
           ".box { border: 1px solid black; min-height: 10em; margin: 0.5em 0 1.2em; padding: 0.3em; }\n"
           ".box h2 { font-size: 1em; margin: 0; }\n"
           ".sheet ul { list-style: none; padding: 0; columns: 2; }\n";
  }

  std::string titlePage() const {
    std::string body = "<section class=\"title\" epub:type=\"titlepage\">\n<h1>" + escaped(edition_.title) + "</h1>\n";
    body += "<p>" + escaped(sectionsLine(edition_)) + "</p>\n";
    if (!edition_.author.empty()) body += "<p class=\"author\">" + escaped(edition_.author) + "</p>\n";
    body += "</section>\n";
    return page(edition_.title, options_.language, body);
  }

  std::string playPage() const {
    std::string body = "<section class=\"play\" epub:type=\"preface\" role=\"doc-preface\">\n<h1>" + bookWords(edition_.language, pagelot::Msg::PrintHowToPlay) + "</h1>\n";
    for (const std::vector<Run>& p : howToPlay(edition_, Medium::Screen)) body += "<p>" + runs(p) + "</p>\n";
    body += "</section>\n";
    return page(bookWords(edition_.language, pagelot::Msg::PrintHowToPlay), options_.language, body);
  }

  std::string sheetPage() const {
    std::string body = "<section class=\"sheet\">\n<h1>" + bookWords(edition_.language, pagelot::Msg::PrintSheet) + "</h1>\n";
    body += "<p>" + escaped(bookWords(edition_.language, pagelot::Msg::PrintSheetOnScreen)) + "</p>\n";
    body += "<div class=\"box\"><h2>" + bookWords(edition_.language, pagelot::Msg::PrintItemsBox) + "</h2></div>\n";
    body += "<div class=\"box\"><h2>" + bookWords(edition_.language, pagelot::Msg::PrintCodewordsBox) + "</h2>\n";
    if (!edition_.codewords.empty()) {
      body += "<ul>\n";
      for (const std::string& c : edition_.codewords) body += "<li>\u2610 " + escaped(c) + "</li>\n";
      body += "</ul>\n";
    }
    body += "</div>\n";
    if (edition_.hasReturns) body += "<div class=\"box\"><h2>" + bookWords(edition_.language, pagelot::Msg::PrintLastChoiceBox) + "</h2></div>\n";
    body += "</section>\n";
    return page(bookWords(edition_.language, pagelot::Msg::PrintSheet), options_.language, body);
  }

  static const char* classOf(InstructionKind kind) {
    switch (kind) {
      case InstructionKind::Note:
      case InstructionKind::CrossOff: return "note";
      case InstructionKind::Lose: return "lose";
      case InstructionKind::Win: return "the-end";
      default: return "choice";
    }
  }

  std::string sectionsPage(std::size_t chunk) const {
    const std::size_t from = chunk * kSectionsPerFile;
    const std::size_t to = std::min(edition_.sections.size(), from + kSectionsPerFile);
    std::string body;
    if (chunk == 0) body += "<h1 class=\"sections\" epub:type=\"bodymatter\">" + escaped(bookWords(edition_.language, pagelot::Msg::PrintOutlineSections)) + "</h1>\n";
    for (std::size_t i = from; i < to; ++i) {
      const Section& s = edition_.sections[i];
      const std::string n = std::to_string(s.number);
      body += "<section class=\"section\" id=\"s" + n + "\">\n<h2 class=\"number\">" + n + "</h2>\n";
      for (std::size_t p = 0; p < s.paragraphs.size(); ++p)
        body += std::string(p == 0 ? "<p class=\"first\">" : "<p>") + escaped(s.paragraphs[p]) + "</p>\n";
      for (const Instruction& ins : s.instructions)
        body += "<p class=\"" + std::string(classOf(ins.kind)) + "\">" + runs(ins.runs) + "</p>\n";
      body += "</section>\n";
    }
    const std::string title = pagelot::fill(pagelot::messageUtf8(edition_.language, pagelot::Msg::PrintSectionRange),
                                            {std::to_string(edition_.sections[from].number),
                                             std::to_string(edition_.sections[to - 1].number)});
    return page(title, options_.language, body);
  }

  std::string nav() const {
    std::string body = "<nav epub:type=\"toc\" role=\"doc-toc\" id=\"toc\">\n<h1>" + bookWords(edition_.language, pagelot::Msg::PrintContents) + "</h1>\n<ol>\n";
    body += "<li><a href=\"title.xhtml\">" + escaped(edition_.title) + "</a></li>\n";
    body += "<li><a href=\"play.xhtml\">" + bookWords(edition_.language, pagelot::Msg::PrintHowToPlay) + "</a></li>\n";
    body += "<li><a href=\"sheet.xhtml\">" + bookWords(edition_.language, pagelot::Msg::PrintSheet) + "</a></li>\n";
    if (!edition_.sections.empty()) {
      body += "<li><a href=\"" + sectionFile(0) + "\">" + escaped(bookWords(edition_.language, pagelot::Msg::PrintOutlineSections)) + "</a>\n<ol>\n";
      for (const Section& s : edition_.sections)
        body += "<li><a href=\"" + href(s.number) + "\">" + std::to_string(s.number) + "</a></li>\n";
      body += "</ol>\n</li>\n";
    }
    body += "</ol>\n</nav>\n";
    body += "<nav epub:type=\"landmarks\" id=\"landmarks\" hidden=\"hidden\">\n<ol>\n"
            "<li><a epub:type=\"titlepage\" href=\"title.xhtml\">" + escaped(bookWords(edition_.language, pagelot::Msg::PrintTitlePage)) + "</a></li>\n";
    if (!edition_.sections.empty())
      body += "<li><a epub:type=\"bodymatter\" href=\"" + sectionFile(0) + "\">" + escaped(bookWords(edition_.language, pagelot::Msg::PrintOutlineSections)) + "</a></li>\n";
    body += "</ol>\n</nav>\n";
    return page(bookWords(edition_.language, pagelot::Msg::PrintContents), options_.language, body);
  }

  // What a reading system (and a buyer) is told of the book's accessibility, in EPUB
  // Accessibility 1.1's terms: text only, with a table of contents, a reading order that
  // follows the book, headings and landmarks to move by, and nothing that flashes, moves
  // or sounds.
  std::string accessibilityMetadata() const {
    std::string meta;
    const auto add = [&](const char* property, std::string_view value) {
      meta += std::string("<meta property=\"") + property + "\">" + std::string(value) + "</meta>\n";
    };
    add("schema:accessMode", "textual");
    add("schema:accessModeSufficient", "textual");
    add("schema:accessibilityFeature", "tableOfContents");
    add("schema:accessibilityFeature", "readingOrder");
    add("schema:accessibilityFeature", "structuralNavigation");
    add("schema:accessibilityHazard", "none");
    // The summary is element text: its quotes may stand, but no sign may open markup.
    std::string summary;
    for (const char c : pagelot::messageUtf8(edition_.language, pagelot::Msg::PrintAccessibilitySummary))
      summary += c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;") : std::string(1, c);
    add("schema:accessibilitySummary", summary);
    add("dcterms:conformsTo", "EPUB Accessibility 1.1 - WCAG 2.1 Level AA");
    add("a11y:certifiedBy", "gamebook-kit");
    return meta;
  }

  std::string package(std::size_t chunks) const {
    char modified[32];
    std::tm utc{};
    gmtime_r(&options_.modified, &utc);
    std::strftime(modified, sizeof modified, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string opf =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"book-id\" xml:lang=\"" +
        options_.language +
        "\">\n<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "<dc:identifier id=\"book-id\">" + escaped(options_.identifier) + "</dc:identifier>\n"
        "<dc:title>" + escaped(edition_.title) + "</dc:title>\n"
        "<dc:language>" + options_.language + "</dc:language>\n";
    if (!edition_.author.empty()) opf += "<dc:creator>" + escaped(edition_.author) + "</dc:creator>\n";
    opf += "<meta property=\"dcterms:modified\">" + std::string(modified) + "</meta>\n";
    opf += accessibilityMetadata();
    opf += "</metadata>\n<manifest>\n";
    opf += "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n"
           "<item id=\"css\" href=\"style.css\" media-type=\"text/css\"/>\n"
           "<item id=\"title\" href=\"title.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
           "<item id=\"play\" href=\"play.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
           "<item id=\"sheet\" href=\"sheet.xhtml\" media-type=\"application/xhtml+xml\"/>\n";
    for (std::size_t c = 0; c < chunks; ++c)
      opf += "<item id=\"sections-" + std::to_string(c + 1) + "\" href=\"" + sectionFile(c) +
             "\" media-type=\"application/xhtml+xml\"/>\n";
    opf += "</manifest>\n<spine>\n<itemref idref=\"title\"/>\n<itemref idref=\"play\"/>\n<itemref idref=\"sheet\"/>\n";
    for (std::size_t c = 0; c < chunks; ++c) opf += "<itemref idref=\"sections-" + std::to_string(c + 1) + "\"/>\n";
    opf += "</spine>\n</package>\n";
    return opf;
  }
};

}  // namespace

std::vector<EpubFile> epubPages(const Edition& edition, const EpubOptions& options) {
  return Pages(edition, options).all();
}

}  // namespace print
