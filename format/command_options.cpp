// The kit's version, from the build.
#include "command_options.h"

namespace adv {

std::string_view kitVersion() { return KIT_VERSION; }

}  // namespace adv
