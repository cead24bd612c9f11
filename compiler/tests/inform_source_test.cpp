// The generated "advgame.h": the worked example byte for byte, the edge cases of
// generation as a table, and the names Inform would refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "identifier_check.h"
#include "inform_source.h"
#include "test_support.h"

namespace compiler {
namespace {

using Lines = std::vector<std::string>;

// The leading characters decide how a line is read: "*" opens a paragraph, three blanks hold text,
// ">" picks up an object, "+" gives an option as wording, target and conditions after "~", and
// ":LAMP:Crypt" links an object to a paragraph. Crypt has no paragraph of its own on purpose, so
// the expected output must contain a stub for it. The same story later serves as the one with no
// name problems.
const Lines kExampleStory = {"#startHall", "* Hall", "   A dusty hall.", ">LAMP", "+Go north+Cellar",
                             "+Pray+Hall~-BLESSED", ":LAMP:Crypt", "* Cellar", "   Dark.", "#die",
                             "#endDusty"};

// Output order differs from story order: ">LAMP" follows the text in the story, yet its pickup
// line comes before the description, and "#die" likewise becomes a tag ahead of "Dark.". After the
// paragraphs come the title constant, then the stub for Crypt, then the object declarations. The
// "-" in "~-BLESSED" marks a flag, which is why the name turns into __blessed___obj with flagtype
// and gets no name or label. Each line ends in CR LF, and the comparison covers those bytes too.
const char kExampleInclude[] =
    "Constant ___STARTPARAGRAPH = Hall;\r\n"
    "ParaObject Hall\r\n"
    " with \r\n"
    "pickup lamp___obj ,\r\n"
    "description \"^   A dusty hall.\";\r\n"
    "OptObject -> \r\n"
    " with tagto Cellar,\r\n"
    "description \"Go north\";\r\n"
    "OptObject -> \r\n"
    " with tagto Hall,\r\n"
    "poscond __blessed___obj,\r\n"
    "description \"Pray\";\r\n"
    "OptObject -> \r\n"
    "has objtype  with tagto Crypt,\r\n"
    "obj lamp___obj;\r\n"
    "ParaObject Cellar\r\n"
    " with \r\n"
    "tag dieTAG,\r\n"
    "description \"^   Dark.\";\r\n"
    "Constant STORY = \"Dusty\";\r\n"
    "ParaObject Crypt with tag retTAG;\r\n"
    "Object lamp___obj\r\n"
    " with name 'lamp'\r\n"
    ", label \"lamp\";\r\n"
    // The condition's flag, declared so that Inform knows the name.
    "Object __blessed___obj\r\n"
    "has flagtype;\r\n";

TEST(InformSource, ExampleStoryGivesTheIncludeFileByteForByte) {
  TempDir dir;
  const std::string story = dir.write("dusty.adv", kExampleStory);
  // A longer file from an earlier build is replaced, not merely written over.
  dir.writeBytes("advgame.h", std::string(5000, 'x'));
  // Both files must be in the directory before this call, or the test would no longer show that an
  // old include file is replaced.
  const BuildPlan plan = prepareBuildQuietly(story, dir.path());
  // An assertion rather than an expectation, since the file and counts below mean nothing when the
  // plan is not ready; the plan's own error is printed instead.
  ASSERT_TRUE(plan.ready) << plan.error;
  EXPECT_EQ(readBytes(dir.path() + "/advgame.h"), kExampleInclude);
  // The count fits 5 + 1 object (lamp) + 2 written paragraphs + 3 options, the object link being
  // one of them. The Crypt stub and the flag known only from a condition add nothing.
  EXPECT_EQ(plan.include.objectCount, 11);
  EXPECT_EQ(plan.values.maximumObjects, "31");
}

// Turns a list of lines into one string, each line closed by a newline, so that a mismatch is
// reported as a text difference rather than as two long vectors. An empty list gives an empty
// string.
std::string joined(const Lines& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// One row of the table below: the rule being checked, shown when the row fails, then the story
// lines and the complete include lines expected from them, without line ends.
struct GenerationCase {
  const char* about;
  Lines story;
  Lines expected;
};

// Empty because the rows need no shared set-up; TEST_P requires a fixture class that carries the
// parameter type.
class Generation : public ::testing::TestWithParam<GenerationCase> {};

// Runs once per row and works wholly in memory, so line ends and file writing are left to the
// byte-for-byte test.
TEST_P(Generation, WritesTheLinesGiven) {
  const GenerationCase& c = GetParam();
  EXPECT_EQ(joined(generateInclude(c.story).lines()), joined(c.expected)) << c.about;
}

// Every row states the whole output, so a changed rule may touch several rows. In "+Say
// "hi"+now+Hall" the wording stops at the first plus and the target is "now+Hall", written
// now_Hall. A "@" negates a condition and repeats are kept. An empty condition counts as positive
// once a positive one is present: "~K~~@K" gives poscond k___obj ___obj and negcond k___obj.
// "Hall-1" repeats the identifier Hall_1, so its option is dropped and X gets no stub, yet its
// pick-up still declares lamp___obj. A bare "#end" yields no STORY constant.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Generation,
    ::testing::Values(
        GenerationCase{"empty text, empty title",
                       {"#startA", "* A", "#ret", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ", "tag retTAG,",
                        "description \"\";"}},
        GenerationCase{"continuation lines join with a space; a new text paragraph gets ^",
                       {"#startA", "* A", "   One", "two", "   ", "   Three @ \\", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ",
                        "description \"^   One two^   ^   Three @@64 @@92\";"}},
        GenerationCase{"a description whose first character is \"*\" is converted in line mode",
                       {"#startA", "* A", "", "*x @ \"q\"", "   y @", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ",
                        "description \"*x @ ~q~^   y @\";"}},
        GenerationCase{"one stub for two options to the same missing target, none for a written one",
                       {"#startA", "* A", "+x+Gone", "+y+Gone", "+z+A", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ", "description \"\";",
                        "OptObject -> ", " with tagto Gone,", "description \"x\";", "OptObject -> ",
                        " with tagto Gone,", "description \"y\";", "OptObject -> ", " with tagto A,",
                        "description \"z\";", "ParaObject Gone with tag retTAG;"}},
        GenerationCase{"a divert to a paragraph the story lacks gets a stub, as a missing option target does",
                       {"#startA", "* A", "#divGone", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ", "tag divTAG, tagto Gone,",
                        "description \"\";", "ParaObject Gone with tag retTAG;"}},
        GenerationCase{"a link to an object no pick-up or drop names",
                       {"#startA", "* A", ":Key:B", "* B", "   b", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ", "description \"\";",
                        "OptObject -> ", "has objtype flagtype", " with tagto B,", "name 'key';",
                        "ParaObject B", " with ", "description \"^   b\";"}},
        GenerationCase{"wording cut at its own +, quote twice converted, negated and flag conditions",
                       {"#startA", "* A", "<-LIT", "+Say \"hi\"+now+Hall~@-LIT~ROPE~@-LIT", "* Hall", "#divA",
                        "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ", "drop __lit___obj ,",
                        "description \"\";", "OptObject -> ", " with tagto now_Hall,", "poscond rope___obj,",
                        "negcond __lit___obj __lit___obj,", "description \"Say #hi#\";", "ParaObject Hall",
                        " with ", "tag divTAG, tagto A,", "description \"\";",
                        "ParaObject now_Hall with tag retTAG;", "Object __lit___obj", "has flagtype;",
                        "Object rope___obj", "has flagtype;"}},
        GenerationCase{"a \"#\" in a target belongs to the paragraph name; the condition begins at \"~\"",
                       {"#startA", "* A", ">KEY", "+Go #1+Room #2", "+Up+Room #2~KEY", "* Room #2", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ", "pickup key___obj ,",
                        "description \"\";", "OptObject -> ", " with tagto Room__2,", "description \"Go #1\";",
                        "OptObject -> ", " with tagto Room__2,", "poscond key___obj,", "description \"Up\";",
                        "ParaObject Room__2", " with ", "description \"\";", "Object key___obj",
                        " with name 'key'", ", label \"key\";"}},
        GenerationCase{"Windows-1252 signs that ISO 8859-1 lacks become escapes; undefined bytes and Latin-1 stay",
                       {"#startA", "* A", "   \x93q\x94 \xe9\x81", "+\x80 5+A", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ",
                        "description \"^   @{201C}q@{201D} \xe9\x81\";", "OptObject -> ", " with tagto A,",
                        "description \"@{20AC} 5\";"}},
        GenerationCase{"an empty condition goes with the others when they are all negative",
                       {"#startA", "* A", "+x+A~@K~~@K~", "+y+A~K~~@K", "+z+A~~K", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ", "description \"\";",
                        "OptObject -> ", " with tagto A,", "negcond k___obj ___obj k___obj ___obj,",
                        "description \"x\";", "OptObject -> ", " with tagto A,", "poscond k___obj ___obj,",
                        "negcond k___obj,", "description \"y\";", "OptObject -> ", " with tagto A,",
                        "poscond ___obj k___obj,", "description \"z\";", "Object k___obj", "has flagtype;",
                        "Object ___obj", "has flagtype;"}},
        GenerationCase{"a paragraph whose identifier repeats an earlier one is left out with its options",
                       {"#startHall 1", "* Hall 1", "   a", "* Hall-1", "   b", ">LAMP", "+go+X", "#endT"},
                       {"Constant ___STARTPARAGRAPH = Hall_1;", "ParaObject Hall_1", " with ",
                        "description \"^   a\";", "Constant STORY = \"T\";", "Object lamp___obj",
                        " with name 'lamp'", ", label \"lamp\";"}},
        GenerationCase{"first occurrence decides a flag; lines before the first record are skipped",
                       {"#startA", "junk", ">-Y", "* A", ">y", "<-Y", "   t", "#end"},
                       {"Constant ___STARTPARAGRAPH = A;", "ParaObject A", " with ", "pickup y___obj ,",
                        "drop __y___obj ,", "description \"^   t\";", "Object __y___obj", "has flagtype;",
                        "Object y___obj", " with name 'y'", ", label \"y\";"}}));

TEST(InformSource, ObjectCountAddsObjectsParagraphsAndOptions) {
  const Lines story = {"#startA", "* A", ">K", "<K", ">-F", "+a+B", ":K:B", "* B", "+b+A", "#end"};
  // The terms are a fixed 5, 2 objects, 2 paragraphs and 3 options. K counts once although it is
  // picked up, dropped and linked, the flag F counts as an object, and the link ":K:B" counts as
  // an option.
  EXPECT_EQ(generateInclude(story).objectCount, 5 + 2 + 2 + 3);
}

// An empty result means the story is acceptable. The last row shows that a start name and an end
// line are enough for this check, even with no paragraph at all; the missing start paragraph is a
// matter for the name checks.
TEST(InformSource, StoriesThatCannotBeCompiledAreNamed) {
  const struct {
    Lines story;
    const char* problem;
  } cases[] = {{{}, "File not in correct format."},
               {{"hello", "#end"}, "File not in correct format."},
               {{"#start", "#end"}, "Error: No starting paragraph given."},
               {{"#startA", "* A", "   a"}, "The story file ends before its \"#end\" line."},
               {{"#startA", "#end"}, ""}};
  for (const auto& c : cases) EXPECT_EQ(storyFormatProblem(c.story), c.problem);
}

TEST(InformSource, NamesInformWouldRefuseAreFoundWithTheirParagraph) {
  // Several lines carry more than one fault: "+Go+2nd floor~GOT IT" has a bad target and a bad
  // condition. "hall" differs from the paragraph Hall only in its capitals, and "Halls" names no
  // paragraph.
  const Lines story = {"#startHalls", "* Hall", ">BRASS KEY", "+Go+2nd floor~GOT IT", "+Up+hall", "* Main",
                       "   m", "#won", "#endA\"B"};
  const GeneratedInclude inc = generateInclude(story, true);
  // The reason is matched by a fragment only, so its wording can change as long as that fragment
  // stays. An empty paragraph is expected for problems that are reported without one, such as the
  // title.
  struct Expected {
    const char* what;
    const char* name;
    const char* paragraph;
    const char* reasonPart;
  };
  const Expected expected[] = {
      {"object", "BRASS KEY", "Hall", "blank"},
      {"option target", "2nd floor", "Hall", "digit"},
      {"condition", "GOT IT", "Hall", "blank"},
      {"paragraph", "Main", "Main", "uses this word"},
      {"paragraph", "hall", "", "capitals"},
      {"game title", "A\"B", "", "specially"},
      {"starting paragraph", "Halls", "", "no paragraph"},
      {"flag line", "#won", "Main", "\"#win\""},
  };
  // Problems are looked up by kind and name, so their order does not matter here and additional
  // problems do not fail the test.
  for (const Expected& e : expected) {
    bool found = false;
    for (const NameProblem& p : inc.problems) {
      if (p.what == e.what && p.name == e.name) {
        found = true;
        EXPECT_EQ(p.paragraph, e.paragraph) << e.name;
        EXPECT_NE(p.reason.find(e.reasonPart), std::string::npos) << p.reason;
      }
    }
    // Without this check a problem that was never reported would pass unnoticed, because the
    // expectations above run only on a match.
    EXPECT_TRUE(found) << e.what << " " << e.name;
  }
  // The counterpart: a story with valid names reports nothing, even though its target Crypt is not
  // written, so a missing target is not itself a name problem.
  EXPECT_TRUE(generateInclude(kExampleStory, true).problems.empty());
}

// The walk of a file's bytes in parts, cut at record headers, finds what the walk of its
// lines finds, in the same order: duplicate records skipped with their lines, names
// clashing across parts, targets declared in a later part, lines after the end line.
TEST(InformSource, NameChecksInPartsFindWhatOneWalkFinds) {
  // There are six "*" headers, so the larger part counts tried below exceed the number of places
  // to cut. "::Cellar" comes before "* Cellar", and "* HALL" clashes with a Hall that may lie in
  // another part.
  const Lines story = {"#startHall", "* Hall", ">BRASS KEY", "+Go+2nd floor~GOT IT", "+Up+hall~@LAMP", "* Main",
                       "   m", "#won", "* Hall", ">bad name", "+Back+Nowhere 1", "* HALL", "<LAMP", "::Cellar",
                       "#divstub place", "* Cellar", "+Up+Hall~~@GOT IT", "#endA\"B", "* After", ">AFTER OBJ"};
  // The byte form has CR LF ends while the line form has none, so equal results also show that the
  // line ends do not leak into names.
  std::string bytes;
  for (const std::string& line : story) bytes += line + "\r\n";
  // These views point into the strings of story, which must stay alive and unchanged while they
  // are used.
  std::vector<std::string_view> lines;
  for (const std::string& line : story) lines.push_back(line);
  std::vector<std::string> expected;
  // Each problem is flattened to one string holding all four fields, so the vectors can be
  // compared whole, order included.
  for (const NameProblem& p : findNameProblems(lines)) expected.push_back(p.what + "|" + p.name + "|" + p.paragraph + "|" + p.reason);
  // Guards against an empty success: if neither walk found anything, the comparisons below would
  // pass and prove nothing.
  ASSERT_GT(expected.size(), 6u);
  // One part is the base case without cuts; each further count moves the cuts, so that related
  // records fall on different sides of them.
  for (std::size_t parts = 1; parts <= 9; ++parts) {
    std::vector<std::string> got;
    for (const NameProblem& p : findNameProblems(std::string_view(bytes), parts)) got.push_back(p.what + "|" + p.name + "|" + p.paragraph + "|" + p.reason);
    EXPECT_EQ(got, expected) << parts << " parts";
  }
}

}  // namespace
}  // namespace compiler
