#include "engine/session.h"

#include "shell/data_set_opening.h"

#include <new>

#include "data/file_names.h"
#include "data/file_ops.h"
#include "data/staged_data_set.h"
#include "data/unpack_common.h"
#include "engine/window_slots.h"
#include "shell/busy_cursor.h"
#include "shell/subsystem_calls.h"

namespace qora::shell {
namespace {

using data::DataKind;

constexpr std::string_view TextNoData = "図化内容が出力されていません。";
constexpr std::string_view TextNoDataChooseAnother =
    "図化内容が出力されていません。正しいファイルを選択してください。";
constexpr std::string_view TextChooseFile = "ファイルを選択してください。";
constexpr std::string_view TextDataSetClosed = "使用中のデータを閉じます。";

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

bool DataSetOpening::chooseInto(const char *ext, std::string &folder, std::string &name) {
  auto r = calls::ShowOpenDialog(session_, dialogFilter_, ext, dialogTitle_);
  if (!r) return false;
  folder = r->folder;
  name = r->name;
  return true;
}

bool DataSetOpening::open3D(int mode) {
  return mode == 0 ? startUp3D() : fileOpen3D();
}

bool DataSetOpening::chooseStartUpFile3D(std::string &path) {
  platform::MessageBoxes &msg = *session_.data.messages;
  data::DrawingSettings &st = session_.data.settings;
  const bool eigen = session_.data.dataKind == DataKind::EigenResult3D;
  std::string &folder = eigen ? st.DataFolder3DE : st.DataFolder3D;
  std::string &name = eigen ? st.DataName3DE : st.DataName3D;
  const char *ext = eigen ? "ple" : "plt";
  const char *upperExt = eigen ? "PLE" : "PLT";
  path = data::DataFilePath(data::TrimBlanks(folder), data::TrimBlanks(name), upperExt);
  if (calls::FileExists(path)) {
    auto r =
        calls::ShowOpenDialogWithFile(session_, dialogFilter_, ext, dialogTitle_, folder, name);
    if (!r) return false;
    folder = r->folder;
    name = r->name;
    // The length test is on the file the settings named.
    if (calls::GetFileLength(session_, path) <= 2) {
      if (eigen) {
        msg.show(std::string(TextNoData));
        return false;
      }
      msg.show(std::string(TextNoDataChooseAnother));
      if (!chooseInto("plt", st.DataFolder3D, st.DataName3D)) return false;
    }
  } else {
    // A folder, a FIFO or a device is there, or the name cannot be looked
    // at: said as it is, with its path.
    const std::string cause = data::NotAFileCause(path);
    msg.show(cause.empty() ? "ファイルが存在しません。ファイルを選択してください。"
                           : data::fileErrorMessage(path, cause, TextChooseFile));
    if (!chooseInto(ext, folder, name)) return false;
  }
  path = data::DataFilePath(data::TrimBlanks(folder), data::TrimBlanks(name), upperExt);
  return true;
}

bool DataSetOpening::startUp3D() {
  platform::MessageBoxes &msg = *session_.data.messages;
  const DataKind kind = session_.data.dataKind;
  calls::LoadSettings(session_);
  settingsLoaded_ = true;
  std::string path;
  if (kind == DataKind::Input3D) {
    // No drawing file: the input program has written the work files.
    if (windows_.loadsOffered()) {
      if (!calls::ReadLoadControl(session_)) {
        msg.show("図化用荷重データが構築できませんでした。荷重の図化はできません。" +
                 std::string(16, ' '));
        session_.LoadCaseTotal = 0;
      }
      calls::ClearLoadReadFlags(session_);
    }
  } else if (!chooseStartUpFile3D(path)) {
    return false;
  }
  {
    BusyCursor busy;
    if (kind == DataKind::Result3D) {
      // Nothing is in use yet: the file is unpacked in place.
      const Unpack inPlace = [this](const std::string &p, bool &) {
        return calls::UnpackResultDrawingFile(session_, p);
      };
      if (!unpackUntilOneOpens(path, busy, inPlace)) return false;
    } else if (kind == DataKind::EigenResult3D) {
      const data::UnpackResult r = calls::UnpackEigenDrawingFile(session_, path);
      if (!r.ok()) {
        BusyCursor::Pause pause(busy);
        showUnpackFailure(msg, r);
        return false;
      }
    }
    // The reader has said why a model cannot be used; the run ends.
    if (!calls::LoadModelFromWorkFiles(session_)) return false;
  }
  windows_.openFirst();
  return true;
}

bool DataSetOpening::chooseFileToOpen(std::string &folder, std::string &name, std::string &path) {
  for (;;) {
    if (!chooseInto("plt", folder, name)) return false;
    path = data::DataFilePath(folder, name, "plt");
    const bool file = calls::FileExists(path);
    if (calls::GetFileLength(session_, path) > 2) return true;
    // What is no file at all the length test has told already.
    if (file) session_.data.messages->show(std::string(TextNoDataChooseAnother));
  }
}

bool DataSetOpening::fileOpen3D() {
  // File > Open (result kind): the open data set stays until the chosen
  // file has unpacked and its model has been read.
  data::DrawingSettings &st = session_.data.settings;
  std::string folder, name, path;
  if (!chooseFileToOpen(folder, name, path)) return true;
  // The chosen file is named at once; while the open data set is still in
  // place, giving up must leave its names (captions, saved settings) as they
  // were.
  const std::string keptFolder = st.DataFolder3D, keptName = st.DataName3D;
  st.DataName3D = name;
  st.DataFolder3D = folder;
  Replacement done;
  try {
    BusyCursor busy;
    const Unpack replace = [this, &done](const std::string &p, bool &stop) {
      data::UnpackResult r = replaceDataSet3D(p, done);
      stop = done.closed;
      return r;
    };
    if (unpackUntilOneOpens(path, busy, replace)) {
      windows_.openFirst();
      return true;
    }
  } catch (const std::bad_alloc &) {
    // Anything the open could not hold in memory: told, and the data set in
    // use stays; one that took its place already is closed.
    data::UnpackResult r = data::outOfMemory(data::DataFilePath(
        data::TrimBlanks(st.DataFolder3D), data::TrimBlanks(st.DataName3D), "plt"));
    if (done.replaced) {
      windows_.closeDataSet();
      r.cause += "\r\n" + std::string(TextDataSetClosed);
    }
    showUnpackFailure(*session_.data.messages, r);
  }
  st.DataFolder3D = keptFolder;
  st.DataName3D = keptName;
  return false;
}

bool DataSetOpening::unpackUntilOneOpens(std::string &path, BusyCursor &busy,
                                         const Unpack &unpack) {
  data::DrawingSettings &st = session_.data.settings;
  for (;;) {
    bool stop = false;
    const data::UnpackResult r = unpack(path, stop);
    if (r.ok()) return true;
    BusyCursor::Pause pause(busy);
    showUnpackFailure(*session_.data.messages, r);
    if (stop || !chooseInto("*.plt", st.DataFolder3D, st.DataName3D)) return false;
    path = data::DataFilePath(data::TrimBlanks(st.DataFolder3D), data::TrimBlanks(st.DataName3D),
                              "PLT");
  }
}

data::UnpackResult DataSetOpening::replaceDataSet3D(const std::string &path, Replacement &done) {
  data::StagedDataSet staged(session_.data);
  data::UnpackResult r;
  try {
    r = staged.unpack(path);
    if (!r.ok() || !staged.loadModel(path, r)) return r;
  } catch (const std::bad_alloc &) {
    return data::outOfMemory(path);
  }
  switch (staged.moveIntoWorkFolder(session_.data, r)) {
  case data::SwapOutcome::PutBack:
    return r;
  case data::SwapOutcome::NotPutBack:
    // The work folder holds files of both data sets: nothing may be drawn
    // from it any more. What was set aside stays where the message says.
    staged.countMixedWorkFiles(session_.data);
    windows_.closeDataSet();
    done.closed = true;
    r.detail += "\r\n" + std::string(TextDataSetClosed);
    return r;
  case data::SwapOutcome::Moved:
    break;
  }
  // The new work files are in place: the windows and the model of the old
  // data set go, the work files set aside with them.
  done.replaced = true;
  windows_.closeAll();
  ClearModelData(session_.data.model);
  staged.takeTables(session_.data);
  return r;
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
      const std::string cause = data::NotAFileCause(path);
      if (cause.empty())
        msg.show("ＱＯＲＡ／３Ｄ図化ファイル" + path + "が存在しません。");
      else
        msg.show("３Ｄ図化ファイルをオープンできません。\r\n" + path + "\r\n" + cause,
                 std::string(data::UnpackFailureTitle));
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
        const std::string cause = data::NotAFileCause(plm);
        msg.show(cause.empty()
                     ? "検定値ファイル" + plm + "が存在しません。ファイルを選択してください。"
                     : data::fileErrorMessage(plm, cause, TextChooseFile));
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
        BusyCursor::Pause pause(busy);
        msg.show(r.code == data::UnpackCode::WriteFailed
                     ? r.detail
                     : data::withUnpackCause("３Ｄ図化ファイルをオープンできません。", r),
                 "ファイルオープンエラー");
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
