#pragma once
// The work of qora-dump: unpack FILE.PLT or FILE.PLE into a temporary work
// folder, load the model and every case's results, write a JSON summary to
// `out`, remove the work folder. On bad input the message the program would
// show goes to `err` and the result is non-zero.
#include <ostream>
#include <string>

namespace qora::dump {

int dumpDrawingFile(const std::string &path, std::ostream &out, std::ostream &err);

} // namespace qora::dump
