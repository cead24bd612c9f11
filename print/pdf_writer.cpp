// Page by page: each page is drawn as it fills, its running head (the sections on it)
// once it is full. A section starts on a new page when it does not fit in what is left
// of the page but fits on a page of its own; only a longer one is split.
#include "pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "front_matter.h"
#include "pdf_text.h"

namespace print {

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string destName(int section) { return "section-" + std::to_string(section); }

class PdfBook {
 public:
  PdfBook(const Edition& edition, const PdfOptions& options, std::string& bytes)
      : edition_(edition), g_(geometryOf(options.size)) {
    surface_ = cairo_pdf_surface_create_for_stream(appendBytes, &bytes, g_.width, g_.height);
    cr_ = cairo_create(surface_);
    context_ = makePdfContext(cr_);
    const double lead = g_.bodySize * 1.25;
    body_.size = g_.bodySize;
    body_.justify = true;
    line_ = lead;
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, edition.title.c_str());
    if (!edition.author.empty()) cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_AUTHOR, edition.author.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "scrivano (gamebook kit)");
    if (!options.date.empty()) {
      cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, options.date.c_str());
      cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_MOD_DATE, options.date.c_str());
    }
  }

  ~PdfBook() {
    g_object_unref(context_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }

  PdfOutcome write() {
    // The book's structure, for screen readers and reflowing readers: headings and
    // paragraphs in reading order. Running heads and the sheet's boxes stay outside it.
    cairo_tag_begin(cr_, "Document", "");
    titlePage();
    howToPlayPages();
    const int sheetPage = page_;
    adventureSheet();
    if (page_ % 2 == 0) blankPage();  // the sections begin on a right-hand page
    const int firstSectionPage = page_;
    sections();
    cairo_tag_end(cr_, "Document");
    finishPage();
    outline(sheetPage, firstSectionPage);
    cairo_surface_finish(surface_);
    PdfOutcome outcome;
    const cairo_status_t status = cairo_surface_status(surface_);
    outcome.ok = status == CAIRO_STATUS_SUCCESS && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
    if (!outcome.ok)
      outcome.error = cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : cairo_status(cr_));
    outcome.pages = static_cast<std::size_t>(page_ - 1);
    return outcome;
  }

 private:
  const Edition& edition_;
  PageGeometry g_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  PangoContext* context_ = nullptr;
  TextStyle body_;
  double line_ = 13;        // the body's line distance
  int page_ = 1;            // the page being filled
  double y_ = 0;            // from the top of the text area
  bool empty_ = true;       // nothing placed on this page yet
  bool runningHead_ = false;
  int firstOnPage_ = 0, lastOnPage_ = 0;  // sections on this page
  int openSection_ = 0;     // the section that goes on at the top of the next page
  int howToPlayPage_ = 0;

  double textWidth() const { return g_.width - g_.inner - g_.outer; }
  double textHeight() const { return g_.height - g_.top - g_.bottom; }
  // Odd pages are right-hand pages: their inner margin is on the left.
  double left() const { return page_ % 2 == 1 ? g_.inner : g_.outer; }
  double remaining() const { return textHeight() - y_; }

  void finishPage() {
    if (runningHead_ && firstOnPage_ > 0) drawRunningHead();
    cairo_show_page(cr_);
    ++page_;
    y_ = 0;
    empty_ = true;
    firstOnPage_ = lastOnPage_ = openSection_;
  }

  void blankPage() {
    const bool head = runningHead_;
    runningHead_ = false;
    finishPage();
    runningHead_ = head;
  }

  void drawRunningHead() {
    const std::string range =
        firstOnPage_ == lastOnPage_ ? std::to_string(firstOnPage_)
                                    : std::to_string(firstOnPage_) + "\u2013" + std::to_string(lastOnPage_);
    TextStyle head;
    head.size = g_.bodySize - 1;
    head.bold = true;
    head.boldTargets = false;
    head.align = page_ % 2 == 1 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    TextBlock block(context_, {Run{range, 0}}, head, textWidth());
    const double baseline = g_.top - 0.45 * line_ - 1.0 * line_;
    block.drawLine(cr_, 0, left(), baseline - block.lines()[0].baseline);
    cairo_set_source_rgb(cr_, 0.55, 0.55, 0.55);
    cairo_set_line_width(cr_, 0.4);
    cairo_move_to(cr_, left(), g_.top - 0.45 * line_);
    cairo_line_to(cr_, left() + textWidth(), g_.top - 0.45 * line_);
    cairo_stroke(cr_);
  }

  // Places one line of a block at the current position; links and the destination of a
  // section heading go with it.
  void placeLine(const TextBlock& block, std::size_t i, int destination = 0) {
    const TextBlock::Line& line = block.lines()[i];
    const double x = left(), y = g_.top + y_;
    if (destination > 0) {
      const std::string attributes = "name='" + destName(destination) + "' x=" + std::to_string(x) +
                                     " y=" + std::to_string(std::max(0.0, y - line_));
      cairo_tag_begin(cr_, CAIRO_TAG_DEST, attributes.c_str());
      block.drawLine(cr_, i, x, y);
      cairo_tag_end(cr_, CAIRO_TAG_DEST);
    } else {
      block.drawLine(cr_, i, x, y);
    }
    for (const TextBlock::LinkBox& link : block.links()) {
      if (link.line != i) continue;
      const std::string attributes = "dest='" + destName(link.target) + "' rect=[" + std::to_string(x + link.x) + " " +
                                     std::to_string(y) + " " + std::to_string(link.width) + " " +
                                     std::to_string(line.height) + "]";
      cairo_tag_begin(cr_, CAIRO_TAG_LINK, attributes.c_str());
      cairo_tag_end(cr_, CAIRO_TAG_LINK);
    }
    y_ += line.height;
    empty_ = false;
  }

  struct Piece {
    TextBlock block;
    double spaceBefore = 0;
    int destination = 0;
    const char* role = "P";  // its structure tag: P, H1, H2
  };

  // Lines placed inside one structure element, which may go on over a page break.
  template <typename Place>
  void tagged(const char* role, Place place) {
    cairo_tag_begin(cr_, role, "");
    place();
    cairo_tag_end(cr_, role);
  }

  void placeTagged(const TextBlock& block, const char* role) {
    tagged(role, [&] {
      for (std::size_t i = 0; i < block.lines().size(); ++i) placeLine(block, i);
    });
  }

  double heightOf(const std::vector<Piece>& pieces) const {
    double h = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) h += (i == 0 ? 0 : pieces[i].spaceBefore) + pieces[i].block.height();
    return h;
  }

  // Flows pieces line by line from the current position onto as many pages as they need.
  void flow(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
      if (!empty_) y_ += piece.spaceBefore;
      tagged(piece.role, [&] {
        for (std::size_t i = 0; i < piece.block.lines().size(); ++i) {
          if (!empty_ && y_ + piece.block.lines()[i].height > textHeight() + 0.01) finishPage();
          placeLine(piece.block, i, i == 0 ? piece.destination : 0);
        }
      });
    }
  }

  std::vector<Piece> paragraphs(const std::vector<std::vector<Run>>& texts) {
    std::vector<Piece> out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      TextStyle style = body_;
      style.firstIndent = i == 0 ? 0 : 1.5 * g_.bodySize;
      out.push_back(Piece{TextBlock(context_, texts[i], style, textWidth()), 0, 0});
    }
    return out;
  }

  Piece heading(const std::string& text, double size, double spaceBefore, int destination = 0,
                const char* role = "H1") {
    TextStyle style;
    style.size = size;
    style.bold = true;
    style.align = PANGO_ALIGN_CENTER;
    style.boldTargets = false;
    return Piece{TextBlock(context_, {Run{text, 0}}, style, textWidth()), spaceBefore, destination, role};
  }

  void titlePage() {
    TextStyle title;
    title.size = g_.bodySize * 2.6;
    title.bold = true;
    title.align = PANGO_ALIGN_CENTER;
    title.lineSpacing = 1.1;
    TextBlock titleBlock(context_, {Run{edition_.title, 0}}, title, textWidth());
    y_ = textHeight() * 0.22;
    placeTagged(titleBlock, "H1");
    // A short rule between the title and the rest.
    y_ += line_ * 1.2;
    cairo_set_source_rgb(cr_, 0.3, 0.3, 0.3);
    cairo_set_line_width(cr_, 0.8);
    const double mid = left() + textWidth() / 2;
    cairo_move_to(cr_, mid - 36, g_.top + y_);
    cairo_line_to(cr_, mid + 36, g_.top + y_);
    cairo_stroke(cr_);
    y_ += line_ * 1.2;
    TextStyle sub = body_;
    sub.size = g_.bodySize * 1.25;
    sub.italic = true;
    sub.justify = false;
    sub.align = PANGO_ALIGN_CENTER;
    TextBlock subBlock(context_, {Run{sectionsLine(edition_), 0}}, sub, textWidth());
    tagged("P", [&] { placeLine(subBlock, 0); });
    if (!edition_.author.empty()) {
      TextStyle by = sub;
      by.italic = false;
      by.size = g_.bodySize * 1.5;
      TextBlock author(context_, {Run{edition_.author, 0}}, by, textWidth());
      y_ = textHeight() * 0.55;
      placeTagged(author, "P");
    }
    finishPage();
    // The back of the title page: what this edition is.
    TextStyle small = body_;
    small.size = g_.bodySize - 1.5;
    small.justify = false;
    small.align = PANGO_ALIGN_CENTER;
    small.grey = 0.25;
    const std::string what = pagelot::fill(
        pagelot::messageUtf8(edition_.language, edition_.sections.size() == 1 ? pagelot::Msg::PrintColophonOne
                                                                              : pagelot::Msg::PrintColophonMany),
        {std::to_string(edition_.sections.size()), std::to_string(edition_.highest)});
    TextBlock colophon(context_, {Run{what, 0}}, small, textWidth());
    y_ = textHeight() - colophon.height();
    placeTagged(colophon, "P");
    finishPage();
  }

  void howToPlayPages() {
    howToPlayPage_ = page_;
    std::vector<Piece> pieces;
    pieces.push_back(heading(bookWords(edition_.language, pagelot::Msg::PrintHowToPlay), g_.bodySize * 1.6, 0));
    std::vector<Piece> text = paragraphs(howToPlay(edition_, Medium::Paper));
    for (std::size_t i = 0; i < text.size(); ++i) {
      text[i].spaceBefore = i == 0 ? line_ * 1.2 : line_ * 0.5;
      pieces.push_back(std::move(text[i]));
    }
    flow(pieces);
    finishPage();
  }

  // A labelled box; returns the top of its inside.
  double box(double top, double height, const std::string& label) {
    const double x = left(), w = textWidth();
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, 1.0);
    cairo_rectangle(cr_, x, top, w, height);
    cairo_stroke(cr_);
    TextStyle style;
    style.size = g_.bodySize;
    style.bold = true;
    style.boldTargets = false;
    TextBlock block(context_, {Run{label, 0}}, style, w - 12);
    tagged("H2", [&] { block.drawLine(cr_, 0, x + 6, top + 5); });
    return top + 5 + block.height() + 2;
  }

  void ruledLines(double from, double to) {
    cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr_, 0.4);
    for (double y = from + line_ * 1.5; y < to - 4; y += line_ * 1.5) {
      cairo_move_to(cr_, left() + 6, y);
      cairo_line_to(cr_, left() + textWidth() - 6, y);
    }
    cairo_stroke(cr_);
  }

  void adventureSheet() {
    Piece title = heading(bookWords(edition_.language, pagelot::Msg::PrintSheet), g_.bodySize * 1.6, 0);
    tagged("H1", [&] { placeLine(title.block, 0); });
    const double gap = line_ * 0.8;
    double top = g_.top + y_ + gap;
    const double bottom = g_.top + textHeight();
    const double lastChoice = edition_.hasReturns ? line_ * 3.2 : 0;
    // Codewords listed with a box to tick each, in columns, when they fit.
    const std::size_t n = edition_.codewords.size();
    const std::size_t columns = 3;
    const double rowHeight = line_ * 1.35;
    const std::size_t rows = (n + columns - 1) / columns;
    const double listHeight = static_cast<double>(rows) * rowHeight + line_ * 2;
    const double free = bottom - top - lastChoice - 2 * gap;
    const bool listed = n > 0 && listHeight <= free * 0.5;
    const double codewordsHeight = listed ? listHeight : std::max(free * 0.3, line_ * 5);
    const double itemsHeight = free - codewordsHeight;

    double inside = box(top, itemsHeight, bookWords(edition_.language, pagelot::Msg::PrintItemsBox));
    ruledLines(inside, top + itemsHeight);
    top += itemsHeight + gap;

    inside = box(top, codewordsHeight, bookWords(edition_.language, pagelot::Msg::PrintCodewordsBox));
    if (listed) {
      TextStyle style = body_;
      style.justify = false;
      style.boldTargets = false;
      const double columnWidth = (textWidth() - 12) / static_cast<double>(columns);
      for (std::size_t i = 0; i < n; ++i) {
        const double x = left() + 6 + static_cast<double>(i / rows) * columnWidth;
        const double y = inside + 4 + static_cast<double>(i % rows) * rowHeight;
        const double square = g_.bodySize * 0.9;
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, 0.7);
        cairo_rectangle(cr_, x, y + 1, square, square);
        cairo_stroke(cr_);
        TextBlock word(context_, {Run{edition_.codewords[i], 0}}, style, columnWidth - square - 6);
        tagged("P", [&] { word.drawLine(cr_, 0, x + square + 5, y); });
      }
    } else {
      ruledLines(inside, top + codewordsHeight);
    }
    top += codewordsHeight + gap;
    if (edition_.hasReturns) box(top, lastChoice, bookWords(edition_.language, pagelot::Msg::PrintLastChoiceBox));
    finishPage();
  }

  void sections() {
    runningHead_ = true;
    const double sectionGap = line_ * 1.3;
    for (const Section& section : edition_.sections) {
      std::vector<Piece> pieces;
      pieces.push_back(heading(std::to_string(section.number), g_.bodySize * 1.35, sectionGap, section.number, "H2"));
      std::vector<std::vector<Run>> texts;
      for (const std::string& p : section.paragraphs) texts.push_back({Run{p, 0}});
      std::vector<Piece> text = paragraphs(texts);
      for (std::size_t i = 0; i < text.size(); ++i) {
        text[i].spaceBefore = i == 0 ? line_ * 0.35 : 0;
        pieces.push_back(std::move(text[i]));
      }
      bool first = true;
      for (const Instruction& instruction : section.instructions) {
        pieces.push_back(instructionPiece(instruction, first));
        first = false;
      }
      const double need = heightOf(pieces) + (empty_ ? 0 : sectionGap);
      if (!empty_ && need > remaining()) {
        const bool fitsOnAPage = heightOf(pieces) <= textHeight();
        const double headingAndTwo = pieces[0].block.height() + sectionGap + 3 * line_;
        if (fitsOnAPage || remaining() < headingAndTwo) finishPage();
      }
      if (firstOnPage_ == 0 || empty_) firstOnPage_ = section.number;
      lastOnPage_ = section.number;
      openSection_ = section.number;
      flow(pieces);
    }
  }

  Piece instructionPiece(const Instruction& instruction, bool first) {
    TextStyle style = body_;
    style.justify = false;
    double before = first ? line_ * 0.6 : line_ * 0.3;
    switch (instruction.kind) {
      case InstructionKind::Note:
      case InstructionKind::CrossOff:
        style.italic = true;
        break;
      case InstructionKind::Choice:
      case InstructionKind::Use:
      case InstructionKind::Divert:
      case InstructionKind::Return:
        style.leftIndent = g_.bodySize * 1.5;
        style.firstIndent = -g_.bodySize * 0.8;
        break;
      case InstructionKind::Lose:
        style.italic = true;
        style.bold = true;
        style.align = PANGO_ALIGN_CENTER;
        before = line_ * 0.8;
        break;
      case InstructionKind::Win:
        style.bold = true;
        style.align = PANGO_ALIGN_CENTER;
        style.size = g_.bodySize * 1.2;
        style.letterSpacing = g_.bodySize * 0.25;
        before = line_ * 1.0;
        break;
    }
    return Piece{TextBlock(context_, instruction.runs, style, textWidth()), before, 0};
  }

  void outline(int sheetPage, int firstSectionPage) {
    auto pageLink = [](int page) { return "page=" + std::to_string(page); };
    cairo_pdf_surface_add_outline(surface_, CAIRO_PDF_OUTLINE_ROOT, edition_.title.c_str(),
                                  pageLink(1).c_str(), CAIRO_PDF_OUTLINE_FLAG_BOLD);
    cairo_pdf_surface_add_outline(surface_, CAIRO_PDF_OUTLINE_ROOT, bookWords(edition_.language, pagelot::Msg::PrintHowToPlay).c_str(), pageLink(howToPlayPage_).c_str(),
                                  static_cast<cairo_pdf_outline_flags_t>(0));
    cairo_pdf_surface_add_outline(surface_, CAIRO_PDF_OUTLINE_ROOT, bookWords(edition_.language, pagelot::Msg::PrintSheet).c_str(), pageLink(sheetPage).c_str(),
                                  static_cast<cairo_pdf_outline_flags_t>(0));
    const int parent = cairo_pdf_surface_add_outline(surface_, CAIRO_PDF_OUTLINE_ROOT, bookWords(edition_.language, pagelot::Msg::PrintOutlineSections).c_str(),
                                                     pageLink(firstSectionPage).c_str(), CAIRO_PDF_OUTLINE_FLAG_OPEN);
    for (const Section& section : edition_.sections) {
      const std::string dest = "dest='" + destName(section.number) + "'";
      cairo_pdf_surface_add_outline(surface_, parent, std::to_string(section.number).c_str(), dest.c_str(),
                                    static_cast<cairo_pdf_outline_flags_t>(0));
    }
  }
};

}  // namespace

PdfOutcome writePdf(const Edition& edition, const PdfOptions& options, std::string& bytes) {
  bytes.clear();
  PdfBook book(edition, options, bytes);
  return book.write();
}

}  // namespace print
