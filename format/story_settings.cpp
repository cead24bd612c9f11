// Reading and writing the story's settings file.
#include "story_settings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "line_file.h"
#include "line_scan.h"
#include "text_codec.h"
#include "whole_file.h"

namespace adv {
namespace {

std::string_view trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool isKeyName(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

bool matches(const StorySettings::Line& line, SettingKey key) {
  return !line.key.empty() && line.section == key.section && line.key == key.key;
}

std::string keyLine(std::string_view key, std::string_view value) {
  return std::string(key) + " = " + std::string(value);
}

// What is wrong with a value of one of the kit's own keys, or empty when it is usable.
std::string valueProblem(std::string_view section, std::string_view key, std::string_view value) {
  if (section == kSettingLanguage.section && key == kSettingLanguage.key && !isStoryLanguage(value))
    return "\"" + std::string(value) + "\" is not a story language: use en, de, fr, it or es";
  if (section == kSettingSpellingLanguage.section && key == kSettingSpellingLanguage.key &&
      !isSpellingLanguage(value))
    return "\"" + std::string(value) + "\" is not a spelling language: use a form such as en_US, de_DE or fr";
  const auto oneOf = [&](const auto& words) { return std::find(std::begin(words), std::end(words), value) != std::end(words); };
  if (section == kSettingPrintFormat.section && key == kSettingPrintFormat.key && !oneOf(kPrintFormats))
    return "\"" + std::string(value) + "\" is not a book's form: use pdf or epub";
  if (section == kSettingPrintPage.section && key == kSettingPrintPage.key && !oneOf(kPrintPages))
    return "\"" + std::string(value) + "\" is not a page size: use a5, 6x9 or letter";
  return {};
}

}  // namespace

bool isStoryLanguage(std::string_view code) {
  return std::find(std::begin(kStoryLanguages), std::end(kStoryLanguages), code) != std::end(kStoryLanguages);
}

bool isSpellingLanguage(std::string_view code) {
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (code.size() == 2) return lower(code[0]) && lower(code[1]);
  return code.size() == 5 && lower(code[0]) && lower(code[1]) && code[2] == '_' && upper(code[3]) && upper(code[4]);
}

std::optional<std::string> StorySettings::value(SettingKey key) const {
  std::optional<std::string> found;
  for (const Line& line : lines)
    if (matches(line, key)) found = line.value;  // the last one counts, as it would for a reader of the file
  return found;
}

std::string StorySettings::valueOr(SettingKey key, std::string_view fallback) const {
  const std::optional<std::string> found = value(key);
  return found && !found->empty() ? *found : std::string(fallback);
}

void StorySettings::set(SettingKey key, std::string_view newValue) {
  std::string clean(newValue);
  std::replace(clean.begin(), clean.end(), '\r', ' ');
  std::replace(clean.begin(), clean.end(), '\n', ' ');
  clean = std::string(trim(clean));
  bool done = false;
  for (Line& line : lines)
    if (matches(line, key)) {
      line.value = clean;
      line.raw = keyLine(line.key, clean);
      done = true;
    }
  if (done) return;
  Line added{keyLine(key.key, clean), std::string(key.section), std::string(key.key), clean};
  // After the last line of its section that is not blank.
  std::optional<std::size_t> insertAt;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].section == key.section && !trim(lines[i].raw).empty()) insertAt = i + 1;
  if (insertAt || key.section.empty()) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt.value_or(0)), added);
    return;
  }
  if (!lines.empty() && !trim(lines.back().raw).empty()) lines.push_back(Line{"", lines.back().section, "", ""});
  lines.push_back(Line{"[" + std::string(key.section) + "]", std::string(key.section), "", ""});
  lines.push_back(added);
}

void StorySettings::remove(SettingKey key) {
  std::erase_if(lines, [&](const Line& line) { return matches(line, key); });
}

bool StorySettings::empty() const {
  return std::none_of(lines.begin(), lines.end(), [](const Line& line) { return !line.key.empty(); });
}

std::string StorySettings::text() const {
  std::string out;
  for (const Line& line : lines) out += line.raw + "\r\n";
  return out;
}

std::string settingsPathFor(std::string_view storyPath) {
  std::string path(storyPath);
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot > (slash == std::string::npos ? 0 : slash + 1))
    path.erase(dot);
  return path + ".settings";
}

SettingsRead parseStorySettings(std::string_view text, std::string_view fileName) {
  SettingsRead read;
  read.exists = true;
  std::string section;
  LineCursor lines(text);
  std::string_view raw;
  while (lines.next(raw)) {
    const auto problem = [&](const std::string& message) {
      read.problems.push_back(std::string(fileName) + ":" + std::to_string(lines.number()) + ": " + message);
    };
    if (!isValidUtf8(raw)) {
      problem("this line is not UTF-8 text");
      continue;
    }
    const std::string_view body = trim(raw);
    StorySettings::Line line{std::string(raw), section, "", ""};
    if (body.empty() || body.front() == '#' || body.front() == ';') {
      read.settings.lines.push_back(line);
      continue;
    }
    if (body.front() == '[') {
      const std::string_view name = body.back() == ']' ? trim(body.substr(1, body.size() - 2)) : std::string_view{};
      if (!isKeyName(name)) {
        problem("a section is a name in brackets, such as [story]");
        continue;
      }
      section = std::string(name);
      line.section = section;
      read.settings.lines.push_back(line);
      continue;
    }
    const std::size_t equals = body.find('=');
    const std::string_view key = equals == std::string_view::npos ? std::string_view{} : trim(body.substr(0, equals));
    if (!isKeyName(key)) {
      problem("not a setting (name = value), a [section] or a # comment: \"" + std::string(body) + "\"");
      continue;
    }
    line.key = std::string(key);
    line.value = std::string(trim(body.substr(equals + 1)));
    if (const std::string wrong = valueProblem(section, line.key, line.value); !wrong.empty()) {
      problem(wrong);
      continue;
    }
    read.settings.lines.push_back(line);
  }
  if (!read.problems.empty()) {
    read.damaged = true;
    read.settings = StorySettings{};
  }
  return read;
}

SettingsRead readStorySettings(const std::string& path) {
  std::string bytes;
  if (!readWholeFile(path, bytes)) {
    SettingsRead read;
    if (errno != ENOENT) {
      read.exists = true;
      read.damaged = true;
      read.problems.push_back(path + ": cannot be read: " + std::strerror(errno));
    }
    return read;
  }
  return parseStorySettings(bytes, path);
}

bool writeStorySettings(const std::string& path, const StorySettings& settings, std::string& error,
                        bool replaceDamaged) {
  if (!replaceDamaged) {
    const SettingsRead onDisk = readStorySettings(path);
    if (onDisk.damaged) {
      error = onDisk.problems.front() + "; the settings file is left as it is";
      return false;
    }
  }
  AtomicLineWriter writer(path);
  if (!writer.open()) {
    error = path + ": " + std::strerror(writer.error());
    return false;
  }
  writer.write(settings.text());
  if (!writer.commit()) {
    error = path + ": " + std::strerror(writer.error());
    return false;
  }
  return true;
}

std::string chooseSetting(const std::optional<std::string>& fromCommandLine, const StorySettings& settings,
                          SettingKey key, std::string_view fallback) {
  if (fromCommandLine) return *fromCommandLine;
  return settings.valueOr(key, fallback);
}

}  // namespace adv
