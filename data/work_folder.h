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

// Removes the folder `name` of `workFolder` with the files in it. Everything
// is done through the descriptors of the folders themselves and no
// symbolic link is followed: a link or a plain file of that name is removed
// itself, and whatever it points to stays untouched. True when nothing of
// that name is left (also when there was nothing); otherwise false with
// `failedPath` and `error` (the platform's text) naming what could not be
// removed.
bool RemoveFolderInWorkFolder(const std::string &workFolder, std::string_view name,
                              std::string &failedPath, std::string &error);

} // namespace qora::data
