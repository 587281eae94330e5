#pragma once
// The work folder "temp" under the application folder, where the unpacked
// work files live.
#include <string>
#include <string_view>

namespace qora::data {

struct DataSession;

// `applicationFolder` + "/temp".
std::string WorkFolderPath(std::string_view applicationFolder);

// Creates the work folder of the session's application folder and sets
// `session.workFolder` to it. A folder that already exists, or one that
// cannot be made, is passed over: a missing work folder shows up later as
// the file errors of the readers and writers that use it.
void CreateWorkFolder(DataSession &session);

} // namespace qora::data
