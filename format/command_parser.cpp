// The kit's options over CLI11: CLI11 reads the command line; the usage line, --help and
// the wording of every refusal are the kit's, made from the same declarations.
#include "command_parser.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <list>

#include "command_options.h"

namespace adv {

namespace {

// Collects declarations in one list and turns a command line into values in the caller's
// variables. The declaring methods add an entry, and for every kind but Rest a matching CLI11
// option; usageLine() and help() are built from the same list. parse() finds where the options
// end, answers --help and --version, lets CLI11 read the rest into each entry's given, then
// converts and writes the values. Flags differ: CLI11 sets those itself. Declarations must come
// before parse(), and the caller's variables must still exist when it runs.
enum class Kind { Argument, Text, OptionalText, Number, Choice, Flag, Rest };

// Every kind but Flag sets one of the pointers text, optionalText, number and rest. They point at
// the caller's variables and own nothing.
struct Declared {
  Kind kind;
  std::string name;       // "--output", or the argument's name ("STORY")
  std::string valueName;  // "FILE", "N", "a5|6x9"; empty for flags
  std::string description;
  bool required = false;
  std::string* text = nullptr;
  std::optional<std::string>* optionalText = nullptr;
  std::uint64_t* number = nullptr;
  std::uint64_t least = 0;
  std::vector<std::string> allowed;
  std::vector<std::string>* rest = nullptr;
  std::string given;  // what CLI11 read, before the kit's own conversion
  // Null for Rest, which is never declared to CLI11.
  CLI::Option* option = nullptr;
};

// A bare "--" is too short to count as a name, so it ends the options when there is a rest of the
// line.
bool isOptionName(const std::string& arg) { return arg.size() > 2 && arg.starts_with("--"); }

// Puts last before the final word and between before the others: a5, 6x9, a4 with ", " and " or "
// give "a5, 6x9 or a4". A single word gets no separator.
std::string joined(const std::vector<std::string>& words, const char* between, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? last : between;
    text += words[i];
  }
  return text;
}

// Changes ASCII letters only, whatever the locale; the bytes of UTF-8 letters beyond ASCII stay as
// they are.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return text;
}

Declared declaredAs(Kind kind, std::string name, std::string valueName, std::string description) {
  Declared d;
  d.kind = kind;
  d.name = std::move(name);
  d.valueName = std::move(valueName);
  d.description = std::move(description);
  return d;
}

}  // namespace

struct CommandParser::Impl {
  std::string program, command, summary, epilogue;
  bool hasVersion = false;
  std::list<Declared> declared;  // a list: CLI11 keeps pointers to the values inside
  CLI::App app;

  std::string who() const { return command.empty() ? program : program + " " + command; }

  // Arguments and the rest are passed over. Null for an undeclared name, which includes --help and
  // --version.
  const Declared* optionNamed(const std::string& name) const {
    for (const Declared& d : declared)
      if (d.kind != Kind::Argument && d.kind != Kind::Rest && d.name == name) return &d;
    return nullptr;
  }

  // The reference stays valid as more entries are added. Bind CLI11 to this stored entry, not to
  // the local one that was moved in.
  Declared& add(Declared d) {
    declared.push_back(std::move(d));
    return declared.back();
  }

  // CLI11 writes into d.given, not into the caller's variable. The Throw policy makes a repeated
  // option an error, which parse() rewords; otherwise one of the values would be dropped silently.
  void bindOption(Declared& d) {
    d.option = app.add_option(d.name, d.given);
    d.option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  }
};

CommandParser::CommandParser(std::string program, std::string command, std::string summary)
    : impl_(std::make_unique<Impl>()) {
  impl_->program = std::move(program);
  impl_->command = std::move(command);
  impl_->summary = std::move(summary);
  impl_->app.set_help_flag();  // --help is answered before CLI11 reads anything
  // Unknown words are collected in remaining() instead of raising an error, so that parse() can
  // refuse them in its own words.
  impl_->app.allow_extras(true);
}

// Defined here because destroying impl_ needs the complete Impl, which the header only names.
CommandParser::~CommandParser() = default;


void CommandParser::argument(std::string name, std::string& value, std::string description, bool required) {
  Declared given = declaredAs(Kind::Argument, std::move(name), {}, std::move(description));
  given.required = required;
  given.text = &value;
  // The list only grows, so its size gives each argument a different CLI11 name. Without leading
  // dashes CLI11 fills it by position.
  Declared& d = impl_->add(std::move(given));
  // CLI11's own name for it; the kit's name may hold "." and "|".
  d.option = impl_->app.add_option("argument" + std::to_string(impl_->declared.size()), d.given);
}

void CommandParser::text(std::string name, std::string& value, std::string valueName, std::string description) {
  Declared d = declaredAs(Kind::Text, std::move(name), std::move(valueName), std::move(description));
  d.text = &value;
  impl_->bindOption(impl_->add(std::move(d)));
}

void CommandParser::optionalText(std::string name, std::optional<std::string>& value, std::string valueName,
                                 std::string description) {
  Declared d = declaredAs(Kind::OptionalText, std::move(name), "[" + valueName + "]", std::move(description));
  d.optionalText = &value;
  Declared& added = impl_->add(std::move(d));
  impl_->bindOption(added);
  // Zero values are accepted too, so the option may stand alone.
  added.option->expected(0, 1);
}

void CommandParser::number(std::string name, std::uint64_t& value, std::string description, std::uint64_t least) {
  Declared d = declaredAs(Kind::Number, std::move(name), "N", std::move(description));
  d.number = &value;
  d.least = least;
  impl_->bindOption(impl_->add(std::move(d)));
}

void CommandParser::choice(std::string name, std::string& value, std::vector<std::string> allowed,
                           std::string description) {
  Declared d = declaredAs(Kind::Choice, std::move(name), joined(allowed, "|", "|"), std::move(description));
  d.text = &value;
  d.allowed = std::move(allowed);
  impl_->bindOption(impl_->add(std::move(d)));
}

void CommandParser::flag(std::string name, bool& value, std::string description) {
  Declared& d = impl_->add(declaredAs(Kind::Flag, std::move(name), {}, std::move(description)));
  // Bound straight to the caller's bool, which is why parse() has nothing to convert for a flag.
  d.option = impl_->app.add_flag(d.name, value);
}

void CommandParser::version() { impl_->hasVersion = true; }

void CommandParser::restOfLine(std::vector<std::string>& rest, std::string name, std::string description) {
  Declared d = declaredAs(Kind::Rest, std::move(name), {}, std::move(description));
  d.rest = &rest;
  impl_->add(std::move(d));
}

void CommandParser::epilogue(std::string text) { impl_->epilogue = std::move(text); }

// Takes the name as declared, arguments included. False before parse(), for an unknown name and
// for the rest of the line.
bool CommandParser::given(const std::string& name) const {
  for (const Declared& d : impl_->declared)
    if (d.name == name && d.option != nullptr) return d.option->count() > 0;
  return false;
}

// Two passes put arguments before options in whatever order they were declared: a flag --force
// declared before STORY still gives "STORY [--force]".
std::string CommandParser::usageLine() const {
  std::string line = "usage: " + impl_->who();
  for (const Declared& d : impl_->declared) {
    if (d.kind == Kind::Argument) line += d.required ? " " + d.name : " [" + d.name + "]";
    if (d.kind == Kind::Rest) line += " [" + d.name + "]";
  }
  for (const Declared& d : impl_->declared) {
    if (d.kind == Kind::Argument || d.kind == Kind::Rest) continue;
    line += " [" + d.name + (d.valueName.empty() ? "" : " " + d.valueName) + "]";
  }
  return line;
}

std::string CommandParser::help() const {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const bool placed : {true, false})
    for (const Declared& d : impl_->declared)
      if ((d.kind == Kind::Argument || d.kind == Kind::Rest) == placed)
        rows.emplace_back(d.name + (d.valueName.empty() ? "" : " " + d.valueName), d.description);
  rows.emplace_back("--help", "show this help and exit");
  if (impl_->hasVersion) rows.emplace_back("--version", "show the kit's version and exit");
  std::size_t width = 0;
  // The label column is as wide as the longest label, but at most 22, so one long label does not
  // push every description to the right.
  for (const auto& [label, _] : rows) width = std::max(width, std::min<std::size_t>(label.size(), 22));
  std::string text = usageLine() + "\n" + impl_->summary + "\n\n";
  for (const auto& [label, description] : rows) {
    text += "  " + label;
    // A label of 30 characters with width 22 puts its description on the next line, in the same
    // column as the others. This test also keeps the subtraction below from wrapping around.
    if (label.size() > width) text += "\n  " + std::string(width, ' ');
    else text += std::string(width - label.size(), ' ');
    text += "  " + description + "\n";
  }
  if (!impl_->epilogue.empty()) text += "\n" + impl_->epilogue;
  return text;
}

int CommandParser::refuse(const std::string& problem) const {
  std::fprintf(stderr, "%s: %s\n%s\n'%s --help' describes every option.\n", impl_->who().c_str(), problem.c_str(),
               usageLine().c_str(), impl_->who().c_str());
  return 2;
}

std::optional<int> CommandParser::parse(int argc, char** argv, int first) {
  Impl& im = *impl_;
  // The min keeps the range valid when first lies beyond argc; the list is then empty.
  std::vector<std::string> args(argv + std::min(first, argc), argv + argc);

  // With a rest of the line, the options are those before the first argument that is
  // not an option's name (its value included).
  const Declared* rest = nullptr;
  for (const Declared& d : im.declared)
    if (d.kind == Kind::Rest) rest = &d;
  std::size_t optionsEnd = args.size();
  if (rest != nullptr) {
    std::size_t i = 0;
    while (i < args.size() && isOptionName(args[i])) {
      const Declared* d = im.optionNamed(args[i].substr(0, args[i].find('=')));
      // A declared option with a value takes two words, "--seed 5", but one when written
      // "--seed=5". Unknown names take one and are refused later.
      i += d != nullptr && !d->valueName.empty() && args[i].find('=') == std::string::npos ? 2 : 1;
    }
    // An option missing its value at the very end counts two words where one is left, so i can
    // pass the end.
    optionsEnd = std::min(i, args.size());
  }

  // After "--" every argument is taken by its place, whatever it begins with.
  std::vector<std::string> placed;
  // Without a rest, optionsEnd is still args.size(), so a failed search returns args.end().
  if (const auto dashes = std::find(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(optionsEnd), "--");
      rest == nullptr && dashes != args.end()) {
    placed.assign(dashes + 1, args.end());
    optionsEnd = static_cast<std::size_t>(dashes - args.begin());
  }

  // Runs before CLI11, so --help is answered even when other words on the line are wrong.
  for (std::size_t i = 0; i < optionsEnd; ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      const std::string text = help();
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fflush(stdout);
      return 0;
    }
    if (im.hasVersion && args[i] == "--version") {
      std::printf("%s (gamebook kit) %.*s\n", im.program.c_str(), static_cast<int>(kitVersion().size()),
                  kitVersion().data());
      std::fflush(stdout);
      return 0;
    }
  }

  // CLI11 skips the first entry as the program's name. The pointers refer into args, which must
  // not change until parsing is done.
  std::vector<const char*> line{im.program.c_str()};
  for (std::size_t i = 0; i < optionsEnd; ++i) line.push_back(args[i].c_str());
  try {
    im.app.parse(static_cast<int>(line.size()), line.data());
  } catch (const CLI::ParseError& error) {
    // CLI11's wording names the option first ("--output: 1 required TEXT missing").
    const std::string said = error.what();
    // Depends on CLI11's message text; a message that matches neither test below is shown
    // unchanged.
    const std::string name = said.substr(0, said.find(':'));
    if (said.find("required TEXT missing") != std::string::npos) return refuse(name + " needs a value after it");
    if (said.find("At Most 1") != std::string::npos) return refuse(name + " is given more than once");
    return refuse(said);
  }
  for (const std::string& extra : im.app.remaining()) {
    if (extra.size() > 1 && extra[0] == '-') return refuse("unknown option '" + extra + "'");
    return refuse("one argument too many: '" + extra + "'");
  }

  // Fills the arguments CLI11 left empty, in declared order: with STORY and FILE, "a -- -b" gives
  // a to STORY and -b to FILE. add_result makes count() see the value.
  for (Declared& d : im.declared) {
    if (d.kind != Kind::Argument || d.option->count() > 0 || placed.empty()) continue;
    d.given = placed.front();
    d.option->add_result(d.given);
    placed.erase(placed.begin());
  }
  if (!placed.empty()) return refuse("one argument too many: '" + placed.front() + "'");

  // Values are written one by one, so a refusal midway leaves the earlier ones already set.
  for (Declared& d : im.declared) {
    if (d.kind == Kind::Rest) {
      d.rest->assign(args.begin() + static_cast<std::ptrdiff_t>(optionsEnd), args.end());
      continue;
    }
    if (d.kind == Kind::Flag) continue;
    // An option not given leaves the caller's default untouched.
    if (d.option->count() == 0) {
      if (d.required) return refuse(d.name + " is missing");
      continue;
    }
    if (d.kind == Kind::Number) {
      std::uint64_t value = 0;
      const char* begin = d.given.data();
      const char* end = begin + d.given.size();
      const auto [p, ec] = std::from_chars(begin, end, value);
      // The whole text must be digits: "12x" stops before the end, "-1" does not start, and a
      // number too big for 64 bits sets ec.
      if (ec != std::errc() || p != end || p == begin)
        return refuse(d.name + " takes a whole number, not '" + d.given + "'");
      if (value < d.least) return refuse(d.name + " takes a number from " + std::to_string(d.least) + ", not " + d.given);
      *d.number = value;
    } else if (d.kind == Kind::OptionalText) {
      *d.optionalText = d.given;
    } else if (d.kind == Kind::Choice) {
      const auto found = std::find_if(d.allowed.begin(), d.allowed.end(),
                                      [&](const std::string& word) { return lower(word) == lower(d.given); });
      if (found == d.allowed.end())
        return refuse(d.name + " takes " + joined(d.allowed, ", ", " or ") + ", not '" + d.given + "'");
      *d.text = *found;
    } else {
      *d.text = d.given;
    }
  }
  return std::nullopt;
}

}  // namespace adv
