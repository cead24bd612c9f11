// Finding the kit's own files from the running program's place.
#include "kit_files.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#ifndef KIT_DATA_FROM_BINDIR
#define KIT_DATA_FROM_BINDIR "../share/gamebook-kit"
#endif

namespace adv {

namespace {
bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// dir + relative with each leading "../" taken off dir's end. The running program's
// folder comes from the kernel with every link resolved, so this names the same place.
std::string joinUp(std::string dir, std::string relative) {
  while (relative.rfind("../", 0) == 0 && dir.size() > 1) {
    const std::size_t slash = dir.rfind('/', dir.size() - 2);
    if (slash == std::string::npos) break;
    dir.resize(slash + 1);
    relative.erase(0, 3);
  }
  return dir + relative;
}
}  // namespace

std::string programDirectory() {
  std::string buffer(PATH_MAX, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return "";
  buffer.resize(static_cast<std::size_t>(n));
  return buffer.substr(0, buffer.rfind('/') + 1);
}

std::vector<std::string> kitFileCandidates(const std::string& programDir, const std::string& dataFromProgram,
                                           const std::string& name) {
  std::vector<std::string> places{programDir + name};
  if (!dataFromProgram.empty()) places.push_back(joinUp(programDir, dataFromProgram) + "/" + name);
  return places;
}

std::string findKitFile(const std::string& programDir, const std::string& dataFromProgram,
                        const std::string& name) {
  const std::vector<std::string> places = kitFileCandidates(programDir, dataFromProgram, name);
  for (const std::string& place : places) {
    if (isRegularFile(place)) return place;
  }
  return places.back();
}

std::string findKitFile(const std::string& name) {
  return findKitFile(programDirectory(), KIT_DATA_FROM_BINDIR, name);
}

}  // namespace adv
