// Making a story's web page: the story, checked as pagelot checks it, put into the kit's
// page template, and the page written whole before it takes its place. No compiler is
// needed: the template already holds the engine.
#pragma once

#include <optional>
#include <string>

#include "messages.h"

namespace webpage {

// The template's file name, beside the programs in the build tree and in the kit's data
// folder once installed.
inline constexpr const char* kTemplateName = "web-template.html";

// The kit's template: beside the running program, else where the kit is installed.
std::string kitTemplatePath();

// STORY.html beside the story: its extension replaced, or ".html" added without one.
std::string defaultPagePath(const std::string& storyPath);

struct Published {
  bool ok = false;
  // What went wrong, for the author. A story that pagelot refuses gets pagelot's own
  // line (see refused).
  std::string message;
  bool refused = false;  // the story itself was refused
};

// What the page says of the story besides its text (UTF-8; "" for the story's own title).
struct PageFacts {
  std::string title;
  std::string author;
};

// Writes the page for the story at storyPath to pagePath from the template. The page
// speaks the language given, else the one the story's settings name.
Published publishWebPage(const std::string& storyPath, const std::string& pagePath, const std::string& templatePath,
                         std::optional<pagelot::Language> language = std::nullopt, const PageFacts& facts = {});

// The page's own words in a language (its controls, headings and notes), as the JSON
// object the page reads: {"WebHelp": "Hilfe", ...}. Safe inside a script element.
std::string pageWordsJson(pagelot::Language language);

// The language's places filled in a page: "@STORY_LANGUAGE@" (the code), "@PAGE_WORDS@"
// (pageWordsJson), "@NOSCRIPT_WORDS@" (the note for a browser without scripts) and
// "@PAGE_TITLE@" (the title the page has before its script names the story).
std::string fillLanguage(std::string page, pagelot::Language language);

// The story's bytes (deflated, zlib's format, in base85), its file name, title and author
// (base64) put into the template's places, so that no story text can ever be read as
// markup. "" when the template lacks one of the places or holds one twice.
std::string fillTemplate(const std::string& templateText, const std::string& storyBytes, const std::string& storyName,
                         const PageFacts& facts = {});

// The bytes in zlib's deflate format, as the browser's DecompressionStream("deflate")
// reads them; "" if zlib fails.
std::string deflated(const std::string& bytes);

std::string base64(const std::string& bytes);

// Four bytes as five characters of kBase85Alphabet, most significant first; a last group
// of n bytes as n + 1 characters. A fifth smaller than base64, for the story's bytes.
std::string base85(const std::string& bytes);
// 85 printable ASCII characters, none of < > & " ' \ ` } ~, so that nothing in the text
// can end the script element it stands in or be read as markup.
inline constexpr char kBase85Alphabet[] =
    "!#$%()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_abcdefghijklmnopqrstuvwxyz{|";

}  // namespace webpage
