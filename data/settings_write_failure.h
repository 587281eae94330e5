#pragma once
// What the user is told of a kept settings file written through
// platform::writeFileAtomically: nothing when it went well; otherwise the
// path, a line break, the platform's error text, a line break and the fixed
// text.
#include <string>

namespace qora::data {

struct DataSession;

// Tells the user through the session's message boxes (when it has any) how
// writing `path` went, `written` as writeFileAtomically answered with
// `error` and `unconfirmed` as it filled them ("<path>: <reason>", the path
// prefix dropped since the message names the path already):
// "ﾌｧｲﾙに書けません。" for a file not written;
// "ﾌｧｲﾙは書き込みましたが、ディスクに確実に保存されたか確認できません。" for
// one written and in place whose folder could not be flushed. Returns
// `written`.
bool TellSettingsWrite(DataSession &session, const std::string &path, bool written,
                       const std::string &error, const std::string &unconfirmed);

} // namespace qora::data
