#pragma once
// The state of the analysis-data layer for one run of the program: what the
// original kept in module globals, gathered in one object that is passed
// where needed.
#include <string>

#include "data/data_kind.h"
#include "data/drawing_settings.h"
#include "data/file_ops.h"
#include "data/model.h"
#include "data/results.h"
#include "data/work_files.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/variant.h"

namespace qora::data {

struct DataSession {
  Variant variant = Variant::ThreeD;
  DataKind dataKind = DataKind::Unknown;
  std::string applicationFolder; // no trailing separator
  std::string workFolder;        // applicationFolder + "/temp"

  DrawingSettings settings;        // persisted settings (store <-> memory)
  ModelTables model;               // the loaded frame model
  ResultStore results;             // case maxima and per-window result caches
  std::int16_t UnitSystem = 0;     // unit system of captions and print scales, 0 to 11
  WorkFilesOnDisk workFilesOnDisk; // what the unpackers wrote and no deletion removed
  TextFileTable textFiles;         // text files open on file numbers

  // Platform services; owned by the program (or the test).
  platform::MessageBoxes *messages = nullptr;
  platform::FileDialogs *fileDialogs = nullptr;
  platform::SettingsStore *store = nullptr;
};

} // namespace qora::data
