#pragma once
// Opening a data set, the first one at start-up (mode 0) and the next one
// from File > Open (mode 1), for the 3D and the M data kinds: the settings,
// the open dialogs, the unpacking, the model load. The main window keeps its
// drawing windows and menus; what an opening needs of them it asks through
// DataSetWindows.
#include <functional>
#include <string>

#include "data/unpack_common.h"

namespace qora::data {
struct ModelTables;
}
namespace qora::engine {
struct Session;
}

namespace qora::shell {

// What an opening asks of the main window.
struct DataSetWindows {
  std::function<bool()> loadsOffered; // whether the input kind's loads are read
  std::function<void()> closeAll;     // every drawing window unloaded, the slots released
  std::function<void()> openFirst;    // the drawing-kind list, the menus, the window of slot 0
  std::function<void()> endRun;       // the run ends as from File > Exit, the state saved
};

class DataSetOpening {
public:
  // The session and the two dialog texts (set by start-up before the first
  // opening) must outlive the opening.
  DataSetOpening(engine::Session &session, DataSetWindows windows, const std::string &dialogFilter,
                 const std::string &dialogTitle);

  // Mode 0 start-up, 1 File > Open. True when a data set is open afterwards
  // (a cancelled File > Open leaves the one in use); false when the opening
  // gave up.
  bool open3D(int mode);
  bool openM(int mode);
  // Whether an opening has read the settings store (once per run).
  bool settingsLoaded() const { return settingsLoaded_; }

private:
  // Unpacks the drawing file at `path` beside the data set in use and, when
  // the whole file has unpacked, puts it in place of that one; otherwise the
  // data set in use is left as it was.
  data::UnpackResult replaceDataSet3D(const std::string &path);

  engine::Session &session_;
  DataSetWindows windows_;
  const std::string &dialogFilter_;
  const std::string &dialogTitle_;
  bool settingsLoaded_ = false;
};

// Empties the loaded frame model (counts, tables, title).
void ClearModelData(data::ModelTables &m);

} // namespace qora::shell
