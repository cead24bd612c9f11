// The real scrivano printing real stories. The sample story is read back from the PDF
// (pdftotext, pdfinfo, pdftohtml, pdftoppm) and from the EPUB (epubcheck, its pages),
// and its walkthrough is followed through the printed text to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "printed_book.h"
#include "program_run.h"
#include "epubcheck.h"

namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(EXAMPLES_DIR) + "/lighthouse.adv";
constexpr int kSampleSections = 35;

std::vector<std::string> fileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::map<std::string, int> numbersOf(const std::string& bytes) {
  std::map<std::string, int> out;
  std::stringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t blank = line.find(' ');
    out[line.substr(blank + 1)] = std::stoi(line.substr(0, blank));
  }
  return out;
}

ProgramRun scrivano(const ScratchDir& dir, std::vector<std::string> args) {
  args.insert(args.begin(), SCRIVANO_PATH);
  return runArgv(args, dir.path());
}

// Every check that holds for any edition of the sample, however it was read.
void expectTheSampleBook(const ReadBook& book) {
  EXPECT_TRUE(book.problems.empty()) << book.problems.front();
  EXPECT_TRUE(book.repeated.empty());
  ASSERT_EQ(book.sections.size(), static_cast<std::size_t>(kSampleSections));
  EXPECT_EQ(book.sections.begin()->first, 1);
  EXPECT_EQ(book.sections.rbegin()->first, kSampleSections);
  EXPECT_EQ(book.sections.at(1).text.rfind("You wake with your cheek on the kitchen table", 0), 0u);
  EXPECT_GT(book.references.size(), 50u);
  for (int n : book.references) EXPECT_TRUE(book.sections.count(n)) << "turn to " << n;

  // The walkthrough, followed section by section with the Adventure Sheet, wins; what the
  // sheet holds at INVENTORY is what pagelot lists.
  const std::vector<std::string> walkthrough = fileLines(std::string(EXAMPLES_DIR) + "/lighthouse.walkthrough");
  const Journey journey = follow(book, walkthrough);
  EXPECT_TRUE(journey.won) << journey.stuck;
  EXPECT_EQ(journey.inputsUsed, walkthrough.size());
  ASSERT_EQ(journey.inventories.size(), 1u);
  EXPECT_EQ(journey.inventories[0], (std::set<std::string>{"LANTERN", "MATCHES", "KEY"}));
}

TEST(PrintedSample, PdfReadsAsTheBookAndItsWalkthroughReachesTheEnd) {
  ScratchDir dir;
  fs::copy_file(kSample, dir.path() / "lighthouse.adv");
  const ProgramRun run = scrivano(dir, {"--print", "lighthouse.adv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("lighthouse.adv: 35 sections, 0 left out, 34 newly numbered"), std::string::npos) << run.out;
  ASSERT_TRUE(fs::exists(dir.path() / "lighthouse.pdf"));
  ASSERT_TRUE(fs::exists(dir.path() / "lighthouse.numbers"));

  const ProgramRun text = runArgv({"pdftotext", "lighthouse.pdf", "-"}, dir.path());
  ASSERT_EQ(text.status, 0) << text.err;
  const ReadBook book = readPdfText(text.out);
  expectTheSampleBook(book);
  EXPECT_NE(book.front.find("keeper"), std::string::npos);  // the game title on the title page
  EXPECT_NE(book.front.find("How to Play"), std::string::npos);
  for (const char* box : {"Items", "Codewords", "FILLED", "LIT", "WARNED", "WOUND"})
    EXPECT_NE(book.front.find(box), std::string::npos) << box;
  // Each of the sample's returns has one section that leads to it, so each says "Turn to
  // N." and the sheet needs no box for the section of the last choice.
  EXPECT_EQ(book.front.find("Section of your last choice"), std::string::npos);
  EXPECT_EQ(text.out.find("Turn back to the section you came from"), std::string::npos);

  // The pages, in A5; every page can be drawn.
  const ProgramRun info = runArgv({"pdfinfo", "lighthouse.pdf"}, dir.path());
  EXPECT_NE(info.out.find("Page size:       419.528 x 595.276 pts"), std::string::npos) << info.out;
  std::smatch pages;
  ASSERT_TRUE(std::regex_search(info.out, pages, std::regex(R"(Pages:\s+(\d+))")));
  const ProgramRun images = runArgv({"pdftoppm", "-r", "20", "-png", "lighthouse.pdf", "page"}, dir.path());
  EXPECT_EQ(images.status, 0) << images.err;
  std::size_t drawn = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) drawn += entry.path().extension() == ".png";
  EXPECT_EQ(drawn, static_cast<std::size_t>(std::stoi(pages[1])));

  // Every "turn to" is a link to the page of its section, and the outline lists them all.
  const ProgramRun dests = runArgv({"pdfinfo", "-dests", "lighthouse.pdf"}, dir.path());
  std::map<int, int> pageOf;
  const std::regex dest(R"re(^\s*(\d+) \[[^\]]*\] "section-(\d+)")re");
  std::stringstream destLines(dests.out);
  for (std::string line; std::getline(destLines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, dest)) pageOf[std::stoi(m[2])] = std::stoi(m[1]);
  }
  ASSERT_EQ(pageOf.size(), static_cast<std::size_t>(kSampleSections));
  const ProgramRun xml = runArgv({"pdftohtml", "-xml", "-i", "-stdout", "lighthouse.pdf"}, dir.path());
  const std::regex link(R"re(<a href="[^"#]*#(\d+)"><b>(\d+)</b></a>)re");
  std::size_t links = 0;
  for (auto it = std::sregex_iterator(xml.out.begin(), xml.out.end(), link); it != std::sregex_iterator(); ++it, ++links)
    EXPECT_EQ(std::stoi((*it)[1]), pageOf[std::stoi((*it)[2])]) << "the link of turn to " << (*it)[2];
  EXPECT_EQ(links, book.references.size() + 1);  // and "Now turn to 1" in the front matter
  const std::regex outlined(R"re(<item page="(\d+)">(\d+)</item>)re");
  std::set<int> inOutline;
  for (auto it = std::sregex_iterator(xml.out.begin(), xml.out.end(), outlined); it != std::sregex_iterator(); ++it) {
    EXPECT_EQ(std::stoi((*it)[1]), pageOf[std::stoi((*it)[2])]);
    inOutline.insert(std::stoi((*it)[2]));
  }
  EXPECT_EQ(inOutline.size(), static_cast<std::size_t>(kSampleSections));
}

TEST(PrintedSample, EpubIsValidAndItsWalkthroughReachesTheEnd) {
  ScratchDir dir;
  fs::copy_file(kSample, dir.path() / "lighthouse.adv");
  const ProgramRun run = scrivano(dir, {"--epub", "lighthouse.adv", "--title", "The Lighthouse Keeper"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> check = epubcheckCommand();
  check.push_back("lighthouse.epub");
  const ProgramRun valid = runArgv(check, dir.path());
  EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
  EXPECT_NE(valid.out.find("No errors or warnings detected"), std::string::npos) << valid.out << valid.err;

  const auto entries = zipEntries((dir.path() / "lighthouse.epub").string());
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries[0].first, "mimetype");
  std::map<std::string, std::string> files(entries.begin(), entries.end());
  std::vector<std::string> pages;
  for (const auto& [name, content] : entries)
    if (name.rfind("EPUB/sections-", 0) == 0) pages.push_back(content);
  const ReadBook book = readEpubPages(pages);
  expectTheSampleBook(book);
  EXPECT_NE(files["EPUB/title.xhtml"].find("The Lighthouse Keeper"), std::string::npos);

  // Every link of every page goes to a page of the book and an id on it.
  const std::regex href(R"re(href="([^"#]+)(#([^"]+))?")re");
  std::size_t links = 0;
  for (const auto& [name, content] : entries) {
    if (name.size() < 6 || name.substr(name.size() - 6) != ".xhtml") continue;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), href); it != std::sregex_iterator(); ++it) {
      const std::string target = "EPUB/" + (*it)[1].str();
      if (target == "EPUB/style.css") continue;
      ++links;
      ASSERT_TRUE(files.count(target)) << name << " links to " << target;
      if ((*it)[3].matched) {
        EXPECT_NE(files[target].find("id=\"" + (*it)[3].str() + "\""), std::string::npos) << name << " -> " << (*it)[0];
      }
    }
  }
  EXPECT_GT(links, book.references.size() + kSampleSections);  // the sections' and the contents'
}

// The PDF carries its structure for screen readers and reflowing readers: tagged, the
// title and each part a level-one heading, each section's number a level-two heading,
// the text in paragraphs, in reading order.
TEST(PrintedSample, PdfIsTaggedWithHeadingsAndParagraphs) {
  ScratchDir dir;
  fs::copy_file(kSample, dir.path() / "lighthouse.adv");
  ASSERT_EQ(scrivano(dir, {"--print", "lighthouse.adv", "--title", "The Lighthouse Keeper"}).status, 0);
  const ProgramRun info = runArgv({"pdfinfo", "lighthouse.pdf"}, dir.path());
  EXPECT_NE(info.out.find("Tagged:          yes"), std::string::npos) << info.out;
  const ProgramRun tree = runArgv({"pdfinfo", "-struct-text", "lighthouse.pdf"}, dir.path());
  ASSERT_EQ(tree.status, 0) << tree.err;
  const std::string& t = tree.out;
  EXPECT_EQ(t.rfind("Document\n  H1 (block)\n    \"The Lighthouse Keeper\"\n", 0), 0u) << t.substr(0, 400);
  const std::size_t play = t.find("  H1 (block)\n    \"How to Play\"\n  P (block)\n");
  const std::size_t sheet = t.find("  H1 (block)\n    \"Adventure Sheet\"\n");
  const std::size_t first = t.find("  H2 (block)\n    \"1\"\n  P (block)\n");
  EXPECT_NE(play, std::string::npos) << t.substr(0, 1200);
  EXPECT_LT(play, sheet);
  EXPECT_LT(sheet, first);
  std::size_t headings = 0;
  for (std::size_t at = 0; (at = t.find("\n  H2 (block)\n    \"", at)) != std::string::npos; ++at) {
    const char next = t[at + 19];
    if (next >= '0' && next <= '9') ++headings;
  }
  EXPECT_EQ(headings, static_cast<std::size_t>(kSampleSections));
}

// What a reading system and a screen reader are told: EPUB Accessibility 1.1's metadata,
// the language of the package and of every page, headings for every section, and the
// table of contents and landmarks as navigation with their roles. (DAISY Ace checks the
// same book in a test of its own.)
TEST(PrintedSample, EpubTellsReadersItsAccessibility) {
  ScratchDir dir;
  fs::copy_file(kSample, dir.path() / "lighthouse.adv");
  ASSERT_EQ(scrivano(dir, {"--epub", "lighthouse.adv"}).status, 0);
  const auto entries = zipEntries((dir.path() / "lighthouse.epub").string());
  std::map<std::string, std::string> files(entries.begin(), entries.end());
  const std::string& opf = files["EPUB/package.opf"];
  for (const char* meta : {
           R"(<meta property="schema:accessMode">textual</meta>)",
           R"(<meta property="schema:accessModeSufficient">textual</meta>)",
           R"(<meta property="schema:accessibilityFeature">tableOfContents</meta>)",
           R"(<meta property="schema:accessibilityFeature">readingOrder</meta>)",
           R"(<meta property="schema:accessibilityFeature">structuralNavigation</meta>)",
           R"(<meta property="schema:accessibilityHazard">none</meta>)",
           R"(<meta property="schema:accessibilitySummary">)",
           R"(<meta property="dcterms:conformsTo">EPUB Accessibility 1.1 - WCAG 2.1 Level AA</meta>)",
           R"(<meta property="a11y:certifiedBy">)",
           "<dc:language>en</dc:language>",
       })
    EXPECT_NE(opf.find(meta), std::string::npos) << meta;
  std::size_t sectionHeadings = 0;
  for (const auto& [name, content] : entries) {
    if (name.size() < 6 || name.substr(name.size() - 6) != ".xhtml") continue;
    EXPECT_NE(content.find(R"( lang="en" xml:lang="en")"), std::string::npos) << name;
    EXPECT_NE(content.find("<h1"), std::string::npos) << name;
    for (std::size_t at = 0; (at = content.find("<h2 class=\"number\">", at)) != std::string::npos; ++at)
      ++sectionHeadings;
  }
  EXPECT_EQ(sectionHeadings, static_cast<std::size_t>(kSampleSections));
  const std::string& nav = files["EPUB/nav.xhtml"];
  EXPECT_NE(nav.find(R"(<nav epub:type="toc" role="doc-toc")"), std::string::npos);
  EXPECT_NE(nav.find(R"(<nav epub:type="landmarks")"), std::string::npos);
  EXPECT_NE(nav.find(R"(epub:type="bodymatter")"), std::string::npos);
}

TEST(PrintedEdition, PageSizesAndTitles) {
  const struct {
    std::vector<std::string> args;
    const char* size;
  } cases[] = {
      {{"--page", "a5"}, "419.528 x 595.276 pts"},
      {{"--page", "6X9", "--title", "Gull Rock", "--author", "A. Keeper"}, "432 x 648 pts"},
      {{"--page", "letter"}, "612 x 792 pts (letter)"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    fs::copy_file(kSample, dir.path() / "story.adv");
    std::vector<std::string> args{"--print", "story.adv", "--output", "out/book.pdf"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    fs::create_directory(dir.path() / "out");
    ASSERT_EQ(scrivano(dir, args).status, 0);
    const ProgramRun info = runArgv({"pdfinfo", "out/book.pdf"}, dir.path());
    EXPECT_NE(info.out.find(c.size), std::string::npos) << info.out;
    const ProgramRun text = runArgv({"pdftotext", "-l", "1", "out/book.pdf", "-"}, dir.path());
    if (c.args.size() > 2) {
      EXPECT_NE(text.out.find("Gull Rock"), std::string::npos);
      EXPECT_NE(text.out.find("A. Keeper"), std::string::npos);
      EXPECT_NE(info.out.find("Author:          A. Keeper"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dir.path() / "story.pdf"));
  }
}

// The story's settings beside it give the cover's title and author and the page size; the
// command line's options win over them; a damaged settings file is named, left out and
// left as it was.
TEST(PrintedEdition, TheStorySettingsAndTheOptionsOverThem) {
  const std::string settings = "# kept\r\n[story]\r\ntitle = Gull Rock\r\nauthor = A. Keeper\r\n[print]\r\npage = 6x9\r\n";
  const struct {
    const char* what;
    std::string settings;
    std::vector<std::string> args;
    const char *title, *author, *size;
    std::string after;  // the settings file afterwards: a title or author given is kept, nothing else
  } cases[] = {
      {"the settings", settings, {}, "Gull Rock", "A. Keeper", "432 x 648 pts", settings},
      {"options over them", settings, {"--title", "Black Reef", "--page", "a5"}, "Black Reef", "A. Keeper",
       "419.528 x 595.276 pts",
       "# kept\r\n[story]\r\ntitle = Black Reef\r\nauthor = A. Keeper\r\n[print]\r\npage = 6x9\r\n"},
      {"a damaged file", "[story]\r\ntitle = Gull Rock\r\nnonsense\r\n", {}, "keeper", "",
       "419.528 x 595.276 pts", "[story]\r\ntitle = Gull Rock\r\nnonsense\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    fs::copy_file(kSample, dir.path() / "story.adv");
    {
      std::ofstream out(dir.path() / "story.settings", std::ios::binary);
      out << c.settings;
    }
    std::vector<std::string> args{"--print", "story.adv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = scrivano(dir, args);
    ASSERT_EQ(run.status, 0) << run.err;
    const ProgramRun info = runArgv({"pdfinfo", "story.pdf"}, dir.path());
    EXPECT_NE(info.out.find(c.size), std::string::npos) << info.out;
    const ProgramRun text = runArgv({"pdftotext", "-l", "1", "story.pdf", "-"}, dir.path());
    EXPECT_NE(text.out.find(c.title), std::string::npos) << text.out;
    if (*c.author) {
      EXPECT_NE(info.out.find(std::string("Author:          ") + c.author), std::string::npos) << info.out;
    } else {
      EXPECT_EQ(text.out.find("Gull Rock"), std::string::npos);  // the story's own title
      EXPECT_NE(run.err.find("story.settings:3: not a setting"), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("story.adv: warning: the settings file story.settings is damaged"), std::string::npos)
          << run.err;
    }
    std::ifstream in(dir.path() / "story.settings", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.after);
  }
}

// The sample as the author edits it: two paragraphs added, one removed.
std::vector<std::string> editedSample() {
  std::vector<std::string> out;
  bool skipping = false;
  for (const std::string& line : fileLines(kSample)) {
    if (line.rfind("* ", 0) == 0) skipping = line == "* The Barometer";
    if (skipping || line == "+Tap the barometer+The Barometer") continue;
    out.push_back(line);
    if (line == "+Go back into the kitchen+Cottage Kitchen") out.push_back("+Look up at the sky+The Sky");
    if (line.rfind("#end", 0) == 0) {
      out.pop_back();
      for (const char* added : {"* The Sky", "   Not a star in sight.", "+Count the clouds+The Clouds",
                                "+Go back to the yard+The Yard", "* The Clouds", "   There are too many.", "#ret"})
        out.push_back(added);
      out.push_back(line);
    }
  }
  return out;
}

TEST(PrintedEdition, NumbersStayWhenTheStoryChanges) {
  ScratchDir dir;
  fs::copy_file(kSample, dir.path() / "lighthouse.adv");
  ASSERT_EQ(scrivano(dir, {"--print", "lighthouse.adv"}).status, 0);
  const std::map<std::string, int> first = numbersOf(dir.read("lighthouse.numbers"));
  ASSERT_EQ(first.size(), static_cast<std::size_t>(kSampleSections));

  dir.write("lighthouse.adv", editedSample());
  const ProgramRun again = scrivano(dir, {"--print", "lighthouse.adv", "--seed", "99"});
  ASSERT_EQ(again.status, 0) << again.err;
  const std::map<std::string, int> second = numbersOf(dir.read("lighthouse.numbers"));
  for (const auto& [name, number] : first) EXPECT_EQ(second.at(name), number) << name;
  EXPECT_EQ(second.size(), first.size() + 2);
  const int barometer = first.at("The Barometer");
  EXPECT_NE(again.out.find("section " + std::to_string(barometer) +
                           " stays unused: paragraph \"The Barometer\" is no longer in the story"),
            std::string::npos)
      << again.out;
  EXPECT_EQ(std::set<int>({second.at("The Sky"), second.at("The Clouds")}), std::set<int>({36, 37}));

  const ReadBook book = readPdfText(runArgv({"pdftotext", "lighthouse.pdf", "-"}, dir.path()).out);
  EXPECT_EQ(book.sections.size(), static_cast<std::size_t>(kSampleSections + 1));
  EXPECT_FALSE(book.sections.count(barometer));
  EXPECT_EQ(book.sections.at(second.at("The Sky")).text.rfind("Not a star in sight.", 0), 0u);
  EXPECT_EQ(book.sections.at(first.at("Harkers Coat")).text.rfind("Harker's oilskin hangs", 0), 0u);
  for (int n : book.references) EXPECT_TRUE(book.sections.count(n)) << "turn to " << n;

  // A third printing of the same story changes nothing.
  const std::string numbers = dir.read("lighthouse.numbers");
  ASSERT_EQ(scrivano(dir, {"--print", "lighthouse.adv", "--seed", "5"}).status, 0);
  EXPECT_EQ(dir.read("lighthouse.numbers"), numbers);
}

TEST(PrintedEdition, ADamagedNumbersFileStopsThePrinting) {
  const struct {
    const char* numbers;
    const char* said;
  } cases[] = {
      {"1 Cottage Kitchen\r\n2 The Yard\r\n2 The Logbook\r\n", "lighthouse.numbers:3: section 2 is given twice"},
      {"1 Cottage Kitchen\r\n2 The Yard\r\n3 The Log", "lighthouse.numbers: the last line has no line end"},
      {"", "lighthouse.numbers: the file is empty"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    fs::copy_file(kSample, dir.path() / "lighthouse.adv");
    dir.writeBytes("lighthouse.numbers", c.numbers);
    const ProgramRun run = scrivano(dir, {"--print", "lighthouse.adv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the numbers file lighthouse.numbers is damaged, so nothing was printed"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(dir.read("lighthouse.numbers"), c.numbers);
    EXPECT_FALSE(fs::exists(dir.path() / "lighthouse.pdf"));
  }
}

TEST(PrintedEdition, WhatNoPlayerCanReachIsLeftOutAndReported) {
  ScratchDir dir;
  dir.write("story.adv", {
      "#startStart",
      "* Start",
      "   The start.",
      "+Go on+Middle",
      "+Need a rope+Island~ROPE",
      "+Nowhere+Unwritten",
      "* Middle",
      "   The middle.",
      ">LAMP",
      "+Win+End",
      "* Island",
      "   Only reached with a rope no paragraph gives.",
      "#win",
      "* Hidden",
      "   No choice leads here.",
      ">ROPE",
      "#ret",
      "* End",
      "   The end.",
      "#win",
      "#endisland",
  });
  const ProgramRun run = scrivano(dir, {"--epub", "story.adv"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* said : {"story.adv: paragraph \"Island\" is left out: no player can reach it",
                           "story.adv: paragraph \"Hidden\" is left out: no player can reach it",
                           "option \"Need a rope\" leads to \"Island\", which no player can reach: left out",
                           "option \"Nowhere\" leads to \"Unwritten\", which has no record: left out",
                           "story.adv: 3 sections, 2 left out, 2 newly numbered; written story.epub"})
    EXPECT_NE(run.out.find(said), std::string::npos) << said << "\n" << run.out;
  std::vector<std::string> pages;
  for (const auto& [name, content] : zipEntries((dir.path() / "story.epub").string()))
    if (name.rfind("EPUB/sections-", 0) == 0) pages.push_back(content);
  const ReadBook book = readEpubPages(pages);
  EXPECT_EQ(book.sections.size(), 3u);
  for (int n : book.references) EXPECT_TRUE(book.sections.count(n));
  EXPECT_EQ(numbersOf(dir.read("story.numbers")).count("Hidden"), 0u);
}

// Once the numbers file exists it decides the numbers: --seed is said to touch only new
// sections, and --renumber numbers them all afresh from the seed.
TEST(PrintedEdition, TheNumbersFileDecidesUnlessRenumbered) {
  ScratchDir dir;
  fs::copy_file(kSample, dir.path() / "story.adv");
  ASSERT_EQ(scrivano(dir, {"--print", "story.adv", "--seed", "1"}).status, 0);
  const std::map<std::string, int> first = numbersOf(dir.read("story.numbers"));
  const ProgramRun again = scrivano(dir, {"--print", "story.adv", "--seed", "99"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("story.adv: the numbers file story.numbers keeps the sections' numbers, so --seed numbers "
                           "only sections new to it; --renumber numbers every section afresh"),
            std::string::npos)
      << again.out;
  EXPECT_EQ(numbersOf(dir.read("story.numbers")), first);
  const ProgramRun renumbered = scrivano(dir, {"--print", "story.adv", "--seed", "99", "--renumber"});
  ASSERT_EQ(renumbered.status, 0) << renumbered.err;
  EXPECT_NE(renumbered.out.find("every section is numbered afresh from seed 99"), std::string::npos) << renumbered.out;
  const std::map<std::string, int> fresh = numbersOf(dir.read("story.numbers"));
  EXPECT_EQ(fresh.size(), first.size());
  EXPECT_NE(fresh, first);
  // Without --seed nothing is said of it.
  EXPECT_EQ(scrivano(dir, {"--print", "story.adv"}).out.find("--seed"), std::string::npos);
}

TEST(PrintedEdition, StoriesThatCannotBePrintedAndWrongCommandLines) {
  const struct {
    std::vector<std::string> lines;  // empty: no story file at all
    std::vector<std::string> args;
    int status;
    const char* said;
  } cases[] = {
      {{}, {"--print", "story.adv"}, 1, "story.adv: error: the story cannot be played: No such file exists."},
      {{"* A", "   text", "#end"}, {"--epub", "story.adv"}, 1, "the story cannot be played: File not in correct format."},
      {{"#startNowhere", "* A", "   text", "#end"}, {"--print", "story.adv"}, 1,
       "error: the starting paragraph \"Nowhere\" has no record"},
      {{"#startA", "* A", "   text"}, {"--print", "story.adv"}, 1,
       "story.adv: error: The story has no \"#end\" line, so it cannot be played"},
      {{"#startA", "* A", "#win", "#end"}, {"--print"}, 2, "usage: scrivano --print STORY"},
      {{"#startA", "* A", "#win", "#end"}, {"--epub", "story.adv", "--page", "a5"}, 2, "usage: scrivano --epub STORY"},
      {{"#startA", "* A", "#win", "#end"}, {"--print", "story.adv", "--page", "a4"}, 2, "usage: scrivano --print"},
      {{"#startA", "* A", "#win", "#end"}, {"--print", "story.adv", "--page", "a4"}, 2,
       "scrivano --print: --page takes a5, 6x9 or letter, not 'a4'"},
      {{"#startA", "* A", "#win", "#end"}, {"--print", "story.adv", "--seed", "x"}, 2, "usage: scrivano --print"},
      {{"#startA", "* A", "#win", "#end"}, {"--print", "story.adv", "--output", "no/such/dir/b.pdf"}, 1,
       "error: no/such/dir/b.pdf cannot be written"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    if (!c.lines.empty()) dir.write("story.adv", c.lines);
    const ProgramRun run = scrivano(dir, c.args);
    EXPECT_EQ(run.status, c.status) << c.said;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir.path() / "story.pdf"));
    EXPECT_FALSE(fs::exists(dir.path() / "story.epub"));
  }
}

}  // namespace
