// Fuzz target: the compiler's include file generation on an arbitrary story file.
// Checking the names must not change the file, and every generated line must name a
// paragraph the result knows.
#include <cstdlib>

#include "fuzz_support.h"
#include "inform_source.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines = compiler::splitStoryLines(fuzz::asText(data, size));
  (void)compiler::storyFormatProblem(lines);

  const compiler::GeneratedInclude plain = compiler::generateInclude(lines, false);
  const compiler::GeneratedInclude checked = compiler::generateInclude(lines, true);
  require(plain.text == checked.text && plain.objectCount == checked.objectCount);
  require(plain.problems.empty());
  require(plain.text.empty() || plain.text.ends_with("\r\n"));
  require(plain.lines().size() == plain.lineParagraph.size());
  for (const std::uint32_t index : plain.lineParagraph) require(index < plain.paragraphNames.size());
  return 0;
}
