// Plain mode: the console without a screen, for scripts and tests. Printed text goes to
// an output stream as UTF-8, lines typed come from an input stream, key waits are no-ops.
#pragma once

#include <cstdio>

#include "frontend.h"
#include "typed_line.h"  // typedToCp1252: how typed lines are read

namespace pagelot {

class PlainFrontend : public Frontend {
 public:
  // Neither stream is owned. personTyping: the input is a terminal, where a person
  // types (see Frontend::personTyping).
  PlainFrontend(std::FILE* in, std::FILE* out, bool personTyping = false)
      : in_(in), out_(out), personTyping_(personTyping) {}

  bool lineMode() const override { return true; }
  void printed(std::string_view text) override;
  std::optional<Key> readKey() override { return std::nullopt; }
  bool keyWaiting() override { return false; }
  // The next line without "\n" (and a "\r" before it), converted to Windows-1252;
  // characters with no Windows-1252 byte are left out.
  std::optional<std::string> readLine() override;
  void shutdown() override { std::fflush(out_); }
  bool personTyping() const override { return personTyping_; }

 private:
  std::FILE* in_;
  std::FILE* out_;
  bool personTyping_;
};

}  // namespace pagelot
