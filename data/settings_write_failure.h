#pragma once
// The message of a file that could not be written: the path, a line break,
// the platform's error text, a line break and "ﾌｧｲﾙに書けません。".
#include <string>

namespace qora::data {

// `error` as platform::writeFileAtomically reports it ("<path>: <reason>");
// the path prefix is dropped since the message names the path already.
std::string WriteFailureMessage(const std::string &path, const std::string &error);

} // namespace qora::data
