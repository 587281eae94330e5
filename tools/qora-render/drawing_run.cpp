#include "tools/qora-render/drawing_run.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "data/file_names.h"
#include "data/file_ops.h"
#include "data/work_folder.h"
#include "engine/session.h"
#include "platform/file_dialog.h"
#include "platform/settings_store.h"
#include "shell/drawing_kind_window.h"
#include "shell/drawing_window.h"
#include "shell/main_window.h"
#include "shell/picture_box.h"
#include "tools/qora-render/dialog_answers.h"
#include "tools/qora-render/render_session.h"

namespace qora::render {

namespace fs = std::filesystem;

namespace {

// The open dialogs of start-up take the file the settings name, as a user
// pressing Open does; nothing else is chosen.
class PresetFileDialogs : public platform::FileDialogs {
public:
  std::optional<std::string> getOpenFileName(const platform::FileDialogRequest &r) override {
    if (!r.initialPath.empty() && fs::is_regular_file(r.initialPath)) return r.initialPath;
    return std::nullopt;
  }
  std::optional<std::string> getSaveFileName(const platform::FileDialogRequest &) override {
    return std::nullopt;
  }
};

std::string lower(std::string s) {
  for (char &c : s)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int fail(const std::string &text) {
  std::cerr << "qora-render: " << text << "\n";
  return 1;
}

// A scratch folder of the run: the program's application folder (with its
// work folder), its settings and its command socket.
struct Scratch {
  fs::path root;
  Scratch() {
    root = fs::temp_directory_path() / ("qora-render-shell-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char *d : {"app", "config", "run"})
      fs::create_directories(root / d);
    fs::permissions(root / "run", fs::perms::owner_all);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

// Writes the settings that make the program open `input` at start-up, as the
// analysis programs leave them; false with `error` for an input of no kind.
bool nameDataSet(const DrawingRequest &q, const Scratch &scratch, platform::SettingsStore &store,
                 std::string &error) {
  const fs::path input = fs::absolute(q.input);
  std::error_code ec;
  const bool m = q.variant == Variant::M;
  if (fs::is_directory(input, ec)) {
    if (m) {
      error = q.input + ": the M kinds draw a drawing file (.PLT) or a check file (.PLM)";
      return false;
    }
    // The input program's work files live in the work folder of the program.
    const fs::path work = data::WorkFolderPath((scratch.root / "app").string());
    fs::create_directories(work, ec);
    for (const auto &e : fs::directory_iterator(input, ec))
      if (e.is_regular_file()) fs::copy_file(e.path(), work / e.path().filename(), ec);
    store.set("Calcurate Condition", "DrawingType", "3DInput");
    return true;
  }
  const std::string ext = lower(input.extension().string());
  const std::string value =
      data::JoinDataFileValue(input.parent_path().string(), input.stem().string());
  if (!fs::is_regular_file(input, ec)) {
    // A FIFO or a device is never opened: reading one could wait for ever.
    error = q.input + (fs::exists(input, ec) ? ": " + std::string(data::TextNotRegularFile)
                                             : std::string(": no such file or folder"));
    return false;
  }
  if (m && fs::is_regular_file(input.parent_path() / "MCAL.WOK", ec)) {
    // The calculation designation that the input program leaves in the work
    // folder, taken from beside the drawing file.
    const fs::path work = data::WorkFolderPath((scratch.root / "app").string());
    fs::create_directories(work, ec);
    fs::copy_file(input.parent_path() / "MCAL.WOK", work / "MCAL.WOK", ec);
  }
  if (ext == ".ple" && !m) {
    store.set("Calcurate Condition", "DrawingType", "3DEResult");
    store.set("Data File", "3DEDataFileName", value);
  } else if (ext == ".plt") {
    store.set("Calcurate Condition", "DrawingType", m ? "MInput" : "3DResult");
    store.set("Data File", "3DDataFileName", value);
    if (m) {
      store.set("Calcurate Condition", "SectionDesignType", "3D1");
      store.set("Data File", "STR1FileName", value);
    }
  } else if (ext == ".plm" && m) {
    // The check values with the stress calculation's drawing file of the
    // same name beside them.
    store.set("Calcurate Condition", "DrawingType", "MResult");
    store.set("Calcurate Condition", "SectionDesignType", "3D1");
    store.set("Data File", "STR1FileName", value);
    store.set("Data File", "3DDataFileName", value);
    store.set("Data File", "MDataFileName", value);
  } else {
    error = q.input + (m ? ": the M variant draws a drawing file (.PLT) or a check file (.PLM)"
                         : ": not a drawing file (.PLT, .PLE) or an input work folder");
    return false;
  }
  return true;
}

// Sizes the first drawing window so that its picture is width x height.
void sizePicture(shell::MainWindow &window, shell::DrawingWindow &w, int width, int height) {
  window.resize(width + 400, height + 300);
  QApplication::processEvents();
  QMdiSubWindow *sub = w.subWindow();
  const QSize extra = sub->size() - w.picture()->size();
  sub->resize(width + extra.width(), height + extra.height());
  QApplication::processEvents();
}

bool opensCaseChoice(const std::string &caption) {
  return caption == "荷重ケース指定" || caption == "モード図" || caption == "荷重図";
}

std::string listed(const std::vector<std::string> &items) {
  std::string out;
  for (const std::string &i : items)
    out += (out.empty() ? "" : ", ") + i;
  return out.empty() ? "nothing" : out;
}

} // namespace

int RunDrawings(const DrawingRequest &q) {
  Scratch scratch;
  // The program reads its application folder and settings through these.
  ::setenv("QORA_APP_FOLDER", (scratch.root / "app").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (scratch.root / "config").c_str(), 1);
  platform::SettingsStore store =
      platform::SettingsStore::atPath((scratch.root / "config" / "QoraWinVer5.0.ini").string());
  std::string error;
  if (!nameDataSet(q, scratch, store, error)) return fail(error);
  if (!store.flush()) return fail("cannot write the settings of the run");
  store.reload();

  engine::Session session;
  StderrMessageBoxes messages;
  PresetFileDialogs dialogs;
  session.data.variant = q.variant;
  session.data.store = &store;
  session.data.messages = &messages;
  session.data.fileDialogs = &dialogs;
  DialogAnswers answers(session, q.caseId);
  shell::MainWindow window(session, q.variant, (scratch.root / "run" / "frmDraw").string());
  window.setEndProgram([] {});
  if (!window.startUp()) return fail(q.input + ": the program did not open the data set");
  shell::DrawingWindow *w = window.drawingWindow(0);
  if (!w || !w->picture()->surface()) return fail("no drawing window");
  sizePicture(window, *w, q.width, q.height);
  if (q.frameLayers) {
    session.CurrentWindow = 0;
    SwitchFrameLayersOn(session);
    window.refreshCurrentWindow();
    QApplication::processEvents();
  }

  const std::vector<std::string> offered = window.drawingKindWindow()->items();
  std::vector<std::string> captions = q.captions;
  // A case with no choice among the drawings answers the case choice first.
  const bool choiceNamed = std::any_of(captions.begin(), captions.end(), opensCaseChoice);
  if (q.caseId && !choiceNamed &&
      std::find(offered.begin(), offered.end(), "荷重ケース指定") != offered.end())
    captions.insert(captions.begin(), "荷重ケース指定");
  for (const std::string &caption : captions) {
    if (std::find(offered.begin(), offered.end(), caption) == offered.end())
      return fail("the drawing-kind list of this data set has no \"" + caption +
                  "\" (it offers: " + listed(offered) + ")");
    window.dispatchDrawingKind(caption);
    QApplication::processEvents();
    if (!answers.failure().empty()) return fail(answers.failure());
  }
  if (q.caseId && !answers.caseAnswered())
    return fail("--case " + *q.caseId +
                ": none of the drawings asks for a case, mode or check case");

  int status = 0;
  const QImage &image = w->picture()->image();
  if (!q.png.empty() && !image.save(QString::fromStdString(q.png), "PNG"))
    status = fail(q.png + ": cannot be written");
  if (!q.pdf.empty() && !WritePdf(session, q.pdf, error, q.paper)) status = fail(error);
  if (!q.dxf.empty() && !WriteDxf(session, q.dxf, error)) status = fail(error);
  return status;
}

} // namespace qora::render
