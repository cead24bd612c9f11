// One command's options, declared once with a line that describes each: the parsing, the
// usage line, --help and the messages for a wrong command line all come from these
// declarations, so that they say the same thing (and the manual pages can be checked
// against --help).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace adv {

class CommandParser {
 public:
  // program: "scrivano"; command: the option that names the command ("--print"), empty
  // for a program's own options; summary: one sentence that says what it does.
  CommandParser(std::string program, std::string command, std::string summary);
  ~CommandParser();
  CommandParser(const CommandParser&) = delete;
  CommandParser& operator=(const CommandParser&) = delete;

  // An argument given by its place (STORY, FILE.twee), in the order declared.
  void argument(std::string name, std::string& value, std::string description, bool required = true);
  // An option with a value: "--output FILE".
  void text(std::string name, std::string& value, std::string valueName, std::string description);
  // An option whose value may be left out: "--save-test [TEST]"; value is set (to "" when
  // no value follows) once the option is given.
  void optionalText(std::string name, std::optional<std::string>& value, std::string valueName,
                    std::string description);
  // An option with a whole number: "--seed N"; a value below least is refused.
  void number(std::string name, std::uint64_t& value, std::string description, std::uint64_t least = 0);
  // An option with one of a few words, compared without regard to case; value gets the
  // word as listed in allowed.
  void choice(std::string name, std::string& value, std::vector<std::string> allowed, std::string description);
  // An option without a value: "--force".
  void flag(std::string name, bool& value, std::string description);
  // The program answers --version (only a program, not one of its commands).
  void version();
  // Everything from the first argument that is not one of the declared options on is the
  // program's own text (pagelot's command line, where a story may be called "-x.adv").
  void restOfLine(std::vector<std::string>& rest, std::string name, std::string description);
  // Lines added to --help after the options (scrivano's list of commands).
  void epilogue(std::string text);

  // Reads argv[first] onwards. nullopt: the command goes on with the values set; otherwise
  // the exit status after --help or --version (0, printed on standard output) or a wrong
  // command line (2, the problem and the usage line on standard error).
  std::optional<int> parse(int argc, char** argv, int first);

  // Whether the option was on the command line read by parse.
  bool given(const std::string& name) const;

  // "usage: scrivano --print STORY [--output FILE] ..." without the line feed.
  std::string usageLine() const;
  // What --help prints.
  std::string help() const;
  // A wrong command line found by the command itself after parse: reported as parse
  // reports its own; returns 2.
  int refuse(const std::string& problem) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace adv
