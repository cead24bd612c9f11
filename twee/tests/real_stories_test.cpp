// Twine stories written by others (the Twine Cookbook's Harlowe 3 and SugarCube 2
// examples, a Harlowe site and two SugarCube games, kept in tests/real with their sources
// and licences in its README), imported by the real
// scrivano from Twee and from Twine 2 HTML made of the same passages. Each import must
// give every story passage a paragraph, every link to a passage an option, the start as
// the start, prose without markup or runs of blanks, an ending wherever the story has no
// way on; pagelot must play it without an ERROR and the checker find no dead end. Then a
// table of small stories, one for each fault the import used to have.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "programs.h"
#include "twee_reader.h"

namespace twee::test {
namespace {

const std::string kReal = FIXTURES_DIR "/../real";

const char* const kStories[] = {
    "harlowe_arrays",       "harlowe_dungeonmoving",       "harlowe_hiddenlink",        "harlowe_lockandkey_variable",
    "harlowe_turncounter",  "sugarcube_arrays",            "sugarcube_dungeonmoving",   "sugarcube_headersandfooters",
    "sugarcube_lockandkey_variable", "sugarcube_space_exploration", "harlowe_passagetags", "sugarcube_passagetags",
    "harlowe_cycling",      "sugarcube_looping",           "harlowe_fairmath",          "sugarcube_fairmath",
    "sugarcube_city_of_ghosts",
    "harlowe_conditionalstatements", "harlowe_passagevisits", "harlowe_statichealthbars", "harlowe_dicerolling",
    "sugarcube_programmaticundo", "sugarcube_timedpassages", "sugarcube_dungeonmoving_videlais", "harlowe_playfab_twine",
    "sugarcube_bathroom_full_of_ashes", "harlowe_markup", "harlowe_headersandfooters", "harlowe_looping",
    "harlowe_delayedtext",
};

std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// Twine 2's published form of a Twee story: its passages in <tw-passagedata>, the
// scripts and style sheets in their own elements.
std::string twineHtml(const TweeStory& story) {
  std::string script, style, passages;
  int pid = 0;
  int start = 0;
  for (const Passage& p : story.passages) {
    if (p.hasTag("script")) {
      script += p.text + "\n";
      continue;
    }
    if (p.hasTag("stylesheet")) {
      style += p.text + "\n";
      continue;
    }
    ++pid;
    if (p.name == story.start.value_or("Start")) start = pid;
    std::string tags;
    for (const std::string& t : p.tags) tags += (tags.empty() ? "" : " ") + t;
    passages += "<tw-passagedata pid=\"" + std::to_string(pid) + "\" name=\"" + escaped(p.name) + "\" tags=\"" +
                escaped(tags) + "\" position=\"0,0\" size=\"100,100\">" + escaped(p.text) + "</tw-passagedata>\n";
  }
  return "<html><body>\n<tw-storydata name=\"" + escaped(story.title.value_or("Story")) + "\" startnode=\"" +
         std::to_string(start) + "\" creator=\"Twine\" format=\"" + escaped(story.format) + "\" ifid=\"X\">\n" +
         "<style role=\"stylesheet\" id=\"twine-user-stylesheet\" type=\"text/twine-css\">" + escaped(style) +
         "</style>\n<script role=\"script\" id=\"twine-user-script\" type=\"text/twine-javascript\">" + escaped(script) +
         "</script>\n" + passages + "</tw-storydata>\n</body></html>\n";
}

bool storyPassage(const Passage& p) {
  for (const char* tag : {"script", "stylesheet", "header", "footer", "startup", "widget"})
    if (p.hasTag(tag)) return false;
  // SugarCube's special passages: parts of its page, not of the story.
  for (const char* name : {"StoryInit", "PassageHeader", "PassageFooter", "StoryMenu", "StoryCaption", "StoryAuthor",
                           "StorySubtitle", "StoryShare", "StoryBanner", "StoryInterface", "PassageReady", "PassageDone"})
    if (p.name == name) return false;
  return true;
}

// The passages a passage's links lead to, found in the source by simple patterns.
std::set<std::string> linkTargets(const std::string& text) {
  std::set<std::string> out;
  static const std::regex bracket(R"(\[\[([^\]]*)\]\])");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), bracket); it != std::sregex_iterator(); ++it) {
    std::string inner = (*it)[1];
    std::string target = inner;
    if (const std::size_t a = inner.rfind("->"); a != std::string::npos) target = inner.substr(a + 2);
    else if (const std::size_t p = inner.rfind('|'); p != std::string::npos) target = inner.substr(p + 1);
    else if (const std::size_t l = inner.find("<-"); l != std::string::npos) target = inner.substr(0, l);
    out.insert(target);
  }
  static const std::regex macros(
      R"re(\((?:link-goto|click-goto|link-reveal-goto):\s*"[^"]*",\s*"([^"]+)"\)|<<(?:link|button)\s+"[^"]*"\s+"([^"]+)">>)re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), macros); it != std::sregex_iterator(); ++it)
    out.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  static const std::regex inLink(
      R"re((?:\((?:link|click)[^)]*\)\[[^\]]*\((?:go-to|goto):\s*"([^"]+)")|(?:<<(?:link|button)[^>]*>>(?:(?!<</)[\s\S])*<<goto\s+"([^"]+)">>))re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), inLink); it != std::sregex_iterator(); ++it)
    out.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  return out;
}

struct Record {
  std::vector<std::string> text, options, links;
  std::string flag;
};

std::map<std::string, Record> records(const std::string& adv, std::string& start) {
  std::map<std::string, Record> out;
  Record* current = nullptr;
  std::size_t at = 0;
  while (at < adv.size()) {
    std::size_t end = adv.find("\r\n", at);
    if (end == std::string::npos) end = adv.size();
    const std::string line = adv.substr(at, end - at);
    at = end + 2;
    if (line.rfind("#start", 0) == 0) start = line.substr(6);
    else if (line.rfind("* ", 0) == 0) current = &out[line.substr(2)];
    else if (current == nullptr || line.rfind("#end", 0) == 0) continue;
    else if (line[0] == '+') current->options.push_back(line.substr(line.find('+', 1) + 1));
    else if (line[0] == ':') current->links.push_back(line);
    else if (line[0] == '#') current->flag = line;
    // A long paragraph goes on in lines that are not indented.
    else if (line.rfind("   ", 0) != 0 && !current->text.empty() && line[0] != '>' && line[0] != '<')
      current->text.back() += " " + line;
    else if (line[0] != '>' && line[0] != '<') current->text.push_back(line);
  }
  return out;
}

// The paragraph an option's target reaches: through a paragraph that only carries a
// link's effect, to where that one moves on.
std::string reached(const std::map<std::string, Record>& all, std::string target) {
  const auto it = all.find(target.substr(0, target.find('~')));
  if (it != all.end() && it->first.find(" > ") != std::string::npos && it->second.flag.rfind("#div", 0) == 0)
    return it->second.flag.substr(4);
  return target.substr(0, target.find('~'));
}

TEST(RealStories, EveryStoryImportsWholeFromTweeAndFromTwineHtmlAndPlays) {
  std::size_t passagesInAll = 0;
  for (const char* name : kStories) {
    const std::string twee = readBytes(kReal + "/" + name + ".twee");
    TweeStory story;
    std::vector<Message> ignored;
    ASSERT_TRUE(readTwee(twee, story, ignored).ok) << name;
    const std::string folder = freshFolder(std::string("real-") + name);
    writeBytes(folder + "/story.twee", twee);
    writeBytes(folder + "/story.html", twineHtml(story));
    for (const char* input : {"story.twee", "story.html"}) {
      SCOPED_TRACE(std::string(name) + " from " + input);
      const Ran imported = run({SCRIVANO, "--import-twee", input, "--output", "story.adv", "--force"}, folder);
      ASSERT_EQ(imported.status, 0) << imported.out << imported.err;
      // The last line counts the warnings by kind.
      EXPECT_NE(imported.out.find(std::string(input) + ": "), std::string::npos);
      const std::string adv = readBytes(folder + "/story.adv");
      std::string start;
      const std::map<std::string, Record> all = records(adv, start);
      // The start passage, or where none is named the passage "Start", or the first one.
      std::string wanted = story.start.value_or("Start");
      if (std::none_of(story.passages.begin(), story.passages.end(), [&](const Passage& q) { return q.name == wanted; }))
        for (const Passage& p : story.passages)
          if (storyPassage(p) && wanted == story.start.value_or("Start")) wanted = p.name;
      EXPECT_EQ(start, wanted);
      EXPECT_EQ(all.count(start), 1u) << "the start starts";
      for (const Passage& p : story.passages) {
        if (!storyPassage(p)) continue;
        passagesInAll += std::string(input) == "story.twee";
        ASSERT_EQ(all.count(p.name), 1u) << "every story passage has a paragraph: " << p.name;
        const Record& r = all.at(p.name);
        std::set<std::string> offered;
        for (const std::string& o : r.options) offered.insert(reached(all, o));
        if (r.flag.rfind("#div", 0) == 0) offered.insert(r.flag.substr(4));
        for (const std::string& target : linkTargets(p.text)) {
          const bool toPassage = std::any_of(story.passages.begin(), story.passages.end(),
                                             [&](const Passage& q) { return q.name == target; });
          if (toPassage && r.flag.empty()) {
            EXPECT_EQ(offered.count(target), 1u) << p.name << " -> " << target;
          }
        }
        EXPECT_TRUE(!r.flag.empty() || !r.options.empty() || !r.links.empty()) << "no way on and no ending: " << p.name;
        static const std::regex remnant(R"(\[\[|<<|>>|\(set:|\$[A-Za-z]|(^|[^A-Za-z0-9])_[A-Za-z])");
        // Harlowe's verbatim markup (`...`) shows its text as it is written.
        std::vector<std::string> verbatim;
        static const std::regex ticks("`+([^`]+)`+");
        for (auto it = std::sregex_iterator(p.text.begin(), p.text.end(), ticks); it != std::sregex_iterator(); ++it)
          verbatim.push_back((*it)[1]);
        for (const std::string& line : r.text) {
          std::string shown = line;
          for (const std::string& v : verbatim)
            if (const std::size_t at = shown.find(v); at != std::string::npos) shown.erase(at, v.size());
          EXPECT_FALSE(std::regex_search(shown, remnant)) << p.name << ": " << line;
          EXPECT_EQ(line.find("  ", 3), std::string::npos) << p.name << ": " << line;
          EXPECT_TRUE(line.size() <= 3 || line[3] != ' ') << p.name << ": " << line;
        }
      }
      writeBytes(folder + "/typing.txt", "A\nB\nA\nC\nA\nB\nA\nA\nD\nA\nB\nC\nA\nA\nB\n");
      const Ran played = run({PAGELOT, "story.adv"}, folder, folder + "/typing.txt");
      EXPECT_EQ(played.out.find(" ERROR: "), std::string::npos) << played.out;
      const Ran checked = run({SCRIVANO, "--check", "story.adv"}, folder);
      EXPECT_EQ(checked.out.find("[dead-end]"), std::string::npos) << checked.out;
    }
  }
  std::cout << passagesInAll << " story passages in " << std::size(kStories) << " stories\n";
  EXPECT_GE(passagesInAll, 300u);
}

// The lock-and-key stories play to their end as in a browser: the key picked up by a
// link that stays in its passage, the door's text and its exit under the key.
TEST(RealStories, TheLockAndKeyStoriesPlayToTheirEnd) {
  const std::pair<const char*, const char*> walks[] = {{"harlowe_lockandkey_variable", "B\nA\nA\nA\n"},
                                                       {"sugarcube_lockandkey_variable", "A\nA\nA\nA\n"}};
  for (const auto& [name, typing] : walks) {
    const std::string folder = freshFolder(std::string("walk-") + name);
    writeBytes(folder + "/story.twee", readBytes(kReal + "/" + name + ".twee"));
    ASSERT_EQ(run({SCRIVANO, "--import-twee", "story.twee"}, folder).status, 0) << name;
    writeBytes(folder + "/typing.txt", typing);
    const std::string out = run({PAGELOT, "story.adv"}, folder, folder + "/typing.txt").out;
    const std::size_t key = out.find("You have a key.");
    EXPECT_NE(key, std::string::npos) << name << out;
    EXPECT_NE(out.find("There is nothing here.", key), std::string::npos) << name << out;
    EXPECT_NE(out.find("You found the key and went through the door!"), std::string::npos) << name << out;
    EXPECT_NE(out.find("Press any key to exit."), std::string::npos) << name << out;
  }
}

// One small story for each thing the import used to get wrong, and what it gives now.
TEST(RealStories, EachFaultOfTheImportIsMended) {
  struct Case {
    const char* what;
    std::string twee;
    std::vector<std::string> lines;  // the story file, or
    std::string lastLine = {};       // the summary line ("" not checked)
  };
  const Case cases[] = {
      {"a (go-to:) in a (link:) in a (click:) is an option, not a divert",
       ":: Start\nThe tank.\n(click: \"tank\")[(link: \"red film\")[(go-to: \"fishing\")]]\n[[Leave]]\n\n"
       ":: fishing\nFish. [[Start]]\n\n:: Leave\nBye. [[Start]]\n",
       {"#startStart", "* Start", "   The tank.", "+red film+fishing", "+Leave+Leave", "* fishing", "   Fish. Start",
        "+Start+Start", "* Leave", "   Bye. Start", "+Start+Start", "#end"}},
      {"links in (if:) hooks leave no glued text; (if:) and (else:) keep one branch",
       ":: Start\n(if: $lamp)[[[Try the far door->Door]]]It is pitch black.\n"
       "(if: $lamp)[The lamp shines.](else:)[All is dark.]\n[[Door]]\n\n:: Door\nA door. [[Start]]\n",
       {"#startStart", "* Start", "   It is pitch black.", "   All is dark.", "+Try the far door+Door~-LAMP",
        "+Door+Door", "* Door", "   A door. Start", "+Start+Start", "#end"}},
      {"text under a condition the kit can test: a paragraph for each text, reached under complementary conditions",
       ":: Start\n[[Take the lamp->Shed]] [[Cave]]\n\n:: Shed\n(set: $lamp to true)A lamp. [[Cave]]\n\n"
       ":: Cave\n(if: $lamp)[The lamp shines.](else:)[All is dark.] [[Start]]\n",
       {"#startStart", "* Start", "+Take the lamp+Shed", "+Cave+Cave~@-LAMP", "+Cave+Cave (-LAMP)~-LAMP", "* Shed",
        "   A lamp. Cave", ">-LAMP", "+Cave+Cave~@-LAMP", "+Cave+Cave (-LAMP)~-LAMP", "* Cave", "   All is dark. Start",
        "+Start+Start", "* Cave (-LAMP)", "   The lamp shines. Start", "+Start+Start", "#end"},
       "in.twee: 1 warning: 1 text or change shown only under a condition"},
      {"a link that stays in its passage and changes what is carried: a paragraph that does it and comes back",
       ":: Start\n(if: $key is false)[(link: \"Pick up key\")[(set: $key to true)You have a key.]]\n"
       "(set: $key to false)[[Door]]\n\n:: Door\n(if: $key)[ [[Out]] ]\n\n:: Out\nFree.\n",
       // The passage drops the key: coming back would drop it again, so the link's paragraph
       // offers the passage's other options itself.
       {"#startStart", "* Start", "<-KEY", "+Pick up key+Start > Pick up key~@-KEY", "+Door+Door", "* Start > Pick up key",
        "   You have a key.", ">-KEY", "+Door+Door", "* Door", "+Out+Out~-KEY", "* Out", "   Free.", "#win", "#end"}},
      {"a link back to where the player came from returns, and never hides the passage's other links",
       ":: StoryData\n{\"format\": \"SugarCube\"}\n\n:: Start\n[[Look->Chest]] [[Shelf]]\n\n"
       ":: Chest\nA chest. [[Okay.|previous()]]\n\n:: Shelf\nA shelf. <<back>> [[Start]]\n",
       {"#startStart", "* Start", "+Look+Chest", "+Shelf+Shelf", "* Chest", "   A chest.", "#ret", "* Shelf",
        "   A shelf. Start", "+Start+Start", "#end"},
       "in.twee: 2 warnings: 2 links"},
      {"a link gated on a number is closed, not always offered",
       ":: Start\n(if: $coins > 0)[ [[Bribe->Gate]] ]\n[[Sneak->Gate]]\n\n:: Gate\nIn. [[Start]]\n",
       {"#startStart", "* Start", "+Bribe+Gate~-NOT TESTED", "+Sneak+Gate", "* Gate", "   In. Start", "+Start+Start",
        "#end"},
       "in.twee: 1 warning: 1 option under a condition the kit cannot test"},
      {"passages with no way on end the game, as their tags say",
       ":: Start\n[[Fall]] [[Home]]\n\n:: Fall [death]\nYou fall.\n\n:: Home\nSafe at last.\n",
       {"#startStart", "* Start", "+Fall+Fall", "+Home+Home", "* Fall", "   You fall.", "#die", "* Home",
        "   Safe at last.", "#win", "#end"},
       "in.twee: 2 warnings: 2 endings chosen"},
      {"prose as the browser shows it",
       ":: Start\n    Indented   text,  with (print: 1) a macro \\\njoined &amp; {\n  collapsed\n  words\n}.\n\n\n\n"
       "New paragraph.\n[[Start]]\n",
       {"#startStart", "* Start", "   Indented text, with a macro joined & collapsed words.", "   ",
        "   New paragraph.", "+Start+Start", "#end"}},
      {"SugarCube's link forms, and a link's setter through a paragraph of its own",
       ":: StoryData\n{\"format\": \"SugarCube\"}\n\n:: Start\n<<link \"Open\" \"Box\">><<set $open to true>><</link>>\n"
       "<<link [[Climb|Roof]]>><</link>>\n<<button \"Run\">><<goto \"Roof\">><</button>>\n<<actions [[Sit|Box]] \"Roof\">>\n"
       "<<choice [[Wait|Box]]>>\n[[Jump|Roof][$jumped to true]]\n\n:: Box\nA box. <<if $open>>[[Roof]]<</if>>\n\n"
       ":: Roof\nThe roof. [[Start]]\n",
       {"#startStart", "* Start", "+Open+Start > Open", "+Climb+Roof", "+Run+Roof", "+Sit+Box", "+Roof+Roof", "+Wait+Box",
        "+Jump+Start > Jump", "* Start > Open", ">-OPEN", "#divBox", "* Start > Jump", ">-JUMPED", "#divRoof", "* Box",
        "   A box.", "+Roof+Roof~-OPEN", "* Roof", "   The roof. Start", "+Start+Start", "#end"}},
      {"Harlowe's carried lists are objects",
       ":: Start\n(set: $bag to it + (a: \"key\"))\n(if: $bag contains \"key\")[[[Unlock->Door]]]\n"
       "(if: \"map\" is in $bag)[[[Read->Door]]]\n\n:: Door\n(set: $bag to it - (a: \"key\"))[[Start]]\n",
       {"#startStart", "* Start", ">KEY", "+Unlock+Door~KEY", "+Read+Door~MAP", "* Door", "<KEY", "+Start+Start", "#end"}},
      {"Harlowe's (move:) picks up or drops the thing it names, and tells the one taken by its place",
       ":: Start\n(move: \"lamp\" into $bag's last)(move: $bag's \"map\" into $seen)\n"
       "(move: $bag's 1st into $held)[[Cave]]\n\n:: Cave\n(if: $bag contains \"lamp\")[[[Start]]]\n",
       {"#startStart", "* Start", ">LAMP", "<MAP", "+Cave+Cave", "* Cave", "+Start+Start~LAMP", "#end"},
       "in.twee: 1 warning: 1 thing moved that the kit cannot name"},
      {"Harlowe's $flag[text] shows its hook only while the flag holds, a link in it too",
       ":: Start\n(set: $lamp to true)$lamp[The lamp shines.]$dark[All is dark.] [[Cave]]\n\n"
       ":: Cave\n$lamp[[[Start]]]\n",
       {"#startStart", "* Start", "   The lamp shines. Cave", ">-LAMP", "+Cave+Cave", "* Cave", "+Start+Start~-LAMP",
        "#end"}},
      {"SugarCube's <<display>>, the older <<include>>: a passage that only shows another moves on to it",
       ":: StoryData\n{\"format\": \"SugarCube\"}\n\n:: Start\n[[East]]\n\n:: East\n<<display \"Map\">>\n\n"
       ":: Map\nThe map. [[Start]]\n",
       {"#startStart", "* Start", "+East+East", "* East", "#divMap", "* Map", "   The map. Start", "+Start+Start",
        "#end"}},
      {"Harlowe's emphasis before punctuation, and an item of a list within a list",
       ":: Start\nA *soft* word, *softer*. 2 * 3\n* One\n  ** Two\n[[Start]]\n",
       {"#startStart", "* Start", "   A soft word, softer. 2 * 3", "   * One", "   * Two", "+Start+Start", "#end"}},
      {"a test that something no passage sets is false always holds",
       ":: Start\n(unless: $seen)[[[Look->Room]]]\n(if: $seen)[[[Again->Room]]]\n\n:: Room\nA room. [[Start]]\n",
       {"#startStart", "* Start", "+Look+Room", "+Again+Room~-SEEN", "* Room", "   A room. Start", "+Start+Start", "#end"}},
      {"SugarCube's carried lists are objects",
       ":: StoryData\n{\"format\": \"SugarCube\"}\n\n:: Start\n<<run $inv.push(\"lamp\")>>\n"
       "<<if $inv.includes(\"lamp\")>>[[Light->Cave]]<</if>>\n\n:: Cave\n<<run $inv.delete(\"lamp\")>>[[Start]]\n",
       {"#startStart", "* Start", ">LAMP", "+Light+Cave~LAMP", "* Cave", "<LAMP", "+Start+Start", "#end"}},
  };
  for (const Case& c : cases) {
    const std::string folder = freshFolder("fault");
    writeBytes(folder + "/in.twee", c.twee);
    const Ran imported = run({SCRIVANO, "--import-twee", "in.twee"}, folder);
    EXPECT_EQ(imported.status, 0) << c.what << imported.err;
    EXPECT_EQ(readBytes(folder + "/in.adv"), crlf(c.lines)) << c.what << "\n" << imported.out;
    if (!c.lastLine.empty()) {
      const std::string out = imported.out.substr(0, imported.out.size() - 1);
      EXPECT_EQ(out.substr(out.rfind('\n') + 1), c.lastLine) << c.what;
    }
  }
}

}  // namespace
}  // namespace twee::test
