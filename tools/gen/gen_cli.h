#pragma once
// Command line of qora-gen: qora-gen plt|ple|input OUT [options].
#include <ostream>
#include <string>
#include <vector>

namespace qora::gen {

// Runs the generator with the arguments after the program name. Returns the
// exit code: 0 written (or help shown), 1 the frame or file could not be
// made, 2 bad arguments.
int runGenerator(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// The text that --help prints.
std::string generatorUsage();

} // namespace qora::gen
