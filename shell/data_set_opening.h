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

class BusyCursor;

// What an opening asks of the main window.
struct DataSetWindows {
  std::function<bool()> loadsOffered; // whether the input kind's loads are read
  std::function<void()> closeAll;     // every drawing window unloaded, the slots released
  std::function<void()> openFirst;    // the drawing-kind list, the menus, the window of slot 0
  // The data set in use closed: no window, no model, the menus as with no
  // data set, nothing read from the work folder until another one opens.
  std::function<void()> closeDataSet;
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
  // What one try of File > Open did to the data set in use.
  struct Replacement {
    bool replaced = false; // the new data set took its place
    bool closed = false;   // it could not be put back and was closed
  };
  using Unpack = std::function<data::UnpackResult(const std::string &path, bool &stop)>;

  bool startUp3D();
  bool fileOpen3D();
  // Start-up: the drawing file that the settings name, confirmed, or another
  // one chosen. False on a cancel or a refused file.
  bool chooseStartUpFile3D(std::string &path);
  // File > Open: a file of more than 2 bytes chosen. False on a cancel.
  bool chooseFileToOpen(std::string &folder, std::string &name, std::string &path);
  // The open dialog without a preset file into `folder` and `name`.
  bool chooseInto(const char *ext, std::string &folder, std::string &name);
  // Unpacks the result file at `path` until one unpacks: each failure is
  // told and another file asked for. False on a cancel, or after a failure
  // for which `unpack` set `stop`.
  bool unpackUntilOneOpens(std::string &path, BusyCursor &busy, const Unpack &unpack);
  // Unpacks the drawing file at `path` beside the data set in use, checks
  // its model and, when all of that succeeded, puts it in place of that one;
  // otherwise the data set in use is left as it was, or closed when it
  // could not be put back (`done.closed`).
  data::UnpackResult replaceDataSet3D(const std::string &path, Replacement &done);

  engine::Session &session_;
  DataSetWindows windows_;
  const std::string &dialogFilter_;
  const std::string &dialogTitle_;
  bool settingsLoaded_ = false;
};

// Empties the loaded frame model (counts, tables, title).
void ClearModelData(data::ModelTables &m);

} // namespace qora::shell
