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

// Writes the page for the story at storyPath to pagePath from the template. The page
// speaks the language given, else the one the story's settings name.
Published publishWebPage(const std::string& storyPath, const std::string& pagePath, const std::string& templatePath,
                         std::optional<pagelot::Language> language = std::nullopt);

// The page's own words in a language (its controls, headings and notes), as the JSON
// object the page reads: {"WebHelp": "Hilfe", ...}. Safe inside a script element.
std::string pageWordsJson(pagelot::Language language);

// The language's places filled in a page: "@STORY_LANGUAGE@" (the code), "@PAGE_WORDS@"
// (pageWordsJson) and "@NOSCRIPT_WORDS@" (the note for a browser without scripts).
std::string fillLanguage(std::string page, pagelot::Language language);

// The story's bytes and file name put into the template's places (as base64, so that no
// story text can ever be read as markup). "" when the template lacks either place.
std::string fillTemplate(const std::string& templateText, const std::string& storyBytes, const std::string& storyName);

std::string base64(const std::string& bytes);

}  // namespace webpage
