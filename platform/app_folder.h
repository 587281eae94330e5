#pragma once
#include <string>

namespace qora::platform {

// The folder holding the running program (no trailing separator). The
// environment variable QORA_APP_FOLDER overrides it, so tests and the bundled
// sample can run the program on a folder of their own.
std::string applicationFolder();

} // namespace qora::platform
