// Where the kit's own files are: beside the running program (the build tree) or in the
// data folder of the prefix the program is installed in.
#pragma once

#include <string>
#include <vector>

namespace adv {

// The folder of the running program, from /proc/self/exe, ending with "/"; "" when the
// kernel does not tell.
std::string programDirectory();

// The places a kit file is looked for, best first: beside the program, then the kit's
// data folder of the install prefix (dataFromProgram is that folder relative to the
// program's folder, such as "../share/gamebook-kit").
std::vector<std::string> kitFileCandidates(const std::string& programDir, const std::string& dataFromProgram,
                                           const std::string& name);

// The first candidate that is a regular file; when none is, the installed place, so
// that a message can say where the file was expected.
std::string findKitFile(const std::string& programDir, const std::string& dataFromProgram,
                        const std::string& name);

// findKitFile for the running program and the data folder it was built for.
std::string findKitFile(const std::string& name);

}  // namespace adv
