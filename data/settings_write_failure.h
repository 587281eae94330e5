#pragma once
// The messages of a kept file that could not be written, or not confirmed
// on the disk: the path, a line break, the platform's error text, a line
// break and the fixed text.
#include <string>

namespace qora::data {

// `error` as platform::writeFileAtomically reports it ("<path>: <reason>");
// the path prefix is dropped since the message names the path already.
std::string WriteFailureMessage(const std::string &path, const std::string &error);
// The same for a file written and in place whose folder could not be
// flushed, `unconfirmed` as writeFileAtomically reports it, with
// "ﾌｧｲﾙは書き込みましたが、ディスクに確実に保存されたか確認できません。".
std::string WrittenUnconfirmedMessage(const std::string &path, const std::string &unconfirmed);

} // namespace qora::data
