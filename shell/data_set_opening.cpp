#include "engine/session.h"

#include "shell/data_set_opening.h"

#include <QApplication>

#include "data/file_names.h"
#include "data/staged_data_set.h"
#include "data/unpack_common.h"
#include "engine/window_slots.h"
#include "shell/subsystem_calls.h"

namespace qora::shell {
namespace {

using data::DataKind;

struct BusyCursor {
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// The unpacker's own texts, so start-up says exactly what qora-dump says.
void showUnpackFailure(platform::MessageBoxes &msg, const data::UnpackResult &r) {
  msg.show(data::unpackFailureMessage(r), std::string(data::UnpackFailureTitle));
}
} // namespace

void ClearModelData(data::ModelTables &m) {
  m.NodeTable.clear();
  m.SupportCodeTable.clear();
  m.BeamTable.clear();
  m.TrussTable.clear();
  m.WallTable.clear();
  m.ReaderCounts.fill(0);
  m.BeamCount = m.TrussCount = m.WallCount = 0;
  m.AnalysisKind = data::AnalysisKind::None;
  m.NodeCount = 0;
  m.SectionCount = 0;
  m.ResultCaseCount = 0;
  m.CombinationCaseCount = 0;
  m.DataUnitCode = 0;
  m.MemberTotal = 0;
  m.ModelTitle = std::string(m.ModelTitle.size(), ' ');
}

DataSetOpening::DataSetOpening(engine::Session &session, DataSetWindows windows,
                               const std::string &dialogFilter, const std::string &dialogTitle)
    : session_(session), windows_(std::move(windows)), dialogFilter_(dialogFilter),
      dialogTitle_(dialogTitle) {}

data::UnpackResult DataSetOpening::replaceDataSet3D(const std::string &path) {
  data::StagedDataSet staged(session_.data);
  data::UnpackResult r = staged.unpack(path);
  if (!r.ok() || !staged.moveIntoWorkFolder(session_.data, r)) return r;
  // The new work files are in place: the windows and the model of the old
  // data set go, the work files set aside with them.
  windows_.closeAll();
  ClearModelData(session_.data.model);
  staged.takeTables(session_.data);
  return r;
}

bool DataSetOpening::open3D(int mode) {
  platform::MessageBoxes &msg = *session_.data.messages;
  data::DrawingSettings &st = session_.data.settings;
  DataKind kind = session_.data.dataKind;
  bool tornDown = mode == 0; // start-up has nothing to tear down
  std::string path;
  // File > Open names the chosen file at once; while the open data set is
  // still in place, giving up must leave its names (captions, saved
  // settings) as they were.
  const std::string keptFolder = st.DataFolder3D, keptName = st.DataName3D;
  auto giveUp = [&] {
    if (!tornDown) {
      st.DataFolder3D = keptFolder;
      st.DataName3D = keptName;
    }
    return false;
  };

  auto choose = [&](const char *ext, std::string &folder, std::string &name) {
    auto r = calls::ShowOpenDialog(session_, dialogFilter_, ext, dialogTitle_);
    if (!r) return false;
    folder = r->folder;
    name = r->name;
    return true;
  };

  if (mode == 0) {
    calls::LoadSettings(session_);
    settingsLoaded_ = true;
    if (kind == DataKind::Input3D) {
      if (windows_.loadsOffered()) {
        if (!calls::ReadLoadControl(session_)) {
          msg.show("図化用荷重データが構築できませんでした。荷重の図化はできません。" +
                   std::string(16, ' '));
          session_.LoadCaseTotal = 0;
        }
        calls::ClearLoadReadFlags(session_);
      }
    } else {
      bool eigen = kind == DataKind::EigenResult3D;
      std::string &folder = eigen ? st.DataFolder3DE : st.DataFolder3D;
      std::string &name = eigen ? st.DataName3DE : st.DataName3D;
      const char *ext = eigen ? "ple" : "plt";
      path = data::DataFilePath(data::TrimBlanks(folder), data::TrimBlanks(name),
                                eigen ? "PLE" : "PLT");
      if (calls::FileExists(path)) {
        auto r =
            calls::ShowOpenDialogWithFile(session_, dialogFilter_, ext, dialogTitle_, folder, name);
        if (!r) return false;
        folder = r->folder;
        name = r->name;
        // The length test is on the file the settings named.
        if (calls::GetFileLength(session_, path) <= 2) {
          if (eigen) {
            msg.show("図化内容が出力されていません。");
            return false;
          }
          msg.show("図化内容が出力されていません。正しいファイルを選択してください。");
          if (!choose("plt", st.DataFolder3D, st.DataName3D)) return false;
        }
      } else {
        msg.show("ファイルが存在しません。ファイルを選択してください。");
        if (!choose(ext, folder, name)) return false;
      }
      path = data::DataFilePath(data::TrimBlanks(folder), data::TrimBlanks(name),
                                eigen ? "PLE" : "PLT");
    }
  } else {
    // File > Open (result kind): the open data set stays until the chosen
    // file has unpacked once.
    std::string folder, name;
    for (;;) {
      if (!choose("plt", folder, name)) return true;
      path = data::DataFilePath(folder, name, "plt");
      if (calls::GetFileLength(session_, path) > 2) break;
      msg.show("図化内容が出力されていません。正しいファイルを選択してください。");
    }
    st.DataName3D = name;
    st.DataFolder3D = folder;
  }

  // Common part.
  {
    BusyCursor busy;
    if (kind == DataKind::Result3D) {
      for (;;) {
        // Start-up has no data set in use and unpacks in place; File > Open
        // unpacks beside the one in use and replaces it only once the whole
        // file has unpacked.
        const data::UnpackResult r =
            tornDown ? calls::UnpackResultDrawingFile(session_, path) : replaceDataSet3D(path);
        if (r.ok()) {
          tornDown = true;
          break;
        }
        QApplication::restoreOverrideCursor();
        showUnpackFailure(msg, r);
        bool chosen = choose("*.plt", st.DataFolder3D, st.DataName3D);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!chosen) return giveUp();
        path = data::DataFilePath(data::TrimBlanks(st.DataFolder3D),
                                  data::TrimBlanks(st.DataName3D), "PLT");
      }
    } else if (kind == DataKind::EigenResult3D) {
      const data::UnpackResult r = calls::UnpackEigenDrawingFile(session_, path);
      if (!r.ok()) {
        QApplication::restoreOverrideCursor();
        showUnpackFailure(msg, r);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
      }
    }
    if (!calls::LoadModelFromWorkFiles(session_)) {
      // The reader has said why. After File > Open the previous data set is
      // gone already: the run ends as from File > Exit, with the state saved.
      if (mode == 1) {
        QApplication::restoreOverrideCursor();
        windows_.endRun();
        QApplication::setOverrideCursor(Qt::WaitCursor);
      }
      return false;
    }
  }
  windows_.openFirst();
  return true;
}

bool DataSetOpening::openM(int mode) {
  platform::MessageBoxes &msg = *session_.data.messages;
  data::DrawingSettings &st = session_.data.settings;
  DataKind kind = session_.data.dataKind;
  if (mode == 0) {
    calls::LoadSettings(session_);
    settingsLoaded_ = true;
    if (st.SectionDesignType != 3 && st.SectionDesignType != 4) {
      msg.show("３Ｄとの連携でない場合、図化はしません。");
      return false;
    }
    std::string path = data::DataFilePath(data::TrimBlanks(st.DataFolder3D),
                                          data::TrimBlanks(st.DataName3D), "PLT");
    if (!calls::FileExists(path)) {
      msg.show("ＱＯＲＡ／３Ｄ図化ファイル" + path + "が存在しません。");
      return false;
    }
    if (kind == DataKind::ResultM) {
      std::string plm = data::DataFilePath(data::TrimBlanks(st.DataFolderM),
                                           data::TrimBlanks(st.DataNameM), "PLM");
      std::optional<data::FolderAndName> r;
      if (calls::FileExists(plm)) {
        r = calls::ShowOpenDialogWithFile(session_, dialogFilter_, "plm", dialogTitle_,
                                          st.DataFolderM, st.DataNameM);
      } else {
        msg.show("検定値ファイル" + plm + "が存在しません。ファイルを選択してください。");
        r = calls::ShowOpenDialog(session_, dialogFilter_, "plm", dialogTitle_);
      }
      if (!r) return false;
      st.DataFolderM = r->folder;
      st.DataNameM = r->name;
    }
    {
      BusyCursor busy;
      const data::UnpackResult r = calls::UnpackResultDrawingFile(session_, path);
      if (!r.ok()) {
        QApplication::restoreOverrideCursor();
        msg.show(r.code == data::UnpackCode::WriteFailed
                     ? r.detail
                     : data::withUnpackCause("３Ｄ図化ファイルをオープンできません。", r),
                 "ファイルオープンエラー");
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
      }
      if (!calls::LoadModelFromWorkFiles(session_)) return false;
    }
  } else {
    auto r = calls::ShowOpenDialog(session_, dialogFilter_, "plm", dialogTitle_);
    if (!r) return true;
    st.DataFolderM = r->folder;
    st.DataNameM = r->name;
    windows_.closeAll();
  }
  windows_.openFirst();
  return true;
}

} // namespace qora::shell
