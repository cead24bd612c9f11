// A small story for the play pane's tests: a key to pick up, a door that opens only with
// it, a vault the key opens, and a paragraph nothing leads to.
#pragma once

#include <string>
#include <vector>

namespace playtest {

inline std::vector<std::string> keyStory() {
  return {
      "#startHall",
      "* Hall",
      "   The hall is cold.",
      "+Go north+North",
      "+Take the key+Key Room~@KEY",
      "+Open the door+Door~KEY",
      "* North",
      "   The north room is empty.",
      "+Back to the hall+Hall",
      "* Key Room",
      "   You take the key from its nail.",
      ">KEY",
      "#ret",
      "* Door",
      "   The door swings open.",
      ":KEY:Vault",
      "+Back to the hall+Hall",
      "* Vault",
      "   The vault is yours.",
      "#win",
      "* Attic",
      "   Dust.",
      "+Down+Hall",
      "#end",
  };
}

inline std::string bytesOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The lines with each occurrence of `from` (as a whole line, or inside one) replaced.
inline std::vector<std::string> edited(std::vector<std::string> lines, const std::string& from, const std::string& to) {
  for (std::string& line : lines) {
    for (std::size_t at = 0; (at = line.find(from, at)) != std::string::npos; at += to.size()) {
      line.replace(at, from.size(), to);
    }
  }
  return lines;
}

inline std::vector<std::string> without(std::vector<std::string> lines, const std::string& line) {
  std::erase(lines, line);
  return lines;
}

}  // namespace playtest
